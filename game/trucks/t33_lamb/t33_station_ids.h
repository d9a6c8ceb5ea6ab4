#pragma once

// The identities the lamb truck gives its stations; a row's slots follow
// its first one.
namespace t33station {
enum : int {
    kRawPakora = 4,
    kPakoraSauce,
    kPakoraCabbage,
    kFryer1,
    kFryer2,
    kFryer3,
    kPakoraPlate1,
    kPakoraPlate2,
    kPakoraPlate3,
    kRawLamb,
    kLambVeg,
    kRawEgg,
    kEggBoiler,
    kEggBowl,  // the boiled eggs the boiler fills
    kGrill1,
    kGrill2,
    kGrill3,
    kLambPlate1,
    kLambPlate2,
    kLambPlate3,
    kRawWaffle = 27,
    kWaffleOven,
    kWafflePlate1,
    kWafflePlate2,
    kWafflePlate3,
    kJuiceMixer,
    kGlass1,
    kGlass2,
    kGlass3,
};
}  // namespace t33station
