// The burger kitchen's burger and tacos tutorials.
#include "core/popup_effects.h"
#include "core/sound.h"
#include "core/tap_test.h"
#include "engine/actions_ease.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/particle_system.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/framework/station_parts.h"
#include "trucks/framework/topping_rules.h"
#include "trucks/t07_burger/t7_burger.h"
#include "trucks/t07_burger/t7_cfg.h"
#include "trucks/t07_burger/t7_kitchen_parts.h"
#include "trucks/t07_burger/t7_station_ids.h"

using namespace engine;
using namespace t7parts;
using namespace t7station;

// Writes one script for each cooker line that was built, keyed by the recipe it teaches: 502 for
// the burger, 506 for the tacos. Both lead from the raw storage through a row without hand or
// circle to the first cooker and the first plate; the burger's then seats a second customer who
// wants a drink.
void T7_Burger::buildTutorials() {
    using F = TutorialRow::First;
    // Lets the method run again without doubling the scripts.
    scripts.clear();
    if (burger.storage) {
        MSSprite* glass0 = juiceGlasses[0];
        // The glass may be missing, so its height is read only when there is one. Half the height
        // lifts the mark from the glass's middle to its top: 40 for a glass 80 high.
        const float glassUp = glass0 ? glass0->getContentSize().height / 2 : 0;
        // clang-format off
            scripts.push_back({502, {
            {.first = F::SeatCustomer, .seat = 0, .hintIdentity = kBurgerStorage, .target = at(burger.storage), .showMessage = true, .message = "Customer wants a Burger. Let's get cooking!", .highlightSeat = 0},
            {.target = at(burger.cookers[0]), .scale = 1, .showHand = false, .showCircle = false},
            {.hintIdentity = kGrill1, .target = at(burger.cookers[0]), .scale = 1},
            {.hintIdentity = kBurgerPlate1, .target = at(burger.plates[0]), .message = "", .title = "", .highlightSeat = 0},
            {.first = F::SeatCustomer, .seat = 1, .hintIdentity = kJuiceGlass1, .target = at(glass0), .offsetY = glassUp, .showMessage = true, .message = "Customer wants a Drink!", .highlightSeat = 1},
        }});
        // clang-format on
    }
    if (tacos.storage) {
        // The storage is anchored at its bottom edge, below the screen, so the mark is raised by
        // nearly the full height, to 10 under the top, where the storage can be seen and tapped.
        const float rawUp = tacos.storage->getContentSize().height - 10;
        // clang-format off
        scripts.push_back({506, {
            {.first = F::SeatCustomer, .seat = 3, .hintIdentity = kTacosStorage, .target = at(tacos.storage), .offsetY = rawUp, .showMessage = true, .message = "Customer wants a Tacos. Let's get cooking!", .highlightSeat = 3},
            {.target = at(tacos.cookers[0]), .offsetY = -20, .scale = 1, .showHand = false, .showCircle = false},
            {.hintIdentity = kTacosPan1, .target = at(tacos.cookers[0]), .scale = 1},
            {.hintIdentity = kTacosPlate1, .target = at(tacos.plates[0]), .message = "", .title = "", .highlightSeat = 3},
        }});
        // clang-format on
    }
}
