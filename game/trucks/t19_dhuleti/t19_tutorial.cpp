// The dhuleti truck's one lesson: a samosa for the first customer, then a
// kachori for the second.
#include "trucks/t19_dhuleti/t19_dhuleti.h"

// Fills script 501 in two halves of four rows: seat 0 is served from the samosa fryer, seat 3 from
// the raw kachori. Each hintIdentity must be the identity of the station given as that row's
// target, so 17 goes with samosaFryer and 22 with kachoriPans[0]. The rows without a hintIdentity
// turn off both hand and circle.
void QorT19_Dhuleti::buildTutorials() {
    using F = TutorialRow::First;
    // Each text is set on the row that seats its customer; the half's last row sets message and
    // title to empty strings.
    const char* samosa = "Customer wants a Samosa. Let's get cooking!";
    const char* kachori = "Customer wants a Kachori. Let's get cooking!";
    // clang-format off
    scripts = {
        {501, {
            {.first = F::SeatCustomer, .seat = 0, .hintIdentity = 17, .target = at(&samosaFryer), .showMessage = true, .message = samosa, .highlightSeat = 0},
            {.target = at(&samosaFryer), .scale = 1, .showHand = false, .showCircle = false},
            {.hintIdentity = 9, .target = at(&samosaStorages[0]), .scale = 1},
            {.hintIdentity = 8, .target = at(&samosaPlate), .message = "", .title = "", .highlightSeat = 0},
            {.first = F::SeatCustomer, .seat = 3, .hintIdentity = 19, .target = at(&kachoriRaw), .showMessage = true, .message = kachori, .highlightSeat = 3},
            {.target = at(&kachoriPans[0]), .offsetY = -20, .scale = 1, .showHand = false, .showCircle = false},
            {.hintIdentity = 22, .target = at(&kachoriPans[0]), .scale = 1},
            {.hintIdentity = 25, .target = at(&kachoriPlates[0]), .message = "", .title = "", .highlightSeat = 3},
        }},
    };
    // clang-format on
}
