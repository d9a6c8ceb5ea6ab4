#pragma once

// The nachos kitchen's upgrade items and recipes by their ids in its item
// and recipe tables (t35_tables.cpp), named as the tables name them: its
// stations, rows, lessons and tests use these, never the bare numbers.
namespace t35item {

enum : int {
    kFryPan = 0,
    kMixer = 1,
    kPan = 2,
    kNachosRaw = 3,
    kKiwiPunchGlass = 4,
    kSauceMaker = 5,
    kRawPanCake = 6,
    kOven = 7,
    kSauceBowl = 8,
    kPiePlate = 9,
    kSalsaDip = 10,
    kOlives = 11,
    kCakeBoo = 12,
    kSyrup = 13,
    kPanCakePlate = 14,
    kNachosPlate = 15,
};

}  // namespace t35item

namespace t35recipe {

enum : int {
    kPanCake = 501,
    kPanCakeWithSyrup = 502,
    kPanCakeWithBoo = 503,
    kPanCakeWithSyrupAndBoo = 504,
    kNachos = 505,
    kNachosWithTomatoSauce = 506,
    kNachosWithSalsaDip = 507,
    kNachosWithOlives = 508,
    kNachosWithSalsaDipAndTomatoSauce = 509,
    kNachosWithSalsaDipAndOlives = 510,
    kNachosWithOlivesAndTomatoSauce = 511,
    kKiwiPunch = 512,
    kPie = 513,
};

}  // namespace t35recipe
