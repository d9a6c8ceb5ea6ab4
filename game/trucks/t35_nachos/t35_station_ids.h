#pragma once

// The identities the nachos truck gives its stations; a row's slots follow
// its first one.
namespace t35station {
enum : int {
    kRawNachos = 4,
    kSauceMaker,
    kSauceBowl,
    kSalsaDip,
    kOlives,
    kNachosPan1,
    kNachosPan2,
    kNachosPan3,
    kNachosPlate1,
    kNachosPlate2,
    kNachosPlate3,
    kBatterBowl,
    kSyrupBowl,
    kBooBowl,
    kPancakePan1,
    kPancakePan2,
    kPancakePan3,
    kPancakePlate1,
    kPancakePlate2,
    kPancakePlate3,
    kKiwiMachine,
    kGlass1,
    kGlass2,
    kGlass3,
    kPieOven,
    kPiePlate1,
    kPiePlate2,
    kPiePlate3,
};
}  // namespace t35station
