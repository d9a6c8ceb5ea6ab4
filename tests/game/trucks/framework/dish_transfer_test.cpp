// A dish that goes into a cooker to finish, and the cooker it is served and
// thrown away from, on a small fixture kitchen: two plates, a two-slot oven
// with an item table of its own.
#include "trucks/framework/dish_transfer.h"

#include <gtest/gtest.h>

#include <string>

#include "core/globals.h"
#include "core/item.h"
#include "game/core/core_vis_fixture.h"
#include "game/trucks/framework/fixture_kitchen.h"
#include "trucks/framework/served_cooker.h"
#include "trucks/framework/stations.h"
#include "trucks/framework/table_config.h"
#include "trucks/framework/topping_rules.h"
#include "trucks/framework/truck_layer.h"

namespace {

using fixturekitchen::box;

constexpr int kTruck = 35;  // not built: nothing else writes its items
constexpr int kBase = 1101, kTopping = 1102;
constexpr int kOven = 0, kPlates = 1;

// The oven bakes for 2 s and burns 3 s later; two slots and two plates.
const ItemRow kItems[] = {
    {0, "Oven", "Oven", "", 1, {0, 10}, {}, {2, 2}, {3, 3}, {2, 2}},
    {1, "Plate", "Plate", "", 1, {0, 10}, {}, {}, {}, {2, 2}},
};
const TruckTables kTables{kTruck, 1, kItems, {}, {}, {}, {}, {}, {}, {}, kGlobalLevelSwitches};
const std::vector<RecipeRule> kRules = {{502, {kBase, kTopping}, {}}, {501, {kBase}, {kTopping}}};

class FixtureConfig : public TableTruckConfig {
public:
    FixtureConfig() : TableTruckConfig(kTables) {}
};

class OvenKitchen : public KitchenScene<OvenKitchen> {
public:
    bool init() override {
        if (!engine::Layer::init()) return false;
        soundTimer = box(this, -1, engine::Vec2(-500, -500));
        for (int i = 0; i < 2; ++i) {
            MSSprite* plate = box(this, 10 + i, engine::Vec2(100 + 150 * i, 100));
            for (int tag : {kBase, kTopping}) fixturekitchen::hiddenPart(plate, tag);
            plates.push_back(plate);
            ovens.push_back(box(this, 20 + i, engine::Vec2(100 + 150 * i, 400)));
        }
        return true;
    }
    void runConfigSetUps() override {}
    void setupPlayArea() override {}
    // The line, the transfer and the two stations, once the item table is read.
    void build(TruckConfig* cfg) {
        SlotCooker::Hooks hooks;
        hooks.onStart = [this](MSSprite* slot, float, float, bool) {
            started.push_back(slot->getReceipe());
        };
        line = SlotCooker(this, cfg, kOven, ovens, hooks);
        line.hintCook = HintCook::HalfItemTime;
        transfer = DishTransfer(this, &line);
        stations.add(loadingDishRow({.dishes = plates,
                                     .item = kPlates,
                                     .transfer = &transfer,
                                     .dish = {.rules = &kRules, .loadsInto = 20}}));
        stations.add(servedCookerRow(
            this,
            {.slots = ovens, .item = kOven, .cooking = {.hintCook = HintCook::HalfItemTime}}));
    }
    // A plate holding these parts, with its recipe worked out.
    void lay(MSSprite* plate, std::initializer_list<int> parts) {
        for (int tag : parts) {
            addPart(plate, tag);
            plate->setActionStep(plate->getActionStep() + 1);
        }
        updateRecipe(plate);
    }
    void tapStation(MSSprite* s, bool doubleTap = false) {
        fixturekitchen::tapStation(this, s, doubleTap);
    }

    std::vector<MSSprite*> plates, ovens;
    std::vector<int> started;
    SlotCooker line;
    DishTransfer transfer;

private:
    friend class KitchenScene<OvenKitchen>;
    OvenKitchen() : KitchenScene(kTruck) {}
};

class DishTransferTest : public coretest::CoreVisTest {
protected:
    void SetUp() override {
        CoreVisTest::SetUp();
        setItemLevel(kTruck, kOven, 1);
        setItemLevel(kTruck, kPlates, 1);
        cfg.setItemConfig();
        runScene(OvenKitchen::createScene());
        kitchen = dynamic_cast<OvenKitchen*>(scene()->getChildren().at(0));
        ASSERT_NE(kitchen, nullptr);
        kitchen->build(&cfg);
    }
    void TearDown() override {
        isHintAvailable = false;
        CoreVisTest::TearDown();
    }
    int dustbinSounds() {
        int n = 0;
        for (const std::string& r : sound().requests())
            n += r.find("dustbin throw") != std::string::npos;
        return n;
    }
    FixtureConfig cfg;
    OvenKitchen* kitchen = nullptr;
};

TEST_F(DishTransferTest, ATappedDishGoesIntoTheFirstFreeSlotWithItsRecipe) {
    MSSprite* plate = kitchen->plates[0];
    MSSprite* second = kitchen->plates[1];
    kitchen->tapStation(plate);
    EXPECT_TRUE(kitchen->started.empty()) << "an empty plate ignores taps";

    kitchen->lay(plate, {kBase, kTopping});
    ASSERT_EQ(plate->getReceipe(), 502);
    kitchen->tapStation(plate);
    MSSprite* oven = kitchen->ovens[0];
    EXPECT_EQ(kitchen->started, std::vector<int>{502});
    EXPECT_TRUE(oven->getIsBusy());
    EXPECT_EQ(oven->getReceipe(), 502);
    EXPECT_EQ(oven->getActionStep(), 1);
    EXPECT_EQ(plate->getActionStep(), 0) << "the plate went home empty";
    EXPECT_EQ(plate->getReceipe(), -1);

    kitchen->lay(plate, {kBase});
    kitchen->tapStation(plate);
    EXPECT_EQ(kitchen->ovens[1]->getReceipe(), 501);
    kitchen->lay(second, {kBase});
    kitchen->tapStation(second);
    EXPECT_EQ(second->getReceipe(), 501) << "no slot is free: the dish waits";
    EXPECT_EQ(kitchen->started.size(), 2u);

    runFor(2.1f);
    EXPECT_TRUE(oven->getIsItemReady());
    // A dish on its way to the dustbin is busy: it goes into no slot.
    second->setIsBusy(true);
    EXPECT_EQ(kitchen->transfer.tap(second), DishTransfer::Result::Busy);
    second->setIsBusy(false);
    EXPECT_FALSE(oven->getIsBusy());
    EXPECT_EQ(oven->getReceipe(), 502) << "the baked food keeps the dish's recipe";
    kitchen->tapStation(second);
    EXPECT_EQ(second->getReceipe(), 501) << "a cooked slot is not free either";
}

TEST_F(DishTransferTest, ALessonBakesInHalfTheItemsTime) {
    isHintAvailable = true;
    HintIdentity = -1;
    kitchen->lay(kitchen->plates[0], {kBase});
    kitchen->tapStation(kitchen->plates[0]);
    runFor(0.9f);
    EXPECT_FALSE(kitchen->ovens[0]->getIsItemReady());
    runFor(0.2f);
    EXPECT_TRUE(kitchen->ovens[0]->getIsItemReady());
    runFor(5);
    EXPECT_FALSE(kitchen->ovens[0]->getIsBurned()) << "nothing burns during a lesson";
}

// A double tap always means the dustbin: a dish with food flies there, and a
// dish whose first tap of the pair has just put it into a slot has that
// slot's food thrown instead. Once the pair's window has passed, an empty
// dish throws nothing.
TEST_F(DishTransferTest, ADoubleTapThrowsTheDishEvenWhenItsFirstTapLoadedIt) {
    MSSprite* plate = kitchen->plates[0];
    MSSprite* oven = kitchen->ovens[0];
    kitchen->lay(plate, {kBase});
    kitchen->tapStation(plate);
    ASSERT_TRUE(oven->getIsBusy());
    kitchen->tapStation(plate, true);
    runFor(0.5f);
    EXPECT_EQ(dustbinSounds(), 1);
    EXPECT_FALSE(oven->getIsBusy());
    EXPECT_EQ(oven->getReceipe(), -1) << "the oven is empty again";
    runFor(3);
    EXPECT_FALSE(oven->getIsItemReady()) << "its bake was cancelled";

    kitchen->lay(plate, {kBase});
    kitchen->tapStation(plate);
    runFor(0.5f);  // past the double-tap window
    kitchen->tapStation(plate, true);
    runFor(0.5f);
    EXPECT_EQ(dustbinSounds(), 1) << "a later double tap on the empty plate throws nothing";
    EXPECT_TRUE(oven->getIsBusy());

    // With every slot taken the first tap loads nothing: the dish itself goes.
    kitchen->lay(kitchen->plates[1], {kBase});
    kitchen->tapStation(kitchen->plates[1]);
    kitchen->lay(plate, {kBase, kTopping});
    kitchen->tapStation(plate);
    kitchen->tapStation(plate, true);
    runFor(0.5f);
    EXPECT_EQ(dustbinSounds(), 2);
    EXPECT_EQ(plate->getActionStep(), 0);
}

// The oven is served like a dish; burnt food is only ever thrown away.
TEST_F(DishTransferTest, AServedCookerKeepsBurntFoodForTheDustbin) {
    const Station* oven = kitchen->getStations().find(20);
    ASSERT_NE(oven, nullptr);
    EXPECT_EQ(oven->role, StationRole::Cooker);
    EXPECT_TRUE(oven->cooking.served);
    EXPECT_EQ(oven->cooking.hintCook, HintCook::HalfItemTime);
    EXPECT_EQ(kitchen->getStations().find(10)->dish.loadsInto, 20);

    MSSprite* slot = kitchen->ovens[0];
    kitchen->lay(kitchen->plates[0], {kBase});
    kitchen->tapStation(kitchen->plates[0]);
    kitchen->tapStation(slot, true);
    runFor(0.5f);
    EXPECT_EQ(dustbinSounds(), 0) << "a baking slot is not thrown";
    runFor(1.6f + 3.1f);
    ASSERT_TRUE(slot->getIsBurned());
    kitchen->tapStation(slot);
    EXPECT_TRUE(slot->getIsBurned()) << "a single tap keeps burnt food";
    EXPECT_TRUE(slot->getIsItemReady());
    kitchen->tapStation(slot, true);
    runFor(0.5f);
    EXPECT_EQ(dustbinSounds(), 1);
    EXPECT_FALSE(slot->getIsBurned());
    EXPECT_EQ(slot->getActionStep(), 0);
}

}  // namespace
