/*
 * Checks how a call about a truck reaches that truck's configuration, and what it answers when the
 * truck, or every truck, is unregistered. A test adds fake configurations to the trucks member,
 * picks the running one with runTruck where it matters, then calls the dispatch functions and
 * reads the answer, the global level state or the fake's list of calls. Many lookups fall back to
 * truck 1, while setting a level target for an unknown truck changes nothing.
 */
#include "core/truck_dispatch.h"

#include <functional>
#include <sstream>

#include "core/boosters.h"
#include "core/glv.h"
#include "core/item.h"
#include "core/progress.h"
#include "game/core/core_fixture.h"
#include "game/core/fake_truck_config.h"
#include "game/trucks/running_truck.h"

namespace {

using coretest::CoreTest;
using coretest::FakeTruckConfig;
using coretest::FakeTrucks;
using coretest::makeItem;

std::string join(const std::vector<int>& v) {
    std::ostringstream out;
    for (std::size_t i = 0; i < v.size(); ++i) out << (i ? "," : "") << v[i];
    return out.str();
}

struct DispatchCase {
    const char* name;
    // A lambda, because the table is built before a fixture exists; the call must wait until the
    // test has registered its trucks.
    std::function<std::string()> call;
    const char* withTruckOne;  // truck 1 registered
    const char* withNothing;   // no configuration registered at all
};

class TruckDispatchTest : public CoreTest {
protected:
    // Gives truck 1 telling names and lists, so an answer shows which configuration it came from.
    // The reference lets a test look at the recorded calls afterwards.
    FakeTruckConfig& truckOne() {
        auto& cfg = trucks.add(1);
        cfg.items[3] = makeItem(3, {0, 10});
        cfg.items[3].name = "one-3";
        cfg.items[12] = makeItem(12, {});
        cfg.items[12].name = "one-12";
        cfg.stations = {3, 10};
        cfg.keyIndex = {0, 1, 2};
        cfg.recipes[501] = {3};
        return cfg;
    }
    FakeTrucks trucks;
};

// clang-format off
const DispatchCase kUnknownTruckCases[] = {
    {"item of truck 0",        [] { return CMNGetItemDetails(3, 0).name; },  "one-3",  ""},
    {"item of truck 36",       [] { return CMNGetItemDetails(3, 36).name; }, "one-3",  ""},
    {"item 12 of truck 99",    [] { return CMNGetItemDetails(12, 99).name; }, "one-12", ""},
    {"item name",              [] { return CMNGetItemName(3); },           "T1:3",   "Item"},
    {"recipe name",            [] { return getRecipeName(501); },          "Donut",  "Donut"},
    {"image name",             [] { return getItemImageName(501, 1); },    "",       ""},
    {"ingredients",            [] { return join(getIngredients(501, false)); }, "",  ""},
    {"activity coin",          [] { return std::to_string(getActivityCoin(501)); }, "0", "0"},
    {"key index",              [] { return std::to_string(CMNGetKeyIndex(2, 0)); }, "1", "0"},
    {"hard level",             [] { return std::to_string(CMNGetHardLevelIndex(4, 36)); }, "3", "0"},
    {"key stations",           [] { return join(CMNGetKeyStations(0)); },  "3,10",   ""},
    {"global reach truck",     [] { return std::to_string(CMNGetGlobalReachLevelTruck(77)); }, "1", "1"},
};
// clang-format on

TEST_F(TruckDispatchTest, UnknownTruckFallsBackToTruckOne) {
    truckOne();
    // No truck 0 is registered, so lookups that go by the running truck meet an unknown one. The
    // item name still comes from truck 1, but image name and ingredients stay empty although truck
    // 1 has recipe 501: those two do not fall back.
    trucktest::runTruck(0);
    for (const auto& c : kUnknownTruckCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.call(), c.withTruckOne);
    }
}

TEST_F(TruckDispatchTest, NothingRegisteredGivesNeutralAnswersAndLogs) {
    trucktest::runTruck(0);
    for (const auto& c : kUnknownTruckCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.call(), c.withNothing);
    }
    EXPECT_TRUE(engine::logContains("no configuration for truck 1"));
}

TEST_F(TruckDispatchTest, UnknownRunningTruckChangesNothing) {
    auto& one = truckOne();
    trucktest::runTruck(0);
    // 9 is a marker: if the call fell back to truck 1 as the lookups do, the goal list would be
    // replaced. The empty call list shows that truck 1 was not even asked.
    LevelGoalType = {9};
    CMNSetLevelTarget(3, 1);
    CMNUpdateItemLevel();
    EXPECT_EQ(LevelGoalType, std::vector<int>{9});
    EXPECT_TRUE(one.calls.empty());
}

TEST_F(TruckDispatchTest, ItemIdsOutsideTheTableAreNotForwarded) {
    truckOne();
    for (int id : {-1, kItemSlots, 50}) {
        SCOPED_TRACE(id);
        const Item item = CMNGetItemDetails(id, 1);
        EXPECT_TRUE(item.upgradeCost.empty());
        EXPECT_TRUE(item.name.empty());
    }
    EXPECT_TRUE(engine::logContains("outside the item table"));
}

TEST_F(TruckDispatchTest, LevelScreenOfAnUnknownTruckOnlyResetsTheLevelRecord) {
    truckOne();
    // A booster is set first so that the -1 read afterwards can only come from the reset.
    GLV::getInstance()->setRecomBoost(kBoosterInstantCooking);
    CMNCfgOnLevelScreen(40, true);
    EXPECT_EQ(GLV::getInstance()->getRecomBoost(), -1);
    EXPECT_EQ(ItemStart, -1);
    EXPECT_EQ(RecipeEnd, -1);

    CMNCfgOnLevelScreen(1, false);
    EXPECT_EQ(ItemStart, 0);
    EXPECT_EQ(ItemEnd, 2);
    EXPECT_EQ(RecipeStart, 501);
    EXPECT_EQ(RecipeEnd, 502);
}

TEST_F(TruckDispatchTest, OrderGenerateRunsTheSetUpsThenTheOrders) {
    auto& one = truckOne();
    // Both globals come back as the 7 and 2 in the first order, so they must be set before
    // OrderGenerate.
    WhichLevel = 7;
    WhichSubLevel = 2;
    OrderGenerate(0);
    EXPECT_EQ(one.calls, (std::vector<std::string>{"setCommonConfig", "everyInit", "setItemConfig",
                                                   "generateOrders"}));
    EXPECT_EQ(CustOrder[0], (std::vector<int>{1, 7, 2}));
}

TEST_F(TruckDispatchTest, RunningTruckPicksTheConfiguration) {
    truckOne();
    auto& four = trucks.add(4);
    four.recipes[503] = {2, 0};
    trucktest::runTruck(4);
    EXPECT_EQ(CMNGetItemName(2), "T4:2");
    EXPECT_EQ(getItemImageName(503, 1), "T4_503_1");
    EXPECT_EQ(join(getIngredients(503, false)), "2,0");
    CMNSetLevelTarget(95, 3);
    EXPECT_EQ(LevelGoalType, std::vector<int>{4});
    EXPECT_EQ(LevelGoalValue, (std::vector<int>{95, 3}));
}

struct CoinCase {
    const char* name;
    int levelA, levelB;
    int expected;
};

// Level n takes the n-th price: level 2 of {5, 7} gives 7 and level 1 of {3, 5} gives 3, together
// 10. Level 3 has no price, which leaves only the 3; levels -1 and 0 add nothing.
TEST_F(TruckDispatchTest, ActivityCoinSumsIngredientPricesAtTheirCachedLevel) {
    auto& cfg = trucks.add(4);
    cfg.items[0] = makeItem(0, {0, 1}, {5, 7});
    cfg.items[1] = makeItem(1, {0, 1}, {3, 5});
    cfg.recipes[501] = {0, 1};
    cfg.recipes[502] = {0, 30};  // a corrupt table entry is skipped
    trucktest::runTruck(4);
    // clang-format off
    const CoinCase cases[] = {
        {"levels 2 and 1",         2,  1, 10},
        {"level beyond the prices", 3, 1, 3},
        {"locked and unwritten",   -1, 0, 0},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        cfg.items[0].level = c.levelA;
        cfg.items[1].level = c.levelB;
        EXPECT_EQ(getActivityCoin(501), c.expected);
    }
    EXPECT_EQ(getActivityCoin(599), 0);
    cfg.items[0].level = 1;
    EXPECT_EQ(getActivityCoin(502), 5);
}

class ExtraShiftTest : public TruckDispatchTest {
protected:
    void SetUp() override {
        TruckDispatchTest::SetUp();
        storeStandardLevelCounts();
        truckOne();
        for (int truck : {4, 5, 6, 7}) trucks.add(truck).levels = getTruckLevels(truck);
        RunningWorld = 2;  // trucks 5, 6, 7; truck 5 starts after global level 90
    }
};

// The answers with four digits read as truck times 1000 plus local level, so 7040 is truck 7 at
// level 40 and a wrong truck shows at once. levelBase chooses the truck: 90 is where truck 5
// starts, 120 where truck 6 does, and 200 lies past truck 7.
TEST_F(ExtraShiftTest, IndexAsksTheWorldsTruckThatHoldsTheLevel) {
    struct Case {
        int level, levelBase, expected;
    };
    // clang-format off
    const Case cases[] = {
        {5,  90,  kBoosterDoubleCoins},  // truck 5, its level 5
        {5,  120, 6005},  // truck 6 starts after 120
        {40, 160, 7040},
        {5,  200, 1005},  // past the world: truck 1, same local level
        {5,  50,  0},     // before the world: truck 5 with a level below 1
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.levelBase);
        EXPECT_EQ(CMNGetExtraShiftIndex(c.level, c.levelBase), c.expected);
    }
}

TEST_F(ExtraShiftTest, EnabledWhenEveryTierOfTheKeySpanIsDone) {
    trucks.add(4).stations = {90};
    auto& five = trucks.add(5);
    five.stations = {100, 110, 120};
    five.levels = 30;
    // Sub-levels are stored under the global level: truck 5 starts after 90, so its local levels 1
    // to 30 are 91 to 120. 3 marks a level with its tiers all done.
    for (int local = 1; local <= 30; ++local) setTruckSubLevel(5, 90 + local, 3);
    // 102 lies between stations 100 and 110, so levels 101 to 110 must be done. For 95 the span
    // opens after truck 4's station 90 and runs from 91 to 100.
    EXPECT_TRUE(CMNGetExtraShiftEnable(5, 102));   // span of local levels 11..20
    EXPECT_TRUE(CMNGetExtraShiftEnable(5, 95));    // first span, from truck 4's last station
    EXPECT_FALSE(CMNGetExtraShiftEnable(5, 120));  // past the last station

    // One level, 110, with only two tiers done closes its own span and leaves the first span open.
    setTruckSubLevel(5, 90 + 20, 2);
    EXPECT_FALSE(CMNGetExtraShiftEnable(5, 102));
    EXPECT_TRUE(CMNGetExtraShiftEnable(5, 95));
}

TEST_F(ExtraShiftTest, EmptyStationListsAnswerFalseWithoutReadingPastThem) {
    trucks.add(4).stations = {};
    auto& five = trucks.add(5);
    five.stations = {100, 110};
    for (int local = 1; local <= 30; ++local) setTruckSubLevel(5, 90 + local, 3);
    // 95 needs truck 4's last station, and an empty list has none, so the answer is false with a
    // log line. 105 lies between truck 5's own stations and does not need truck 4.
    EXPECT_FALSE(CMNGetExtraShiftEnable(5, 95));
    EXPECT_TRUE(CMNGetExtraShiftEnable(5, 105));
    EXPECT_TRUE(engine::logContains("truck 4 has no key stations"));

    five.stations = {};
    EXPECT_FALSE(CMNGetExtraShiftEnable(5, 105));
}

}  // namespace
