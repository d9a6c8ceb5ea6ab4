/*
 * Lets the player pick a language from a scrolling grid and rebuilds the game's screens in it. A
 * tile tap changes only selectedLanguage and the highlight; the global LanguageID is written when
 * OK is confirmed. Tiles report through their own touch listener, while OK and the close button
 * are hit-tested in onTouchesBegan. Both routes ignore input while layer is busy, so the delayed
 * steps queued on layer also keep taps from overlapping.
 */
#include "popups/language_selection.h"

#include <cstdio>

#include "core/globals.h"
#include "core/multi_language.h"
#include "core/popup_effects.h"
#include "core/popup_frame.h"
#include "core/sound.h"
#include "core/style.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/director.h"
#include "hub/main_screen.h"

using namespace engine;

LanguageSelection* openLanguageSelection(engine::Node* parent, int z, int tag) {
    return addPopupTo<LanguageSelection>(parent, z, tag);
}

namespace {
constexpr const char* kTile = "MultiPanelBG.png";
constexpr const char* kTileSelected = "MultiPanelBGSelected.png";
const Size kScrollSize{720, 370};
// The height is fixed, not worked out from the tiles. With three to a row, 32 languages take 11
// rows, so adding a row means raising it.
const Size kInnerSize{720, 916};
constexpr float kFirstX = 110;
}  // namespace

bool LanguageSelection::init() {
    if (!PopupBase::init("LanguageSelection")) return false;
    // A stored value outside the list, such as -1 or kLanguageCount itself, falls back to language
    // 0.
    selectedLanguage = (LanguageID >= 0 && LanguageID < kLanguageCount) ? LanguageID : 0;
    createPopup();
    PopupEnter();
    return true;
}

void LanguageSelection::createPopup() {
    const PopupFrame shell = createPopupFrame(this, {844, 591}, {.panelAt = {568, 300}});
    dim = shell.dim;
    layer = shell.layer;
    panel = shell.panel;
    titleBack = createTitlePlate(layer, {568, 576}, {370, 99}, "language",
                                 plateTitle(style::kTextFont, 50, style::kDarkVioletOutline))
                    .back;
    okButton =
        createCaptionButton(layer, {568, 85}, {215, 77}, "OK", {kGreenButtonPicture, 45, {}, 0});
    closeButton = createTPSprite(layer, "UI_Com_Close.png", {958, 553}, 5);
    createScrollNew();
}

// Fills the grid from the top down. Since y grows upwards, the first row sits at 916 - 51 = 865
// and later rows subtract from that.
void LanguageSelection::createScrollNew() {
    scroll = ScrollView::create();
    scroll->setContentSize(kScrollSize);
    scroll->setDirection(ScrollView::Direction::VERTICAL);
    scroll->setBounceEnabled(true);
    scroll->setScrollBarEnabled(true);
    scroll->setAnchorPoint({0.5f, 0.5f});
    scroll->setPosition({579, 340});
    scroll->setInnerContainerSize(kInnerSize);
    layer->addChild(scroll, 2);
    float x = kFirstX;
    float y = kInnerSize.height - 51;
    for (int i = 0; i < kLanguageCount; ++i) {
        Button* tile = Button::create(kTile, kTile, kTile);
        if (!tile) continue;
        tile->setPosition({x, y});
        // The tag is how LangBTNPressed recovers the language, so tile 7 carries 5007.
        tile->setTag(kTileTag + i);
        tile->addTouchEventListener(
            [this](Ref* sender, TouchEventType type) { LangBTNPressed(sender, type); });
        scroll->addChild(tile);
        // setTileLook looks tiles up by language number, so they must be pushed in the order of i.
        tiles.pushBack(tile);
        char name[32];
        std::snprintf(name, sizeof name, "MultiName1_%d.png", i);
        const Size s = tile->getContentSize();
        MSSprite* text = createTPSprite(tile, name, {s.width / 2, s.height / 2}, 1);
        text->setName("Text");
        // Tiles 0, 1 and 2 share a row; after tile 2, (2 + 1) % 3 is 0, so x returns to 110 and y
        // drops by one tile height plus 8.
        if ((i + 1) % 3 == 0) {
            x = kFirstX;
            y -= s.height + 8;
        } else {
            x += s.width + 30;
        }
    }
    // The first highlight has to wait for the loop, because setTileLook ignores an index that has
    // no tile yet.
    setTileLook(selectedLanguage, true);
}

// Swaps the normal picture only, then centres the name again in case the new picture gives the
// tile another size.
void LanguageSelection::setTileLook(int index, bool selected) {
    if (index < 0 || index >= static_cast<int>(tiles.size())) return;
    Button* tile = tiles.at(index);
    tile->loadTextureNormal(selected ? kTileSelected : kTile);
    if (Node* text = tile->getChildByName("Text"))
        text->setPosition(tile->getContentSize().width / 2, tile->getContentSize().height / 2);
}

void LanguageSelection::selectTile(int index) {
    if (index < 0 || index >= kLanguageCount) return;
    // The old tile is cleared before the index moves on. Choosing the tile already selected turns
    // it off and on again, so it ends highlighted.
    setTileLook(selectedLanguage, false);
    selectedLanguage = index;
    setTileLook(selectedLanguage, true);
}

void LanguageSelection::PopupEnter() {
    PopupIn_SFX();
    PopupJellyEffect(panel, 0.1f);
    PopupJellyEffect(titleBack, 0.3f);
    PopupJellyEffect(scroll, 0.4f);
    PopupJellyEffect(okButton, 0.5f);
    PopupJellyEffect(closeButton, 0.6f);
    // Holds layer busy until the last entrance step is due, which keeps early taps out.
    layer->runAction(DelayTime::create(0.6f));
    dim->setOpacity(0);
    dim->runAction(Sequence::create(DelayTime::create(0.1f), FadeTo::create(0.3f, 255)));
}

void LanguageSelection::LangBTNPressed(Ref* sender, TouchEventType type) {
    // Only a finished press counts, so dragging the list or touching down on a tile selects
    // nothing by itself.
    if (type != TouchEventType::ENDED || isBusy(layer)) return;
    auto* tile = dynamic_cast<Button*>(sender);
    if (!tile) return;
    const int index = tile->getTag() - kTileTag;
    ButtonSound();
    TapEffect(tile);
    // Waiting on layer also blocks OK for 0.2 s, so a choice cannot be confirmed before the
    // highlight has moved.
    runThen(layer, 0.2f, [this, index] { selectTile(index); });
}

bool LanguageSelection::onTouchesBegan(Touch* touch, Event* event) {
    PopupBase::onTouchesBegan(touch, event);
    if (isBusy(layer)) return true;
    if (hits(this, okButton, touchPoint_)) {
        TapEffect(okButton);
        ButtonSound();
        // The language is applied at 0.3 s and the new title scene is created at 0.5 s. That order
        // matters, because the scene must be built after the language is set. The last delay keeps
        // layer busy a little past the scene change.
        layer->runAction(Sequence::create(DelayTime::create(0.3f), CallFunc::create([this] {
                                              LanguageID = selectedLanguage;
                                              SetMultilanguage(selectedLanguage);
                                              isNavigateToLevelScreen = false;
                                          }),
                                          DelayTime::create(0.2f), CallFunc::create([] {
                                              Director::getInstance()->replaceScene(
                                                  MainScreen::createScene());
                                          }),
                                          DelayTime::create(0.2f)));
    } else if (hits(this, closeButton, touchPoint_)) {
        // Closing leaves LanguageID alone, so a tile that was highlighted but not confirmed is
        // forgotten.
        TapEffect(closeButton);
        ButtonSound();
        closeWithExit(layer, this, dim, 0.2f, 1.0f);
    }
    return true;
}
