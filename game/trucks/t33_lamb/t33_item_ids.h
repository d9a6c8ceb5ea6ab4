#pragma once

// The lamb kitchen's upgrade items and recipes by their ids in its item and
// recipe tables (t33_tables.cpp), named as the tables name them: its
// stations, rows, lessons and tests use these, never the bare numbers.
namespace t33item {

enum : int {
    kLambRaw = 0,
    kGrill = 1,
    kCrispyPakoraRaw = 2,
    kFryer = 3,
    kMixer = 4,
    kCrispyPakoraPlate = 5,
    kLambPlate = 6,
    kKiwiJuiceGlass = 7,
    kLambEggBoiler = 8,
    kLambEggRaw = 9,
    kSauce = 10,
    kWaffleRaw = 11,
    kOven = 12,
    kAsparagus = 13,
    kCabbage = 14,
};

}  // namespace t33item

namespace t33recipe {

enum : int {
    kLamb = 501,
    kLambWithEgg = 502,
    kLambWithAsparagus = 503,
    kLambWithEggAndAsparagus = 504,
    kKiwiJuice = 505,
    kCrispyPakora = 506,
    kCrispyPakoraWithSauce = 507,
    kCrispyPakoraWithCabbage = 508,
    kCrispyPakoraSauceAndCabbage = 509,
    kWaffleSticks = 510,
};

}  // namespace t33recipe
