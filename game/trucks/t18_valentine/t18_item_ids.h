#pragma once

// The valentine kitchen's upgrade items and recipes by their ids in its item
// and recipe tables (t18_tables.cpp), named as the tables name them: its
// stations, rows, lessons and tests use these, never the bare numbers.
namespace t18item {

enum : int {
    kPancakePan = 0,
    kRoseAppleOven = 1,
    kMilkShakeMaker = 2,
    kPancakePlate = 3,
    kRoseApplePlate = 4,
    kBatter = 5,
    kChocolate = 6,
    kMilkShakeGlass = 7,
    kRawTart = 8,
    kCherry = 9,
    kIceCream = 10,
    kChocolateSyrp = 11,
    kKiwi = 12,
    kApple = 13,
    kBiscuit = 14,
    kMarshmellow = 15,
};

}  // namespace t18item

namespace t18recipe {

enum : int {
    kPancake = 501,
    kPancakeWithChocolate = 502,
    kPancakeWithCherry = 503,
    kPancakeWithKiwiAndChocolate = 504,
    kPancakeWithChocolateAndCherry = 505,
    kPancakeWithCherryAndKiwi = 506,
    kPancakeWithChocolateAndCherryAndKiwi = 507,
    kMilkShake = 508,
    kRoseApple = 509,
    kRoseAppleWithIcecream = 510,
    kRoseAppleWithAppleAndIcecream = 511,
    kBiscuit = 512,
    kMarshmellow = 513,
    kChocolate = 514,
    kChocolateAndMarshmellow = 515,
    kChocolateAndBiscuit = 516,
    kMarshmellowAndBiscuit = 517,
    kChocolateAndMarshmellowAndBiscuit = 518,
};

}  // namespace t18recipe
