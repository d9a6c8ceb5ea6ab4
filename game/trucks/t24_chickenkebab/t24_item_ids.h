#pragma once

// The chicken kebab kitchen's upgrade items and recipes by their ids in its
// item and recipe tables (t24_tables.cpp), named as the tables name them:
// its stations, rows, lessons and tests use these, never the bare numbers.
namespace t24item {

enum : int {
    kGriller = 0,
    kKebabPlate = 1,
    kPan = 2,
    kKiwiPotionMaker = 3,
    kChickenPlate = 4,
    kDip = 5,
    kChickenRaw = 6,
    kMeat = 7,
    kOven = 8,
    kCupCakeCup = 9,
    kKiwiPotionGlass = 10,
    kCabbage = 11,
    kCheese = 12,
    kPineapple = 13,
};

}  // namespace t24item

namespace t24recipe {

enum : int {
    kKebab = 501,
    kKebabWithCabbage = 502,
    kKebabWithPineapple = 503,
    kKebabWithCabbageAndPineapple = 504,
    kKiwiPotion = 505,
    kChickenDrumSticks = 506,
    kChickenDrumSticksWithDip = 507,
    kChickenDrumSticksWithCheese = 508,
    kChickenDrumSticksWithDipAndCheese = 509,
    kSpookyCupCake = 510,
};

}  // namespace t24recipe
