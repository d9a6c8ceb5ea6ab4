#pragma once

// The surf and turf kitchen's station identities: the registry, the bars,
// the lessons and the tests find each station by these. The topping
// storages hold what goes on a glass or a plate.
namespace t12station {

enum : int {
    kMixer = 4,
    kStrawberryTopping,
    kGlass1,
    kGlass2,
    kGlass3,
    kFridge,
    kIcePlate1,
    kIcePlate2,
    kIcePlate3,
    kSausageStorage,
    kMeatStorage,
    kShrimpTopping,
    kAsparagusTopping,
    kCabbageTopping,
    kOnionTopping,
    kGriller1,
    kGriller2,
    kGriller3,
    kGriller4,
    kFoodPlate1,
    kFoodPlate2,
    kFoodPlate3,
    kFoodPlate4,
};

}  // namespace t12station
