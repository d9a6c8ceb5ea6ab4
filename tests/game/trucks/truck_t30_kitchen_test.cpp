// The bento kitchen's own rules on the fake clock: the first kitchen, the
// jug that fills its glasses by itself, the fryer and the rice cooker onto
// the bento plates, the salmon grill whose batch fills every free plate, and
// the cupcake oven. What every kitchen keeps is in
// truck_kitchen_contract_test.cpp.
#include <gtest/gtest.h>

#include <vector>

#include "core/item.h"
#include "core/level_numbers.h"
#include "core/progress.h"
#include "engine/particle_system.h"
#include "game/trucks/kitchen_fixture.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/framework/topping_rules.h"
#include "trucks/t30_bento/t30_bento.h"
#include "trucks/t30_bento/t30_item_ids.h"
#include "trucks/t30_bento/t30_kitchen_parts.h"
#include "trucks/t30_bento/t30_station_ids.h"

namespace {

using namespace t30parts;

// A storage piece's number: the one its storage gave it, else its place in
// child order (from 1).
int numberOf(const engine::Node* piece, int place) {
    const auto* sprite = dynamic_cast<const MSSprite*>(piece);
    return sprite && sprite->getIndex() > 0 ? sprite->getIndex() : place;
}

class BentoKitchenTest : public trucktest::KitchenTest {
protected:
    // Every level reached, the three lessons seen.
    void bootAll() { bootTruck(30, 30, {501, 509, 513}); }
    // Level 30 tier 2, everything owned at level 1, once the new storages'
    // unlock highlights (which leave them untappable meanwhile) are over.
    QorT30_Bento* build(int level = 30, int tier = 2) {
        return kitchen = KitchenTest::build<QorT30_Bento>(getLevelNumPref(30) + level, tier, 1.5f);
    }
    QorT30_Bento* kitchen = nullptr;
};

// The sprites carry the slot numbers 1 to 3; every slot of a row has its own.
TEST_F(BentoKitchenTest, TheFirstKitchenHasTheBentoAndTheMocktailOnly) {
    bootTruck(30, 1);
    lessonsSeen({501});
    build(1, 2);
    EXPECT_NE(station(t30station::kRawBento), nullptr);
    EXPECT_NE(station(t30station::kMocktailJug), nullptr);
    EXPECT_EQ(kitchen->getGrill(), nullptr);
    EXPECT_EQ(kitchen->getCupcakeOven(), nullptr);
    for (MSSprite* s : {station(t30station::kRice), station(t30station::kCabbage),
                        station(t30station::kEgg), station(t30station::kRicePot1)}) {
        EXPECT_FALSE(s->isVisible());
        EXPECT_EQ(s->getOpacity(), 254);
    }
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(station(t30station::kFryer1 + i)->getIndex(), i + 1);
        EXPECT_EQ(station(t30station::kBentoPlate1 + i)->getIndex(), i + 1);
        EXPECT_EQ(station(t30station::kGlass1 + i)->getIndex(), i + 1);
    }
    EXPECT_EQ(station(t30station::kFryer2)->getOpacity(), 254);
    EXPECT_EQ(station(t30station::kBentoPlate2)->getOpacity(), 254);
}

// Fried tiki goes onto an empty plate; rice only onto a plate that holds a
// tiki and no rice yet; cabbage and egg make the combo.
TEST_F(BentoKitchenTest, RiceGoesOnlyOnATikiAndTheToppingsMakeTheCombo) {
    bootAll();
    setItemLevel(30, t30item::kRiceCooker, 2);  // two pots, 5 s
    build();
    tap(station(t30station::kRice));
    runFor(5.2f);
    tap(station(t30station::kRicePot1));
    EXPECT_TRUE(station(t30station::kRicePot1)->getIsItemReady()) << "no plate holds a tiki";
    EXPECT_EQ(partCount(station(t30station::kBentoPlate1), kRice), 0);

    tap(station(t30station::kRawBento));
    runFor(7.2f);
    tap(station(t30station::kFryer1));
    MSSprite* plate = station(t30station::kBentoPlate1);
    EXPECT_EQ(plate->getReceipe(), 501);
    EXPECT_EQ(partCount(plate, kTiki), 1);
    runFor(0.5f);
    tap(station(t30station::kRicePot1));
    EXPECT_EQ(plate->getReceipe(), 502);
    EXPECT_FALSE(station(t30station::kRicePot1)->getIsItemReady());
    runFor(0.5f);
    tap(station(t30station::kCabbage));
    runFor(0.5f);
    tap(station(t30station::kEgg));
    EXPECT_EQ(plate->getReceipe(), 507);
}

// One grilled fish lies on every free salmon plate; with none free it waits
// on the grill and burns, and a double tap throws it away.
TEST_F(BentoKitchenTest, TheGrillsBatchFillsEveryFreePlateOrBurns) {
    bootAll();
    setItemLevel(30, t30item::kSalmonFishGrill, 3);  // three plates, 3 s, 18 s to burn
    build();
    tap(station(t30station::kRawSalmon));
    runFor(3.2f);
    tap(kitchen->getGrill());
    for (int j = 0; j < 3; ++j)
        EXPECT_EQ(station(t30station::kSalmonPlate1 + j)->getReceipe(), 509);
    EXPECT_FALSE(kitchen->getGrill()->getIsItemReady());
    runFor(0.5f);
    tap(station(t30station::kPineapple));
    EXPECT_EQ(station(t30station::kSalmonPlate1)->getReceipe(), 511);

    runFor(0.5f);
    tap(station(t30station::kRawSalmon));
    runFor(3.2f);
    tap(kitchen->getGrill());
    EXPECT_TRUE(kitchen->getGrill()->getIsItemReady()) << "every plate holds a fish";
    runFor(18.2f);
    EXPECT_TRUE(kitchen->getGrill()->getIsBurned());
    engine::ParticleSystem* smoke = particlesTagged(kitchen->getGrill(), slot::kSmoke);
    ASSERT_NE(smoke, nullptr);
    EXPECT_TRUE(smoke->isActive());
    doubleTap(kitchen->getGrill());
    runFor(0.5f);
    EXPECT_FALSE(smoke->isActive()) << "the smoke goes with the burnt fish";
    EXPECT_FALSE(kitchen->getGrill()->getIsBurned());
    EXPECT_FALSE(kitchen->getGrill()->getIsItemReady());
    EXPECT_EQ(station(t30station::kSalmonPlate1)->getReceipe(), 511);
}

// A cooking basket or pot shows its bar at full size; its steam, and its
// smoke once the food burns, rise over the food; the smoke ends when the
// burnt food is thrown away.
TEST_F(BentoKitchenTest, FryerAndPotsShowFullBarsAndSteamAndSmokeOverTheirFood) {
    struct Case {
        const char* name;
        MSSprite* (QorT30_Bento::*storage)() const;
        MSSprite* (QorT30_Bento::*slot)(int) const;
        MSSprite* (QorT30_Bento::*food)(int) const;  // what the particles rise over
        engine::ParticleSystem* (QorT30_Bento::*steam)(int) const;
        engine::ParticleSystem* (QorT30_Bento::*smoke)(int) const;
        int bar;  // the first slot's identity
    };
    const Case cases[] = {
        {"fryer", &QorT30_Bento::getBentoRawStorage, &QorT30_Bento::getBasket,
         &QorT30_Bento::getFryerFood, &QorT30_Bento::getFryerSteam, &QorT30_Bento::getFryerSmoke,
         t30station::kFryer1},
        {"rice cooker", &QorT30_Bento::getRiceStorage, &QorT30_Bento::getRicePot,
         &QorT30_Bento::getRicePot, &QorT30_Bento::getPotSteam, &QorT30_Bento::getPotSmoke,
         t30station::kRicePot1},
    };
    bootAll();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        build();  // one slot each, 7 s to cook, 20 s to burn
        MSSprite* slot = (kitchen->*c.slot)(0);
        MSSprite* food = (kitchen->*c.food)(0);
        engine::ParticleSystem* steam = (kitchen->*c.steam)(0);
        engine::ParticleSystem* smoke = (kitchen->*c.smoke)(0);
        ASSERT_NE(steam, nullptr);
        ASSERT_NE(smoke, nullptr);
        tap((kitchen->*c.storage)());
        runFor(1);
        ASSERT_TRUE(food->isVisible());
        EXPECT_NEAR(kitchen->getProgressBar(c.bar)->getScale(), 1.0f, 1e-3);
        EXPECT_TRUE(steam->isActive());
        for (engine::ParticleSystem* p : {steam, smoke}) {
            EXPECT_EQ(p->getParent(), food->getParent());
            EXPECT_GT(p->getLocalZOrder(), food->getLocalZOrder());
        }
        runFor(6.2f);
        EXPECT_FALSE(steam->isActive()) << "the steam ends when the food is cooked";
        runFor(20.2f);
        ASSERT_TRUE(slot->getIsBurned());
        EXPECT_TRUE(smoke->isActive());
        doubleTap(slot);
        runFor(0.5f);
        EXPECT_FALSE(slot->getIsBurned());
        EXPECT_FALSE(smoke->isActive());
    }
}

// The jug fills every empty glass by itself, and the oven's bake every empty
// cupcake plate, a locked one too, where it waits unseen; the jug rests only
// once all three glasses are ready, and the oven bakes for nothing when no
// plate is free.
TEST_F(BentoKitchenTest, TheJugAndTheOvenFillEveryEmptyGlassAndPlateLockedOnesToo) {
    bootAll();
    setItemLevel(30, t30item::kMocktailJug, 2);  // two glasses, 5 s
    setItemLevel(30, t30item::kCupcakeOven, 2);  // two plates, 4 s
    build();
    MSSprite* jug = station(t30station::kMocktailJug);
    EXPECT_TRUE(jug->getIsBusy());
    runFor(5.2f);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(station(t30station::kGlass1 + k)->getReceipe(), 508) << k;
    MSSprite* lockedGlass = station(t30station::kGlass3);
    EXPECT_EQ(lockedGlass->getOpacity(), 254);
    EXPECT_FALSE(lockedGlass->isVisible()) << "the locked glass waits unseen";
    EXPECT_FALSE(jug->getIsBusy()) << "it rests once all three glasses are ready";
    kitchen->resetItem(station(t30station::kGlass1));
    EXPECT_TRUE(jug->getIsBusy()) << "an emptied glass sends it round again";
    EXPECT_EQ(lockedGlass->getReceipe(), 508);

    tap(kitchen->getCupcakeOven());
    runFor(4.2f);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(station(t30station::kCupcakePlate1 + k)->getReceipe(), 513) << k;
    EXPECT_FALSE(station(t30station::kCupcakePlate3)->isVisible())
        << "the locked plate waits unseen";
    runFor(0.5f);
    tap(station(t30station::kCream));
    runFor(0.5f);
    tap(station(t30station::kDadTopping));
    EXPECT_EQ(station(t30station::kCupcakePlate1)->getReceipe(), 516);
    runFor(0.5f);
    tap(kitchen->getCupcakeOven());
    EXPECT_TRUE(kitchen->getCupcakeOven()->getIsBusy()) << "it bakes with every plate full";
    runFor(4.2f);
    EXPECT_FALSE(kitchen->getCupcakeOven()->getIsBusy());
    EXPECT_EQ(station(t30station::kCupcakePlate2)->getReceipe(), 513);
}

// Frame by frame from the tap: the cream slides down from 30 above onto the
// cupcake's plate over 0.1 s at full size, then squashes to (1.15, 0.85) over
// 0.1 s and settles over 0.1 s. The grilling fish pulses to 1.02 and back,
// 0.1 s each, for ever.
TEST_F(BentoKitchenTest, TheCreamSlidesDownThenSquashesAndTheFishPulses) {
    bootAll();
    build();
    tap(station(t30station::kRawSalmon));  // the fish's first frame
    MSSprite* fish = nullptr;
    for (MSSprite* f : childrenTagged(kitchen->getGrill(), slot::kRaw)) fish = f;
    ASSERT_NE(fish, nullptr);
    expectScalesAt(fish, {{3, 1.01f}, {9, 1.01f}, {14, 1.00667f}});
    tap(kitchen->getCupcakeOven());
    runFor(8.2f);
    MSSprite* plate = station(t30station::kCupcakePlate1);
    ASSERT_EQ(plate->getReceipe(), 513);
    const std::vector<MSSprite*> cream = childrenTagged(plate, kCream);
    ASSERT_EQ(cream.size(), 1u);
    tap(station(t30station::kCream));  // the cream's first frame
    const struct {
        int frame;
        float y, sx, sy;
    } frames[] = {{3, 15, 1, 1}, {8, 0, 1.05f, 0.95f}, {15, 0, 1.075f, 0.925f}, {20, 0, 1, 1}};
    int at = 0;
    for (const auto& f : frames) {
        step(f.frame - at);
        at = f.frame;
        EXPECT_TRUE(cream[0]->isVisible()) << "frame " << f.frame;
        EXPECT_FLOAT_EQ(cream[0]->getPositionX(), 0) << "frame " << f.frame;
        EXPECT_NEAR(cream[0]->getPositionY(), f.y, 1e-3f) << "frame " << f.frame;
        EXPECT_NEAR(cream[0]->getScaleX(), f.sx, 1e-4f) << "frame " << f.frame;
        EXPECT_NEAR(cream[0]->getScaleY(), f.sy, 1e-4f) << "frame " << f.frame;
    }
    EXPECT_EQ(cream[0]->getActionStep(), 1) << "the cream counts once";
}

// Starting a basket jumps the raw tiki's pieces 2 to 5; starting a pot
// swells the rice storage's third piece only.
TEST_F(BentoKitchenTest, AStorageThatStartsACookerMovesOnlyItsOwnPieces) {
    bootAll();
    build();
    const struct {
        const char* storage;
        MSSprite* sprite;
        int from, to;  // the pieces that move, by their numbers
    } cases[] = {{"raw tiki", station(t30station::kRawBento), 2, 5},
                 {"rice", station(t30station::kRice), 3, 3}};
    for (const auto& c : cases) {
        tap(c.sprite);
        const auto& pieces = c.sprite->getChildren();
        ASSERT_GE(int(pieces.size()), c.to) << c.storage;
        for (int place = 1; place <= int(pieces.size()); ++place) {
            const int k = numberOf(pieces.at(place - 1), place);
            EXPECT_EQ(pieces.at(place - 1)->getNumberOfRunningActions() > 0,
                      k >= c.from && k <= c.to)
                << c.storage << " piece " << k;
        }
    }
}

// The cabbage and rice storages draw their first piece above the others
// (local z 1, the rest 0); a tap still moves its pieces by their numbers:
// the cabbage's 2 and 3 jump, the rice's third swells to (1.3, 1.4).
TEST_F(BentoKitchenTest, TheCabbageAndRiceStoragesRaiseTheirFirstPiece) {
    bootAll();
    build();
    for (int id : {t30station::kCabbage, t30station::kRice}) {
        SCOPED_TRACE(id);
        MSSprite* storage = station(id);
        ASSERT_FALSE(storage->getChildren().empty());
        for (engine::Node* piece : storage->getChildren())
            EXPECT_EQ(piece->getLocalZOrder(), numberOf(piece, 0) == 1 ? 1 : 0)
                << "piece " << numberOf(piece, 0);
    }
    tap(station(t30station::kRice));
    runFor(0.1f);
    for (engine::Node* piece : station(t30station::kRice)->getChildren()) {
        const int n = numberOf(piece, 0);
        EXPECT_NEAR(piece->getScaleX(), n == 3 ? 1.3f : 1.0f, 0.02f) << "rice piece " << n;
        EXPECT_NEAR(piece->getScaleY(), n == 3 ? 1.4f : 1.0f, 0.02f) << "rice piece " << n;
    }
}

// Each topping comes onto its plate with its own look while only the
// storage's listed pieces jump, 30 high, 0.05 s apart.
TEST_F(BentoKitchenTest, EachToppingComesOnWithItsLookAndItsStoragesPiecesJump) {
    bootAll();
    build();
    tap(station(t30station::kRawBento));
    tap(station(t30station::kRawSalmon));
    tap(kitchen->getCupcakeOven());
    runFor(8.2f);
    tap(station(t30station::kFryer1));
    tap(kitchen->getGrill());
    runFor(0.5f);
    ASSERT_EQ(station(t30station::kBentoPlate1)->getReceipe(), 501);
    ASSERT_EQ(station(t30station::kSalmonPlate1)->getReceipe(), 509);
    ASSERT_EQ(station(t30station::kCupcakePlate1)->getReceipe(), 513);
    struct Case {
        const char* topping;
        MSSprite* storage;
        MSSprite* plate;
        int tag;
        std::size_t layer;  // which of the plate's layers of the tag to look at
        float at;           // seconds after the tap (to a frame)
        float sx, sy;       // its scale then
        int from, to;       // the storage's pieces that jump, by their numbers
    };
    const Case cases[] = {
        {"cabbage", station(t30station::kCabbage), station(t30station::kBentoPlate1), kCabbage, 0,
         0.24f, 1.0f, 1.3f, 2, 3},
        {"egg", station(t30station::kEgg), station(t30station::kBentoPlate1), kEgg, 0, 0.24f, 1.0f,
         1.3f, 2, 5},
        {"green sauce", station(t30station::kGreenSauce), station(t30station::kSalmonPlate1),
         kGreenSauce, 0, 0.24f, 1.0f, 1.2f, 1, 2},
        {"pineapple", station(t30station::kPineapple), station(t30station::kSalmonPlate1),
         kPineapple, 1, 0.34f, 1.0f, 1.2f, 2, 5},
        {"cream", station(t30station::kCream), station(t30station::kCupcakePlate1), kCream, 0, 0.2f,
         1.15f, 0.85f, 1, 3},
        {"decoration", station(t30station::kDadTopping), station(t30station::kCupcakePlate1),
         kDecoration, 2, 0.3f, 1.3f, 1.3f, 1, 3},
    };
    for (const Case& c : cases) {
        tap(c.storage);
        const auto& pieces = c.storage->getChildren();
        for (int place = 1; place <= int(pieces.size()); ++place) {
            const int k = numberOf(pieces.at(place - 1), place);
            EXPECT_EQ(pieces.at(place - 1)->getNumberOfRunningActions() > 0,
                      k >= c.from && k <= c.to)
                << c.topping << " piece " << k;
        }
        runFor(c.at);
        const std::vector<MSSprite*> layers = childrenTagged(c.plate, c.tag);
        ASSERT_GT(layers.size(), c.layer) << c.topping;
        EXPECT_NEAR(layers[c.layer]->getScaleX(), c.sx, 0.05f) << c.topping;
        EXPECT_NEAR(layers[c.layer]->getScaleY(), c.sy, 0.05f) << c.topping;
        runFor(0.6f);
        for (MSSprite* layer : layers) {
            EXPECT_TRUE(layer->isVisible()) << c.topping;
            EXPECT_FLOAT_EQ(layer->getScaleX(), 1.0f) << c.topping;
            EXPECT_FLOAT_EQ(layer->getScaleY(), 1.0f) << c.topping;
        }
    }
}

}  // namespace
