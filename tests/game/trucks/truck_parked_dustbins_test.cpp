// The dustbins the kitchens park at the off-screen point: each truck's
// pictures there at their z in the play area, the first one the sprite of
// identity 0 that thrown food is tied to (its other parts carry no station).
// A row for each kitchen that parks one so.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/ms_sprite.h"
#include "core/style.h"
#include "game/trucks/kitchen_fixture.h"
#include "trucks/framework/truck_layer.h"

namespace {

struct DustbinCase {
    int truck;
    std::vector<std::string> pictures;  // the dustbin first, then its other parts
    int z;
};

void PrintTo(const DustbinCase& c, std::ostream* os) { *os << "truck " << c.truck; }

class ParkedDustbinTest : public trucktest::KitchenTest,
                          public ::testing::WithParamInterface<DustbinCase> {};

TEST_P(ParkedDustbinTest, TheDustbinStandsOffTheScreenAtItsZ) {
    const DustbinCase& c = GetParam();
    bootTruck(c.truck);
    enterLastLevelOwningEverything(3);
    ASSERT_NE(startKitchen(), nullptr);
    for (std::size_t i = 0; i < c.pictures.size(); ++i) {
        SCOPED_TRACE(c.pictures[i]);
        engine::Node* part = trucktest::childShowing(layer->getPlayArea(), c.pictures[i]);
        ASSERT_NE(part, nullptr) << "not in the play area";
        EXPECT_EQ(part->getPosition(), style::kOffScreen);
        EXPECT_EQ(part->getLocalZOrder(), c.z);
        if (i > 0) continue;
        auto* dustbin = dynamic_cast<MSSprite*>(part);
        ASSERT_NE(dustbin, nullptr);
        EXPECT_EQ(dustbin->getIdentity(), 0);
        EXPECT_EQ(dustbin->getIndex(), 0);
        EXPECT_FALSE(dustbin->getIsBusy());
        EXPECT_FALSE(dustbin->getIsBurned());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Trucks, ParkedDustbinTest,
    ::testing::Values(DustbinCase{4, {"T4_Dustbin0.png"}, 6},
                      DustbinCase{5, {"T5_Dustbin1.png", "T5_Dustbin2.png"}, 3},
                      DustbinCase{6, {"T6_DustBin.png"}, 2}, DustbinCase{7, {"T7_Dustbin1.png"}, 6},
                      DustbinCase{8, {"T8Dustbin.png"}, 1},
                      DustbinCase{9, {"T9FFDustbin1.png", "T9FFDustbin2.png"}, 1},
                      DustbinCase{10, {"T10_Dustbin1.png"}, 3}),
    [](const ::testing::TestParamInfo<DustbinCase>& info) {
        return "Truck" + std::to_string(info.param.truck);
    });

}  // namespace
