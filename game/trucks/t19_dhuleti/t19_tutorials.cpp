// The dhuleti truck's one lesson: a samosa for the first customer, then a
// kachori for the second.
#include "trucks/t19_dhuleti/t19_dhuleti.h"
#include "trucks/t19_dhuleti/t19_station_ids.h"

// Assigns the whole script table, so a further call replaces the rows instead of adding to them.
// Rows run in cooking order, first for seat 0 and then for seat 3, and each hint names the same
// station as its target. The names count up from kThandaiBowl = 4, which makes kSamosaFryer 17 and
// kKachoriPan1 22; inserting a name in the middle of that enum shifts the later identities.
void QorT19_Dhuleti::buildTutorials() {
    using F = TutorialRow::First;
    using namespace t19station;
    // The same text pointer serves one row only, the one that seats the customer.
    const char* samosa = "Customer wants a Samosa. Let's get cooking!";
    const char* kachori = "Customer wants a Kachori. Let's get cooking!";
    // clang-format off
    scripts = {
        {501, {
            {.first = F::SeatCustomer, .seat = 0, .hintIdentity = kSamosaFryer, .target = at(&samosaFryer), .showMessage = true, .message = samosa, .highlightSeat = 0},
            {.target = at(&samosaFryer), .scale = 1, .showHand = false, .showCircle = false},
            {.hintIdentity = kSamosaPlace1, .target = at(&samosaStorages[0]), .scale = 1},
            {.hintIdentity = kSamosaPlate, .target = at(&samosaPlate), .message = "", .title = "", .highlightSeat = 0},
            {.first = F::SeatCustomer, .seat = 3, .hintIdentity = kKachoriRaw, .target = at(&kachoriRaw), .showMessage = true, .message = kachori, .highlightSeat = 3},
            {.target = at(&kachoriPans[0]), .offsetY = -20, .scale = 1, .showHand = false, .showCircle = false},
            {.hintIdentity = kKachoriPan1, .target = at(&kachoriPans[0]), .scale = 1},
            {.hintIdentity = kKachoriPlate1, .target = at(&kachoriPlates[0]), .message = "", .title = "", .highlightSeat = 3},
        }},
    };
    // clang-format on
}
