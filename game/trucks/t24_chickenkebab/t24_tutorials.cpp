// The chicken kebab kitchen's three lessons: the kebab with a kiwi potion
// after it, the chicken drumsticks and the spooky cupcake.
#include "trucks/t24_chickenkebab/t24_chicken_kebab.h"
#include "trucks/t24_chickenkebab/t24_station_ids.h"

// Builds three lessons keyed 501, 506 and 510, each a list of rows given in the order the lesson
// takes them. A field a row leaves out keeps TutorialRow's default, and the fields that are named
// must follow the order of their declaration there, as C++20 asks. at is handed the address of a
// station member, so a row is tied to the member and its slot. Lessons 501 and 506 aim two rows
// running at the cooking station: the first hides hand and circle and names no hint identity, the
// second names the identity and leaves both at their defaults.
void QorT24_ChickenKebab::buildTutorials() {
    using F = TutorialRow::First;
    using namespace t24station;
    // Each text belongs to the opening row of one lesson, kebab to 501 and chicken to 506.
    const char* kebab = "Customer wants a Kebab Chicken. Let's get cooking!";
    const char* chicken = "Customer wants a Tandoori Chicken. Let's get cooking!";
    // clang-format off
    scripts = {
        {501, {
            {.first = F::SeatCustomer, .seat = 0, .hintIdentity = kMeatStorage, .target = at(&meatStorage), .showMessage = true, .message = kebab, .highlightSeat = 0},
            {.target = at(&grillerSticks[0]), .showHand = false, .showCircle = false},
            {.hintIdentity = kStick1, .target = at(&grillerSticks[0])},
            {.hintIdentity = kKebabPlate1, .target = at(&kebabPlates[0]), .message = "", .title = "", .highlightSeat = 0},
            {.first = F::SeatCustomer, .seat = 1, .hintIdentity = kKiwiGlass1, .target = at(&kiwiGlasses[0]), .message = "", .title = "", .highlightSeat = 1},
        }},
        {506, {
            {.first = F::SeatCustomer, .seat = 0, .hintIdentity = kChickenStorage, .target = at(&chickenStorage), .offsetX = 10, .offsetY = 30, .showMessage = true, .message = chicken, .highlightSeat = 0},
            {.target = at(&pans[0]), .offsetX = 10, .offsetY = 20, .offsetInParent = true, .scale = 0.9f, .showHand = false, .showCircle = false},
            {.hintIdentity = kChickenPan1, .target = at(&pans[0]), .offsetX = 10, .offsetY = 20, .offsetInParent = true, .scale = 0.9f},
            {.hintIdentity = kChickenPlate1, .target = at(&chickenPlates[0]), .message = "", .title = "", .highlightSeat = 0},
        }},
        {510, {
            {.first = F::SeatCustomer, .seat = 1, .hintIdentity = kOven1, .target = at(&ovens[0]), .scale = 0.9f, .showHand = false, .showCircle = false},
            {.hintIdentity = kCupcakePlate1, .target = at(&cupcakePlates[0]), .message = "", .title = "", .highlightSeat = 1},
        }},
    };
    // clang-format on
}
