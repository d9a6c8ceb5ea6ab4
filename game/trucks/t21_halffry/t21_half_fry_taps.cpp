// What a tap does in the half fry kitchen: its stations as the registry
// holds them, and the bread, sausage and juice lesson.
#include "core/tap_test.h"
#include "engine/particle_system.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/framework/station_parts.h"
#include "trucks/framework/tap_motions.h"
#include "trucks/framework/topping_rules.h"
#include "trucks/t21_halffry/t21_half_fry.h"
#include "trucks/t21_halffry/t21_kitchen_parts.h"

using namespace engine;
using namespace t21parts;

namespace {

// Tomato and spinach come on as a hopping layer; the omelette moves up to
// the middle of the plate beside them.
ToppingMotion onEggBread(int part) {
    ToppingMotion motion = kHoppingLayerMotion;
    motion.look = [part](MSSprite* plate) {
        enterPart(plate, part, kHoppingLayerMotion.entry);
        settleOmelette(plate);
    };
    return motion;
}

}  // namespace

void QorT21_HalfFry::registerJuiceStations() {
    Station machine{StationRole::Machine, {juicer}, 7};
    machine.barScale = 1.0f;
    // At rest: no stream, no splash.
    machine.afterReset = [](MSSprite* j) {
        j->setScale(1);
        forChildren(j, 1010, [](Node* stream) { stream->setVisible(false); });
        stopParticles(j, 1011);
    };
    stations.add(machine);
    Station row =
        dishRow(this, rowOf(glasses), 7, false, "pick 4_common.mp3", kJuiceRules, {{kJuice, 12}});
    row.selfFilling = true;
    // A served glass asks the juicer for the next pouring.
    row.afterReset = [this](MSSprite*) { juiceLine.refill(); };
    stations.add(row);
}

void QorT21_HalfFry::registerSausageStations() {
    stations.add(dishRow(this, rowOf(sausagePlates), 10, true, "pick 1_common.mp3", kSausageRules,
                         {{kSausage, 1}, {kMint, 4}, {kTamarind, 0}}));
    // A topping that went on tells the lesson its storage was tapped.
    stations.add(toppingTapRow(this, mint, rowOf(sausagePlates), kMintRule, "cream add.mp3",
                               kHoppingLayerMotion, ToppingLesson::Tapped));
    stations.add(toppingTapRow(this, tamarind, rowOf(sausagePlates), kTamarindRule, "cream add.mp3",
                               kHoppingLayerMotion, ToppingLesson::Tapped));
    // Every piece on the tray bounces, 0.01 s after the one before.
    Station tray =
        feedingStorage(this, sausageTray, 11, &sausageLine, squashingHop(0.01f, "NoJump"));
    tray.startsOneSlot = true;
    stations.add(tray);
    Station pans =
        cookerRow(this, rowOf(sausagePans), 8, rowOf(sausagePlates), kSausage, &sausagePlating);
    // Every pan's bar pops up to full size, the far pans' too.
    pans.barScale = 1.0f;
    pans.afterReset = burntUnseen;
    stations.add(pans);
}

void QorT21_HalfFry::registerEggBreadStations() {
    stations.add(dishRow(this, rowOf(plates), 11, true, "pick 2_common.mp3", kEggBreadRules,
                         {{kBread, 2}, {kSpinach, 3}, {kTomato, 5}, {kOmelette, 6}}));
    stations.add(inputStorage(this, &panLine, egg, &kOmeletteTakes, kPanStorageHop));
    stations.add(inputStorage(this, &panLine, bread, &kBreadTakes, kPanStorageHop));
    stations.add(toppingTapRow(this, tomato, rowOf(plates), kTomatoRule, "cream add.mp3",
                               onEggBread(kTomato), ToppingLesson::Tapped));
    stations.add(toppingTapRow(this, spinach, rowOf(plates), kSpinachRule, "cream add.mp3",
                               onEggBread(kSpinach), ToppingLesson::Tapped));
    Station row = inputCookerRow(this, &panLine, 9);
    row.barScale = 1.0f;
    row.afterReset = [](MSSprite* pan) {
        for (int tag : {slot::kBurnt, 1021})
            forChildren(pan, tag, [](Node* c) { c->setOpacity(0); });
    };
    stations.add(row);
}

void QorT21_HalfFry::buildTutorials() {
    using F = TutorialRow::First;
    const float glassLift = glasses[0] ? 0.5f * glasses[0]->getContentSize().height : 0;
    const char* breadText = "Customer wants a Bread. Let's get cooking!";
    const char* sausageText = "Customer wants a Sausage. Let's get cooking!";
    // clang-format off
    scripts = {
        {506, {
            {.first = F::SeatCustomer, .seat = 3, .hintIdentity = 18, .target = at(&bread), .scale = 1, .showMessage = true, .message = breadText, .highlightSeat = 3},
            {.target = at(&pans[0]), .scale = 1, .showHand = false},
            {.hintIdentity = 21, .target = at(&pans[0]), .scale = 1, .message = "", .title = "", .highlightSeat = 3},
            {.hintIdentity = 25, .target = at(&plates[0]), .scale = 1, .message = "", .title = "", .highlightSeat = 3},
            {.first = F::SeatCustomer, .seat = 0, .hintIdentity = 8, .target = at(&sausageTray), .scale = 1, .showMessage = true, .message = sausageText, .highlightSeat = 0},
            {.target = at(&sausagePans[0]), .scale = 1, .showHand = false},
            {.hintIdentity = 11, .target = at(&sausagePans[0]), .scale = 1, .message = "", .title = "", .highlightSeat = 0},
            {.hintIdentity = 14, .target = at(&sausagePlates[0]), .scale = 1, .message = "", .title = "", .highlightSeat = 0},
            {.first = F::SeatCustomer, .seat = 1, .hintIdentity = 5, .target = at(&glasses[0]), .offsetY = glassLift, .scale = 1, .message = "", .title = "", .highlightSeat = 1},
        }},
    };
    // clang-format on
}
