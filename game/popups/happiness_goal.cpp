/*
 * Shows three wellness tasks, runs a countdown for the chosen one and pays coins when it runs out.
 * The countdown sits in a second layer that is built once with the popup and then moved on and off
 * screen; the scale of that layer decides whether taps go to the task list or to the timer.
 * Starting a task queues actions on the seconds label, and the last of them completes the task, so
 * stopping the label's actions cancels the whole run. A finished row is recorded in the store and
 * mirrored in its button's opacity.
 */
#include "popups/happiness_goal.h"

#include "core/common_cd_panel.h"
#include "core/daily_tasks.h"
#include "core/globals.h"
#include "core/hint_ids.h"
#include "core/labels.h"
#include "core/multi_language.h"
#include "core/popup_effects.h"
#include "core/popup_frame.h"
#include "core/reward_fly.h"
#include "core/reward_keys.h"
#include "core/sound.h"
#include "core/store.h"
#include "core/style.h"
#include "core/tap_test.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "hub/ui_top_panel.h"

using namespace engine;

namespace {
// clang-format off
const std::array<HappinessGoal::Task, 8> kTasks = {{
    {"HG_Icon_1.png", "Breathe deeply for 30 seconds",      30},
    {"HG_Icon_2.png", "Think 3 things you're grateful for", 10},
    {"HG_Icon_3.png", "Laugh for 10 seconds",               10},
    {"HG_Icon_4.png", "Think about 3 of your close friends", 15},
    {"HG_Icon_5.png", "Think about your parents",           15},
    {"HG_Icon_6.png", "Think about your favourite food",    10},
    {"HG_Icon_7.png", "Think about your loved ones",        10},
    {"HG_Icon_8.png", "Name 2 things that motivates you",   15},
}};
// clang-format on
constexpr int kTapAnywhereHint = hint::kHubTapAnywhere;
// Row centres from top to bottom, 135 apart. The index is also the wellness slot number.
constexpr std::array<float, 3> kRowY{430, 295, 160};
}  // namespace

const std::array<HappinessGoal::Task, 8>& HappinessGoal::tasks() { return kTasks; }

bool HappinessGoal::init() {
    if (!PopupBase::init("HappinessGoal")) return false;
    // The day check comes first because createPopup reads each slot's task and done flag while it
    // builds the rows.
    checkDailyRollover();
    createPopup();
    PopupEnter();
    counters = CommonCDPanel::create();
    addChild(counters, 101);
    counters->HideDiamond();
    counters->coinBar->setScale(0.75f);
    counters->coinBar->setPosition(counters->coinBar->getPosition() + Vec2(-25, 5));
    return true;
}

void HappinessGoal::createPopup() {
    const PopupFrame shell = createPopupFrame(this, {868, 607}, {.panelAt = {568, 305}});
    dim = shell.dim;
    layer = shell.layer;
    panel = shell.panel;
    titleBack = createTitlePlate(layer, {568, 585}, {370, 99}, "happiness goals",
                                 plateTitle(style::kTextFont, 50, style::kDarkVioletOutline))
                    .back;
    for (int row = 0; row < 3; ++row) {
        // The type indexes kTasks without a range check, so wellnessSlotType has to stay within 0
        // to 7.
        const int type = wellnessSlotType(row);
        const Task& task = kTasks[type];
        Row& r = rows[row];
        r.panel = createTPSprite(layer, "HG_MainPanel.png", {568, kRowY[row]}, 1);
        // The tag carries the index into kTasks, which startTask reads back when the row is
        // tapped.
        r.panel->setTag(type);
        const Size s = r.panel->getContentSize();
        createTPSprite(r.panel, task.icon, {60, s.height / 2}, 1);
        Label* text = createLabelTTF(r.panel, task.text, style::kTextFont, 30, {380, 80},
                                     {120, s.height / 2}, style::kPopupMessage, 0);
        text->setAnchorPoint({0, 0.5f});
        text->setHorizontalAlignment(TextHAlign::Left);
        r.coin = createTPSprite(r.panel, "HG_CoinICON.png", {540, s.height / 2}, 1);
        r.coin->setName("CoinICON");
        addCoinGliter(r.coin, {}, 0);
        createLabelTTF(r.panel, std::to_string(kWellnessReward), style::kTextFont, 30, {60, 34},
                       {590, s.height / 2}, style::kPopupMessage, 0);
        r.button = createCaptionButton(r.panel, {s.width - 80, s.height / 2}, {130, 60}, "Ready",
                                       {kBlueButtonPicture, 34, {}, 0});
        buttonCaption(r.button)->setName("txt");
        // Only the top button gets the hint identity; startTask reports it to the hub through
        // HintCallback.
        if (row == 0) r.button->setIdentity(kFirstReadyIdentity);
        if (isWellnessDone(row)) showDone(row);
    }
    closeButton = createTPSprite(layer, "UI_Com_Close.png", {985, 583}, 5);
    TimerPopup();
}

// Marks a row as finished, both while the popup is being built and right after a task ends. An
// opacity of 254 looks the same as 255 but is the flag onTouchesBegan tests, so a fade on this
// button would disturb the row's state.
void HappinessGoal::showDone(int row) {
    SC9Sprite* button = rows[row].button;
    button->setOpacity(kDone);
    button->setTexture("Sc9Pop_GrayBTN.png");
    button->setScale9PrefSize({130, 60}, 0, 0, 0, 0);
    if (Label* caption = buttonCaption(button)) {
        caption->setString(MultiLanguage("Done"));
        caption->enableOutline({60, 60, 60, 255}, 2);
    }
}

void HappinessGoal::TimerPopup() {
    timerLayer = Layer::create();
    layer->addChild(timerLayer, 100);
    timerDim = addPopupDim(timerLayer);
    timerDim->setOpacity(200);
    timerPanel = createSC9Sprite(timerLayer, "Sc9Pop_BG.png", {568, 320}, 1);
    timerPanel->setScale9PrefSize({489, 373}, 0, 0, 0, 0);
    timerText = createLabelTTF(timerLayer, "", style::kTextFont, 36, {400, 90}, {568, 430},
                               style::kPopupMessage, 0);
    timerLayer->reorderChild(timerText, 3);
    clockPanel = createTPSprite(timerLayer, "HG_Clock_TimePanel.png", {568, 270}, 2);
    const Size c = clockPanel->getContentSize();
    createTPSprite(clockPanel, "HG_Clock.png", {50, c.height / 2}, 1);
    secondsLabel =
        createLabelTTF(clockPanel, "0", style::kTitleFont, 60, {c.width - 110, c.height - 10},
                       {c.width / 2 + 30, c.height / 2}, style::kPopupMessage, 0);
    timerClose = createTPSprite(timerLayer, "UI_Com_Close.png", {790, 480}, 5);
    // Hidden means off screen and at scale 0; the scale is the part isTimerShown reads.
    timerLayer->setPosition(style::kOffScreen);
    timerLayer->setScale(0);
}

// The exact comparison holds because timerLayer is set straight to 0 or 1. If its scale were
// animated, taps would go to the task list until it reached 1.
bool HappinessGoal::isTimerShown() const { return timerLayer->getScale() == 1; }

void HappinessGoal::TimerPopupOpen() {
    timerLayer->setPosition(0, 0);
    timerLayer->setScale(1);
    PopupJellyEffect(timerPanel, 0.1f);
    PopupJellyEffect(timerText, 0.3f);
    PopupJellyEffect(clockPanel, 0.4f);
    PopupJellyEffect(timerClose, 0.5f);
    // This delay does nothing but occupy layer: onTouchesBegan drops taps while isBusy(layer), so
    // none land while the timer panel is still popping in.
    layer->runAction(DelayTime::create(0.5f));
    timerDim->setOpacity(0);
    timerDim->runAction(Sequence::create(DelayTime::create(0.1f), FadeTo::create(0.3f, 255)));
}

// Only moves the timer away. The countdown runs on secondsLabel and has to be ended separately, as
// the timer's close button does.
void HappinessGoal::hideTimer() {
    timerLayer->setPosition(style::kOffScreen);
    timerLayer->setScale(0);
}

void HappinessGoal::PopupEnter() {
    PopupIn_SFX();
    dim->setOpacity(0);
    // With a hint waiting, the jelly steps are skipped and layer is not held for 0.7 s, so the
    // hint can be tapped almost at once.
    if (isHintAvailable) {
        layer->runAction(DelayTime::create(0));
        dim->runAction(Sequence::create(DelayTime::create(0.1f), FadeTo::create(0.1f, 255)));
        return;
    }
    PopupJellyEffect(panel, 0.1f);
    PopupJellyEffect(titleBack, 0.3f);
    // The rows follow one another at 0.4, 0.5 and 0.6 s, between the title and the close button.
    for (int row = 0; row < 3; ++row) PopupJellyEffect(rows[row].panel, 0.4f + 0.1f * row);
    PopupJellyEffect(closeButton, 0.7f);
    layer->runAction(DelayTime::create(0.7f));
    dim->runAction(Sequence::create(DelayTime::create(0.1f), FadeTo::create(0.3f, 255)));
}

void HappinessGoal::startTask(int row) {
    SC9Sprite* button = rows[row].button;
    TapEffect(button);
    ButtonSound();
    const Task& task = kTasks[rows[row].panel->getTag()];
    timerText->setString(MultiLanguage(task.text));
    // The label's tag counts the seconds gone by. Resetting it here makes a cancelled task begin
    // again from its full time.
    secondsLabel->setTag(0);
    secondsLabel->setString(std::to_string(task.seconds));
    const int seconds = task.seconds;
    auto* tick = Sequence::create(
        DelayTime::create(1.0f), CallFunc::create([this, seconds] {
            secondsLabel->setTag(secondsLabel->getTag() + 1);
            secondsLabel->setString(std::to_string(seconds - secondsLabel->getTag()));
        }));
    // A 10 second task shows 9 after 1 s and 0 after 10 s. The extra delay leaves the 0 up for one
    // more second, so completeTask runs at 11 s.
    secondsLabel->runAction(Sequence::create(Repeat::create(tick, seconds), DelayTime::create(1.0f),
                                             CallFunc::create([this, row] { completeTask(row); })));
    TimerPopupOpen();
    // Under any other kind of parent the cast gives null and no hint step is reported.
    if (auto* hub = dynamic_cast<UI_TopPanel*>(getParent()))
        hub->HintCallback(button->getIdentity());
}

void HappinessGoal::completeTask(int row) {
    // The flag is stored under the row number, not the task type, and before the coin flight
    // starts.
    store::setBool(keys::wellnessDone(row), true);
    layer->runAction(DelayTime::create(0.5f));
    CoinAddEffectNew(rows[row].coin, this, kWellnessReward, counters->getCoinEndPosi(), true, true);
    // The daily task count is raised by its own call, apart from the coin flight, so both must be
    // given the same amount.
    incDailyChallangeValue(kDailyCoinsEarned, kWellnessReward);
    hideTimer();
    showDone(row);
}

// Taps are sorted in a fixed order: dropped while layer is busy, then offered to a waiting
// tap-anywhere hint, then sent to the list or the timer. The hint branch is the one path that
// returns false.
bool HappinessGoal::onTouchesBegan(Touch* touch, Event* event) {
    PopupBase::onTouchesBegan(touch, event);
    if (isBusy(layer)) return true;
    if (isHintAvailable && checkForHintTap(kTapAnywhereHint)) {
        if (auto* hub = dynamic_cast<UI_TopPanel*>(getParent()))
            hub->HintCallback(kTapAnywhereHint);
        return false;
    }
    if (!isTimerShown()) {
        if (hits(this, closeButton, touchPoint_) && checkForHintTap(0)) {
            TapEffect(closeButton);
            ButtonSound();
            closeWithExit(layer, this, dim, 0.2f, 1.0f);
            return true;
        }
        for (int row = 0; row < 3; ++row) {
            SC9Sprite* button = rows[row].button;
            // A finished row has opacity 254 and fails the first test, so it cannot be started and
            // paid again.
            if (button->getOpacity() == kOpen && hits(this, button, touchPoint_) &&
                checkForHintTap(button->getIdentity())) {
                startTask(row);
                break;
            }
        }
        return true;
    }
    if (hits(this, timerClose, touchPoint_) && checkForHintTap(0)) {
        TapEffect(timerClose);
        ButtonSound();
        // The countdown stops at the tap, not when the timer hides 0.2 s later; otherwise it could
        // run out in between and pay for a cancelled task.
        secondsLabel->stopAllActions();
        runThen(
            layer, 0.2f, [this] { hideTimer(); }, 0.2f);
    }
    return true;
}
