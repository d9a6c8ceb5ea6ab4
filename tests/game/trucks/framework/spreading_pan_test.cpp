// A topping cooked in its own pan that one tap puts onto every plate at once,
// on a small fixture kitchen: three plates (the third locked), an egg pan
// and a ham that a plate may hold first.
#include "trucks/framework/spreading_pan.h"

#include <gtest/gtest.h>

#include <string>

#include "core/globals.h"
#include "core/item.h"
#include "game/core/core_vis_fixture.h"
#include "game/trucks/framework/fixture_kitchen.h"
#include "trucks/framework/station_parts.h"
#include "trucks/framework/stations.h"
#include "trucks/framework/table_config.h"
#include "trucks/framework/topping_rules.h"
#include "trucks/framework/truck_layer.h"

namespace {

using fixturekitchen::box;

constexpr int kTruck = 35;  // not built: nothing else writes its items
// A plate counts as dish 501 in these tests once it holds both parts, so an egg alone leaves its
// recipe at -1.
constexpr int kHam = 1101, kEgg = 1102;
constexpr int kPan = 0, kPlates = 1;

// The pan fries for 2 s and burns 3 s later; two of three plates are bought.
const ItemRow kItems[] = {
    {0, "Pan", "Pan", "", 1, {0, 10}, {}, {2, 2}, {3, 3}, {1, 1}},
    {1, "Plate", "Plate", "", 1, {0, 10}, {}, {}, {}, {2, 3}},
};
const TruckTables kTables{kTruck, 1, kItems, {}, {}, {}, {}, {}, {}, {}, kGlobalLevelSwitches};
const std::vector<RecipeRule> kRules = {{501, {kHam, kEgg}, {}}};
const ToppingRule kEggRule{kEgg, {}, {}, 1};

class FixtureConfig : public TableTruckConfig {
public:
    FixtureConfig() : TableTruckConfig(kTables) {}
};

class EggKitchen : public KitchenScene<EggKitchen> {
public:
    // Builds the bare sprites only: plates under 10, 11 and 12 at x 100, 250 and 400, the pan
    // under 20. The lesson test uses that 20 both as its hint identity and to find the pan's
    // station.
    bool init() override {
        if (!engine::Layer::init()) return false;
        soundTimer = box(this, -1, engine::Vec2(-500, -500));
        for (int i = 0; i < 3; ++i) {
            MSSprite* plate = box(this, 10 + i, engine::Vec2(100 + 150 * i, 100));
            for (int tag : {kHam, kEgg}) fixturekitchen::hiddenPart(plate, tag);
            plates.push_back(plate);
        }
        pan = box(this, 20, engine::Vec2(300, 400));
        burnt = fixturekitchen::hiddenPart(pan, 1204);
        return true;
    }
    // Both stay empty because the test fixture calls build() itself, once the config is ready.
    void runConfigSetUps() override {}
    void setupPlayArea() override {}
    // Needs the plates and pan that init() made and a config whose items are already set.
    void build(TruckConfig* cfg) {
        lockSlotsAbove(plates, cfg, kPlates);
        SlotCooker::Hooks hooks;
        // Notes the time each cook starts with, so a test can check it without waiting for the
        // food.
        hooks.onStart = [this](MSSprite*, float t, float, bool) { cookTimes.push_back(t); };
        Plating::Params look;
        // Puts a real egg part on the plate, which is what the tests count with partCount.
        look.show = [](MSSprite* plate, MSSprite*) { addPart(plate, kEgg); };
        look.soundEach = true;
        // Filled before its row is added. The row is given the address of this member, so the pan
        // has to live as long as the kitchen and can't be a local.
        eggs = SpreadingPan(this, cfg, kPan, pan, plates, kEggRule, hooks, look);
        // In a lesson the 2 s fry becomes 1 s.
        eggs.setHintCook(HintCook::HalfItemTime);
        stations.add(spreadingPanRow(
            this, {.pan = &eggs, .item = kPan, .dishes = plates, .rule = kEggRule}));
        stations.add(
            dishRow(this, {.dishes = plates,
                           .item = kPlates,
                           .dish = {.rules = &kRules, .partItems = {{kHam, 15}, {kEgg, 11}}}}));
    }
    void tapStation(MSSprite* s, bool doubleTap = false) {
        fixturekitchen::tapStation(this, s, doubleTap);
    }

    std::vector<MSSprite*> plates;
    MSSprite* pan = nullptr;
    MSSprite* burnt = nullptr;
    std::vector<float> cookTimes;
    SpreadingPan eggs;

private:
    // The constructor is private, so the scene base needs friendship to create the kitchen.
    friend class KitchenScene<EggKitchen>;
    EggKitchen() : KitchenScene(kTruck) {}
};

class SpreadingPanTest : public coretest::CoreVisTest {
protected:
    // Order matters: the levels are stored before the config sets up its items, and build() comes
    // last because it reads that config. Level 1 picks the first value of each row: a 2 s fry and
    // two plates.
    void SetUp() override {
        CoreVisTest::SetUp();
        setItemLevel(kTruck, kPan, 1);
        setItemLevel(kTruck, kPlates, 1);
        cfg.setItemConfig();
        runScene(EggKitchen::createScene());
        kitchen = dynamic_cast<EggKitchen*>(scene()->getChildren().at(0));
        ASSERT_NE(kitchen, nullptr);
        kitchen->build(&cfg);
    }
    void TearDown() override {
        // The hint flag is a global, so a lesson left on would carry over into the next test.
        isHintAvailable = false;
        CoreVisTest::TearDown();
    }
    // Counts the requests so far whose name contains the text. The list keeps growing during a
    // test, so a check on one tap compares the count before and after it.
    int soundsOf(const std::string& name) {
        int n = 0;
        for (const std::string& r : sound().requests()) n += r.find(name) != std::string::npos;
        return n;
    }
    FixtureConfig cfg;
    EggKitchen* kitchen = nullptr;
};

TEST_F(SpreadingPanTest, OneCookedEggGoesOntoEveryBoughtPlateThatHasNone) {
    MSSprite* pan = kitchen->pan;
    MSSprite* first = kitchen->plates[0];
    MSSprite* second = kitchen->plates[1];
    MSSprite* locked = kitchen->plates[2];
    addPart(first, kHam);  // a ham first: the egg makes the dish
    // The ham was added directly, so its step is set by hand; the egg then takes this plate from 1
    // to 2.
    first->setActionStep(1);

    kitchen->tapStation(pan);
    EXPECT_TRUE(pan->getIsBusy());
    kitchen->tapStation(pan);
    EXPECT_TRUE(pan->getIsBusy()) << "a tap while it fries changes nothing";
    // 1.9 s and then 2.1 s in all bracket the 2 s fry.
    runFor(1.9f);
    EXPECT_FALSE(pan->getIsItemReady());
    runFor(0.2f);
    ASSERT_TRUE(pan->getIsItemReady());

    const int before = soundsOf("extra item add");
    kitchen->tapStation(pan);
    EXPECT_EQ(partCount(first, kEgg), 1);
    EXPECT_EQ(partCount(second, kEgg), 1) << "an empty plate takes one too";
    EXPECT_EQ(partCount(locked, kEgg), 0) << "a plate not bought takes none";
    EXPECT_EQ(first->getReceipe(), 501);
    EXPECT_TRUE(first->getIsItemReady());
    EXPECT_EQ(second->getReceipe(), -1);
    EXPECT_EQ(first->getActionStep(), 2);
    EXPECT_EQ(second->getActionStep(), 1);
    EXPECT_EQ(soundsOf("extra item add") - before, 2) << "one sound a plate";
    EXPECT_FALSE(pan->getIsItemReady()) << "the pan is empty again";
    EXPECT_FALSE(pan->getIsBusy());
}

// Both bought plates already hold an egg and the third is locked, so the tap finds no taker.
TEST_F(SpreadingPanTest, WithNoPlateToTakeItTheEggWaitsAndBurnsAndGoesOnADoubleTap) {
    MSSprite* pan = kitchen->pan;
    for (int i = 0; i < 2; ++i) {
        addPart(kitchen->plates[i], kEgg);
        kitchen->plates[i]->setActionStep(1);
    }
    kitchen->tapStation(pan);
    runFor(2.1f);
    kitchen->tapStation(pan);
    EXPECT_TRUE(pan->getIsItemReady()) << "no plate takes it: it stays";
    // 5.2 s since the first tap, just past the 2 s fry plus 3 s to burn.
    runFor(3.1f);
    ASSERT_TRUE(pan->getIsBurned());
    kitchen->tapStation(pan);
    EXPECT_TRUE(pan->getIsBurned()) << "a single tap never plates burnt food";
    kitchen->tapStation(pan, true);
    runFor(0.5f);
    EXPECT_EQ(soundsOf("dustbin throw"), 1);
    EXPECT_FALSE(pan->getIsBurned());
    EXPECT_FALSE(pan->getIsItemReady());
    kitchen->tapStation(pan);
    EXPECT_TRUE(pan->getIsBusy()) << "the emptied pan fries again";
}

TEST_F(SpreadingPanTest, ALessonFriesInHalfTheTimeAndTheRegistryNamesTheSpreadingTopping) {
    isHintAvailable = true;
    HintIdentity = 20;
    kitchen->tapStation(kitchen->pan);
    ASSERT_EQ(kitchen->cookTimes.size(), 1u);
    EXPECT_FLOAT_EQ(kitchen->cookTimes[0], 1.0f);
    const Station* s = kitchen->getStations().find(20);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->role, StationRole::Topping);
    EXPECT_TRUE(s->stock.spreads);
    EXPECT_EQ(s->output.part, kEgg);
    // The station lists the locked plate too; whether a plate is bought matters only when the egg
    // is spread.
    EXPECT_EQ(s->output.targets.size(), 3u);
    EXPECT_EQ(s->cooking.hintCook, HintCook::HalfItemTime);
}

}  // namespace
