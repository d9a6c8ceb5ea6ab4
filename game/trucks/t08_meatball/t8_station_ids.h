#pragma once

// The meatball kitchen's station identities; a row's slots are numbered from
// 1.
namespace t8station {

enum : int {
    kJuicer = 4,
    kJuiceGlass1,
    kJuiceGlass2,
    kJuiceGlass3,
    kMeatballStorage,
    kCabbageStorage,
    kRiceStorage,
    kMeatballPan1,
    kMeatballPan2,
    kMeatballPan3,
    kMeatballPlate1,
    kMeatballPlate2,
    kMeatballPlate3,
    kPastryPan,
    kPastryPlate1,
    kPastryPlate2,
    kPastryPlate3,
    kPumpkinStorage,  // the raw pumpkin bread
    kBreadStorage,
    kBeanStorage,
    kSausageStorage,
    kPumpkinPan1,
    kPumpkinPan2,
    kPumpkinPan3,
    kPumpkinPlate1,
    kPumpkinPlate2,
    kPumpkinPlate3,
};

}  // namespace t8station
