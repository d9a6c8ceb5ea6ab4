// The biryani kitchen's three lessons: the biryani with a faluda after it,
// the maamoul and the layer cake.
#include "trucks/t23_biryani/t23_biryani.h"
#include "trucks/t23_biryani/t23_station_ids.h"

// Fills scripts with one list of rows per lesson, keyed by recipe id: 501 biryani, 506 maamoul,
// 510 single-layer cake. The seat in a customer's row returns as highlightSeat there and in the
// plate row that ends the dish, so they must change together; the maamoul lesson uses seat 3
// throughout. The faluda has no script of its own: it is the last row of 501 and seats a second
// customer at seat 0.
void QorT23_Biryani::buildTutorials() {
    using F = TutorialRow::First;
    using namespace t23station;
    // These point at string literals, which live as long as the program, so the rows may keep the
    // pointers after this method returns.
    const char* biryani = "Customer wants a Handi Biryani. Let's get cooking!";
    const char* faluda = "Customer wants a Faluda!";
    const char* maamoul = "Customer wants a Maamoul. Let's get cooking!";
    const char* cake = "Customer wants a Macron Cake. Let's get cooking!";
    // clang-format off
    scripts = {
        {501, {
            {.first = F::SeatCustomer, .seat = 1, .hintIdentity = kRiceStorage, .target = at(&riceStorage), .showMessage = true, .message = biryani, .highlightSeat = 1},
            {.target = at(&biryaniPans[0]), .scale = 1, .showHand = false, .showCircle = false},
            {.hintIdentity = kBiryaniPan1, .target = at(&biryaniPans[0]), .scale = 1},
            {.hintIdentity = kBiryaniPlate1, .target = at(&biryaniPlates[0]), .message = "", .title = "", .highlightSeat = 1},
            {.first = F::SeatCustomer, .seat = 0, .hintIdentity = kGlass1, .target = at(&glasses[0]), .showMessage = true, .message = faluda, .highlightSeat = 0},
        }},
        {506, {
            {.first = F::SeatCustomer, .seat = 3, .hintIdentity = kMaamoulStorage, .target = at(&maamoulStorage), .showMessage = true, .message = maamoul, .highlightSeat = 3},
            {.target = at(&maamoulPans[0]), .scale = 1, .showHand = false, .showCircle = false},
            {.hintIdentity = kMaamoulPan1, .target = at(&maamoulPans[0]), .scale = 1},
            {.hintIdentity = kMaamoulPlate1, .target = at(&maamoulPlates[0]), .message = "", .title = "", .highlightSeat = 3},
        }},
        {510, {
            {.first = F::SeatCustomer, .seat = 2, .hintIdentity = kCakeStorage, .target = at(&cakeStorage), .showMessage = true, .message = cake, .highlightSeat = 2},
            {.hintIdentity = kCakePlate, .target = at(&cakePlate), .message = "", .title = "", .highlightSeat = 2},
        }},
    };
    // clang-format on
}
