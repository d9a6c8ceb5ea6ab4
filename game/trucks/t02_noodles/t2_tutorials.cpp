// The noodles kitchen's two first-level tutorials.
#include <cstddef>
#include <vector>

#include "core/popup_effects.h"
#include "core/sound.h"
#include "core/style.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/looks.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/framework/station_parts.h"
#include "trucks/framework/stations.h"
#include "trucks/framework/tap_motions.h"
#include "trucks/framework/topping_rules.h"
#include "trucks/t02_noodles/t2_cfg.h"
#include "trucks/t02_noodles/t2_kitchen_parts.h"
#include "trucks/t02_noodles/t2_noodles.h"
#include "trucks/t02_noodles/t2_rows.h"
#include "trucks/t02_noodles/t2_station_ids.h"

using namespace engine;
using namespace t2parts;
using namespace t2station;

// Fills scripts with one list of steps for each taught recipe, keyed by recipe id and replacing
// what was there. The steps follow the recipe: 504 goes from the bread storage to the oven door,
// the gravy and the bread plate, then seats a second customer and points at the glass; 502 goes
// from the noodles to the pan, the sauce and the plate. Steps must stay in cooking order.
void T2_Noodles::buildTutorials() {
    using F = TutorialRow::First;
    // These five point at a row's first slot, not at the sprite in it, so they follow a sprite
    // stored there later. They are valid only as long as this kitchen. Each is paired below with
    // the identity of the same slot, as door1 with kOvenDoor1.
    MSSprite* const* door1 = &ovenDoors[0];
    MSSprite* const* plate1 = &breadPlates[0];
    MSSprite* const* glass1 = &glasses[0];
    MSSprite* const* pan1 = &pans[0];
    MSSprite* const* noodlePlate1 = &noodlePlates[0];
    const char* bake = "Customer wants a Bread BeanBowl. Let's get cooking!";
    // clang-format off
    scripts = {
        {504, {
            {.first = F::SeatCustomer, .seat = 3, .hintIdentity = kBreadStorage, .target = at(&breadStorage), .scale = 1, .showMessage = true, .message = bake, .highlightSeat = 3},
            {.target = at(door1), .offsetX = -30, .scale = 1, .showHand = false, .showCircle = false},
            {.hintIdentity = kOvenDoor1, .target = at(door1), .offsetX = -30, .scale = 1},
            {.hintIdentity = kGravyStorage, .target = at(&gravyStorage), .scale = 1},
            {.hintIdentity = kBreadPlate1, .target = at(plate1), .scale = 1, .message = "", .title = "", .highlightSeat = 3},
            {.first = F::SeatCustomer, .seat = 1, .hintIdentity = kGlass1, .target = at(glass1), .offsetX = -10, .scale = 1, .message = "", .title = "", .highlightSeat = 1},
        }},
        {502, {
            {.first = F::SeatCustomer, .seat = 3, .hintIdentity = kNoodleStorage, .target = at(&noodleStorage)},
            {.first = F::HideOnly},
            {.hintIdentity = kPan1, .target = at(pan1), .scale = 1},
            {.hintIdentity = kSauceStorage, .target = at(&sauceStorage), .offsetX = -15},
            {.hintIdentity = kNoodlePlate1, .target = at(noodlePlate1)},
        }},
    };
    // clang-format on
}
