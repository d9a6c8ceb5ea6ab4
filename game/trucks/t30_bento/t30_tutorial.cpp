// The bento truck's three lessons: a bento for one customer and a mocktail
// for the next; a grilled salmon; a cupcake.
#include "trucks/t30_bento/t30_bento.h"

// Fills the scripts, keyed by the recipe each lesson teaches, with rows in the order the dish is
// made. The hint identities are bare numbers that must agree with the enum in t30_station_ids.h,
// which counts on from kRawBento = 4: kFryer1 is the fifth name, so 8, and kBentoPlate1 the
// eleventh, so 14. A station put into the middle of that enum shifts all those after it, and the
// numbers here must follow.
void QorT30_Bento::buildTutorials() {
    using F = TutorialRow::First;
    const char* bento = "Customer wants a Bento. Let's get cooking!";
    // Used by the last row of script 501, which seats a second customer at seat 0 after the
    // bento's at seat 1.
    const char* mocktail = "Customer wants a Mocktail!";
    const char* salmon = "Customer wants a Grilled Salmon Fish. Let's get cooking!";
    const char* cupcake = "Customer wants a Cupcake. Let's get cooking!";
    // clang-format off
    scripts = {
        {501, {
            {.first = F::SeatCustomer, .seat = 1, .hintIdentity = 4, .target = at(&bentoRawStorage), .showMessage = true, .message = bento, .highlightSeat = 1},
            {.target = at(&fryerItemBacks[0]), .scale = 1, .showHand = false, .showCircle = false},
            {.hintIdentity = 8, .target = at(&fryerItemBacks[0]), .scale = 1},
            {.hintIdentity = 14, .target = at(&bentoPlates[0]), .message = "", .title = "", .highlightSeat = 1},
            {.first = F::SeatCustomer, .seat = 0, .hintIdentity = 25, .target = at(&glasses[0]), .showMessage = true, .message = mocktail, .highlightSeat = 0},
        }},
        {509, {
            {.first = F::SeatCustomer, .seat = 3, .hintIdentity = 17, .target = at(&salmonRawStorage), .showMessage = true, .message = salmon, .highlightSeat = 3},
            {.target = at(&salmonGrill), .scale = 1, .showHand = false, .showCircle = false},
            {.hintIdentity = 20, .target = at(&salmonGrill), .scale = 1},
            {.hintIdentity = 21, .target = at(&salmonPlates[0]), .message = "", .title = "", .highlightSeat = 3},
        }},
        {513, {
            {.first = F::SeatCustomer, .seat = 1, .hintIdentity = 28, .target = at(&cupcakeOven), .showMessage = true, .message = cupcake, .highlightSeat = 1},
            {.target = at(&cupcakeOven), .scale = 1, .showHand = false, .showCircle = false},
            {.hintIdentity = 31, .target = at(&cupcakePlates[0]), .message = "", .title = "", .highlightSeat = 1},
        }},
    };
    // clang-format on
}
