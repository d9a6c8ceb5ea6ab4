#pragma once

// The easter meat kitchen's upgrade items and recipes by their ids in its
// item and recipe tables (t22_tables.cpp), named as the tables name them:
// its stations, rows, lessons and tests use these, never the bare numbers.
namespace t22item {

enum : int {
    kBreadPlate = 0,
    kMeatPan = 1,
    kEggPan = 2,
    kMixture = 3,
    kBread = 4,
    kMeatPlate = 5,
    kCream = 6,
    kCreamPan = 7,
    kMilkShakeGlass = 8,
    kCake = 9,
    kEggs = 10,
    kFriedEgg = 11,
    kCoconutNests = 12,
    kPastry = 13,
    kChurros = 14,
    kHamMeatRaw = 15,
    kFryer = 16,
    kOven = 17,
};

}  // namespace t22item

namespace t22recipe {

enum : int {
    kHamMeatWithEgg = 501,
    kMilkShake = 502,
    kEasterBread = 503,
    kEasterBreadCream = 504,
    kEasterBreadCreamEgg505 = 505,
    kEasterBreadCreamEgg506 = 506,
    kPastry = 507,
    kPastryWithNests = 508,
    kChurros = 509,
};

}  // namespace t22recipe
