#pragma once

// The identities the cheese burger truck gives its stations; a row's slots
// follow its first one.
namespace t29station {
enum : int {
    kJuiceMixer = 4,
    kGlass1,
    kGlass2,
    kGlass3,
    kGriller,
    kApple,
    kSauce,
    kSandwichPlate1,
    kSandwichPlate2,
    kSandwichPlate3,
    kRawPatty,
    kCabbage,
    kCheese,
    kTomato,
    kPan1,
    kPan2,
    kPan3,
    kBurgerPlate1,
    kBurgerPlate2,
    kBurgerPlate3,
    kBatter,
    kScaryPaste,
    kSmoothieCream,
    kOven1,
    kOven2,
    kOven3,
    kCupcakePlate1,
    kCupcakePlate2,
    kCupcakePlate3,
};
}  // namespace t29station
