#pragma once

// The noodles kitchen's upgrade items and recipes by their ids in its item
// and recipe tables (t2_tables.cpp), named as the tables name them: its
// stations, rows, lessons and tests use these, never the bare numbers.
namespace t2item {

enum : int {
    kBreadOven = 0,
    kNoodleFryer = 1,
    kJuiceJug = 2,
    kBreadPlates = 3,
    kNoodlePlates = 4,
    kBreadGravy = 5,
    kNoodleSauce = 6,
    kAppleFryer = 7,
    kApplePlate = 8,
    kRawBread = 9,
    kNoodle = 10,
    kJuice = 11,
    kBreadJam = 12,
    kBreadChatani = 13,
    kNoodleEgg = 14,
};

}  // namespace t2item

namespace t2recipe {

enum : int {
    kPumpkinSmoothie = 501,
    kSaucySpaghetti = 502,
    kHorridSpaghetti = 503,
    kBreadBeanBowl = 504,
    kAvocadoBeanBowl = 505,
    kBeanBowlCombo = 506,
    kCaramelApple = 507,
};

}  // namespace t2recipe
