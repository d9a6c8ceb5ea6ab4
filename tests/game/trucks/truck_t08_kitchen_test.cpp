// The meatball kitchen's own facts, beyond the shared kitchen contract: the
// recipe rules of its plates and glasses, where a topping goes, and the
// pastry pan that fills every free plate and loses what finds none.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/glv.h"
#include "core/item.h"
#include "core/level_numbers.h"
#include "core/progress.h"
#include "core/store.h"
#include "core/truck_dispatch.h"
#include "game/trucks/kitchen_fixture.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/framework/topping_rules.h"
#include "trucks/t08_meatball/t8_kitchen_parts.h"
#include "trucks/t08_meatball/t8_meatball.h"
#include "trucks/t08_meatball/t8_station_ids.h"

namespace {

using namespace t8parts;

class MeatballKitchenTest : public trucktest::KitchenTest {
protected:
    void SetUp() override {
        KitchenTest::SetUp();
        bootTruck(8);
    }

    // The kitchen of a level as the level select starts it (reach: that
    // level), 3 s in: the unlock highlights are over.
    T8_Meatball* build(int local, int tier) {
        setReachLevel(8, std::max(local, getReachLevel(8) - 200));
        CMNCfgOnLevelScreen(8, true);
        for (const auto& [item, level] : upgrades) setItemLevel(8, item, level);
        CMNCfgOnLevelScreen(8, false);
        return kitchen = KitchenTest::build<T8_Meatball>(200 + local, tier, 3);
    }

    T8_Meatball* kitchen = nullptr;
    std::vector<std::pair<int, int>> upgrades;
};

TEST_F(MeatballKitchenTest, PlatesNameTheirDishByThePartsOnThem) {
    build(30, 3);
    expectRecipes({
        {t8station::kJuiceGlass1, {kJuice}, 509},
        {t8station::kPastryPlate1, {kPastry}, 510},
        {t8station::kMeatballPlate1, {kRice}, -1},
        {t8station::kMeatballPlate1, {kMeatball}, 501},
        {t8station::kMeatballPlate1, {kMeatball, kBroccoli}, 502},
        {t8station::kMeatballPlate1, {kMeatball, kRice}, 503},
        {t8station::kMeatballPlate1, {kMeatball, kRice, kBroccoli}, 504},
        {t8station::kPumpkinPlate1, {kPumpkin}, -1},
        {t8station::kPumpkinPlate1, {kPumpkin, kBeans, kSausage}, -1},
        {t8station::kPumpkinPlate1, {kPumpkin, kBread}, 505},
        {t8station::kPumpkinPlate1, {kPumpkin, kBread, kBeans}, 506},
        {t8station::kPumpkinPlate1, {kPumpkin, kBread, kSausage}, 507},
        {t8station::kPumpkinPlate1, {kPumpkin, kSausage, kBread, kBeans}, 508},
    });
}

// A topping goes on the first plate that holds the base and lacks it; a plate
// without its meatball never takes one.
TEST_F(MeatballKitchenTest, ToppingsGoOnTheFirstPlateThatHoldsTheBase) {
    upgrades = {{4, 3}};
    build(30, 3);
    const auto& line = kitchen->getMeatball();
    kitchen->resetItem(line.plates[0]);
    addPart(line.plates[0], kMeatball);
    addPart(line.plates[0], kRice);
    line.plates[0]->setActionStep(2);
    addPart(line.plates[1], kMeatball);
    line.plates[1]->setActionStep(1);
    runFor(0.5f);
    ASSERT_TRUE(tap(line.toppings[1].storage));  // rice
    EXPECT_EQ(partCount(line.plates[1], kRice), 1);
    EXPECT_EQ(partCount(line.plates[0], kRice), 1);
    EXPECT_EQ(partCount(line.plates[2], kRice), 0) << "plate 2 has no meatball";
    kitchen->updateRecipe(line.plates[1]);
    EXPECT_EQ(line.plates[1]->getReceipe(), 503);
}

// One batch fills every free pastry plate; a batch with none free is lost.
TEST_F(MeatballKitchenTest, ThePastryPanFillsEveryFreePlateAndLosesTheRest) {
    upgrades = {{10, 3}};
    build(30, 3);
    MSSprite* pan = station(t8station::kPastryPan);
    ASSERT_NE(pan, nullptr);
    ASSERT_TRUE(tap(pan));
    EXPECT_TRUE(pan->getIsBusy());
    runFor(3.2f);  // the pan's time at upgrade level 3
    for (int j = 0; j < 3; ++j)
        EXPECT_EQ(station(t8station::kPastryPlate1 + j)->getReceipe(), 510) << j;
    EXPECT_FALSE(pan->getIsBusy());
    EXPECT_EQ(kitchen->getLostPastries(), 0);
    runFor(0.5f);
    ASSERT_TRUE(tap(pan));
    runFor(3.2f);
    EXPECT_EQ(kitchen->getLostPastries(), 3);
    for (int j = 0; j < 3; ++j)
        EXPECT_EQ(partCount(station(t8station::kPastryPlate1 + j), kPastry), 1) << j;
}

// Every pan's and plate's food layer lies by its corner at the station's
// origin: a picture of the station's size, each piece drawn where it lies.
TEST_F(MeatballKitchenTest, FoodLayersCoverTheirPanOrPlateFromItsCorner) {
    build(30, 3);
    using namespace t8station;
    expectPicturesCoverTheirStations({
        {kMeatballPan1, "MBPan2.png"},
        {kMeatballPan1, "MBPan3.png"},
        {kMeatballPan1, "MBPan7.png"},
        {kMeatballPan1, "MBPan12.png"},
        {kMeatballPlate1, "MBPalate2.png"},
        {kMeatballPlate1, "MBPalate3.png"},
        {kMeatballPlate1, "MBPalate4.png"},
        {kPastryPan, "MBPastryPan3.png"},
        {kPastryPan, "MBPastryPan4.png"},
        {kPastryPan, "MBPastryPan5.png"},
        {kPastryPan, "MBPastryPan6.png"},
        {kPastryPlate1, "MBPastryPlate2.png"},
        {kPumpkinPan1, "MBPPPan2.png"},
        {kPumpkinPan1, "MBPPPan5.png"},
        {kPumpkinPlate1, "MBPPPlate2.png"},
        {kPumpkinPlate1, "MBPPPlate4.png"},
        {kPumpkinPlate1, "MBPPPlate6.png"},
        {kPumpkinPlate1, "MBPPPlate7.png"},
    });
}

// The juicer pours by itself and fills every usable glass at once.
// The juicer holds its own glass, under the juice that rises in it, each
// lying by its corner at (28, 30); a served glass's pictures cover it from
// its corner.
TEST_F(MeatballKitchenTest, TheJuicersGlassLiesUnderItsJuice) {
    upgrades = {{3, 2}};
    build(30, 3);
    MSSprite* juicer = station(t8station::kJuicer);
    ASSERT_NE(juicer, nullptr);
    std::vector<std::string> drawn;
    for (engine::Node* child : trucktest::inDrawingOrder(juicer))
        drawn.push_back(child->getDisplayFrameName());
    ASSERT_GE(drawn.size(), 2u);
    EXPECT_EQ(drawn[0], "T8MBJuiceGlass1.png");
    EXPECT_EQ(drawn[1], "T8MBJuiceGlass2.png");
    engine::Node* glass = trucktest::childShowing(juicer, "T8MBJuiceGlass1.png");
    ASSERT_NE(glass, nullptr);
    EXPECT_EQ(trucktest::cornerIn(glass), engine::Vec2(28, 30));
    EXPECT_EQ(glass->getTag(), 101);
    EXPECT_EQ(glass->getLocalZOrder(), 1);
    EXPECT_TRUE(glass->isVisible());
    MSSprite* served = station(t8station::kJuiceGlass1);
    for (engine::Node* child : served->getChildren())
        EXPECT_EQ(trucktest::cornerIn(child), engine::Vec2()) << child->getDisplayFrameName();
}

TEST_F(MeatballKitchenTest, OnePourFillsEveryFreeGlass) {
    upgrades = {{3, 2}};
    build(30, 3);
    runFor(2.5f);  // the first pour began as the level started: 5 s at upgrade level 2
    EXPECT_EQ(station(t8station::kJuiceGlass1)->getReceipe(), 509);
    EXPECT_EQ(station(t8station::kJuiceGlass2)->getReceipe(), 509);
    EXPECT_EQ(station(t8station::kJuiceGlass3)->getReceipe(), -1) << "glass 2 is locked";
    EXPECT_EQ(station(t8station::kJuiceGlass3)->getOpacity(), 254);
    // A filled glass has sprung back, and so has its drink.
    runFor(0.3f);
    MSSprite* glass = station(t8station::kJuiceGlass1);
    EXPECT_FLOAT_EQ(glass->getScaleX(), 1);
    EXPECT_FLOAT_EQ(glass->getScaleY(), 1);
    for (engine::Node* c : glass->getChildren())
        if (c->getTag() == kJuice) {
            EXPECT_TRUE(c->isVisible());
            EXPECT_FLOAT_EQ(c->getScaleY(), 1);
        }
    // The pour's stream and pouring part stop with it.
    int pourParts = 0;
    for (engine::Node* c : station(t8station::kJuicer)->getChildren())
        if (c->getTag() == kPouringPart || c->getTag() == kPourStream) {
            ++pourParts;
            EXPECT_EQ(c->getNumberOfRunningActions(), 0u) << c->getTag();
        }
    EXPECT_EQ(pourParts, 2);
}

// An empty glass stands hidden at its home scale: the pour shows it, and a
// served glass is hidden again and asks for the next pour.
TEST_F(MeatballKitchenTest, AnEmptyGlassStandsHiddenAtItsHomeScaleUntilAPourFillsIt) {
    upgrades = {{3, 2}};
    build(30, 3);
    MSSprite* g0 = station(t8station::kJuiceGlass1);
    MSSprite* g1 = station(t8station::kJuiceGlass2);
    for (MSSprite* g : {g0, g1}) {
        EXPECT_FALSE(g->isVisible()) << g->getIdentity();
        EXPECT_FLOAT_EQ(g->getScaleX(), 1) << g->getIdentity();
        EXPECT_FLOAT_EQ(g->getScaleY(), 1) << g->getIdentity();
    }
    runFor(5.3f);  // the level's first pour, 5 s at upgrade level 2
    for (MSSprite* g : {g0, g1}) {
        EXPECT_EQ(g->getReceipe(), 509);
        EXPECT_TRUE(g->isVisible()) << g->getIdentity();
    }
    EXPECT_FALSE(station(t8station::kJuiceGlass3)->isVisible()) << "a locked glass stays hidden";
    kitchen->resetItem(g1);
    EXPECT_FALSE(g1->isVisible()) << "a served glass is hidden again";
    EXPECT_FLOAT_EQ(g1->getScaleX(), 1) << "at its home scale";
    EXPECT_TRUE(station(t8station::kJuicer)->getIsBusy()) << "and asks for the next pour";
    runFor(1.0f);
    EXPECT_FALSE(g1->isVisible()) << "hidden while the pour runs";
    runFor(4.3f);
    EXPECT_EQ(g1->getReceipe(), 509);
    EXPECT_TRUE(g1->isVisible());
    EXPECT_FLOAT_EQ(g1->getScaleX(), 1);
}

// A pumpkin pan's gravy simmers in its own frames as it cooks, and the cooked
// gravy keeps simmering while it turns burnt.
TEST_F(MeatballKitchenTest, GravySimmersInItsFramesUntilItBurns) {
    build(30, 3);
    const auto& line = kitchen->getPumpkin();
    MSSprite* pan = line.pans[0];
    ASSERT_TRUE(tap(line.storage));
    ASSERT_TRUE(pan->getIsBusy());
    auto gravy = [pan](int tag) {
        for (engine::Node* c : pan->getChildren())
            if (c->getTag() == tag) return static_cast<MSSprite*>(c);
        return static_cast<MSSprite*>(nullptr);
    };
    runFor(0.25f);
    const std::string raw = gravy(slot::kRaw)->getDisplayFrameName();
    EXPECT_EQ(raw.rfind("MBPumGravyRaw", 0), 0u) << raw;
    runFor(0.2f);
    EXPECT_NE(gravy(slot::kRaw)->getDisplayFrameName(), raw) << "the raw gravy's frames run";
    runFor(7.0f);  // cooked at upgrade level 1: the burn look has begun
    ASSERT_TRUE(pan->getIsItemReady());
    const std::string ready = gravy(slot::kCooked)->getDisplayFrameName();
    EXPECT_EQ(ready.rfind("MBPumGravyReady", 0), 0u) << ready;
    runFor(0.2f);
    EXPECT_NE(gravy(slot::kCooked)->getDisplayFrameName(), ready)
        << "the cooked gravy's frames run on while it burns";
}

}  // namespace
