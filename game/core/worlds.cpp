/*
 * Answers which trucks a world holds and what a truck is called, from the built list and a name
 * table beside it. Compile-time checks keep the two the same length and the list in order, so a
 * truck number less one is its index in both.
 */
#include "core/worlds.h"

#include <iterator>

#include "core/truck_registry.h"

namespace {

// The built list numbers its trucks 1 up and lays each world's trucks next
// to each other, in map order.
constexpr bool listInMapOrder() {
    // Worlds may repeat but not fall back: 1, 1, 2 passes, while 1, 2, 1 fails at the third entry.
    for (int i = 0; i < kTruckCount; ++i) {
        const TruckWorld& t = kTruckWorlds[i];
        if (t.truck != i + 1 || t.world < 1 || t.world > kWorldCount) return false;
        if (i > 0 && t.world < kTruckWorlds[i - 1].world) return false;
    }
    return true;
}
static_assert(listInMapOrder(), "built trucks numbered 1 up, worlds 1 to kWorldCount in order");

// Indexed by truck - 1, so truck 3 is "Sushi". The check below compares only lengths; a new name
// must stand at its truck's position.
constexpr const char* kTruckNames[] = {
    "Donut",          "Noodle",      "Sushi",    "Cotton Candy", "Cake",          "Fish",
    "Burger",         "Pumpkin",     "Falafel",  "Chicken",      "Tart",          "Surf Turf",
    "Meat Roll",      "Salmon Fish", "Sausage",  "Spiral",       "Ribs",          "Valentine",
    "Dhuleti",        "Cream Roll",  "Half Fry", "Easter Meat",  "Biryani",       "Chicken Kebab",
    "Rose Mehalabya", "Steak Meat",  "Meat",     "Waffle",       "Cheese Burger", "Bento",
    "Shrimp",         "Pie",         "Lamb",     "Burger",       "Nachos",
};
static_assert(std::size(kTruckNames) == std::size(kTruckWorlds), "a name for every built truck");

}  // namespace

std::vector<int> getWorldTruckList(int world) {
    std::vector<int> trucks;
    for (const TruckWorld& t : kTruckWorlds)
        if (t.world == world) trucks.push_back(t.truck);
    return trucks;
}

std::string getTruckName(int truck) {
    if (truck < 1 || truck > kTruckCount) return "Truck";
    return kTruckNames[truck - 1];
}
