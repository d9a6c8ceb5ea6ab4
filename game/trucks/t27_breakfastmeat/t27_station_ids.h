#pragma once

// The identities of the breakfast meat truck's stations, as its bar table,
// its lessons and its tests name them.
namespace t27station {
enum : int {
    kSmoothieMixer = 4,
    kGlass1,
    kGlass2,
    kGlass3,
    kCupCakeStorage,
    kBiscuitStorage,  // the waffle biscuits
    kChipsStorage,
    kComboPlate,  // the one plate of cupcake, biscuit and chips
    kRawMeatStorage,
    kCabbageStorage,
    kFriesStorage,
    kCheeseStorage,
    kMustardDip,
    kMeatPan1,
    kMeatPan2,
    kMeatPan3,
    kMeatPlate1,
    kMeatPlate2,
    kMeatPlate3,
    kWaffleRawStorage,  // the batter
    kIceCreamStorage,
    kStrawberryStorage,
    kWaffleMachine1,  // the slots that stand for the waffle machines
    kWaffleMachine2,
    kWaffleMachine3,
    kWafflePlate1,
    kWafflePlate2,
    kWafflePlate3,
};
}  // namespace t27station
