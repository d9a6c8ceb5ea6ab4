// The cream roll kitchen's four lessons: the cream roll and the smoothie,
// the two kebabs and the pastry.
#include "trucks/t20_creamroll/t20_cream_roll.h"
#include "trucks/t20_creamroll/t20_station_ids.h"

using namespace t20station;

// Fills scripts with rows keyed by recipe id; the 501 lesson also goes on to seat a second
// customer, at seat 1, for the smoothie glass. In each row that has a hintIdentity, it and target
// must name the same station: kStick1 goes with grillSticks[0], kRollPlate1 with rollPlates[0].
// Rows that hide both hand and circle carry no hintIdentity and point at the cooker that the food
// was just sent to.
void QorT20_CreamRoll::buildTutorials() {
    using F = TutorialRow::First;
    // The two kebab lessons differ just in storage, sprite and message, so one lambda builds both.
    // It takes the address of the storage field rather than the sprite, the same form the other
    // rows pass to at().
    auto kebab = [&](int storage, MSSprite* const* sprite, const char* message) {
        // The order follows the food: storage, grill stick while it cooks, the same stick again as
        // a tap, then the plate.
        return std::vector<TutorialRow>{
            {.first = F::SeatCustomer,
             .seat = 0,
             .hintIdentity = storage,
             .target = at(sprite),
             .scale = 0.9f,
             .showMessage = true,
             .message = message,
             .highlightSeat = 0},
            {.target = at(&grillSticks[0]), .showHand = false, .showCircle = false},
            {.hintIdentity = kStick1, .target = at(&grillSticks[0])},
            {.hintIdentity = kKebabPlate1,
             .target = at(&kebabPlates[0]),
             .message = "",
             .title = "",
             .highlightSeat = 0},
        };
    };
    // clang-format off
    scripts = {
        {501, {
            {.first = F::SeatCustomer, .seat = 0, .hintIdentity = kShellStorage, .target = at(&shellStorage), .showMessage = true, .message = "Customer wants a Cream Roll. Let's get cooking!", .highlightSeat = 0},
            {.hintIdentity = kMeatStorage, .target = at(&meatStorage), .message = "", .title = "", .highlightSeat = 0},
            {.target = at(&meatPans[0]), .offsetX = -10, .showHand = false, .showCircle = false},
            {.hintIdentity = kMeatPan1, .target = at(&meatPans[0])},
            {.hintIdentity = kRollPlate1, .target = at(&rollPlates[0]), .message = "", .title = "", .highlightSeat = 0},
            {.first = F::SeatCustomer, .seat = 1, .hintIdentity = kGlass1, .target = at(&juiceGlasses[0]), .message = "", .title = "", .highlightSeat = 1},
        }},
        {506, kebab(kPaneerStorage, &paneerStorage, "Customer wants a BBQ. Let's get cooking!")},
        {507, kebab(kVeggieStorage, &veggieStorage, "Customer wants a Veg BBQ. Let's get cooking!")},
        {508, {
            {.first = F::SeatCustomer, .seat = 3, .hintIdentity = kOven, .target = at(&pastryOven), .showMessage = true, .message = "Customer wants a Pastry. Let's get cooking!", .highlightSeat = 3},
            {.target = at(&pastryOven), .showHand = false, .showCircle = false},
            {.hintIdentity = kPastryPlate1, .target = at(&pastryPlates[0]), .message = "", .title = "", .highlightSeat = 3},
        }},
    };
    // clang-format on
}
