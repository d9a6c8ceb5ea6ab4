/*
 * Plays short levels on a test truck and checks what follows their end or a pause: stored progress
 * and coin payout, the second chance offer, the fail screen, the goal popup, pausing, quitting and
 * the key count popup. The level tests build a level, serve customers until a result popup
 * appears, then press a button or set a stored flag that the popup picks up while frames run.
 * Hearts, coins, event counters and product lists are global or stored, so a test has to know
 * their starting value. A popup can go away as frames run, so pointers to it hold only until then.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bridge/in_app_products.h"
#include "core/boosters.h"
#include "core/currency.h"
#include "core/globals.h"
#include "core/glv.h"
#include "core/hub_globals.h"
#include "core/hub_keys.h"
#include "core/key_progress.h"
#include "core/popup_frame.h"
#include "core/store.h"
#include "core/store_keys.h"
#include "core/timer_slots.h"
#include "engine/label.h"
#include "engine/node_query.h"
#include "game/level/levelb_fixture.h"
#include "level/results/complete_screen.h"
#include "level/results/fail_screen.h"
#include "level/results/not_enough_keys.h"
#include "level/results/pause_screen.h"
#include "level/results/quit_popup.h"
#include "level/results/result_hooks.h"
#include "level/results/second_chance.h"
#include "worldmap/world_map.h"
#include "worldmap/world_redirect.h"

namespace resultstest {
namespace {

using leveltest::kDonut;

// Truck 2 (after truck 1's 10 levels): local level 3 is global level 13.
constexpr int kTruck = 2;
// Setting a tier takes the global number while reading it back takes the local one, so mixing up
// these two constants would address another level.
constexpr int kLocalLevel = 3;
constexpr int kGlobalLevel = 13;

class Results : public levelbtest::BarTest {
protected:
    void SetUp() override {
        BarTest::SetUp();
        resetResultHooks();
        auto& cfg = trucks.add(kTruck);
        cfg.recipes = {{kDonut, {0}}};
        cfg.keyIndex = {0, 0, 1};  // level 3's key comes with its second tier
        setTruckStatus(1, 1);
        setTruckStatus(kTruck, 1);
        setReachLevel(1, 10);
        RunningWorld = 1;
        LoadingTextStep = 0;
        // A level is only played after the start-up defaults ran, so the
        // loading overlay that ends it does not run them again.
        LoadDefaultPlistOnce = true;
    }
    void TearDown() override {
        LoadDefaultPlistOnce = false;
        resetResultHooks();
        BarTest::TearDown();
    }

    // A level of truck 2 with one customer and a coin goal of `coins`.
    PATopPanel* customerLevel(int coins) {
        leveltest::LevelSetup s;
        s.goals = {1, 0};
        // The goals are coins first and customers second, so LevelGoalValue[1] is the customer
        // count that the tests watch. Three orders are listed for one customer, which leaves
        // orders for a customer added by continuing.
        s.values = {coins, 1};
        s.orders = {{kDonut}, {kDonut}, {kDonut}};
        s.truck = kTruck;
        s.level = kGlobalLevel;
        s.patience = 30;
        s.first = 1;
        s.next = 1;
        return build(s);
    }

    // Serves whoever waits until a result popup shows.
    std::string playToResult() {
        // Gives up after 60 * 20 = 1200 frames and then returns an empty string, so a level that
        // never ends fails the caller's comparison instead of hanging. A popup that is already up
        // is returned without another step.
        for (int frame = 0; frame < 60 * 20 && resultClass().empty(); ++frame) {
            step();
            // Goes over the four bubbles and serves those whose order is shown and not yet done;
            // the first entry of the activity list picks the dish.
            for (int s = 0; s < 4; ++s)
                if (bubble(s)->isOccupied && bubble(s)->isOrderShown && !bubble(s)->isDone)
                    panel->ServeCustomer(dish(bubble(s)->getActivityList()[0]), truck);
        }
        return resultClass();
    }

    PauseScreen* openPause() {
        tap(bar->getPauseButton());
        // The pause screen appears some time after the tap, so a lookup without this wait could
        // come too early. The result can still be null, which callers have to check.
        runFor(0.4f);
        return bar->getChildByTag<PauseScreen*>(kTagPauseScreen);
    }

    bool onWorldMap() const {
        for (engine::Node* child : scene()->getChildren())
            if (dynamic_cast<WorldMap*>(child)) return true;
        return false;
    }
};

// Level 3's key needs tier 2. Tier 1 over a stored 0 gives tier 1, no key and a reach still at 2.
// Tier 2 over a stored 1 gives tier 2, the key and reach 4, the level after this one. Tier 1 over
// a stored 3 keeps 3 and reports no new key, while reach still becomes 4.
struct WonCase {
    const char* name;
    int storedTier;
    int playedTier;
    int tierAfter;
    int reachAfter;
    bool keyNow;
};

class CompleteScreenStores : public Results, public ::testing::WithParamInterface<WonCase> {};

// The screen stores the level and pays its coins once, then leaves through
// the loading overlay to the world map.
TEST_P(CompleteScreenStores, TierReachCoinsAndCountersOnce) {
    const WonCase& c = GetParam();
    setTruckSubLevel(kTruck, kGlobalLevel, c.storedTier);
    setReachLevel(kTruck, 2);
    store::setInt(keys::kPlayedLevel, 4);
    const int coinsBefore = getCoin();
    customerLevel(1);
    WhichSubLevel = c.playedTier;
    // The played tier and the earned coins must be in place before the screen is created: the
    // checks of tier, reach, key and counters follow addChild without a frame in between, so the
    // storing cannot wait for a later update.
    GLV::getInstance()->setEarnCoin(120);

    auto* screen = CompleteScreen::create();
    truck->addChild(screen, 10000, kTagResultPopup);
    EXPECT_EQ(LoadingTextStep, 2);
    EXPECT_EQ(getTruckSubLevel(kTruck, kLocalLevel), c.tierAfter);
    EXPECT_EQ(getReachLevelLocal(kTruck), c.reachAfter);
    EXPECT_EQ(screen->isKeyEarnedNow(), c.keyNow);
    EXPECT_EQ(store::getInt(keys::kPlayedLevel), 5);
    EXPECT_EQ(store::getInt(keys::kFullAdCounter), 1);
    EXPECT_EQ(store::getInt(keys::kPlayedLevelForMystery), 1);
    EXPECT_EQ(getCoin(), coinsBefore);  // still flying
    runFor(1.0f);
    EXPECT_EQ(getCoin(), coinsBefore + 120);

    ASSERT_TRUE(tap(screen->getNextButton())) << dumpTree();
    step();
    EXPECT_NE(screen->getChildByTag(kLoadingOverlayTag), nullptr);
    EXPECT_TRUE(isNavigateToLevelScreen);
    runFor(2.5f);
    EXPECT_TRUE(onWorldMap()) << dumpTree();
    // Same values as before leaving: neither the Next button nor the trip to the map may pay the
    // coins or count the level a second time.
    EXPECT_EQ(getCoin(), coinsBefore + 120);
    EXPECT_EQ(store::getInt(keys::kPlayedLevel), 5);
}

INSTANTIATE_TEST_SUITE_P(Cases, CompleteScreenStores,
                         ::testing::Values(WonCase{"FirstTierNoKey", 0, 1, 1, 2, false},
                                           WonCase{"SecondTierEarnsKey", 1, 2, 2, 4, true},
                                           WonCase{"ReplayNeverLowersTier", 3, 1, 3, 4, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Results, LeavingBeforeTheFlightLandsStillPaysOnce) {
    const int coinsBefore = getCoin();
    customerLevel(1);
    GLV::getInstance()->setEarnCoin(40);
    auto* screen = CompleteScreen::create();
    truck->addChild(screen, 10000, kTagResultPopup);
    step();
    // The screen goes after one frame, so the payout cannot depend on the flight finishing on it.
    // If both the removal and a later landing paid, the total would rise by 80 instead of 40.
    screen->removeFromParent();
    runFor(1.0f);
    EXPECT_EQ(getCoin(), coinsBefore + 40);
}

// The earned coins already hold the combo coins: they land once, and the
// daily task "earn coins" counts them, and again when the video doubles them.
TEST_F(Results, CoinsLandOnceAndCountForTheDailyTaskAlsoWhenDoubled) {
    const std::string dailyCoins = "DailyChallange_2_Count_";
    store::setInt(dailyCoins, 5);
    const int coinsBefore = getCoin();
    customerLevel(1);
    GLV::getInstance()->setEarnCoin(120);
    // Adding the combo coins on top would raise the total by 150 instead of 120.
    GLV::getInstance()->setComboCoin(30);
    auto* screen = CompleteScreen::create();
    truck->addChild(screen, 10000, kTagResultPopup);
    runFor(1.0f);
    EXPECT_EQ(getCoin(), coinsBefore + 120);
    EXPECT_EQ(store::getInt(dailyCoins), 5 + 120);

    // The screen notices the flag while frames run and pays another 120, so the daily task goes
    // from 5 to 125 and then to 245.
    store::setBool(CompleteScreen::kDoubleCoinsReward, true);  // the video was watched
    runFor(1.5f);
    EXPECT_EQ(getCoin(), coinsBefore + 240);
    EXPECT_EQ(store::getInt(dailyCoins), 5 + 240);
}

TEST_F(Results, WonLevelCreditsTheLevelsEventCountersAndClearsThem) {
    // Starting at -1 tells a hook that was not called from one called with 0. Candies are summed,
    // so the expected 5 is a total however many calls deliver it. Both lambdas refer to locals of
    // this test, so the hooks must not be called once it has returned; TearDown resets them.
    int flowers = -1, candies = 0;
    resultHooks().birthdayScore = [&](int n) { flowers = n; };
    resultHooks().candyItems = [&](int, int n) { candies += n; };
    customerLevel(1);
    for (int& count : MEvent_UserItemCounter) count = 0;
    BPE_UserScoreCounter = 3;
    MEvent_UserScoreCounter = 5;
    MEvent_UserItemCounter[2] = 2;
    MEvent_UserItemCounter[4] = 3;
    truck->addChild(CompleteScreen::create(), 10000, kTagResultPopup);
    EXPECT_EQ(flowers, 3);
    EXPECT_EQ(candies, 5);
    EXPECT_EQ(BPE_UserScoreCounter, 0);
    EXPECT_EQ(MEvent_UserScoreCounter, 0);
    EXPECT_EQ(MEvent_UserItemCounter[2], 2);  // left for the candy flight on the map
    // The item counts are global and the screen leaves them standing, so without this they would
    // carry over into a later test.
    for (int& count : MEvent_UserItemCounter) count = 0;
}

// The level's event wins stand in a row: each count's box lies right of its
// picture and is drawn above it at every frame of the row's entry, for a
// ticket card wider than it is high as for a square ingredient.
TEST_F(Results, EventRowCountsStandClearOfTheirPictures) {
    resultHooks().deliveryBoxTickets = [] { return EventWin{"DeliveryBE_Card1.png", 3}; };
    resultHooks().signatureDishIngredient = [] { return EventWin{"SDE_Ingredients1_3.png", 4}; };
    store::setBool(keys::eventActivated(3), true);
    store::setBool(keys::eventActivated(1), true);
    setTimerStatus(kSlotSignatureDish, true);
    customerLevel(1);
    truck->addChild(CompleteScreen::create(), 10000, kTagResultPopup);
    engine::Node* row = engine::findNode(truck, "name=EventRow", false);
    ASSERT_NE(row, nullptr) << dumpTree();
    // Two events make two pictures and two count labels.
    ASSERT_EQ(row->getChildrenCount(), 4u) << dumpTree();
    int judged = 0;
    // The step sits in the loop header so that skipped frames advance time as well. A row still
    // almost flat in either direction is not compared, and the check on judged afterwards keeps
    // the test from passing without enough frames looked at.
    for (int frame = 0; frame < 60; ++frame, step()) {
        if (row->getScaleX() < 0.1f || row->getScaleY() < 0.1f) continue;
        ++judged;
        for (engine::Node* count : row->getChildren()) {
            if (!dynamic_cast<engine::Label*>(count)) continue;
            const engine::Rect box = engine::worldBoundingBox(count);
            for (engine::Node* picture : row->getChildren()) {
                if (dynamic_cast<engine::Label*>(picture)) continue;
                EXPECT_GT(count->getLocalZOrder(), picture->getLocalZOrder());
                EXPECT_FALSE(box.intersectsRect(engine::worldBoundingBox(picture)))
                    << "frame " << frame << ": " << engine::nodeLabel(count) << " over "
                    << engine::nodeLabel(picture);
            }
        }
    }
    EXPECT_GT(judged, 5);
    setTimerStatus(kSlotSignatureDish, false);
}

// One customer, a goal it cannot reach: the offer; continuing adds a
// customer, the offer is gone, and the level ends again with a new offer.
TEST_F(Results, ContinueAddsACustomerAndTheLevelCanEndAgain) {
    customerLevel(1000);
    panel->StartCustEntry();
    ASSERT_EQ(playToResult(), "SecondChance");
    EXPECT_EQ(GLV::getInstance()->getFailReason(), kFailCustomersUsed);
    auto* offer = truck->getChildByTag<SecondChance*>(kTagResultPopup);
    setCount(kBoosterExtraCustomer, 1);
    // The one booster pays, the customer goal goes from 1 to 2 and the popup is gone before
    // another frame runs, so offer must not be used after this call.
    ASSERT_TRUE(offer->PayAndContinue());
    EXPECT_EQ(getBoosterCount(kBoosterExtraCustomer), 0);
    EXPECT_EQ(LevelGoalValue[1], 2);
    EXPECT_EQ(resultClass(), "");
    EXPECT_EQ(playToResult(), "SecondChance");
    // Two customers over both endings show that continuing went on with the same level instead of
    // starting it over.
    EXPECT_EQ(panel->getSpawnedCount(), 2);
}

// The offer's Buy names what the store charges for the failed goal's
// product; before the store has reported prices it says Buy alone.
class SecondChanceBuy : public Results, public ::testing::WithParamInterface<bool> {};

TEST_P(SecondChanceBuy, NamesTheStoresPriceOnceReported) {
    const bool reported = GetParam();
    // Ids and prices are matched by position. Once reported, the offer's product sits at index 1
    // and gets the second price, 2,49. Unreported, that price is still in the list but no id leads
    // to it, so the caption stays at Buy.
    InAppIDList = {bridge::productId("d250")};
    InAppPriceList = {"0,99 \u20ac", "2,49 \u20ac"};
    if (reported) InAppIDList.push_back(bridge::productId(bridge::productSuffix(25)));
    customerLevel(1000);
    panel->StartCustEntry();
    ASSERT_EQ(playToResult(), "SecondChance");
    auto* offer = truck->getChildByTag<SecondChance*>(kTagResultPopup);
    EXPECT_EQ(buttonCaption(offer->getBuyButton())->getString(),
              reported ? "Buy 2,49 \u20ac" : "Buy");
    // Both lists are global, so they are emptied to keep these prices out of other tests.
    InAppIDList.clear();
    InAppPriceList.clear();
}

INSTANTIATE_TEST_SUITE_P(Store, SecondChanceBuy, ::testing::Bool());

// An owned booster goes before diamonds: 2 boosters and 10 diamonds leave 1 and 10. With no
// booster, 80 diamonds pay kContinueDiamonds. With only 10 diamonds the call returns false, the
// popup stays, and the customer goal remains 1 with nothing taken.
struct PayCase {
    const char* name;
    int boosters;
    int diamonds;
    bool continues;
    int boostersAfter;
    int diamondsAfter;
};

class SecondChancePays : public Results, public ::testing::WithParamInterface<PayCase> {};

TEST_P(SecondChancePays, BoosterFirstThenDiamondsElseNothingChanges) {
    const PayCase& c = GetParam();
    customerLevel(1000);
    panel->StartCustEntry();
    ASSERT_EQ(playToResult(), "SecondChance");
    setCount(kBoosterExtraCustomer, c.boosters);
    setDiamonds(c.diamonds);
    auto* offer = truck->getChildByTag<SecondChance*>(kTagResultPopup);
    EXPECT_EQ(offer->PayAndContinue(), c.continues);
    EXPECT_EQ(resultClass(), c.continues ? "" : "SecondChance");
    EXPECT_EQ(LevelGoalValue[1], c.continues ? 2 : 1);
    EXPECT_EQ(getBoosterCount(kBoosterExtraCustomer), c.boostersAfter);
    EXPECT_EQ(getDiamond(), c.diamondsAfter);
}

INSTANTIATE_TEST_SUITE_P(Cases, SecondChancePays,
                         ::testing::Values(PayCase{"OwnedBooster", 2, 10, true, 1, 10},
                                           PayCase{"Diamonds", 0, 80, true, 0,
                                                   80 - SecondChance::kContinueDiamonds},
                                           PayCase{"NeitherKeepsTheState", 0, 10, false, 0, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Results, WatchedVideoAndBoughtProductContinue) {
    // Each round builds its own level and takes the truck out at the end, so the second starts
    // fresh. The video counter still ends at 1, because continuing with a bought product does not
    // count as a video.
    for (bool video : {true, false}) {
        customerLevel(1000);
        panel->StartCustEntry();
        ASSERT_EQ(playToResult(), "SecondChance");
        // The offer is read only before the frames below run, since the popup it comes from closes
        // during them.
        const SecondChanceOffer& offer =
            truck->getChildByTag<SecondChance*>(kTagResultPopup)->getOffer();
        EXPECT_EQ(offer.product, 25);
        if (video)
            store::setBool(SecondChance::kVideoReward, true);
        else
            store::setBool(bridge::inAppRequestText(offer.product), true);
        runFor(0.3f);
        EXPECT_EQ(resultClass(), "") << (video ? "video" : "product");
        EXPECT_EQ(LevelGoalValue[1], 2);
        truck->removeFromParent();
    }
    EXPECT_EQ(store::getInt(keys::kSecondChanceVideoCounter), 1);
}

// The purchase counter goes to the product the offer takes, not to another
// product's report still waiting (a diamond pack bought before the level).
TEST_F(Results, BoughtContinueCountsItsOwnProduct) {
    customerLevel(1000);
    panel->StartCustEntry();
    ASSERT_EQ(playToResult(), "SecondChance");
    const int product = truck->getChildByTag<SecondChance*>(kTagResultPopup)->getOffer().product;
    const std::string suffix = bridge::productSuffix(product);
    // Two purchase reports are waiting when the frames run. The offer uses up its own, which drops
    // to 0 reports and counts its product once, and the report for d800 must stay at 1 with its
    // counter untouched.
    store::setBool(bridge::purchaseFlag("d800"), true);
    store::setBool(bridge::inAppRequestText(product), true);
    runFor(0.3f);
    EXPECT_EQ(resultClass(), "");
    EXPECT_EQ(store::getInt(suffix), 1);
    EXPECT_EQ(store::getInt("d800"), 0);
    EXPECT_EQ(bridge::purchaseReports(bridge::purchaseFlag("d800")), 1);
    EXPECT_EQ(bridge::purchaseReports(bridge::inAppRequestText(product)), 0);
}

// Both rows start with 3 hearts, the maximum less 2. Declining takes one and leaves 2, unless the
// unlimited hearts slot is active.
struct DeclineCase {
    const char* name;
    bool unlimited;
    int heartsAfter;
};

class DeclineOpensFail : public Results, public ::testing::WithParamInterface<DeclineCase> {};

TEST_P(DeclineOpensFail, HeartAndFailFlagThenTheWorldMap) {
    const DeclineCase& c = GetParam();
    // Filling the hearts first makes the count after taking 2 the same, whatever was stored
    // before.
    INCHearts(kMaxHearts, true);
    DECHearts(2, true, true);
    if (c.unlimited) {
        SaveTimeCommon(kSlotUnlimitedHearts);
        setTimerStatus(kSlotUnlimitedHearts, true);
    }
    store::setBool(keys::kIsLevelFail, false);
    customerLevel(1000);
    panel->StartCustEntry();
    ASSERT_EQ(playToResult(), "SecondChance");
    truck->getChildByTag<SecondChance*>(kTagResultPopup)->Decline();
    auto* fail = truck->getChildByTag<FailScreen*>(kTagFailScreen);
    ASSERT_NE(fail, nullptr);
    EXPECT_EQ(resultClass(), "");
    EXPECT_EQ(getHearts(), c.heartsAfter);
    EXPECT_TRUE(store::getBool(keys::kIsLevelFail));
    // The controller neither ends nor fails the level under the fail screen.
    panel->checkLevelDone();
    EXPECT_EQ(resultClass(), "");
    fail->HomeBTNAction();
    EXPECT_NE(fail->getChildByTag(kLoadingOverlayTag), nullptr);
    runFor(2.5f);
    EXPECT_TRUE(onWorldMap());
    // The heart was already taken on declining, so going home from the fail screen must not take a
    // second one.
    EXPECT_EQ(getHearts(), c.heartsAfter);
}

INSTANTIATE_TEST_SUITE_P(Cases, DeclineOpensFail,
                         ::testing::Values(DeclineCase{"CostsAHeart", false, 2},
                                           DeclineCase{"UnlimitedHeartsCostNothing", true, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Results, GoalPopupClosesByItselfAndStartsTheLevelOnce) {
    buildBar(plainLevel());
    ASSERT_GE(framesUntil([this] { return goalPopup() != nullptr; }), 0);
    // Once the panel has shrunk away nothing of the popup stays drawn over
    // the kitchen: its title, icons and lines are faded out with it.
    runFor(TargetPopup::kStayTime + TargetPopup::kExitWaits[0] + 0.05f);
    ASSERT_NE(goalPopup(), nullptr);
    // Walks the popup's tree with an explicit stack instead of recursion. A hidden node or one
    // scaled to zero is dropped with its whole subtree, because nothing below it can be seen
    // either.
    std::vector<engine::Node*> open{goalPopup()};
    int drawn = 0;
    while (!open.empty()) {
        engine::Node* n = open.back();
        open.pop_back();
        if (!n->isVisible() || n->getScale() == 0.0f) continue;
        // The children are queued before the shade is passed over below, so anything attached to
        // the shade is still checked.
        for (engine::Node* child : n->getChildren()) open.push_back(child);
        const std::string cls = n->getClassName();
        // The see-through shade behind the panel fades after it.
        if (n->getDisplayFrameName() == "Complete_PopupBg.png") continue;
        if ((cls == "Label" || cls == "Sprite") && n->getDisplayedOpacity() > 0) {
            ++drawn;
            ADD_FAILURE() << cls << " " << n->getDisplayFrameName() << n->getDisplayText()
                          << " still shows at opacity " << int(n->getDisplayedOpacity());
        }
    }
    EXPECT_EQ(drawn, 0);
    runFor(TargetPopup::kExitTime);
    EXPECT_EQ(goalPopup(), nullptr);
    runFor(3.0f);
    // The extra 3 seconds give a second start time to happen; it would show here as a count above
    // 1.
    EXPECT_EQ(truck->hintChecks, 1);
}

TEST_F(Results, PauseContinueResumesWithTheBoostersSwitchedOn) {
    setReach(60);  // every start booster unlocked
    setCount(kBoosterInstantCooking, 1);
    setCount(kBoosterNoBurning, 0);
    buildBar(plainLevel());
    startLevel();
    PauseScreen* pause = openPause();
    ASSERT_NE(pause, nullptr);
    // The flag is set while the pause screen is already open. Continue has to clear it, or it
    // would still be set once the level runs again.
    isAppComeFromBackground = true;
    runFor(0.6f);
    EXPECT_TRUE(pause->ToggleBooster(0));   // kBoosterInstantCooking, owned
    EXPECT_FALSE(pause->ToggleBooster(1));  // kBoosterNoBurning, none owned
    ASSERT_TRUE(tap(pause->getContinueButton()));
    EXPECT_FALSE(isAppComeFromBackground);
    EXPECT_TRUE(GLV::getInstance()->isBoosterEnable(kBoosterInstantCooking));
    EXPECT_FALSE(GLV::getInstance()->isBoosterEnable(kBoosterNoBurning));
    // The booster switched on comes out of the stock, from 1 to 0, while the one with none owned
    // could not be switched on at all.
    EXPECT_EQ(getBoosterCount(kBoosterInstantCooking), 0);
    // The bar has to be running one frame after the tap, although the pause screen itself is given
    // another second to go away.
    step();
    EXPECT_FALSE(barPaused());
    runFor(1.0f);
    EXPECT_EQ(childOf<PauseScreen>(bar), nullptr);
}

// The app comes back from the background between the pause tap and the
// pause screen it asked for: one pause screen, and Continue leaves none.
TEST_F(Results, BackgroundReturnRightAfterAPauseTapOpensOnePauseScreen) {
    buildBar(plainLevel());
    startLevel();
    ASSERT_TRUE(tap(bar->getPauseButton()));
    runFor(0.1f);
    isAppComeFromBackground = true;
    runFor(0.4f);
    int screens = 0;
    // Counts the screens instead of fetching one, because a single lookup would not reveal a
    // second screen lying on the first.
    for (engine::Node* child : bar->getChildren())
        if (dynamic_cast<PauseScreen*>(child)) ++screens;
    EXPECT_EQ(screens, 1);
    PauseScreen* pause = childOf<PauseScreen>(bar);
    ASSERT_NE(pause, nullptr);
    runFor(0.6f);  // the screen's entrance
    ASSERT_TRUE(tap(pause->getContinueButton()));
    runFor(1.0f);
    EXPECT_EQ(childOf<PauseScreen>(bar), nullptr);
    EXPECT_FALSE(barPaused());
}

TEST_F(Results, PauseExitAsksToQuitAndCloseComesBack) {
    buildBar(plainLevel());
    startLevel();
    PauseScreen* pause = openPause();
    ASSERT_NE(pause, nullptr);
    pause->Exit();
    runFor(0.4f);
    EXPECT_EQ(childOf<PauseScreen>(bar), nullptr);
    QuitPopup* quit = childOf<QuitPopup>(bar);
    ASSERT_NE(quit, nullptr);
    // The bar stays paused while the quit popup replaces the pause screen, otherwise the level
    // would run on behind the question.
    EXPECT_TRUE(barPaused());
    quit->CloseBTNAction();
    runFor(0.4f);
    EXPECT_EQ(childOf<QuitPopup>(bar), nullptr);
    ASSERT_NE(childOf<PauseScreen>(bar), nullptr);

    childOf<PauseScreen>(bar)->Exit();
    runFor(0.4f);
    // Starting from full hearts makes the cost readable as kMaxHearts - 1. The heart is gone as
    // soon as OK is pressed, while the map comes only after the delay and the overlay time.
    INCHearts(kMaxHearts, true);
    childOf<QuitPopup>(bar)->OkBTNAction();
    EXPECT_EQ(getHearts(), kMaxHearts - 1);
    runFor(QuitPopup::kOkDelay + QuitPopup::kOverlaySeconds + 0.1f);
    EXPECT_TRUE(onWorldMap());
}

// The needed number adds up level counts: truck 2 needs truck 1's 10, and truck 3 needs 10 + 20 =
// 30. The arrow to the next world is given truck 4 but needs the whole of world 1, 10 + 20 + 30 +
// 30 = 90.
struct KeysCase {
    const char* name;
    int truck;
    bool lockedTruckTap;
    int needed;
};

class NotEnoughKeysShows : public Results, public ::testing::WithParamInterface<KeysCase> {};

// Standard counts: trucks 1 to 4 (world 1) hold 10, 20, 30, 30 levels.
TEST_P(NotEnoughKeysShows, TheNumberTheGateCompares) {
    const KeysCase& c = GetParam();
    // Ten collected keys on truck 1 make the 10 in front of the slash in the label.
    for (int level = 1; level <= 10; ++level) setLevelKeyAnim(1, level, 2);
    auto* popup = NotEnoughKeys::create();
    add(popup);
    popup->PopupEnter(c.truck, getRequiredKeyToUnlockTruck(c.truck) - 1, c.lockedTruckTap);
    EXPECT_EQ(popup->getKeysNeeded(), c.needed);
    EXPECT_EQ(popup->getKeysLabel()->getString(), "10 / " + std::to_string(c.needed));
    EXPECT_EQ(popup->getGiftPart() != nullptr, c.lockedTruckTap);
}

INSTANTIATE_TEST_SUITE_P(Cases, NotEnoughKeysShows,
                         ::testing::Values(KeysCase{"LockedTruck3", 3, true, 30},
                                           KeysCase{"LockedTruck2", 2, true, 10},
                                           KeysCase{"NextWorldArrow", 4, false, 90}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace resultstest
