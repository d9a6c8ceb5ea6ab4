#pragma once

// The burger kitchen's upgrade items and recipes by their ids in its item
// and recipe tables (t7_tables.cpp), named as the tables name them: its
// stations, rows, lessons and tests use these, never the bare numbers.
namespace t7item {

enum : int {
    kGrill = 0,
    kFryPan = 1,
    kJuicePot = 2,
    kBurgerPlate = 3,
    kTacosPlate = 4,
    kBurgerRaw = 5,
    kTacosRaw = 6,
    kMozzarellaAndOlive = 7,
    kCabbage = 8,
    kSoupPot = 9,
    kSauce = 10,
    kCheese = 11,
    kSoupBowl = 12,
    kJuiceGlass = 13,
};

}  // namespace t7item

namespace t7recipe {

enum : int {
    kSoup = 501,
    kBurger = 502,
    kBurgerWithCheese = 503,
    kBurgerWithVeg = 504,
    kBurgerWithVegAndCheese = 505,
    kTacos = 506,
    kTacosWithMozzarellaAndOlive = 507,
    kTacosWithSauce = 508,
    kTacosWithMozzarellaAndSauce = 509,
    kJuice = 510,
};

}  // namespace t7recipe
