#pragma once

// The salmon fish kitchen's station identities: the registry, the bars,
// the lessons and the tests find each station by these.
namespace t14station {

enum : int {
    kRawChickenStorage = 4,
    kChickenRiceStorage,
    kChickenDipStorage,
    kPan1,
    kPan2,
    kPan3,
    kNasiKandarPlate1,
    kNasiKandarPlate2,
    kNasiKandarPlate3,
    kRawSalmonStorage,
    kBeansStorage,
    kFriesStorage,
    kFryer,
    kGriller1,
    kGriller2,
    kGriller3,
    kSalmonPlate1,
    kSalmonPlate2,
    kSalmonPlate3,
    kCendolMaker = 26,
    kBowl1,
    kBowl2,
    kBowl3,
    kJuiceMixer,
    kGlass1,
    kGlass2,
    kGlass3,
};

}  // namespace t14station
