/*
 * Shows the day's three task slots as rows, pays out reached ones and swaps tasks on request. init
 * builds the frame, then the rows from the stored slots, then starts the entry effects. Taps
 * arrive in onTouchesBegan, which goes on to closing, claimRow or refreshTapped. A refresh paid by
 * video finishes later, in update, once the reward flag is set. claimedCount ties the parts
 * together: it is filled while the rows are first drawn, grows with each claim, lights the
 * progress dots and releases the final gift at three.
 */
#include "popups/daily_challange.h"

#include <cstdio>

#include "bridge/demo_class.h"
#include "core/aleart_msg_common.h"
#include "core/common_cd_panel.h"
#include "core/currency.h"
#include "core/labels.h"
#include "core/multi_language.h"
#include "core/popup_effects.h"
#include "core/popup_frame.h"
#include "core/reward_fly.h"
#include "core/reward_keys.h"
#include "core/sound.h"
#include "core/store.h"
#include "core/style.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "hub/ui_top_panel.h"
#include "online/data_save.h"
#include "popups/gift_popup.h"
#include "popups/popup_parts.h"

using namespace engine;

namespace {
constexpr float kRowX = 420;
constexpr std::array<float, 3> kRowY{455, 315, 175};
// Claim and Refresh share this spot in a row; DailyChallengeSetInPopup hides Refresh when it shows
// Claim.
const Vec2 kButtonPos{525, 57};
const Color4B kRowText{113, 38, 174, 255};
const char* const kGiftTitleKey = "giftTitle";
}  // namespace

bool DailyChallange::init() {
    if (!PopupBase::init("DailyChallange")) return false;
    // Has to run before createPlayarea, which reads the slots, so that the rows are drawn after
    // the day check.
    checkDailyRollover();
    createPopup();
    createPlayarea();
    // Needs both create steps done: it animates the frame, the three row panels and the gift panel
    // through the pointers they set.
    PopupEnter();
    counters = CommonCDPanel::create();
    addChild(counters, 1);
    counters->HideDiamond();
    counters->coinBar->setScale(0.75f);
    counters->coinBar->setPosition(counters->coinBar->getPosition() + Vec2(-25, 5));
    return true;
}

void DailyChallange::createPopup() {
    const PopupFrame shell = createPopupFrame(this, {962, 580}, {.panelAt = {568, 310}});
    dim = shell.dim;
    layer = shell.layer;
    panel = shell.panel;
    titleBack = createTitlePlate(layer, {568, 595}, {370, 99}, "Daily Task",
                                 plateTitle(style::kTitleFont, 50, style::kDarkVioletOutline))
                    .back;
    closeButton = createTPSprite(layer, "NSS_CloseBTN.png", {1030, 578}, 5);
}

// Builds the gift side first, then empty row shells, and fills the rows last. The dots come after
// the filling because DailyChallengeSetInPopup is what counts the claims already made today.
void DailyChallange::createPlayarea() {
    giftPanel = createTPSprite(layer, "DCGift_BG.png", {905, 290}, 1);
    const Size g = giftPanel->getContentSize();
    createLabelTTF(giftPanel, "Task ends In", style::kTextFont, 28, {200, 32}, {g.width / 2, 420},
                   kRowText, 0);
    MSSprite* timer = createTPSprite(giftPanel, "DCGift_Timer.png", {g.width / 2, 378}, 1);
    const Size t = timer->getContentSize();
    countdown = Label::createWithTTF("00:00:00", style::kTextFont, 30);
    countdown->setDimensions(t.width - 20, t.height - 8);
    countdown->setOverflow(Label::Overflow::SHRINK);
    countdown->setPosition(t.width / 2, t.height / 2);
    countdown->setTextColor(Color4B::WHITE);
    timer->addChild(countdown);
    createTPSprite(giftPanel, "DCGift_Shadow.png", {g.width / 2, 170}, 0);
    gift = createTPSprite(giftPanel, "DCGift_Gift.png", {g.width / 2, 165}, 1);
    // Anchored at the bottom centre, so the wobble in openFinalGift stretches the box upwards from
    // its base.
    gift->setAnchorPoint({0.5f, 0});
    createLabelTTF(giftPanel, "Finish 3 task to claim this reward", style::kTextFont, 26, {200, 64},
                   {g.width / 2, 120}, kRowText, 0);
    MSSprite* bar = createTPSprite(giftPanel, "DCGift_Progress.png", {g.width / 2, 60}, 1);
    const Size b = bar->getContentSize();
    for (int i = 0; i < 3; ++i) {
        dots[i] = createTPSprite(bar, "DCGift_ProgressDot.png",
                                 {b.width * (i + 1) / 4.0f, b.height / 2}, 1);
        dots[i]->setVisible(false);
    }
    schedule([this](float dt) { TimerStart(dt); }, 0, "TimerStart");
    // Fills in the label at once, so the placeholder "00:00:00" is not left standing until the
    // first scheduled tick.
    TimerStart(0);

    for (int row = 0; row < 3; ++row) {
        Row& r = rows[row];
        r.panel = createTPSprite(layer, "DCTaskPanel.png", {kRowX, kRowY[row]}, 1);
        r.claim = createCaptionButton(r.panel, kButtonPos, {130, 56}, "Claim",
                                      {kGreenButtonPicture, 30, {}, 0});
        r.claim->setVisible(false);
        r.refresh = createCaptionButton(r.panel, kButtonPos, {130, 56}, "Refresh",
                                        {"Sc9Pop_YellowBTN.png", 26, {}, 0});
        // Lifts the caption to y 38 to leave room for the video or diamond mark at y 16.
        buttonCaption(r.refresh)->setPosition(65, 38);
        r.videoMark = createTPSprite(r.refresh, "MGS_VideoBtn_Ad.png", {65, 16}, 1);
        r.diamondMark = createTPSprite(r.refresh, "DCRefreshDiamond.png", {50, 16}, 1);
        // The price beside the diamond, under "Refresh".
        createLabelTTF(r.diamondMark, std::to_string(kDailyTaskRefreshPrice), style::kTitleFont, 20,
                       {26, 18}, {40, 9}, Color4B::WHITE, 0);
        r.coinIcon = createTPSprite(r.panel, "DCCoinicon.png", {385, 25}, 1);
        r.reward = createLabelTTF(r.panel, std::to_string(kDailyTaskReward), style::kTextFont, 26,
                                  {60, 30}, {430, 25}, kRowText, 0);
    }
    showRefreshMarks();
    for (int row = 0; row < 3; ++row) DailyChallengeSetInPopup(row, dailyTaskSlotType(row));
    // Reopening the popup after two claims finds claimedCount at 2 and lights dots 0 and 1.
    for (int i = 0; i < claimedCount && i < 3; ++i) dots[i]->setVisible(true);
}

// One choice for all three rows: diamonds are offered only while the day's diamond refresh is
// unused and the player can pay for it. Call it again after either of these changes, as
// refreshTapped does, or the marks go stale.
void DailyChallange::showRefreshMarks() {
    const bool video =
        store::getBool(keys::kDailyRefreshByDiamond) || getDiamond() < kDailyTaskRefreshPrice;
    for (Row& r : rows) {
        r.videoMark->setVisible(video);
        r.diamondMark->setVisible(!video);
    }
}

bool DailyChallange::showsVideoMark(int row) const { return rows[row].videoMark->isVisible(); }

// Draws the task of the given type into a row and, when its target is reached, swaps Refresh for
// Claim. It serves both the first fill and a later refresh. The type indexes dailyTaskRows()
// unchecked, so callers must pass a valid one.
void DailyChallange::DailyChallengeSetInPopup(int row, int type) {
    Row& r = rows[row];
    const DailyTaskRow& task = dailyTaskRows()[type];
    r.reward->setString(std::to_string(kDailyTaskReward));
    // The bar shows at most the target; the store keeps the full count.
    const int value = std::min(getDailyChallangeValue(type), task.target);
    // The old icon, texts and bar go as one node; without this a refreshed task would be drawn
    // over the previous one.
    if (r.task) r.task->removeFromParent();
    r.task = Node::create();
    r.panel->addChild(r.task, 1);
    createTPSprite(r.task, task.icon, {55, 57}, 1);
    Label* title =
        createLabelTTF(r.task, task.title, style::kTextFont, 28, {280, 30}, {110, 90}, kRowText, 0);
    title->setAnchorPoint({0, 0.5f});
    title->setHorizontalAlignment(TextHAlign::Left);
    Label* text = createLabelTTF(r.task, task.text, style::kTextFont, 22, {280, 28}, {110, 60},
                                 {60, 60, 60, 255}, 0);
    text->setAnchorPoint({0, 0.5f});
    text->setHorizontalAlignment(TextHAlign::Left);
    MSSprite* back = createTPSprite(r.task, "DCProgrBack.png", {220, 25}, 1);
    const Size s = back->getContentSize();
    ProgressTimer* bar = ProgressTimer::create(MSSprite::create("DCProgrFill.png"));
    bar->setType(ProgressTimer::Type::BAR);
    // Midpoint x 0 with a change rate of 1 across and 0 up makes the bar grow from its left end
    // only.
    bar->setMidpoint({0, 0.5f});
    bar->setBarChangeRate({1, 0});
    // Integer division rounds down: 2 of 3 gives 66. The cap on value keeps the result at 100 or
    // less.
    bar->setPercentage(float(value * 100 / task.target));
    bar->setPosition(s.width / 2, s.height / 2);
    back->addChild(bar, 1);
    char progress[32];
    std::snprintf(progress, sizeof progress, "%d/%d", value, task.target);
    // The count reads over the fill, not under it.
    createLabelTTF(back, progress, style::kTextFont, 20, {s.width - 10, s.height},
                   {s.width / 2, s.height / 2}, Color4B::WHITE, 0)
        ->setLocalZOrder(2);

    if (value < task.target) return;
    // The tag, not the button's visibility, is what lets onTouchesBegan accept a claim.
    r.claim->setTag(kClaimableTag);
    r.claim->setVisible(true);
    // The amount travels in the label's tag, and claimRow pays from there rather than reading the
    // text back.
    r.reward->setTag(kDailyTaskReward);
    r.refresh->setVisible(false);
    // Claimed earlier today: the row is counted here, and its tag is changed so a tap cannot pay
    // again. claimRow makes the same changes for a claim made while the popup is open.
    if (isDailyTaskClaimed(row)) {
        ++claimedCount;
        buttonCaption(r.claim)->setString(MultiLanguage("Claimed"));
        r.claim->setOpacity(150);
        r.claim->setTag(kClaimedTag);
    }
}

void DailyChallange::TimerStart(float) { countdown->setString(countdownText(wallTime())); }

// Works out the seconds to the next local midnight and splits them up. At 22:58:30 on an ordinary
// day 3690 seconds are left: 3690 / 3600 is 1, 61 % 60 is 1 and 3690 % 60 is 30, so the text is
// "01:01:30".
std::string DailyChallange::countdownText(int64_t epochSeconds) {
    std::tm midnight = localTime(epochSeconds);
    // On the last day of a month this goes past the calendar, for example to 32; makeTime has to
    // carry it into the next month, as mktime does.
    midnight.tm_mday += 1;
    midnight.tm_hour = midnight.tm_min = midnight.tm_sec = 0;
    // -1 leaves it to the time library whether daylight saving holds at that midnight, which may
    // differ from now when the clocks change in between.
    midnight.tm_isdst = -1;
    const int64_t left = std::max<int64_t>(0, makeTime(midnight) - epochSeconds);
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", int(left / 3600), int(left / 60 % 60),
                  int(left % 60));
    return text;
}

void DailyChallange::PopupEnter() {
    PopupIn_SFX();
    PopupJellyEffect(panel, 0.1f);
    PopupJellyEffect(titleBack, 0.3f);
    for (int row = 0; row < 3; ++row) PopupJellyEffect(rows[row].panel, 0.4f + 0.1f * row);
    PopupJellyEffect(giftPanel, 0.7f);
    PopupJellyEffect(closeButton, 0.8f);
    // The delay moves nothing. It gives the layer a running action for the length of the entry,
    // and onTouchesBegan ignores taps while isBusy(layer) holds.
    layer->runAction(DelayTime::create(kEntrySeconds));
    dim->setOpacity(0);
    dim->runAction(Sequence::create(DelayTime::create(0.1f), FadeTo::create(0.3f, 255)));
}

// Handles one tap at a time: the base class goes first, then a busy layer swallows the tap, then
// the close button and the rows are tried in order. It returns true on every path.
bool DailyChallange::onTouchesBegan(Touch* touch, Event* event) {
    PopupBase::onTouchesBegan(touch, event);
    if (isBusy(layer)) return true;
    if (hits(this, closeButton, touchPoint_)) {
        TapEffect(closeButton);
        ButtonSound();
        DataSave::SaveGlobalData();
        closeWithExit(layer, this, dim, 0.3f, 1.4f);
        return true;
    }
    for (int row = 0; row < 3; ++row) {
        Row& r = rows[row];
        // The two buttons overlap, so the tag check matters: an unfinished row's hidden Claim
        // button has no claimable tag, and the tap goes on to Refresh.
        if (hits(this, r.claim, touchPoint_) && r.claim->getTag() == kClaimableTag) {
            claimRow(row);
            return true;
        }
        if (hits(this, r.refresh, touchPoint_)) {
            refreshTapped(row);
            return true;
        }
    }
    return true;
}

// The mark on show decides how the refresh is paid. The diamond balance is read again here because
// it may have dropped since the marks were last drawn.
void DailyChallange::refreshTapped(int row) {
    layer->runAction(DelayTime::create(0.5f));
    TapEffect(rows[row].refresh);
    ButtonSound();
    if (rows[row].videoMark->isVisible()) {
        // Polling starts before the video is asked for, and the row is remembered because the
        // reward flag does not say which row it was for. A later video tap on another row replaces
        // it.
        scheduleUpdate();
        pendingRefreshRow = row;
        runThen(this, 0.3f, [] { demoClass::showVideoAd(keys::kDailyRefreshVideo); });
    } else if (getDiamond() < kDailyTaskRefreshPrice) {
        engine::log("Insuffient diamond");
        showAlert(this, "You do not have enough diamond to refresh this daily task", 100,
                  AlertOk::OpenShop);
    } else {
        // Must be set before showRefreshMarks, which reads it to turn all three rows over to the
        // video mark.
        store::setBool(keys::kDailyRefreshByDiamond, true);
        DECDiamond(kDailyTaskRefreshPrice, true);
        showRefreshMarks();
        RefreshDailyChallange(row);
    }
}

void DailyChallange::RefreshDailyChallange(int row) {
    layer->runAction(DelayTime::create(0.4f));
    const int type = replaceDailyTask(row);
    // A negative type means there is no new task to draw, and the row stays as it is.
    if (type >= 0) DailyChallengeSetInPopup(row, type);
}

// Pays a reached task and brings the row, the dots and the hub badge up to date. The store flag is
// what DailyChallengeSetInPopup finds, through isDailyTaskClaimed, when the popup is opened again.
void DailyChallange::claimRow(int row) {
    Row& r = rows[row];
    TapEffect(r.claim);
    // Changed before anything is paid, so a second tap on the same button fails the tag check.
    r.claim->setTag(kClaimedTag);
    ButtonSound();
    store::setBool(keys::dailyTaskClaimed(row), true);
    CoinAddEffectNew(r.coinIcon, this, r.reward->getTag(), counters->getCoinEndPosi(), true, true);
    // The popup may have another parent than the hub panel; the cast then gives null and the badge
    // step is skipped.
    if (auto* hub = dynamic_cast<UI_TopPanel*>(getParent())) hub->refreshDailyTaskBadge();
    if (claimedCount < 3) {
        // claimedCount still holds the number of earlier claims here, so the second claim lights
        // dots[1]. The increment has to stay below this block.
        MSSprite* dot = dots[claimedCount];
        dot->setScale(5);
        dot->setVisible(true);
        dot->runAction(ScaleTo::create(0.3f, 1));
    }
    ++claimedCount;
    buttonCaption(r.claim)->setString(MultiLanguage("Claimed"));
    r.claim->setOpacity(150);
    // The final gift is credited in the tap of the third claim, so the claim
    // and the gift reach the disk in one commit; the gift box only shows it.
    if (claimedCount == 3) openFinalGift(GiftPopup::creditGift(GiftPopup::kDailyTaskGift));
}

// Only shows the gift: booster is the result of creditGift, which claimRow has already called. The
// wobble takes 2 x 0.4 seconds and settling 0.2, so the gift popup opens after one second, well
// within the layer's four-second delay.
void DailyChallange::openFinalGift(int booster) {
    layer->runAction(DelayTime::create(4.0f));
    auto* wobble =
        Sequence::create(ScaleTo::create(0.2f, 1.2f, 0.9f), ScaleTo::create(0.2f, 0.9f, 1.2f));
    gift->runAction(Sequence::create(
        Repeat::create(wobble, 2), ScaleTo::create(0.2f, 1.0f), CallFunc::create([this, booster] {
            if (openCreditedGift(this, kGiftPopupZ, GiftPopup::kDailyTaskGift, booster))
                hideTitleWhileGiftShows();
        })));
}

// The gift's title stands where this popup's title does: this one is hidden
// until the gift popup has gone, so the two never show one over the other.
void DailyChallange::hideTitleWhileGiftShows() {
    titleBack->setVisible(false);
    schedule(
        [this](float) {
            // While a GiftPopup is still among the children the check ends here and runs again
            // next time; once none is left, the title returns and the check removes itself by its
            // key.
            for (Node* child : getChildren())
                if (dynamic_cast<GiftPopup*>(child)) return;
            titleBack->setVisible(true);
            unschedule(kGiftTitleKey);
        },
        kGiftTitleKey);
}

// Runs only between a tap on a video mark and its reward. Polling stops before the row is redrawn,
// and no diamonds are taken on this path.
void DailyChallange::update(float) {
    if (!takeRewardFlag(keys::kDailyRefreshVideo)) return;
    unscheduleUpdate();
    if (pendingRefreshRow >= 0) RefreshDailyChallange(pendingRefreshRow);
}
