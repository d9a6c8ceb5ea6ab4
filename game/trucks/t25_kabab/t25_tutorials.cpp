// The kabab kitchen's four lessons: the kabab tabeli with a rose mehalabya
// after it, the drink with halva, the chicken korma and the cheeseballs.
#include "trucks/t25_kabab/t25_kabab.h"

void QorT25_Kabab::buildTutorials() {
    using F = TutorialRow::First;
    // Half a sprite's height up: the point a lesson shows on a tall station.
    auto up = [](MSSprite* s) { return s ? 0.5f * s->getContentSize().height : 0.0f; };
    const char* kabab = "Customer wants  Kabab. Let's get cooking!";
    const char* drink = "Customer wants  Rose Mehalabya. Let's get cooking!";
    const char* halva = "Customer wants  Halva Rose Mehalabya. Let's get cooking!";
    const char* korma = "Customer wants  Chicken Korma. Let's get cooking!";
    const char* balls = "Customer wants Cheeseball. Let's get cooking!";
    const float cookerUp = up(kababCookers[0]), mixerUp = up(juiceMixer);
    // clang-format off
    scripts = {
        {501, {
            {.first = F::SeatCustomer, .seat = 3, .hintIdentity = 12, .target = at(&riceStorage), .scale = 1, .showMessage = true, .message = kabab, .highlightSeat = 3},
            {.target = at(&kababCookers[0]), .offsetY = cookerUp, .scale = 1, .showHand = false},
            {.hintIdentity = 16, .target = at(&kababCookers[0]), .offsetY = cookerUp, .scale = 1, .message = "", .title = "", .highlightSeat = 3},
            {.hintIdentity = 19, .target = at(&kababPlates[0]), .scale = 1, .message = "", .title = "", .highlightSeat = 3},
            {.first = F::SeatCustomer, .seat = 1, .hintIdentity = 4, .target = at(&juiceMixer), .offsetY = mixerUp, .scale = 1, .showMessage = true, .message = drink, .highlightSeat = 1},
            {.target = at(&juiceMixer), .offsetY = mixerUp, .scale = 1, .showHand = false},
            {.hintIdentity = 4, .target = at(&juiceMixer), .offsetY = mixerUp, .scale = 1, .message = "", .title = "", .highlightSeat = 1},
            {.hintIdentity = 5, .target = at(&juicePlates[0]), .scale = 1, .message = "", .title = "", .highlightSeat = 1},
        }},
        {507, {
            {.first = F::SeatCustomer, .seat = 1, .hintIdentity = 4, .target = at(&juiceMixer), .offsetY = mixerUp, .scale = 1, .showMessage = true, .message = halva, .highlightSeat = 1},
            {.target = at(&juiceMixer), .offsetY = mixerUp, .scale = 1, .showHand = false},
            {.hintIdentity = 4, .target = at(&juiceMixer), .offsetY = mixerUp, .scale = 1, .message = "", .title = "", .highlightSeat = 1},
            {.hintIdentity = 8, .target = at(&halvaPan), .scale = 1, .message = "", .title = "", .highlightSeat = 1},
            {.target = at(&halvaPan), .scale = 1, .showHand = false},
            {.hintIdentity = 9, .target = at(&halvaStorages[0]), .scale = 1, .message = "", .title = "", .highlightSeat = 1},
            {.hintIdentity = 5, .target = at(&juicePlates[0]), .scale = 1, .message = "", .title = "", .highlightSeat = 1},
        }},
        {508, {
            {.first = F::SeatCustomer, .seat = 3, .hintIdentity = 22, .target = at(&chickenStorage), .scale = 1, .showMessage = true, .message = korma, .highlightSeat = 3},
            {.target = at(&chickenPan), .scale = 1, .showHand = false},
            {.hintIdentity = 26, .target = at(&chickenPlates[0]), .scale = 1, .message = "", .title = "", .highlightSeat = 3},
        }},
        {510, {
            {.first = F::SeatCustomer, .seat = 3, .hintIdentity = 23, .target = at(&cheeseballStorage), .scale = 1, .showMessage = true, .message = balls, .highlightSeat = 3},
            {.target = at(&chickenPan), .scale = 1, .showHand = false},
            {.hintIdentity = 28, .target = at(&cheeseballPlates[0]), .scale = 1, .message = "", .title = "", .highlightSeat = 3},
        }},
    };
    // clang-format on
}
