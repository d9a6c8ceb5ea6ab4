#pragma once

// The farm burger kitchen's upgrade items and recipes by their ids in its
// item and recipe tables (t34_tables.cpp), named as the tables name them:
// its stations, rows, lessons and tests use these, never the bare numbers.
namespace t34item {

enum : int {
    kCabbage = 0,
    kBunRaw = 1,
    kTikkiRaw = 2,
    kCucumber = 3,
    kTomato = 4,
    kGrapes = 5,
    kBread = 6,
    kOven = 7,
    kMocktailPot = 8,
    kPan = 9,
    kSteamer = 10,
    kFryer = 11,
    kSpookySandwichPlate = 12,
    kBurgerPlate = 13,
    kMocktailBowl = 14,
    kChurrosPlate = 15,
    kRedChatni = 16,
    kLemon = 17,
    kCream = 18,
};

}  // namespace t34item

namespace t34recipe {

enum : int {
    kSpookySandwich = 501,
    kSpookySandwichWithCabbage = 502,
    kSpookySandwichWithCabbageAndGrapes = 503,
    kSpookySandwichWithGrapes = 504,
    kMonsterBurger = 505,
    kMonsterBurgerWithCucumber = 506,
    kMonsterBurgerWithTomato = 507,
    kMonsterBurgerWithCucumberAndTomato = 508,
    kMocktail = 509,
    kMocktailWithLemon = 510,
    kChurros = 511,
    kChurrosWithChatni = 512,
    kCreamChurrosWithChatni = 513,
    kCreamChurros = 514,
};

}  // namespace t34recipe
