#pragma once

// The cotton candy kitchen's station identities; a row's slots are numbered
// from 1.
namespace t4station {

enum : int {
    kShakeStorage = 4,
    kStrawberryStorage,
    kStrawStorage,
    kMixer1,
    kMixer2,
    kMixer3,
    kShakePlate1,
    kShakePlate2,
    kShakePlate3,
    kCandyMachine,
    kCandyPlate1,
    kCandyPlate2,
    kCandyPlate3,
    kIceCreamStorage,
    kCreamStorage,  // the chocolate cream
    kStickStorage,
    kPan1,
    kPan2,
    kPan3,
    kRollPlate1,
    kRollPlate2,
    kRollPlate3,
};

}  // namespace t4station
