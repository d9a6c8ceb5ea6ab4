#pragma once

#include <gtest/gtest.h>

#include "game/core/core_fixture.h"
#include "trucks/framework/table_config.h"

namespace trucktest {

// Registers the built truck with this number (its configuration and its
// kitchen's scene) and returns its configuration, seeded afresh on its next
// use; null when no built truck has the number.
TableTruckConfig* registerBuiltTruck(int truck);

// A booted engine (the standard level counts stored) with built truck
// `Truck` registered and its configuration seeded afresh: every truck's own
// configuration test is `using NoodlesConfigTest = trucktest::ConfigTest<2>;`
// or derives from it.
template <int Truck>
class ConfigTest : public coretest::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        storeStandardLevelCounts();
        cfg = registerBuiltTruck(Truck);
        ASSERT_NE(cfg, nullptr) << "truck " << Truck << " is not built";
    }
    TableTruckConfig* cfg = nullptr;
};

}  // namespace trucktest
