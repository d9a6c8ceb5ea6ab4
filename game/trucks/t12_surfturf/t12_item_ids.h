#pragma once

// The surf and turf kitchen's upgrade items and recipes by their ids in its
// item and recipe tables (t12_tables.cpp), named as the tables name them:
// its stations, rows, lessons and tests use these, never the bare numbers.
namespace t12item {

enum : int {
    kFoodPlate = 0,
    kGriller = 1,
    kMixer = 2,
    kSausage = 3,
    kMeat = 4,
    kFridge = 5,
    kCabbage = 6,
    kOnion = 7,
    kSmoothieGlass = 8,
    kAsparagus = 9,
    kIceCreamPlate = 10,
    kShrimp = 11,
    kStrawberry = 12,
};

}  // namespace t12item

namespace t12recipe {

enum : int {
    kTacos = 501,
    kTacosWithCabbage = 502,
    kTacosWithOnion = 503,
    kTacosCombo = 504,
    kSmoothie = 505,
    kSmoothieStrawberry = 506,
    kSurfTurf = 507,
    kSurfTurfWithShrimp = 508,
    kSurfTurfWithAsparagus = 509,
    kSurfTurfCombo = 510,
    kIceCream = 511,
};

}  // namespace t12recipe
