#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "trucks/built_trucks.h"

// Tests parametrised by built truck print it, and name their cases, by its
// name: ".../Donut".
inline void PrintTo(const BuiltTruck& t, std::ostream* os) { *os << t.name; }

namespace trucktest {

inline std::string builtTruckName(const ::testing::TestParamInfo<BuiltTruck>& info) {
    return info.param.name;
}

}  // namespace trucktest
