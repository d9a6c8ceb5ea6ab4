#pragma once

// The identities the farm burger truck gives its stations; a row's slots
// follow its first one.
namespace t34station {
enum : int {
    kSoupPot = 4,
    kBowl1,
    kBowl2,
    kBowl3,
    kLemon,
    kRawTikki,
    kTomato,
    kCucumber,
    kRawBread,
    kBreadOven,
    kBreadStorage,  // the baked buns the oven fills
    kPan1,
    kPan2,
    kPan3,
    kBurgerPlate1,
    kBurgerPlate2,
    kBurgerPlate3,
    kRawSandwich,
    kGrapes,
    kCabbage,
    kSteamer1,
    kSteamer2,
    kSteamer3,
    kSandwichPlate1,
    kSandwichPlate2,
    kSandwichPlate3,
    kChurrosFryer,
    kChatni,
    kCream,
    kChurrosPlate1,
    kChurrosPlate2,
    kChurrosPlate3,
};
}  // namespace t34station
