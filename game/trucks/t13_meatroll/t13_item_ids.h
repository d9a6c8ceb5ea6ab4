#pragma once

// The meat roll kitchen's upgrade items and recipes by their ids in its item
// and recipe tables (t13_tables.cpp), named as the tables name them: its
// stations, rows, lessons and tests use these, never the bare numbers.
namespace t13item {

enum : int {
    kMeatPlate = 0,
    kGrillers = 1,
    kDeepPan = 2,
    kMeatRaw = 3,
    kFishGriller = 4,
    kFishPlate = 5,
    kMixture = 6,
    kSoupBowl = 7,
    kFishRaw = 8,
    kNoodleRaw = 9,
    kCabbage = 10,
    kEggplant = 11,
    kSmoothieGlass = 12,
    kSoupCup = 13,
    kMayo = 14,
    kSchezwanSauce = 15,
};

}  // namespace t13item

namespace t13recipe {

enum : int {
    kMeatRoll = 501,
    kMeatRollNoodle = 502,
    kMeatRollCombo = 503,
    kSmoothie = 504,
    kGrilledFish = 505,
    kGrilledFishCabbage = 506,
    kGrilledFishCabbageMayo = 507,
    kGrilledFishCabbageEggPlant = 508,
    kGrilledFishComobo = 509,
    kMeatSoup = 510,
};

}  // namespace t13recipe
