#pragma once

// The chicken kitchen's station identities: the registry, the bars, the
// lessons and the tests find each station by these.
namespace t10station {

enum : int {
    kMojitoMaker = 4,
    kGlass1,
    kGlass2,
    kGlass3,
    kBreadStorage,
    kPumpkinSauceStorage,
    kTomatoStorage,
    kGrill1,
    kGrill2,
    kGrill3,
    kToastPlate1,
    kToastPlate2,
    kToastPlate3,
    kRawChickenStorage,
    kLemonStorage,
    kCherryStorage,
    kOven1,
    kOven2,
    kOven3,
    kChickenPlate1,
    kChickenPlate2,
    kChickenPlate3,
    kSausageOven,
    kSauceStorage,
    kSausagePlate1,
    kSausagePlate2,
    kSausagePlate3,
};

}  // namespace t10station
