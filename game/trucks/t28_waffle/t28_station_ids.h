#pragma once

// The identities the waffle truck gives its stations; a row's slots follow
// its first one.
namespace t28station {
enum : int {
    kAvocado = 4,
    kBreadChocolate,
    kBreadPan,
    kBreadPlate1,
    kBreadPlate2,
    kBreadPlate3,
    kBatter,
    kStrawberry,
    kBlueberry,
    kWaffleChocolate,  // the chocolate storage that holds the three bowls
    kChocolatePan,
    kWaffleMachine1,
    kWaffleMachine2,
    kWaffleMachine3,
    kWafflePlate1,
    kWafflePlate2,
    kWafflePlate3,
    kChocolateBowl1,
    kChocolateBowl2,
    kChocolateBowl3,
    kRollOven,
    kRollChocolate,
    kRollPlate1,
    kRollPlate2,
    kRollPlate3,
    kJuiceMachine,
    kGlass1,
    kGlass2,
    kGlass3,
    kStraw,
};
}  // namespace t28station
