/*
 * Builds the entry screen of a plate run and turns a tap on it into an opened play area.
 * createPopup puts the paid and the free button on the same spot and shows one of them, chosen by
 * the tour flag and the stored free-play flag. With no free play left, TimerStart keeps rewriting
 * the countdown under the buttons. Both taps end in a delayed OpenPopup on the hub: the paid one
 * checks the diamonds first, the free one clears the stored flag just before opening.
 */
#include "minigames/pick_plate_start_popup.h"

#include <cstdio>

#include "core/aleart_msg_common.h"
#include "core/common_cd_panel.h"
#include "core/currency.h"
#include "core/daily_tasks.h"
#include "core/globals.h"
#include "core/hint_ids.h"
#include "core/labels.h"
#include "core/multi_language.h"
#include "core/popup_effects.h"
#include "core/popup_frame.h"
#include "core/reward_fly.h"
#include "core/sound.h"
#include "core/style.h"
#include "core/tap_test.h"
#include "engine/clock.h"
#include "events/event_popup_parts.h"
#include "hub/ui_top_panel.h"
#include "minigames/pick_plate_play_area.h"
#include "minigames/pick_plate_result_popups.h"
#include "minigames/pick_plate_state.h"

using namespace engine;

namespace {
constexpr int kFreePlayIdentity = hint::kPickPlateStart;
}  // namespace

bool PickPlate_StartPopup::init() {
    if (!PopupBase::init("PickPlate_StartPopup")) return false;
    // The frame comes first: it supplies the layer that createPopup draws into and the dim that
    // the entrance and the close tap need.
    layer = addEventPopupFrame(this, &dim);
    createPopup();
    if (!isHintAvailable) NEW_popupEnter(layer, dim);
    if (auto* counters = CommonCDPanel::create()) addChild(counters, 50);
    // A run the game's end cut short keeps what it collected: its claim
    // comes first.
    if (!isHintAvailable && pickPlateRunUnclaimed())
        if (auto* claim = PickPlate_WinPopup::create())
            addChild(claim, PickPlate_PAPopup::kResultZ);
    return true;
}

void PickPlate_StartPopup::createPopup() {
    createPopupPanel(layer, {568, 10 + 285}, {510, 570});
    TitleLook look;
    look.font = style::kTextFont;
    look.fontSize = 50;
    look.box = {250, 50};
    createTitlePlate(layer, {568, 560}, {312, 85}, "Pick Your Plate", look);
    close = createTPSprite(layer, "UI_Com_CloseNew.png", {791, 555}, 3);
    createTPSprite(layer, "PPE_StartBanner.png", {568, 348}, 1);
    MSSprite* desc = createTPSprite(layer, "PPE_StartDescBack.png", {565, 445}, 1);
    createLabelTTF(desc, "Collect your rewards and stop any time!", style::kTextFont, 50, {350, 45},
                   {desc->getContentSize().width / 2, desc->getContentSize().height / 2},
                   style::kPopupText, 0);
    // Over the banner, at its z-order and added after it.
    createLabelTTF(layer, "Rewards upgrade with each round!", style::kTextFont, 45, {350, 45},
                   {568, 495}, style::kWhite, 0)
        ->setLocalZOrder(1);
    countdown =
        createLabelTTF(layer, "", style::kTextFont, 45, {300, 45}, {568, 66}, style::kPopupText, 0);
    // The caption stays empty because the diamond, the word and the price are added below as
    // separate children, placed in the button's own coordinates.
    play = createCaptionButton(layer, {568, 133}, {245, 75}, "",
                               {kGreenButtonPicture, 40, {20, 86, 0, 255}});
    const float h = play->getContentSize().height / 2;
    createTPSprite(play, "PPE_FailDiamond.png", {145, h}, 1);
    createLabelTTF(play, "Play", style::kTitleFont, 40, {100, 40}, {70, h}, style::kWhite, 0)
        ->enableOutline({20, 86, 0, 255}, 2);
    createLabelTTF(play, std::to_string(kPickPlatePrice), style::kTitleFont, 35, {60, 35}, {200, h},
                   style::kWhite, 0)
        ->enableOutline({20, 86, 0, 255}, 2);
    freePlay = createCaptionButton(layer, {568, 133}, {245, 75}, "Free Play",
                                   {kGreenButtonPicture, 50, {20, 86, 0, 255}, 2, {200, 50}});
    freePlay->setIdentity(kFreePlayIdentity);
    freePlay->setVisible(false);
    // The tour shows the free button even when the day's free play is spent, so its step can
    // always be tapped.
    if (isHintAvailable || PPEventFreePlayAvailable()) {
        freePlay->setVisible(true);
        play->setVisible(false);
        countdown->setString(MultiLanguage("Daily Free Plays!"));
    } else {
        // Called once directly so the label has its text before the first scheduled tick. The key
        // must match the one TimerStart unschedules.
        TimerStart();
        schedule([this](float) { TimerStart(); }, "PickPlateCountdown");
    }
}

// Counts down to local midnight in whole minutes, leaving out the minute that is running: 21:10
// gives 23 - 21 and 59 - 10, shown as 02h 49m, and 23:59 gives 00h 00m.
void PickPlate_StartPopup::TimerStart() {
    const std::tm t = localTime(wallTime());
    char text[64];
    std::snprintf(text, sizeof text, "%s %02dh %02dm", MultiLanguage("Free Play After").c_str(),
                  23 - t.tm_hour, 59 - t.tm_min);
    countdown->setString(text);
    // The day's free play comes back with the daily reset, once the date
    // passes the last reset's (a clock moved to 23:59 gives none).
    checkDailyRollover();
    if (PPEventFreePlayAvailable()) unschedule("PickPlateCountdown");
}

// Without a hub above this popup the delayed step does nothing.
void PickPlate_StartPopup::openPlayArea(float delay) {
    runThen(layer, delay, [this] {
        if (UI_TopPanel* hub = eventHubOf(this))
            hub->OpenPopup(PopupId::PickPlatePlay, 0, "", false);
    });
}

void PickPlate_StartPopup::onTouchesEnded(Touch* touch, Event* event) {
    PopupBase::onTouchesEnded(touch, event);
    if (isBusy(layer)) return;
    if (eventCloseTapped(this, close, touchPoint_, layer, dim)) return;
    if (hits(this, play, touchPoint_) && checkForHintTap(play->getIdentity())) {
        ButtonSound();
        TapEffect(play);
        // Too few diamonds ends here with an alert, before any deduction effect or play area;
        // exactly the price is enough.
        if (getDiamond() < kPickPlatePrice) {
            if (AleartMsgCommon* alert = showAlert(this, "You do not have enough diamond to play",
                                                   100, AlertOk::OpenShop))
                alert->setTag(popupTag(PopupId::Alert));
            return;
        }
        DiamondDeductEffect(play, this, kPickPlatePrice, Vec2::ZERO);
        openPlayArea(1.0f);
        return;
    }
    if (hits(this, freePlay, touchPoint_) && checkForHintTap(kFreePlayIdentity)) {
        ButtonSound();
        TapEffect(freePlay);
        // The free play is spent inside the delayed step and after the hub check, so a popup
        // without a hub keeps it. A tour moves to its next step before the play area opens.
        runThen(layer, 0.2f, [this] {
            UI_TopPanel* hub = eventHubOf(this);
            if (!hub) return;
            if (isHintAvailable) hub->nextHintStep();
            PPEventFreePlayEnable(false);
            hub->OpenPopup(PopupId::PickPlatePlay, 0, "", false);
        });
    }
}
