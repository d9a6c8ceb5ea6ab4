// What a tap does in the spiral kitchen: its stations as the registry holds
// them, and the two lessons.
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/framework/station_parts.h"
#include "trucks/t16_spiral/t16_cfg.h"
#include "trucks/t16_spiral/t16_kitchen_parts.h"
#include "trucks/t16_spiral/t16_spiral.h"
#include "trucks/t16_spiral/t16_station_ids.h"

using namespace engine;
using namespace t16parts;

namespace {

// A topping's storage swells while its pieces not moving hop one after
// another, the first 0.1 s after the tap.
const StorageHop kPiecesHop{.stagger = 0.1f};

// A machine the player starts with its tap; the lesson moves on.
Station startedMachine(TruckLayer* layer, MSSprite* machine, int item, BatchMachine* line) {
    Station m{StationRole::Machine, {machine}, item};
    m.reset = SlotReset::StateOnly;
    m.barScale = 1.0f;
    m.tap = [layer, line](MSSprite* sprite) {
        layer->nextHintStep(sprite);
        line->start();
    };
    return m;
}

// A fryer slot at rest: its food hidden, no steam, no smoke.
void emptySlot(MSSprite* slot) {
    stopParticles(slot, slot::kSteam);
    stopParticles(slot, slot::kSmoke);
}

}  // namespace

void QorT16_Spiral::registerStations() {
    if (juiceMachine) {
        Station machine{StationRole::Machine, {juiceMachine}, 13};
        machine.reset = SlotReset::StateOnly;
        // At rest: the machine's glass empty, nothing pouring.
        machine.afterReset = [this](MSSprite* m) {
            m->setScale(1);
            machineJuice->stopAllActions();
            machineJuice->setScale(0.7f, 0);
            if (pourParticle) pourParticle->stopSystem();
        };
        stations.add(machine);
        // Every dish row sounds its pick-up as the dish is emptied: served or
        // thrown away.
        Station glasses = soundOnReset(dishRow(this, juiceGlasses, 13, false, "pick 4_common.mp3",
                                               kPotionRules, {{kPotion, 17}}));
        glasses.selfFilling = true;
        glasses.barScale = 1.0f;
        // An emptied glass fills again at once, once the level's auto actions ran.
        glasses.afterReset = [this](MSSprite*) {
            if (autoActionsStarted) juiceMachineProcess();
        };
        stations.add(glasses);
        lockSlotsAbove(juiceGlasses, cfg(), 13);
    }
    if (friesRawStorage) {
        // The raw spirals and the raw confit only take the tap's own squash.
        Station storage =
            feedingStorage(this, friesRawStorage, t16station::kStove1, &stoveLine, kNoHop);
        storage.startsOneSlot = true;
        stations.add(storage);
        const ToppingMotion sauce{
            .hop = kPiecesHop,
            .entry = {.grow = 0.15f, .eased = false, .jumpTime = 0.3f, .jumpHeight = 40}};
        stations.add(toppingTapRow(this, greenSauceStorage, friesPlates, kGreenSauceRule,
                                   "cream add.mp3", sauce));
        stations.add(toppingTapRow(this, tamarindSauceStorage, friesPlates, kTamarindRule,
                                   "cream add.mp3", sauce));
        Station slots = cookerRow(this, stoves, 9, friesPlates, kFries, &stovePlating);
        slots.barScale = 1.0f;
        // A fryer slot's oil bubbles on while it stands empty.
        slots.afterReset = [](MSSprite* slot) {
            emptySlot(slot);
            emptyBasket(slot);
            restartParticles(slot, kOilBubbles);
        };
        stations.add(slots);
        stations.add(
            soundOnReset(dishRow(this, friesPlates, 14, true, "pick 1_common.mp3", kFriesRules,
                                 {{kFries, 3}, {kGreenSauce, 7}, {kTamarind, 2}})));
        lockSlotsAbove(stoves, cfg(), 9);
        lockSlotsAbove(friesPlates, cfg(), 14);
    }
    if (soupPot) {
        Station pot = startedMachine(this, soupPot, 12, &soupLine);
        pot.targets = rowOf(soupPlates);
        stations.add(pot);
        // The sausage's last piece comes in 0.1 s after the other three.
        const PartEntry piece{.grow = 0.1f, .eased = false, .jumpTime = 0.3f, .jumpHeight = 20};
        PartEntry sausage = piece;
        sausage.delays = {0, 0, 0, 0.1f};
        stations.add(toppingTapRow(this, sausageStorage, soupPlates, kSausageRule,
                                   "extra item add.mp3", {.hop = kPiecesHop, .entry = sausage}));
        stations.add(toppingTapRow(this, spiderStorage, soupPlates, kSpiderRule,
                                   "extra item add.mp3", {.hop = kPiecesHop, .entry = piece}));
        stations.add(soundOnReset(dishRow(this, soupPlates, 12, true, "pick 3_common.mp3",
                                          kSoupRules, {{kSoup, 16}, {kSausage, 0}, {kSpider, 5}})));
        lockSlotsAbove(soupPlates, cfg(), 12);
    }
    if (confitRawStorage) {
        Station storage =
            feedingStorage(this, confitRawStorage, t16station::kConfitPan1, &panLine, kNoHop);
        storage.startsOneSlot = true;
        stations.add(storage);
        // Beet and chips: the storage swells, its pieces stay.
        const ToppingMotion side{
            .hop = {.pieces = false},
            .entry = {.grow = 0.2f, .eased = false, .jumpTime = 0.4f, .jumpHeight = 40}};
        stations.add(
            toppingTapRow(this, beetStorage, confitPlates, kBeetRule, "extra item add.mp3", side));
        stations.add(toppingTapRow(this, chipsStorage, confitPlates, kChipsRule,
                                   "extra item add.mp3", side));
        // Rice comes from the portions the rice cooker made.
        stations.add(stockToppingRow(this, riceStorage, confitPlates, kRiceRule, &riceStock,
                                     "cream add.mp3", side));
        Station rice = startedMachine(this, ricePan, 11, &riceLine);
        rice.stock = &riceStock;
        rice.afterReset = [](MSSprite* pan) {
            pan->setScale(1);
            stopParticles(pan, slot::kSteam);
            for (MSSprite* r : childrenTagged(pan, slot::kRaw)) r->setVisible(false);
            Node* drop = pan->getChildByName("RiceDrop");
            drop->stopAllActions();
            drop->setVisible(false);
        };
        stations.add(rice);
        Station pans = cookerRow(this, confitPans, 10, confitPlates, kConfit, &panPlating);
        pans.barScale = 1.0f;
        // Empty: the confit's burnt look unseen and still for the next one.
        pans.afterReset = [](MSSprite* pan) {
            emptySlot(pan);
            for (MSSprite* confit : childrenTagged(pan, slot::kRaw)) {
                forChildren(confit, slot::kBurnt, [](Node* burnt) { burnt->stopAllActions(); });
                burntUnseen(confit);
            }
        };
        stations.add(pans);
        stations.add(
            soundOnReset(dishRow(this, confitPlates, 15, true, "pick 2_common.mp3", kConfitRules,
                                 {{kConfit, 4}, {kRice, 8}, {kBeet, 1}, {kChips, 6}})));
        lockSlotsAbove(confitPans, cfg(), 10);
        lockSlotsAbove(confitPlates, cfg(), 15);
    }
}

void QorT16_Spiral::buildTutorials() {
    using F = TutorialRow::First;
    auto at = [](MSSprite* const* s) { return [s] { return *s; }; };
    // clang-format off
    scripts = {
        // Looked for in this order: the confit first.
        {510, {
            {.first = F::SeatCustomer, .seat = 3, .hintIdentity = t16station::kConfitRawStorage, .target = at(&confitRawStorage), .showMessage = true, .message = "Customer wants a Confit. Let's get cooking!", .highlightSeat = 3},
            {.target = at(&confitPans[0]), .scale = 1.0f, .showHand = false, .showCircle = false},
            {.hintIdentity = t16station::kConfitPan1, .target = at(&confitPans[0]), .scale = 1.0f},
            {.hintIdentity = t16station::kRicePan, .target = at(&ricePan), .scale = 1.0f},
            {.target = at(&ricePan), .scale = 1.0f, .showHand = false, .showCircle = false},
            {.hintIdentity = t16station::kRiceStorage, .target = at(&riceStorage), .scale = 1.0f},
            {.hintIdentity = t16station::kConfitPlate1, .target = at(&confitPlates[0]), .message = "", .title = "", .highlightSeat = 3},
        }},
        {506, {
            {.first = F::SeatCustomer, .seat = 1, .hintIdentity = t16station::kFriesRawStorage, .target = at(&friesRawStorage), .showMessage = true, .message = "Customer wants a Spiral Fries. Let's get cooking!", .highlightSeat = 1},
            {.target = at(&stoves[0]), .scale = 1.0f, .showHand = false, .showCircle = false},
            {.hintIdentity = t16station::kStove1, .target = at(&stoves[0]), .scale = 1.0f},
            {.hintIdentity = t16station::kFriesPlate1, .target = at(&friesPlates[0]), .message = "", .title = "", .highlightSeat = 1},
        }},
    };
    // clang-format on
}
