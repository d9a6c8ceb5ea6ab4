#pragma once

// The valentine kitchen's station identities: the registry, the bars, the
// lessons and the tests find each station by these.
namespace t18station {

enum : int {
    kBatterStorage = 4,
    kKiwiTopping,
    kCherryTopping,
    kChocolateSyrup,
    kPan1,
    kPan2,
    kPan3,
    kPanCakePlate1,
    kPanCakePlate2,
    kPanCakePlate3,
    kRoseAppleStorage,
    kAppleTopping,
    kIceCreamBowl,
    kOven1,
    kOven2,
    kOven3,
    kRoseApplePlate1,
    kRoseApplePlate2,
    kRoseApplePlate3,
    kBiscuitStorage = 26,
    kMarshmallowStorage,
    kSweetChocolate,
    kSweetPlate,
    kMilkShakeMachine,
    kGlass1,
    kGlass2,
    kGlass3,
};

}  // namespace t18station
