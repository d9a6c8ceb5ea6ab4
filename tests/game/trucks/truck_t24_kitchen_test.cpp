// The chicken kebab kitchen's own rules on the fake clock: a griller stick
// that stands unseen until meat goes on it, kebab and drumsticks toppings in
// either order, the cheese cutter that cuts once the cheese taps pause, the
// ovens that bake for the empty plates, onto the first free one, and the kiwi
// machines that each fill their own glass. What every kitchen keeps is in
// truck_kitchen_contract_test.cpp.
#include <gtest/gtest.h>

#include "core/item.h"
#include "core/level_numbers.h"
#include "core/progress.h"
#include "game/trucks/kitchen_fixture.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/framework/topping_rules.h"
#include "trucks/t24_chickenkebab/t24_chicken_kebab.h"
#include "trucks/t24_chickenkebab/t24_item_ids.h"
#include "trucks/t24_chickenkebab/t24_station_ids.h"

namespace {

using namespace t24station;

class ChickenKebabKitchenTest : public trucktest::KitchenTest {
protected:
    void SetUp() override {
        KitchenTest::SetUp();
        bootTruck(24, 30, {501, 506, 510});
    }
    // Level 30 tier 2, everything owned, 3 s in: the unlock highlights are over.
    QorT24_ChickenKebab* build() {
        return kitchen = KitchenTest::build<QorT24_ChickenKebab>(getLevelNumPref(24) + 30, 2, 3);
    }
    // A kebab (level 1: 7 s) onto the first free kebab plate.
    void grillKebab() {
        tap(station(kMeatStorage));
        runFor(7.1f);
        tap(station(kStick1));
        runFor(0.6f);
    }
    // Drumsticks (level 1: 7 s) onto the first free chicken plate.
    void fryChicken() {
        tap(station(kChickenStorage));
        runFor(7.1f);
        tap(station(kChickenPan1));
        runFor(0.3f);
    }
    QorT24_ChickenKebab* kitchen = nullptr;
};

TEST_F(ChickenKebabKitchenTest, AStickStandsUnseenUntilMeatGoesOnItAndIsUnseenAgainOnceEmptied) {
    build();
    MSSprite* stick = station(kStick1);
    EXPECT_FALSE(stick->isVisible()) << "no stick on the grill";
    EXPECT_EQ(stick->getOpacity(), 255) << "the hidden stick is open";
    EXPECT_EQ(station(kStick2)->getOpacity(), 254) << "one stick at the griller's level 1";
    tap(station(kMeatStorage));
    runFor(0.6f);
    EXPECT_TRUE(stick->getIsBusy());
    EXPECT_TRUE(stick->isVisible());
    EXPECT_FLOAT_EQ(stick->getScale(), 1) << "the stick has dropped onto the grill";
    tap(station(kMeatStorage));
    EXPECT_FALSE(station(kStick2)->getIsBusy()) << "a locked stick takes no meat";
    runFor(6.6f);
    ASSERT_TRUE(stick->getIsItemReady());
    tap(stick);
    runFor(0.6f);
    EXPECT_EQ(station(kKebabPlate1)->getReceipe(), 501);
    EXPECT_FALSE(stick->isVisible()) << "the emptied stick leaves the grill";
    EXPECT_FLOAT_EQ(stick->getScale(), 1) << "at its home scale for the next drop";
    EXPECT_FALSE(stick->getIsItemReady());
}

TEST_F(ChickenKebabKitchenTest, ToppingsGoOnlyOnAPlateWithItsBaseInEitherOrder) {
    setItemLevel(24, t24item::kKebabPlate, 2);    // two kebab plates
    setItemLevel(24, t24item::kChickenPlate, 2);  // two chicken plates
    build();
    tap(station(kCabbageStorage));
    tap(station(kDipStorage));
    EXPECT_EQ(station(kKebabPlate1)->getActionStep(), 0) << "no cabbage without a kebab";
    EXPECT_EQ(station(kChickenPlate1)->getActionStep(), 0) << "no dip without drumsticks";

    grillKebab();
    grillKebab();
    tap(station(kPineappleStorage));
    runFor(0.5f);
    tap(station(kCabbageStorage));
    runFor(0.5f);
    EXPECT_EQ(station(kKebabPlate1)->getReceipe(), 504);
    tap(station(kCabbageStorage));
    runFor(0.5f);
    EXPECT_EQ(station(kKebabPlate2)->getReceipe(), 502) << "the next cabbage goes on plate 2";
    EXPECT_EQ(partCount(station(kKebabPlate1), 1015), 1) << "one cabbage a kebab";

    fryChicken();
    tap(station(kCheeseStorage));
    runFor(0.5f);
    EXPECT_EQ(station(kChickenPlate1)->getReceipe(), 508);
    tap(station(kDipStorage));
    runFor(0.5f);
    EXPECT_EQ(station(kChickenPlate1)->getReceipe(), 509);
}

// Each storage's pieces restart their hop, 25 high over 0.11 s, at its own
// steps; the cabbage's and the pineapple's still pieces stay put.
TEST_F(ChickenKebabKitchenTest, EachStorageHopsAtItsOwnSteps) {
    build();
    expectRestartHop(station(kMeatStorage), 0.02f);
    expectRestartHop(station(kChickenStorage), 0.04f);
    runFor(7.1f);
    tap(station(kStick1));
    tap(station(kChickenPan1));
    runFor(0.6f);
    expectRestartHop(station(kCabbageStorage), 0.04f);
    expectRestartHop(station(kPineappleStorage), 0.04f);
    expectRestartHop(station(kDipStorage), 0.1f);
    expectRestartHop(station(kCheeseStorage), 0.03f);
    EXPECT_EQ(station(kKebabPlate1)->getReceipe(), 504);
    EXPECT_EQ(station(kChickenPlate1)->getReceipe(), 509);
    EXPECT_EQ(station(kCabbageStorage)->getChildren().at(3)->getName(), "NotJump");
    EXPECT_EQ(station(kPineappleStorage)->getChildren().at(0)->getName(), "NotJump");
}

TEST_F(ChickenKebabKitchenTest, TheCutterCutsOnceTheCheeseTapsPause) {
    setItemLevel(24, t24item::kChickenPlate, 3);  // three chicken plates
    setItemLevel(24, t24item::kPan, 3);           // three pans
    build();
    MSSprite* blade = kitchen->getCheeseBlade();
    runFor(2);
    EXPECT_EQ(blade->getNumberOfRunningActions(), 0u) << "the first cut is over";
    for (int i = 0; i < 3; ++i) tap(station(kChickenStorage));
    runFor(3.1f);  // three pans at level 3
    for (int i = 0; i < 3; ++i) tap(station(kChickenPan1 + i));
    runFor(0.5f);
    for (int i = 0; i < 3; ++i) {
        tap(station(kCheeseStorage));
        runFor(0.2f);
        EXPECT_EQ(blade->getNumberOfRunningActions(), 0u) << "no cut while the taps go on";
    }
    EXPECT_EQ(station(kChickenPlate3)->getReceipe(), 508);
    runFor(0.2f);
    EXPECT_GT(blade->getNumberOfRunningActions(), 0u) << "0.35 s after the last tap it cuts";
    runFor(1.7f);
    EXPECT_EQ(blade->getNumberOfRunningActions(), 0u) << "one stroke of 1.6 s";
}

TEST_F(ChickenKebabKitchenTest, OvensBakeForTheEmptyPlatesAndAServedPlateStartsThemAgain) {
    setItemLevel(24, t24item::kOven, 2);  // two ovens and two plates, 4 s a bake
    build();
    MSSprite* p0 = station(kCupcakePlate1);
    MSSprite* p1 = station(kCupcakePlate2);
    runFor(1.1f);  // the bakes that started with the level are over
    EXPECT_EQ(p0->getReceipe(), 510);
    EXPECT_EQ(p1->getReceipe(), 510);
    EXPECT_EQ(station(kCupcakePlate3)->getOpacity(), 254);
    EXPECT_FALSE(station(kOven1)->getIsBusy()) << "it rests while the plates are full";
    EXPECT_FALSE(station(kOven3)->getIsBusy()) << "a locked oven never bakes";

    kitchen->resetItem(p1);
    EXPECT_TRUE(station(kOven1)->getIsBusy()) << "one empty plate: the first oven bakes";
    EXPECT_FALSE(station(kOven2)->getIsBusy());
    runFor(4.1f);
    EXPECT_EQ(p1->getReceipe(), 510) << "onto the first free plate";
    EXPECT_FALSE(station(kOven1)->getIsBusy());
}

// Of n ovens, the first e bake, e the empty plates among the first n; each
// baked batch goes onto the first free plate, and with none free it is lost.
TEST_F(ChickenKebabKitchenTest, TheFirstOvensBakeAndTheirCupcakesTakeTheFirstFreePlate) {
    setItemLevel(24, t24item::kOven, 3);  // three ovens and plates, 3 s a bake
    build();
    runFor(0.5f);
    MSSprite* p[3] = {station(kCupcakePlate1), station(kCupcakePlate2), station(kCupcakePlate3)};
    for (MSSprite* plate : p) ASSERT_EQ(plate->getReceipe(), 510);
    kitchen->resetItem(p[2]);
    kitchen->resetItem(p[1]);
    EXPECT_TRUE(station(kOven1)->getIsBusy());
    EXPECT_TRUE(station(kOven2)->getIsBusy());
    EXPECT_FALSE(station(kOven3)->getIsBusy()) << "two empty plates: the first two ovens only";
    runFor(3.1f);
    EXPECT_EQ(p[1]->getReceipe(), 510);
    EXPECT_EQ(p[2]->getReceipe(), 510);

    // Plate 0 served while its batch would be the only one: then a second
    // empty plate starts the next oven, and the first batch takes plate 0.
    kitchen->resetItem(p[0]);
    EXPECT_TRUE(station(kOven1)->getIsBusy());
    runFor(1.0f);
    kitchen->resetItem(p[2]);
    EXPECT_TRUE(station(kOven2)->getIsBusy()) << "two plates hold no cupcake now";
    runFor(2.1f);
    EXPECT_EQ(p[0]->getReceipe(), 510);
    EXPECT_EQ(p[2]->getReceipe(), -1) << "the second batch is not out yet";
    runFor(1.0f);
    EXPECT_EQ(p[2]->getReceipe(), 510);
}

TEST_F(ChickenKebabKitchenTest, EachMachineFillsItsOwnGlassAndAServedGlassPoursAgain) {
    setItemLevel(24, t24item::kKiwiPotionMaker, 2);  // two machines and glasses, 5 s a pour
    build();
    MSSprite* g0 = station(kKiwiGlass1);
    runFor(2.1f);
    EXPECT_EQ(g0->getReceipe(), 505);
    EXPECT_EQ(station(kKiwiGlass2)->getReceipe(), 505);
    EXPECT_EQ(station(kKiwiGlass3)->getReceipe(), -1) << "the third glass is locked";

    kitchen->resetItem(g0);
    EXPECT_EQ(g0->getReceipe(), -1) << "an emptied glass holds no potion";
    EXPECT_FALSE(g0->getIsItemReady());
    EXPECT_EQ(g0->getActionStep(), 0);
    EXPECT_EQ(partCount(g0, 1013), 1) << "the pour's mark keeps its step";
    EXPECT_TRUE(station(kKiwiMachine1)->getIsBusy());
    EXPECT_FALSE(station(kKiwiMachine2)->getIsBusy());
    runFor(5.1f);
    EXPECT_EQ(g0->getReceipe(), 505);
}

// The cupcake plates are asked before the kebab and tandoori lists, the
// glasses after them: where a full glass and the meat storage both lie under
// a tap, the storage takes it and puts meat on the grill.
TEST_F(ChickenKebabKitchenTest, AFullGlassYieldsATapToTheStationListsOverIt) {
    build();
    MSSprite* glass = station(kKiwiGlass1);
    runFor(8.0f);
    ASSERT_EQ(glass->getReceipe(), 505);
    MSSprite* meat = station(kMeatStorage);
    glass->setPosition(meat->getPosition());
    tap(meat);
    runFor(0.6f);
    EXPECT_TRUE(station(kStick1)->getIsBusy()) << "the meat storage took the tap";
    EXPECT_EQ(glass->getReceipe(), 505) << "the glass kept its potion";
}

// The frying chicken carries its cooked and burnt looks: they shake with it
// in the oil, and burnt only its burnt look flies to the dustbin.
TEST_F(ChickenKebabKitchenTest, TheChickensLooksShakeWithItAndItsBurntLookIsThrownAlone) {
    build();
    MSSprite* pan = station(kChickenPan1);
    tap(station(kChickenStorage));
    runFor(0.1f);
    const std::vector<MSSprite*> chicken = childrenTagged(pan, slot::kRaw);
    ASSERT_EQ(chicken.size(), 1u);
    MSSprite* raw = chicken[0];
    const std::vector<MSSprite*> cooked = childrenTagged(raw, slot::kCooked);
    const std::vector<MSSprite*> burnt = childrenTagged(raw, slot::kBurnt);
    ASSERT_EQ(cooked.size(), 1u) << "the cooked look lies on the chicken";
    ASSERT_EQ(burnt.size(), 1u) << "the burnt look lies on the chicken";
    EXPECT_TRUE(childrenTagged(pan, slot::kCooked).empty());
    EXPECT_TRUE(childrenTagged(pan, slot::kBurnt).empty());
    EXPECT_EQ(burnt[0]->getOpacity(), 0);

    runFor(7.0f);  // fried (level 1: 7 s)
    ASSERT_TRUE(pan->getIsItemReady());
    EXPECT_EQ(raw->getOpacity(), 0) << "the cooked look shows alone";
    EXPECT_EQ(cooked[0]->getOpacity(), 255);
    runFor(20.5f);  // burnt over the burn time (level 1: 20 s)
    ASSERT_TRUE(pan->getIsBurned());
    const engine::Vec2 place = burnt[0]->getPosition();
    EXPECT_EQ(burnt[0]->getOpacity(), 255);
    doubleTap(pan);
    runFor(0.1f);
    EXPECT_LT(burnt[0]->getScale(), 1.0f) << "the burnt look flies";
    EXPECT_EQ(raw->getScale(), 1.0f) << "the chicken stays";
    runFor(0.5f);
    EXPECT_FALSE(pan->getIsBurned());
    EXPECT_FALSE(raw->isVisible()) << "the emptied pan shows no chicken";
    EXPECT_EQ(burnt[0]->getPosition(), place) << "the burnt look is back on the chicken";

    // The next chicken starts raw, its burnt look unseen on it.
    tap(station(kChickenStorage));
    runFor(0.1f);
    EXPECT_TRUE(raw->isVisible());
    EXPECT_EQ(burnt[0]->getOpacity(), 0);
}

}  // namespace
