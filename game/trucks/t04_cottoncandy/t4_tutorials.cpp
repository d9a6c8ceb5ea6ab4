// The cotton candy kitchen's two tutorials.
#include "core/sound.h"
#include "core/tap_test.h"
#include "engine/actions_interval.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/framework/station_parts.h"
#include "trucks/framework/tap_motions.h"
#include "trucks/framework/topping_rules.h"
#include "trucks/t04_cottoncandy/t4_cotton_candy.h"
#include "trucks/t04_cottoncandy/t4_kitchen_parts.h"
#include "trucks/t04_cottoncandy/t4_station_ids.h"

using namespace engine;
using namespace t4parts;
using namespace t4station;

// Fills scripts with two step lists, keyed 501 and 505. List 501 leads seat 0's customer from the
// shake storage through mixer 1 to shake plate 1, then seat 3's customer from the ice cream
// storage through pan 1 to roll plate 1. List 505 goes from the candy machine to candy plate 1,
// with a HideOnly step between. The mixer and the pan take two rows each: one with hand and circle
// off and no hint identity, then one that names the station.
void T4_CottonCandy::buildTutorials() {
    using F = TutorialRow::First;
    // These hold the address of each row's first sprite pointer, not the sprite, so at() gets the
    // same form as &shakeStorage below.
    MSSprite* const* mixer1 = &mixers[0];
    MSSprite* const* shakePlate1 = &shakePlates[0];
    MSSprite* const* pan1 = &pans[0];
    MSSprite* const* rollPlate1 = &rollPlates[0];
    MSSprite* const* candyPlate1 = &candyPlates[0];
    const char* shake = "Customer wants a spooktacular shake. Let's get cooking!";
    // clang-format off
    scripts = {
        {501, {
            {.first = F::SeatCustomer, .seat = 0, .hintIdentity = kShakeStorage, .target = at(&shakeStorage), .offsetX = -15, .showMessage = true, .message = shake, .highlightSeat = 0},
            {.target = at(mixer1), .scale = 1, .showHand = false, .showCircle = false},
            {.hintIdentity = kMixer1, .target = at(mixer1), .scale = 1},
            {.hintIdentity = kShakePlate1, .target = at(shakePlate1), .message = "", .title = "", .highlightSeat = 0},
            {.first = F::SeatCustomer, .seat = 3, .hintIdentity = kIceCreamStorage, .target = at(&iceCreamStorage), .message = "", .title = "", .highlightSeat = 3},
            {.target = at(pan1), .scale = 0.9f, .showHand = false, .showCircle = false},
            {.hintIdentity = kPan1, .target = at(pan1), .scale = 0.9f},
            {.hintIdentity = kRollPlate1, .target = at(rollPlate1), .message = "", .title = "", .highlightSeat = 3},
        }},
        {505, {
            {.first = F::SeatCustomer, .seat = 3, .hintIdentity = kCandyMachine, .target = at(&candyMachine)},
            {.first = F::HideOnly},
            {.hintIdentity = kCandyPlate1, .target = at(candyPlate1), .offsetY = 80, .scale = 0.75f, .message = "", .title = ""},
        }},
    };
    // clang-format on
}
