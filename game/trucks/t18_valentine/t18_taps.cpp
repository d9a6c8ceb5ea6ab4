// What a tap does in the valentine kitchen: its stations as the registry
// holds them, and the two lessons.
#include "core/tap_test.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/framework/station_parts.h"
#include "trucks/framework/topping_rules.h"
#include "trucks/t18_valentine/t18_kitchen_parts.h"
#include "trucks/t18_valentine/t18_station_ids.h"
#include "trucks/t18_valentine/t18_valentine.h"

using namespace engine;
using namespace t18parts;

namespace {

// The storage's pieces hop again from home, 0.019 s apart, 35 high over
// 0.15 s, each with the tap effect.
const StorageHop kToppingHop = restartHop(0.019f, 0.15f, 35);

// A piece that rises `rise` while it grows in, then drops onto its place.
PartEntry dropIn(float rise, float riseTime, float grow, float drop, float stagger,
                 float delay = 0) {
    // Piece k is down at delay + k * stagger + riseTime + drop. For the pancake fruit, with a rise
    // of 0.1 s, a drop of 0.06 s and a stagger of 0.01 s, piece 0 lands at 0.16 s and piece 2 at
    // 0.18 s.
    return {.grow = grow,
            .eased = false,
            .rise = rise,
            .riseTime = riseTime,
            .dropTime = drop,
            .delay = delay,
            .stagger = stagger};
}

// The ice cream shows the apple that has just gone on, once it has landed
// (0.13 s on); a plate served meanwhile keeps its plain ice cream.
void appleOnIceCream(MSSprite* plate) {
    // Must run straight after the tap: a new apple is told from one already lying there by its
    // landing motion, which is still running. The first such apple is enough, and the search of
    // this plate ends with it.
    for (MSSprite* apple : childrenTagged(plate, kApple)) {
        if (!apple->isVisible() || apple->getNumberOfRunningActions() == 0) continue;
        // 0.13 s is the rise of 0.08 s plus the drop of 0.05 s that registerRoseAppleStations
        // gives the apple, so these numbers have to change together.
        apple->runAction(Sequence::create(DelayTime::create(0.13f), CallFunc::create([plate] {
                                              // The plate may have been emptied during the wait,
                                              // and then its ice cream must stay plain for the
                                              // next tart.
                                              if (partCount(plate, kApple) == 0) return;
                                              for (MSSprite* c : childrenTagged(plate, kIceCream))
                                                  c->setTexture("T18_RoseApplePlate33.png");
                                          })));
        return;
    }
}

}  // namespace

void QorT18_Valentine::registerJuiceStations() {
    Station machine{StationRole::Machine, {milkshakeMachine}, 2};
    machine.reset = SlotReset::StateOnly;
    machine.barScale = 1.0f;
    // Brings the machine home from wherever its motion left it. The children's actions are stopped
    // before they are placed, or a running move would carry them off again. Only the kKeep
    // children go back to (0, 0); the others stay where they are.
    machine.afterReset = [](MSSprite* m) {
        m->setPosition(Vec2(146, 65));
        m->setScale(1);
        m->setRotation(0);
        if (Node* pour = m->getChildByName("Pour")) pour->setVisible(false);
        for (Node* c : m->getChildren()) {
            c->stopAllActions();
            if (c->getTag() == slot::kKeep) c->setPosition(Vec2(0, 0));
        }
    };
    stations.add(machine);
    Station row =
        dishRow(this, glassRow, 2, false, "pick 4_common.mp3", kMilkshakeRules, {{kMilkshake, 7}});
    row.selfFilling = true;
    // An empty glass stands hidden; emptied, it asks the machine for the
    // next pour.
    row.hiddenWhenEmpty = true;
    row.afterReset = [this](MSSprite*) { juiceLine.refill(); };
    stations.add(row);
}

// Reads the storages, pans and plates and takes the addresses of panLine and panPlating, so
// setupPanCake calls it as its last step.
void QorT18_Valentine::registerPanCakeStations() {
    // The batter storage makes no move of its own.
    Station batter =
        feedingStorage(this, batterStorage, t18station::kPan1, &panLine, {.off = true});
    batter.startsOneSlot = true;
    stations.add(batter);
    const ToppingMotion fruit{.hop = kToppingHop, .entry = dropIn(40, 0.1f, 0.06f, 0.06f, 0.01f)};
    stations.add(toppingTapRow(this, kiwiTopping, rowOf(panCakePlates), kKiwiRule,
                               "extra item add.mp3", fruit));
    stations.add(toppingTapRow(this, cherryTopping, rowOf(panCakePlates), kCherryRule,
                               "extra item add.mp3", fruit));
    // The syrup swells over its mark and settles; its bottle stays still.
    stations.add(toppingTapRow(
        this, chocolateSyrup, rowOf(panCakePlates), kChocolateSyrupRule, "cream add.mp3",
        {.hop = {.off = true},
         .entry = {.grow = 0.12f, .peak = 1.1f, .settle = 0.08f, .stagger = 0.005f}}));
    // Joins the pans to the plates: cooked food arrives as the kPancake part through panPlating,
    // whose show plays the landing. The 0 is the pans' item, the same as in panLine.
    Station row = cookerRow(this, rowOf(pans), 0, rowOf(panCakePlates), kPancake, &panPlating);
    row.barScale = 1.0f;
    // An empty slot shows nothing burnt.
    row.afterReset = burntUnseen;
    stations.add(row);
    // The 3 is the plates' item, as in kPanCakePlates. Each pair ties a part on the plate to the
    // item it counts as, and 12, 9 and 11 also unlock the three topping boxes.
    stations.add(dishRow(this, rowOf(panCakePlates), 3, true, "pick 2_common.mp3", kPancakeRules,
                         {{kPancake, 5}, {kKiwi, 12}, {kCherry, 9}, {kChocolateSyrup, 11}}));
}

void QorT18_Valentine::registerRoseAppleStations() {
    // A copy, so the changed body stays with the tart storage and the ice cream below keeps the
    // common hop.
    StorageHop tartHop = kToppingHop;
    tartHop.body = StorageHop::Body::Tapped;
    Station tarts = feedingStorage(this, roseAppleStorage, t18station::kOven1, &ovenLine, tartHop);
    tarts.startsOneSlot = true;
    stations.add(tarts);
    stations.add(
        toppingTapRow(this, iceCreamBowl, rowOf(roseApplePlates), kIceCreamRule, "cream add.mp3",
                      {.hop = kToppingHop, .entry = dropIn(40, 0.1f, 0.06f, 0.06f, 0.01f)}));
    // The apple goes on the ice cream, which shows it has one; of its
    // storage only the apples named "Jump" hop, swelling as they go.
    PartEntry appleIn = dropIn(20, 0.08f, 0.08f, 0.05f, 0.01f);
    appleIn.peak = 1.1f;
    const StorageHop appleHop{.stagger = 0.04f,
                              .time = 0.11f,
                              .firstAtOnce = true,
                              .only = "Jump",
                              .body = StorageHop::Body::Still,
                              .pieceGrow = 1.1f,
                              .pieceSettle = 0.05f};
    Station apple = toppingTapRow(this, appleTopping, rowOf(roseApplePlates), kAppleRule,
                                  "extra item add.mp3", {.hop = appleHop, .entry = appleIn});
    // The tap made by toppingTapRow is copied into the capture before it is replaced, so the new
    // tap calls the old one and not itself. The old one goes first because appleOnIceCream looks
    // for the motion it starts.
    apple.tap = [this, tap = apple.tap](MSSprite* item) {
        tap(item);
        for (MSSprite* plate : roseApplePlates)
            if (plate) appleOnIceCream(plate);
    };
    stations.add(apple);
    Station row = cookerRow(this, rowOf(ovens), 1, rowOf(roseApplePlates), kTart, &ovenPlating);
    row.barScale = 1.0f;
    // An empty slot: the idle front, no glow.
    row.afterReset = [this](MSSprite* slot) {
        burntUnseen(slot);
        const int i = slot->getIndex();
        // Stopping the actions first matters for a slot emptied early: onStart holds back the
        // front change and the glow by 0.1 s, and either could still come through after this
        // reset.
        ovenFronts[i]->stopAllActions();
        // A slot at full opacity gets the idle front, picture 9. Any other gets picture 8, the
        // front that setupRoseApple gives a slot that is not open.
        ovenFronts[i]->setTexture(slot->getOpacity() == 255 ? "T18_RoseAppleOven9.png"
                                                            : "T18_RoseAppleOven8.png");
        ovenRedImages[i]->stopAllActions();
        ovenRedImages[i]->setVisible(false);
    };
    stations.add(row);
    Station plates = dishRow(this, rowOf(roseApplePlates), 4, true, "pick 1_common.mp3",
                             kRoseAppleRules, {{kTart, 8}, {kIceCream, 10}, {kApple, 13}});
    // Undoes appleOnIceCream. Without it the next tart's ice cream would show picture 33 before an
    // apple is on it.
    plates.afterReset = [](MSSprite* plate) {
        for (MSSprite* c : childrenTagged(plate, kIceCream))
            c->setTexture("T18_RoseApplePlate3.png");
    };
    stations.add(plates);
}

void QorT18_Valentine::registerSweetStations() {
    const std::pair<MSSprite*, const ToppingRule*> sweets[] = {
        {marshmallowStorage, &kMarshmallowRule},
        {biscuitStorage, &kBiscuitRule},
        {sweetChocolate, &kChocolateRule}};
    for (const auto& [storage, rule] : sweets) {
        Station s = toppingTapRow(
            this, storage, {sweetPlate}, *rule, "extra item add.mp3",
            {.hop = kToppingHop, .entry = dropIn(40, 0.07f, 0.015f, 0.07f, 0.02f, 0.1f)});
        // A sweet tap may move the lesson on.
        s.tap = [this, tap = s.tap](MSSprite* item) {
            // The row's own tap was copied into the capture before being replaced. It runs first,
            // so the lesson moves on only after the sweet has been handled.
            tap(item);
            nextHintStep(item);
        };
        stations.add(s);
    }
    stations.add(dishRow(this, {sweetPlate}, -1, true, "pick 2_common.mp3", kSweetRules,
                         {{kBiscuit, 14}, {kMarshmallow, 15}, {kChocolate, 6}}));
}

// The keys are the recipes that the setup methods test with owned(). In 501 the first four rows
// serve a pancake to seat 3 and the last two a chocolate to seat 2. The second row of each script
// turns hand and circle off at the pan or oven, and the third hints at that same station.
void QorT18_Valentine::buildTutorials() {
    using F = TutorialRow::First;
    // Keeps the address of the member and not its value, so the sprite is read each time a step
    // asks for its target and not when the scripts are built.
    auto at = [](MSSprite* const* s) { return [s] { return *s; }; };
    const char* pancake = "Customer wants a Pancake. Let's get cooking!";
    const char* chocolate = "Customer wants a Chocolate!";
    const char* tart = "Customer wants a Rose Apple Tart. Let's get cooking!";
    // clang-format off
    scripts = {
        {501, {
            {.first = F::SeatCustomer, .seat = 3, .hintIdentity = t18station::kBatterStorage, .target = at(&batterStorage), .showMessage = true, .message = pancake, .highlightSeat = 3},
            {.target = at(&pans[0]), .showHand = false, .showCircle = false},
            {.hintIdentity = t18station::kPan1, .target = at(&pans[0])},
            {.hintIdentity = t18station::kPanCakePlate1, .target = at(&panCakePlates[0]), .message = "", .title = "", .highlightSeat = 3},
            {.first = F::SeatCustomer, .seat = 2, .hintIdentity = t18station::kSweetChocolate, .target = at(&sweetChocolate), .scale = 0.6f, .showMessage = true, .message = chocolate, .highlightSeat = 2},
            {.hintIdentity = t18station::kSweetPlate, .target = at(&sweetPlate), .scale = 0.6f, .message = "", .title = "", .highlightSeat = 2},
        }},
        {509, {
            {.first = F::SeatCustomer, .seat = 3, .hintIdentity = t18station::kRoseAppleStorage, .target = at(&roseAppleStorage), .showMessage = true, .message = tart, .highlightSeat = 3},
            {.target = at(&ovens[0]), .offsetX = -15, .scale = 0.9f, .showHand = false, .showCircle = false},
            {.hintIdentity = t18station::kOven1, .target = at(&ovens[0]), .offsetX = -15, .scale = 0.9f},
            {.hintIdentity = t18station::kRoseApplePlate1, .target = at(&roseApplePlates[0]), .message = "", .title = "", .highlightSeat = 3},
        }},
    };
    // clang-format on
}
