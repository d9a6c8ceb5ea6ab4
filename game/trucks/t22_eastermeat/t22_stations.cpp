// What a tap does in the easter kitchen: its stations as the registry holds
// them, and the three lessons.
#include "core/popup_effects.h"
#include "core/sound.h"
#include "trucks/framework/holding_storage.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/framework/spreading_pan.h"
#include "trucks/framework/station_parts.h"
#include "trucks/t22_eastermeat/t22_easter_meat.h"
#include "trucks/t22_eastermeat/t22_kitchen_parts.h"

using namespace engine;
using namespace t22parts;

namespace {

// A storage that squashes while each of its "Jump" pieces not moving hops
// 20 high over 0.2 s, the first at once and each next `stagger` later.
StorageHop squashHop(float stagger) {
    return {.stagger = stagger,
            .time = 0.2f,
            .height = 20,
            .firstAtOnce = true,
            .only = "Jump",
            .body = StorageHop::Body::Squash};
}

}  // namespace

MSSprite* QorT22_EasterMeat::tapEffectTarget(MSSprite* tapped) {
    // While it still wobbles the storage takes the plain tap effect (which
    // then does nothing).
    if (tapped != rawMeatStorage || tapped->getNumberOfRunningActions() > 0) return tapped;
    hopStorage(rawMeatStorage, squashHop(0.02f));
    return nullptr;
}

void QorT22_EasterMeat::registerPastryStations() {
    stations.add(startedMachineRow(this, pastryStorage, 9, pastryPlates, &cakeLine));
    // The nests grow in with a small hop as the plate squashes; the storage
    // squashes while its "Jump" pieces hop in quick turn.
    stations.add(toppingTapRow(
        this, nestStorage, rowOf(pastryPlates), kNestsRule, "extra item add.mp3",
        {.hop = squashHop(0.005f), .entry = kSmallHopIn, .dish = DishAnswer::EachPiece}));
    stations.add(dishRow(this, rowOf(pastryPlates), 9, true, "pick 7_common.mp3", kPastryRules,
                         {{kSlice, 13}, {kNests, 12}}));
}

void QorT22_EasterMeat::registerJuiceStations() {
    Station mixer{StationRole::Machine, {milkshakeMixer}, 3};
    mixer.reset = SlotReset::StateOnly;
    mixer.barScale = 1.0f;
    // At rest the mixer stands still, its running parts idle.
    mixer.afterReset = [this](MSSprite* m) {
        m->setScale(1);
        for (MSSprite* part : {mixerPartMake4, mixerPartMake5, mixerPartAni})
            part->stopAllActions();
        mixerPartAni->setVisible(false);
    };
    stations.add(mixer);
    Station glasses = dishRow(this, rowOf(milkshakeGlasses), 3, false, "pick 6_common.mp3",
                              kShakeRules, {{kShake, 8}});
    glasses.selfFilling = true;
    // A served glass asks the mixer for the next run.
    glasses.afterReset = [this](MSSprite*) { mixerLine.refill(); };
    stations.add(glasses);
}

void QorT22_EasterMeat::registerMeatStations() {
    // The storage's own squash and hop play as it is tapped (tapEffectTarget).
    Station storage = feedingStorage(this, rawMeatStorage, 4, &panLine, kNoHop);
    storage.startsOneSlot = true;
    stations.add(storage);
    Station pans = cookerRow(this, rowOf(meatPans), 1, rowOf(meatPlates), kHam, &hamPlating);
    // The ham goes onto any plate without ham, an egg already on it or not.
    pans.topping = &kHamRule;
    pans.barScales = {1.0f, 0.9f, 0.8f};
    pans.afterReset = [](MSSprite* pan) {
        forChildren(pan, slot::kKeepShown, [](Node* oil) { oil->setVisible(false); });
        burntUnseen(pan);
    };
    stations.add(pans);
    Station egg = spreadingPanRow(this, &eggLine, 2, rowOf(meatPlates), kEggRule);
    egg.barScale = 1.0f;
    egg.afterReset = burntUnseen;
    stations.add(egg);
    stations.add(dishRow(this, rowOf(meatPlates), 5, true, "pick 1_common.mp3", kMeatRules,
                         {{kHam, 15}, {kEgg, 11}}));
}

void QorT22_EasterMeat::registerChurrosStations() {
    Station fryer = startedMachineRow(this, churrosFryer, 16, churrosPlates, &fryerLine);
    // The churros leave the oil; the small bubbles go on.
    fryer.afterReset = [](MSSprite* f) {
        f->setScale(1);
        for (int tag : {slot::kRaw, slot::kCooked})
            forChildren(f, tag, [](Node* c) {
                c->stopAllActions();
                c->setVisible(false);
            });
        restartParticles(f, 1212);
    };
    stations.add(fryer);
    stations.add(dishRow(this, rowOf(churrosPlates), 16, true, "pick 3_common.mp3", kChurrosRules,
                         {{kChurros, 14}}));
}

void QorT22_EasterMeat::registerBreadStations() {
    Station oven = spreadingPanRow(this, &ovenLine, 17, rowOf(breadPlates), kBreadRule);
    oven.barScale = 1.0f;
    // At rest the oven door shows.
    oven.afterReset = [](MSSprite* o) {
        forChildren(o, 1023, [](Node* door) { door->setVisible(true); });
        burntUnseen(o);
    };
    stations.add(oven);

    Station pan{StationRole::Machine, {creamPan}, 7};
    pan.stock = &creamStock;
    pan.barScale = 1.0f;
    pan.hintCook = creamLine.hintCook;
    pan.tap = [this](MSSprite*) { creamLine.start(); };
    pan.afterReset = [](MSSprite* p) { p->setRotation(0); };
    stations.add(pan);
    Station creams =
        holdingRow(this, &creamStock, 7, rowOf(breadPlates), kCream, &kCreamRule, &creamPlating);
    creams.afterReset = [this](MSSprite* storage) {
        // An empty storage is out of sight: all three stand on the plate's
        // centre. Hidden, as the stock's own empty look leaves it, where the
        // design leaves it shown at scale 0: its empty box, edges included,
        // would take a tap on the tray's centre and the tray would not answer
        // it (TheCreamTrayAnswersATapWithItsSquash).
        storage->setVisible(false);
        squash(creamStoragePlate);
        playSound("pick 5_common.mp3", false);
    };
    stations.add(creams);
    for (MSSprite* storage : creamStorages) storage->setVisible(false);
    // An egg grows in with a small hop as the plate squashes; the storage
    // squashes while its "Jump" pieces hop in turn.
    const ToppingMotion egg{
        .hop = squashHop(0.02f), .entry = kSmallHopIn, .dish = DishAnswer::EachPiece};
    stations.add(toppingTapRow(this, blueEggStorage, rowOf(breadPlates), kBlueEggRule,
                               "extra item add.mp3", egg));
    stations.add(toppingTapRow(this, redEggStorage, rowOf(breadPlates), kRedEggRule,
                               "extra item add.mp3", egg));
    stations.add(dishRow(this, rowOf(breadPlates), 0, true, "pick 2_common.mp3", kBreadRules,
                         {{kBread, 4}, {kCream, 6}, {kRedEgg, 10}, {kBlueEgg, 10}}));
}

void QorT22_EasterMeat::buildTutorials() {
    using F = TutorialRow::First;
    const char* ham = "Customer wants a Ham Meat. Let's get cooking!";
    const char* shake = "Customer wants a Brownie Milkshake!";
    const char* bread = "Customer wants a Easter Bread. Let's get cooking!";
    const char* churros = "Customer wants a Churros. Let's get cooking!";
    // clang-format off
    scripts = {
        {501, {
            {.first = F::SeatCustomer, .seat = 2, .hintIdentity = 11, .target = at(&rawMeatStorage), .scale = 0.7f, .showMessage = true, .message = ham, .highlightSeat = 2},
            {.target = at(&meatPans[0]), .offsetX = -45, .offsetY = 40, .offsetInParent = true, .scale = 0.7f, .showHand = false, .showCircle = false},
            {.hintIdentity = 4, .target = at(&meatPans[0]), .offsetX = -45, .offsetY = 40, .offsetInParent = true, .scale = 0.7f},
            {.hintIdentity = 10, .target = at(&eggPan), .offsetX = -10, .offsetY = 25, .offsetInParent = true, .scale = 0.7f},
            {.target = at(&eggPan), .offsetX = -10, .offsetY = 25, .offsetInParent = true, .scale = 0.7f, .showHand = false, .showCircle = false},
            {.hintIdentity = 10, .target = at(&eggPan), .offsetX = -10, .offsetY = 25, .offsetInParent = true, .scale = 0.7f},
            {.hintIdentity = 7, .target = at(&meatPlates[0]), .scale = 0.7f},
            {.first = F::SeatCustomer, .seat = 3, .hintIdentity = 32, .target = at(&milkshakeGlasses[0]), .scale = 0.7f, .showMessage = true, .message = shake, .highlightSeat = 3},
        }},
        {503, {
            {.first = F::SeatCustomer, .seat = 1, .hintIdentity = 16, .target = at(&breadOven), .showMessage = true, .message = bread, .highlightSeat = 1},
            {.target = at(&breadOven), .showHand = false, .showCircle = false},
            {.hintIdentity = 16, .target = at(&breadOven)},
            {.hintIdentity = 17, .target = at(&breadPlates[0]), .message = "", .title = "", .highlightSeat = 1},
        }},
        {509, {
            {.first = F::SeatCustomer, .seat = 1, .hintIdentity = 12, .target = at(&churrosFryer), .showMessage = true, .message = churros, .highlightSeat = 1},
            {.target = at(&churrosFryer), .showHand = false, .showCircle = false},
            {.hintIdentity = 13, .target = at(&churrosPlates[0]), .message = "", .title = "", .highlightSeat = 1},
        }},
    };
    // clang-format on
}
