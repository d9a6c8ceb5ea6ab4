#pragma once

// The cake kitchen's upgrade items and recipes by their ids in its item and
// recipe tables (t5_tables.cpp), named as the tables name them: its
// stations, rows, lessons and tests use these, never the bare numbers.
namespace t5item {

enum : int {
    kOven = 0,
    kMonsterDrinkPot = 1,
    kCakePlate = 2,
    kCakeRaw = 3,
    kCream = 4,
    kCandy = 5,
    kPopcornMachine = 6,
    kWhip = 7,
    kPopcornRaw = 8,
    kMonsterDrinkGlass = 9,
    kPopcornBucket = 10,
};

}  // namespace t5item

namespace t5recipe {

enum : int {
    kMonsterDrink = 501,
    kPopcorn = 502,
    kCake = 503,
    kCakeWithCream = 504,
    kCakeWithCandy = 505,
    kCakeWithWhipCream = 506,
    kCakeWithCreamAndCandy = 507,
    kCakeWithCreamAndWhipCream = 508,
};

}  // namespace t5recipe
