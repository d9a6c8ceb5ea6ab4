// The bento truck's three lessons: a bento for one customer and a mocktail
// for the next; a grilled salmon; a cupcake.
#include "trucks/t30_bento/t30_bento.h"
#include "trucks/t30_bento/t30_station_ids.h"

// Each script is keyed by its recipe id and lists its rows in playing order. A row names its
// station twice, by hint identity and by target, and the two must agree: kFryer1 goes with
// fryerItemBacks[0], as a row's first identity belongs to its first slot. The seat a customer
// takes is repeated as highlightSeat there and in the serving row, so moving a customer means
// changing both.
void QorT30_Bento::buildTutorials() {
    using F = TutorialRow::First;
    // String literals last for the whole program, so a row can hold the bare pointer after this
    // call returns.
    const char* bento = "Customer wants a Bento. Let's get cooking!";
    const char* mocktail = "Customer wants a Mocktail!";
    const char* salmon = "Customer wants a Grilled Salmon Fish. Let's get cooking!";
    // The cupcake has no raw storage to start from: its first row already points at the oven, so
    // its script has three rows where the salmon's has four.
    const char* cupcake = "Customer wants a Cupcake. Let's get cooking!";
    // clang-format off
    scripts = {
        {501, {
            {.first = F::SeatCustomer, .seat = 1, .hintIdentity = t30station::kRawBento, .target = at(&bentoRawStorage), .showMessage = true, .message = bento, .highlightSeat = 1},
            {.target = at(&fryerItemBacks[0]), .scale = 1, .showHand = false, .showCircle = false},
            {.hintIdentity = t30station::kFryer1, .target = at(&fryerItemBacks[0]), .scale = 1},
            {.hintIdentity = t30station::kBentoPlate1, .target = at(&bentoPlates[0]), .message = "", .title = "", .highlightSeat = 1},
            {.first = F::SeatCustomer, .seat = 0, .hintIdentity = t30station::kGlass1, .target = at(&glasses[0]), .showMessage = true, .message = mocktail, .highlightSeat = 0},
        }},
        {509, {
            {.first = F::SeatCustomer, .seat = 3, .hintIdentity = t30station::kRawSalmon, .target = at(&salmonRawStorage), .showMessage = true, .message = salmon, .highlightSeat = 3},
            {.target = at(&salmonGrill), .scale = 1, .showHand = false, .showCircle = false},
            {.hintIdentity = t30station::kSalmonGrill, .target = at(&salmonGrill), .scale = 1},
            {.hintIdentity = t30station::kSalmonPlate1, .target = at(&salmonPlates[0]), .message = "", .title = "", .highlightSeat = 3},
        }},
        {513, {
            {.first = F::SeatCustomer, .seat = 1, .hintIdentity = t30station::kCupcakeOven, .target = at(&cupcakeOven), .showMessage = true, .message = cupcake, .highlightSeat = 1},
            {.target = at(&cupcakeOven), .scale = 1, .showHand = false, .showCircle = false},
            {.hintIdentity = t30station::kCupcakePlate1, .target = at(&cupcakePlates[0]), .message = "", .title = "", .highlightSeat = 1},
        }},
    };
    // clang-format on
}
