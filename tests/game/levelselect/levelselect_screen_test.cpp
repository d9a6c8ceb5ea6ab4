/*
 * Plays one truck's level select by tapping its nodes and checking what the screen shows, stores
 * and asks of the game around it. A fixture builds the saved progress first, since the screen
 * reads it while opening, then puts the screen on a hub layer on a map and lets the entry
 * animation end. Requests that leave the screen go through hook functions, which the fixture
 * replaces with recorders. Most state is global or in the store (chosen level and tier, hearts,
 * boosters, hints), so tests set it before opening, and teardown clears the hooks, hint flag and
 * scene registration.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/boosters.h"
#include "core/currency.h"
#include "core/glv.h"
#include "core/hub_globals.h"
#include "core/item.h"
#include "core/multi_language.h"
#include "core/progress.h"
#include "core/store.h"
#include "core/store_keys.h"
#include "core/timer_slots.h"
#include "engine/director.h"
#include "engine/file_utils.h"
#include "engine/node_query.h"
#include "engine/scene.h"
#include "engine/stepped_time.h"
#include "game/core/core_vis_fixture.h"
#include "game/core/fake_truck_config.h"
#include "game/trucks/running_truck.h"
#include "level/customer_layer.h"
#include "level/level_rules.h"
#include "levelselect/level_select_hooks.h"
#include "levelselect/start_screen.h"
#include "levelselect/truck_scene_registry.h"
#include "levelselect/upgrade_confirm.h"

namespace {

using coretest::FakeTrucks;

// Filled by the hooks that SetUp installs. The vectors keep the order and repeats of the calls, so
// comparing one with an expected list also proves that no further call came.
struct Calls {
    std::vector<int> hints, unlocked, finished, shopTabs;
    int keyLabels = 0, heartShops = 0;
};

// Truck 2's level select on a hub bar on a map: truck 1 (10 levels) is
// done, truck 2 (20 levels) reached level 14, so its levels are global 11-30.
class StartScreenTest : public coretest::CoreVisTest {
protected:
    // The hooks are reset before they are filled, so one left by another test can't answer here.
    // Progress is written before the screen exists because opening already acts on it, for example
    // by collecting keys.
    void SetUp() override {
        CoreVisTest::SetUp();
        resetLevelSelectHooks();
        auto& links = levelSelectHooks();
        links.hintCallback = [this](engine::Node*, int id) { calls.hints.push_back(id); };
        links.changeTotalKeyLabel = [this](engine::Node*) { ++calls.keyLabels; };
        links.activeTruckAnimation = [this](engine::Node* m, int truck) {
            // Reads the fixture's map when the hook runs, not when it is installed, so
            // addMapAndHub can set it later.
            EXPECT_EQ(m, map);
            calls.unlocked.push_back(truck);
        };
        links.showQorCongratsPopup = [this](engine::Node*, int t) { calls.finished.push_back(t); };
        links.openShop = [this](engine::Node*, int tab) { calls.shopTabs.push_back(tab); };
        links.openHeartShop = [this](engine::Node*) { ++calls.heartShops; };
        // Bare layers stand in for the two popups. Tests find them by the tag or z-order the
        // screen gives them, not by their content.
        links.createFindJob = [] { return engine::Layer::create(); };
        links.createBoosterAdvicePopup = [] { return engine::Layer::create(); };

        // Truck 2's global numbers start after truck 1's 10 levels, so its level 13 is global 23.
        // Calls below mix both numberings: setTruckSubLevel and WhichLevel take the global one,
        // setLevelKeyAnim and getLevelButton the truck's own.
        for (int truck = 1; truck <= 3; ++truck) setTruckLevels(truck, truck == 1 ? 10 : 20);
        setTruckStatus(1, 1);
        setTruckStatus(2, 1);
        for (int level = 1; level <= 10; ++level) setLevelKeyAnim(1, level, kKeyCollected);
        fakes.add(1);
        truck2 = &fakes.add(2);
        truck2->levels = 20;
        // Indexed from 0 by the truck's own level, and the value is the tier that earns the key,
        // also from 0. keyIndex[12] = 2 puts level 13's key on its third tier; 0 means that the
        // first tier is enough.
        truck2->keyIndex.assign(20, 0);
        setReachLevel(2, 15);  // global 25: every start booster is open
        trucktest::runTruck(2);
        // No level has this number, so a later value of WhichLevel must have been written by the
        // screen or the test.
        WhichLevel = 0;
        // One heart is enough for Play to start a level; the heart tests set it to 0.
        store::setInt("HGameHearts", 1);
        isHintAvailable = false;
        HintIdentity = -1;
        // The level select is reached only after the start-up defaults ran,
        // so the loading overlay it shows does not run them again.
        LoadDefaultPlistOnce = true;
    }
    void TearDown() override {
        unregisterTruckScene(2);
        // The hooks capture this fixture, so they must be gone before it is destroyed.
        resetLevelSelectHooks();
        isHintAvailable = false;
        LoadDefaultPlistOnce = false;
        CoreVisTest::TearDown();
    }

    void addMapAndHub() {
        map = add(engine::Node::create());
        hub = engine::Layer::create();
        map->addChild(hub, 100);
    }
    // Call it after the progress is set up. Each call builds a new map, hub and screen, so a test
    // that opens twice has to remove the old map first.
    StartScreen* open() {
        addMapAndHub();
        screen = StartScreen::create();
        hub->addChild(screen, kLevelSelectZ);
        runFor(0.7f);  // entry animation
        return screen;
    }

    FakeTrucks fakes;
    coretest::FakeTruckConfig* truck2 = nullptr;
    Calls calls;
    engine::Node* map = nullptr;
    engine::Node* hub = nullptr;
    StartScreen* screen = nullptr;
};

TEST_F(StartScreenTest, ListsLevelsWithTiersKeysAndLocks) {
    // Global 13 is level 3. Two finished tiers fill its second star and leave the third empty.
    setTruckSubLevel(2, 13, 2);
    setLevelKeyAnim(2, 3, kKeyCollected);
    // Moves level 4's key to the third tier. With two tiers finished on global 14 the key isn't
    // earned yet, so its button shows the empty key.
    truck2->keyIndex[3] = 2;
    setTruckSubLevel(2, 14, 2);  // the fake marks level 4 hard
    open();
    EXPECT_EQ(screen->getChosenLevel(), 15) << "the reached level";
    EXPECT_EQ(screen->getLevelTitle()->getString(), "LEVEL 15-1") << "as its thumb reads";
    EXPECT_EQ(WhichLevel, 25) << "the global number, after the donut truck's 10";
    MSSprite* three = screen->getLevelButton(3);
    ASSERT_NE(three, nullptr);
    auto frame = [](engine::Node* button, const char* child) {
        return button->getChildByName(child)->getDisplayFrameName();
    };
    EXPECT_EQ(frame(three, "Star2"), "LS_Star.png");
    EXPECT_EQ(frame(three, "Star3"), "LS_StarEmpty.png");
    EXPECT_EQ(frame(three, "Key"), "LS_Key.png");
    EXPECT_EQ(frame(screen->getLevelButton(4), "Key"), "LS_KeyEmpty.png");
    // Both buttons carry the HardLevel child; the mark is switched by visibility, so the test
    // checks that and not whether the child exists.
    EXPECT_TRUE(screen->getLevelButton(4)->getChildByName("HardLevel")->isVisible());
    EXPECT_FALSE(three->getChildByName("HardLevel")->isVisible());
    // A locked button is told apart by its name. Level 15 is the reached one and has no name, 16
    // is the first lock, and 21 is past the truck's 20 levels.
    EXPECT_EQ(screen->getLevelButton(16)->getName(), "Lock");
    EXPECT_EQ(screen->getLevelButton(15)->getName(), "");
    EXPECT_EQ(screen->getLevelButton(21), nullptr);
}

TEST_F(StartScreenTest, OpeningCollectsAPendingKey) {
    setTruckSubLevel(2, 11, 1);  // level 1's first tier earns its key
    open();
    EXPECT_EQ(getLevelKeyAnim(2, 1), kKeyCollected);
    EXPECT_EQ(screen->getLevelButton(1)->getChildByName("Key")->getDisplayFrameName(),
              "LS_Key.png");
    // One key gives one refresh of the total. Nineteen of truck 2's keys are still out, so no
    // truck is unlocked or finished.
    EXPECT_EQ(calls.keyLabels, 1);
    EXPECT_TRUE(calls.unlocked.empty());
    EXPECT_TRUE(calls.finished.empty());
}

TEST_F(StartScreenTest, LastKeyUnlocksTheNextTruckAndFinishesThisOne) {
    // Leaves level 20 as the one key to collect. Its first tier (global 30) is finished, so
    // opening the screen brings the count to 20 of 20.
    for (int level = 1; level <= 19; ++level) setLevelKeyAnim(2, level, kKeyCollected);
    setTruckSubLevel(2, 30, 1);
    open();
    EXPECT_EQ(getTruckStatus(3), 1);
    EXPECT_EQ(calls.unlocked, std::vector<int>{3});
    EXPECT_EQ(calls.finished, std::vector<int>{2});
}

TEST_F(StartScreenTest, PlayWithoutHeartsOpensTheHeartShop) {
    store::setInt("HGameHearts", 0);
    open();
    tap(screen->getPlayButton());
    runFor(0.5f);
    EXPECT_EQ(calls.heartShops, 1);
    EXPECT_EQ(screen->getChildByTag(kLevelLoadingTag), nullptr);
}

TEST_F(StartScreenTest, PlayWithoutHeartsSaysWhenTheNextHeartComes) {
    // Must come before open(). With the heart shop hook empty, Play falls back to an alert with
    // the waiting time.
    resetLevelSelectHooks();  // no heart shop in the game
    store::setInt("HGameHearts", 0);
    // Starts the refill at the current time, then moves the clock on 600 s. The alert's 20:00 is
    // what remains of a 30 minute refill after those 10 minutes.
    SaveTimeCommon(kSlotHeartRefill);
    clock().advance(600);
    open();
    tap(screen->getPlayButton());
    runFor(0.5f);
    EXPECT_NE(find("class=AleartMsgCommon"), nullptr) << dumpTree();
    EXPECT_NE(find("text=You have no hearts left. Next heart in 20:00"), nullptr) << dumpTree();
    EXPECT_EQ(screen->getChildByTag(kLevelLoadingTag), nullptr);
}

TEST_F(StartScreenTest, PlayOnATruckWithoutAScenePaysNothing) {
    unregisterTruckScene(2);
    addBooster(kBoosterNoBurning, 1);
    open();
    tap(screen->getBoosterSlot(0));
    // Without a chosen booster the unchanged count below would prove nothing, so the test stops
    // here if the tap missed.
    ASSERT_EQ(screen->getChosenBoosters(), std::vector<int>{kBoosterNoBurning});
    tap(screen->getPlayButton());
    // Longer than the 1.4 s the successful start below takes, so a late payment or overlay would
    // show too.
    runFor(1.5f);
    EXPECT_EQ(getBoosterCount(kBoosterNoBurning), 1);
    EXPECT_FALSE(GLV::getInstance()->isBoosterEnable(kBoosterNoBurning));
    EXPECT_EQ(screen->getChildByTag(kLevelLoadingTag), nullptr);
    EXPECT_TRUE(engine::logContains("truck 2 is not in the game yet"));
}

TEST_F(StartScreenTest, PlayStartsTheChosenLevelWithTheChosenBoosters) {
    engine::Scene* truckScene = nullptr;
    registerTruckScene(2, [&truckScene] { return truckScene = engine::Scene::create(); });
    addBooster(kBoosterNoBurning, 1);
    addBooster(kBoosterDoubleCoins, 2);
    truck2->keyIndex[12] = 2;  // level 13's key waits for its third tier
    // One finished tier on global 23 makes Play start tier 2, the WhichSubLevel expected below.
    setTruckSubLevel(2, 23, 1);
    open();
    tap(screen->getLevelButton(13));  // in view beside the chosen level 15
    EXPECT_EQ(screen->getChosenLevel(), 13);
    tap(screen->getBoosterSlot(0));
    tap(screen->getBoosterSlot(2));
    EXPECT_EQ(screen->getBoosterSlot(0)->getOpacity(), kChosenOpacity);
    EXPECT_EQ(screen->getBoosterSlot(1)->getOpacity(), 255);
    EXPECT_EQ(screen->getChosenBoosters(),
              (std::vector<int>{kBoosterNoBurning, kBoosterDoubleCoins}));
    tap(screen->getPlayButton());
    // Stops between the two halves of the start: the overlay is up and the boosters are paid, but
    // the truck's scene hasn't been checked for yet.
    runFor(0.3f);
    ASSERT_NE(screen->getChildByTag(kLevelLoadingTag), nullptr);
    EXPECT_EQ(WhichLevel, 23);
    EXPECT_EQ(WhichSubLevel, 2);
    EXPECT_EQ(getBoosterCount(kBoosterNoBurning), 0);
    EXPECT_EQ(getBoosterCount(kBoosterDoubleCoins), 1);
    EXPECT_EQ(GLV::getInstance()->getEnableBoosters(),
              (std::vector<int>{kBoosterNoBurning, kBoosterDoubleCoins}));
    // The middle value is the global 23, not the truck's own 13.
    EXPECT_EQ(CustOrder[0], (std::vector<int>{2, 23, 2}));
    runFor(1.1f);
    ASSERT_NE(truckScene, nullptr);
    EXPECT_EQ(director()->getRunningScene(), truckScene);
}

// Play queues the customers' figures for the plist worker as the loading
// overlay shows, so the kitchen's build copies their parses.
TEST_F(StartScreenTest, PlayQueuesTheCustomersFiguresForTheWorker) {
    registerTruckScene(2, [] { return engine::Scene::create(); });
    auto* files = engine::FileUtils::getInstance();
    const std::vector<std::string> figures = customerFigureFiles();
    for (const std::string& figure : figures) {
        // Another test may have cached these plists already. Forgetting them first means that a
        // cached one at the end came from this Play.
        files->forgetPlist(figure);
        ASSERT_FALSE(files->isPlistCached(figure)) << figure;
    }
    open();
    tap(screen->getPlayButton());
    runFor(0.3f);
    ASSERT_NE(screen->getChildByTag(kLevelLoadingTag), nullptr);
    engine::stepped_time::setHostStepsTime(true);
    // The plists are parsed by a worker, so checking the cache without this wait would depend on
    // timing.
    files->awaitPreloadedPlists(figures);
    engine::stepped_time::setHostStepsTime(false);
    for (const std::string& figure : figures) EXPECT_TRUE(files->isPlistCached(figure)) << figure;
}

TEST_F(StartScreenTest, BoostCallbackTogglesTheRecommendedSlot) {
    addBooster(kBoosterInstantCooking, 2);
    open();
    // Set after open(), so nothing the opening does to the recommendation can replace it.
    // BoostCallback reads it at each call, which is why changing it below moves the callback to
    // another slot.
    GLV::getInstance()->setRecomBoost(kBoosterInstantCooking);
    MSSprite* slot = screen->getBoosterSlot(1);
    screen->BoostCallback();
    EXPECT_EQ(slot->getOpacity(), kChosenOpacity);
    // The tick takes the place of the owned count while a booster is chosen.
    EXPECT_TRUE(slot->getChildByName("Tick")->isVisible());
    EXPECT_FALSE(slot->getChildByName("Count")->isVisible());
    screen->BoostCallback();
    EXPECT_EQ(slot->getOpacity(), 255);
    EXPECT_TRUE(screen->getChosenBoosters().empty());
    // None owned: the shop opens on its booster tab instead.
    GLV::getInstance()->setRecomBoost(kBoosterDoubleCoins);
    screen->BoostCallback();
    EXPECT_EQ(calls.shopTabs, std::vector<int>{1});
    EXPECT_EQ(screen->getBoosterSlot(2)->getOpacity(), 255);
}

TEST_F(StartScreenTest, LockedBoostersAreNeverChosenAndTheirTagIsPlainText) {
    store::setInt(keys::reachLevel(2), 2);  // global 12: every start booster is locked
    addBooster(kBoosterNoBurning, 2);
    // Picks entry 1 of the translation list below, the one with stray conversions.
    LanguageID = 1;
    // A translation is outside text: its conversions must show as written.
    towerPositions["Open at %d"] =
        engine::ValueVector{engine::Value("Open at %d"), engine::Value("%s%s%n ouvert %d")};
    open();
    EXPECT_EQ(GLV::getInstance()->getRecomBoost(), -1);
    GLV::getInstance()->setRecomBoost(kBoosterNoBurning);  // as a stale record would
    screen->BoostCallback();
    EXPECT_TRUE(screen->getChosenBoosters().empty());
    EXPECT_EQ(screen->getBoosterSlot(0)->getName(), "Lock");
    tap(screen->getBoosterSlot(0));
    // Only the %d is filled in, with the unlock level 15. Used as a printf format, the text would
    // make %s and %n look for arguments that nobody passed.
    EXPECT_NE(find("text=%s%s%n ouvert 15"), nullptr) << dumpTree();
    EXPECT_TRUE(screen->getChosenBoosters().empty());
    // LanguageID is global and StartScreenTest's TearDown doesn't restore it. The checks above are
    // EXPECTs, so a failing one still lets the test get here.
    LanguageID = 0;
}

TEST_F(StartScreenTest, EntryOffersBoosterAdviceAfterAFailedLevel) {
    struct Case {
        const char* name;
        bool hint;
        int goals, recommended;
        // flagAfter is the stored level-failed flag once the entry ran. It is used up even when no
        // advice is offered, and kept while a hint is showing.
        bool advice, flagAfter;
    } cases[] = {
        {"failed, restriction goal", false, 3, kBoosterNoBurning, true, false},
        {"only two goals", false, 2, kBoosterNoBurning, false, false},
        {"nothing to recommend", false, 3, -1, false, false},
        {"hint showing", true, 3, kBoosterNoBurning, false, true},
    };
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Walks a copy, because removeFromParent changes the screen's own child list during the
        // loop.
        for (engine::Node* child :
             std::vector<engine::Node*>(screen->getChildren().begin(), screen->getChildren().end()))
            if (child->getLocalZOrder() == kBoosterAdviceZ) child->removeFromParent();
        store::setBool(keys::kIsLevelFail, true);
        isHintAvailable = c.hint;
        // Three goals against two is what differs here; the goal values are 0 in each case.
        LevelGoalType.assign(c.goals, 0);
        GLV::getInstance()->setRecomBoost(c.recommended);
        // Runs the entry step directly, so one open screen serves the four cases.
        screen->PopupEntryEffect();
        int advice = 0;
        for (engine::Node* child : screen->getChildren())
            if (child->getLocalZOrder() == kBoosterAdviceZ) ++advice;
        EXPECT_EQ(advice, c.advice ? 1 : 0);
        EXPECT_EQ(store::getBool(keys::kIsLevelFail), c.flagAfter);
    }
}

TEST_F(StartScreenTest, UpgradeConfirmBuysTheItemTheLevelSelectNamed) {
    // Prices are indexed by the item's current level: 100 at level 1, then 200 at level 2. Buying
    // once takes 150 coins to 50. Item 0 at level -1 isn't owned, so the tab starts on item 1.
    truck2->items[1] = coretest::makeItem(1, {0, 100, 200});
    setItemLevel(2, 0, -1);
    setItemLevel(2, 1, 1);
    store::setInt("HGameCoin", 150);
    open();
    tap(screen->getTabButton(StartScreen::kKitchenTab));
    EXPECT_EQ(screen->getCurrentTab(), StartScreen::kKitchenTab);
    EXPECT_EQ(screen->getUpgradeItem(), 1) << "the first owned item";
    EXPECT_EQ(screen->getUpgradePriceLabel()->getString(), "100");
    // Plants a wrong item, so the 1 read after the tap must come from the upgrade button.
    GLV::getInstance()->setUpgradeItem(0);
    tap(screen->getUpgradeButton());
    runFor(0.3f);
    EXPECT_EQ(GLV::getInstance()->getUpgradeItem(), 1);
    auto* confirm = dynamic_cast<UpgradeConfirm*>(screen->getChildByTag(kUpgradeConfirmTag));
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->getItem(), 1);
    runFor(0.5f);
    tap(confirm->getBuyButton());
    runFor(2.5f);
    EXPECT_EQ(getCoin(), 50);
    EXPECT_EQ(getItemLevel(2, 1), 2);
    EXPECT_EQ(screen->getUpgradePriceLabel()->getString(), "200");
    EXPECT_EQ(screen->getChildByTag(kUpgradeConfirmTag), nullptr);
}

// Whatever level was played last (or the start value after a relaunch), the
// screen opens on the newest open level (15 here) at its next tier.
TEST_F(StartScreenTest, OpensOnTheNewestOpenLevelAndTier) {
    struct Case {
        const char* name;
        int whichLevel;  // global
        // Finished tiers of level 15 (global 25). The title shows the next one: 0 gives 15-1 and 1
        // gives 15-2.
        int reachedTiers;
        const char* title;
    };
    const Case cases[] = {
        {"after all tiers of level 4", 14, 0, "LEVEL 15-1"},
        {"after a relaunch", 1, 0, "LEVEL 15-1"},
        {"the newest level part played", 25, 1, "LEVEL 15-2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setTruckSubLevel(2, 14, 3);
        setTruckSubLevel(2, 25, c.reachedTiers);
        WhichLevel = c.whichLevel;
        // A leftover third tier; a screen that kept it would show a title ending in -3.
        WhichSubLevel = 3;
        open();
        EXPECT_EQ(screen->getChosenLevel(), 15);
        EXPECT_EQ(screen->getLevelTitle()->getString(), c.title);
        // Takes the old screen down and runs a frame before the next case opens its own.
        map->removeFromParent();
        step();
    }
}

TEST_F(StartScreenTest, FindLatestLevelGoesToTheFirstLevelWithoutItsKey) {
    for (int level = 1; level <= 6; ++level) setLevelKeyAnim(2, level, kKeyCollected);
    // Index 6 is level 7, whose key now needs the third tier. Levels 1 to 6 have their keys, so 7
    // comes first although the screen opened on 15.
    truck2->keyIndex[6] = 2;
    setTruckSubLevel(2, 17, 2);  // level 7: two tiers done, its key not yet earned
    open();
    tap(screen->getFindJobButton());
    runFor(0.4f);
    // The popup has to be up here, or its absence after FindLatestLevel would prove nothing.
    ASSERT_NE(screen->getChildByTag(kFindJobTag), nullptr);
    screen->FindLatestLevel();
    EXPECT_EQ(screen->getChosenLevel(), 7);
    EXPECT_EQ(WhichLevel, 17);
    // Two tiers of level 7 are finished, so the third is next.
    EXPECT_EQ(WhichSubLevel, 3);
    EXPECT_EQ(screen->getChildByTag(kFindJobTag), nullptr);
}

TEST_F(StartScreenTest, HubTourReportsTheAwaitedElements) {
    addBooster(kBoosterInstantCooking, 1);
    open();
    // Turned on after opening. HintIdentity names the awaited element, and it has to be set before
    // each tap because the screen compares the tap with it.
    isHintAvailable = true;
    HintIdentity = hint::kLevelSelectTapAnywhere;
    tap(screen->getCloseButton());
    HintIdentity = hint::kStartInstantCooking;
    tap(screen->getBoosterSlot(0));  // not the one pointed at
    tap(screen->getBoosterSlot(1));
    EXPECT_EQ(screen->getChosenBoosters(), std::vector<int>{kBoosterInstantCooking});
    HintIdentity = hint::kLevelSelectPlay;
    tap(screen->getPlayButton());
    // Three entries for four taps: the tap on slot 0 reported nothing.
    EXPECT_EQ(calls.hints, (std::vector<int>{hint::kLevelSelectTapAnywhere,
                                             hint::kStartInstantCooking, hint::kLevelSelectPlay}));
}

}  // namespace
