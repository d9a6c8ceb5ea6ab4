// The spiral kitchen's two lessons: the confit, and the spiral fries.
#include "trucks/t16_spiral/t16_spiral.h"
#include "trucks/t16_spiral/t16_station_ids.h"

// Each script lists its steps in the order the dish is cooked, so a row moved or dropped puts the
// hints out of step with the taps. A station that has to be waited on takes two rows: the one with
// hand and circle off carries no hintIdentity and only names the target. For confitPans[0] and
// stoves[0] that quiet row comes before the hinted one; for ricePan it comes after, since the tap
// that starts the machine calls nextHintStep. Keep seat and highlightSeat equal within a script: 3
// for 510, 1 for 506.
void QorT16_Spiral::buildTutorials() {
    using F = TutorialRow::First;
    // clang-format off
    scripts = {
        // Looked for in this order: the confit first.
        {510, {
            {.first = F::SeatCustomer, .seat = 3, .hintIdentity = t16station::kConfitRawStorage, .target = at(&confitRawStorage), .showMessage = true, .message = "Customer wants a Confit. Let's get cooking!", .highlightSeat = 3},
            {.target = at(&confitPans[0]), .scale = 1.0f, .showHand = false, .showCircle = false},
            {.hintIdentity = t16station::kConfitPan1, .target = at(&confitPans[0]), .scale = 1.0f},
            {.hintIdentity = t16station::kRicePan, .target = at(&ricePan), .scale = 1.0f},
            {.target = at(&ricePan), .scale = 1.0f, .showHand = false, .showCircle = false},
            {.hintIdentity = t16station::kRiceStorage, .target = at(&riceStorage), .scale = 1.0f},
            {.hintIdentity = t16station::kConfitPlate1, .target = at(&confitPlates[0]), .message = "", .title = "", .highlightSeat = 3},
        }},
        {506, {
            {.first = F::SeatCustomer, .seat = 1, .hintIdentity = t16station::kFriesRawStorage, .target = at(&friesRawStorage), .showMessage = true, .message = "Customer wants a Spiral Fries. Let's get cooking!", .highlightSeat = 1},
            {.target = at(&stoves[0]), .scale = 1.0f, .showHand = false, .showCircle = false},
            {.hintIdentity = t16station::kStove1, .target = at(&stoves[0]), .scale = 1.0f},
            {.hintIdentity = t16station::kFriesPlate1, .target = at(&friesPlates[0]), .message = "", .title = "", .highlightSeat = 1},
        }},
    };
    // clang-format on
}
