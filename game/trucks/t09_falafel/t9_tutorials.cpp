// The falafel kitchen's two first-level tutorials.
#include "core/popup_effects.h"
#include "core/sound.h"
#include "core/tap_test.h"
#include "engine/actions_interval.h"
#include "engine/random.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/looks.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/framework/station_parts.h"
#include "trucks/framework/tap_motions.h"
#include "trucks/framework/topping_rules.h"
#include "trucks/t09_falafel/t9_falafel.h"
#include "trucks/t09_falafel/t9_kitchen_parts.h"
#include "trucks/t09_falafel/t9_station_ids.h"

using namespace engine;
using namespace t9parts;
using namespace t9station;

// Fills two scripts under the recipe ids 504 and 508. The first seats two customers in turn: seat
// 3 is led from the bread storage over the toaster to the bread plate, then seat 0 from the
// falafel storage over the fryer to its plate and on to a glass. While food cooks, a step without
// hint identity, hand or circle stands between starting the machine and the next tap.
void T9_Falafel::buildTutorials() {
    using F = TutorialRow::First;
    // These hold the addresses of the slots, not the sprites in them, so an empty slot is not
    // dereferenced here.
    MSSprite* const* toaster0 = &toasters[0];
    MSSprite* const* fryer0 = &fryers[0];
    MSSprite* const* breadPlate0 = &breadPlates[0];
    MSSprite* const* falafelPlate0 = &falafelPlates[0];
    MSSprite* const* glass0 = &drinkGlasses[0];
    MSSprite* const* roll0 = &rollPlates[0];
    // Unlike the slot addresses, this is worked out once, right now, so the plate must already
    // exist for the lift to count. A plate 80 high gives 40, and an empty slot gives 0 instead of
    // reading through null.
    const float rollLift =
        rollPlates[0] ? 0.5f * rollPlates[0]->getContentSize().height : 0;  // in its parent's space
    // Each text goes with the step that seats its customer; the serving steps set message and
    // title to empty strings.
    const char* slice = "Customer wants a Spooky Slice. Let's get cooking!";
    const char* falafel = "Customer wants a Falafel. Let's get cooking!";
    const char* roll = "Customer wants a Mummy Cream. Let's get cooking!";
    // clang-format off
    scripts = {
        {504, {
            {.first = F::SeatCustomer, .seat = 3, .hintIdentity = kBreadStorage, .target = at(&breadStorage), .showMessage = true, .message = slice, .highlightSeat = 3},
            {.target = at(toaster0), .showHand = false, .showCircle = false},
            {.hintIdentity = kToaster1, .target = at(toaster0)},
            {.hintIdentity = kBreadPlate1, .target = at(breadPlate0), .message = "", .title = "", .highlightSeat = 3},
            {.first = F::SeatCustomer, .seat = 0, .hintIdentity = kFalafelStorage, .target = at(&falafelStorage), .showMessage = true, .message = falafel, .highlightSeat = 0},
            {.target = at(fryer0), .offsetY = 20, .showHand = false, .showCircle = false},
            {.hintIdentity = kFryer1, .target = at(fryer0), .offsetY = 20},
            {.hintIdentity = kFalafelPlate1, .target = at(falafelPlate0), .message = "", .title = "", .highlightSeat = 0},
            {.hintIdentity = kDrinkGlass1, .target = at(glass0), .message = "", .title = "", .highlightSeat = 0},
        }},
        {508, {
            {.first = F::SeatCustomer, .seat = 1, .hintIdentity = kRollMaker, .target = at(&rollMaker), .showMessage = true, .message = roll, .highlightSeat = 1},
            {.target = at(&rollMaker), .showHand = false, .showCircle = false},
            {.hintIdentity = kRollPlate1, .target = at(roll0), .offsetY = rollLift, .message = "", .title = "", .highlightSeat = 1},
        }},
    };
    // clang-format on
}
