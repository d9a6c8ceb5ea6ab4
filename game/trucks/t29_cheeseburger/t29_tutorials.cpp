// The cheese burger kitchen's three lessons: the burger with an apricot juice
// after it, the cupcake and the sandwich.
#include "trucks/t29_cheeseburger/t29_cheese_burger.h"
#include "trucks/t29_cheeseburger/t29_station_ids.h"

// Replaces scripts with three row lists, keyed 501, 508 and 511. Call it after the juice glasses
// are made: the glass height is read once here, so a height of 80 gives an offset of 40, while a
// null first glass gives 0 and the juice row then has no upward shift. The at calls receive the
// address of a sprite field, not the sprite pointer itself. Keys inside a row must keep the order
// in which TutorialRow declares its fields, or the designated initializers won't compile.
void QorT29_CheeseBurger::buildTutorials() {
    using F = TutorialRow::First;
    // String literals live as long as the program, so a row that keeps just the pointer stays
    // valid after this method returns.
    const char* burger = "Customer wants a Cheese Burger. Let's get cooking!";
    // Used by the fifth row of script 501, which seats a second customer at seat 0 while the
    // burger rows use seat 3.
    const char* juice = "Customer wants an Apricot Juice!";
    const char* cupCake = "Customer wants a Cup Cake. Let's get cooking!";
    const char* sandwich = "Customer wants a Sandwich. Let's get cooking!";
    // The juice step points at the glass's middle, half its height up.
    const float glassMiddle = juiceGlasses[0] ? juiceGlasses[0]->getContentSize().height / 2 : 0;
    // clang-format off
    scripts = {
        {501, {
            {.first = F::SeatCustomer, .seat = 3, .hintIdentity = t29station::kRawPatty, .target = at(&pattyStorage), .showMessage = true, .message = burger, .highlightSeat = 3},
            {.target = at(&burgerPans[0]), .offsetX = 30, .offsetY = 25, .scale = 1, .showHand = false, .showCircle = false},
            {.hintIdentity = t29station::kPan1, .target = at(&burgerPans[0]), .offsetX = 30, .offsetY = 25, .scale = 1},
            {.hintIdentity = t29station::kBurgerPlate1, .target = at(&burgerPlates[0]), .message = "", .title = "", .highlightSeat = 3},
            {.first = F::SeatCustomer, .seat = 0, .hintIdentity = t29station::kGlass1, .target = at(&juiceGlasses[0]), .offsetY = glassMiddle, .showMessage = true, .message = juice, .highlightSeat = 0},
        }},
        {508, {
            {.first = F::SeatCustomer, .seat = 3, .hintIdentity = t29station::kBatter, .target = at(&batterStorage), .showMessage = true, .message = cupCake, .highlightSeat = 3},
            {.target = at(&ovens[0]), .scale = 1, .showHand = false, .showCircle = false},
            {.hintIdentity = t29station::kOven1, .target = at(&ovens[0]), .scale = 1},
            {.hintIdentity = t29station::kCupcakePlate1, .target = at(&cupCakePlates[0]), .message = "", .title = "", .highlightSeat = 3},
        }},
        {511, {
            {.first = F::SeatCustomer, .seat = 1, .hintIdentity = t29station::kGriller, .target = at(&griller), .showMessage = true, .message = sandwich, .highlightSeat = 1},
            {.target = at(&griller), .scale = 1, .showHand = false, .showCircle = false},
            {.hintIdentity = t29station::kSandwichPlate1, .target = at(&sandwichPlates[0]), .message = "", .title = "", .highlightSeat = 1},
        }},
    };
    // clang-format on
}
