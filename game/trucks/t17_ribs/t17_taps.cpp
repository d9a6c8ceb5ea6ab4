// What a tap does in the ribs kitchen: its stations as the registry holds
// them, the corndogs taken from the storage, and the three lessons.
#include "core/popup_effects.h"
#include "core/tap_test.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/framework/station_parts.h"
#include "trucks/framework/topping_rules.h"
#include "trucks/t17_ribs/t17_kitchen_parts.h"
#include "trucks/t17_ribs/t17_looks.h"
#include "trucks/t17_ribs/t17_ribs.h"
#include "trucks/t17_ribs/t17_station_ids.h"

using namespace engine;
using namespace t17parts;
using namespace t17looks;

namespace {

// A side that slides down onto the plate over 0.2 s.
PartEntry slidesDown(float height) { return {.from = Vec2(0, height), .slide = 0.2f}; }

// A dip that grows in over 0.15 s and hops 0.1 s later.
const PartEntry kDipEntry{
    .grow = 0.15f, .eased = false, .jumpTime = 0.2f, .jumpHeight = 40, .jumpDelay = 0.1f};

// The avocado grows in tilted back, hops, and swings over and upright.
const PartEntry kAvocadoEntry{
    .grow = 0.15f,
    .eased = false,
    .jumpTime = 0.21f,
    .jumpHeight = 40,
    .jumpDelay = 0.09f,
    .turn = {.from = -20, .wait = 0.06f, .to = 60, .time = 0.12f, .end = 0, .endTime = 0.12f}};

// A sauce squirts up from flat: to 1.3 tall in 0.15 s, back in 0.1 s,
// hopping 0.1 s after it starts.
void sauceOn(MSSprite* plate, int tag) {
    for (MSSprite* sauce : childrenTagged(plate, tag)) {
        showPart(sauce);
        // Height 0 is the starting point the squirt grows from; without it a sauce already at full
        // size would only stretch to 1.3 and back.
        sauce->setScale(1, 0);
        sauce->runAction(
            Sequence::create(ScaleTo::create(0.15f, 1, 1.3f), ScaleTo::create(0.1f, 1)));
        // Runs beside the scaling without a clash, since one action changes scale and the other
        // position. The squirt ends at 0.25 s and the hop at 0.3 s; the zero offset brings the
        // sauce back to where it stood.
        sauce->runAction(
            Sequence::create(DelayTime::create(0.1f), JumpBy::create(0.2f, Vec2(0, 0), 40, 1)));
    }
}

}  // namespace

// The machine gets no tap handler here. Brewing is started from the cup row instead, each time its
// reset hook runs during a level. The 3 given to both stations equals the Coffee Machine's item
// id, while the coffee in a cup is paired with item 6, the one ingredient of recipe 501.
void QorT17_Ribs::registerCoffeeStations() {
    Station machine{StationRole::Machine, {coffeeMachine}, 3};
    machine.reset = SlotReset::StateOnly;
    machine.barScale = 1.0f;
    // At rest: no pulse, no pour, the jug empty.
    machine.afterReset = [](MSSprite* m) {
        m->setVisible(true);
        m->setScale(1);
        forChildren(m, kJug, [](Node* jug) {
            for (int tag : {kJugCoffee, kStream})
                forChildren(jug, tag, [](Node* c) {
                    // Stopped before hiding, so that a pour or fill still in progress cannot go on
                    // changing the jug after the reset.
                    c->stopAllActions();
                    c->setVisible(false);
                });
        });
    };
    stations.add(machine);
    Station row =
        dishRow(this, rowOf(cups), 3, false, "pick 6_common.mp3", kCoffeeRules, {{kCoffee, 6}});
    row.selfFilling = true;
    row.barScale = 1.0f;
    // A served cup brews again at once, once the level runs.
    row.afterReset = [this](MSSprite*) {
        // The check keeps a reset made before the level runs from starting a brew. The lambda
        // holds a bare this, so it may run only while the kitchen exists.
        if (isLevelStarted()) brewCoffee();
    };
    stations.add(row);
}

// The oven's targets are the same plates that the second station registers, so baked prosciutto
// has its place to go. Both stations carry 4, the Prosciutto Oven's item id, and the plate's
// content is item 10, the one ingredient of recipe 502.
void QorT17_Ribs::registerPCStations() {
    Station oven{StationRole::Machine, {pcOven}, 4};
    oven.targets = rowOf(pcPlates);
    oven.reset = SlotReset::StateOnly;
    oven.barScale = 1.0f;
    oven.tap = [this](MSSprite* item) {
        // The lesson moves on only if the oven really started; a refused tap leaves the hint where
        // it is.
        if (ovenLine.start()) nextHintStep(item);
    };
    // At rest: the door open, the light off, no tray, nothing baked.
    oven.afterReset = [](MSSprite* o) {
        o->setVisible(true);
        o->setScale(1);
        showOvenClosed(o, false);
        forChildren(o, kOvenTray, [](Node* tray) {
            tray->setVisible(false);
            forChildren(tray, slot::kCooked, [](Node* ready) {
                // A fade still running would bring the opacity back up after it is set to 0, so it
                // is stopped first.
                ready->stopAllActions();
                ready->setOpacity(0);
            });
        });
    };
    stations.add(oven);
    Station plates = dishRow(this, rowOf(pcPlates), 4, false, "pick 3_common.mp3", kProsciuttoRules,
                             {{kProsciutto, 10}});
    plates.selfFilling = true;
    stations.add(plates);
}

// Raw meat feeds the pans through panLine, the pans hand over to the ribs plates through
// panPlating, and the four topping storages act on those same plates.
void QorT17_Ribs::registerRibsStations() {
    // Ribs going into a pan: the storage's pieces 3 and 4 hop 20 high, the
    // second 0.05 s after the first.
    Station meat = feedingStorage(this, rawMeatStorage, t17station::kPan1, &panLine,
                                  piecesHop(3, 4, 20, 0.05f));
    meat.startsOneSlot = true;
    stations.add(meat);
    stations.add(toppingTapRow(this, mintDipStorage, rowOf(ribsPlates), kMintDipRule,
                               "cream add.mp3",
                               {.hop = piecesHop(3, 5, 30, 0.1f, 0.1f), .entry = kDipEntry}));
    stations.add(toppingTapRow(this, friesStorage, rowOf(ribsPlates), kFriesRule,
                               "extra item add.mp3",
                               {.hop = piecesHop(3, 7, 30, 0.04f, 0.1f), .entry = slidesDown(40)}));
    stations.add(toppingTapRow(this, avocadoStorage, rowOf(ribsPlates), kAvocadoRule,
                               "cream add.mp3",
                               {.hop = piecesHop(3, 5, 30, 0.04f, 0.1f), .entry = kAvocadoEntry}));
    stations.add(toppingTapRow(this, potatoMeshStorage, rowOf(ribsPlates), kPotatoMeshRule,
                               "cream add.mp3",
                               {.hop = piecesHop(3, 3, 30, 0, 0.2f), .entry = slidesDown(30)}));
    Station pans = cookerRow(this, rowOf(ribsPans), 0, rowOf(ribsPlates), kRibs, &panPlating);
    pans.barScale = 1.0f;
    // An empty pan: no oil showing, nothing burnt to see.
    pans.afterReset = [](MSSprite* pan) {
        forChildren(pan, kPanOil, [](Node* oil) { oil->setVisible(false); });
        forChildren(pan, slot::kRaw, [](Node* meat) {
            // Puts back full opacity in case the last ribs faded out. The burnt layer's actions
            // are stopped before burntUnseen, so that none of them can alter its look afterwards.
            meat->setOpacity(255);
            forChildren(meat, slot::kBurnt, [](Node* burnt) { burnt->stopAllActions(); });
            burntUnseen(meat);
        });
    };
    stations.add(pans);
    // Each pair ties a sprite tag to an item id. A plate with ribs, mint dip and fries stands for
    // 7, 12 and 14, the ingredients of recipe 511. A new topping needs its pair here as well as
    // its own tap row.
    stations.add(
        dishRow(this, rowOf(ribsPlates), 2, true, "pick 2_common.mp3", kRibsRules,
                {{kRibs, 7}, {kFries, 14}, {kMintDip, 12}, {kAvocado, 11}, {kPotatoMesh, 15}}));
}

void QorT17_Ribs::registerCorndogStations() {
    Station fryer{StationRole::Machine, {corndogFryer}, 1};
    // The corndog storage row below is given the same pointer, so what the fryer adds and what the
    // plates take go through one stock.
    fryer.stock = &corndogStock;
    fryer.reset = SlotReset::StateOnly;
    fryer.barScale = 1.0f;
    fryer.tap = [this](MSSprite* item) {
        if (fryerLine.start()) nextHintStep(item);
    };
    // At rest: the basket out of the oil, idle bubbles.
    fryer.afterReset = [](MSSprite* f) {
        f->setVisible(true);
        f->setScale(1);
        stopParticles(f, slot::kSteam);
        stopParticles(f, slot::kSmoke);
        stopParticles(f, kBurnSmoke);
        restartParticles(f, kBubbles);
        forChildren(f, kItemBack, [](Node* back) {
            back->setVisible(false);
            for (MSSprite* corndog : childrenTagged(back, slot::kRaw)) {
                // Raw corndogs go back to full opacity while their cooked and burnt layers drop to
                // 0, so the next batch starts out looking raw. Actions are stopped first on both,
                // or a late fade would undo this.
                corndog->stopAllActions();
                corndog->setVisible(false);
                corndog->setOpacity(255);
                for (int tag : {slot::kCooked, slot::kBurnt})
                    forChildren(corndog, tag, [](Node* c) {
                        c->stopAllActions();
                        c->setVisible(false);
                        c->setOpacity(0);
                    });
            }
        });
    };
    stations.add(fryer);

    // A corndog comes from the storage the fryer filled; none fried, none given.
    Station corndog = stockToppingRow(
        this, corndogStorage, rowOf(corndogPlates), kCorndogRule, &corndogStock, "cream add.mp3",
        {.hop = piecesHop(0, 0, 20, 0.1f), .look = [](MSSprite* d) {
             for (MSSprite* part : childrenTagged(d, kCorndog)) {
                 // Clears a run cut short by a quick second serving, then sets position, scale and
                 // tilt afresh, since the actions below start from whatever values they find.
                 part->stopAllActions();
                 part->setPosition(Vec2(0, 0));
                 part->setScale(0);
                 part->setRotation(-20);
                 part->setOpacity(255);
                 part->setVisible(true);
                 part->setActionStep(part->getActionStep() + 1);
                 // Three actions run side by side on scale, rotation and position. The corndog
                 // grows to 1.2 and swings from -20 to 20 degrees in 0.2 s, then settles in 0.1 s;
                 // the hop waits 0.1 s and lasts 0.2 s, so all three end at 0.3 s.
                 part->runAction(
                     Sequence::create(ScaleTo::create(0.2f, 1.2f), ScaleTo::create(0.1f, 1.0f)));
                 part->runAction(
                     Sequence::create(RotateTo::create(0.2f, 20), RotateTo::create(0.1f, 0)));
                 part->runAction(Sequence::create(DelayTime::create(0.1f),
                                                  JumpTo::create(0.2f, Vec2(0, 0), 50, 1)));
             }
         }});
    stations.add(corndog);
    // The bottle's top hops as the sauce squirts.
    stations.add(toppingTapRow(
        this, mustardSauce, rowOf(corndogPlates), kMustardRule, "cream add.mp3",
        {.hop = piecesHop(1, 1, 30, 0, 0.1f), .look = [](MSSprite* d) { sauceOn(d, kMustard); }}));
    stations.add(toppingTapRow(
        this, redSauce, rowOf(corndogPlates), kRedSauceRule, "cream add.mp3",
        {.hop = piecesHop(1, 1, 30, 0, 0.1f), .look = [](MSSprite* d) { sauceOn(d, kRedSauce); }}));
    // Corndog with both sauces gives items 8, 13 and 9, the ingredients of recipe 518.
    stations.add(dishRow(this, rowOf(corndogPlates), 5, true, "pick 1_common.mp3", kCorndogRules,
                         {{kCorndog, 8}, {kMustard, 13}, {kRedSauce, 9}}));
}

// Scripts are keyed by recipe id: 503 ribs, 515 corndog, 502 prosciutto. The assignment replaces
// the whole set, so a second call does not pile up steps. In each script the second step shows
// neither hand nor circle and names no station to tap.
void QorT17_Ribs::buildTutorials() {
    using F = TutorialRow::First;
    // Takes the address of the sprite pointer, not the sprite, and reads it only when the step
    // asks for its target. A sprite created or replaced after this call is therefore still found,
    // but the pointer's own storage, such as the first element of ribsPans, must stay in place as
    // long as the scripts are used.
    auto at = [](MSSprite* const* s) { return [s] { return *s; }; };
    const char* ribs = "Customer wants a Ribs. Let's get cooking!";
    const char* corndog = "Customer wants a Corndog. Let's get cooking!";
    const char* prosciutto = "Customer wants a Prosciutto. Let's get cooking!";
    // clang-format off
    scripts = {
        {503, {
            {.first = F::SeatCustomer, .seat = 3, .hintIdentity = t17station::kRawMeatStorage, .target = at(&rawMeatStorage), .showMessage = true, .message = ribs, .highlightSeat = 3},
            {.target = at(&ribsPans[0]), .offsetX = 10, .offsetY = 10, .showHand = false, .showCircle = false},
            {.hintIdentity = t17station::kPan1, .target = at(&ribsPans[0]), .offsetX = 10, .offsetY = 10},
            {.hintIdentity = t17station::kRibsPlate1, .target = at(&ribsPlates[0]), .message = "", .title = "", .highlightSeat = 3},
        }},
        {515, {
            {.first = F::SeatCustomer, .seat = 0, .hintIdentity = t17station::kCorndogFryer, .target = at(&corndogFryer), .offsetY = 20, .showMessage = true, .message = corndog, .highlightSeat = 0},
            {.target = at(&corndogFryer), .offsetY = 20, .showHand = false, .showCircle = false},
            {.hintIdentity = t17station::kCorndogStorage, .target = at(&corndogStorage), .offsetY = 10, .scale = 0.7f},
            {.hintIdentity = t17station::kCorndogPlate1, .target = at(&corndogPlates[0]), .message = "", .title = "", .highlightSeat = 0},
        }},
        {502, {
            {.first = F::SeatCustomer, .seat = 2, .hintIdentity = t17station::kProsciuttoOven, .target = at(&pcOven), .showMessage = true, .message = prosciutto, .highlightSeat = 2},
            {.target = at(&pcOven), .showHand = false, .showCircle = false},
            {.hintIdentity = t17station::kProsciuttoPlate1, .target = at(&pcPlates[0]), .message = "", .title = "", .highlightSeat = 2, .seatShifted = false},
        }},
    };
    // clang-format on
}
