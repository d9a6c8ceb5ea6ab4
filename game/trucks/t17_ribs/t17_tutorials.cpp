// The ribs kitchen's three lessons: the ribs, the corndog and the
// prosciutto.
#include "trucks/t17_ribs/t17_ribs.h"
#include "trucks/t17_ribs/t17_station_ids.h"

// Assigns the whole set of lessons at once, so a repeat call replaces the rows rather than adding
// to them. In each lesson the opening row seats the customer, and the closing row highlights that
// same seat while pointing at a plate: lesson 503 uses seat 3 in both, so change the two together.
// The second row keeps the opening row's target or moves to the pan, with hand and circle off.
void QorT17_Ribs::buildTutorials() {
    using F = TutorialRow::First;
    // Only a lesson's opening row sets showMessage and carries its text; the closing row sets
    // message and title to empty strings. Literals last for the whole run, so these pointers stay
    // valid after this method returns.
    const char* ribs = "Customer wants a Ribs. Let's get cooking!";
    const char* corndog = "Customer wants a Corndog. Let's get cooking!";
    const char* prosciutto = "Customer wants a Prosciutto. Let's get cooking!";
    // clang-format off
    scripts = {
        {503, {
            {.first = F::SeatCustomer, .seat = 3, .hintIdentity = t17station::kRawMeatStorage, .target = at(&rawMeatStorage), .showMessage = true, .message = ribs, .highlightSeat = 3},
            {.target = at(&ribsPans[0]), .offsetX = 10, .offsetY = 10, .showHand = false, .showCircle = false},
            {.hintIdentity = t17station::kPan1, .target = at(&ribsPans[0]), .offsetX = 10, .offsetY = 10},
            {.hintIdentity = t17station::kRibsPlate1, .target = at(&ribsPlates[0]), .message = "", .title = "", .highlightSeat = 3},
        }},
        {515, {
            {.first = F::SeatCustomer, .seat = 0, .hintIdentity = t17station::kCorndogFryer, .target = at(&corndogFryer), .offsetY = 20, .showMessage = true, .message = corndog, .highlightSeat = 0},
            {.target = at(&corndogFryer), .offsetY = 20, .showHand = false, .showCircle = false},
            {.hintIdentity = t17station::kCorndogStorage, .target = at(&corndogStorage), .offsetY = 10, .scale = 0.7f},
            {.hintIdentity = t17station::kCorndogPlate1, .target = at(&corndogPlates[0]), .message = "", .title = "", .highlightSeat = 0},
        }},
        {502, {
            {.first = F::SeatCustomer, .seat = 2, .hintIdentity = t17station::kProsciuttoOven, .target = at(&pcOven), .showMessage = true, .message = prosciutto, .highlightSeat = 2},
            {.target = at(&pcOven), .showHand = false, .showCircle = false},
            {.hintIdentity = t17station::kProsciuttoPlate1, .target = at(&pcPlates[0]), .message = "", .title = "", .highlightSeat = 2, .seatShifted = false},
        }},
    };
    // clang-format on
}
