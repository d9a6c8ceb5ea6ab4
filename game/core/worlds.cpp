#include "core/worlds.h"

#include <array>

#include "core/truck_registry.h"

namespace {

const std::array<std::vector<int>, kWorldCount> kWorldTrucks = {{
    {1, 2, 3, 4},
    {5, 6, 7},
    {8, 9, 10, 11},
    {12, 13, 14, 15},
    {16, 17, 18, 19},
    {20, 21, 22},
    {23, 24, 25},
    {26, 27, 28},
    {29, 30, 31, 32},
    {33, 34, 35},
}};

constexpr std::array<const char*, kTruckCount> kTruckNames = {
    "Donut",          "Noodle",      "Sushi",    "Cotton Candy", "Cake",          "Fish",
    "Burger",         "Pumpkin",     "Falafel",  "Chicken",      "Tart",          "Surf Turf",
    "Meat Roll",      "Salmon Fish", "Sausage",  "Spiral",       "Ribs",          "Valentine",
    "Dhuleti",        "Cream Roll",  "Half Fry", "Easter Meat",  "Biryani",       "Chicken Kebab",
    "Rose Mehalabya", "Steak Meat",  "Meat",     "Waffle",       "Cheese Burger", "Bento",
    "Shrimp",         "Pie",         "Lamb",     "Burger",       "Nachos",
};

}  // namespace

std::vector<int> getWorldTruckList(int world) {
    if (world < 1 || world > kWorldCount) return {};
    return kWorldTrucks[world - 1];
}

std::string getTruckName(int truck) {
    if (truck < 1 || truck > kTruckCount) return "Truck";
    return kTruckNames[truck - 1];
}
