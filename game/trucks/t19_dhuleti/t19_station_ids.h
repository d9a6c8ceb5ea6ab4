#pragma once

// The identities of the dhuleti truck's stations, as its bar table, its
// tap answers and its tests name them.
namespace t19station {
enum : int {
    kThandaiBowl = 4,
    kThandaiGlass1,
    kThandaiGlass2,
    kThandaiGlass3,
    kSamosaPlate,
    kSamosaPlace1,  // the samosa box's three places
    kSamosaPlace2,
    kSamosaPlace3,
    kCholePlace1,  // the chole box's three places
    kCholePlace2,
    kCholePlace3,
    kGreenChutney,
    kChilly,
    kSamosaFryer,
    kCholeMaker,  // the chole pan
    kKachoriRaw,
    kTomatoSauce,
    kOnionPlate,
    kKachoriPan1,
    kKachoriPan2,
    kKachoriPan3,
    kKachoriPlate1,
    kKachoriPlate2,
    kKachoriPlate3,
    kMalpuaPan,
    kMalpuaPlate1,
    kMalpuaPlate2,
    kMalpuaPlate3,
};
}  // namespace t19station
