// The cake kitchen's lessons.
#include "core/popup_effects.h"
#include "core/sound.h"
#include "core/tap_test.h"
#include "engine/actions_interval.h"
#include "engine/skeleton.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/station_parts.h"
#include "trucks/framework/topping_rules.h"
#include "trucks/t05_cake/t5_cake.h"
#include "trucks/t05_cake/t5_kitchen_parts.h"
#include "trucks/t05_cake/t5_station_ids.h"

using namespace engine;
using namespace t5parts;
using namespace t5station;

// Fills scripts with one lesson, keyed 503, whose rows take seat 3's cake from the raw cake
// through oven slot 1 to plate 1, then bring in seat 1 for a drink from glass 1. The glass must
// exist by now: its height is read once here, so a glass 80 high lifts the hint by 40 and a null
// one by nothing.
void T5_Cake::buildTutorials() {
    using F = TutorialRow::First;
    // These point at the arrays' first elements, not at copies of the sprite pointers, so the
    // arrays must live as long as the scripts use them.
    MSSprite* const* slot0 = &ovenSlots[0];
    MSSprite* const* plate0 = &cakePlates[0];
    MSSprite* const* glass0 = &drinkGlasses[0];
    // The glass stands on its foot: the hint points at its middle.
    const float glassLift = drinkGlasses[0] ? 0.5f * drinkGlasses[0]->getContentSize().height : 0;
    const char* cake = "Customer wants a Cake. Let's get cooking!";
    const char* drink = "Customer wants a Monster Drink!";
    // clang-format off
    scripts = {
        {503, {
            {.first = F::SeatCustomer, .seat = 3, .hintIdentity = kRawCake, .target = at(&rawCake), .showMessage = true, .message = cake, .highlightSeat = 3},
            {.target = at(slot0), .scale = 1, .showHand = false, .showCircle = false},
            {.hintIdentity = kOvenSlot1, .target = at(slot0), .scale = 1},
            {.hintIdentity = kCakePlate1, .target = at(plate0), .message = "", .title = "", .highlightSeat = 3},
            {.first = F::SeatCustomer, .seat = 1, .hintIdentity = kGlass1, .target = at(glass0), .offsetY = glassLift, .showMessage = true, .message = drink, .highlightSeat = 1},
        }},
    };
    // clang-format on
}
