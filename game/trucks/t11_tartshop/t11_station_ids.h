#pragma once

// The tart shop's station identities: the registry, the bars, the lessons
// and the tests find each station by these.
namespace t11station {

enum : int {
    kDrinkMachine = 4,
    kLemonStorage,
    kGlass1,
    kGlass2,
    kGlass3,
    kConfitPan,
    kSpinachStorage,
    kMustardSauceStorage,
    kConfitPlate1,
    kConfitPlate2,
    kConfitPlate3,
    kOven1,
    kOven2,
    kOven3,
    kRawDoughStorage,
    kSweetSyrupStorage,
    kPaneerStorage,
    kMintSyrupStorage,
    kMarshmallowStorage,
    kTartPlate1,
    kTartPlate2,
    kTartPlate3,
};

}  // namespace t11station
