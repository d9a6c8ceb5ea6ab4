// The one list of built trucks holds the whole family: the suites run over
// it (builtTrucks()), so a truck missing from it would drop out of every one
// of them without a failure.
#include "trucks/built_trucks.h"

#include <gtest/gtest.h>

#include <string>

#include "core/truck_registry.h"

namespace {

TEST(BuiltTrucks, HoldEveryTruckOnceInNumberOrder) {
    const auto trucks = builtTrucks();
    ASSERT_EQ(trucks.size(), static_cast<std::size_t>(kTruckCount));
    for (int n = 1; n <= kTruckCount; ++n) {
        const BuiltTruck& t = trucks[n - 1];
        EXPECT_EQ(t.number, n);
        EXPECT_FALSE(std::string(t.name).empty()) << "truck " << n;
        EXPECT_NE(t.registerTruck, nullptr) << "truck " << n;
        EXPECT_EQ(findBuiltTruck(n), &t) << "truck " << n;
    }
    EXPECT_EQ(findBuiltTruck(0), nullptr);
    EXPECT_EQ(findBuiltTruck(kTruckCount + 1), nullptr);
}

}  // namespace
