#pragma once

// The falafel kitchen's upgrade items and recipes by their ids in its item
// and recipe tables (t9_tables.cpp), named as the tables name them: its
// stations, rows, lessons and tests use these, never the bare numbers.
namespace t9item {

enum : int {
    kToaster = 0,
    kTikkiFryMachine = 1,
    kWitchPotionMaker = 2,
    kSpookySlicePlate = 3,
    kFalafelPlate = 4,
    kBreadRaw = 5,
    kFalafelRaw = 6,
    kRedSauce = 7,
    kRollMaker = 8,
    kWitchPotion = 9,
    kCucumberSauce = 10,
    kMummyRoll = 11,
    kCheese = 12,
    kCucumber = 13,
};

}  // namespace t9item

namespace t9recipe {

enum : int {
    kSpookySlice = 501,
    kSpookySliceWithSauce = 502,
    kSpookySliceWithSauceAndCheese = 503,
    kFalafel = 504,
    kFalafelWithCucumberSauce = 505,
    kFalafelWithCucumberSauceAndCucumber = 506,
    kWitchPotion = 507,
    kMummyRoll = 508,
};

}  // namespace t9recipe
