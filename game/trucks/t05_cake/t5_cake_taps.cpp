// What a tap does in the cake kitchen: its stations as the registry holds
// them, the popcorn batch, the toppings and the cake lesson.
#include "core/popup_effects.h"
#include "core/sound.h"
#include "core/tap_test.h"
#include "engine/actions_interval.h"
#include "engine/skeleton.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/station_parts.h"
#include "trucks/framework/topping_rules.h"
#include "trucks/t05_cake/t5_cake.h"
#include "trucks/t05_cake/t5_kitchen_parts.h"

using namespace engine;
using namespace t5parts;

// Wires the cake kitchen's stations to what their taps and resets do, puts toppings on plates and
// lays out the cake lesson. The stations are given sprite pointers as they are registered, so the
// sprites must exist first. A tap on raw food is passed to popcornLine or oven, a tap on an oven
// slot to ovenPlating and a tap on a bowl to toppingTap, which raises the plate's action step and
// updates its recipe. Glass liquids, oven pictures and plate spiders sit in arrays read by the
// tapped sprite's getIndex(), so their order must match the slots.
void T5_Cake::registerDrinkStations() {
    Station pot{StationRole::Machine, {drinkPot}, 1};
    pot.reset = SlotReset::StateOnly;
    stations.add(pot);
    Station glasses = dishRow(this, drinkTapSprites, 1, false, "", kDrinkRules, kDrinkItems);
    glasses.selfFilling = true;
    glasses.barScale = 1.0f;  // the pour's bar
    glasses.afterReset = [this](MSSprite* glass) {
        MSSprite* liquid = glassLiquids[glass->getIndex()];
        liquid->stopAllActions();
        liquid->setVisible(false);
        playSound("juice glass pick_truck 1.mp3", false);
        DrinkAction();
    };
    stations.add(glasses);
}

void T5_Cake::registerPopcornStations() {
    const std::vector<MSSprite*> buckets = rowOf(popcornBuckets);
    // The raw popcorn starts the machine, which fills every free bucket.
    Station raw{StationRole::Storage, {rawPopcorn}};
    raw.feeds = 8;
    raw.tap = [this](MSSprite*) {
        // The scoop reacts to each tap, even when popcornLine then finds nothing to start.
        TapEffect(popcornScoop);  // the scoop beside it is part of the storage
        startPopcorn();
    };
    stations.add(raw);
    Station machine{StationRole::Machine, {popcornMachine}, 6};
    machine.targets = buckets;
    machine.barScale = 1.0f;
    machine.reset = SlotReset::StateOnly;
    stations.add(machine);
    Station row = dishRow(this, buckets, 6, false, "", kPopcornRules, kPopcornItems);
    row.afterReset = [](MSSprite*) { playSound("donut plate pick_truck 1.mp3", false); };
    stations.add(row);
}

void T5_Cake::startPopcorn() {
    // setupPopCorn returns before it creates the machine when the popcorn recipe is not owned, and
    // a start is then dropped here.
    if (!popcornMachine) return;
    popcornLine.start();
}

void T5_Cake::registerCakeStations() {
    const std::vector<MSSprite*> plates = rowOf(cakePlates);
    Station raw{StationRole::Storage, {rawCake}};
    raw.feeds = 13;
    raw.tap = [this](MSSprite* storage) {
        // The lesson moves on only if the oven took something; a tap that feeds nothing keeps the
        // same hint.
        if (oven.feed(storage) > 0) nextHintStep(storage);
    };
    stations.add(raw);
    const std::pair<MSSprite*, const ToppingRule*> bowls[] = {
        {creamBowl, &kCreamRule}, {candyBowl, &kCandyRule}, {whipBowl, &kWhipRule}};
    for (const auto& [bowl, rule] : bowls) {
        Station s = toppingRow(bowl, plates, *rule);
        // The stored tap keeps a pointer to a namespace constant, so it stays valid after the loop
        // and the bowls array are gone.
        s.tap = [this, rule = rule](MSSprite* b) { toppingTap(b, *rule); };
        stations.add(s);
    }
    Station slots{StationRole::Cooker, rowOf(ovenSlots), 0};
    slots.targets = plates;
    slots.part = kCake;
    slots.barScale = 1.0f;
    slots.tap = [this](MSSprite* slot) {
        // Busy is the one result that leaves the hint where it is.
        if (ovenPlating.tap(slot) != Plating::Result::Busy) nextHintStep(slot);
    };
    slots.reset = SlotReset::NoChildren;
    slots.afterReset = [this](MSSprite* slot) { resetOvenSlot(slot); };
    stations.add(slots);
    Station row = dishRow(this, plates, 2, true, "", kCakeRules, kCakeItems);
    row.afterReset = [this](MSSprite* plate) { resetCakePlate(plate); };
    stations.add(row);
}

// Returns one oven place to its idle look. Actions on the tray and glow are stopped before their
// values are set, because a running action would go on changing them afterwards.
void T5_Cake::resetOvenSlot(MSSprite* slot) {
    const int i = slot->getIndex();
    MSSprite* tray = ovenTrays[i];
    tray->stopAllActions();
    tray->setVisible(false);
    resetNode(tray, false, true);
    ovenInners[i]->setVisible(false);
    ovenLights[i]->setVisible(false);
    playSound("oven door_truck 2.mp3", false);
    // State 0 is the idle picture: place 2 gets "T5C_OvenDoor2_0.png".
    ovenDoors[i]->setTexture(ovenPicture("T5C_OvenDoor", i, 0));
    ovenGlows[i]->stopAllActions();
    ovenGlows[i]->setOpacity(0);
}

void T5_Cake::resetCakePlate(MSSprite* plate) {
    // A null or other kind of entry fails the cast and is skipped, while the pick sound still
    // plays.
    if (auto* spider = dynamic_cast<SkeletonAnimation*>(plateSpiders[plate->getIndex()])) {
        spider->setVisible(false);
        spider->setAnimation(0, "animation", true);
    }
    playSound("oven plate pick_truck 2.mp3", false);
}

// A bowl's topping goes onto the first cake plate its rule takes: the
// pictures drop in, and whip cream wakes the plate's spider.
void T5_Cake::toppingTap(MSSprite* bowl, const ToppingRule& rule) {
    // A busy bowl ends the tap before any plate is looked at.
    if (bowl->getIsBusy()) {
        IsDoubleTap = false;
        return;
    }
    const std::vector<MSSprite*> plates = rowOf(cakePlates);
    // Both lambdas hold rule by reference, which works because source lives only as long as this
    // call. A plate qualifies from action step 1 on, and the rule must accept it too.
    const ToppingSource source{
        bowl, plates, [&rule](MSSprite* d) { return d->getActionStep() >= 1 && rule.accepts(d); },
        [this, &rule](MSSprite* plate) {
            TapEffect(plate);
            const Vec2 c = centreOf(plate);
            // Cream drops at once. Candy pieces follow each other at 0.1, 0.18 and 0.26 seconds,
            // and so on; whip cream parts all wait 0.1.
            float delay = rule.part == kCream ? 0 : 0.1f;
            for (Node* n : plate->getChildren()) {
                auto* part = dynamic_cast<MSSprite*>(n);
                if (!part || part->getTag() != rule.part || part->getActionStep() != 0) continue;
                showPart(part);
                part->setScale(0);
                // Each part starts 80 above the plate's centre at scale 0, reaches full size after
                // 0.08 seconds and lands after 0.15.
                part->setPosition(c + Vec2(0, 80));
                part->runAction(Sequence::create(
                    DelayTime::create(delay),
                    Spawn::create(ScaleTo::create(0.08f, 1), MoveTo::create(0.15f, c))));
                if (rule.part == kCandy) delay += 0.08f;
            }
            if (rule.part != kWhip) return;
            if (auto* spider = dynamic_cast<SkeletonAnimation*>(plateSpiders[plate->getIndex()])) {
                spider->setVisible(true);
                spider->setAnimation(0, "Aply", false);
                spider->addAnimation(0, "animation", true);
            }
        }};
    MSSprite* plate = source.add();
    // With no plate to take the topping, there is no step, sound or bowl jump.
    if (!plate) return;
    plate->setActionStep(plate->getActionStep() + 1);
    updateRecipe(plate);
    playSound(rule.part == kCream ? "cream add.mp3" : "extra item add.mp3", false);
    JumpAllChild(bowl, 0.02f);
}

void T5_Cake::buildTutorials() {
    using F = TutorialRow::First;
    MSSprite* const* slot0 = &ovenSlots[0];
    MSSprite* const* plate0 = &cakePlates[0];
    MSSprite* const* glass0 = &drinkGlasses[0];
    // The glass stands on its foot: the hint points at its middle.
    const float glassLift = drinkGlasses[0] ? 0.5f * drinkGlasses[0]->getContentSize().height : 0;
    const char* cake = "Customer wants a Cake. Let's get cooking!";
    const char* drink = "Customer wants a Monster Drink!";
    // clang-format off
    scripts = {
        {503, {
            {.first = F::SeatCustomer, .seat = 3, .hintIdentity = 17, .target = at(&rawCake), .showMessage = true, .message = cake, .highlightSeat = 3},
            {.target = at(slot0), .scale = 1, .showHand = false, .showCircle = false},
            {.hintIdentity = 13, .target = at(slot0), .scale = 1},
            {.hintIdentity = 21, .target = at(plate0), .message = "", .title = "", .highlightSeat = 3},
            {.first = F::SeatCustomer, .seat = 1, .hintIdentity = 5, .target = at(glass0), .offsetY = glassLift, .showMessage = true, .message = drink, .highlightSeat = 1},
        }},
    };
    // clang-format on
}
