#pragma once

// The bento kitchen's upgrade items and recipes by their ids in its item and
// recipe tables (t30_tables.cpp), named as the tables name them: its
// stations, rows, lessons and tests use these, never the bare numbers.
namespace t30item {

enum : int {
    kBentoTiki = 0,
    kMocktailGlass = 1,
    kFryer = 2,
    kMocktailJug = 3,
    kCabbage = 4,
    kBentoPlate = 5,
    kSalmonFishRaw = 6,
    kSalmonFishGrill = 7,
    kCupcakeRaw = 8,
    kPineapple = 9,
    kGreenSauce = 10,
    kCream = 11,
    kRice = 12,
    kCupcakeOven = 13,
    kEggs = 14,
    kDadTopping = 15,
    kRiceCooker = 16,
};

}  // namespace t30item

namespace t30recipe {

enum : int {
    kBento = 501,
    kBentoWithRice = 502,
    kBentoWithRiceAndEgg = 503,
    kBentoWithRiceAndCabbage = 504,
    kBentoWithEgg = 505,
    kBentoWithCabbage = 506,
    kBentoCombo = 507,
    kRaspberryMocktail = 508,
    kSalmonFish = 509,
    kSalmonFishWithGreenSauce = 510,
    kSalmonFishWithPineapple = 511,
    kSalmonFishWithGreenSauceAndPineapple = 512,
    kCupcake = 513,
    kCupcakeWithCream = 514,
    kCupcakeWithDadTopping = 515,
    kCupcakeWithCreamAndDadTopping = 516,
};

}  // namespace t30recipe
