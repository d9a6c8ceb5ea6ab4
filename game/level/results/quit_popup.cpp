/*
 * Asks the player to confirm leaving the level and carries out the answer. init builds the nodes
 * before it starts their entry, since PopupEnter works on the pointers createPopup stores. A touch
 * on OK or close sets `leaving` before the delayed step runs, so only the first answer counts. OK
 * breaks a heart, unless hearts are unlimited, and then heads for a world map; close swaps this
 * popup for a pause screen on the same parent.
 */
#include "level/results/quit_popup.h"

#include <cstdio>

#include "core/currency.h"
#include "core/globals.h"
#include "core/labels.h"
#include "core/level_numbers.h"
#include "core/multi_language.h"
#include "core/popup_effects.h"
#include "core/popup_frame.h"
#include "core/reward_fly.h"
#include "core/sound.h"
#include "core/style.h"
#include "core/tap_test.h"
#include "core/truck_registry.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/log.h"
#include "level/level_rules.h"
#include "level/results/pause_screen.h"
#include "level/results/won_level.h"
#include "level/truck_scene.h"
#include "worldmap/loading_screen.h"
#include "worldmap/world_redirect.h"

using namespace engine;

QuitPopup* openQuitPopup(Node* bar, int z) { return addPopupTo<QuitPopup>(bar, z); }

namespace {
const Color4B kDarkRed{150, 0, 0, 255};
// Where a fragment starts, relative to the broken heart's sprite. breakHeart brings each one to
// offset 0, 0 and turn 0.
struct Piece {
    Vec2 offset;
    float turn;
};
// Only the first two entries are turned, and breakHeart picks them out by index, so they must stay
// in front. createPopup indexes this table by the size of `pieces`, so the two lengths must agree.
constexpr std::array<Piece, 6> kPieces{
    {{{5, 0}, 8}, {{-5, 0}, -8}, {{-44, 76}, 0}, {{-8, 53}, 0}, {{9, 36}, 0}, {{34, 87}, 0}}};
}  // namespace

Scene* QuitPopup::createScene() { return createPopupScene<QuitPopup>(); }

bool QuitPopup::init() {
    if (!PopupBase::init("QuitPopup")) return false;
    createPopup();
    PopupEnter();
    return true;
}

void QuitPopup::createPopup() {
    const PopupFrame shell = createPopupFrame(
        this, {458, 342}, {.panelAt = {568, 351}, .dimAt = {IPAD_WIDTH / 2, IPAD_HEIGHT / 2}});
    dim = shell.dim;
    popupLayer = shell.layer;
    panel = shell.panel;
    char text[64];
    // The title names the level being played by its number in this truck,
    // as the level select's thumb and caption name it: the global number
    // (WhichLevel) runs on through every truck before ("LEVEL 810-1" for the
    // steak truck's level 30, a level no truck has).
    const int level = localLevelOf(kitchenTruckOf(this), WhichLevel);
    // An extra shift shows the level alone, "LEVEL 30", where the other form adds the sub-level,
    // "LEVEL 30-1". A translation too long for the buffer is cut at 63 bytes, not written past it.
    if (IsExtraShiftEnable)
        std::snprintf(text, sizeof text, "%s %d", MultiLanguage("LEVEL").c_str(), level);
    else
        std::snprintf(text, sizeof text, "%s %d-%d", MultiLanguage("LEVEL").c_str(), level,
                      WhichSubLevel);
    const PopupTitle plate =
        createTitlePlate(popupLayer, {568, 498}, {312, 85}, text,
                         plateTitle(style::kTextFont, 50, style::kDarkVioletOutline));
    titleBack = plate.back;
    title = plate.label;
    // One reading decides the heart's picture and the text below, so the two agree.
    const bool unlimited = heartsAreUnlimited();
    heart = createTPSprite(popupLayer, unlimited ? "HPInfinityHeart.png" : "Qor_QFullHeart.png",
                           {568, 411}, 1);
    // Built hidden as the parent of the fragments, so a single setVisible in breakHeart shows them
    // all.
    brokenHeart = createTPSprite(popupLayer, "Qor_QBrokenHeart0.png", {568, 409}, 1);
    brokenHeart->setVisible(false);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        char name[40];
        // Fragment 0 loads Qor_QBrokenHeart1.png and fragment 5 loads number 6, because picture 0
        // is the parent's own.
        std::snprintf(name, sizeof name, "Qor_QBrokenHeart%d.png", int(i) + 1);
        pieces[i] = createTPSprite(brokenHeart, name, kPieces[i].offset, 1);
        pieces[i]->setAnchorPoint({0, 0});
        pieces[i]->setRotation(kPieces[i].turn);
    }
    // The two lines' boxes meet; their letters stand apart.
    question = createLabelTTF(popupLayer, "Really Want to quit!", style::kTextFont, 47, {308, 36},
                              {568, 340}, kDarkRed, 0);
    question->enableBold();
    warning = createLabelTTF(popupLayer, "You will lose a life", style::kTextFont, 47, {238, 33},
                             {568, 310}, kDarkRed, 0);
    warning->enableBold();
    // Nothing is lost while hearts are unlimited, so the warning goes and the question moves down
    // from 340 to 320, into the room both lines shared.
    if (unlimited) {
        question->setPosition(568, 320);
        warning->setVisible(false);
    }
    okButton = createCaptionButton(popupLayer, {568, 253}, {187, 67}, "OK",
                                   {kGreenButtonPicture, 40, {}, 0});
    closeButton = createTPSprite(popupLayer, "Qor_UI_Com_Close.png", {775, 468}, 5);
}

void QuitPopup::PopupEnter() {
    PopupIn_SFX();
    PopupJellyEffect(panel, 0.1f);
    PopupJellyEffect(titleBack, 0.3f);
    PopupJellyEffect(heart, 0.4f, 0.8f);
    PopupJellyEffect(question, 0.4f);
    PopupJellyEffect(warning, 0.4f);
    PopupJellyEffect(okButton, 0.5f);
    PopupJellyEffect(closeButton, 0.6f);
    // A bare wait that moves nothing. It runs on the layer itself, which onTouchesBegan asks about
    // through isBusy before it acts on a button.
    popupLayer->runAction(DelayTime::create(kEntrySeconds));
    // The dim starts clear and is full after 0.1 + 0.3 = 0.4 s, inside the 0.6 s entry.
    dim->setOpacity(0);
    dim->runAction(Sequence::create(DelayTime::create(0.1f), FadeTo::create(0.3f, 255)));
}

// Swaps the whole heart for the fragments, sets them moving and takes the heart. OkBTNAction calls
// it at most once, behind `leaving`, so one confirmation costs one heart.
void QuitPopup::breakHeart() {
    heart->setVisible(false);
    brokenHeart->setVisible(true);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        // The turned fragments hop and straighten, from 8 or -8 degrees to 0, while the rest
        // slide, for example from (-44, 76) to (0, 0). All take 0.2 s, the same as kOkDelay, so
        // the heart's motion is over as the overlay comes up.
        if (i < 2)
            pieces[i]->runAction(
                Spawn::create(JumpTo::create(0.2f, Vec2{0, 0}, 10, 1), RotateTo::create(0.2f, 0)));
        else
            pieces[i]->runAction(MoveTo::create(0.2f, Vec2{0, 0}));
    }
    playSound("HEART BREAK.mp3", false);
    DECHearts(1, true, false);
}

void QuitPopup::OkBTNAction() {
    if (leaving) return;
    leaving = true;
    // Asked again here instead of remembered from createPopup, so the charge follows the timers as
    // they stand at the tap.
    if (!heartsAreUnlimited()) breakHeart();
    // The popup stays in place after this step: it is the parent of the overlay and is also handed
    // to the redirect.
    popupLayer->runAction(Sequence::create(
        DelayTime::create(kOkDelay), CallFunc::create([this] {
            isNavigateToLevelScreen = true;
            if (LoadingScreen* overlay = LoadingScreen::create())
                addChild(overlay, kLoadingOverlayZ, kLoadingOverlayTag);
            // An unknown world would leave the player under the overlay.
            const bool known = RunningWorld >= 1 && RunningWorld <= kWorldCount;
            // A RunningWorld of 0, or one above kWorldCount, is logged and replaced by world 1.
            if (!known)
                engine::log("QuitPopup: world %d is not a world; going to world 1", RunningWorld);
            // The map is built under the overlay and shown when it is over.
            RedirectToWorldWhenBuilt(known ? RunningWorld : 1, this, kOverlaySeconds);
        })));
}

void QuitPopup::CloseBTNAction() {
    if (leaving) return;
    leaving = true;
    // The wait runs on the popup, not on popupLayer, and leaves the tap effect time to show.
    runAction(Sequence::create(DelayTime::create(kCloseDelay), CallFunc::create([this] {
                                   Node* parent = getParent();
                                   if (!parent) return;
                                   // Untagged, like the quit popup it replaces.
                                   openPauseScreen(parent, kPauseScreenZ);
                                   // Comes last: the parent has to be read, and the pause screen
                                   // opened on it, while this popup is still attached.
                                   removeNow(this);
                               })));
}

bool QuitPopup::onTouchesBegan(Touch* touch, Event* event) {
    PopupBase::onTouchesBegan(touch, event);
    // Touches are swallowed while an answer is being carried out or the layer is busy, so they
    // neither press a button nor fall through as unhandled.
    if (leaving || isBusy(popupLayer)) return true;
    if (hits(this, okButton, touchPoint_)) {
        TapEffect(okButton);
        ButtonSound();
        OkBTNAction();
    } else if (hits(this, closeButton, touchPoint_)) {
        TapEffect(closeButton);
        ButtonSound();
        CloseBTNAction();
    }
    return true;
}
