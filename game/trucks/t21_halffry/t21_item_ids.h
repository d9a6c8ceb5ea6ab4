#pragma once

// The half fry kitchen's upgrade items and recipes by their ids in its item
// and recipe tables (t21_tables.cpp), named as the tables name them: its
// stations, rows, lessons and tests use these, never the bare numbers.
namespace t21item {

enum : int {
    kTamarindSauce = 0,
    kRawSausage = 1,
    kBread = 2,
    kSpinach = 3,
    kMintDip = 4,
    kTomato = 5,
    kEgg = 6,
    kJuicer = 7,
    kFryer = 8,
    kPan = 9,
    kSausagePlate = 10,
    kHalfFryPlate = 11,
    kJuiceGlass = 12,
};

}  // namespace t21item

namespace t21recipe {

enum : int {
    kSausage = 501,
    kMintSausage = 502,
    kTamarindSausage = 503,
    kSausageCombo = 504,
    kBreadCombo = 505,
    kBread = 506,
    kBreadSpinach = 507,
    kBreadTomato = 508,
    kHalfFry = 509,
    kOmletWithSpinach = 510,
    kOmletWithTomato = 511,
    kOmletCombo = 512,
    kOmlet = 513,
    kHalfFryCombo = 514,
    kHalfFryWithSpinach = 515,
    kHalfFryWithTomato = 516,
    kStrawberryPunch = 517,
};

}  // namespace t21recipe
