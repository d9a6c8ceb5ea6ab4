// The falafel kitchen's own rules on the fake clock: toppings that need only
// the base, the roll maker that fills every free roll plate, glasses that
// refill themselves and its locked rows. What every kitchen keeps is in
// truck_kitchen_contract_test.cpp.
#include <gtest/gtest.h>

#include "core/glv.h"
#include "core/item.h"
#include "core/progress.h"
#include "core/store.h"
#include "core/truck_dispatch.h"
#include "game/trucks/kitchen_fixture.h"
#include "trucks/t09_falafel/t9_falafel.h"
#include "trucks/t09_falafel/t9_kitchen_parts.h"

namespace {

using namespace t9parts;

class FalafelKitchenTest : public trucktest::KitchenTest {
protected:
    void SetUp() override {
        KitchenTest::SetUp();
        bootTruck(9, 30, {504, 508});
    }
    // 3 s in: the unlock highlights are over.
    T9_Falafel* build(int level = 259, int tier = 1) {
        return kitchen = KitchenTest::build<T9_Falafel>(level, tier, 3);
    }

    T9_Falafel* kitchen = nullptr;
};

// Cheese goes on toast without red sauce; that plate holds no dish until the
// sauce follows.
TEST_F(FalafelKitchenTest, CheeseBeforeSauceMakesNoDishUntilTheSauceFollows) {
    build();
    tap(station(14));
    runFor(7.1f);
    tap(kitchen->getToaster(0));
    runFor(0.5f);
    MSSprite* plate = kitchen->getBreadPlate(0);
    EXPECT_EQ(plate->getReceipe(), 501);
    tap(station(16));  // cheese
    runFor(0.5f);
    EXPECT_EQ(plate->getReceipe(), -1);
    EXPECT_FALSE(plate->getIsItemReady());
    tap(station(16));  // one portion only: nothing changes
    EXPECT_EQ(plate->getActionStep(), 2);
    tap(station(15));  // red sauce
    runFor(0.5f);
    EXPECT_EQ(plate->getReceipe(), 503);
    EXPECT_TRUE(plate->getIsItemReady());
}

TEST_F(FalafelKitchenTest, OneRollMakerRunFillsEveryFreeRollPlate) {
    setItemLevel(9, 8, 2);  // two roll plates; the third is locked
    build();
    EXPECT_EQ(kitchen->getRollPlate(2)->getOpacity(), 254);
    EXPECT_TRUE(kitchen->getRollMaker()->isVisible());
    tap(kitchen->getRollMaker());
    EXPECT_TRUE(kitchen->getRollMaker()->getIsBusy());
    runFor(5.1f);
    EXPECT_FALSE(kitchen->getRollMaker()->getIsBusy());
    for (int j : {0, 1}) EXPECT_EQ(kitchen->getRollPlate(j)->getReceipe(), 508) << j;
    EXPECT_EQ(kitchen->getRollPlate(2)->getActionStep(), 0);
    tap(kitchen->getRollMaker());  // every plate full: the run makes nothing
    runFor(5.1f);
    for (int j : {0, 1}) EXPECT_EQ(kitchen->getRollPlate(j)->getActionStep(), 1) << j;
}

TEST_F(FalafelKitchenTest, AServedGlassRefillsItself) {
    setItemLevel(9, 2, 1);  // one machine: 7 s a glass
    build();
    runFor(7);
    MSSprite* glass = kitchen->getGlass(0);
    ASSERT_EQ(glass->getReceipe(), 507);
    EXPECT_FALSE(kitchen->getGlass(1)->isVisible());
    kitchen->resetItem(glass, -1, -1);
    EXPECT_TRUE(glass->getIsBusy()) << "the machine pours again at once";
    EXPECT_EQ(glass->getReceipe(), -1);
    runFor(7.1f);
    EXPECT_EQ(glass->getReceipe(), 507);
    EXPECT_FALSE(glass->getIsBusy());
}

}  // namespace
