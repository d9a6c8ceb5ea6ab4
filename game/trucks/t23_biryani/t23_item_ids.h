#pragma once

// The biryani kitchen's upgrade items and recipes by their ids in its item
// and recipe tables (t23_tables.cpp), named as the tables name them: its
// stations, rows, lessons and tests use these, never the bare numbers.
namespace t23item {

enum : int {
    kMaamoulPlate = 0,
    kBiryaniPan = 1,
    kFaludaJug = 2,
    kBiryaniPlate = 3,
    kMaamoulRaw = 4,
    kBiryaniRaw = 5,
    kCakeMixer = 6,
    kBeans = 7,
    kCakeStorage = 8,
    kChicken = 9,
    kChocolateCream = 10,
    kWhippedCream = 11,
    kKiwi = 12,
    kCakeStrawberry = 13,
    kEggs = 14,
    kFaludaGlass = 15,
    kMaamoulPan = 16,
};

}  // namespace t23item

namespace t23recipe {

enum : int {
    kBiryani = 501,
    kBiryaniWithBeans = 502,
    kBiryaniWithBeansAndChicken = 503,
    kBiryaniWithBeansAndEgg = 504,
    kFaluda = 505,
    kMaamoul = 506,
    kMaamoulWithChoco = 507,
    kMaamoulWithKiwi = 508,
    kMaamoulWithChocoAndKiwi = 509,
    kSingleLayerCake = 510,
    kSingleLayerCreamyCake = 511,
    kSingleLayerCakeWithBerries = 512,
    kSingleLayerCreamyCakeWithBerries = 513,
    kDoubleLayerCake = 514,
    kDoubleLayerCreamyCake = 515,
    kDoubleLayerCakeWithBerries = 516,
    kDoubleLayerCreamyCakeWithBerries = 517,
    kTripleLayerCake = 518,
    kTripleLayerCreamyCake = 519,
    kTripleLayerCakeWithBerries = 520,
    kTripleLayerCreamyCakeWithBerries = 521,
};

}  // namespace t23recipe
