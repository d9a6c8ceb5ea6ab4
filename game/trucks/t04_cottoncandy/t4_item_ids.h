#pragma once

// The cotton candy kitchen's upgrade items and recipes by their ids in its
// item and recipe tables (t4_tables.cpp), named as the tables name them: its
// stations, rows, lessons and tests use these, never the bare numbers.
namespace t4item {

enum : int {
    kSpooktacularShake = 0,
    kGhostIceCreamRoll = 1,
    kSpooktacularShakePlate = 2,
    kRollPlate = 3,
    kMonsterStrawberry = 4,
    kBlackBatCream = 5,
    kMilk = 6,
    kIceCream = 7,
    kMonsterCandyMachine = 8,
    kSkullStraw = 9,
    kBatStick = 10,
    kMonsterCandy = 11,
};

}  // namespace t4item

namespace t4recipe {

enum : int {
    kSpooktacularShake = 501,
    kShakeWithStrawberry = 502,
    kShakeWithStraw = 503,
    kShakeWithStrawberryStraw = 504,
    kMonsterCandy = 505,
    kGhostIceCreamRoll = 506,
    kRollWithCream = 507,
    kRollWithStick = 508,
    kRollWithCreamAndStick = 509,
};

}  // namespace t4recipe
