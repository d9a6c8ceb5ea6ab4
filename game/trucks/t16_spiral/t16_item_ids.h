#pragma once

// The spiral kitchen's upgrade items and recipes by their ids in its item
// and recipe tables (t16_tables.cpp), named as the tables name them: its
// stations, rows, lessons and tests use these, never the bare numbers.
namespace t16item {

enum : int {
    kSausage = 0,
    kBeet = 1,
    kTamarindSauce = 2,
    kSpiralFriesRaw = 3,
    kConfitRaw = 4,
    kSpider = 5,
    kChips = 6,
    kGreenSauce = 7,
    kRice = 8,
    kSpiralFryer = 9,
    kConfirFryer = 10,
    kRiceCooker = 11,
    kSoupPot = 12,
    kJuicer = 13,
    kSpiralPlate = 14,
    kConfitPlate = 15,
    kSoupPlate = 16,
    kSwampPotion = 17,
};

}  // namespace t16item

namespace t16recipe {

enum : int {
    kSwampPotion = 501,
    kSoup = 502,
    kSoupWithSausage = 503,
    kSoupWithSpider = 504,
    kSpecialSoup = 505,
    kSpiralFries = 506,
    kGreenSpiralFries = 507,
    kTamarindSpiralFries = 508,
    kSpiralCombo = 509,
    kConfit = 510,
    kConfitWithBeet = 511,
    kConfitWithChips = 512,
    kConfitCombo = 513,
};

}  // namespace t16recipe
