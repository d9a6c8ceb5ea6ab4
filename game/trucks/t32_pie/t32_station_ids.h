#pragma once

// The identities the pie truck gives its stations; a row's slots follow its
// first one.
namespace t32station {
enum : int {
    kJuicePot = 4,
    kGlass1,
    kGlass2,
    kGlass3,
    kPancakePan,
    kPancakePlate1,
    kPancakePlate2,
    kPancakePlate3,
    kCupcakeOven,
    kCupcakeTopping,
    kCupcakePlate1,
    kCupcakePlate2,
    kCupcakePlate3,
    kRawPie,
    kPieCream,
    kPieJam,
    kOvenShelf1,  // the pie oven's three shelves
    kOvenShelf2,
    kOvenShelf3,
    kPiePlate1,
    kPiePlate2,
    kPiePlate3,
    kRawMisal,
    kPav,
    kStove1,
    kStove2,
    kStove3,
    kMisalPlate1,
    kMisalPlate2,
    kMisalPlate3,
};
}  // namespace t32station
