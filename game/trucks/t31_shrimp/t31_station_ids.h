#pragma once

// The identities the shrimp truck gives its stations; a row's slots follow
// its first one, and the four mix lines (avocado, fish, corn, shrimp) number
// their raw storages, their cookers and their cooked storages in that order.
namespace t31station {
enum : int {
    kJuiceMixer = 4,
    kGlass1,
    kGlass2,
    kGlass3,
    kBlueberry,
    kLemon,
    kRawMeat,
    kGrill1,
    kGrill2,
    kGrill3,
    kFries,
    kSpinach,
    kMeatPlate1,
    kMeatPlate2,
    kMeatPlate3,
    kRawAvocado,
    kRawFish,
    kRawCorn,
    kRawShrimp,
    kAvocadoPan,
    kFishGrill,
    kCornGrill,
    kShrimpFryer,
    kAvocadoStorage,  // the cooked portions of each line
    kFishStorage,
    kCornStorage,
    kShrimpStorage,
    kMixPlate,
};
}  // namespace t31station
