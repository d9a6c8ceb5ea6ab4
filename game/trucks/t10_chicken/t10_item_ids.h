#pragma once

// The chicken kitchen's upgrade items and recipes by their ids in its item
// and recipe tables (t10_tables.cpp), named as the tables name them: its
// stations, rows, lessons and tests use these, never the bare numbers.
namespace t10item {

enum : int {
    kOven = 0,
    kGrill = 1,
    kRoastedChicken = 2,
    kMojitoMaker = 3,
    kPumpkinToast = 4,
    kChickenRaw = 5,
    kBread = 6,
    kSausageMaker = 7,
    kLemon = 8,
    kMojitoGlass = 9,
    kPumpkinSauce = 10,
    kCherry = 11,
    kTomato = 12,
    kSausageBite = 13,
    kSauce = 14,
};

}  // namespace t10item

namespace t10recipe {

enum : int {
    kMonsterMojito = 501,
    kToast = 502,
    kPumpkinToast = 503,
    kToastWithTomato = 504,
    kPumkinToastWithTomato = 505,
    kRoastedChicken = 506,
    kRoastedChickenWithCherry = 507,
    kRoastedChickenWithLemon = 508,
    kRoastedChickenWithLemonAndCherry = 509,
    kSausageBite = 510,
    kSausageBiteWithSauce = 511,
};

}  // namespace t10recipe
