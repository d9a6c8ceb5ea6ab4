/*
 * Builds a vertical strip of icon buttons in a scroll view and turns a tap on one into a link
 * handed to the host. Pictures and links are parallel arrays, and displayOrder says which entry a
 * row shows. A button carries its row as its tag, and the press handler runs that row through
 * displayOrder again to find the link.
 */
#include "bridge/more_game.h"

#include "bridge/system_ui.h"
#include "core/sound.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/director.h"
#include "engine/file_utils.h"
#include "engine/random.h"

// Placeholders until the maker's real store ids are supplied; the positions
// are what the icons rely on.
const std::array<std::string, 6> moreGame::storeLinks = {
    "https://play.google.com/store/apps/details?id=com.tindalworks.moregame1",
    "https://play.google.com/store/apps/details?id=com.tindalworks.moregame2",
    "https://play.google.com/store/apps/details?id=com.tindalworks.moregame3",
    "https://play.google.com/store/apps/details?id=com.tindalworks.moregame4",
    "https://play.google.com/store/apps/details?id=com.tindalworks.moregame5",
    "https://play.google.com/store/apps/details?id=com.tindalworks.moregame6",
};

// Entry i belongs to storeLinks[i], so the two arrays must be reordered together. The digits in
// the names don't follow the index: entry 1 is MoreGamesIconButton6.png.
const std::array<std::string, 6> moreGame::iconPictures = {
    "MoreGamesIconButton1.png", "MoreGamesIconButton6.png", "MoreGamesIconButton4.png",
    "MoreGamesIconButton5.png", "MoreGamesIconButton8.png", "MoreGamesIconButton9.png",
};

moreGame* openMoreGame(engine::Node* screen, int z) { return addPopupTo<moreGame>(screen, z); }

engine::Scene* moreGame::createScene() { return createPopupScene<moreGame>(); }

bool moreGame::init() {
    if (!PopupBase::init("moreGame")) return false;
    getTouchListener()->setSwallowTouches(false);

    scrollView = engine::ScrollView::create();
    scrollView->setContentSize(engine::Size(100, 640));
    scrollView->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    scrollView->setPosition(960, 320);
    scrollView->setDirection(engine::ScrollView::Direction::VERTICAL);
    scrollView->setBounceEnabled(true);
    scrollView->setTouchEnabled(true);
    scrollView->setScrollBarEnabled(false);
    addChild(scrollView);

    const float viewWidth = scrollView->getContentSize().width;
    // Six rows of 114 make 684, which is 44 more than the view's height of 640, so the strip can
    // scroll.
    const float innerHeight = 114.0f * storeLinks.size();
    scrollView->setInnerContainerSize(engine::Size(viewWidth, innerHeight));
    // Starts at the bottom and, a second later, glides to the top, which shows that the strip
    // moves.
    scrollView->jumpToBottom();
    runAction(engine::Sequence::create(
        engine::DelayTime::create(1.0f),
        engine::CallFunc::create([this] { scrollView->scrollToTop(1.0f, true); })));

    // Rows are placed from the top down, the first at 684 - 52 = 632. The step at the loop's end
    // is the icon's height plus 20, which matches the 114 a row for an icon 94 high.
    float y = innerHeight - 52;
    auto* files = engine::FileUtils::getInstance();
    for (std::size_t i = 0; i < displayOrder.size(); ++i) {
        const std::string& p = iconPictures[displayOrder[i]];
        // A file when there is one, else a frame of the loaded sheets.
        engine::Button* button =
            files->isFileExist(p) ? engine::Button::create(p, p, p) : engine::Button::create();
        if (!files->isFileExist(p)) button->loadTextures(p, p, p);
        buttons.pushBack(button);
        button->setPosition(viewWidth / 2, y);
        button->setTag(static_cast<int>(i));
        button->addTouchEventListener([this](engine::Ref* sender, engine::TouchEventType type) {
            MoreGameHolderPressed(sender, type);
        });
        scrollView->addChild(button);
        // Drawn once per icon, so each keeps its own period, between 2.45 and 4.45 seconds, and
        // the icons don't wobble in step.
        float pause = static_cast<float>(engine::Random::get().uniformReal(2.0, 4.0));
        button->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::DelayTime::create(pause), engine::RotateTo::create(0.15f, -5.0f),
            engine::RotateTo::create(0.15f, 5.0f), engine::RotateTo::create(0.15f, 0.0f))));
        y -= button->getContentSize().height + 20;
    }

    engine::Director::getInstance()->getEventDispatcher()->setEnabled(true);
    return true;
}

void moreGame::MoreGameHolderPressed(engine::Ref* sender, engine::TouchEventType type) {
    if (type != engine::TouchEventType::ENDED) return;
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button) return;
    int i = button->getTag();
    if (i < 0 || i >= static_cast<int>(displayOrder.size())) return;
    ButtonSound();
    // Row 0 holds displayOrder 5, so it opens storeLinks[5], the partner of the picture shown
    // there.
    bridge::openLink(storeLinks[displayOrder[i]]);
}
