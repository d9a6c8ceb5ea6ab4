// The waffle truck's one lesson: the waffle, with the strawberry mojito a
// second customer orders.
#include "trucks/t28_waffle/t28_station_ids.h"
#include "trucks/t28_waffle/t28_waffle.h"

// Fills scripts with one entry, keyed 501, whose five rows follow the waffle's making: the batter
// for the customer in seat 2, the first machine twice, the first plate, then the first glass for
// the customer in seat 1. The first machine row names no hint station and hides hand and circle;
// the second has the station. Targets are addresses of sprite members, so moving a member into
// another container means changing its row too.
void QorT28_Waffle::buildTutorials() {
    using F = TutorialRow::First;
    const char* waffle = "Customer wants a Waffle. Let's get cooking!";
    const char* mojito = "Customer wants a Strawberry Mojito!";
    // clang-format off
    scripts = {
        {501, {
            {.first = F::SeatCustomer, .seat = 2, .hintIdentity = t28station::kBatter, .target = at(&waffleRawStorage), .scale = 0.7f, .showMessage = true, .message = waffle, .highlightSeat = 2},
            {.target = at(&waffleMachine[0]), .scale = 0.7f, .showHand = false, .showCircle = false},
            {.hintIdentity = t28station::kWaffleMachine1, .target = at(&waffleMachine[0]), .scale = 0.7f},
            {.hintIdentity = t28station::kWafflePlate1, .target = at(&wafflePlate[0]), .scale = 0.7f, .message = "", .title = "", .highlightSeat = 2},
            {.first = F::SeatCustomer, .seat = 1, .hintIdentity = t28station::kGlass1, .target = at(&juiceGlass[0]), .offsetY = 50, .scale = 0.7f, .showMessage = true, .message = mojito, .highlightSeat = 1},
        }},
    };
    // clang-format on
}
