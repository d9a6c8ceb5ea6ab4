/*
 * Shows the list of worlds and takes the player to the one tapped. init builds the frame, the
 * title, the scroll view with its rows and the close button, then starts the entrance effects.
 * Running actions on contentLayer serve as the shared tap lock: the entrance, a world tap and
 * leaving each put a timed action there, and both touch handlers ignore input while one runs. A
 * world tap arrives through the button's listener, which works out the world from the button's
 * tag, and the close button is tested in onTouchesBegan.
 */
#include "worldmap/world_popup.h"

#include <array>
#include <cstdio>

#include "core/globals.h"
#include "core/key_progress.h"
#include "core/labels.h"
#include "core/ms_sprite.h"
#include "core/popup_effects.h"
#include "core/popup_frame.h"
#include "core/progress.h"
#include "core/sc9_sprite.h"
#include "core/sound.h"
#include "core/style.h"
#include "core/tap_test.h"
#include "core/worlds.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/button.h"
#include "engine/label.h"
#include "engine/scroll_view.h"
#include "worldmap/world_redirect.h"

namespace {

struct ChooserWorld {
    const char* picture;
    const char* name;
    // The first truck's status decides whether the row is drawn locked.
    int firstTruck;
    // The last truck marks how far collected keys are counted for the row's label.
    int lastTruck;
    // Used only as the second number of the key label; it has no part in deciding whether a world
    // can be entered.
    int keysNeeded;
};

// One row per world: picture, name, first truck, last truck, keys needed.
// clang-format off
const std::array<ChooserWorld, 10> kChooserWorlds = {{
    {"World_Town1.png", "Redadivez Food Town", 1, 4, 90},
    {"World_Town2.png", "Redadivez Haunting Food World", 5, 7, 200},
    {"World_Town3.png", "The Freak Carnival Food World", 8, 11, 320},
    {"World_Town4.png", "Spooky Fright Night Of Food", 12, 15, 460},
    {"World_Town5.png", "The House Of Scary Cuisine", 16, 19, 590},
    {"World_Town6.png", "A Nightmare on Dessert Street", 20, 22, 680},
    {"World_Town7.png", "A Visit at Haunting Easter", 23, 25, 780},
    {"World_Town8.png", "A Frightening Hour with Eid Recipes", 26, 28, 870},
    {"World_Town9.png", "Horrible Mom's Special Feast", 29, 32, 990},
    {"World_Town10.png", "Cheers For Fears at Dad's Special Eatery", 33, 35, 1080},
}};
// clang-format on

constexpr float kRowHeight = 271;
const engine::Color4B kRowOutline{0, 76, 57, 255};

}  // namespace

engine::Scene* WorldPopup::createScene() { return createPopupScene<WorldPopup>(); }

WorldPopup::~WorldPopup() {
    nameLabels.clear();
    keyLabels.clear();
    keyIcons.clear();
    worldButtons.clear();
}

// The order matters: PopupEnter animates the parts that createPopup stores in the members.
bool WorldPopup::init() {
    if (!PopupBase::init("WorldPopup")) return false;
    createPopup();
    PopupEnter();
    return true;
}

void WorldPopup::createPopup() {
    const PopupFrame frame = createPopupFrame(
        this, {868, 607},
        {.panelAt = {570, 320}, .dimAt = {IPAD_WIDTH / 2, IPAD_HEIGHT / 2}, .dimOpacity = 255});
    // Kept for two later uses: PopupEnter fades it in, and leave hands it to the exit effect.
    background = frame.dim;
    contentLayer = frame.layer;
    panel = frame.panel;
    const PopupTitle title = createTitlePlate(contentLayer, {568, 580}, {370, 99}, "world",
                                              {.font = style::kTextFont,
                                               .fontSize = 60,
                                               .box = {275, 60},
                                               .outline = {105, 21, 165, 255},
                                               .outlineWidth = 3,
                                               .upperCase = true});
    titleBack = title.back;

    worldScroll = engine::ScrollView::create();
    worldScroll->setContentSize({762, 460});
    worldScroll->setDirection(engine::ScrollView::Direction::VERTICAL);
    worldScroll->setBounceEnabled(true);
    worldScroll->setScrollBarEnabled(false);
    worldScroll->setAnchorPoint({0.5f, 0.5f});
    worldScroll->setPosition({568, 300});
    // Ten rows of 271 make the inner container 2710 high against a view of 460, so the list
    // scrolls.
    worldScroll->setInnerContainerSize({762, kRowHeight * kChooserWorlds.size()});
    contentLayer->addChild(worldScroll);

    // The worlds' rows, top down.
    for (int i = 0; i < static_cast<int>(kChooserWorlds.size()); ++i) addWorldRow(i);
    closeButton = createCloseButton(contentLayer, {967, 573});
}

// Builds one row as children of its picture button, so the lock, key counter and name move with it
// when the list scrolls. If the button can't be made the whole row is left out, and the other rows
// keep their places because each position depends only on the index.
void WorldPopup::addWorldRow(int i) {
    // Positions count up from the bottom of the container, so row 0 gets the highest value: 2710 -
    // 143 = 2567. Row 9 ends at 2567 - 2439 = 128.
    const float y = kRowHeight * kChooserWorlds.size() - 143 - kRowHeight * i;
    const ChooserWorld& w = kChooserWorlds[i];
    engine::Button* button = engine::Button::create(w.picture, w.picture, w.picture);
    if (!button) return;
    button->setPosition({762 / 2.0f, y});
    // WorldBTNPressed reads the world back from this tag, so the base and the step of one must
    // match there.
    button->setTag(kWorldButtonTag + i);
    button->addTouchEventListener([this](engine::Ref* sender, engine::TouchEventType type) {
        WorldBTNPressed(sender, type);
    });
    worldScroll->addChild(button);
    worldButtons.pushBack(button);
    const engine::Size size = button->getContentSize();
    const engine::Vec2 centre{size.width / 2, size.height / 2};

    // Any status other than 1 counts as locked. This is only the look of the row; whether the
    // world opens is checked again on the tap.
    if (getTruckStatus(w.firstTruck) != 1) {
        if (MSSprite* dim = MSSprite::create("CH_World_TownDisable.png")) {
            dim->setPosition(centre);
            button->addChild(dim, 0, "Disable");
        }
        if (MSSprite* lock = MSSprite::create("CH_World_lock.png")) {
            lock->setPosition({centre.x, centre.y - 20});
            // The tap handler finds the lock by this tag to shake it.
            lock->setTag(kWorldLockTag);
            button->addChild(lock, 1, "Lock");
        }
    }

    // The key label hangs on this icon, so without the icon there is no label either.
    MSSprite* icon = MSSprite::create("World_Key.png");
    if (icon) {
        icon->setPosition({35, size.height - 32});
        button->addChild(icon);
        keyIcons.pushBack(icon);
        char keys[32];
        // With 120 keys collected up to truck 7, the second row reads "120/200". Two ints and the
        // slash need at most 24 characters with the ending zero, so 32 is enough.
        std::snprintf(keys, sizeof keys, "%d/%d", getCollectedKeysUptoTruck(w.lastTruck),
                      w.keysNeeded);
        const engine::Size iconSize = icon->getContentSize();
        if (engine::Label* label =
                createLabelTTF(icon, keys, style::kTextFont, 40, {95, 40},
                               {iconSize.width + 15, iconSize.height / 2}, style::kWhite, 0)) {
            label->enableOutline(kRowOutline, 2);
            label->setHorizontalAlignment(engine::TextHAlign::Left);
            // Anchored at its left edge, the text starts 15 units right of the icon and grows
            // rightwards, however many digits it has.
            label->setAnchorPoint({0, 0.5f});
            keyLabels.pushBack(label);
        }
    }
    if (engine::Label* name =
            createLabelTTF(button, w.name, style::kTextFont, 40, {350, 40},
                           {size.width / 2, size.height - 32}, style::kWhite, 0)) {
        name->enableOutline(kRowOutline, 2);
        nameLabels.pushBack(name);
    }
}

void WorldPopup::PopupEnter() {
    PopupIn_SFX();
    PopupJellyEffect(panel, 0.1f);
    PopupJellyEffect(titleBack, 0.3f);
    PopupJellyEffect(worldScroll, 0.4f);
    PopupJellyEffect(closeButton, 0.5f);
    // Taps wait until the parts have landed.
    contentLayer->runAction(engine::DelayTime::create(0.5f));
    // The fade starts from 0 after 0.1 s and lasts 0.3 s, so it is done at 0.4 s, before the 0.5 s
    // tap lock ends.
    if (background) {
        background->setOpacity(0);
        background->runAction(engine::Sequence::create(engine::DelayTime::create(0.1f),
                                                       engine::FadeTo::create(0.3f, 255)));
    }
}

// Waits 0.2 s for the tap effect, then runs the exit effect. The last second only keeps
// contentLayer busy, so further taps are ignored while the popup goes.
void WorldPopup::leave() {
    contentLayer->runAction(engine::Sequence::create(
        engine::DelayTime::create(0.2f),
        engine::CallFunc::create([this] { PopupExitEffectCommon(this, background); }),
        engine::DelayTime::create(1.0f)));
}

// Returns true on every path, even while taps are locked.
bool WorldPopup::onTouchesBegan(engine::Touch*, engine::Event*) {
    if (contentLayer->getNumberOfRunningActions() > 0) return true;
    if (closeButton && isTapped(this, closeButton, touchPoint_, false)) {
        TapEffect(closeButton);
        ButtonSound();
        leave();
    }
    return true;
}

void WorldPopup::WorldBTNPressed(engine::Ref* sender, engine::TouchEventType type) {
    // Only the end of a touch picks a world; the other touch events are ignored.
    if (type != engine::TouchEventType::ENDED) return;
    if (contentLayer->getNumberOfRunningActions() > 0) return;
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button) return;
    ButtonSound();
    TapEffect(button);
    // Tag 5003 gives world 4: tags count from 0, worlds from 1.
    const int world = button->getTag() - kWorldButtonTag + 1;
    // The player is already in this world, so the chooser just closes and no map is rebuilt.
    if (world == RunningWorld) {
        leave();
        return;
    }
    contentLayer->runAction(engine::Sequence::create(
        engine::DelayTime::create(0.2f), engine::CallFunc::create([this, button, world] {
            // The lock state is read when the delay is over, not at the moment of the tap. A world
            // with no trucks does nothing.
            const std::vector<int> trucks = getWorldTruckList(world);
            if (trucks.empty()) return;
            const int first = trucks.front();
            // World 1 can always be entered, whatever its first truck says.
            if (first < 5 || getTruckStatus(first) == 1) {
                playSound("LEVEL SELECTION TAP_COMMON.mp3", false);
                // The popup itself is passed as parent, so the loading overlay is added to it and
                // it hosts the wait for the new map.
                RedirectToWorldWithTransition(world, this, false);
                return;
            }
            // No lock is found if its picture failed to load, and then nothing shakes. The last
            // turn brings the angle back to 0.
            if (auto* lock = button->getChildByTag<MSSprite*>(kWorldLockTag))
                lock->runAction(engine::Sequence::create(engine::RotateTo::create(0.2f, -3),
                                                         engine::RotateTo::create(0.2f, 3),
                                                         engine::RotateTo::create(0.2f, 0)));
        }),
        engine::DelayTime::create(0.4f)));
}
