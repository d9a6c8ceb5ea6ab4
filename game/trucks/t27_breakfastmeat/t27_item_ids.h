#pragma once

// The breakfast meat kitchen's upgrade items and recipes by their ids in its
// item and recipe tables (t27_tables.cpp), named as the tables name them:
// its stations, rows, lessons and tests use these, never the bare numbers.
namespace t27item {

enum : int {
    kMeatPlate = 0,
    kMixture = 1,
    kFryingPan = 2,
    kMeatRaw = 3,
    kWafflePlate = 4,
    kWaffleMachine = 5,
    kWaffleRaw = 6,
    kSmoothieGlass = 7,
    kCabbage = 8,
    kFrenchFries = 9,
    kIceCream = 10,
    kCupCake = 11,
    kWaffleBiscuit = 12,
    kStrawberry = 13,
    kCheese = 14,
    kChips = 15,
    kMustard = 16,
};

}  // namespace t27item

namespace t27recipe {

enum : int {
    kMeat = 501,
    kMeatWithFrechFries = 502,
    kMeatWithMustard = 503,
    kMeatWithFrechFriesAndCheese = 504,
    kChocoSmoothie = 505,
    kWaffle = 506,
    kWaffleWithIceCream = 507,
    kWaffleWithStrawberry = 508,
    kWaffleCombo = 509,
    kCupCake = 510,
    kWaffleBiscuit = 511,
    kCupCakeAndWaffleBiscuit = 512,
    kChips = 513,
    kChipsAndWaffleBiscuit = 514,
    kChipsAndCupCake = 515,
    kCupCakeCombo = 516,
};

}  // namespace t27recipe
