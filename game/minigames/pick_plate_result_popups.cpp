/*
 * Three popups that interrupt or end a plate run: one offers to go on after the empty plate, one
 * pays out the collected gifts, and one asks before leaving. They reach the play area through
 * their parent node, and removing the area takes the popup with it. Going on redeals the plates
 * with resetPlates(true), giving up forgets the run, and claiming credits it. The exit popup
 * passes control to the claim popup when the run holds gifts. Taps are ignored while isBusy(layer)
 * holds.
 */
#include "minigames/pick_plate_result_popups.h"

#include <algorithm>

#include "bridge/demo_class.h"
#include "core/aleart_msg_common.h"
#include "core/common_cd_panel.h"
#include "core/currency.h"
#include "core/globals.h"
#include "core/labels.h"
#include "core/multi_language.h"
#include "core/popup_effects.h"
#include "core/popup_frame.h"
#include "core/reward_fly.h"
#include "core/sound.h"
#include "core/store.h"
#include "core/style.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/scroll_view.h"
#include "events/event_gifts.h"
#include "events/event_popup_parts.h"
#include "minigames/minigame_keys.h"
#include "minigames/pick_plate_play_area.h"
#include "minigames/pick_plate_state.h"
#include "popups/popup_parts.h"

using namespace engine;

namespace {

// The same key is used to ask for the video, to drop an old flag and to poll for the reward, so
// the three must stay in step.
constexpr const char* kVideoReward = "PPEventAdPlay";
constexpr Color4B kYellow{255, 255, 0, 255};

// The run's rewards in the order first collected, rows of six.
std::vector<MSSprite*> addRewardList(Node* parent, const Vec2& at) {
    const GiftList gifts = pickPlateRunGifts();
    // Seven gifts give (7 + 5) / 6 = 2 rows and thirteen give 3. The cap of 3 rows matches the 18
    // entries drawn below, and an empty run still gets one row.
    const int rows = gifts.size() < 7 ? 1 : std::min(3, int(gifts.size() + 5) / 6);
    const float inner = 75.0f * rows;
    ScrollView* list = ScrollView::create();
    list->setDirection(ScrollView::Direction::VERTICAL);
    list->setContentSize({469, 162});
    list->setInnerContainerSize({469, inner});
    list->setBounceEnabled(true);
    list->setScrollBarEnabled(false);
    list->setClippingEnabled(true);
    list->setPosition(at);
    parent->addChild(list, 2);
    // A short list stands at the view's foot: the view grows the inner
    // container to its own height and keeps the entries' places.
    std::vector<MSSprite*> pictures;
    // Entry i of the returned pictures belongs to gift i; the claim popup relies on that when it
    // sends the gifts flying.
    for (std::size_t i = 0; i < gifts.size() && i < 18; ++i) {
        const Vec2 p{40 + 75.0f * (i % 6), inner - 40 - 75.0f * (i / 6)};
        MSSprite* picture =
            createTPSprite(list->getInnerContainer(), DBGetGiftImage(gifts[i].code), p, 1);
        const Size s = picture->getContentSize();
        // Fits the longer side to 60 units, so a 120 by 90 picture is scaled by 0.5. The test
        // keeps a picture without a size from causing a division by zero.
        if (s.width > 0 && s.height > 0) picture->setScale(60 / std::max(s.width, s.height));
        Label* count =
            createLabelTTF(list->getInnerContainer(), countText(gifts[i].count), style::kTitleFont,
                           35, {55, 33}, p + Vec2(15, -20), style::kWhite, 0);
        count->enableOutline({30, 67, 0, 255}, 2);
        count->setLocalZOrder(2);
        pictures.push_back(picture);
    }
    list->scrollToTop(1.0f, false);
    return pictures;
}

// Gives null when the popup has no parent or stands on something other than a play area, so
// callers have to test the result.
PickPlate_PAPopup* playAreaOf(Node* popup) {
    return popup ? dynamic_cast<PickPlate_PAPopup*>(popup->getParent()) : nullptr;
}

// Closes the play area the popup stands on; a claim offered over the start
// popup (a run the game's end cut short) closes itself alone.
void closePlayArea(Node* popup) {
    // Removing the parent removes the popup along with it, so a caller should not use the popup
    // after this.
    if (playAreaOf(popup))
        removeNow(popup->getParent());
    else
        removeNow(popup);
}

void addRewardsHeader(Node* layer, float y) {
    createTPSprite(layer, "PPE_FailPopupExtra.png", {475, y}, 1)->setScaleX(-1);
    createTPSprite(layer, "PPE_FailPopupExtra.png", {655, y}, 1);
    createLabelTTF(layer, "Rewards", style::kTextFont, 35, {135, 30}, {566, y}, style::kPopupText,
                   0);
}

Label* bigTitle(Node* layer, const std::string& text, const Vec2& at) {
    Label* title = createLabelTTF(layer, text, style::kTitleFont, 60, {350, 60}, at, kYellow, 0);
    title->enableOutline({253, 255, 53, 255}, 1);
    return title;
}

}  // namespace

// --- The empty plate --------------------------------------------------------------

bool PickPlate_FailPopup::init() {
    if (!PopupBase::init("PickPlate_FailPopup")) return false;
    layer = addEventPopupFrame(this, &dim);
    createPopup();
    NEW_popupEnter(layer, dim);
    if (auto* counters = CommonCDPanel::create()) addChild(counters, 50);
    return true;
}

void PickPlate_FailPopup::createPopup() {
    // Fixed once, from the level on which the empty plate was found. The caption on the button and
    // the check against the player's diamonds both use this value, so they agree.
    price = pickPlateContinuePrice(PPEventGetLevel());
    bigTitle(layer, "Game Over", {568, 590});
    Label* subtitle = createLabelTTF(layer, "You got the empty plate!", style::kTitleFont, 40,
                                     {375, 40}, {568, 540}, style::kWhite, 0);
    subtitle->enableOutline(style::kPopupText, 2);
    subtitle->setLocalZOrder(1);  // over the popup's artwork, which reaches up to it
    createTPSprite(layer, "PPE_FailPopup.png", {568, 399}, 0);
    addRewardsHeader(layer, 498);
    createLabelTTF(layer, "Rewards will be lost if you give up!", style::kTextFont, 35, {430, 30},
                   {568, 306}, style::kPopupText, 0);
    addRewardList(layer, {334, 319});
    MSSprite* rays = createTPSprite(layer, "PPE_FailFoodRays.png", {568, 181}, 1);
    rays->runAction(RepeatForever::create(RotateBy::create(7, -360)));
    MSSprite* food = createTPSprite(layer, "PPE_FailFood.png", {568, 181}, 2);
    food->runAction(RepeatForever::create(Sequence::create(
        DelayTime::create(2), ScaleTo::create(0.1f, 1.1f), ScaleTo::create(0.1f, 1), nullptr)));
    giveUp = createCaptionButton(layer, {396, 56}, {150, 70}, "Give up",
                                 {kRedButtonPicture, 45, {154, 0, 0, 255}, 2, {140, 40}});
    play = createCaptionButton(layer, {583, 56}, {215, 70}, "",
                               {kGreenButtonPicture, 40, {13, 94, 16, 255}});
    const float h = play->getContentSize().height / 2;
    createTPSprite(play, "PPE_FailDiamond.png", {130, h}, 1);
    createLabelTTF(play, "Play", style::kTitleFont, 40, {100, 40}, {60, h}, style::kWhite, 0)
        ->enableOutline({13, 94, 16, 255}, 2);
    createLabelTTF(play, std::to_string(price), style::kTitleFont, 35, {60, 35}, {173, h},
                   style::kWhite, 0)
        ->enableOutline({13, 94, 16, 255}, 2);
    freePlay = createCaptionButton(layer, {770, 56}, {150, 70}, "",
                                   {kBlueButtonPicture, 35, {6, 60, 99, 255}});
    createLabelTTF(freePlay, "Free Play", style::kTitleFont, 35, {105, 35}, {60, h}, style::kWhite,
                   0)
        ->enableOutline({6, 60, 99, 255}, 2);
    // The video icon pulses and wiggles every 2 s.
    MSSprite* video = createTPSprite(freePlay, "PPE_FailAdsIcon.png", {150, h}, 1);
    // Two endless actions share the icon without clashing, as one changes scale and the other
    // rotation. Both cycles last 2.2 s, so they stay together.
    video->runAction(RepeatForever::create(Sequence::create(
        ScaleTo::create(0.1f, 1.1f), ScaleTo::create(0.1f, 1), DelayTime::create(2), nullptr)));
    video->runAction(RepeatForever::create(
        Sequence::create(RotateTo::create(0.05f, -5), RotateTo::create(0.1f, 5),
                         RotateTo::create(0.05f, 0), DelayTime::create(2), nullptr)));
    // Has to follow the creation of the buttons, because dropping the offer moves all three.
    if (!store::getBool(keys::kIsLevelFailFreeAdPlay)) dropVideoOffer();
}

// Takes the free play out of the button row and spreads the other two over the space. It is moved
// off the screen as well as hidden, so a tap on its old place cannot land on it, whatever hits
// makes of visibility.
void PickPlate_FailPopup::dropVideoOffer() {
    freePlay->setVisible(false);
    freePlay->setPosition(style::kOffScreen);
    giveUp->setPositionX(446);
    play->setPositionX(683);
}

// Redeals the plates and then closes this popup. The order matters: the play area is found through
// the popup's parent, so it must be used while the popup is still attached. A popup without a play
// area below it just closes.
void PickPlate_FailPopup::continueRun(float delay) {
    runThen(layer, delay, [this] {
        if (PickPlate_PAPopup* area = playAreaOf(this)) area->resetPlates(true);
        NEW_popupExit(layer, dim, this);
    });
}

// Polls once a frame for the video's reward, from the tap on the free play until the reward comes.
// waitingForVideo is tested first, so the flag is not taken when no video was asked for.
void PickPlate_FailPopup::update(float) {
    if (!waitingForVideo || !takeRewardFlag(kVideoReward)) return;
    waitingForVideo = false;
    unscheduleUpdate();
    dropVideoOffer();
    // Uses up the offer: later fail popups open without the free play for as long as the stored
    // value stays false.
    store::setBool(keys::kIsLevelFailFreeAdPlay, false);
    continueRun(1.0f);
}

void PickPlate_FailPopup::onTouchesEnded(Touch* touch, Event* event) {
    PopupBase::onTouchesEnded(touch, event);
    if (isBusy(layer)) return;
    if (hits(this, giveUp, touchPoint_)) {
        ButtonSound();
        TapEffect(giveUp);
        // What the run collected is lost, now and after a restart.
        forgetPickPlateRun();
        runThen(layer, 0.2f, [this] { closePlayArea(this); });
        return;
    }
    if (hits(this, play, touchPoint_)) {
        ButtonSound();
        TapEffect(play);
        // A balance equal to the price is enough. When it falls short, the popup stays open under
        // the alert, and the player can still choose another way on.
        if (getDiamond() < price) {
            if (AleartMsgCommon* alert = showAlert(this, "You do not have enough diamond to play",
                                                   100, AlertOk::OpenShop))
                alert->setTag(popupTag(PopupId::Alert));
            return;
        }
        DiamondDeductEffect(play, this, price, Vec2::ZERO);
        continueRun(1.0f);
        return;
    }
    if (hits(this, freePlay, touchPoint_)) {
        ButtonSound();
        TapEffect(freePlay);
        // A flag left from an earlier video would make update continue the run on the next frame,
        // before the new video had earned it. It is therefore dropped before the waiting starts.
        discardStaleRewardFlag(kVideoReward);
        waitingForVideo = true;
        scheduleUpdate();
        demoClass::showVideoAd(kVideoReward);
    }
}

// --- The claim -----------------------------------------------------------------------

bool PickPlate_WinPopup::init() {
    if (!PopupBase::init("PickPlate_WinPopup")) return false;
    // Set before createPopup, which chooses the title by it.
    bigWin = PPEventGetLevel() >= kPickPlateLevels;
    layer = addEventPopupFrame(this, &dim);
    createPopup();
    PopupEnter();
    if (auto* counters = CommonCDPanel::create()) addChild(counters, 50);
    return true;
}

void PickPlate_WinPopup::createPopup() {
    bigTitle(layer, bigWin ? "Big Win" : "Claim Rewards", {568, 525});
    createTPSprite(layer, "PPE_FailPopup.png", {568, 345}, 0);
    addRewardsHeader(layer, 445);
    createLabelTTF(layer, "Claim these rewards!", style::kTextFont, 35, {430, 30}, {568, 251},
                   style::kPopupText, 0);
    pictures = addRewardList(layer, {334, 269});
    claim = createCaptionButton(layer, {568, 99}, {245, 75}, "Claim",
                                {kGreenButtonPicture, 50, {20, 86, 0, 255}, 2, {240, 50}});
}

void PickPlate_WinPopup::PopupEnter() {
    NEW_popupEnter(layer, dim);
    playSound("level complete sparkle.mp3", false);
    LevelCompleteParticle(this, 100);
}

void PickPlate_WinPopup::onTouchesEnded(Touch* touch, Event* event) {
    PopupBase::onTouchesEnded(touch, event);
    // claimed stays true for the rest of the popup's life, so a second tap cannot claim again even
    // once layer is idle.
    if (isBusy(layer) || claimed || !hits(this, claim, touchPoint_)) return;
    claimed = true;
    ButtonSound();
    TapEffect(claim);
    claim->runAction(Sequence::create(DelayTime::create(0.2f), Hide::create(), nullptr));
    // Credited and cleared in one commit, then the pictures fly.
    const GiftList gifts = claimPickPlateRun();
    // At most 18 pictures exist, so gifts past those are sent with a null source. Matching by
    // index needs claimPickPlateRun to return the gifts in the order pickPlateRunGifts gave when
    // the list was built.
    for (std::size_t i = 0; i < gifts.size(); ++i)
        flyGift(gifts[i].code, i < pictures.size() ? pictures[i] : nullptr, this);
    // The pictures are part of this popup, so it is kept for 1.5 s while the gifts fly, and then
    // closes together with the play area.
    runThen(layer, 1.5f, [this] { closePlayArea(this); });
}

// --- Exit ------------------------------------------------------------------------------

bool PickPlate_ExitPopup::init() {
    if (!PopupBase::init("PickPlate_ExitPopup")) return false;
    layer = addEventPopupFrame(this, &dim);
    createPopup();
    NEW_popupEnter(layer, dim);
    return true;
}

void PickPlate_ExitPopup::createPopup() {
    createPopupPanel(layer, {568, 156 + 150}, {460, 300});
    TitleLook look;
    look.font = style::kTextFont;
    look.fontSize = 60;
    look.box = {300, 60};
    createTitlePlate(layer, {568, 436}, {312, 85}, "Exit", look);
    createLabelTTF(layer, "Exit and claim your rewards?", style::kTextFont, 45, {375, 90},
                   {568, 355}, style::kPopupText, 0);
    // Joined from two separate look-ups, so the combined caption needs no entry of its own.
    leave = createCaptionButton(layer, {471, 241}, {185, 65},
                                MultiLanguage("Exit") + " & " + MultiLanguage("Claim"),
                                {kRedButtonPicture, 30, {154, 0, 0, 255}, 2, {170, 70}});
    stay = createCaptionButton(layer, {668, 241}, {185, 65}, "Continue",
                               {kGreenButtonPicture, 35, {20, 86, 0, 255}, 2, {200, 40}});
}

// Leaving with nothing collected closes the play area directly. With gifts in the run, the claim
// popup takes this one's place on the same area, and the claim closes the area later. Staying
// closes just this popup, and the plates are as they were.
void PickPlate_ExitPopup::onTouchesEnded(Touch* touch, Event* event) {
    PopupBase::onTouchesEnded(touch, event);
    if (isBusy(layer)) return;
    if (hits(this, leave, touchPoint_)) {
        ButtonSound();
        TapEffect(leave);
        Node* area = getParent();
        if (PPEventGlobalRewardList.empty()) {
            // Takes this popup away too, as a child of the area, hence the return right after it.
            if (area) removeNow(area);
            return;
        }
        if (auto* win = PickPlate_WinPopup::create())
            area->addChild(win, PickPlate_PAPopup::kResultZ);
        // Comes last, once the claim popup is attached to the area; nothing of this popup should
        // be used after it.
        removeNow(this);
        return;
    }
    if (hits(this, stay, touchPoint_)) {
        ButtonSound();
        TapEffect(stay);
        NEW_popupExit(layer, dim, this);
    }
}
