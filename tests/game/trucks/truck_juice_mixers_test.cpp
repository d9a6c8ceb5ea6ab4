// The juice mixers of trucks 31 and 33, which fill every open glass at the
// end of a run: a mixer rests only when all three glasses are ready, and a
// locked glass never is, so with one locked the mixer runs on over the full
// open ones. Truck 32's pot, which rests when all are ready or busy, has its
// own test in truck_t32_kitchen_test.cpp.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <ostream>
#include <vector>

#include "core/level_numbers.h"
#include "game/trucks/kitchen_fixture.h"
#include "trucks/t31_shrimp/t31_shrimp.h"
#include "trucks/t31_shrimp/t31_station_ids.h"
#include "trucks/t33_lamb/t33_lamb.h"
#include "trucks/t33_lamb/t33_station_ids.h"

namespace {

struct MixerCase {
    int truck;
    std::vector<int> lessons;              // seen already
    int item;                              // the mixer's: its level opens that many glasses
    int mixer, glass1;                     // identities
    std::function<bool(TruckLayer*)> run;  // the kitchen's own mixer run
};

void PrintTo(const MixerCase& c, std::ostream* os) { *os << "truck " << c.truck; }

class JuiceMixerTest : public trucktest::KitchenTest,
                       public ::testing::WithParamInterface<MixerCase> {};

TEST_P(JuiceMixerTest, ALockedGlassKeepsTheMixerRunningOverFullGlasses) {
    const MixerCase& c = GetParam();
    bootTruck(c.truck, 30);
    for (int lesson : c.lessons) lessonsSeen({lesson});
    for (int level : {2, 3}) {
        SCOPED_TRACE(level);
        const bool locked = level < 3;
        setItemLevel(c.truck, c.item, level);
        enterLevel(getLevelNumPref(c.truck) + 30, 2);
        ASSERT_NE(startKitchen(3), nullptr);
        runFor(6);  // the first run is over
        MSSprite* mixer = station(c.mixer);
        for (int k = 0; k < level; ++k) ASSERT_TRUE(station(c.glass1 + k)->getIsItemReady()) << k;
        ASSERT_FALSE(mixer->getIsBusy());
        c.run(layer);
        EXPECT_EQ(mixer->getIsBusy(), locked);
        if (!locked) continue;
        // A glass served while it runs fills at the run's end.
        layer->resetItem(station(c.glass1));
        EXPECT_FALSE(station(c.glass1)->getIsItemReady());
        runFor(6);
        EXPECT_TRUE(station(c.glass1)->getIsItemReady()) << "filled by the run already going";
        EXPECT_FALSE(station(c.glass1 + 2)->getIsItemReady()) << "the locked glass stays empty";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Trucks, JuiceMixerTest,
    ::testing::Values(MixerCase{31,
                                {502, 520},
                                11,
                                t31station::kJuiceMixer,
                                t31station::kGlass1,
                                [](TruckLayer* k) {
                                    return dynamic_cast<QorT31_Shrimp*>(k)->JuiceAction();
                                }},
                      MixerCase{33,
                                {501, 502, 506, 510},
                                4,
                                t33station::kJuiceMixer,
                                t33station::kGlass1,
                                [](TruckLayer* k) {
                                    return dynamic_cast<QorT33_Lamb*>(k)->JuiceMixerProcess();
                                }}),
    [](const ::testing::TestParamInfo<MixerCase>& info) {
        return "Truck" + std::to_string(info.param.truck);
    });

}  // namespace
