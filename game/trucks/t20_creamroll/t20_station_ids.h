#pragma once

// The identities of the cream roll truck's stations, as its rows, its bar
// table, its lessons and its tests name them.
namespace t20station {
enum : int {
    kMachine = 4,  // the smoothie machine
    kGlass1,
    kGlass2,
    kGlass3,
    kOven,  // the pastry oven
    kPastryPlate1,
    kPastryPlate2,
    kPastryPlate3,
    kGriller,  // the griller body, sharing its identity with the paneer storage drawn on it
    kPaneerStorage = kGriller,
    kVeggieStorage,
    kStick1,  // the grill's four sticks
    kStick2,
    kStick3,
    kStick4,
    kKebabPlate1,
    kKebabPlate2,
    kKebabPlate3,
    kMeatStorage,
    kShellStorage,
    kEggStorage,
    kSpinachStorage,
    kMeatPan1,
    kMeatPan2,
    kMeatPan3,
    kRollPlate1,
    kRollPlate2,
    kRollPlate3,
};
}  // namespace t20station
