#pragma once

// The identities of the easter meat truck's stations, as its rows, its bar
// table, its lessons and its tests name them.
namespace t22station {
enum : int {
    kMeatPan1 = 4,
    kMeatPan2,
    kMeatPan3,
    kMeatPlate1,
    kMeatPlate2,
    kMeatPlate3,
    kEggPan,
    kRawMeat,  // the raw ham's storage
    kChurrosFryer,
    kChurrosPlate1,
    kChurrosPlate2,
    kChurrosPlate3,
    kBreadOven,
    kBreadPlate1,
    kBreadPlate2,
    kBreadPlate3,
    kCreamPan,
    kCreamStorage1,  // the cream tray's three places
    kCreamStorage2,
    kCreamStorage3,
    kBlueEggStorage,
    kRedEggStorage,
    kPastryStorage,  // the cake the knife cuts into slices
    kNestStorage,
    kPastryPlate1,
    kPastryPlate2,
    kPastryPlate3,
    kMilkshakeMixer,
    kGlass1,
    kGlass2,
    kGlass3,
};
}  // namespace t22station
