#pragma once

// The identities of the chicken kebab truck's stations, as its bar table,
// its lessons and its tests name them.
namespace t24station {
enum : int {
    kMeatStorage = 4,  // the raw kebab meat
    kCabbageStorage,
    kPineappleStorage,
    kStick1,  // the griller's three sticks
    kStick2,
    kStick3,
    kKebabPlate1,
    kKebabPlate2,
    kKebabPlate3,
    kChickenStorage,  // the raw tandoori chicken
    kDipStorage,
    kCheeseStorage,
    kChickenPan1,
    kChickenPan2,
    kChickenPan3,
    kChickenPlate1,
    kChickenPlate2,
    kChickenPlate3,
    kKiwiMachine1,  // each kiwi machine fills the glass below it
    kKiwiMachine2,
    kKiwiMachine3,
    kKiwiGlass1,
    kKiwiGlass2,
    kKiwiGlass3,
    kOven1 = 29,  // the cupcake ovens
    kOven2,
    kOven3,
    kCupcakePlate1,
    kCupcakePlate2,
    kCupcakePlate3,
};
}  // namespace t24station
