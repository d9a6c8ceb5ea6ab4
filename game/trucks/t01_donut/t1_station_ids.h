#pragma once

// The donut kitchen's station identities; a row's slots are numbered from 1.
namespace t1station {

enum : int {
    kDough = 4,
    kFryer1,
    kFryer2,
    kFryer3,
    kPlate1,
    kPlate2,
    kPlate3,
    kChocolate,
    kSprinkles,
    kCherry,
    kMixer1,
    kMixer2,
    kMixer3,
    kGlass1,
    kGlass2,
    kGlass3,
    kIce,
};

}  // namespace t1station
