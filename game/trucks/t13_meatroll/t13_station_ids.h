#pragma once

// The meat roll kitchen's station identities: the registry, the bars, the
// lessons and the tests find each station by these.
namespace t13station {

enum : int {
    kSmoothieMaker = 4,
    kGlass1,
    kGlass2,
    kGlass3,
    kSoupMaker,
    kBowl1,
    kBowl2,
    kBowl3,
    kRawFishStorage,
    kCabbageStorage,
    kEggplantStorage,
    kMayoStorage,
    kFishGrill1,
    kFishGrill2,
    kFishGrill3,
    kFishPlate1,
    kFishPlate2,
    kFishPlate3,
    kRawMeatStorage,
    kRawNoodleStorage,
    kSauceStorage,
    kDeepPan1,
    kDeepPan2,
    kDeepPan3,
    kMeatGrill1,
    kMeatGrill2,
    kMeatGrill3,
    kMeatPlate1,
    kMeatPlate2,
    kMeatPlate3,
};

}  // namespace t13station
