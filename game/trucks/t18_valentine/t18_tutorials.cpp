// The valentine kitchen's two lessons: the pancake with the chocolate
// sweet, and the rose-apple tart.
#include "trucks/t18_valentine/t18_station_ids.h"
#include "trucks/t18_valentine/t18_valentine.h"

// Fills scripts with one list of steps per lesson, keyed 501 and 509. Both open the same way,
// storage, cooker, plate: the second row points at the cooker with hand and circle off, and the
// third points at it again with its hint identity. Where a row has a hintIdentity, it names the
// same station as target, so the two change together.
void QorT18_Valentine::buildTutorials() {
    using F = TutorialRow::First;
    // Lesson 501 shows two of these messages, the pancake for seat 3 and then the chocolate for
    // seat 2. The row that seats the customer shows the message, and the plate's row blanks it.
    const char* pancake = "Customer wants a Pancake. Let's get cooking!";
    const char* chocolate = "Customer wants a Chocolate!";
    const char* tart = "Customer wants a Rose Apple Tart. Let's get cooking!";
    // clang-format off
    scripts = {
        {501, {
            {.first = F::SeatCustomer, .seat = 3, .hintIdentity = t18station::kBatterStorage, .target = at(&batterStorage), .showMessage = true, .message = pancake, .highlightSeat = 3},
            {.target = at(&pans[0]), .showHand = false, .showCircle = false},
            {.hintIdentity = t18station::kPan1, .target = at(&pans[0])},
            {.hintIdentity = t18station::kPanCakePlate1, .target = at(&panCakePlates[0]), .message = "", .title = "", .highlightSeat = 3},
            {.first = F::SeatCustomer, .seat = 2, .hintIdentity = t18station::kSweetChocolate, .target = at(&sweetChocolate), .scale = 0.6f, .showMessage = true, .message = chocolate, .highlightSeat = 2},
            {.hintIdentity = t18station::kSweetPlate, .target = at(&sweetPlate), .scale = 0.6f, .message = "", .title = "", .highlightSeat = 2},
        }},
        {509, {
            {.first = F::SeatCustomer, .seat = 3, .hintIdentity = t18station::kRoseAppleStorage, .target = at(&roseAppleStorage), .showMessage = true, .message = tart, .highlightSeat = 3},
            {.target = at(&ovens[0]), .offsetX = -15, .scale = 0.9f, .showHand = false, .showCircle = false},
            {.hintIdentity = t18station::kOven1, .target = at(&ovens[0]), .offsetX = -15, .scale = 0.9f},
            {.hintIdentity = t18station::kRoseApplePlate1, .target = at(&roseApplePlates[0]), .message = "", .title = "", .highlightSeat = 3},
        }},
    };
    // clang-format on
}
