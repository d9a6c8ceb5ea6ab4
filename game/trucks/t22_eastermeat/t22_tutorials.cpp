// The easter meat kitchen's three lessons: the ham with its egg and the
// milkshake, the easter bread, the churros.
#include "trucks/t22_eastermeat/t22_easter_meat.h"
#include "trucks/t22_eastermeat/t22_station_ids.h"

using namespace t22station;

// Fills scripts with three lists of rows under the keys 501, 503 and 509, in the order the cooking
// goes. A row's hintIdentity and target must name the same station, so change both together:
// kMeatPan1 goes with meatPans[0], kGlass1 with milkshakeGlasses[0]. Rows without a hintIdentity
// turn off hand and circle while staying on the station that is cooking; the next row then points
// at the food. The pan offsets repeat in each row for that pan, so move them together.
void QorT22_EasterMeat::buildTutorials() {
    using F = TutorialRow::First;
    // Opens 501 at seat 2; the egg steps follow under the same customer, before the plate.
    const char* ham = "Customer wants a Ham Meat. Let's get cooking!";
    // Opens the last row of 501, for a second customer at seat 3. One row is enough, since the
    // glasses fill themselves.
    const char* shake = "Customer wants a Brownie Milkshake!";
    // Opens 503, where the oven is pointed at twice, before and after baking, and then the plate.
    const char* bread = "Customer wants a Easter Bread. Let's get cooking!";
    // Opens 509, which goes from the fryer's wait straight to the plate, with no second fryer
    // hint.
    const char* churros = "Customer wants a Churros. Let's get cooking!";
    // clang-format off
    scripts = {
        {501, {
            {.first = F::SeatCustomer, .seat = 2, .hintIdentity = kRawMeat, .target = at(&rawMeatStorage), .scale = 0.7f, .showMessage = true, .message = ham, .highlightSeat = 2},
            {.target = at(&meatPans[0]), .offsetX = -45, .offsetY = 40, .offsetInParent = true, .scale = 0.7f, .showHand = false, .showCircle = false},
            {.hintIdentity = kMeatPan1, .target = at(&meatPans[0]), .offsetX = -45, .offsetY = 40, .offsetInParent = true, .scale = 0.7f},
            {.hintIdentity = kEggPan, .target = at(&eggPan), .offsetX = -10, .offsetY = 25, .offsetInParent = true, .scale = 0.7f},
            {.target = at(&eggPan), .offsetX = -10, .offsetY = 25, .offsetInParent = true, .scale = 0.7f, .showHand = false, .showCircle = false},
            {.hintIdentity = kEggPan, .target = at(&eggPan), .offsetX = -10, .offsetY = 25, .offsetInParent = true, .scale = 0.7f},
            {.hintIdentity = kMeatPlate1, .target = at(&meatPlates[0]), .scale = 0.7f},
            {.first = F::SeatCustomer, .seat = 3, .hintIdentity = kGlass1, .target = at(&milkshakeGlasses[0]), .scale = 0.7f, .showMessage = true, .message = shake, .highlightSeat = 3},
        }},
        {503, {
            {.first = F::SeatCustomer, .seat = 1, .hintIdentity = kBreadOven, .target = at(&breadOven), .showMessage = true, .message = bread, .highlightSeat = 1},
            {.target = at(&breadOven), .showHand = false, .showCircle = false},
            {.hintIdentity = kBreadOven, .target = at(&breadOven)},
            {.hintIdentity = kBreadPlate1, .target = at(&breadPlates[0]), .message = "", .title = "", .highlightSeat = 1},
        }},
        {509, {
            {.first = F::SeatCustomer, .seat = 1, .hintIdentity = kChurrosFryer, .target = at(&churrosFryer), .showMessage = true, .message = churros, .highlightSeat = 1},
            {.target = at(&churrosFryer), .showHand = false, .showCircle = false},
            {.hintIdentity = kChurrosPlate1, .target = at(&churrosPlates[0]), .message = "", .title = "", .highlightSeat = 1},
        }},
    };
    // clang-format on
}
