#pragma once

// The spiral kitchen's station identities: the registry, the bars, the
// lessons and the tests find each station by these.
namespace t16station {

enum : int {
    kJuiceMachine = 4,
    kGlass1,
    kGlass2,
    kGlass3,
    kFriesRawStorage,
    kGreenSauceStorage,
    kTamarindSauceStorage,
    kStove1,
    kStove2,
    kStove3,
    kFriesPlate1,
    kFriesPlate2,
    kFriesPlate3,
    kConfitRawStorage,
    kBeetStorage,
    kChipsStorage,
    kRiceStorage,
    kRicePan,
    kConfitPan1,
    kConfitPan2,
    kConfitPan3,
    kConfitPlate1,
    kConfitPlate2,
    kConfitPlate3,
    kSoupPot,
    kSausageStorage,
    kSpiderStorage,
    kSoupPlate1,
    kSoupPlate2,
    kSoupPlate3,
};

}  // namespace t16station
