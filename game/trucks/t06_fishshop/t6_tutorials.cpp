// The fish shop's four lessons.
#include "core/tap_test.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/station_parts.h"
#include "trucks/framework/tap_motions.h"
#include "trucks/framework/topping_rules.h"
#include "trucks/t06_fishshop/t6_fish_shop.h"
#include "trucks/t06_fishshop/t6_kitchen_parts.h"
#include "trucks/t06_fishshop/t6_station_ids.h"

using namespace engine;
using namespace t6parts;
using namespace t6station;

// Each lesson is a number with its rows in playing order. A row with a hintIdentity points at a
// station; the rows without one hide hand and circle while the food cooks. Targets use slot 0 of a
// row, whose identity ends in 1 (ovenSlots[0] goes with kSandwichOven1), so change both together.
// Lesson 508 is 507 with three rice rows put between the griller and the plate. The whole list is
// assigned, so a second call replaces the lessons instead of adding to them.
void T6_FishShop::buildTutorials() {
    using F = TutorialRow::First;
    // The four texts are string literals, which live as long as the program, so a row may keep the
    // pointer after this function returns.
    const char* sandwich = "Customer wants a Salmon Sandwich. Let's get cooking!";
    const char* sizzler = "Customer wants a Sizzler. Let's get cooking!";
    const char* rice = "Customer wants a Sizzler with rice. Let's get cooking!";
    // The cookie has no raw storage to tap: its lesson opens on the oven itself, stays there for
    // the waiting row and ends on the first plate.
    const char* cookie = "Customer wants a Spider Cookie. Let's get cooking!";
    // clang-format off
    scripts = {
        {501, {
            {.first = F::SeatCustomer, .seat = 0, .hintIdentity = kBreadStorage, .target = at(&breadStorage), .showMessage = true, .message = sandwich, .highlightSeat = 0},
            {.target = at(&ovenSlots[0]), .offsetY = 20, .showHand = false, .showCircle = false},
            {.hintIdentity = kSandwichOven1, .target = at(&ovenSlots[0]), .offsetY = 20},
            {.hintIdentity = kSandwichPlate1, .target = at(&sandwichPlates[0]), .message = "", .title = "", .highlightSeat = 0},
            {.first = F::SeatCustomer, .seat = 2, .hintIdentity = kJuiceGlass1, .target = at(&juiceGlasses[0]), .message = "", .title = "", .highlightSeat = 2},
        }},
        {507, {
            {.first = F::SeatCustomer, .seat = 3, .hintIdentity = kFishStorage, .target = at(&fishStorage), .showMessage = true, .message = sizzler, .highlightSeat = 3},
            {.target = at(&grillerSlots[0]), .scale = 0.7f, .showHand = false, .showCircle = false},
            {.hintIdentity = kGriller1, .target = at(&grillerSlots[0]), .scale = 0.7f},
            {.hintIdentity = kSizzlerPlate1, .target = at(&sizzlerPlates[0]), .message = "", .title = "", .highlightSeat = 3},
        }},
        {508, {
            {.first = F::SeatCustomer, .seat = 3, .hintIdentity = kFishStorage, .target = at(&fishStorage), .offsetY = 30, .showMessage = true, .message = rice, .highlightSeat = 3},
            {.target = at(&grillerSlots[0]), .scale = 0.7f, .showHand = false, .showCircle = false},
            {.hintIdentity = kGriller1, .target = at(&grillerSlots[0]), .scale = 0.7f},
            {.hintIdentity = kRiceMaker, .target = at(&riceMaker), .offsetX = -10, .offsetY = 10},
            {.target = at(&riceMaker), .offsetX = -10, .offsetY = 10, .showHand = false, .showCircle = false},
            {.hintIdentity = kRiceStorage, .target = at(&riceStorage), .scale = 0.7f},
            {.hintIdentity = kSizzlerPlate1, .target = at(&sizzlerPlates[0]), .message = "", .title = "", .highlightSeat = 3},
        }},
        {506, {
            {.first = F::SeatCustomer, .seat = 3, .hintIdentity = kCookieOven, .target = at(&cookieOven), .showMessage = true, .message = cookie, .highlightSeat = 3},
            {.target = at(&cookieOven), .showHand = false, .showCircle = false},
            {.hintIdentity = kCookiePlate1, .target = at(&cookiePlates[0]), .message = "", .title = "", .highlightSeat = 3},
        }},
    };
    // clang-format on
}
