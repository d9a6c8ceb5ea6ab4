/*
 * Keeps the hub bar in step with the game state by polling. update compares balances, timer slots
 * and store flags with what the bar shows and changes only what differs in most places, using
 * label texts, icon tags, visibility and the opacities kIdle and kSeenRunning as its memory of the
 * last state. The heart refill time is computed before the heart display reads it. The download
 * panel and the mini-game countdown advance through their own scheduled methods, which unschedule
 * themselves when the work is over.
 */
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "bridge/bridge_globals.h"
#include "bridge/demo_class.h"
#include "bridge/world_packs.h"
#include "core/boosters.h"
#include "core/currency.h"
#include "core/event_ids.h"
#include "core/globals.h"
#include "core/hub_hooks.h"
#include "core/hub_keys.h"
#include "core/multi_language.h"
#include "core/store.h"
#include "core/timer_slots.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "hub/hub_formats.h"
#include "hub/ui_top_panel.h"

namespace {

// Indexes shared by the counter arrays: labels, bars, icons and plus signs.
constexpr int kCoin = 0, kDiamond = 1, kHeart = 2;
// Full lengths in seconds, from which the elapsed time is taken: two hours, one hour, half an
// hour, four hours and twelve hours.
constexpr int kMembershipHeartsSeconds = 7200;
constexpr int kChallengeHeartsSeconds = 3600;
constexpr int kUnlimitedHeartsSeconds = 1800;
constexpr int kLollipopFactorySeconds = 14400;
constexpr int kMiniGameWindowSeconds = 43200;
// The shop's loose pictures loaded a frame while the bar idles: each is a
// file found and its header read, so a few keep the frame short.
constexpr std::size_t kShopPicturesPerFrame = 8;

// Reads back the number on show. Text that does not begin with a number gives 0.
int labelNumber(engine::Label* label) { return std::atoi(label->getString().c_str()); }

std::string number(int n) {
    // Room for the longest 32-bit value, eleven characters with its sign, and the terminator.
    char buf[16];
    std::snprintf(buf, sizeof buf, "%d", n);
    return buf;
}

// Day of month, hour, minute and second of now, in seconds: the mini-game clock.
int monthClockSeconds() {
    const std::tm now = engine::localTime(engine::wallTime());
    // Day 3 at 01:00:10 gives 259200 + 3600 + 10 = 262810.
    return now.tm_mday * 86400 + now.tm_hour * 3600 + now.tm_min * 60 + now.tm_sec;
}

// Seconds left of an unlimited-hearts slot of that length, 0 when it is off.
double unlimitedLeft(int slot, int length) {
    // A slot still marked as running past its length gives a negative number, which loses to one
    // with time left.
    return getTimerStatus(slot) ? length - getSavedTimeCommon(slot) : 0;
}

}  // namespace

void UI_TopPanel::update(float dt) {
    if (isSignIn && isDataSyncFirstTime) {
        // Cleared at once so that the overlay is requested a single time; the tag test prevents a
        // second one beside an existing overlay.
        isDataSyncFirstTime = false;
        if (!getChildByTag(kHubSyncTag))
            if (engine::Node* sync = hubHooks().createSyncProgress())
                addChild(sync, kHubSyncZ, kHubSyncTag);
    }
    updatePackFlags();
    updateHearts();
    for (int i : {kCoin, kDiamond}) {
        const int amount = i == kCoin ? getCoin() : getDiamond();
        // The label serves as the previous value, so the text and the pulse change only when the
        // balance does.
        if (labelNumber(counterLabels[i]) == amount) continue;
        counterLabels[i]->setString(number(amount));
        pulse(counterBars[i]);
    }
    updateHeartDisplay();
    if (store::getBool(keys::kWatchAdDiamond)) {
        // Cleared before the popup is scheduled, or the next update would queue it again.
        store::setBool(keys::kWatchAdDiamond, false);
        delayed(
            0.1f, [this] { OpenPopup(PopupId::DiamondReward, 0, "", false); }, 0);
    }
    updateCandy();
    updateOffer();
    updateTeamRow();
    checkTourOrphan(dt);
    // One batch per idle update until the hook returns true; a busy bar postpones the batch.
    if (!shopPicturesIn && !isBusy())
        shopPicturesIn = hubHooks().preloadShopPictures(kShopPicturesPerFrame);
}

// The archive's key is set only once its pack is unpacked and checked; the
// world's own mark follows it on the world's map.
void UI_TopPanel::updatePackFlags() {
    if (!store::getBool(bridge::packFileName(RunningWorld))) return;
    downloadButton->setVisible(false);
    const std::size_t index = std::size_t(RunningWorld - 1);
    // Worlds count from 1 and the sequence from 0. For world 0 the unsigned index wraps to a huge
    // value, and the first test rejects it.
    if (RunningWorld < 1 || index >= WorldSequence.size()) return;
    const std::string mark = bridge::worldMarkKey(WorldSequence[index]);
    // Read before writing, so the store is not written on every update.
    if (!store::getBool(mark)) store::setBool(mark, true);
}

void UI_TopPanel::updateHearts() {
    engine::Label* heartLabel = counterLabels[kHeart];
    // Five or more hearts is a full count. The opacity marks that the refill time has been saved,
    // so it is stamped once on becoming full and not on each update. Dropping to four sets kIdle
    // again, ready for the next full count.
    if (getHearts() > 4) {
        if (heartLabel->getOpacity() == kIdle) {
            heartLabel->setOpacity(kSeenRunning);
            SaveTimeCommon(kSlotHeartRefill);
        }
        return;
    }
    // Taken here because updateHeartDisplay shows this value later in the same update.
    secondsToNextHeart = int(InitEnergyTimer());
    heartLabel->setOpacity(kIdle);
}

// The countdown of an unlimited-hearts slot; false once its time is up (the
// slot is stopped and the normal icon is back).
bool UI_TopPanel::showUnlimitedHearts(int slot, int seconds, bool longFormat) {
    MSSprite* icon = counterIcons[kHeart];
    const double elapsed = getSavedTimeCommon(slot);
    // With 3600 seconds and 3000.5 elapsed, 599.5 is cut to 599 and shown as minutes and seconds.
    if (elapsed < seconds) {
        const int left = int(seconds - elapsed);
        counterLabels[kHeart]->setString(longFormat ? formatHoursMinutesSeconds(left)
                                                    : formatMinutesSeconds(left));
        // The tag remembers which icon is up, so the texture is swapped only on the first update
        // of the run.
        if (icon->getTag() != kHeartIconUnlimited) {
            icon->setTag(kHeartIconUnlimited);
            icon->setTexture("UITopPanelInifinityHeart.png");
            heartCountLabel->setVisible(false);
        }
        return true;
    }
    // With the slot stopped, the next update falls through to the following heart state.
    setTimerStatus(slot, false);
    icon->setTag(kHeartIconNormal);
    icon->setTexture("UITopPanelHeart.png");
    heartCountLabel->setVisible(true);
    return false;
}

// The first running slot wins, in the order membership, challenge, unlimited. Without one, a full
// count shows its word and anything less shows the refill countdown.
void UI_TopPanel::updateHeartDisplay() {
    engine::Label* heartLabel = counterLabels[kHeart];
    const int hearts = getHearts();
    bool plusRule = true;
    if (getTimerStatus(kSlotMembershipHearts)) {
        // The end of the membership run also clears the two stored energy flags; the other two
        // slots leave them alone.
        if (!showUnlimitedHearts(kSlotMembershipHearts, kMembershipHeartsSeconds, true)) {
            store::setBool(keys::kEnergyTimerActive, false);
            store::setBool(keys::kUnlimitedEnergyAvailable, false);
        }
        plusRule = false;
    } else if (getTimerStatus(kSlotChallengeHearts)) {
        showUnlimitedHearts(kSlotChallengeHearts, kChallengeHeartsSeconds, false);
    } else if (getTimerStatus(kSlotUnlimitedHearts)) {
        showUnlimitedHearts(kSlotUnlimitedHearts, kUnlimitedHeartsSeconds, false);
    } else if (hearts > 4) {
        // Also when an unlimited run ends on a full count: its countdown goes.
        const std::string full = MultiLanguage("Full");
        if (heartLabel->getString() != full) heartLabel->setString(full);
        if (labelNumber(heartCountLabel) != hearts) {
            heartCountLabel->setString(number(hearts));
            counterPlusSigns[kHeart]->setVisible(false);
            pulse(heartCountLabel);
        }
        plusRule = false;
    } else {
        // Rewritten on each update because the countdown moves even when the count does not.
        heartLabel->setString(formatMinutesSeconds(secondsToNextHeart));
        if (labelNumber(heartCountLabel) != hearts) {
            heartCountLabel->setString(number(hearts));
            pulse(heartCountLabel);
        }
    }
    // The plus sign appears at 0 hearts and goes at 1. The membership and full branches opt out of
    // this rule.
    if (plusRule) counterPlusSigns[kHeart]->setVisible(getHearts() < 1);
}

void UI_TopPanel::pulse(engine::Node* node) {
    using namespace engine;
    // A node already in motion is left alone, so pulses do not overlap and leave it at a wrong
    // scale.
    if (node->getNumberOfRunningActions() > 0) return;
    // One beat takes 0.4 seconds and is played twice.
    auto* once = Sequence::create(ScaleTo::create(0.2f, 1.1f), ScaleTo::create(0.2f, 1.0f));
    node->runAction(Repeat::create(once, 2));
}

void UI_TopPanel::updateCandy() {
    // The opacity tells whether a running factory has been noticed; a slot started elsewhere is
    // picked up by the branch below and counted from the next update.
    if (candyTimerBack->getOpacity() == kSeenRunning) {
        // The stored decrease counts as time already worked: 10000 elapsed plus 3600 makes 13600,
        // leaving 800 of 14400.
        const double made =
            getSavedTimeCommon(kSlotLollipopFactory) + store::getInt(keys::kLollipopDecrease);
        if (made < kLollipopFactorySeconds) {
            candyTimerLabel->setString(
                formatHoursMinutesSeconds(int(kLollipopFactorySeconds - made)));
        } else {
            // The opacity and the slot are reset together. If the slot stayed on, the branch below
            // would start the countdown again and overwrite the collect text.
            candyTimerBack->setOpacity(kIdle);
            setTimerStatus(kSlotLollipopFactory, false);
            candyTimerLabel->setString(MultiLanguage("Collect"));
        }
    } else if (getTimerStatus(kSlotLollipopFactory) && candyTimerBack->getOpacity() == kIdle) {
        candyTimerBack->setOpacity(kSeenRunning);
    }
    if (candyCountLabel->getNumberOfRunningActions() == 0) {
        // An empty one-second action used as a timer: while it runs the count is not rebuilt, so
        // the text refreshes about once a second.
        candyCountLabel->runAction(engine::DelayTime::create(1.0f));
        char text[32];
        std::snprintf(text, sizeof text, "%d/%d", getBoosterCount(kBoosterLollipop),
                      getCandyStorage());
        candyCountLabel->setString(text);
    }
}

void UI_TopPanel::updateOffer() {
    // The label is optional; without it there is no countdown to refresh.
    if (!offerTimerLabel) return;
    offerClock = engine::localTime(engine::wallTime());
    offerTimerLabel->setString(formatHoursMinutesSeconds(
        secondsToMidnight(offerClock.tm_hour, offerClock.tm_min, offerClock.tm_sec)));
}

void UI_TopPanel::updateTeamRow() {
    if (isSignIn) {
        // The button's visibility records that the row is already set up, so the two checks are
        // scheduled once. A signed-in player who is not yet eligible is tested again on each
        // update.
        if (teamButton->isVisible() || !isTeamEligible) return;
        // The badge and the avatar wait for the player's own record, which
        // the row does not ask for: the team button's tap does, and the
        // tournament's row first says it is missing.
        schedule([this](float) { CheckTeamIcon(); }, 0.1f, "CheckTeamIcon");
        schedule([this](float) { CheckUserActarIcon(); }, 0.1f, "CheckUserActarIcon");
        for (MSSprite* button : {teamButton, avatarButton, mailButton}) button->setVisible(true);
        return;
    }
    // Signing out undoes the row once: the buttons are hidden and both checks stop.
    if (!teamButton->isVisible()) return;
    for (MSSprite* button : {teamButton, avatarButton, mailButton}) button->setVisible(false);
    unschedule("CheckTeamIcon");
    unschedule("CheckUserActarIcon");
}

void UI_TopPanel::updateDownloadProgress(float) {
    // Cancelling comes before every other state and returns the panel to idle with an empty bar.
    if (isDownloadCancel) {
        isDownloadStart = false;
        isDownloadCancel = false;
        downloadPanel->setVisible(false);
        downloadProgress->setPercentage(0);
        downloadPanel->setOpacity(kIdle);
        return;
    }
    if (downloadPanel->getOpacity() == kSeenRunning) {
        if (isDownloadStart) {
            downloadPanel->setVisible(true);
            const float reported = demoClass::getDownloadingPercentage();
            const float shown = downloadProgress->getPercentage();
            // The bar does not move backwards. While nothing higher is reported it creeps up by
            // one per call to about 10, then waits for the real figure to pass it.
            if (reported > shown)
                downloadProgress->setPercentage(reported);
            else if (shown < 10)
                downloadProgress->setPercentage(shown + 1);
            char text[32];
            // The percent sign is passed as an argument because a bare one in the format would
            // begin a conversion.
            std::snprintf(text, sizeof text, "%.0f %s", downloadProgress->getPercentage(), "%");
            downloadPercentLabel->setString(text);
        } else {
            // Set to idle before the three-second wait, so later calls do not queue finishDownload
            // again.
            downloadPanel->setOpacity(kIdle);
            runAction(
                engine::Sequence::create(engine::DelayTime::create(3.0f),
                                         engine::CallFunc::create([this] { finishDownload(); })));
        }
        return;
    }
    // The start is only noted here; the panel becomes visible on the next call.
    if (isDownloadStart) downloadPanel->setOpacity(kSeenRunning);
}

void UI_TopPanel::finishDownload() {
    engine::log("File Download CPP : Done 1");
    downloadPanel->setVisible(false);
    engine::log("File Download CPP : Done 2");
    downloadProgress->setPercentage(0);
    // A false result ends the polling. Otherwise the schedule stays, so a further download can be
    // picked up.
    if (!demoClass::downloadAllTruck(true)) {
        engine::log("File Download CPP : Done 3");
        unschedule("updateDownloadProgress");
    }
    engine::log("File Download CPP : Done 4");
}

void UI_TopPanel::checkInfiniteHeartStatus() {
    // All three remainders are read before any slot is stopped, since a stopped slot would read as
    // 0.
    const double a = unlimitedLeft(kSlotMembershipHearts, kMembershipHeartsSeconds);
    const double b = unlimitedLeft(kSlotChallengeHearts, kChallengeHeartsSeconds);
    const double c = unlimitedLeft(kSlotUnlimitedHearts, kUnlimitedHeartsSeconds);
    // Only one unlimited-hearts timer runs: the one with more time left stays,
    // a tie keeps the later-named one.
    auto settle = [](int first, double firstLeft, int second, double secondLeft) {
        // A slot stopped by an earlier pair takes no further part. With 600, 600 and 900 left, the
        // tie stops membership, the second pair is skipped, and the third stops challenge, leaving
        // unlimited.
        if (!getTimerStatus(first) || !getTimerStatus(second)) return;
        setTimerStatus(firstLeft > secondLeft ? second : first, false);
    };
    settle(kSlotMembershipHearts, a, kSlotChallengeHearts, b);
    settle(kSlotMembershipHearts, a, kSlotUnlimitedHearts, c);
    settle(kSlotChallengeHearts, b, kSlotUnlimitedHearts, c);
}

void UI_TopPanel::ActiveMinigame() {
    isMiniGameActive = true;
    miniGameParts[0]->setVisible(true);
    hubHooks().setEventActive(events::kMiniGame, true);
    // A recorded window keeps its start and goes on counting; a new one is opened only when the
    // total is 0.
    if (store::getInt(keys::kMiniGameTotal) < 1) {
        store::setInt(keys::kMiniGameStart, monthClockSeconds());
        store::setInt(keys::kMiniGameTotal, kMiniGameWindowSeconds);
    }
    schedule([this](float) { StartTimer(); }, 1.0f, "StartTimer");
}

void UI_TopPanel::DeActiveMiniGame() {
    isMiniGameActive = false;
    miniGameTimeLabel->setString(formatHoursMinutesSeconds(0));
    // The zero total lets the next ActiveMinigame open a fresh window.
    store::setInt(keys::kMiniGameTotal, 0);
    miniGameParts[0]->setVisible(false);
    hubHooks().setEventActive(events::kMiniGame, false);
}

void UI_TopPanel::StartTimer(float) {
    const int elapsed = std::abs(monthClockSeconds() - store::getInt(keys::kMiniGameStart));
    // A start at 100000 read at 110000 leaves 43200 - 10000 = 33200 seconds.
    const int remaining = store::getInt(keys::kMiniGameTotal) - elapsed;
    const std::string text = miniGameCountdown(remaining);
    // An empty text is the sign that the window is over; the mini game is then switched off and
    // the tick stopped.
    if (!text.empty()) {
        miniGameTimeLabel->setString(text);
        return;
    }
    DeActiveMiniGame();
    unschedule("StartTimer");
}

void UI_TopPanel::UnlockTruckTimeActivateMiniGamme() {
    // A running window is left as it is, without a second activation.
    if (!isMiniGameActive) ActiveMinigame();
}
