// The half fry kitchen's one lesson: a bread, a sausage, then the juice.
#include "trucks/t21_halffry/t21_half_fry.h"
#include "trucks/t21_halffry/t21_station_ids.h"

// Fills the scripts table with one lesson, filed under 506, as rows in the order they are listed.
// A row that starts with SeatCustomer brings in a customer at seat 3, 0 or 1, and the rows after
// it point at the stations that order needs. The bread and the sausage each go storage, pan, pan
// again, plate, where the first pan row shows no hand and the second carries the hint. The juice
// needs a single row, raised by half the glass height, or by 0 when no glass exists.
void QorT21_HalfFry::buildTutorials() {
    using F = TutorialRow::First;
    using namespace t21station;
    const float glassLift = glasses[0] ? 0.5f * glasses[0]->getContentSize().height : 0;
    const char* breadText = "Customer wants a Bread. Let's get cooking!";
    const char* sausageText = "Customer wants a Sausage. Let's get cooking!";
    // clang-format off
    scripts = {
        {506, {
            {.first = F::SeatCustomer, .seat = 3, .hintIdentity = kBreadStorage, .target = at(&bread), .scale = 1, .showMessage = true, .message = breadText, .highlightSeat = 3},
            {.target = at(&pans[0]), .scale = 1, .showHand = false},
            {.hintIdentity = kEggPan1, .target = at(&pans[0]), .scale = 1, .message = "", .title = "", .highlightSeat = 3},
            {.hintIdentity = kEggBreadPlate1, .target = at(&plates[0]), .scale = 1, .message = "", .title = "", .highlightSeat = 3},
            {.first = F::SeatCustomer, .seat = 0, .hintIdentity = kSausageTray, .target = at(&sausageTray), .scale = 1, .showMessage = true, .message = sausageText, .highlightSeat = 0},
            {.target = at(&sausagePans[0]), .scale = 1, .showHand = false},
            {.hintIdentity = kSausagePan1, .target = at(&sausagePans[0]), .scale = 1, .message = "", .title = "", .highlightSeat = 0},
            {.hintIdentity = kSausagePlate1, .target = at(&sausagePlates[0]), .scale = 1, .message = "", .title = "", .highlightSeat = 0},
            {.first = F::SeatCustomer, .seat = 1, .hintIdentity = kGlass1, .target = at(&glasses[0]), .offsetY = glassLift, .scale = 1, .message = "", .title = "", .highlightSeat = 1},
        }},
    };
    // clang-format on
}
