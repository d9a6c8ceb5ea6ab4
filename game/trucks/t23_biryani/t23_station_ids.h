#pragma once

// The identities of the biryani truck's stations, as its bar table, its
// lessons and its tests name them.
namespace t23station {
enum : int {
    kMaamoulStorage = 4,  // the raw dough
    kChocoStorage,
    kKiwiStorage,
    kMaamoulPan1,  // the two maamoul pans
    kMaamoulPan2,
    kMaamoulPlate1,
    kMaamoulPlate2,
    kMaamoulPlate3,
    kRiceStorage,
    kBeansStorage,
    kEggStorage,
    kChickenStorage,
    kBiryaniPan1,
    kBiryaniPan2,
    kBiryaniPan3,
    kBiryaniPlate1,
    kBiryaniPlate2,
    kBiryaniPlate3,
    kFaludaJug,
    kGlass1,
    kGlass2,
    kGlass3,
    kCakeStorage,     // the cake layers
    kCakeMixer = 28,  // the cream mixer
    kStrawberryStorage,
    kCakePlate,
};
}  // namespace t23station
