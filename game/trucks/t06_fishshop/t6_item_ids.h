#pragma once

// The fish shop kitchen's upgrade items and recipes by their ids in its item
// and recipe tables (t6_tables.cpp), named as the tables name them: its
// stations, rows, lessons and tests use these, never the bare numbers.
namespace t6item {

enum : int {
    kSandwichOven = 0,
    kGriller = 1,
    kJuiceMaker = 2,
    kSandwichPlate = 3,
    kSizzlerPlate = 4,
    kBreadRaw = 5,
    kFishRaw = 6,
    kSalmon = 7,
    kRice = 8,
    kJuiceGlass = 9,
    kVegetable = 10,
    kCookieOven = 11,
    kSandwichCheese = 12,
    kCookiePlate = 13,
    kRiceMaker = 14,
};

}  // namespace t6item

namespace t6recipe {

enum : int {
    kSandwich = 501,
    kSandwichWithSalmon = 502,
    kSandwichWithCheese = 503,
    kSandwichWithSalmonAndCheese = 504,
    kJuice = 505,
    kSpiderCookie = 506,
    kSizzler = 507,
    kSizzlerWithRice = 508,
    kSizzlerWithVegetable = 509,
    kSizzlerWithRiceAndVegetable = 510,
};

}  // namespace t6recipe
