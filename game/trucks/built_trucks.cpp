/*
 * Expands the truck list into a constant table of number, name and registration function, which
 * the lookup and the start-up registration walk in list order.
 */
#include "trucks/built_trucks.h"

namespace {

// The world column is not kept here.
const BuiltTruck kBuilt[] = {
#define BUILT_TRUCK(number, name, world, registerFunction) {number, #name, &registerFunction},
#include "trucks/built_trucks.inc"
#undef BUILT_TRUCK
};

}  // namespace

std::span<const BuiltTruck> builtTrucks() { return kBuilt; }

const BuiltTruck* findBuiltTruck(int number) {
    for (const BuiltTruck& t : kBuilt)
        if (t.number == number) return &t;
    return nullptr;
}

void registerBuiltTrucks() {
    for (const BuiltTruck& t : kBuilt) t.registerTruck();
}
