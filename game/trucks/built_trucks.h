#pragma once

#include <span>

// The built trucks (built_trucks.inc) as data.
struct BuiltTruck {
    int number;
    const char* name;
    void (*registerTruck)();  // makes it known to the truck dispatch and the level select
};

// Each truck's registration function; calling one again is harmless.
#define BUILT_TRUCK(number, name, world, registerFunction) void registerFunction();
#include "trucks/built_trucks.inc"
#undef BUILT_TRUCK

// Every built truck, by number.
std::span<const BuiltTruck> builtTrucks();
// The built truck with this number, or null.
const BuiltTruck* findBuiltTruck(int number);
// Registers every built truck (start-up).
void registerBuiltTrucks();
