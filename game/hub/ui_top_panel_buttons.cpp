/*
 * Turns a finished touch on the hub bar into one action. The release point is tested against the
 * buttons in a fixed order and the first match takes the tap, so the order of the tests decides
 * who wins: toured buttons, then the tour's own gate, then the rest. Most answers run as a delayed
 * step on buttonLayer, and while that layer has an action running the hub ignores taps, so the
 * same action both times the popup and locks the bar. The team button can stretch that lock into a
 * polling wait until the player's records have arrived.
 */
#include <cstdio>

#include "bridge/bridge_globals.h"
#include "bridge/demo_class.h"
#include "bridge/world_packs.h"
#include "core/boosters.h"
#include "core/currency.h"
#include "core/globals.h"
#include "core/hint_ids.h"
#include "core/hub_hooks.h"
#include "core/hub_keys.h"
#include "core/lookups.h"
#include "core/multi_language.h"
#include "core/popup_dispatcher.h"
#include "core/popup_effects.h"
#include "core/sound.h"
#include "core/store.h"
#include "core/tap_test.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/director.h"
#include "engine/log.h"
#include "hub/hub_tours.h"
#include "hub/ui_top_panel.h"
#include "levelselect/desc_tag.h"

namespace {

constexpr int kShortOnDiamondZ = 10000;
constexpr int kTeamLoadingZ = 1000;

void feedback(engine::Node* button) {
    TapEffect(button);
    ButtonSound();
}

}  // namespace

bool UI_TopPanel::onTouchesBegan(engine::Touch* touch, engine::Event*) {
    touchPoint = convertTouchToNodeSpace(touch);
    return true;
}

void UI_TopPanel::onTouchesMoved(engine::Touch* touch, engine::Event*) {
    touchPoint = convertTouchToNodeSpace(touch);
}

// The lock on the hub lasts before + after, not just until the step runs: 0.25 and 0.2 open a
// popup after a quarter second and free the bar at 0.45. The step runs after the caller has
// returned, so it must not capture the caller's locals by reference.
void UI_TopPanel::delayed(float before, std::function<void()> step, float after) {
    using namespace engine;
    buttonLayer->runAction(Sequence::create(
        DelayTime::create(before), CallFunc::create(std::move(step)), DelayTime::create(after)));
}

// The hint check comes last, so checkForHintTap sees only a button that exists, is visible and was
// really hit. A refusal there looks like a miss to the caller, which goes on to its next test.
bool UI_TopPanel::tapButton(MSSprite* button, bool checkHint) {
    if (!button || !button->isVisible() || !isTapped(this, button, touchPoint)) return false;
    return !checkHint || checkForHintTap(button->getIdentity());
}

void UI_TopPanel::showLockTag(MSSprite* button, int level) {
    const std::string text = MultiLanguageWithNumber("Open at %d", level);
    const engine::Size size = button->getContentSize();
    showDescriptionTag(button, text, {size.width / 2 - 15, size.height / 2 - 8}, 0.5f);
}

void UI_TopPanel::openShop(int tab) { OpenPopup(PopupId::Shop, tab, "", false); }

void UI_TopPanel::onTouchesEnded(engine::Touch* touch, engine::Event*) {
    // The release point decides, not the press: a finger that slides to another button before
    // lifting taps that one.
    touchPoint = convertTouchToNodeSpace(touch);
    if (isBusy()) return;

    // A bar button that opens a popup: locked (greyed) below its level, it
    // shows that level instead; otherwise it answers, and after a short wait
    // its popup opens and the hub tour takes its step.
    constexpr int kNoLock = 0;
    struct PopupButton {
        MSSprite* button;
        int lockLevel;
        PopupId popup;
        bool movesTour;  // its popup opening is the hub tour's next step
    };
    // True means the tap is used up, even when only the lock tag was shown, and the caller must
    // stop testing.
    auto opens = [this](const PopupButton& row, bool tourMayAsk) {
        if (!tapButton(row.button, tourMayAsk)) return false;
        // The lock is read from the button's opacity, not from the player's level; lockLevel only
        // supplies the number shown. Whatever unlocks a button must therefore set it back to 255.
        // Rows with kNoLock skip the test and open at any opacity.
        if (row.lockLevel != kNoLock && row.button->getOpacity() != kIdle) {
            showLockTag(row.button, row.lockLevel);
            return true;
        }
        feedback(row.button);
        // Copied out because the row belongs to an array local to the touch handler, which is gone
        // when the step runs.
        const PopupId popup = row.popup;
        const bool movesTour = row.movesTour;
        delayed(
            0.25f,
            [this, popup, movesTour] {
                OpenPopup(popup, 0, "", false);
                if (movesTour) nextHintStep();
            },
            0.2f);
        return true;
    };

    // The buttons a hub tour may point at: a tour lets only its own be tapped.
    // clang-format off
    const PopupButton toured[] = {
        {candyButton,     getBoostUnlockLevel(kBoosterLollipop), PopupId::Lollipop,      true},
        {happinessButton, kWellnessLevel,                        PopupId::HappinessGoal, true},
    };
    // clang-format on
    for (const PopupButton& row : toured)
        if (opens(row, true)) return;
    if (tapButton(shopButton, true)) {
        feedback(shopButton);
        delayed(
            0.25f,
            [this] {
                openShop(2);
                // Passing the button moves the tour only if its current step points at the shop.
                nextHintStep(shopButton);
            },
            0.2f);
        return;
    }
    // During a tour nothing below answers. A tap that reached no allowed button still counts for
    // the tap-anywhere step.
    if (isHintAvailable) {
        if (HintIdentity == hint::kHubTapAnywhere) nextHintStep();
        return;
    }
    // The diamond bar's tap is its own: the buttons below must not take it too.
    if (tapButton(counterBars[1], false)) {
        feedback(counterBars[1]);
        delayed(
            0.2f, [this] { openShop(0); }, 1.0f);
        return;
    }
    if (tapButton(counterBars[2], false)) {
        // With hearts left the tap is swallowed without any feedback.
        if (getHearts() != 0) return;
        feedback(counterBars[2]);
        delayed(
            0.2f,
            [this] {
                // Hearts are read again because the count may have changed during the wait: 5
                // gives the alert, 0 to 4 the heart shop.
                if (getHearts() > 4)
                    OpenPopup(PopupId::Alert, 0, "Your energy already full.", false);
                else
                    OpenPopup(PopupId::HeartShop, 0, "", false);
            },
            1.0f);
        return;
    }

    // Without mini-game parts the row holds a null button, which tapButton turns down.
    MSSprite* miniGame = miniGameParts.empty() ? nullptr : miniGameParts[0];
    // clang-format off
    const PopupButton plain[] = {
        {dailyTaskButton, kWellnessLevel, PopupId::DailyChallenge,    false},
        {spinButton,      kNoLock,        PopupId::SpinWheel,         false},
        {offerButton,     kNoLock,        PopupId::Offer,             false},
        {languageButton,  kNoLock,        PopupId::LanguageSelection, false},
        {settingButton,   kNoLock,        PopupId::Settings,          false},
        {worldButton,     kNoLock,        PopupId::WorldChooser,      false},
        {miniGame,        kNoLock,        PopupId::MiniGameStart,     false},
    };
    // clang-format on
    for (const PopupButton& row : plain) {
        // The mini-game button turns while it calls; it waits for the turn.
        if (row.button == miniGame && miniGame && miniGame->getNumberOfRunningActions() > 0)
            continue;
        if (opens(row, false)) return;
    }
    // The video button offers diamonds; the back button only answers.
    if (tapButton(watchAdButton, false)) {
        feedback(watchAdButton);
        delayed(
            0.25f,
            [this] {
                if (engine::Node* offer = hubHooks().createShortOnDiamond())
                    addChild(offer, kShortOnDiamondZ);
            },
            1.5f);
        return;
    }
    if (tapButton(playBackButton, false)) {
        feedback(playBackButton);
        // The empty step is there for its timing: it keeps the bar locked for 0.45 seconds.
        delayed(
            0.25f, [] {}, 0.2f);
        return;
    }

    if (tapButton(downloadButton, false)) {
        feedback(downloadButton);
        if (bridge::isDownloadUnderWay())
            OpenPopup(PopupId::DownloadRunning, 0, "", false);
        else
            OpenPopup(PopupId::DownloadAsk, RunningWorld - 1, "", false);
        return;
    }
    if (tapButton(teamButton, false) && teamButton->getNumberOfRunningActions() == 0)
        return teamButtonTapped();
    if (tapButton(avatarButton, false) && avatarButton->getNumberOfRunningActions() == 0)
        return avatarButtonTapped();
    if (tapButton(mailButton, false) && mailButton->getNumberOfRunningActions() == 0) {
        loadLeaderBoardTexturePack();
        feedback(mailButton);
        // Two actions side by side: this one holds the lock for half a second, while the next
        // opens the popup without waiting for it.
        buttonLayer->runAction(engine::DelayTime::create(0.5f));
        delayed(
            0, [this] { OpenPopup(PopupId::MailBox, 0, "", false); }, 0);
    }
}

void UI_TopPanel::openTeamScreen() {
    removeOpenPopups();
    addPopup(this, PopupId::Team, {});
}

// Offline ends in the error popup, and a player whose record is already loaded goes straight to
// the team screen. Otherwise the records are requested and polled for behind a loading overlay.
void UI_TopPanel::teamButtonTapped() {
    using namespace engine;
    feedback(teamButton);
    if (!demoClass::CheckInternetConnection())
        return OpenPopup(PopupId::InternetError, 0, "", false);
    loadLeaderBoardTexturePack();
    if (LBUserDetailsNew.count(UserID)) {
        store::setBool(keys::kUserLeave, false);
        buttonLayer->runAction(DelayTime::create(0.5f));
        delayed(
            0, [this] { openTeamScreen(); }, 0);
        return;
    }
    hubHooks().lbSetBothListener();
    if (Node* spinner = hubHooks().createTeamLoading())
        addChild(spinner, kTeamLoadingZ, kTeamLoadingTag);
    // Once a second until both record maps are rebuilt; a host that never
    // answers ends the wait with the no-connection popup instead of locking the hub.
    auto checks = std::make_shared<int>(0);
    auto* loop = RepeatForever::create(Sequence::create(
        DelayTime::create(1.0f), CallFunc::create([this, checks] {
            const bool busy = isUserMAPUpdating || isTeamMAPUpdating;
            const bool online = demoClass::CheckInternetConnection();
            // The count rises only while busy and online. Checks 1 to 19 return and the 20th falls
            // through, about 20 seconds in; a lost connection ends the wait at the next check.
            if (busy && online && ++*checks < kTeamWaitChecks) return;
            // Both outcomes pass here, since the loop would otherwise repeat forever and keep the
            // hub locked.
            buttonLayer->stopActionByTag(kTeamWaitActionTag);
            if (busy) {
                if (online) engine::log("Hub: the team records did not arrive; giving up the wait");
                removeChildByTag(kTeamLoadingTag);
                OpenPopup(PopupId::InternetError, 0, "", false);
                return;
            }
            store::setBool(keys::kUserLeave, false);
            // The overlay stays up, and the bar locked, for four more seconds after the records
            // are in.
            delayed(
                4.0f,
                [this] {
                    // Taken down by tag because removeOpenPopups leaves loading overlays alone.
                    removeChildByTag(kTeamLoadingTag);
                    openTeamScreen();
                },
                0);
        })));
    // The loop's callback finds the loop by this tag to stop it.
    loop->setTag(kTeamWaitActionTag);
    buttonLayer->runAction(loop);
}

// Unlike the team button, this does not request a missing record or wait for it: the player gets
// an alert and the tap ends there.
void UI_TopPanel::avatarButtonTapped() {
    using namespace engine;
    if (!LBUserDetailsNew.count(UserID)) {
        OpenPopup(PopupId::Alert, 0, "Please sync your leaderboard progress properly!", false);
        return;
    }
    loadLeaderBoardTexturePack();
    feedback(avatarButton);
    buttonLayer->runAction(DelayTime::create(0.5f));
    delayed(
        0,
        [this] {
            removeOpenPopups();
            addPopup(this, PopupId::Avatar, {});
        },
        0);
}
