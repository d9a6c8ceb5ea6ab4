#pragma once

// The sausage kitchen's station identities: the registry, the bars, the
// lessons and the tests find each station by these.
namespace t15station {

enum : int {
    kKoftaRawStorage = 4,
    kLemonStorage,
    kSauceBowl,
    kSaucePot,
    kKoftaPan1,
    kKoftaPan2,
    kKoftaPan3,
    kKoftaPlate1,
    kKoftaPlate2,
    kKoftaPlate3,
    kStrawberryStorage = 17,
    kWaffleStorage,
    kIceCreamStorage,
    kStarterPlate,
    kSausageRawStorage,
    kGrill1,
    kGrill2,
    kGrill3,
    kMayonnaiseStorage,
    kChutneyStorage,
    kCabbageStorage,
    kSausagePlate1,
    kSausagePlate2,
    kSausagePlate3,
    kJuiceMachine,
    kGlass1,
    kGlass2,
    kGlass3,
};

}  // namespace t15station
