// The chicken kebab kitchen's three lessons: the kebab with a kiwi potion
// after it, the chicken drumsticks and the spooky cupcake.
#include "trucks/t24_chickenkebab/t24_chicken_kebab.h"

void QorT24_ChickenKebab::buildTutorials() {
    using F = TutorialRow::First;
    const char* kebab = "Customer wants a Kebab Chicken. Let's get cooking!";
    const char* chicken = "Customer wants a Tandoori Chicken. Let's get cooking!";
    // clang-format off
    scripts = {
        {501, {
            {.first = F::SeatCustomer, .seat = 0, .hintIdentity = 4, .target = at(&meatStorage), .showMessage = true, .message = kebab, .highlightSeat = 0},
            {.target = at(&grillerSticks[0]), .showHand = false, .showCircle = false},
            {.hintIdentity = 7, .target = at(&grillerSticks[0])},
            {.hintIdentity = 10, .target = at(&kebabPlates[0]), .message = "", .title = "", .highlightSeat = 0},
            {.first = F::SeatCustomer, .seat = 1, .hintIdentity = 25, .target = at(&kiwiGlasses[0]), .message = "", .title = "", .highlightSeat = 1},
        }},
        {506, {
            {.first = F::SeatCustomer, .seat = 0, .hintIdentity = 13, .target = at(&chickenStorage), .offsetX = 10, .offsetY = 30, .showMessage = true, .message = chicken, .highlightSeat = 0},
            {.target = at(&pans[0]), .offsetX = 10, .offsetY = 20, .offsetInParent = true, .scale = 0.9f, .showHand = false, .showCircle = false},
            {.hintIdentity = 16, .target = at(&pans[0]), .offsetX = 10, .offsetY = 20, .offsetInParent = true, .scale = 0.9f},
            {.hintIdentity = 19, .target = at(&chickenPlates[0]), .message = "", .title = "", .highlightSeat = 0},
        }},
        {510, {
            {.first = F::SeatCustomer, .seat = 1, .hintIdentity = 29, .target = at(&ovens[0]), .scale = 0.9f, .showHand = false, .showCircle = false},
            {.hintIdentity = 32, .target = at(&cupcakePlates[0]), .message = "", .title = "", .highlightSeat = 1},
        }},
    };
    // clang-format on
}
