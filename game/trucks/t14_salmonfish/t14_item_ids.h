#pragma once

// The salmon fish kitchen's upgrade items and recipes by their ids in its
// item and recipe tables (t14_tables.cpp), named as the tables name them:
// its stations, rows, lessons and tests use these, never the bare numbers.
namespace t14item {

enum : int {
    kGriller = 0,
    kPan = 1,
    kMixture = 2,
    kFryer = 3,
    kSalmonFishPlate = 4,
    kNasiKandarPlate = 5,
    kFishRaw = 6,
    kRawMeat = 7,
    kRice = 8,
    kIce = 9,
    kStrawberryShakeGlass = 10,
    kGreenBeans = 11,
    kDip = 12,
    kCendolBowl = 13,
    kFrenchFriesBowl = 14,
};

}  // namespace t14item

namespace t14recipe {

enum : int {
    kSalmonFish = 501,
    kSalmonFishWithFrenchFries = 502,
    kSalmonFishWithFrenchFriesAndGreenBeans = 503,
    kStrawberryShake = 504,
    kNasiKandar = 505,
    kNasiKandarWithDip = 506,
    kNasiKandarWithRiceAndDip = 507,
    kNasiKandarWithRice = 508,
    kCendol = 509,
};

}  // namespace t14recipe
