#pragma once

#include <iterator>

// Each built truck's number and world, read from the built list
// (trucks/built_trucks.inc), so that the truck count and every world's trucks
// follow a line added there.
struct TruckWorld {
    int truck;
    int world;
};

inline constexpr TruckWorld kTruckWorlds[] = {
#define BUILT_TRUCK(number, name, world, registerFunction) {number, world},
#include "trucks/built_trucks.inc"
#undef BUILT_TRUCK
};

constexpr int kTruckCount = static_cast<int>(std::size(kTruckWorlds));
constexpr int kWorldCount = 10;
