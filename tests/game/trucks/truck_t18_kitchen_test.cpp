// The valentine kitchen's own rules on the fake clock: the sweets plate
// that takes its sweets in any order with nothing on it first, the toppings
// that make a dish only in their combinations, and the milkshake glasses
// that stand unseen until a pour fills them. What every kitchen keeps is in
// truck_kitchen_contract_test.cpp.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/item.h"
#include "core/level_numbers.h"
#include "core/progress.h"
#include "game/trucks/kitchen_fixture.h"
#include "trucks/t18_valentine/t18_item_ids.h"
#include "trucks/t18_valentine/t18_kitchen_parts.h"
#include "trucks/t18_valentine/t18_station_ids.h"
#include "trucks/t18_valentine/t18_valentine.h"

namespace {

class ValentineKitchenTest : public trucktest::KitchenTest {
protected:
    void SetUp() override {
        KitchenTest::SetUp();
        bootTruck(18, 30, {501, 509});
    }
    // Level 29 tier 2 (no special goal), everything owned, 3 s in.
    QorT18_Valentine* build() {
        return kitchen = KitchenTest::build<QorT18_Valentine>(getLevelNumPref(18) + 29, 2, 3);
    }
    // Cooks in the first free slot the storage starts (level 1: 7 s) and
    // moves the food onto the first free plate.
    void cookOntoPlate(int storage, MSSprite* slot) {
        tap(station(storage));
        runFor(7.1f);
        tap(slot);
        runFor(0.5f);
    }
    QorT18_Valentine* kitchen = nullptr;
};

TEST_F(ValentineKitchenTest, SweetsGoOnTheEmptyPlateInAnyOrderOneOfEach) {
    build();
    MSSprite* plate = station(t18station::kSweetPlate);
    ASSERT_EQ(plate->getActionStep(), 0);
    tap(station(t18station::kMarshmallowStorage));  // marshmallow on the bare plate
    EXPECT_EQ(plate->getReceipe(), 513);
    tap(station(t18station::kMarshmallowStorage));  // one marshmallow only
    EXPECT_EQ(plate->getActionStep(), 1);
    tap(station(t18station::kSweetChocolate));
    EXPECT_EQ(plate->getReceipe(), 515);
    tap(station(t18station::kBiscuitStorage));
    EXPECT_EQ(plate->getReceipe(), 518);
    EXPECT_EQ(plate->getActionStep(), 3);
    kitchen->resetItem(plate);
    tap(station(t18station::kBiscuitStorage));
    tap(station(t18station::kSweetChocolate));
    EXPECT_EQ(plate->getReceipe(), 516) << "chocolate after the biscuit makes the same dish";
}

TEST_F(ValentineKitchenTest, ToppingsMakeADishOnlyInTheirCombinations) {
    build();
    MSSprite* pancake = station(t18station::kPanCakePlate1);
    tap(station(t18station::kKiwiTopping));  // no kiwi before the pancake
    EXPECT_EQ(pancake->getActionStep(), 0);
    cookOntoPlate(t18station::kBatterStorage, station(t18station::kPan1));
    ASSERT_EQ(pancake->getReceipe(), 501);
    tap(station(t18station::kKiwiTopping));
    EXPECT_EQ(pancake->getReceipe(), -1) << "a pancake with kiwi alone is no dish";
    EXPECT_FALSE(pancake->getIsItemReady());
    tap(station(t18station::kChocolateSyrup));
    EXPECT_EQ(pancake->getReceipe(), 504);
    tap(station(t18station::kCherryTopping));
    EXPECT_EQ(pancake->getReceipe(), 507);

    MSSprite* tart = station(t18station::kRoseApplePlate1);
    cookOntoPlate(t18station::kRoseAppleStorage, station(t18station::kOven1));
    ASSERT_EQ(tart->getReceipe(), 509);
    tap(station(t18station::kAppleTopping));  // the apple goes on the ice cream only
    EXPECT_EQ(tart->getReceipe(), 509);
    tap(station(t18station::kIceCreamBowl));
    EXPECT_EQ(tart->getReceipe(), 510);
    tap(station(t18station::kAppleTopping));
    EXPECT_EQ(tart->getReceipe(), 511);
}

// A baked tart drops from 30 above onto its plate, at full size at once; the
// ice cream shows the apple only once the apple has landed on it.
TEST_F(ValentineKitchenTest, ATartDropsOntoItsPlateAndTheIceCreamTakesTheAppleAsItLands) {
    build();
    MSSprite* plate = station(t18station::kRoseApplePlate1);
    tap(station(t18station::kRoseAppleStorage));
    runFor(7.1f);
    tap(station(t18station::kOven1));
    auto first = [plate](int tag) {
        for (engine::Node* c : plate->getChildren())
            if (c->getTag() == tag) return static_cast<MSSprite*>(c);
        return static_cast<MSSprite*>(nullptr);
    };
    MSSprite* tart = first(t18parts::kTart);
    ASSERT_NE(tart, nullptr);
    runFor(0.04f);
    EXPECT_FLOAT_EQ(tart->getScale(), 1.0f);
    EXPECT_GT(tart->getPosition().y, 0.0f);
    EXPECT_LT(tart->getPosition().y, 30.0f);
    runFor(0.1f);
    EXPECT_FLOAT_EQ(tart->getPosition().y, 0.0f);

    tap(station(t18station::kIceCreamBowl));
    runFor(0.5f);
    MSSprite* iceCream = first(t18parts::kIceCream);
    ASSERT_NE(iceCream, nullptr);
    const std::string plain = iceCream->getDisplayFrameName();
    tap(station(t18station::kAppleTopping));
    runFor(0.1f);
    EXPECT_EQ(iceCream->getDisplayFrameName(), plain) << "the apple is still in the air";
    runFor(0.1f);
    EXPECT_EQ(iceCream->getDisplayFrameName(), "T18_RoseApplePlate33.png");
    EXPECT_EQ(plate->getReceipe(), 511);
}

// A raw tart pops into its oven slot in 0.05 s as it goes in.
TEST_F(ValentineKitchenTest, ARawTartPopsIntoItsOvenSlot) {
    build();
    tap(station(t18station::kRoseAppleStorage));
    MSSprite* raw = nullptr;
    for (engine::Node* c : station(t18station::kOven1)->getChildren())
        if (c->getTag() == 1202) raw = static_cast<MSSprite*>(c);
    ASSERT_NE(raw, nullptr);
    EXPECT_LT(raw->getScale(), 0.5f);
    runFor(0.06f);
    EXPECT_FLOAT_EQ(raw->getScale(), 1.0f);
    EXPECT_TRUE(raw->isVisible());
}

// Once a pour is over, the machine's shaking part rests at home.
TEST_F(ValentineKitchenTest, TheShakerRestsAtHomeAfterAPour) {
    build();
    MSSprite* machine = station(t18station::kMilkShakeMachine);
    engine::Node* shaker = machine->getChildByTag(t18parts::kShaker);
    ASSERT_NE(shaker, nullptr);
    kitchen->resetItem(kitchen->getGlass(0));
    ASSERT_TRUE(machine->getIsBusy());
    runFor(0.5f);
    EXPECT_NE(shaker->getNumberOfRunningActions(), 0) << "it shakes while it pours";
    runFor(10.0f);
    ASSERT_FALSE(machine->getIsBusy());
    EXPECT_FLOAT_EQ(shaker->getPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(shaker->getPosition().y, 0.0f);
}

// A topping taken makes its storage's pieces hop, but for the pictures that
// stay put: the cherry box's picture 8, the ice-cream bowl's 6 and 7, and
// the sweet boxes' fronts (the biscuits' and the chocolate's 6, the
// marshmallows' 6 and 7).
TEST_F(ValentineKitchenTest, AToppingsStillPicturesStayPutWhileTheRestHop) {
    build();
    cookOntoPlate(t18station::kBatterStorage, station(t18station::kPan1));
    cookOntoPlate(t18station::kRoseAppleStorage, station(t18station::kOven1));
    struct Case {
        int storage;
        std::vector<int> still;  // picture numbers; the children are pictures 2, 3, ...
    };
    for (const Case& c :
         {Case{t18station::kCherryTopping, {8}}, Case{t18station::kIceCreamBowl, {6, 7}},
          Case{t18station::kBiscuitStorage, {6}}, Case{t18station::kMarshmallowStorage, {6, 7}},
          Case{t18station::kSweetChocolate, {6}}}) {
        SCOPED_TRACE(c.storage);
        MSSprite* storage = station(c.storage);
        tap(storage);
        runFor(0.05f);
        int picture = 2;
        for (engine::Node* piece : storage->getChildren()) {
            const bool still = std::find(c.still.begin(), c.still.end(), picture) != c.still.end();
            EXPECT_EQ(piece->getNumberOfRunningActions() == 0, still) << "picture " << picture;
            ++picture;
        }
    }
}

TEST_F(ValentineKitchenTest, TheOvenFrontShutsWhileATartBakesAndOpensWhenItIsTaken) {
    build();
    MSSprite* front = kitchen->getOvenFront(0);
    const std::string open = front->getDisplayFrameName();
    tap(station(t18station::kRoseAppleStorage));
    runFor(0.2f);
    EXPECT_NE(front->getDisplayFrameName(), open) << "the door shuts after 0.1 s";
    runFor(7.0f);
    tap(station(t18station::kOven1));
    runFor(0.3f);
    EXPECT_EQ(front->getDisplayFrameName(), open);
    EXPECT_EQ(station(t18station::kRoseApplePlate1)->getReceipe(), 509);
}

TEST_F(ValentineKitchenTest, AnEmptyGlassStandsHiddenUntilAPourFillsIt) {
    setItemLevel(18, t18item::kMilkShakeMaker, 2);  // two glasses, 4 s a pour
    build();
    MSSprite* g0 = kitchen->getGlass(0);
    MSSprite* g1 = kitchen->getGlass(1);
    runFor(1.5f);  // the pour that started with the level is over
    for (MSSprite* g : {g0, g1}) {
        EXPECT_EQ(g->getReceipe(), 508);
        EXPECT_TRUE(g->isVisible());
        EXPECT_GT(g->getScaleX(), 0.5f);
    }
    EXPECT_EQ(kitchen->getGlass(2)->getOpacity(), 254);
    EXPECT_FALSE(kitchen->getGlass(2)->isVisible());
    kitchen->resetItem(g1);
    EXPECT_FALSE(g1->isVisible()) << "a served glass is hidden again";
    EXPECT_FLOAT_EQ(g1->getScaleX(), 1) << "at its home scale";
    EXPECT_TRUE(station(t18station::kMilkShakeMachine)->getIsBusy())
        << "and asks for the next pour";
    runFor(2.0f);
    EXPECT_FALSE(g1->isVisible()) << "hidden while the pour runs";
    runFor(2.1f);
    EXPECT_EQ(g1->getReceipe(), 508);
    EXPECT_TRUE(g1->isVisible());
    EXPECT_GT(g1->getScaleX(), 0.5f);
}

// The batter bowl waits hidden where the kitchen parks it and moves to its
// start over the pan before a pour shows it.
TEST_F(ValentineKitchenTest, TheBatterBowlPoursFromItsStartOverThePan) {
    build();
    engine::Node* bowl = station(t18station::kPan1)->getChildByName("PourBowl");
    ASSERT_NE(bowl, nullptr);
    EXPECT_FALSE(bowl->isVisible());
    EXPECT_FLOAT_EQ(bowl->getPosition().x, 791);
    EXPECT_FLOAT_EQ(bowl->getPosition().y, 365);
    tap(station(t18station::kBatterStorage));
    runFor(0.05f);
    EXPECT_TRUE(bowl->isVisible());
    EXPECT_LT(bowl->getPosition().x, 80) << "it pours from (47, 100) towards (75, 131)";
    runFor(2.2f);
    EXPECT_FALSE(bowl->isVisible()) << "hidden once its three drops are poured";
}

}  // namespace
