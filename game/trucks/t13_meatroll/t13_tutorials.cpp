// The meat roll kitchen's two lessons: the meat roll, and the grilled fish.
#include "trucks/t13_meatroll/t13_meat_roll.h"
#include "trucks/t13_meatroll/t13_station_ids.h"

// Fills scripts with one lesson under 501 and one under 505. Both run through four rows: the raw
// food's storage with a seated customer, the first cooker with hand and circle turned off, the
// same cooker under its station identity, and the first plate. Targets are given as the addresses
// of the sprite members.
void QorT13_MeatRoll::buildTutorials() {
    using F = TutorialRow::First;
    // Shown in the first row only; the plate row sets message and title to empty texts.
    const char* meat = "Customer wants a Meat Roll. Let's get cooking!";
    const char* fish = "Customer wants a Grilled Fish. Let's get cooking!";
    // clang-format off
    scripts = {
        {501, {
            {.first = F::SeatCustomer, .seat = 3, .hintIdentity = t13station::kRawMeatStorage, .target = at(&rawMeat), .offsetY = 30, .showMessage = true, .message = meat, .highlightSeat = 3},
            {.target = at(&meatGrills[0]), .scale = 0.7f, .showHand = false, .showCircle = false},
            {.hintIdentity = t13station::kMeatGrill1, .target = at(&meatGrills[0]), .scale = 0.7f},
            {.hintIdentity = t13station::kMeatPlate1, .target = at(&meatPlates[0]), .message = "", .title = "", .highlightSeat = 3},
        }},
        {505, {
            {.first = F::SeatCustomer, .seat = 0, .hintIdentity = t13station::kRawFishStorage, .target = at(&rawFish), .showMessage = true, .message = fish, .highlightSeat = 0},
            {.target = at(&fishGrills[0]), .showHand = false, .showCircle = false},
            {.hintIdentity = t13station::kFishGrill1, .target = at(&fishGrills[0])},
            {.hintIdentity = t13station::kFishPlate1, .target = at(&fishPlates[0]), .message = "", .title = "", .highlightSeat = 0},
        }},
    };
    // clang-format on
}
