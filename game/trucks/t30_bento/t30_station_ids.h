#pragma once

// The identities the bento truck gives its stations; a row's slots follow
// its first one.
namespace t30station {
enum : int {
    kRawBento = 4,
    kRice,
    kCabbage,
    kEgg,
    kFryer1,  // the fryer's three baskets
    kFryer2,
    kFryer3,
    kRicePot1,  // the rice cooker's three pots
    kRicePot2,
    kRicePot3,
    kBentoPlate1,
    kBentoPlate2,
    kBentoPlate3,
    kRawSalmon,
    kPineapple,
    kGreenSauce,
    kSalmonGrill,
    kSalmonPlate1,
    kSalmonPlate2,
    kSalmonPlate3,
    kMocktailJug,
    kGlass1,
    kGlass2,
    kGlass3,
    kCupcakeOven,
    kCream,
    kDadTopping,
    kCupcakePlate1,
    kCupcakePlate2,
    kCupcakePlate3,
};
}  // namespace t30station
