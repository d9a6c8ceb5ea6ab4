/*
 * Settles a won level and shows its result. init() first runs createPopup(), which stores the win,
 * builds the nodes and pays the coins, then PopupEnter(), which animates those nodes, counts the
 * played level, credits events and starts the saves. The two steps cannot be swapped, because the
 * second works on nodes the first creates. The double-coins offer runs through a stored flag: a
 * tap hands its key to the video ad, and a timer polls that key and pays when it turns true. The
 * flags rewarded, doubled and leaving keep the first payout, the second payout and the exit from
 * happening twice.
 */
#include "level/results/complete_screen.h"

#include <algorithm>
#include <string>

#include "bridge/demo_class.h"
#include "bridge/more_game.h"
#include "core/daily_tasks.h"
#include "core/globals.h"
#include "core/glv.h"
#include "core/hub_globals.h"
#include "core/labels.h"
#include "core/level_numbers.h"
#include "core/multi_language.h"
#include "core/popup_effects.h"
#include "core/popup_frame.h"
#include "core/progress.h"
#include "core/reward_fly.h"
#include "core/sound.h"
#include "core/store.h"
#include "core/style.h"
#include "core/tap_test.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "level/level_rules.h"
#include "level/results/result_counters.h"
#include "level/results/result_hooks.h"
#include "level/results/won_level.h"
#include "level/truck_scene.h"
#include "online/data_save.h"
#include "worldmap/world_redirect.h"

using namespace engine;

namespace {
constexpr int kMoreGameFromLevel = 10;
constexpr int kMoreGameZ = 100;
constexpr int kParticleZ = 100;
constexpr int kCDPanelZ = 50;
// The event row sits between the combo line and the buttons.
const Vec2 kEventRowAt{568, 244};
constexpr float kEventRowStep = 150;
constexpr float kEventIconHeight = 40;
// Each win's picture ends this far left of its slot's middle, however wide
// it is, and its count's box starts just right of that, drawn above it.
constexpr float kEventIconEnd = -8;
// The middle of the count's box. At 70 wide it starts at 30 - 35 = -5, which leaves a gap of 3
// after the picture's edge at -8.
constexpr float kEventCountAt = 30;
const Vec2 kEventCountBox{70, 36};
}  // namespace

Scene* CompleteScreen::createScene() { return createPopupScene<CompleteScreen>(); }

bool CompleteScreen::init() {
    if (!PopupBase::init("CompleteScreen")) return false;
    // The loading overlay tells the player they come from a won level.
    LoadingTextStep = 2;
    setMusicVolumeZero();
    createPopup();
    PopupEnter();
    schedule([this](float) { pollVideoReward(); }, kRewardPollSeconds, "VideoReward");
    return true;
}

void CompleteScreen::createPopup() {
    // A second call would store the win again and build a second set of nodes, so an existing
    // layer ends it here.
    if (popupLayer) return;
    GLV* glv = GLV::getInstance();
    const int truck = kitchenTruckOf(this);
    const int level = localLevelOf(truck, WhichLevel);
    // Must be read before storeWonLevel(): once the win is stored, a key earned just now looks the
    // same as one held for long. Replaying a level whose key was already earned gives keyBefore
    // true, so keyEarnedNow stays false and no key icon is made.
    const bool keyBefore = isLevelKeyEarned(truck, level);
    const WonLevelRecord record = storeWonLevel(truck, level, WhichSubLevel);
    keyEarnedNow = record.keyEarned && !keyBefore;
    // Taken once and kept, so the label, the first payout and the doubled payout all work from the
    // same amount.
    earnedCoins = glv->getEarnCoin();

    const PopupFrame frame = createPopupFrame(this, {560, 420});
    dim = frame.dim;
    popupLayer = frame.layer;
    panel = frame.panel;
    title = createLabelTTF(popupLayer, "Level Complete", style::kTitleFont, 52, {500, 70},
                           {568, 505}, style::kPopupText, 0);
    // The stars stand at x 468, 568 and 668. With WhichSubLevel at 2, indexes 0 and 1 get the full
    // star and index 2 the empty one.
    for (int i = 0; i < 3; ++i) {
        const char* picture = i < WhichSubLevel ? "LS_Star.png" : "LS_StarEmpty.png";
        stars[i] = createTPSprite(popupLayer, picture, {468.0f + 100 * i, 430}, 1);
    }
    createTPSprite(popupLayer, "Qor_LCIconCoin.png", {470, 350}, 1);
    coinLabel = createLabelTTF(popupLayer, std::to_string(earnedCoins), style::kTitleFont, 44,
                               {220, 60}, {580, 350}, style::kPopupText, 0);
    comboLabel =
        createLabelTTF(popupLayer,
                       MultiLanguage("Max Combo") + " " + std::to_string(glv->getMaxCombo()) +
                           "  +" + std::to_string(glv->getComboCoin()),
                       style::kTitleFont, 32, {440, 50}, {568, 290}, style::kPopupText, 0);
    if (keyEarnedNow) {
        keyIcon = createTPSprite(popupLayer, "Qor_TotalKeyIcon.png", {750, 430}, 1);
        keyIcon->setName("LevelKey");
    }
    nextButton =
        createCaptionButton(popupLayer, {660, 190}, {187, 67}, "Next", resultButtonLook(40, 160));
    doubleButton = createCaptionButton(popupLayer, {470, 190}, {187, 67}, "2x Coins",
                                       resultButtonLook(36, 160));

    cdPanel = addResultCounters(this, kCDPanelZ);

    // Earned coins already hold the combo coins; they land once, 0.7 s on.
    if (!rewarded) {
        // With no coins earned there is nothing to fly, so the effect is skipped; the daily task
        // is still given the zero.
        if (earnedCoins > 0) CoinAddEffect(coinLabel, this, earnedCoins, Vec2::ZERO, true, true);
        incDailyChallangeValue(kDailyCoinsEarned, earnedCoins);
    }
    rewarded = true;
}

void CompleteScreen::PopupEnter() {
    PopupIn_SFX();
    playSound("level complete sparkle.mp3", false);
    PopupJellyEffect(panel, 0.1f);
    PopupJellyEffect(title, 0.2f);
    // The stars pop one after another, at 0.2, 0.3 and 0.4 seconds.
    for (std::size_t i = 0; i < stars.size(); ++i) PopupJellyEffect(stars[i], 0.2f + 0.1f * i);
    PopupJellyEffect(nextButton, 0.4f);
    PopupJellyEffect(doubleButton, 0.4f);
    // The icon exists only when this win earned the key, so it is null on other wins.
    if (keyIcon) PopupJellyEffect(keyIcon, 0.5f);
    enterPopupFrame(popupLayer, dim, kEntrySeconds);
    LevelCompleteParticle(this, kParticleZ);
    // The comparison is strict: a global reach of 10 does not open it, 11 does.
    if (getReachLevelGlobal() > kMoreGameFromLevel) openMoreGame(this, kMoreGameZ);

    bumpPlayedLevelCounters();
    // The list that the crediting returns goes straight into the row, so crediting has to come
    // first.
    showEventRow(creditWonLevelEvents());
    ResultHooks& hooks = resultHooks();
    hooks.saveTruckData(kitchenTruckOf(this));
    hooks.updateLeaderboardUser(getReachLevelGlobal(), getReachTruck());
    // The global document follows once the coins have landed.
    scheduleOnce([](float) { DataSave::SaveGlobalData(); }, kRewardCreditDelay + 0.1f,
                 "SaveGlobal");
}

// Lays the wins out around the row's own origin, so the row can be placed and animated as one
// node.
void CompleteScreen::showEventRow(const std::vector<EventWin>& won) {
    // The empty check also protects the sum below: size() - 1 is unsigned and would wrap to a huge
    // number for an empty list.
    if (won.empty() || !popupLayer) return;
    Node* row = Node::create();
    row->setName("EventRow");
    row->setPosition(kEventRowAt);
    popupLayer->addChild(row, 1);
    // Centres the slots on the row. One win sits at 0, two at -75 and 75, three at -150, 0 and
    // 150.
    const float first = -kEventRowStep * float(won.size() - 1) / 2;
    for (std::size_t i = 0; i < won.size(); ++i) {
        const float x = first + kEventRowStep * float(i);
        MSSprite* icon = createTPSprite(row, won[i].picture, {x + kEventIconEnd, 0}, 1);
        // Anchored at its right edge, the picture grows and shrinks to the left, so scaling never
        // moves it towards the count.
        icon->setAnchorPoint({1, 0.5f});
        const Size size = icon->getContentSize();
        // Only shrinks: a picture 80 high gets scale 0.5, one 30 high stays at 1. A height of zero
        // is left alone to avoid dividing by it.
        if (size.height > 0) icon->setScale(std::min(1.0f, kEventIconHeight / size.height));
        std::string count = "x";
        count += std::to_string(won[i].count);
        // Made without a parent, then added by hand so it gets z 2, above the picture's z 1.
        if (Label* label = createLabelTTF(nullptr, count, style::kTitleFont, 28, kEventCountBox,
                                          {x + kEventCountAt, 0}, style::kPopupText, 0))
            row->addChild(label, 2);
    }
    PopupJellyEffect(row, 0.5f);
}

void CompleteScreen::pollVideoReward() {
    if (!store::getBool(kDoubleCoinsReward)) return;
    // Cleared before paying, so the next poll a quarter of a second later does not take the same
    // video for a new one.
    store::setBool(kDoubleCoinsReward, false);
    refreshAfterWatchAd();
}

// Pays the level's coins a second time, at most once per screen. With 120 earned, another 120 fly
// and the label changes to 240.
void CompleteScreen::refreshAfterWatchAd() {
    if (doubled || leaving) return;
    doubled = true;
    // Hidden rather than removed, because the coin flight below still takes this button as its
    // starting node.
    if (doubleButton) doubleButton->setVisible(false);
    if (earnedCoins > 0) CoinAddEffect(doubleButton, this, earnedCoins, Vec2::ZERO, true, true);
    incDailyChallangeValue(kDailyCoinsEarned, earnedCoins);
    if (coinLabel) coinLabel->setString(std::to_string(earnedCoins * 2));
}

void CompleteScreen::NextBTNAction() {
    if (leaving) return;
    // Set before the redirect starts, so a second tap cannot start another one.
    leaving = true;
    DisableTouch();
    RedirectToWorldWithTransition(RunningWorld, this, false);
}

bool CompleteScreen::onTouchesBegan(Touch*, Event*) {
    // Taps are ignored while popupLayer still runs actions, so a button cannot be hit while it is
    // moving. The touch is claimed all the same.
    if (leaving || popupLayer->getNumberOfRunningActions() > 0) return true;
    if (isTapped(this, nextButton, touchPoint_)) {
        TapEffect(nextButton);
        ButtonSound();
        NextBTNAction();
    } else if (!doubled && doubleButton->isVisible() && isTapped(this, doubleButton, touchPoint_)) {
        TapEffect(doubleButton);
        ButtonSound();
        // Nothing is paid here. pollVideoReward() pays once the flag stored under this key is
        // true.
        demoClass::showVideoAd(kDoubleCoinsReward);
    }
    return true;
}
