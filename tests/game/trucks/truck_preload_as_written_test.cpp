// The sounds a running kitchen preloads, for the trucks whose list holds
// something a reader would "tidy": a repeated name, a sound the kitchen
// plays without it in the list. Each is kept as written, in its order; the
// sounds played but not listed load on their first play (their rows in
// tests/data/asset_exceptions.txt).
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "game/trucks/kitchen_fixture.h"

namespace {

struct PreloadCase {
    int truck;
    std::vector<std::string> sounds;
};

void PrintTo(const PreloadCase& c, std::ostream* os) { *os << "truck " << c.truck; }

class PreloadAsWrittenTest : public trucktest::KitchenTest,
                             public ::testing::WithParamInterface<PreloadCase> {};

TEST_P(PreloadAsWrittenTest, TheKitchenPreloadsItsListAsWritten) {
    bootTruck(GetParam().truck);
    enterLastLevelOwningEverything(2);
    ASSERT_NE(startKitchen(), nullptr);
    EXPECT_EQ(layer->truckSounds(), GetParam().sounds);
}

INSTANTIATE_TEST_SUITE_P(
    Trucks, PreloadAsWrittenTest,
    ::testing::Values(
        // The dustbin's own throw is played, not listed.
        PreloadCase{
            27,
            {"mixer run_truck 1.mp3", "ICE CREAM SCOOP 2_W8_T27.mp3", "extra item add.mp3",
             "crab fry_truck 3.mp3", "cream add.mp3", "toaster run_truck 9.mp3", "topping add.mp3",
             "pick 4_common.mp3", "pick 6_common.mp3", "pick 1_common.mp3", "pick 2_common.mp3"}},
        PreloadCase{29,
                    {"mixer run_truck 1.mp3", "toaster run_truck 9.mp3", "oven door 2_truck 6.mp3",
                     "topping add.mp3", "extra item add.mp3", "meat fry_truck 12.mp3",
                     "oven run_truck 2.mp3", "cream add.mp3", "pick 4_common.mp3",
                     "pick 1_common.mp3", "pick 2_common.mp3", "pick 6_common.mp3"}},
        // The dustbin's throw twice; the mixer's pour played, not listed.
        PreloadCase{
            31,
            {"dustbin throw.mp3", "mixer run_truck 1.mp3", "extra item add.mp3", "bbq_truck 3.mp3",
             "crab fry_truck 3.mp3", "deep fry_truck 1.mp3", "cream add.mp3",
             "juice glass pick_truck 1.mp3", "donut plate pick_truck 1.mp3",
             "oven plate pick_truck 2.mp3", "dustbin throw.mp3", "pick 1_common.mp3",
             "pick 2_common.mp3", "pick 3_common.mp3", "pick 4_common.mp3", "pick 5_common.mp3",
             "pick 6_common.mp3"}},
        // The grill's fire and the fryer's sound played, not listed.
        PreloadCase{
            33,
            {"dustbin throw.mp3", "oven run_truck 2.mp3", "oven door_truck 2.mp3",
             "extra item add.mp3", "cream add.mp3", "pick 1_common.mp3", "pick 2_common.mp3",
             "pick 3_common.mp3", "pick 4_common.mp3", "pick 5_common.mp3", "pick 6_common.mp3",
             "oven door 2_truck 6.mp3", "oven run 2_truck 6.mp3", "liquid boil_truck 3.mp3",
             "bbq_truck 3.mp3", "mixer run_truck 1.mp3"}},
        // The steamer lid's sound played, not listed.
        PreloadCase{34,
                    {"liquid pour_truck 4.mp3", "extra item add.mp3", "meat fry_truck 12.mp3",
                     "oven door 2_truck 6.mp3", "halva boil_truck 25.mp3", "oven run 2_truck 6.mp3",
                     "crab fry_truck 3.mp3", "cream add.mp3", "dustbin throw.mp3",
                     "pick 6_common.mp3", "pick 5_common.mp3", "pick 4_common.mp3",
                     "pick 3_common.mp3", "pick 2_common.mp3", "pick 1_common.mp3"}},
        // The kiwi punch machine's sound played, not listed.
        PreloadCase{35,
                    {"dustbin throw.mp3", "extra item add.mp3", "pick 1_common.mp3",
                     "pick 2_common.mp3", "pick 4_common.mp3", "pick 7_common.mp3", "cream add.mp3",
                     "liquid boil_truck 3.mp3", "deep fry_truck 1.mp3", "oven door_truck 2.mp3",
                     "oven run_truck 2.mp3", "meat fry_truck 12.mp3"}}),
    [](const ::testing::TestParamInfo<PreloadCase>& info) {
        return "Truck" + std::to_string(info.param.truck);
    });

}  // namespace
