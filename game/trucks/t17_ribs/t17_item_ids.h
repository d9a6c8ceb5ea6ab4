#pragma once

// The ribs kitchen's upgrade items and recipes by their ids in its item and
// recipe tables (t17_tables.cpp), named as the tables name them: its
// stations, rows, lessons and tests use these, never the bare numbers.
namespace t17item {

enum : int {
    kRibsPan = 0,
    kCorndogFryer = 1,
    kRibsPlate = 2,
    kCoffeeMachine = 3,
    kProsciuttoOven = 4,
    kCorndogPlate = 5,
    kCoffeeCup = 6,
    kMeatRaw = 7,
    kCorndogStorage = 8,
    kCorndogRedSauce = 9,
    kProsciuttoPlate = 10,
    kAvocado = 11,
    kMintDip = 12,
    kMustardSauce = 13,
    kFrenchFries = 14,
    kPotatoMesh = 15,
};

}  // namespace t17item

namespace t17recipe {

enum : int {
    kCoffee = 501,
    kProsciutto = 502,
    kRibs = 503,
    kRibsWithAvacado = 504,
    kRibsWithAvacadoAndFries = 505,
    kRibsWithAvacadoAndPotatoMesh = 506,
    kRibsWithMintDip = 507,
    kRibsWithMintDipAndAvacado = 508,
    kRibsWithMintDipAvacadoAndFries = 509,
    kRibsWithMintDipAvacadoAndPotatoMesh = 510,
    kRibsWithMintDipAndFries = 511,
    kRibsWithMintDipAndPotatoMesh = 512,
    kRibsWithFries = 513,
    kRibsWithPotatoMesh = 514,
    kCorndog = 515,
    kCorndogWithRedSauce = 516,
    kCorndogWithMustardSauce = 517,
    kCorndogWithRedSauceAndMustardSauce = 518,
};

}  // namespace t17recipe
