#pragma once

// The burger kitchen's station identities; a row's slots are numbered from 1.
namespace t7station {

enum : int {
    kJuicePot = 4,
    kJuiceGlass1,
    kJuiceGlass2,
    kJuiceGlass3,
    kSoupPot,
    kSoupBowl1,
    kSoupBowl2,
    kSoupBowl3,
    kTacosPan1,
    kTacosPan2,
    kTacosPan3,
    kTacosPlate1,
    kTacosPlate2,
    kTacosPlate3,
    kTacosStorage,
    kMozzarellaStorage,
    kSauceStorage,
    kGrill1,
    kGrill2,
    kGrill3,
    kBurgerPlate1,
    kBurgerPlate2,
    kBurgerPlate3,
    kBurgerStorage,
    kCabbageStorage,
    kCheeseStorage,
};

}  // namespace t7station
