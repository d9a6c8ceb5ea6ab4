#pragma once

// The sushi kitchen's upgrade items and recipes by their ids in its item and
// recipe tables (t3_tables.cpp), named as the tables name them: its
// stations, rows, lessons and tests use these, never the bare numbers.
namespace t3item {

enum : int {
    kSausageGrill = 0,
    kCrabPan = 1,
    kSoupPot = 2,
    kTangySausagePlate = 3,
    kCrispyCrabPlate = 4,
    kTangySausage = 5,
    kCrispyCrab = 6,
    kCrispyPestoCrab = 7,
    kCreepyHotdog = 8,
    kGhostSushiMaker = 9,
    kLettuces = 10,
    kPesto = 11,
    kGhostSushi = 12,
    kGarlicSoup = 13,
};

}  // namespace t3item

namespace t3recipe {

enum : int {
    kTangySausage = 501,
    kCreepyHotdog = 502,
    kSaucyHotdog = 503,
    kTangyHotdog = 504,
    kGarlicSoup = 505,
    kGhostSushi = 506,
    kCrispyCrabFry = 507,
    kPestoCrabFry = 508,
    kCrabCombo = 509,
};

}  // namespace t3recipe
