// What a tap does in the salmon kitchen: its stations as the registry holds
// them, the toppings (fries from the fryer's boxes), and the three lessons.
#include "core/tap_test.h"
#include "engine/particle_system.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/framework/station_parts.h"
#include "trucks/framework/topping_rules.h"
#include "trucks/t14_salmonfish/t14_kitchen_parts.h"
#include "trucks/t14_salmonfish/t14_looks.h"
#include "trucks/t14_salmonfish/t14_salmon_fish.h"

using namespace engine;
using namespace t14parts;
using namespace t14looks;

namespace {

// A side hops onto the plate: it grows in over 0.1 s (eased) while it hops
// once, 30 high over 0.2 s.
const PartEntry kHopsIn{.grow = 0.1f, .eased = true, .jumpTime = 0.2f, .jumpHeight = 30};

}  // namespace

// No tap handler is set on the mixer here. A glass that is reset calls juiceLine.refill() through
// its afterReset hook, so clearing a glass is what asks for more juice. The hook holds only
// `this`; the local Station ends with this function, so a hook must not capture it by reference.
void QorT14_SalmonFish::registerJuiceStations() {
    Station mixer{StationRole::Machine, {juiceMixer}, 2};
    mixer.barScale = 1.0f;
    // At rest the handle hangs still and shows.
    mixer.afterReset = [](MSSprite* m) {
        forChildren(m, kSwing, [](Node* handle) {
            handle->setRotation(0);
            handle->setVisible(true);
        });
    };
    stations.add(mixer);
    Station glasses = dishRow(this, rowOf(juiceGlasses), 2, false, "pick 4_common.mp3", kShakeRules,
                              {{kShake, 10}});
    glasses.selfFilling = true;
    // A served glass asks the mixer for the next run.
    glasses.afterReset = [this](MSSprite*) { juiceLine.refill(); };
    stations.add(glasses);
}

// Chicken goes from rawChicken through panLine into a pan, and panPlating carries it to a plate as
// the part kChicken. Rice and dip skip the pans and go straight onto the same plates, each under
// its own rule. The pans, both topping rows and the dish row must name the same nkPlates row.
void QorT14_SalmonFish::registerNasiKandarStations() {
    // The 7 is a station identity, kPan1 in t14_station_ids.h, counted on from kRawChickenStorage
    // = 4: rice 5, dip 6, first pan 7. A station put into that enum before the pans shifts it, and
    // this number has to follow. The numbers paired with parts in the dish row below are a
    // different set: rice is 8 there, but its station is 5.
    Station storage = feedingStorage(this, rawChicken, 7, &panLine, restartHop(0.1f, 0.11f, 25));
    storage.startsOneSlot = true;
    stations.add(storage);
    // One motion serves both rows, so a change to it shows on the rice and the dip alike.
    const ToppingMotion sides{.hop = restartHop(0.1f, 0.11f, 25), .entry = kHopsIn};
    stations.add(
        toppingTapRow(this, chickenRice, rowOf(nkPlates), kRiceRule, "extra item add.mp3", sides));
    stations.add(
        toppingTapRow(this, chickenDip, rowOf(nkPlates), kDipRule, "cream add.mp3", sides));
    Station pans = cookerRow(this, rowOf(chickenPans), 1, rowOf(nkPlates), kChicken, &panPlating);
    pans.barScale = 1.0f;
    pans.afterReset = burntUnseen;
    stations.add(pans);
    stations.add(dishRow(this, rowOf(nkPlates), 5, true, "pick 1_common.mp3", kNasiKandarRules,
                         {{kChicken, 7}, {kRice, 8}, {kDip, 12}}));
}

// A salmon plate is fed by two lines. Salmon runs through grillLine, a griller and grillPlating;
// fries run through fryerLine into friesStock and from there to the plate. The fryer station and
// the fries row are given the address of the same friesStock, which is their only link here. The
// 17 given to the salmon storage is kGriller1.
void QorT14_SalmonFish::registerSalmonStations() {
    Station storage = feedingStorage(this, rawSalmon, 17, &grillLine, restartHop(0.02f, 0.11f, 25));
    storage.startsOneSlot = true;
    stations.add(storage);

    Station fryerStation{StationRole::Machine, {fryer}, 3};
    fryerStation.stock = &friesStock;
    // The reset covers state only, so the afterReset hook below puts the picture back itself:
    // visibility, scale, particles and baskets.
    fryerStation.reset = SlotReset::StateOnly;
    fryerStation.barScale = 1.0f;
    // This handler replaces a ready-made row's tap, so it has to move the lesson on itself. In
    // lesson 502 the step goes from the row that points at the fryer to the one that waits on it
    // with hand and circle hidden.
    fryerStation.tap = [this](MSSprite* item) {
        fryerLine.start();
        nextHintStep(item);
    };
    // The baskets leave the oil; the oil bubbles on, its steam stops.
    fryerStation.afterReset = [](MSSprite* f) {
        f->setVisible(true);
        f->setScale(1);
        restartParticles(f, kFlames);
        stopParticles(f, slot::kSteam);
        // Two centres are in play: the basket is placed in the fryer's coordinates, while the
        // fried layer inside it is placed in the basket's own. Using one for both would shift the
        // fries whenever the two sprites differ in size.
        const Vec2 centre = centreOf(f);
        forChildren(f, slot::kRaw, [centre](Node* c) {
            auto* basket = dynamic_cast<MSSprite*>(c);
            // Stopping comes first, since a move or fade still running would overwrite the
            // position and opacity set below on its next step.
            basket->stopAllActions();
            basket->setVisible(false);
            basket->setOpacity(255);
            basket->setPosition(centre);
            resetNode(basket, false, true);
            forChildren(basket, slot::kCooked,
                        [basket](Node* fried) { fried->setPosition(centreOf(basket)); });
        });
    };
    stations.add(fryerStation);

    // Fries come from the boxes the fryer filled; none fried, none given.
    Station fries = stockToppingRow(this, friesStorage, rowOf(sfPlates), kFriesRule, &friesStock,
                                    "extra item add.mp3",
                                    // The box empties; the storage itself stays.
                                    {.hop = kNoHop, .look = [](MSSprite* d) {
                                         // The row's own hop is off (kNoHop), so this look does
                                         // all the motion. The layers start 0.02 s apart in the
                                         // order they are visited: the first at 0, the second at
                                         // 0.02, the third at 0.04. Capturing delay by reference
                                         // works because the visits end before this function
                                         // returns.
                                         float delay = 0;
                                         forChildren(d, kFries, [&delay](Node* c) {
                                             auto* layer = dynamic_cast<MSSprite*>(c);
                                             hopIn(layer, delay);
                                             layer->setActionStep(layer->getActionStep() + 1);
                                             delay += 0.02f;
                                         });
                                     }});
    stations.add(fries);
    // Beans are given no stock, so they do not wait on a machine as the fries do. They enter the
    // plate with the same hop as the rice and the dip.
    stations.add(toppingTapRow(this, beans, rowOf(sfPlates), kBeansRule, "extra item add.mp3",
                               {.hop = restartHop(0.08f, 0.11f, 25), .entry = kHopsIn}));

    Station grills = cookerRow(this, rowOf(grillers), 0, rowOf(sfPlates), kSalmon, &grillPlating);
    grills.barScale = 1.0f;
    // The hook is not told how the last salmon ended, so it stops both steam and smoke and leaves
    // just the flames burning.
    grills.afterReset = [](MSSprite* griller) {
        restartParticles(griller, kFlames);
        stopParticles(griller, slot::kSteam);
        stopParticles(griller, slot::kSmoke);
    };
    stations.add(grills);
    stations.add(dishRow(this, rowOf(sfPlates), 4, true, "pick 2_common.mp3", kSalmonRules,
                         {{kSalmon, 6}, {kFries, 14}, {kBeans, 11}}));
}

// The maker has the bowls as its targets, with no raw storage, stock or plating between them. That
// makes this the shortest path in the kitchen: a tap starts cendolLine, and the bowls are then
// served as dishes under kCendolRules.
void QorT14_SalmonFish::registerCendolStations() {
    Station maker{StationRole::Machine, {cendolMaker}, 9};
    maker.targets = rowOf(cendolBowls);
    maker.reset = SlotReset::StateOnly;
    maker.barScale = 1.0f;
    // As with the fryer, the lesson is moved on here; in lesson 509 that leads to the waiting row
    // on this same maker.
    maker.tap = [this](MSSprite* item) {
        cendolLine.start();
        nextHintStep(item);
    };
    // At rest: the lid still, the cutter back up, no ice flying.
    maker.afterReset = [](MSSprite* m) {
        m->setVisible(true);
        m->setScale(1);
        if (Node* lid = m->getChildByName("Lid")) {
            lid->stopAllActions();
            lid->setScale(1);
        }
        if (Node* cutter = m->getChildByName("Cutter")) {
            cutter->stopAllActions();
            // The rest position is fixed, in the maker's own coordinates, so a reset in mid-cut
            // brings the cutter back up from wherever its action left it.
            cutter->setPosition(Vec2(49, 98));
            // The ice hangs under the cutter, not under the maker, so it can only be looked up
            // once the cutter is found.
            if (auto* ice = dynamic_cast<ParticleSystem*>(cutter->getChildByName("Ice"))) {
                ice->stopAllActions();
                ice->stopSystem();
            }
        }
    };
    stations.add(maker);
    Station bowls = dishRow(this, rowOf(cendolBowls), 9, false, "pick 5_common.mp3", kCendolRules,
                            {{kCendol, 13}});
    bowls.hiddenWhenEmpty = true;  // an empty bowl is not shown
    stations.add(bowls);
}

// Each lesson is a list of rows played in order. A row with a hintIdentity points at the station
// to tap; a row with no identity and with hand and circle off is a pause while something cooks.
// Fields left out keep TutorialRow's defaults, and those written must follow its declaration
// order, as C++ demands of designated initializers.
void QorT14_SalmonFish::buildTutorials() {
    using F = TutorialRow::First;
    // Keeps the address of the sprite pointer and reads it only when the target is asked for. A
    // fryer built or replaced after this function has run is still found, and one not built yet
    // gives null until then.
    auto at = [](MSSprite* const* s) { return [s] { return *s; }; };
    // Unlike the targets, this is worked out at once, so the glasses must already exist for the
    // lift to count; without a first glass it is 0. A glass 80 high gives 40.
    const float glassLift = juiceGlasses[0] ? 0.5f * juiceGlasses[0]->getContentSize().height : 0;
    const char* salmon = "Customer wants a Salmon Fish. Let's get cooking!";
    const char* nasi = "Customer wants a Nasi Kandar. Let's get cooking!";
    const char* fries = "Customer wants a Salmon Fish With French Fries. Let's get cooking!";
    const char* cendol = "Customer wants a Cendol. Let's get cooking!";
    // clang-format off
    scripts = {
        {501, {
            {.first = F::SeatCustomer, .seat = 3, .hintIdentity = 13, .target = at(&rawSalmon), .offsetY = 10, .showMessage = true, .message = salmon, .highlightSeat = 3},
            {.target = at(&grillers[0]), .scale = 0.7f, .showHand = false, .showCircle = false},
            {.hintIdentity = 17, .target = at(&grillers[0]), .scale = 0.7f},
            {.hintIdentity = 20, .target = at(&sfPlates[0]), .message = "", .title = "", .highlightSeat = 3},
            {.first = F::SeatCustomer, .seat = 2, .hintIdentity = 4, .target = at(&rawChicken), .showMessage = true, .message = nasi, .highlightSeat = 2},
            {.target = at(&chickenPans[0]), .showHand = false, .showCircle = false},
            {.hintIdentity = 7, .target = at(&chickenPans[0])},
            {.hintIdentity = 10, .target = at(&nkPlates[0]), .message = "", .title = "", .highlightSeat = 2},
            {.hintIdentity = 31, .target = at(&juiceGlasses[0]), .offsetY = glassLift, .message = "", .title = "", .highlightSeat = 2},
        }},
        {502, {
            {.first = F::SeatCustomer, .seat = 3, .hintIdentity = 13, .target = at(&rawSalmon), .offsetY = 10, .showMessage = true, .message = fries, .highlightSeat = 3},
            {.target = at(&grillers[0]), .scale = 0.7f, .showHand = false, .showCircle = false},
            {.hintIdentity = 17, .target = at(&grillers[0]), .scale = 0.7f},
            {.hintIdentity = 16, .target = at(&fryer), .offsetX = -10, .offsetY = 10},
            {.target = at(&fryer), .offsetX = -10, .offsetY = 10, .showHand = false, .showCircle = false},
            {.hintIdentity = 15, .target = at(&friesStorage), .offsetX = 40, .offsetY = 40, .offsetInParent = true, .scale = 0.7f},
            {.hintIdentity = 20, .target = at(&sfPlates[0]), .message = "", .title = "", .highlightSeat = 3},
        }},
        {509, {
            {.first = F::SeatCustomer, .seat = 3, .hintIdentity = 26, .target = at(&cendolMaker), .offsetY = 10, .showMessage = true, .message = cendol, .highlightSeat = 3},
            {.target = at(&cendolMaker), .offsetY = 10, .showHand = false, .showCircle = false},
            {.hintIdentity = 27, .target = at(&cendolBowls[0]), .message = "", .title = "", .highlightSeat = 3},
        }},
    };
    // clang-format on
}
