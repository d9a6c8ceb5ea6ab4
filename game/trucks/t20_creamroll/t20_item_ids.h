#pragma once

// The cream roll kitchen's upgrade items and recipes by their ids in its
// item and recipe tables (t20_tables.cpp), named as the tables name them:
// its stations, rows, lessons and tests use these, never the bare numbers.
namespace t20item {

enum : int {
    kPan = 0,
    kCreamRollPlate = 1,
    kGriller = 2,
    kKebabPlate = 3,
    kSmoothieJar = 4,
    kMeatLoaf = 5,
    kOven = 6,
    kPaneer = 7,
    kMeat = 8,
    kShell = 9,
    kSpinach = 10,
    kPastryPlate = 11,
    kEgg = 12,
    kSmoothieGlass = 13,
};

}  // namespace t20item

namespace t20recipe {

enum : int {
    kCreamRoll = 501,
    kCreamRollWithEgg = 502,
    kCreamRollWithSpinach = 503,
    kCreamRollWithEggAndSpinach = 504,
    kSmoothie = 505,
    kKebab = 506,
    kKebabVegies = 507,
    kPastry = 508,
};

}  // namespace t20recipe
