/*
 * Builds the popup that leads into the tournament and handles its taps. init makes the frame
 * first, because createPopup hangs its sprites on the layer that call returns, and starts the
 * quarter-second schedule last, because update writes to the label createPopup made. The league in
 * WhichTournamentReach picks both the icon and the line of text. A tap is spent on at most one of
 * close, info and start, tried in that order.
 */
#include "tournament/trm_start_popup.h"

#include <array>
#include <cstdio>

#include "core/globals.h"
#include "core/hint_ids.h"
#include "core/labels.h"
#include "core/popup_effects.h"
#include "core/popup_frame.h"
#include "core/sound.h"
#include "core/style.h"
#include "core/tap_test.h"
#include "core/timer_slots.h"
#include "events/event_popup_parts.h"
#include "events/event_registry.h"
#include "hub/ui_top_panel.h"
#include "tournament/tournament_state.h"
#include "tournament/trm_info_popup.h"

using namespace engine;

namespace {

// Entry 0 belongs to league 1. With a larger kLeagueCount this would still compile, the extra
// entries being null, so a new league needs its line here as well.
constexpr std::array<const char*, kLeagueCount> kTargets{
    "Serve customers to win The Tournament and earn prizes!",
    "Serve dishes to win The Tournament and earn prizes!",
    "Make combos to win The Tournament and earn prizes!",
    "Collect tips to win The Tournament and earn prizes!",
    "Serve customers to win The Tournament and earn prizes!",
};

// A button whose actions are still running ignores taps. checkForHintTap stands last, so it is
// asked only about a button that was really hit.
bool idleHit(Node* popup, Node* button, const Vec2& point, int identity) {
    return button && isTapped(popup, button, point) && button->getNumberOfRunningActions() == 0 &&
           checkForHintTap(identity);
}

}  // namespace

const char* tournamentTargetText(int league) {
    return league >= 1 && league <= kLeagueCount ? kTargets[league - 1] : "";
}

bool TRM_StartPopup::init() {
    if (!PopupBase::init("TRM_StartPopup")) return false;
    layer = addEventPopupFrame(this, &dim);
    createPopup();
    schedule([this](float dt) { update(dt); }, 0.25f, "TRMCountdown");
    return true;
}

void TRM_StartPopup::createPopup() {
    // The panel's bottom edge lies at y 43: half its height of 510 puts the centre at 298, and the
    // title plate sits 20 below the top edge at 553.
    createPopupPanel(layer, {569, 43 + 255}, {480, 510});
    TitleLook look;
    look.font = style::kTextFont;
    look.fontSize = 60;
    look.box = {270, 60};
    PopupTitle title =
        createTitlePlate(layer, {569, 43 + 510 - 20}, {312, 85}, "Chef's Tournament", look);
    if (title.label) title.label->setPositionY(title.label->getPositionY() + 4);
    close = createTPSprite(layer, "UI_Com_CloseNew.png", {786, 533}, 2);
    createTPSprite(layer, "TRMStartPopup_Logo.png", {568, 366}, 1);
    info = createTPSprite(layer, "TRMStartPopup_Info.png", {740, 460}, 2);
    MSSprite* target = createTPSprite(layer, "TRMStartPopup_TargetDesc.png", {568, 205}, 1);
    const float h = target->getContentSize().height;
    const int league = WhichTournamentReach;
    // Outside the known leagues no icon is made and the text comes out empty, while the rest of
    // the popup is still built.
    if (league >= 1 && league <= kLeagueCount) {
        char icon[48];
        std::snprintf(icon, sizeof icon, "TRMStartPopup_Target%dIcon.png", league);
        createTPSprite(target, icon, {35, h / 2}, 1);
    }
    Label* text = createLabelTTF(target, tournamentTargetText(league), style::kTextFont, 30,
                                 {270, 50}, {70, h / 2}, style::kPopupText, 0);
    // Anchored at the middle of its left edge, so x 70 is where the text box begins, to the right
    // of the icon centred at 35.
    text->setAnchorPoint({0, 0.5f});
    MSSprite* timer = createTPSprite(layer, "TRMStartPopup_TimerBg.png", {450, 460}, 1);
    createTPSprite(timer, "TRMStartPopup_TimerClock.png", {18, 0}, 1)->setAnchorPoint({0.5f, 0});
    countdown = createLabelTTF(timer, "00:00", style::kTextFont, 25, {95, 25},
                               {35, timer->getContentSize().height / 2 - 8}, style::kPopupText, 0);
    countdown->setAnchorPoint({0, 0.5f});
    countdown->setRotation(-15);
    start = createCaptionButton(layer, {568, 115}, {240, 69}, "Start",
                                {kGreenButtonPicture, 45, {20, 86, 0, 255}, 2, {200, 50}, {0, -2}});
    start->setIdentity(hint::kTournamentJoin);
    // Replaces the "00:00" placeholder at once while the window is open, instead of at the first
    // tick 0.25 s later.
    update(0);
}

void TRM_StartPopup::update(float) {
    // While either check fails, the label keeps the text it last had.
    if (!getTimerStatus(kSlotTournament)) return;
    if (!checkTournamentWindow()) return;
    countdown->setString(eventTimeText(tournamentSecondsLeft()));
}

void TRM_StartPopup::onTouchesEnded(Touch* touch, Event* event) {
    PopupBase::onTouchesEnded(touch, event);
    if (isBusy(layer)) return;
    if (eventTourTapAnywhere(this)) return;
    if (idleHit(this, close, touchPoint_, close->getIdentity())) {
        ButtonSound();
        TapEffect(close);
        NEW_popupExit(layer, dim, this);
        return;
    }
    if (idleHit(this, info, touchPoint_, info->getIdentity())) {
        ButtonSound();
        TapEffect(info);
        if (auto* rules = TRM_InfoPopup::create()) addChild(rules, 10000);
        return;
    }
    if (!idleHit(this, start, touchPoint_, hint::kTournamentJoin)) return;
    ButtonSound();
    TapEffect(start);
    // Only a showing join hint is reported to the hub; a tap without it goes straight on to
    // closing and joining.
    if (isHintAvailable && HintIdentity == hint::kTournamentJoin)
        if (UI_TopPanel* hub = eventHubOf(this)) hub->HintCallback(hint::kTournamentJoin);
    // The exit begins before joining and does not wait for its outcome.
    NEW_popupExit(layer, dim, this);
    joinTournament();
}
