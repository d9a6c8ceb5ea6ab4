// What a tap does in the waffle kitchen: its stations as the registry holds
// them, and its one lesson.
#include "core/popup_effects.h"
#include "engine/actions_interval.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/framework/station_parts.h"
#include "trucks/t28_waffle/t28_kitchen_parts.h"
#include "trucks/t28_waffle/t28_waffle.h"

using namespace engine;
using namespace t28parts;

namespace {

// A piece that grows in place over `t`.
const PartEntry kGrowIn{.grow = 0.14f, .eased = false};

}  // namespace

// Adds the stations in groups, each behind a null check on one sprite, so a kitchen without that
// sprite gets none of the group. The small integers given to the machines and dish rows are ids
// from this truck's item table, and each pair such as {kJuice, 6} ties a piece on a dish to its
// item. They must agree with the recipes' ingredient lists: a glass holding juice and a straw
// stands for items 6 and 12, which is recipe 509.
void QorT28_Waffle::registerStations() {
    if (juiceMachine) {
        Station machine{StationRole::Machine, {juiceMachine}, 3};
        machine.reset = SlotReset::StateOnly;
        machine.barScale = 1.0f;
        // Puts the machine back to normal size, whatever scale it was left at.
        machine.afterReset = [](MSSprite* m) { m->setScale(1); };
        stations.add(machine);
        // The row is given item 3, the juice maker, whose table row holds the counts 1, 2 and 3;
        // item 6, the glass, holds only prices and costs.
        Station glasses =
            soundOnReset(dishRow(this, rowOf(juiceGlass), 3, true, "pick 4_common.mp3", kJuiceRules,
                                 {{kJuice, 6}, {kStraw, 12}}));
        glasses.selfFilling = true;
        // An emptied glass asks the machine for the next run.
        glasses.afterReset = [this](MSSprite*) { juiceLine.refill(); };
        stations.add(glasses);
        stations.add(toppingTapRow(
            this, strawStorage, rowOf(juiceGlass), kStrawRule, "extra item add.mp3",
            {.hop = restartHop(0, 0.175f, 20), .entry = risesIn(20, 0.15f, 0.06f, 0.12f)}));
    }
    if (breadPan) {
        Station pan = startedMachineRow(this, breadPan, 4, breadPlate, &panLine);
        // The roll oven uses the same helper without this hook; the bread pan needs it to bring
        // its splash to rest as well.
        pan.afterReset = [this](MSSprite*) { restSplash(); };
        stations.add(pan);
        stations.add(
            soundOnReset(dishRow(this, rowOf(breadPlate), 4, true, "pick 2_common.mp3", kBreadRules,
                                 {{kBread, 8}, {kAvocado, 11}, {kBreadChocolate, 14}})));
        // The avocado slice named "Jump" drops in on its lower edge; the
        // other pieces grow in place.
        stations.add(toppingTapRow(
            this, breadAvocadoStorage, rowOf(breadPlate), kAvocadoRule, "cream add.mp3",
            {.hop = restartHop(0.018f, 0.18f, 30), .look = [](MSSprite* plate) {
                 // The anchor is the point a sprite scales about and is placed by, so it is set
                 // before the entry starts. The value is absolute, so running this again on the
                 // same slice does no harm.
                 for (MSSprite* slice : childrenTagged(plate, kAvocado))
                     if (slice->getName() == "Jump") slice->setAnchorPoint(Vec2(0.5f, 0.28f));
                 // The two filters split the avocado between two entries: this one takes only
                 // "Jump", the next takes the rest. They must name the same slice, or a piece
                 // would get both entries or neither.
                 PartEntry slices = risesIn(40, 0.12f, 0.05f, 0.1f);
                 slices.only = "Jump";
                 enterPart(plate, kAvocado, slices);
                 // A copy, because kGrowIn is const and the bread chocolate uses it unfiltered.
                 PartEntry rest = kGrowIn;
                 rest.skip = "Jump";
                 enterPart(plate, kAvocado, rest);
             }}));
        stations.add(toppingTapRow(this, breadChocolateStorage, rowOf(breadPlate),
                                   kBreadChocolateRule, "cream add.mp3",
                                   {.hop = restartHop(0, 0.22f, 35), .entry = kGrowIn}));
    }
    if (waffleRawStorage) {
        Station storage =
            feedingStorage(this, waffleRawStorage, 15, &machineLine, restartHop(0, 0.15f, 35));
        storage.startsOneSlot = true;
        stations.add(storage);
        // Item 1 is the only item with burn times above zero (20, 19 and 18 seconds by upgrade
        // level), so this is the row whose reset also has to deal with a burnt look.
        Station machines =
            cookerRow(this, rowOf(waffleMachine), 1, rowOf(wafflePlate), kWaffle, &wafflePlating);
        machines.barScale = 1.0f;
        // At rest the machine stands open, with a squash as it empties.
        machines.afterReset = [](MSSprite* m) {
            TapEffect(m);
            forChildren(m, 1022, [](Node* open) { open->setVisible(true); });
            burntUnseen(m);
        };
        stations.add(machines);
        stations.add(soundOnReset(
            dishRow(this, rowOf(wafflePlate), 0, true, "pick 1_common.mp3", kWaffleRules,
                    {{kWaffle, 2}, {kStrawberry, 13}, {kBlueberry, 10}, {kChocolate, 9}})));
        // Both berries share this hop, so their storages move alike; only the way the pieces land
        // differs a little.
        const StorageHop berryHop = restartHop(0.01f, 0.16f, 35);
        stations.add(toppingTapRow(
            this, strawberryStorage, rowOf(wafflePlate), kStrawberryRule, "extra item add.mp3",
            {.hop = berryHop, .entry = risesIn(30, 0.12f, 0.025f, 0.1f, 0.04f)}));
        stations.add(toppingTapRow(
            this, blueberryStorage, rowOf(wafflePlate), kBlueberryRule, "extra item add.mp3",
            {.hop = berryHop, .entry = risesIn(35, 0.12f, 0.025f, 0.1f, 0.05f)}));
    }
    if (chocolatePan) {
        // Chocolate comes from the bowls the pan filled; none melted, none given.
        // The chocolate swells in about its lower corner after a moment.
        stations.add(stockToppingRow(
            this, waffleChocolateStorage, rowOf(wafflePlate), kChocolateRule, &chocolateStock,
            "cream add.mp3", {.hop = restartHop(0.01f, 0.16f, 35), .look = [](MSSprite* plate) {
                                  // The waffle may carry several chocolate pieces, so each one is
                                  // shown, placed and animated by itself.
                                  for (MSSprite* choc : childrenTagged(plate, kChocolate)) {
                                      showPart(choc);
                                      choc->setPosition(Vec2(0, 0));
                                      choc->setAnchorPoint(Vec2(0.75f, 0.82f));
                                      // Zero scale keeps the piece out of sight during the delay.
                                      // After 0.08 s it jumps to 0.7, then grows to full size in
                                      // another 0.08 s, so it is done 0.16 s after the tap.
                                      // Without this line it would show at its old size first.
                                      choc->setScale(0);
                                      choc->runAction(Sequence::create(
                                          DelayTime::create(0.08f), ScaleTo::create(0, 0.7f),
                                          ScaleTo::create(0.08f, 1.0f)));
                                  }
                              }}));
        Station pan{StationRole::Machine, {chocolatePan}, 5};
        // The same stock the chocolate topping row was given above: the pan's side fills it and
        // the topping taps draw on it, so both must point at one object.
        pan.stock = &chocolateStock;
        pan.reset = SlotReset::StateOnly;
        pan.barScale = 1.0f;
        pan.tap = [this](MSSprite*) { chocolateLine.start(); };
        // Clears any scale or tilt left on the pan, so the next run starts from an upright,
        // full-size sprite.
        pan.afterReset = [](MSSprite* p) {
            p->setScale(1);
            p->setRotation(0);
        };
        stations.add(pan);
    }
    if (rollOven) {
        // Oven and plates are both given item 7, whose table row holds the counts; the roll itself
        // is sold as item 16.
        stations.add(startedMachineRow(this, rollOven, 7, rollPlate, &ovenLine));
        stations.add(soundOnReset(dishRow(this, rowOf(rollPlate), 7, true, "pick 3_common.mp3",
                                          kRollRules, {{kRoll, 16}, {kRollChocolate, 15}})));
        stations.add(toppingTapRow(this, rollChocolateStorage, rowOf(rollPlate), kRollChocolateRule,
                                   "cream add.mp3",
                                   {.hop = restartHop(0.0075f, 0.18f, 40),
                                    .entry = {.from = Vec2(0, 20), .slide = 0.11f}}));
    }
}

// The hint identities are the station ids written as plain numbers: counting up from kAvocado = 4,
// 10 is the batter, 15 the first waffle machine, 18 the first waffle plate and 30 the first glass.
// Adding or moving a name in that enum shifts the later ones, and these rows must then be changed
// by hand.
void QorT28_Waffle::buildTutorials() {
    using F = TutorialRow::First;
    // Keeps the address of the sprite field, not the sprite, and reads it when the step asks for
    // its target. A sprite set after this method has run is therefore still found.
    auto at = [](MSSprite* const* s) { return [s] { return *s; }; };
    const char* waffle = "Customer wants a Waffle. Let's get cooking!";
    const char* mojito = "Customer wants a Strawberry Mojito!";
    // clang-format off
    scripts = {
        {501, {
            {.first = F::SeatCustomer, .seat = 2, .hintIdentity = 10, .target = at(&waffleRawStorage), .scale = 0.7f, .showMessage = true, .message = waffle, .highlightSeat = 2},
            {.target = at(&waffleMachine[0]), .scale = 0.7f, .showHand = false, .showCircle = false},
            {.hintIdentity = 15, .target = at(&waffleMachine[0]), .scale = 0.7f},
            {.hintIdentity = 18, .target = at(&wafflePlate[0]), .scale = 0.7f, .message = "", .title = "", .highlightSeat = 2},
            {.first = F::SeatCustomer, .seat = 1, .hintIdentity = 30, .target = at(&juiceGlass[0]), .offsetY = 50, .scale = 0.7f, .showMessage = true, .message = mojito, .highlightSeat = 1},
        }},
    };
    // clang-format on
}
