// The half fry kitchen's own rules on the fake clock: its pans fry an egg or
// toast a bread, whichever storage was tapped, and both go onto one plate in
// either order; tomato and spinach wait for bread or an omelette. What every
// kitchen keeps is in truck_kitchen_contract_test.cpp.
#include <gtest/gtest.h>

#include "core/level_numbers.h"
#include "core/progress.h"
#include "game/trucks/kitchen_fixture.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/t21_halffry/t21_half_fry.h"
#include "trucks/t21_halffry/t21_item_ids.h"
#include "trucks/t21_halffry/t21_kitchen_parts.h"
#include "trucks/t21_halffry/t21_station_ids.h"

namespace {

using namespace t21station;

class HalfFryKitchenTest : public trucktest::KitchenTest {
protected:
    void SetUp() override {
        KitchenTest::SetUp();
        bootTruck(21, 30, {506});
    }
    // Level 30 tier 2, everything owned, two plates, 3 s in.
    QorT21_HalfFry* build() {
        setItemLevel(21, t21item::kHalfFryPlate, 2);
        return kitchen = KitchenTest::build<QorT21_HalfFry>(getLevelNumPref(21) + 30, 2, 3);
    }
    // Cooks on the first free pan (level 1: 7 s) and moves it onto a plate.
    void cookOnto(MSSprite* storage) {
        tap(storage);
        runFor(7.1f);
        for (int k = 0; k < 4; ++k)
            if (station(kEggPan1 + k)->getIsItemReady()) {
                tap(station(kEggPan1 + k));
                break;
            }
        runFor(0.5f);
    }
    QorT21_HalfFry* kitchen = nullptr;
};

TEST_F(HalfFryKitchenTest, EggAndBreadFromOnePanRowShareAPlate) {
    build();
    MSSprite* plate = station(kEggBreadPlate1);
    tap(station(kTomatoStorage));  // nothing to put it on yet
    runFor(0.5f);
    EXPECT_EQ(plate->getActionStep(), 0);

    tap(station(kEggStorage));
    EXPECT_EQ(station(kEggPan1)->getReceipe(), 513) << "the pan keeps what it cooks";
    tap(station(kBreadStorage));
    EXPECT_EQ(station(kEggPan2)->getReceipe(), 506);
    runFor(7.1f);
    tap(station(kEggPan1));
    runFor(0.5f);
    EXPECT_EQ(plate->getReceipe(), 513);
    tap(station(kEggPan2));
    runFor(0.5f);
    EXPECT_EQ(plate->getReceipe(), 509) << "the bread joins the omelette";
    tap(station(kTomatoStorage));
    runFor(0.5f);
    EXPECT_EQ(plate->getReceipe(), 516);

    // Bread first on the second plate, an omelette after it.
    MSSprite* second = station(kEggBreadPlate2);
    ASSERT_EQ(second->getOpacity(), 255);
    cookOnto(station(kBreadStorage));
    EXPECT_EQ(second->getReceipe(), 506);
    tap(station(kSpinachStorage));  // the first plate that takes it
    runFor(0.5f);
    EXPECT_EQ(plate->getReceipe(), 514);
    EXPECT_EQ(second->getReceipe(), 506);
    cookOnto(station(kEggStorage));  // skips the plate with an omelette
    EXPECT_EQ(second->getReceipe(), 509);
}

// A lone omelette lies low on its plate; whatever joins it, bread from a pan
// or a topping from its storage, moves it up to the middle.
TEST_F(HalfFryKitchenTest, ALoneOmeletteMovesUpOnceSomethingJoinsIt) {
    build();
    auto omeletteAt = [](MSSprite* plate) {
        for (engine::Node* c : plate->getChildren())
            if (c->getTag() == t21parts::kOmelette) return c->getPosition();
        return engine::Vec2(999, 999);
    };
    for (MSSprite* (QorT21_HalfFry::*topping)() const :
         {&QorT21_HalfFry::getTomato, &QorT21_HalfFry::getSpinach}) {
        SCOPED_TRACE(topping == &QorT21_HalfFry::getTomato ? "tomato" : "spinach");
        MSSprite* plate = station(kEggBreadPlate1);
        cookOnto(station(kEggStorage));
        EXPECT_EQ(omeletteAt(plate), engine::Vec2(0, -10));
        tap((kitchen->*topping)());
        runFor(0.5f);
        EXPECT_EQ(omeletteAt(plate), engine::Vec2(0, 0));
        tap(plate);  // served or not, the plate is emptied for the next round
        runFor(0.5f);
        doubleTap(plate);
        runFor(1.0f);
    }
}

// A burnt omelette flies to the dustbin as the omelette it is; the bread's
// burnt picture stays hidden in an egg pan.
TEST_F(HalfFryKitchenTest, ABurntOmeletteFliesToTheDustbinAsItself) {
    build();
    MSSprite* pan = station(kEggPan1);
    tap(station(kEggStorage));
    runFor(7.1f + 20.2f);  // fried in 7 s, burnt 20 s later
    ASSERT_TRUE(pan->getIsBurned());
    doubleTap(pan);
    step(3);
    int flying = 0;
    for (engine::Node* piece : pan->getChildren()) {
        if (piece->getTag() == slot::kBurnt) {
            EXPECT_FALSE(piece->isVisible()) << "no bread";
        }
        if (piece->getTag() == 1021 && piece->isVisible() && piece->getLocalZOrder() == 100)
            ++flying;
    }
    EXPECT_EQ(flying, 1) << "the burnt omelette is what flies";
    runFor(0.5f);
    EXPECT_FALSE(pan->getIsBurned()) << "the pan is empty once it has landed";
}

// Food left to burn keeps sizzling: the burnt sausage jiggles and the burnt
// bread wobbles while they darken, and every pan's bar pops to full size.
TEST_F(HalfFryKitchenTest, BurningFoodSizzlesUnderAFullSizeBar) {
    setItemLevel(21, t21item::kFryer, 2);  // two sausage pans, 5 s each
    build();
    const struct {
        const char* what;
        MSSprite* storage;
        MSSprite* pan;
        engine::Vec2 home;
        float cook;
    } cases[] = {{"sausage", station(kSausageTray), station(kSausagePan1), {0, 0}, 5},
                 {"bread", station(kBreadStorage), station(kEggPan1), {31, 55}, 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        tap(c.storage);
        runFor(0.3f);
        EXPECT_NEAR(kitchen->getProgressBar(c.pan->getIdentity())->getScale(), 1.0f, 1e-3);
        runFor(c.cook);  // cooked; the burn time starts
        ASSERT_TRUE(c.pan->getIsItemReady());
        runFor(0.25f);
        int burnt = 0;
        for (engine::Node* piece : c.pan->getChildren()) {
            if (piece->getTag() != 1204) continue;
            ++burnt;
            EXPECT_TRUE(piece->isVisible());
            EXPECT_NE(piece->getPosition(), c.home) << "the burnt piece sizzles";
        }
        EXPECT_GT(burnt, 0);
    }
    // The far sausage pan's bar is full size too.
    tap(station(kSausageTray));
    runFor(0.3f);
    EXPECT_NEAR(kitchen->getProgressBar(kSausagePan2)->getScale(), 1.0f, 1e-3);
}

}  // namespace
