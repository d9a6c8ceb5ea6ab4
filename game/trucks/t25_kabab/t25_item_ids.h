#pragma once

// The kabab kitchen's upgrade items and recipes by their ids in its item and
// recipe tables (t25_tables.cpp), named as the tables name them: its
// stations, rows, lessons and tests use these, never the bare numbers.
namespace t25item {

enum : int {
    kKababPlate = 0,
    kKababCooker = 1,
    kRoseMehalabyaPlate = 2,
    kJuicer = 3,
    kRice = 4,
    kRoseMehalabyaGlass = 5,
    kHalvaKadai = 6,
    kHalvaBowl = 7,
    kRawChicken = 8,
    kChickenPan = 9,
    kRawCheeseball = 10,
    kTomato = 11,
    kChocolateSyrup = 12,
    kOnion = 13,
    kKoboos = 14,
};

}  // namespace t25item

namespace t25recipe {

enum : int {
    kKababTabeli = 501,
    kKababTabeliWithTomato = 502,
    kChocoKababTabeli = 503,
    kOnionKababTabeli = 504,
    kKababTabeliCombo = 505,
    kRoseMehalabya = 506,
    kRoseMehalabyaWithHalva = 507,
    kChickenKorma = 508,
    kChickenKormaWithKoboos = 509,
    kChickenCheeseball = 510,
};

}  // namespace t25recipe
