#pragma once

// The identities of the kabab truck's stations, as its bar table, its
// lessons and its tests name them.
namespace t25station {
enum : int {
    kJuiceMixer = 4,
    kDrinkPlate1,  // the drinks' plates, where the halva goes on too
    kDrinkPlate2,
    kDrinkPlate3,
    kHalvaPan,
    kHalvaStorage1,  // where the cooked halva waits
    kHalvaStorage2,
    kHalvaStorage3,
    kRiceStorage,
    kChocoStorage,
    kOnionStorage,
    kTomatoStorage,
    kKababCooker1,
    kKababCooker2,
    kKababCooker3,
    kKababPlate1,
    kKababPlate2,
    kKababPlate3,
    kChickenStorage,
    kCheeseballStorage,
    kChickenPan,  // it fries the chicken and the cheese balls
    kKoboosStorage,
    kChickenPlate1,
    kChickenPlate2,
    kCheeseballPlate1,
    kCheeseballPlate2,
};
}  // namespace t25station
