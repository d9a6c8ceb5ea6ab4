#pragma once

// The cheese burger kitchen's upgrade items and recipes by their ids in its
// item and recipe tables (t29_tables.cpp), named as the tables name them:
// its stations, rows, lessons and tests use these, never the bare numbers.
namespace t29item {

enum : int {
    kBurgerPlate = 0,
    kFryingPan = 1,
    kPatties = 2,
    kMixture = 3,
    kJuiceGlass = 4,
    kOven = 5,
    kGriller = 6,
    kSandwichPlate = 7,
    kBatter = 8,
    kCabbage = 9,
    kScaryPaste = 10,
    kApple = 11,
    kCheese = 12,
    kSmoothieCream = 13,
    kSauce = 14,
    kTomatoes = 15,
    kCupCakePlate = 16,
};

}  // namespace t29item

namespace t29recipe {

enum : int {
    kBurger = 501,
    kBurgerWithCabbage = 502,
    kBurgerWithCabbageAndCheese = 503,
    kBurgerCombo = 504,
    kBurgerWithCabbageAndTomato = 505,
    kBurgerWithCheese = 506,
    kApricotJuice = 507,
    kCupCake = 508,
    kCupCakeWithScaryPaste = 509,
    kCupCakeWithSmoothieCream = 510,
    kSandwich = 511,
    kSandwichWithApple = 512,
    kSandwichWithSauce = 513,
    kSandwichWithSauceAndApple = 514,
};

}  // namespace t29recipe
