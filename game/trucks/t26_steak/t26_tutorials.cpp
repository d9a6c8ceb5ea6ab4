// The steak kitchen's four lessons: the steak with a red tea after it, the
// sandwich, the pastry and the wontons.
#include "trucks/t26_steak/t26_station_ids.h"
#include "trucks/t26_steak/t26_steak.h"

// Fills scripts with the steps the player is led through, in order, under the keys 501, 506, 508
// and 509. Each dish opens by seating a customer and highlighting that same seat. A step with the
// hand and circle off and no hintIdentity follows, aimed at the cooking place, before the next one
// points at something to tap. Steak and sandwich need an extra tap on the griller or pan, while
// pastries and wontons go straight to the plate. Targets are addresses of the sprite members, and
// slot members use index 0, so each must agree with the identity ending in 1 beside it.
void QorT26_Steak::buildTutorials() {
    using F = TutorialRow::First;
    using namespace t26station;
    // clang-format off
    scripts = {
        {501, {
            {.first = F::SeatCustomer, .seat = 3, .hintIdentity = kSteakStorage, .target = at(&steakStorage), .offsetX = -10, .offsetY = 10, .showMessage = true, .message = "Customer wants a Steak. Let's get cooking!", .highlightSeat = 3},
            {.target = at(&meatGrillers[0]), .offsetX = -10, .showHand = false, .showCircle = false},
            {.hintIdentity = kGriller1, .target = at(&meatGrillers[0])},
            {.hintIdentity = kSteakPlate1, .target = at(&steakPlates[0]), .message = "", .title = "", .highlightSeat = 3},
            {.first = F::SeatCustomer, .seat = 2, .hintIdentity = kTeaGlass1, .target = at(&redTeaGlasses[0]), .message = "Customer wants a Red Tea.", .highlightSeat = 2},
        }},
        {506, {
            {.first = F::SeatCustomer, .seat = 0, .hintIdentity = kBreadStorage, .target = at(&breadStorage), .scale = 0.9f, .showMessage = true, .message = "Customer wants a Sandwich. Let's get cooking!", .highlightSeat = 0},
            {.target = at(&sandwichPans[0]), .showHand = false, .showCircle = false},
            {.hintIdentity = kSandwichPan1, .target = at(&sandwichPans[0])},
            {.hintIdentity = kSandwichPlate1, .target = at(&sandwichPlates[0]), .message = "", .title = "", .highlightSeat = 0},
        }},
        {508, {
            {.first = F::SeatCustomer, .seat = 3, .hintIdentity = kOven, .target = at(&cakeOven), .offsetY = 5, .showMessage = true, .message = "Customer wants a Pastries. Let's get cooking!", .highlightSeat = 3},
            {.target = at(&cakeOven), .offsetY = 5, .showHand = false, .showCircle = false},
            {.hintIdentity = kPastryPlate1, .target = at(&cakePlates[0]), .message = "", .title = "", .highlightSeat = 3},
        }},
        {509, {
            {.first = F::SeatCustomer, .seat = 0, .hintIdentity = kWontonStorage, .target = at(&wontonStorage), .scale = 0.9f, .showMessage = true, .message = "Customer wants Wontons. Let's get cooking!", .highlightSeat = 0},
            {.target = at(&wontonFryer), .showHand = false, .showCircle = false},
            {.hintIdentity = kWontonPlate1, .target = at(&wontonPlates[0]), .message = "", .title = "", .highlightSeat = 0},
        }},
    };
    // clang-format on
}
