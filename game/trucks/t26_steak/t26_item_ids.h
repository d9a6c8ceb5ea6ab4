#pragma once

// The steak kitchen's upgrade items and recipes by their ids in its item and
// recipe tables (t26_tables.cpp), named as the tables name them: its
// stations, rows, lessons and tests use these, never the bare numbers.
namespace t26item {

enum : int {
    kGriller = 0,
    kSteakMeat = 1,
    kPan = 2,
    kTeaJug = 3,
    kTeaGlass = 4,
    kBread = 5,
    kFridge = 6,
    kCakePlate = 7,
    kFryer = 8,
    kWontonsPlate = 9,
    kPineapple = 10,
    kHam = 11,
    kMintDip = 12,
    kSauce = 13,
    kSandwichPlate = 14,
    kSteakPlate = 15,
};

}  // namespace t26item

namespace t26recipe {

enum : int {
    kSteakMeat = 501,
    kSteakMeatWithMintDip = 502,
    kSteakMeatWithPineapple = 503,
    kSteakMeatWithPineappleAndMintDip = 504,
    kRedTea = 505,
    kSandwich = 506,
    kHamSandwich = 507,
    kPastry = 508,
    kWontons = 509,
    kWontonsWithSauce = 510,
};

}  // namespace t26recipe
