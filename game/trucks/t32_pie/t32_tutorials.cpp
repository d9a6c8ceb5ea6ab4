// The pie truck's three lessons: a pie for the first customer, a pancake and
// a juice for the next two; a misal; a chocolate cupcake.
#include "trucks/t32_pie/t32_pie.h"
#include "trucks/t32_pie/t32_station_ids.h"

// Replaces whatever scripts held with three lists of rows, keyed 501, 507 and 509. A row with
// SeatCustomer brings in a customer, and its highlightSeat repeats that seat. In 501 seat 0 is led
// from the raw pies to the first oven slot and plate 0, seat 3 from the pancake pan to its plate,
// and seat 2 straight to a juice glass. Rows without hand and circle name no hintIdentity.
// Designated initialisers must follow the order in which TutorialRow declares its fields, and a
// field left out takes its default there.
void QorT32_Pie::buildTutorials() {
    using F = TutorialRow::First;
    // These four texts go only on the row that seats the customer they speak of, together with
    // showMessage. The juice customer in 501 has none: that row passes an empty message and title,
    // as the plate rows do.
    const char* pie = "Customer wants a Pie. Let's get cooking!";
    const char* pancake = "Customer wants a Pancake. Let's get cooking!";
    const char* misal = "Customer wants a Misal pav. Let's get cooking!";
    const char* cupcake = "Customer wants a Chocolate Cupcake. Let's get cooking!";
    // clang-format off
    scripts = {
        {501, {
            {.first = F::SeatCustomer, .seat = 0, .hintIdentity = t32station::kRawPie, .target = at(&pieRawStorage), .scale = 0.9f, .showMessage = true, .message = pie, .highlightSeat = 0},
            {.target = at(&pieOvenSlots[0]), .showHand = false, .showCircle = false},
            {.hintIdentity = t32station::kOvenShelf1, .target = at(&pieOvenSlots[0])},
            {.hintIdentity = t32station::kPiePlate1, .target = at(&piePlates[0]), .message = "", .title = "", .highlightSeat = 0},
            {.first = F::SeatCustomer, .seat = 3, .hintIdentity = t32station::kPancakePan, .target = at(&pancakePan), .scale = 0.9f, .showMessage = true, .message = pancake, .highlightSeat = 3},
            {.target = at(&pancakePan), .showHand = false, .showCircle = false},
            {.hintIdentity = t32station::kPancakePlate1, .target = at(&pancakePlates[0]), .message = "", .title = "", .highlightSeat = 3},
            {.first = F::SeatCustomer, .seat = 2, .hintIdentity = t32station::kGlass1, .target = at(&juiceGlasses[0]), .message = "", .title = "", .highlightSeat = 2},
        }},
        {507, {
            {.first = F::SeatCustomer, .seat = 3, .hintIdentity = t32station::kRawMisal, .target = at(&misalRawStorage), .showMessage = true, .message = misal, .highlightSeat = 3},
            {.target = at(&misalStoves[0]), .offsetY = 60, .showHand = false, .showCircle = false},
            {.hintIdentity = t32station::kStove1, .target = at(&misalStoves[0]), .offsetY = 60},
            {.hintIdentity = t32station::kMisalPlate1, .target = at(&misalPlates[0]), .message = "", .title = "", .highlightSeat = 3},
        }},
        {509, {
            {.first = F::SeatCustomer, .seat = 3, .hintIdentity = t32station::kCupcakeOven, .target = at(&cupcakeOven), .offsetY = -10, .showMessage = true, .message = cupcake, .highlightSeat = 3},
            {.target = at(&cupcakeOven), .offsetY = -10, .showHand = false, .showCircle = false},
            {.hintIdentity = t32station::kCupcakePlate1, .target = at(&cupcakePlates[0]), .message = "", .title = "", .highlightSeat = 3},
        }},
    };
    // clang-format on
}
