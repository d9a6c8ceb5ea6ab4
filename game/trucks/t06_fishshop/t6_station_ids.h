#pragma once

// The fish shop kitchen's station identities; a row's slots are numbered
// from 1.
namespace t6station {

enum : int {
    kBreadStorage = 4,
    kCheeseStorage,
    kSalmonStorage,
    kSandwichOven1,
    kSandwichOven2,
    kSandwichOven3,
    kSandwichPlate1,
    kSandwichPlate2,
    kSandwichPlate3,
    kFishStorage,
    kVegetableStorage,
    kRiceStorage,
    kRiceMaker,
    kGriller1,
    kGriller2,
    kGriller3,
    kSizzlerPlate1,
    kSizzlerPlate2,
    kSizzlerPlate3,
    kRicePortion1,  // the rice storage's portions, which the rice maker fills
    kRicePortion2,
    kRicePortion3,
    kCookieOven,
    kCookiePlate1,
    kCookiePlate2,
    kCookiePlate3,
    kJuiceMachine,
    kJuiceGlass1,
    kJuiceGlass2,
    kJuiceGlass3,
};

}  // namespace t6station
