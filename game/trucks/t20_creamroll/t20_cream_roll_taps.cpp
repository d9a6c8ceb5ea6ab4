// What a tap does in the cream roll kitchen: its stations as the registry
// holds them (the griller body and the paneer storage share identity 12 and
// each keep their own), and the four lessons.
#include "core/sound.h"
#include "core/tap_test.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/station_parts.h"
#include "trucks/t20_creamroll/t20_cream_roll.h"
#include "trucks/t20_creamroll/t20_kitchen_parts.h"

using namespace engine;
using namespace t20parts;

namespace {

// These must equal the points where set-up places the machine and the oven; otherwise the first
// reset would shift them.
const Vec2 kMachineHome(85, 65);
const Vec2 kOvenHome(239, 80);

// A dish row whose emptied dish plays its group's sound (the serve itself
// plays none).
Station clinkingRow(TruckLayer* layer, SpriteRow dishes, int item, bool throwable,
                    const char* sound, const std::vector<RecipeRule>& rules,
                    const std::vector<std::pair<int, int>>& partItems) {
    Station s = dishRow(layer, dishes, item, throwable, "", rules, partItems);
    // Only the pointer is captured, so the name must outlive the station. The callers pass string
    // literals, which do.
    s.afterReset = [sound](MSSprite*) { playSound(sound, false); };
    return s;
}

}  // namespace

// Machine and glasses are registered as separate stations under the same item, 4. The machine's
// hook restores its resting look, and the glasses' hook asks for the next run.
void QorT20_CreamRoll::registerJuiceStations() {
    Station machine{StationRole::Machine, {juiceMachine}, 4};
    machine.reset = SlotReset::StateOnly;
    machine.barScale = 1.0f;
    machine.afterReset = [](MSSprite* m) {
        m->setScale(1);
        m->setRotation(0);
        m->setPosition(kMachineHome);
        // The idle layer is looked up by tag and may be absent, hence the test.
        if (Node* idle = m->getChildByTag(kMachineIdle)) idle->setVisible(true);
    };
    stations.add(machine);
    Station glasses = clinkingRow(this, juiceGlasses, 4, false, "pick 5_common.mp3", kSmoothieRules,
                                  {{kSmoothie, 13}});
    glasses.selfFilling = true;
    // An emptied glass asks the machine for the next run.
    glasses.afterReset = [this](MSSprite*) {
        // Assigning afterReset replaced the hook set by clinkingRow, so the sound has to be played
        // here again.
        playSound("pick 5_common.mp3", false);
        juiceLine.refill();
    };
    stations.add(glasses);
}

// A tap on the oven starts the line, whose bakes go to the plates listed as targets. The oven's
// reset hook restores the idle look, and the plates form a row of their own under the same item,
// 6.
void QorT20_CreamRoll::registerPastryStations() {
    Station oven{StationRole::Machine, {pastryOven}, 6};
    oven.targets = rowOf(pastryPlates);
    oven.reset = SlotReset::StateOnly;
    oven.barScale = 1.0f;
    oven.tap = [this](MSSprite*) { pastryLine.start(); };
    // Idle: the raw and baked pastry gone, the idle look back, no glow.
    oven.afterReset = [](MSSprite* o) {
        o->setPosition(kOvenHome);
        o->setScale(1);
        o->setRotation(0);
        // Stopping each layer's actions first keeps a pending Show or Hide from changing the look
        // again after the reset.
        for (auto [tag, shown] : {std::pair{slot::kRaw, false}, std::pair{slot::kCooked, false},
                                  std::pair{kOvenIdle, true}, std::pair{kOvenBaking, false}})
            forChildren(o, tag, [shown = shown](Node* c) {
                c->stopAllActions();
                c->setVisible(shown);
            });
        // The glow is put out through its opacity and stays visible, so that the next bake can
        // pulse it with fades alone.
        forChildren(o, kOvenGlow, [](Node* glow) {
            glow->stopAllActions();
            glow->setOpacity(0);
        });
    };
    stations.add(oven);
    stations.add(clinkingRow(this, pastryPlates, 6, false, "pick 3_common.mp3", kPastryRules,
                             {{kPastry, 11}}));
}

// Registers the roll line in the order the food travels: meat storage, the three toppings, the
// pans and the roll plates. The toppings and the pans both work on rollPlates, each by its own
// rule.
void QorT20_CreamRoll::registerRollStations() {
    // The storage gets the address of panLine, not a copy, so it works with the kitchen's own
    // cooker.
    Station storage =
        feedingStorage(this, meatStorage, kFirstPan, &panLine, restartHop(0.01f, 0.11f, 25));
    storage.startsOneSlot = true;
    stations.add(storage);
    // The shell, the egg and the spinach drop onto the first plate their
    // rule takes, each piece by its own wait; their storages' pieces hop by
    // their own steps.
    for (auto [store, rule, stagger, step] :
         {std::tuple{shellStorage, &kShellRule, 0.015f, 0.05f},
          std::tuple{eggStorage, &kEggRule, 0.03f, 0.025f},
          std::tuple{spinachStorage, &kSpinachRule, 0.01f, 0.015f}}) {
        Station topping = toppingTapRow(this, store, rollPlates, *rule, "extra item add.mp3",
                                        {.hop = restartHop(step, 0.11f, 25),
                                         .entry = {.grow = 0.02f,
                                                   .eased = false,
                                                   .rise = 30,
                                                   .riseTime = 0.05f,
                                                   .dropTime = 0.05f,
                                                   .stagger = stagger}});
        // Wraps the row's own tap. The init-capture copies the old function before the assignment
        // replaces it, so the wrapper calls the original and not itself.
        topping.tap = [this, tap = topping.tap, rule = rule](MSSprite* item) {
            // Must be worked out before the tap runs, because the tap can change the very plate
            // the rule is asked about. An idle storage with an idle plate that accepts the piece
            // gives true; if every plate is busy it gives false.
            const bool takes =
                !item->getIsBusy() && firstDish(rowOf(rollPlates), [rule](MSSprite* d) {
                    return !d->getIsBusy() && rule->accepts(d);
                });
            tap(item);
            // The lesson advances only for a piece that found a plate, so tapping with no plate
            // ready does not skip a step.
            if (takes) nextHintStep(item);
        };
        stations.add(topping);
    }
    Station pans = cookerRow(this, meatPans, 0, rollPlates, kMeatRoll, &panPlating);
    // The pans carry a topping rule just as the storages do, so the meat roll goes only where
    // kMeatRule allows.
    pans.topping = &kMeatRule;
    pans.barScale = 1.0f;
    // The fried and burnt meat leave with the raw pieces that carry them.
    pans.afterReset = [](MSSprite* pan) {
        // The search is nested because the cooked and burnt looks are children of each raw piece,
        // not of the pan.
        forChildren(pan, slot::kRaw, [](Node* raw) {
            for (int tag : {slot::kCooked, slot::kBurnt})
                forChildren(raw, tag, [](Node* c) {
                    // A fade still running would bring the meat back, so it stops first. The
                    // pieces end visible but at opacity 0, so a later fade-in need change only the
                    // opacity.
                    c->stopAllActions();
                    c->setOpacity(0);
                    c->setVisible(true);
                });
        });
    };
    stations.add(pans);
    // Roll plates are throwable, unlike the glasses and pastry plates. The pairs map each part to
    // its item, so a plate with shell and egg stands for items 9 and 12.
    stations.add(clinkingRow(this, rollPlates, 1, true, "pick 3_common.mp3", kRollRules,
                             {{kShell, 9}, {kMeatRoll, 5}, {kEgg, 12}, {kSpinach, 10}}));
}

void QorT20_CreamRoll::registerKebabStations() {
    // The griller body shares identity 12 with the paneer storage drawn on
    // it: a station of its own that takes no taps.
    Station body{StationRole::Machine, {griller}};
    body.reset = SlotReset::StateOnly;
    stations.add(body);
    // Both storages feed the one grillLine, so paneer and veggie skewers compete for the same four
    // sticks.
    stations.add(
        inputStorage(this, &grillLine, paneerStorage, nullptr, restartHop(0.02f, 0.11f, 25)));
    stations.add(
        inputStorage(this, &grillLine, veggieStorage, nullptr, restartHop(0.02f, 0.11f, 25)));
    Station sticks = inputCookerRow(this, &grillLine, 2);
    sticks.barScale = 1.0f;
    sticks.afterReset = [this](MSSprite* stick) {
        // Each stick has its own resting angle, so it returns to that and not to 0. The index must
        // stay within 0..3, the size of stickTurns.
        stick->setRotation(stickTurns[stick->getIndex()]);
    };
    stations.add(sticks);
    stations.add(clinkingRow(this, kebabPlates, 3, true, "pick 2_common.mp3", kKebabRules,
                             {{kPaneerKebab, 7}, {kVeggieKebab, 8}}));
}

// Fills scripts with four lessons keyed by number: 501 teaches the cream roll and then seats a
// second customer for a smoothie, 506 and 507 the two kebabs, and 508 the pastry. Rows without a
// hand or circle stand between starting the food and collecting it.
void QorT20_CreamRoll::buildTutorials() {
    using F = TutorialRow::First;
    // Lessons 506 and 507 differ only in storage and message, so one lambda builds both. It
    // captures by reference, which holds because it is called only inside this method.
    auto kebab = [&](int storage, MSSprite* const* sprite, const char* message) {
        // Four rows in order: the storage, a pause on the first stick with no hand or circle, the
        // same stick to tap, and the first kebab plate. Both lessons thus assume the skewer lands
        // on stick 0 and plate 0.
        return std::vector<TutorialRow>{
            {.first = F::SeatCustomer,
             .seat = 0,
             .hintIdentity = storage,
             .target = at(sprite),
             .scale = 0.9f,
             .showMessage = true,
             .message = message,
             .highlightSeat = 0},
            {.target = at(&grillSticks[0]), .showHand = false, .showCircle = false},
            {.hintIdentity = kFirstStick, .target = at(&grillSticks[0])},
            {.hintIdentity = kFirstKebabPlate,
             .target = at(&kebabPlates[0]),
             .message = "",
             .title = "",
             .highlightSeat = 0},
        };
    };
    // clang-format off
    scripts = {
        {501, {
            {.first = F::SeatCustomer, .seat = 0, .hintIdentity = kShellStorage, .target = at(&shellStorage), .showMessage = true, .message = "Customer wants a Cream Roll. Let's get cooking!", .highlightSeat = 0},
            {.hintIdentity = kMeatStorage, .target = at(&meatStorage), .message = "", .title = "", .highlightSeat = 0},
            {.target = at(&meatPans[0]), .offsetX = -10, .showHand = false, .showCircle = false},
            {.hintIdentity = kFirstPan, .target = at(&meatPans[0])},
            {.hintIdentity = kFirstRollPlate, .target = at(&rollPlates[0]), .message = "", .title = "", .highlightSeat = 0},
            {.first = F::SeatCustomer, .seat = 1, .hintIdentity = kFirstGlass, .target = at(&juiceGlasses[0]), .message = "", .title = "", .highlightSeat = 1},
        }},
        {506, kebab(kPaneerStorage, &paneerStorage, "Customer wants a BBQ. Let's get cooking!")},
        {507, kebab(kVeggieStorage, &veggieStorage, "Customer wants a Veg BBQ. Let's get cooking!")},
        {508, {
            {.first = F::SeatCustomer, .seat = 3, .hintIdentity = kOven, .target = at(&pastryOven), .showMessage = true, .message = "Customer wants a Pastry. Let's get cooking!", .highlightSeat = 3},
            {.target = at(&pastryOven), .showHand = false, .showCircle = false},
            {.hintIdentity = kFirstPastryPlate, .target = at(&pastryPlates[0]), .message = "", .title = "", .highlightSeat = 3},
        }},
    };
    // clang-format on
}
