#pragma once

// The shrimp kitchen's upgrade items and recipes by their ids in its item
// and recipe tables (t31_tables.cpp), named as the tables name them: its
// stations, rows, lessons and tests use these, never the bare numbers.
namespace t31item {

enum : int {
    kSpinach = 0,
    kFrenchFries = 1,
    kBlueberry = 2,
    kLemon = 3,
    kCorn = 4,
    kAvocado = 5,
    kFish = 6,
    kShrimp = 7,
    kMeat = 8,
    kCornGrill = 9,
    kAvocadoFryer = 10,
    kJuicer = 11,
    kFishGrill = 12,
    kShrimpFryer = 13,
    kMeatGrill = 14,
    kMeatPlate = 15,
    kJuiceGlass = 16,
};

}  // namespace t31item

namespace t31recipe {

enum : int {
    kAvocadoSoup = 501,
    kShrimp = 502,
    kGrilledCorn = 503,
    kGrilledFish = 504,
    kAvocadoAndShrimp = 505,
    kFishAndShrimp = 506,
    kFishAndCorn = 507,
    kFishAndAvocado = 508,
    kCornAndShrimp = 509,
    kAvocadoAndCorn = 510,
    kFishAvocadoAndShrimp = 511,
    kCornFishAndAvocado = 512,
    kCornAvocadoAndShrimp = 513,
    kFishCornAndShrimp = 514,
    kSchezlerDish = 515,
    kStrawberryMimosa = 516,
    kMimosaWithBlueberry = 517,
    kMimosaWithLemon = 518,
    kMimosaCombo = 519,
    kBistoPellacqFrites = 520,
    kSpinachBistoFrites = 521,
    kBistoFritesWithFries = 522,
    kBistoPellacqEntercoteFrites = 523,
};

}  // namespace t31recipe
