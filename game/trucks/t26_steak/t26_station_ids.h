#pragma once

// The identities of the steak truck's stations, as its rows, its bar table,
// its lessons and its tests name them.
namespace t26station {
enum : int {
    kJug = 4,  // the red tea jug
    kTeaGlass1,
    kTeaGlass2,
    kTeaGlass3,
    kOven,  // the pastry oven
    kPastryPlate1,
    kPastryPlate2,
    kPastryPlate3,
    kBreadStorage = 12,
    kHamStorage = 14,
    kSandwichPan1,
    kSandwichPan2,
    kSandwichPan3,
    kSandwichPlate1,
    kSandwichPlate2,
    kSandwichPlate3,
    kWontonStorage,
    kSauceStorage,
    kFryer,  // the wonton fryer
    kWontonPlate1,
    kWontonPlate2,
    kWontonPlate3,
    kSteakStorage,
    kPineappleStorage,
    kMintDipStorage,
    kGriller1 = 31,
    kGriller2,
    kGriller3,
    kSteakPlate1,
    kSteakPlate2,
    kSteakPlate3,
};
}  // namespace t26station
