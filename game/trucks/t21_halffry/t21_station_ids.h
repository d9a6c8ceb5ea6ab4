#pragma once

// The identities of the half fry truck's stations, as its bar table, its
// lessons and its tests name them.
namespace t21station {
enum : int {
    kJuicer = 4,
    kGlass1,
    kGlass2,
    kGlass3,
    kSausageTray,  // the raw sausages
    kTamarindStorage,
    kMintStorage,
    kSausagePan1,
    kSausagePan2,
    kSausagePan3,
    kSausagePlate1,
    kSausagePlate2,
    kSausagePlate3,
    kEggStorage,
    kBreadStorage,
    kTomatoStorage,
    kSpinachStorage,
    kEggPan1,  // the four pans that fry the egg and the bread
    kEggPan2,
    kEggPan3,
    kEggPan4,
    kEggBreadPlate1,
    kEggBreadPlate2,
    kEggBreadPlate3,
};
}  // namespace t21station
