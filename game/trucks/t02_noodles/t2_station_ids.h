#pragma once

// The noodles kitchen's station identities; a row's slots are numbered from 1.
namespace t2station {

enum : int {
    kMixer1 = 4,
    kMixer2,
    kMixer3,
    kGlass1,
    kGlass2,
    kGlass3,
    kAppleFryer,
    kApplePlate1,
    kApplePlate2,
    kApplePlate3,
    kNoodleStorage,
    kEggStorage,
    kSauceStorage,
    kPan1,
    kPan2,
    kPan3,
    kNoodlePlate1,
    kNoodlePlate2,
    kNoodlePlate3,
    kBreadStorage,
    kGravyStorage,
    kChataniStorage,
    kJamStorage,
    kOvenDoor1,
    kOvenDoor2,
    kOvenDoor3,
    kBreadPlate1,
    kBreadPlate2,
    kBreadPlate3,
};

}  // namespace t2station
