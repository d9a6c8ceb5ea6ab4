// The meatball kitchen's pumpkin bread, meatball and pastry tutorials.
#include "core/popup_effects.h"
#include "core/sound.h"
#include "core/tap_test.h"
#include "engine/actions_ease.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/framework/station_parts.h"
#include "trucks/framework/topping_rules.h"
#include "trucks/t08_meatball/t8_cfg.h"
#include "trucks/t08_meatball/t8_kitchen_parts.h"
#include "trucks/t08_meatball/t8_meatball.h"
#include "trucks/t08_meatball/t8_station_ids.h"

using namespace engine;
using namespace t8parts;
using namespace t8station;

// Rebuilds the lesson scripts from the stations this kitchen holds. The storages and the pastry
// pan have to be set up first, because their pointers decide which scripts go in and where the
// rows point. A row's hintIdentity and target name the same station in two ways, so change them
// together.
void T8_Meatball::buildTutorials() {
    using F = TutorialRow::First;
    // Emptying the list first keeps a second call from adding the same scripts again.
    scripts.clear();
    // The second row has no hintIdentity and hides hand and circle, so nothing is pointed at
    // between the storage and pan steps. The bread must stay at toppings[0] to match
    // kBreadStorage.
    if (pumpkin.storage) {
        // clang-format off
            scripts.push_back({505, {
            {.first = F::SeatCustomer, .seat = 0, .hintIdentity = kPumpkinStorage, .target = at(pumpkin.storage), .showMessage = true, .message = "Customer wants a Pumpkin Bread. Let's get cooking!", .highlightSeat = 0},
            {.target = at(pumpkin.pans[0]), .showHand = false, .showCircle = false},
            {.hintIdentity = kPumpkinPan1, .target = at(pumpkin.pans[0])},
            {.hintIdentity = kBreadStorage, .target = at(pumpkin.toppings[0].storage)},
            {.hintIdentity = kPumpkinPlate1, .target = at(pumpkin.plates[0]), .message = "", .title = "", .highlightSeat = 0},
            {.first = F::SeatCustomer, .seat = 2, .hintIdentity = kJuiceGlass1, .target = at(juiceGlasses[0]), .message = "", .title = "", .highlightSeat = 2},
        }});
        // clang-format on
    }
    // There is no topping step here: the rows go from pan to plate, all for seat 3.
    if (meatball.storage) {
        // clang-format off
        scripts.push_back({501, {
            {.first = F::SeatCustomer, .seat = 3, .hintIdentity = kMeatballStorage, .target = at(meatball.storage), .offsetY = 30, .showMessage = true, .message = "Customer wants a Meatball. Let's get cooking!", .highlightSeat = 3},
            {.target = at(meatball.pans[0]), .scale = 0.7f, .showHand = false, .showCircle = false},
            {.hintIdentity = kMeatballPan1, .target = at(meatball.pans[0]), .scale = 0.7f},
            {.hintIdentity = kMeatballPlate1, .target = at(meatball.plates[0]), .message = "", .title = "", .highlightSeat = 3},
        }});
        // clang-format on
    }
    // The pan stands in for a storage: it is both the condition and the first target, and no row
    // asks for a second tap on it.
    if (pastryPan) {
        // clang-format off
        scripts.push_back({510, {
            {.first = F::SeatCustomer, .seat = 0, .hintIdentity = kPastryPan, .target = at(pastryPan), .showMessage = true, .message = "Customer wants a Pastry. Let's get cooking!", .highlightSeat = 0},
            {.target = at(pastryPan), .showHand = false, .showCircle = false},
            {.hintIdentity = kPastryPlate1, .target = at(pastryPlates[0]), .message = "", .title = "", .highlightSeat = 0},
        }});
        // clang-format on
    }
}
