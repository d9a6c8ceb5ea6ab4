#pragma once

// The donut kitchen's upgrade items and recipes by their ids in its item and
// recipe tables (t1_tables.cpp), named as the tables name them: its
// stations, rows, lessons and tests use these, never the bare numbers.
namespace t1item {

enum : int {
    kDonutFryer = 0,
    kDonutPlates = 1,
    kJuiceMixer = 2,
    kDough = 3,
    kChocolate = 4,
    kSprinkles = 5,
    kJuice = 6,
    kIce = 7,
    kCherry = 8,
};

}  // namespace t1item

namespace t1recipe {

enum : int {
    kPlainDonut = 501,
    kOrangeJuice = 502,
    kChocolateDonut = 503,
    kSprinkleDonut = 504,
    kIcedJuice = 505,
    kCherryDonut = 506,
};

}  // namespace t1recipe
