// The surf and turf kitchen's own rules on the fake clock: grillers fed by
// two storages whose food keeps to its own toppings, the mixer whose one
// blend fills every free glass, and the fridge batch that is lost when every
// plate is full. What every kitchen keeps is in truck_kitchen_contract_test.cpp.
#include <gtest/gtest.h>

#include "core/globals.h"
#include "core/level_numbers.h"
#include "core/progress.h"
#include "engine/node_query.h"
#include "game/trucks/kitchen_fixture.h"
#include "trucks/framework/topping_rules.h"
#include "trucks/t12_surfturf/t12_item_ids.h"
#include "trucks/t12_surfturf/t12_kitchen_parts.h"
#include "trucks/t12_surfturf/t12_station_ids.h"
#include "trucks/t12_surfturf/t12_surf_turf.h"

namespace {

using namespace t12parts;
using namespace t12station;

class SurfTurfKitchenTest : public trucktest::KitchenTest {
protected:
    void SetUp() override {
        KitchenTest::SetUp();
        bootTruck(12, 30, {501, 507, 511});
    }
    // Level 30 tier 2, everything owned, 3 s in: the unlock highlights are over.
    QorT12_SurfTurf* build() {
        return kitchen = KitchenTest::build<QorT12_SurfTurf>(getLevelNumPref(12) + 30, 2, 3);
    }
    // Grills what the storage holds (level 1: 7 s) and moves it to a plate.
    void grillOntoPlate(int storage, int griller = 0) {
        tap(station(storage));
        runFor(7.1f);
        tap(station(kGriller1 + griller));
        runFor(0.5f);
    }

    QorT12_SurfTurf* kitchen = nullptr;
};

TEST_F(SurfTurfKitchenTest, EachStoragesFoodKeepsToItsOwnToppings) {
    build();
    tap(station(kSausageStorage));
    tap(station(kMeatStorage));
    EXPECT_EQ(station(kGriller1)->getReceipe(), kTacoFood);
    EXPECT_EQ(station(kGriller2)->getReceipe(), kSurfTurfFood);
    EXPECT_EQ(station(kGriller3)->getOpacity(), 254) << "two grillers at level 1";
    tap(station(kMeatStorage));  // both grillers busy: nothing starts
    EXPECT_FALSE(station(kGriller3)->getIsBusy());
    runFor(7.1f);
    tap(station(kGriller2));  // the surf and turf goes on plate 1
    tap(station(kGriller1));  // the taco on plate 2
    runFor(0.5f);
    MSSprite* surf = station(kFoodPlate1);
    MSSprite* taco = station(kFoodPlate2);
    EXPECT_EQ(surf->getReceipe(), 507);
    EXPECT_EQ(taco->getReceipe(), 501);

    tap(station(kCabbageTopping));  // cabbage only on a taco
    EXPECT_EQ(partCount(surf, kCabbage), 0);
    EXPECT_EQ(taco->getReceipe(), 502);
    tap(station(kShrimpTopping));  // shrimp only on a surf and turf
    EXPECT_EQ(surf->getReceipe(), 508);
    tap(station(kShrimpTopping));  // once a dish
    EXPECT_EQ(partCount(surf, kShrimp), 1);
    tap(station(kOnionTopping));
    tap(station(kAsparagusTopping));
    EXPECT_EQ(taco->getReceipe(), 504);
    EXPECT_EQ(surf->getReceipe(), 510);
    EXPECT_EQ(surf->getActionStep(), 3);
}

TEST_F(SurfTurfKitchenTest, BurntFoodFliesAsItsOwnBurntPiece) {
    LevelGoalType = {6, 0};
    build();
    tap(station(kMeatStorage));
    runFor(7.1f + 20.2f);
    MSSprite* griller = station(kGriller1);
    ASSERT_TRUE(griller->getIsBurned());
    tap(griller);
    EXPECT_TRUE(griller->getIsBurned()) << "a single tap keeps it";
    doubleTap(griller);
    EXPECT_TRUE(griller->getIsBusy());
    int flying = 0;
    for (engine::Node* c : griller->getChildren())
        if (c->isVisible() && (c->getTag() == kMeatBurnt || c->getTag() == kSausageBurnt))
            flying += c->getTag() == kMeatBurnt ? 1 : 100;
    EXPECT_EQ(flying, 1) << "the meat's burnt piece, no sausage";
    runFor(0.5f);
    EXPECT_FALSE(griller->getIsBurned());
    EXPECT_EQ(griller->getReceipe(), -1);
}

TEST_F(SurfTurfKitchenTest, OneBlendFillsEveryFreeGlassAndTheStrawberryTopsOne) {
    setItemLevel(12, t12item::kMixer, 2);  // two glasses, 5 s a blend
    build();
    runFor(2.5f);  // the blend that started with the level is over
    MSSprite* g0 = station(kGlass1);
    MSSprite* g1 = station(kGlass2);
    EXPECT_EQ(g0->getReceipe(), 505);
    EXPECT_EQ(g1->getReceipe(), 505);
    EXPECT_EQ(station(kGlass3)->getOpacity(), 254);
    EXPECT_FALSE(station(kMixer)->getIsBusy());
    tap(station(kStrawberryTopping));
    EXPECT_EQ(g0->getReceipe(), 506) << "glasses are topped from the first";
    tap(station(kStrawberryTopping));
    EXPECT_EQ(g1->getReceipe(), 506);

    kitchen->resetItem(g1);
    EXPECT_TRUE(station(kMixer)->getIsBusy()) << "an emptied glass starts a blend";
    runFor(5.2f);
    EXPECT_EQ(g1->getReceipe(), 505);
    EXPECT_EQ(g0->getReceipe(), 506) << "a full glass is not filled again";
}

// A double tap on a glass that holds a smoothie throws it away: the glass
// flies to the dustbin, comes back empty and the mixer blends for it again.
TEST_F(SurfTurfKitchenTest, ADoubleTapThrowsAGlasssSmoothie) {
    setItemLevel(12, t12item::kMixer, 2);  // two glasses, 5 s a blend
    enterLevel(getLevelNumPref(12) + 30, 2);
    LevelGoalType = {1, 0};  // the dustbin is allowed
    kitchen = dynamic_cast<QorT12_SurfTurf*>(startKitchen(3));
    ASSERT_NE(kitchen, nullptr);
    runFor(2.5f);
    MSSprite* glass = station(kGlass1);
    ASSERT_EQ(glass->getReceipe(), 505);
    tap(station(kStrawberryTopping));
    ASSERT_EQ(glass->getReceipe(), 506);
    doubleTap(glass);
    EXPECT_TRUE(glass->getIsBusy()) << "it flies to the dustbin";
    runFor(1.5f);
    EXPECT_FALSE(glass->getIsBusy());
    EXPECT_EQ(partCount(glass, kStrawberry), 0);
    EXPECT_TRUE(station(kMixer)->getIsBusy()) << "the emptied glass starts a blend";
    runFor(5.2f);
    EXPECT_EQ(glass->getReceipe(), 505);
}

TEST_F(SurfTurfKitchenTest, AFridgeBatchWithEveryPlateFullIsLost) {
    build();  // the fridge at level 1: one plate, 7 s a batch
    tap(station(kFridge));
    EXPECT_TRUE(station(kFridge)->getIsBusy());
    runFor(7.2f);
    MSSprite* plate = station(kIcePlate1);
    EXPECT_EQ(plate->getReceipe(), 511);
    EXPECT_EQ(station(kIcePlate2)->getOpacity(), 254);
    tap(station(kFridge));
    EXPECT_TRUE(station(kFridge)->getIsBusy()) << "it runs with no plate free";
    runFor(7.2f);
    EXPECT_FALSE(station(kFridge)->getIsBusy());
    EXPECT_EQ(plate->getActionStep(), 1) << "the full plate took nothing more";
    EXPECT_EQ(station(kIcePlate2)->getActionStep(), 0);
}

// A full dish shows each of its layers as a piece of its own: the taco's
// shell, its two sausages and its front fold, a shred of cabbage on each
// sausage and four onion rings; the surf and turf's meat with its shrimp and
// asparagus; the ice cream's three scoops in their bowl.
TEST_F(SurfTurfKitchenTest, AFullDishShowsEachOfItsLayersApart) {
    build();
    grillOntoPlate(kSausageStorage);
    grillOntoPlate(kMeatStorage);
    for (int topping : {kCabbageTopping, kOnionTopping, kShrimpTopping, kAsparagusTopping}) {
        tap(station(topping));
        runFor(0.5f);
    }
    tap(station(kFridge));
    runFor(7.5f);
    ASSERT_EQ(station(kFoodPlate1)->getReceipe(), 504);
    ASSERT_EQ(station(kFoodPlate2)->getReceipe(), 510);
    ASSERT_EQ(station(kIcePlate1)->getReceipe(), 511);
    EXPECT_EQ(expectShownLayersSeenApart(station(kFoodPlate1)), 10);
    EXPECT_EQ(expectShownLayersSeenApart(station(kFoodPlate2)), 3);
    EXPECT_EQ(expectShownLayersSeenApart(station(kIcePlate1)), 4);
}

// The fridge's inner light first comes up bright (to 230..255 over
// 0.2..0.3 s), only then dims: over its first 0.15 s it gains more than a
// fade to the dim 110..130 could.
TEST_F(SurfTurfKitchenTest, TheFridgeLightComesUpBrightFirst) {
    build();
    tap(station(kFridge));
    ASSERT_TRUE(station(kFridge)->getIsBusy());
    engine::Node* light = station(kFridge)->getChildByTag(slot::kKeepShown);
    ASSERT_NE(light, nullptr);
    const int before = light->getOpacity();
    runFor(0.15f);
    EXPECT_GT(light->getOpacity() - before, 110);
}

// A blend's glass, read frame by frame: each smoothie layer (the strawberry
// stays hidden) grows from 0 to full size, eased back-out, in 0.1 s while
// it hops 30 high onto the glass's centre over 0.2 s, all at once; the glass
// answers with the tap effect, counts one step more and names its dish.
TEST_F(SurfTurfKitchenTest, ABlendsSmoothieHopsOntoTheGlassCentreAllAtOnce) {
    setItemLevel(12, t12item::kMixer, 2);  // two glasses, 5 s a blend
    build();
    runFor(2.5f);  // the blend that started with the level is over
    MSSprite* glass = station(kGlass2);
    const std::vector<engine::Node*> nodes = refilledHolder(glass, 505);
    ASSERT_EQ(glass->getReceipe(), 505);
    EXPECT_EQ(glass->getActionStep(), 1);
    EXPECT_EQ(posesOver(nodes, 24, 2),
              "198.00,230.00 0.950,1.050 | 25.00,51.67 0.956,0.956 | 25.00,51.67 0.956,0.956 | - | "
              "25.00,51.67 0.956,0.956\n"
              "198.00,230.00 0.900,1.100 | 25.00,61.67 1.089,1.089 | 25.00,61.67 1.089,1.089 | - | "
              "25.00,61.67 1.089,1.089\n"
              "198.00,230.00 0.850,1.150 | 25.00,65.00 1.000,1.000 | 25.00,65.00 1.000,1.000 | - | "
              "25.00,65.00 1.000,1.000\n"
              "198.00,230.00 0.950,1.050 | 25.00,61.67 1.000,1.000 | 25.00,61.67 1.000,1.000 | - | "
              "25.00,61.67 1.000,1.000\n"
              "198.00,230.00 1.050,0.950 | 25.00,51.67 1.000,1.000 | 25.00,51.67 1.000,1.000 | - | "
              "25.00,51.67 1.000,1.000\n"
              "198.00,230.00 1.150,0.850 | 25.00,35.00 1.000,1.000 | 25.00,35.00 1.000,1.000 | - | "
              "25.00,35.00 1.000,1.000\n"
              "198.00,230.00 1.100,0.900 | 25.00,35.00 1.000,1.000 | 25.00,35.00 1.000,1.000 | - | "
              "25.00,35.00 1.000,1.000\n"
              "198.00,230.00 1.050,0.950 | 25.00,35.00 1.000,1.000 | 25.00,35.00 1.000,1.000 | - | "
              "25.00,35.00 1.000,1.000\n"
              "198.00,230.00 1.000,1.000 | 25.00,35.00 1.000,1.000 | 25.00,35.00 1.000,1.000 | - | "
              "25.00,35.00 1.000,1.000\n"
              "198.00,230.00 1.000,1.000 | 25.00,35.00 1.000,1.000 | 25.00,35.00 1.000,1.000 | - | "
              "25.00,35.00 1.000,1.000\n"
              "198.00,230.00 1.000,1.000 | 25.00,35.00 1.000,1.000 | 25.00,35.00 1.000,1.000 | - | "
              "25.00,35.00 1.000,1.000\n"
              "198.00,230.00 1.000,1.000 | 25.00,35.00 1.000,1.000 | 25.00,35.00 1.000,1.000 | - | "
              "25.00,35.00 1.000,1.000\n");
}

// A griller's food is a picture of the griller's size laid over it by its
// corner at (0, 0): at rest and while it grills it covers the griller
// exactly; the meat's flip lifts it to (0, 80) and brings it back.
TEST_F(SurfTurfKitchenTest, TheGrillersFoodLiesOverItByItsCorner) {
    build();
    MSSprite* griller = station(kGriller1);
    const engine::Rect box = engine::worldBoundingBox(griller);
    auto expectOver = [&box](engine::Node* food, engine::Vec2 at) {
        EXPECT_TRUE(food->isIgnoreAnchorPointForPosition());
        EXPECT_EQ(food->getPosition(), at);
        // Its trembling scales it about its centre, the griller's.
        const engine::Rect drawn = engine::worldBoundingBox(food);
        EXPECT_NEAR(drawn.getMidX(), box.getMidX(), 0.01f);
        EXPECT_NEAR(drawn.getMidY() - at.y, box.getMidY(), 0.01f);
    };
    for (int tag :
         {kSausageRaw, kSausageCooked, kSausageBurnt, kMeatRaw, kMeatCooked, kMeatBurnt}) {
        SCOPED_TRACE(tag);
        engine::Node* food = griller->getChildByTag(tag);
        ASSERT_NE(food, nullptr);
        expectOver(food, {0, 0});
        EXPECT_EQ(engine::worldBoundingBox(food).size, box.size);
    }
    tap(station(kMeatStorage));
    runFor(0.2f);
    expectOver(griller->getChildByTag(kMeatRaw), {0, 0});
    EXPECT_EQ(griller->getChildByTag(kMeatCooked)->getPosition(), engine::Vec2(0, 80));
    runFor(7.0f);
    SCOPED_TRACE("grilled");
    expectOver(griller->getChildByTag(kMeatCooked), {0, 0});
}

}  // namespace
