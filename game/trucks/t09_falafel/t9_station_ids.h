#pragma once

// The falafel kitchen's station identities; a row's slots are numbered from 1.
namespace t9station {

enum : int {
    kRollMaker = 4,
    kRollPlate1,
    kRollPlate2,
    kRollPlate3,
    kDrinkMachine1,
    kDrinkMachine2,
    kDrinkMachine3,
    kDrinkGlass1,
    kDrinkGlass2,
    kDrinkGlass3,
    kBreadStorage,
    kRedSauceStorage,
    kCheeseStorage,
    kToaster1,
    kToaster2,
    kToaster3,
    kBreadPlate1,
    kBreadPlate2,
    kBreadPlate3,
    kFalafelStorage,
    kCucumberSauceStorage,
    kCucumberStorage,
    kFryer1,
    kFryer2,
    kFryer3,
    kFalafelPlate1,
    kFalafelPlate2,
    kFalafelPlate3,
};

}  // namespace t9station
