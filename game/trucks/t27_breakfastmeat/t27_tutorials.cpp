// The breakfast meat kitchen's three lessons: the meat with a smoothie after
// it, the waffle and the cupcake.
#include "trucks/t27_breakfastmeat/t27_breakfast_meat.h"
#include "trucks/t27_breakfastmeat/t27_station_ids.h"

// Replaces the whole of `scripts` with lessons keyed 501, 506 and 510. A lesson opens by seating a
// customer, and its hinted rows highlight that seat; the meat lesson seats a second customer, at
// 0, for the smoothie and moves the highlight there. The glass's height is read at once, so
// smoothieGlasses[0] must already hold its sprite when this runs: a glass 80 high gives an offset
// of 40, and while the pointer is null the offset is 0.
void QorT27_BreakfastMeat::buildTutorials() {
    using F = TutorialRow::First;
    using namespace t27station;
    // Only the opening row of a lesson sets showMessage and carries one of these texts; the later
    // hinted rows pass an empty message and title. The rows without hand and circle name no
    // hintIdentity either, and stand just before the hint for the same pan or machine.
    const char* meat = "Customer wants a Meat. Let's get cooking!";
    const char* waffle = "Customer wants a Waffle. Let's get cooking!";
    const char* cupCake = "Customer wants CupCake. Let's get cooking!";
    // The smoothie step points at the glass's middle, half its height up.
    const float glassMiddle =
        smoothieGlasses[0] ? smoothieGlasses[0]->getContentSize().height / 2 : 0;
    // clang-format off
    scripts = {
        {501, {
            {.first = F::SeatCustomer, .seat = 3, .hintIdentity = kCabbageStorage, .target = at(&cabbageStorage), .showMessage = true, .message = meat, .highlightSeat = 3},
            {.hintIdentity = kRawMeatStorage, .target = at(&rawMeatStorage), .message = "", .title = "", .highlightSeat = 3},
            {.target = at(&meatPans[0]), .showHand = false, .showCircle = false},
            {.hintIdentity = kMeatPan1, .target = at(&meatPans[0]), .message = "", .title = "", .highlightSeat = 3},
            {.hintIdentity = kMeatPlate1, .target = at(&meatPlates[0]), .message = "", .title = "", .highlightSeat = 3},
            {.first = F::SeatCustomer, .seat = 0, .hintIdentity = kGlass1, .target = at(&smoothieGlasses[0]), .offsetY = glassMiddle, .message = "", .title = "", .highlightSeat = 0},
        }},
        {506, {
            {.first = F::SeatCustomer, .seat = 1, .hintIdentity = kWaffleRawStorage, .target = at(&waffleRawStorage), .showMessage = true, .message = waffle, .highlightSeat = 1},
            {.target = at(&waffleMachines[0]), .showHand = false, .showCircle = false},
            {.hintIdentity = kWaffleMachine1, .target = at(&waffleMachines[0]), .message = "", .title = "", .highlightSeat = 1},
            {.hintIdentity = kWafflePlate1, .target = at(&wafflePlates[0]), .message = "", .title = "", .highlightSeat = 1},
        }},
        {510, {
            {.first = F::SeatCustomer, .seat = 2, .hintIdentity = kCupCakeStorage, .target = at(&cupCakeStorage), .showMessage = true, .message = cupCake, .highlightSeat = 2},
            {.hintIdentity = kComboPlate, .target = at(&comboPlate), .message = "", .title = "", .highlightSeat = 2},
        }},
    };
    // clang-format on
}
