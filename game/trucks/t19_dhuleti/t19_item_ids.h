#pragma once

// The dhuleti kitchen's upgrade items and recipes by their ids in its item
// and recipe tables (t19_tables.cpp), named as the tables name them: its
// stations, rows, lessons and tests use these, never the bare numbers.
namespace t19item {

enum : int {
    kFryer = 0,
    kPan = 1,
    kKachoriPlate = 2,
    kThandaiBowl = 3,
    kSamosa = 4,
    kChholePan = 5,
    kKachoriStorage = 6,
    kThandaiGlass = 7,
    kMalpuaPan = 8,
    kGreenSauce = 9,
    kTomatoSauce = 10,
    kRedChilly = 11,
    kOnion = 12,
    kChholeBowl = 13,
    kMalpuaPlate = 14,
    kSamosaPlate = 15,
};

}  // namespace t19item

namespace t19recipe {

enum : int {
    kSamosa = 501,
    kSamosaGreenSauce = 502,
    kSamosaGreenSauceChilly = 503,
    kSamosaCombo = 504,
    kSamosaGreenSauceChhole = 505,
    kSamosaChhole = 506,
    kSamosaChilly = 507,
    kSamosaChholeChilly = 508,
    kKachori = 509,
    kKachoriTomatoSauce = 510,
    kKachoriOnion = 511,
    kKachoriTomatoSauceOnion = 512,
    kThandai = 513,
    kMalpua = 514,
};

}  // namespace t19recipe
