// The cream roll kitchen's own rules on the fake clock: the griller body and
// the paneer storage that share identity 12 each answer their own taps, a
// roll's meat goes only on a shell laid first, the kebab follows the skewer
// fed, and the oven's bake fills every free pastry plate. What every kitchen
// keeps is in truck_kitchen_contract_test.cpp.
#include <gtest/gtest.h>

#include "core/level_numbers.h"
#include "core/progress.h"
#include "game/trucks/kitchen_fixture.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/framework/topping_rules.h"
#include "trucks/t20_creamroll/t20_cream_roll.h"
#include "trucks/t20_creamroll/t20_item_ids.h"
#include "trucks/t20_creamroll/t20_kitchen_parts.h"
#include "trucks/t20_creamroll/t20_station_ids.h"

namespace {

using namespace t20parts;
using namespace t20station;

class CreamRollKitchenTest : public trucktest::KitchenTest {
protected:
    void SetUp() override {
        KitchenTest::SetUp();
        bootTruck(20, 30, {501, 506, 507, 508});
    }
    // Level 30 tier 2, everything owned, 3 s in: the unlock highlights are over.
    QorT20_CreamRoll* build() {
        return kitchen = KitchenTest::build<QorT20_CreamRoll>(getLevelNumPref(20) + 30, 2, 3);
    }
    QorT20_CreamRoll* kitchen = nullptr;
};

// Every food layer of a roll, kebab or pastry plate lies by its corner at the
// plate's origin as a picture of the plate's size, so each piece the plate
// shows stands at its own place on it (the six meat rolls side by side, not
// one over another) and hops in about the plate's centre.
TEST_F(CreamRollKitchenTest, APlatesFoodLayersArePicturesOfThePlatesSize) {
    build();
    for (int first : {kRollPlate1, kKebabPlate1, kPastryPlate1}) {
        MSSprite* plate = station(first);
        ASSERT_NE(plate, nullptr) << first;
        int layers = 0;
        for (engine::Node* part : plate->getChildren()) {
            if (part->getDisplayFrameName().empty() || part->getTag() == slot::kKeep) continue;
            ++layers;
            EXPECT_EQ(trucktest::cornerIn(part), engine::Vec2()) << part->getDisplayFrameName();
            EXPECT_EQ(part->getContentSize(), plate->getContentSize())
                << part->getDisplayFrameName();
        }
        EXPECT_GE(layers, 2) << first;
    }
}

TEST_F(CreamRollKitchenTest, TheGrillerAndThePaneerStorageEachAnswerTheirOwnTaps) {
    setItemLevel(20, t20item::kKebabPlate, 2);  // two kebab plates
    build();
    MSSprite* body = kitchen->getGriller();
    MSSprite* paneer = station(kPaneerStorage);
    ASSERT_EQ(body->getIdentity(), paneer->getIdentity());
    const StationRegistry& stations = kitchen->getStations();
    EXPECT_EQ(stations.stationOf(body)->role, StationRole::Machine);
    EXPECT_EQ(stations.stationOf(paneer)->role, StationRole::Storage);
    EXPECT_EQ(stations.sprite(kPaneerStorage), paneer) << "the lesson's target is the storage";

    // The body is in no touch list: its own station is asked directly.
    kitchen->startAction(body);
    EXPECT_FALSE(station(kStick1)->getIsBusy()) << "the body starts no kebab";
    EXPECT_TRUE(tap(paneer)) << "a finger on the storage reaches it";
    EXPECT_TRUE(station(kStick1)->getIsBusy());
    EXPECT_EQ(station(kStick1)->getReceipe(), kPaneerFood);
    kitchen->resetItem(body);
    EXPECT_TRUE(station(kStick1)->getIsBusy()) << "the body's reset leaves the grill";
    EXPECT_TRUE(paneer->isVisible());

    tap(station(kVeggieStorage));
    EXPECT_EQ(station(kStick2)->getReceipe(), kVeggieFood);
    runFor(7.1f);
    ASSERT_TRUE(station(kStick2)->getIsItemReady());
    EXPECT_TRUE(tap(station(kStick2)));
    runFor(0.5f);
    tap(station(kStick1));
    runFor(0.5f);
    EXPECT_EQ(station(kKebabPlate1)->getReceipe(), 507);
    EXPECT_EQ(station(kKebabPlate2)->getReceipe(), 506);
}

// The roll's four storages hold food ready to go on a dish; the raw skewers
// wait for the grill and are not ready.
TEST_F(CreamRollKitchenTest, OnlyTheRollStoragesStandReady) {
    build();
    for (int id : {kMeatStorage, kShellStorage, kEggStorage, kSpinachStorage})
        EXPECT_TRUE(station(id)->getIsItemReady()) << id;
    for (int id : {kPaneerStorage, kVeggieStorage}) {
        MSSprite* raw = kitchen->getStations().sprite(id);
        ASSERT_NE(raw, nullptr) << id;
        EXPECT_FALSE(raw->getIsItemReady()) << id;
    }
}

TEST_F(CreamRollKitchenTest, TheMeatGoesOnlyOnAShellLaidFirst) {
    build();
    tap(station(kMeatStorage));
    runFor(7.1f);
    MSSprite* pan = station(kMeatPan1);
    ASSERT_TRUE(pan->getIsItemReady());
    MSSprite* plate = station(kRollPlate1);
    tap(pan);  // no shell yet: the meat stays
    EXPECT_TRUE(pan->getIsItemReady());
    EXPECT_EQ(plate->getActionStep(), 0);
    tap(station(kEggStorage));  // no filling before the meat
    EXPECT_EQ(partCount(plate, kEgg), 0);
    tap(station(kShellStorage));
    EXPECT_EQ(plate->getActionStep(), 1);
    EXPECT_EQ(plate->getReceipe(), -1);
    tap(pan);
    runFor(0.3f);
    EXPECT_EQ(plate->getReceipe(), 501);
    EXPECT_FALSE(pan->getIsItemReady());
    tap(station(kSpinachStorage));
    EXPECT_EQ(plate->getReceipe(), 503);
    tap(station(kEggStorage));
    EXPECT_EQ(plate->getReceipe(), 504);
    EXPECT_EQ(plate->getActionStep(), 4);
}

// Left in the pan (7 s to fry, 20 s to burn), the fried meat stays whole
// until the last tenth of the burn time, the burnt side showing under it
// from halfway.
TEST_F(CreamRollKitchenTest, FriedMeatStaysWholeUntilTheLastTenthOfItsBurn) {
    build();
    tap(station(kMeatStorage));
    MSSprite* pan = station(kMeatPan1);
    auto opacities = [pan](int tag) {
        std::vector<int> out;
        for (MSSprite* raw : childrenTagged(pan, slot::kRaw))
            for (MSSprite* piece : childrenTagged(raw, tag)) out.push_back(piece->getOpacity());
        return out;
    };
    runFor(7 + 14.1f);  // 0.7 of the burn time
    ASSERT_TRUE(pan->getIsItemReady());
    ASSERT_FALSE(opacities(slot::kCooked).empty());
    for (int o : opacities(slot::kCooked)) EXPECT_EQ(o, 255);
    for (int o : opacities(slot::kBurnt)) EXPECT_GT(o, 60);
    runFor(5);  // 0.95
    for (int o : opacities(slot::kCooked)) EXPECT_LT(o, 200);
    runFor(1);
    EXPECT_TRUE(pan->getIsBurned());
}

TEST_F(CreamRollKitchenTest, ABakeFillsEveryFreePastryPlateAndIsLostWhenNoneIsFree) {
    setItemLevel(20, t20item::kOven, 2);  // two plates, 5 s a bake
    build();
    tap(station(kOven));
    EXPECT_TRUE(station(kOven)->getIsBusy());
    runFor(5.2f);
    EXPECT_EQ(station(kPastryPlate1)->getReceipe(), 508);
    EXPECT_EQ(station(kPastryPlate2)->getReceipe(), 508);
    EXPECT_EQ(station(kPastryPlate3)->getOpacity(), 254);
    tap(station(kOven));
    EXPECT_TRUE(station(kOven)->getIsBusy()) << "it bakes with no plate free";
    runFor(5.2f);
    EXPECT_FALSE(station(kOven)->getIsBusy());
    EXPECT_EQ(station(kPastryPlate3)->getActionStep(), 0);
}

}  // namespace
