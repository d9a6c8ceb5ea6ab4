// The sushi kitchen's first level's lesson.
#include <vector>

#include "core/popup_effects.h"
#include "core/tap_test.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/random.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/framework/station_parts.h"
#include "trucks/framework/topping_rules.h"
#include "trucks/t03_sushi/t3_cfg.h"
#include "trucks/t03_sushi/t3_kitchen_parts.h"
#include "trucks/t03_sushi/t3_rows.h"
#include "trucks/t03_sushi/t3_station_ids.h"
#include "trucks/t03_sushi/t3_sushi.h"

using namespace engine;
using namespace t3parts;
using namespace t3station;

// Builds script 501 as three orders, served at seats 0, 3 and 2 in turn. The sausage and the crab
// each take four rows: the storage, a row on the cooker with hand and circle hidden, the same
// cooker with its hint, then the plate with the seat highlighted again. The soup takes a single
// row that points straight at its first plate. Rows are read in order, so a new step belongs
// between the rows it follows and precedes.
void T3_Sushi::buildTutorials() {
    using F = TutorialRow::First;
    // These are addresses of array elements, not the sprites in them, because at() is given the
    // place that holds a sprite pointer, just as with &sausageStorage below. Index 0 is slot 1,
    // which matches the identities ending in 1.
    MSSprite* const* grill1 = &grills[0];
    MSSprite* const* sausagePlate1 = &sausagePlates[0];
    MSSprite* const* pan1 = &pans[0];
    MSSprite* const* crabPlate1 = &crabPlates[0];
    MSSprite* const* soupPlate1 = &soupPlates[0];
    const char* sausage = "Customer wants a tangy sausage. Let's get cooking!";
    const char* crab = "Customer wants a Crispy Crab Fry. Let's get cooking!";
    // clang-format off
    scripts = {
        {501, {
            {.first = F::SeatCustomer, .seat = 0, .hintIdentity = kSausageStorage, .target = at(&sausageStorage), .showMessage = true, .message = sausage, .highlightSeat = 0},
            {.target = at(grill1), .offsetX = -20, .showHand = false, .showCircle = false},
            {.hintIdentity = kGrill1, .target = at(grill1), .offsetX = -20},
            {.hintIdentity = kSausagePlate1, .target = at(sausagePlate1), .message = "", .title = "", .highlightSeat = 0},
            {.first = F::SeatCustomer, .seat = 3, .hintIdentity = kCrabStorage, .target = at(&crabStorage), .showMessage = true, .message = crab, .highlightSeat = 3},
            {.target = at(pan1), .showHand = false, .showCircle = false},
            {.hintIdentity = kCrabPan1, .target = at(pan1)},
            {.hintIdentity = kCrabPlate1, .target = at(crabPlate1), .message = "", .title = "", .highlightSeat = 3},
            {.first = F::SeatCustomer, .seat = 2, .hintIdentity = kSoupPlate1, .target = at(soupPlate1), .offsetY = 15, .message = "", .title = "", .highlightSeat = 2},
        }},
    };
    // clang-format on
}
