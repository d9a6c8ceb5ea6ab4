#pragma once

// The meatball kitchen's upgrade items and recipes by their ids in its item
// and recipe tables (t8_tables.cpp), named as the tables name them: its
// stations, rows, lessons and tests use these, never the bare numbers.
namespace t8item {

enum : int {
    kBeansSatorage = 0,
    kMeatballPan = 1,
    kPumpkinPan = 2,
    kDrinkMachine = 3,
    kMeatballPlate = 4,
    kPumpklinPlate = 5,
    kMeatball = 6,
    kBread = 7,
    kClusterBeans = 8,
    kBroccoli = 9,
    kPastryPan = 10,
    kSausage = 11,
    kRice = 12,
    kPastry = 13,
    kDrinkGlass = 14,
};

}  // namespace t8item

namespace t8recipe {

enum : int {
    kMeatball = 501,
    kMeatballAndBroccoli = 502,
    kMeatballAndRice = 503,
    kSaucyMeatball = 504,
    kPumpkinBread = 505,
    kClusterPumpkin = 506,
    kSausagePumpkin = 507,
    kStuffedPumpkin = 508,
    kPumpkinFloat = 509,
    kPastry = 510,
};

}  // namespace t8recipe
