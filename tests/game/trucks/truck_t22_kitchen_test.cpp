// The easter kitchen's own rules on the fake clock: one fried egg onto every
// meat plate and one loaf onto every empty bread plate, the cream pan's batch
// into the cream storages and the eggs on cream, the cake cut onto every
// empty pastry plate, the churros batch that is lost with no plate free, the
// mixer that fills every glass, and the cream pan's wobble drawn from the
// game's one random seam. What every kitchen keeps is in truck_kitchen_contract_test.cpp.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/boosters.h"
#include "core/glv.h"
#include "core/item.h"
#include "core/level_numbers.h"
#include "core/progress.h"
#include "engine/random.h"
#include "game/trucks/kitchen_fixture.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/framework/topping_rules.h"
#include "trucks/t22_eastermeat/t22_easter_meat.h"
#include "trucks/t22_eastermeat/t22_kitchen_parts.h"
#include "trucks/t22_eastermeat/t22_station_ids.h"

namespace {

using namespace t22station;

using namespace t22parts;

class EasterMeatKitchenTest : public trucktest::KitchenTest {
protected:
    void SetUp() override {
        KitchenTest::SetUp();
        bootTruck(22, 30, {501, 503, 509});
    }
    // Level 30 tier 2, everything owned, 3 s in: the unlock highlights are over.
    QorT22_EasterMeat* build() {
        return kitchen = KitchenTest::build<QorT22_EasterMeat>(getLevelNumPref(22) + 30, 2, 3);
    }
    void topUp(std::initializer_list<int> items) {
        for (int item : items) setItemLevel(22, item, 3);
    }

    QorT22_EasterMeat* kitchen = nullptr;
};

// The churros plate's layers and the cake's slice, cut face and knife lie by
// their corner at their holder's origin as pictures of its size: each piece
// shows at its own place (the sugar over the five churros, the cut face where
// the slice is taken from).
TEST_F(EasterMeatKitchenTest, ThePlatesAndTheCakesPiecesArePicturesOfTheirHoldersSize) {
    build();
    for (int holder : {kChurrosPlate1, kPastryStorage}) {
        MSSprite* s = station(holder);
        ASSERT_NE(s, nullptr) << holder;
        int pieces = 0;
        for (engine::Node* part : s->getChildren()) {
            if (!dynamic_cast<MSSprite*>(part) || part->getTag() == slot::kKeep) continue;
            ++pieces;
            EXPECT_EQ(trucktest::cornerIn(part), engine::Vec2()) << part->getDisplayFrameName();
            EXPECT_EQ(part->getContentSize(), s->getContentSize()) << part->getDisplayFrameName();
        }
        EXPECT_GE(pieces, 3) << holder;
    }
}

TEST_F(EasterMeatKitchenTest, OneEggGoesOntoEveryMeatPlateAndAHamOntoOne) {
    topUp({1, 2, 5});  // three pans (3 s), the egg pan 3 s, three plates
    build();
    tap(station(kRawMeat));
    runFor(3.1f);
    tap(station(kMeatPan1));
    EXPECT_EQ(partCount(station(kMeatPlate1), kHam), 1);
    EXPECT_EQ(partCount(station(kMeatPlate2), kHam), 0) << "a ham fills one plate";

    tap(station(kEggPan));
    EXPECT_TRUE(station(kEggPan)->getIsBusy());
    runFor(3.1f);
    tap(station(kEggPan));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(partCount(station(kMeatPlate1 + i), kEgg), 1) << i;
    EXPECT_EQ(station(kMeatPlate1)->getReceipe(), 501);
    EXPECT_EQ(station(kMeatPlate2)->getReceipe(), -1) << "an egg alone is no dish";

    // The next ham goes onto the first plate without ham, an egg on it already.
    tap(station(kRawMeat));
    runFor(3.1f);
    tap(station(kMeatPan1));
    EXPECT_EQ(station(kMeatPlate2)->getReceipe(), 501);
    // A second egg finds every plate holding one: it stays in the pan.
    tap(station(kEggPan));
    runFor(3.1f);
    tap(station(kEggPan));
    EXPECT_TRUE(station(kEggPan)->getIsItemReady());
}

TEST_F(EasterMeatKitchenTest, BreadGoesOntoEveryEmptyPlateThenCreamAndOneEgg) {
    topUp({0, 7, 17});  // three plates, three cream storages, a 3 s oven
    build();
    tap(station(kBreadOven));
    runFor(3.1f);
    tap(station(kBreadOven));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(station(kBreadPlate1 + i)->getReceipe(), 503) << i;
    EXPECT_FALSE(station(kBreadOven)->getIsItemReady()) << "the oven is empty again";

    tap(station(kCreamPan));
    runFor(3.1f);
    for (int j = 0; j < 3; ++j) EXPECT_TRUE(station(kCreamStorage1 + j)->getIsItemReady()) << j;
    runFor(0.5f);  // the storages have popped up
    tap(station(kCreamStorage1));
    tap(station(kCreamStorage2));
    EXPECT_EQ(station(kBreadPlate1)->getReceipe(), 504);
    EXPECT_EQ(station(kBreadPlate2)->getReceipe(), 504);
    EXPECT_EQ(station(kBreadPlate3)->getReceipe(), 503);
    EXPECT_FALSE(station(kCreamStorage1)->getIsItemReady());

    tap(station(kRedEggStorage));
    tap(station(kBlueEggStorage));
    tap(station(kBlueEggStorage));  // no plate with cream and no egg is left
    EXPECT_EQ(station(kBreadPlate1)->getReceipe(), 505);
    EXPECT_EQ(station(kBreadPlate2)->getReceipe(), 506);
    EXPECT_EQ(partCount(station(kBreadPlate3), kBlueEgg), 0) << "an egg needs cream first";
}

TEST_F(EasterMeatKitchenTest, ACutSlicesOntoEveryEmptyPlateAndNestsGoOnTheFirstSlice) {
    topUp({9});  // three plates, a 3 s cut
    build();
    tap(station(kPastryStorage));
    EXPECT_TRUE(station(kPastryStorage)->getIsBusy());
    runFor(3.1f);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(station(kPastryPlate1 + i)->getReceipe(), 507) << i;
    tap(station(kNestStorage));
    EXPECT_EQ(station(kPastryPlate1)->getReceipe(), 508);
    EXPECT_EQ(station(kPastryPlate2)->getReceipe(), 507);
    // A cut with every plate full runs and places nothing.
    tap(station(kPastryStorage));
    runFor(3.1f);
    EXPECT_FALSE(station(kPastryStorage)->getIsBusy());
    EXPECT_EQ(station(kPastryPlate1)->getReceipe(), 508);
}

// The storage's pieces named "Jump" and the others, in child order.
std::vector<engine::Node*> piecesOf(MSSprite* storage, bool jumping) {
    std::vector<engine::Node*> pieces;
    for (engine::Node* piece : storage->getChildren())
        if ((piece->getName() == "Jump") == jumping) pieces.push_back(piece);
    return pieces;
}

// A squashing storage 0.1 s after its tap: at (0.8, 1.2), its first "Jump"
// piece at the top of its 0.2 s hop, 20 high, each next one lower (started
// later), the others where they were.
void squashedWithJumps(MSSprite* storage) {
    EXPECT_NEAR(storage->getScaleX(), 0.8f, 0.02f);
    EXPECT_NEAR(storage->getScaleY(), 1.2f, 0.02f);
    const std::vector<engine::Node*> jumps = piecesOf(storage, true);
    ASSERT_GE(jumps.size(), 2u);
    EXPECT_NEAR(jumps[0]->getPositionY(), 20, 0.5f);
    for (std::size_t i = 1; i < jumps.size(); ++i)
        EXPECT_LE(jumps[i]->getPositionY(), jumps[i - 1]->getPositionY()) << i;
    EXPECT_GT(jumps.back()->getPositionY(), 0) << "every Jump piece hops";
    for (engine::Node* still : piecesOf(storage, false)) {
        EXPECT_EQ(still->getPositionY(), 0);
        EXPECT_EQ(still->getNumberOfRunningActions(), 0u);
    }
}

// The raw ham storage squashes as it is tapped, its "Jump" pieces 0.02 s
// apart; a tap while it still wobbles starts no new wobble, and the pan
// starts all the same.
TEST_F(EasterMeatKitchenTest, TheRawHamStorageSquashesAndItsPiecesHop) {
    topUp({1});  // three pans
    build();
    MSSprite* ham = station(kRawMeat);
    tap(ham);
    step(3);
    tap(ham);  // still wobbling (a tap takes two frames)
    step(1);   // 0.1 s after the first tap
    squashedWithJumps(ham);
    EXPECT_GT(piecesOf(ham, true)[0]->getPositionY() - piecesOf(ham, true)[1]->getPositionY(), 0.3f)
        << "0.02 s apart";
    EXPECT_TRUE(station(kMeatPan1)->getIsBusy());
    EXPECT_TRUE(station(kMeatPan2)->getIsBusy()) << "the second tap still starts a pan";
}

// Nests and eggs grow onto their plate in 0.08 s with a hop 10 high, the
// plate squashing at its own scale, while their storage squashes and its
// "Jump" pieces hop in turn (the egg storage's last piece, unnamed, stays).
TEST_F(EasterMeatKitchenTest, NestsAndEggsGrowInWithASmallHopAsTheirStorageSquashes) {
    topUp({0, 7, 9, 17});
    build();
    tap(station(kPastryStorage));
    tap(station(kBreadOven));
    runFor(3.1f);
    tap(station(kBreadOven));
    tap(station(kCreamPan));
    runFor(3.6f);
    tap(station(kCreamStorage1));
    tap(station(kCreamStorage2));
    tap(station(kNestStorage));  // onto the first plate: the next goes onto the second
    runFor(0.5f);
    struct Case {
        MSSprite* storage;
        MSSprite* plate;
        int part;
        float plateScale;
    };
    for (const Case& c : {Case{station(kNestStorage), station(kPastryPlate2), kNests, 0.92f},
                          Case{station(kRedEggStorage), station(kBreadPlate1), kRedEgg, 1.0f}}) {
        SCOPED_TRACE(c.part);
        const std::vector<MSSprite*> pieces = childrenTagged(c.plate, c.part);
        ASSERT_FALSE(pieces.empty());
        tap(c.storage);
        ASSERT_EQ(partCount(c.plate, c.part), 1);
        step(3);  // 0.05 s after the tap (its second frame starts its motions)
        EXPECT_NEAR(pieces[0]->getScaleX(), 0.625f, 0.05f) << "it grows over 0.08 s";
        step(3);  // 0.1 s
        squashedWithJumps(c.storage);
        EXPECT_NEAR(c.plate->getScaleX(), 0.8f * c.plateScale, 0.02f);
        EXPECT_NEAR(c.plate->getScaleY(), 1.2f * c.plateScale, 0.02f);
        EXPECT_NEAR(pieces[0]->getPositionY(), 10, 0.5f) << "the top of its hop";
        runFor(0.5f);
        EXPECT_FLOAT_EQ(pieces[0]->getScaleX(), 1);
    }
    ASSERT_EQ(piecesOf(station(kRedEggStorage), false).size(), 1u);
    EXPECT_EQ(piecesOf(station(kRedEggStorage), false)[0]->getName(), "");
}

// The tray the cream storages stand on answers a tap with its squash and
// the tap sound only.
TEST_F(EasterMeatKitchenTest, TheCreamTrayAnswersATapWithItsSquash) {
    build();
    MSSprite* tray = kitchen->getCreamTray();
    ASSERT_TRUE(tray->isVisible());
    tap(tray);
    step(6);  // 0.1 s
    EXPECT_NEAR(tray->getScaleX(), 0.85f, 0.02f);
    EXPECT_NEAR(tray->getScaleY(), 1.15f, 0.02f);
    EXPECT_FALSE(station(kCreamPan)->getIsBusy());
}

TEST_F(EasterMeatKitchenTest, AChurrosBatchFillsTheFreePlatesAndTheMixerEveryGlass) {
    topUp({16, 3});
    build();
    runFor(3.5f);  // the mixer's first run, started with the level
    for (int i = 0; i < 3; ++i) EXPECT_EQ(station(kGlass1 + i)->getReceipe(), 502) << i;
    tap(station(kChurrosFryer));
    runFor(3.1f);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(station(kChurrosPlate1 + i)->getReceipe(), 509) << i;
    tap(station(kChurrosFryer));
    tap(station(kChurrosFryer));  // one batch at a time
    runFor(3.1f);
    EXPECT_FALSE(station(kChurrosFryer)->getIsBusy()) << "the batch with no plate free is lost";
}

// The cream pan's wobble is drawn from the game's random seam when the pan
// starts (its first turn's time, its angle, its way back): a run started on
// the same seed turns the same way, one on another seed does not.
TEST_F(EasterMeatKitchenTest, TheCreamPansWobbleComesFromTheRandomSeam) {
    build();
    MSSprite* pan = station(kCreamPan);
    auto wobble = [this, pan](std::uint32_t seed) {
        engine::Random::get().seed(seed);
        kitchen->startAction(pan);
        std::vector<float> turns;
        for (int frame = 0; frame < 12; ++frame) {
            runFor(1.0f / 60);
            turns.push_back(pan->getRotation());
        }
        runFor(7);  // the batch is done, the pan at rest
        EXPECT_FLOAT_EQ(pan->getRotation(), 0);
        return turns;
    };
    const std::vector<float> first = wobble(22);
    EXPECT_LT(*std::min_element(first.begin(), first.end()), -1.0f) << "the pan turns";
    EXPECT_EQ(wobble(22), first);
    EXPECT_NE(wobble(2222), first);
}

// Cooked food left in its pan keeps the motion it landed with: under instant
// cooking the ham and the egg are ready before their flip is over, and the
// flip still ends turned over on its place, the burnt slice trembling as it
// darkens.
TEST_F(EasterMeatKitchenTest, FoodReadyBeforeItsFlipEndsStillLandsAndBurnsInPlace) {
    GLV::getInstance()->enableBooster(kBoosterInstantCooking);
    build();
    auto piece = [](MSSprite* pan, int tag) {
        for (engine::Node* c : pan->getChildren())
            if (c->getTag() == tag) return static_cast<MSSprite*>(c);
        return static_cast<MSSprite*>(nullptr);
    };
    const struct {
        const char* what;
        MSSprite* tapped;
        MSSprite* pan;
        engine::Vec2 landed;
        bool trembles;
    } cases[] = {{"ham", station(kRawMeat), station(kMeatPan1), {0, -38}, true},
                 {"egg", station(kEggPan), station(kEggPan), {14, -26}, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        tap(c.tapped);
        runFor(1.0f);
        ASSERT_TRUE(c.pan->getIsItemReady());
        MSSprite* cooked = piece(c.pan, slot::kCooked);
        ASSERT_NE(cooked, nullptr);
        EXPECT_EQ(cooked->getOpacity(), 255);
        EXPECT_NEAR(cooked->getRotation(), 180, 1e-3);
        EXPECT_NEAR(cooked->getPosition().x, c.landed.x, 0.6f);
        EXPECT_NEAR(cooked->getPosition().y, c.landed.y, 0.6f);
        MSSprite* burnt = piece(c.pan, slot::kBurnt);
        ASSERT_NE(burnt, nullptr);
        EXPECT_TRUE(burnt->isVisible());
        EXPECT_EQ(burnt->getPosition() != engine::Vec2(0, 0), c.trembles);
    }
}

// The oven's baked loaf stays whole while the burnt one darkens over it.
TEST_F(EasterMeatKitchenTest, TheBurntLoafDarkensOverAWholeBakedOne) {
    build();  // the oven at level 1: 7 s, 20 s to burn
    MSSprite* oven = station(kBreadOven);
    tap(oven);
    runFor(7.1f);
    ASSERT_TRUE(oven->getIsItemReady());
    runFor(15.0f);  // past half the burn time
    for (engine::Node* c : oven->getChildren()) {
        if (c->getTag() == slot::kCooked) {
            EXPECT_EQ(c->getOpacity(), 255);
        }
        if (c->getTag() == slot::kBurnt) {
            EXPECT_GT(c->getOpacity(), 0);
            EXPECT_LT(c->getOpacity(), 255);
        }
    }
}

}  // namespace
