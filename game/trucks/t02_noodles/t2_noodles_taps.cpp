// What a tap does in the noodles kitchen: its stations, the toppings and the
// two first-level tutorials.
#include <cstddef>
#include <vector>

#include "core/popup_effects.h"
#include "core/sound.h"
#include "core/style.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/looks.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/framework/station_parts.h"
#include "trucks/framework/stations.h"
#include "trucks/framework/tap_motions.h"
#include "trucks/framework/topping_rules.h"
#include "trucks/t02_noodles/t2_cfg.h"
#include "trucks/t02_noodles/t2_kitchen_parts.h"
#include "trucks/t02_noodles/t2_noodles.h"
#include "trucks/t02_noodles/t2_rows.h"

using namespace engine;
using namespace t2parts;

namespace {

// The rule is captured by reference and the result is kept inside tap handlers, so pass only rules
// that live as long as the kitchen, never a temporary.
auto accepts(const ToppingRule& rule) {
    return [&rule](MSSprite* d) { return rule.accepts(d); };
}

// Jam and chatani come on (shown, at full opacity) at half size and hop 60
// high onto their place while they grow to full size.
const PartEntry kHopsOnFromHalf{.grow = 0.1f,
                                .eased = false,
                                .grownFrom = 0.5f,
                                .jumpTime = 0.2f,
                                .jumpHeight = 60,
                                .centred = true};

// The gravy storage's own bounce: it swells to 1.05 and back after 0.05 s,
// and each piece not already bouncing hops 20 high, the first four 0.1 s
// after the tap and each later one 0.05 s after the one before.
constexpr int kGravyBounce = 2424;
void bounceGravy(MSSprite* storage) {
    // The shared bounce moves the body only; its pieces are switched off because the loop below
    // gives them their own hops.
    hopStorage(storage, {.bodyWait = 0.05f, .pieces = false});
    float delay = 0.1f;
    int hopped = 0;
    for (Node* piece : storage->getChildren()) {
        // A piece still hopping from an earlier tap is skipped, so hops don't pile up on it. It
        // isn't counted either, so it doesn't lengthen the wait of the others.
        if (piece->getActionByTag(kGravyBounce)) continue;
        Action* hop =
            Sequence::create(DelayTime::create(delay), JumpBy::create(0.1f, Vec2::ZERO, 20, 1));
        hop->setTag(kGravyBounce);
        piece->runAction(hop);
        // With six resting pieces the waits are 0.1 s for the first four, then 0.15 and 0.2 s.
        if (++hopped >= 4) delay += 0.05f;
    }
}

}  // namespace

void T2_Noodles::registerDrinkStations() {
    Station machines{StationRole::Machine, rowOf(mixers), 2};
    machines.reset = SlotReset::NoChildren;
    machines.afterReset = [](MSSprite* m) {
        MSSprite* liquid = pieceOf(m, kMixerLiquid);
        liquid->stopAllActions();
        liquid->setVisible(false);
        pieceOf(m, kMixerStream)->setVisible(false);
    };
    stations.add(machines);
    Station glassRow =
        dishRow(this, drinkList, 2, false, "juice glass pick_truck 1.mp3", kDrinkRules);
    glassRow.selfFilling = true;
    glassRow.afterReset = [this](MSSprite* glass) {
        // The copy is hidden before the mixers are called on again. The other way round, a pour
        // started by that call could lose its copy at once.
        pourCopies[std::size_t(glass->getIndex() - 1)]->setVisible(false);
        drinkMixerProcess();
    };
    stations.add(glassRow);
}

void T2_Noodles::registerAppleStations() {
    Station machine{StationRole::Machine, {fryer}, 7};
    machine.reset = SlotReset::NoChildren;
    machine.afterReset = [](MSSprite* fryer) {
        MSSprite* apple = pieceOf(fryer, kFryerApple);
        apple->stopAllActions();
        apple->setVisible(false);
        apple->setScale(1);
        // The stopped loop can leave any frame on the sprite, so the first one is restored along
        // with full size.
        apple->setTexture("T2_AppleInDoughAnim1.png");
        MSSprite* cream = pieceOf(fryer, kFryerCream);
        cream->stopAllActions();
        cream->setTexture("T2_AppleDoughCreamAnim1.png");
    };
    stations.add(machine);
    Station plateRow =
        dishRow(this, appleList, 7, true, "donut plate pick_truck 1.mp3", kAppleRules);
    plateRow.selfFilling = true;
    // The callback ignores which plate was emptied, because the single fryer serves the whole row
    // and not one slot.
    plateRow.afterReset = [this](MSSprite*) { appleDoughProcess(); };
    stations.add(plateRow);
}

void T2_Noodles::registerNoodleStations() {
    // The tap handlers below outlive this function, so they capture the list by value; a reference
    // to this local would dangle.
    const std::vector<MSSprite*> dishes = rowOf(noodlePlates);
    stations.add(feederStorage(this, noodleStorage, 17, [this] { noodlesStoveProcess(); }));
    Station egg = toppingRow(eggStorage, dishes, kEggRule);
    egg.tap = [this, dishes](MSSprite* item) {
        // The plate squashes as the egg lands, 0.12 s on.
        addTopping({item, dishes, accepts(kEggRule), [this](MSSprite* d) { addEggLook(d); }},
                   "topping add.mp3", kFeedHop, 0.12f);
    };
    stations.add(egg);
    Station sauce = toppingRow(sauceStorage, dishes, kSauceRule);
    sauce.tap = [this, dishes](MSSprite* item) {
        // The hint moves on inside the look callback, so it goes with a plate taking the sauce and
        // not with the bare tap. The squash wait equals the wait of the first drop in
        // addSauceLook; change the two together.
        addTopping({item, dishes, accepts(kSauceRule),
                    [this](MSSprite* d) {
                        nextHintStep();
                        addSauceLook(d);
                    }},
                   // The plate squashes as the sauce spreads, 0.375 s on.
                   "cream add.mp3", kFeedHop, 0.375f);
    };
    stations.add(sauce);
    Station stoveRow = platedCookerRow(
        this, pans, 1, dishes, kNoodles, [this](MSSprite* pan) { showNoodlesInUsePlate(pan); },
        true);
    // The stove's bars stand at 0.9 of their size.
    stoveRow.barScales = {0.9f, 0.9f, 0.9f};
    // Puts the noodles back 5 above the pan's middle and makes the burnt layer transparent, so the
    // next portion starts without traces of the last.
    stoveRow.afterReset = [](MSSprite* pan) {
        const Size size = pan->getContentSize();
        pieceOf(pan, slot::kCooked)->setPosition(Vec2(size.width / 2, size.height / 2 + 5));
        pieceOf(pan, slot::kBurnt)->setOpacity(0);
    };
    cookerLine(stoveRow, kPans, pans,
               dishRow(this, dishes, 4, true, "noodles plate pick_truck 2.mp3", kNoodleRules),
               kNoodlePlates, noodlePlates, cfg());
}

void T2_Noodles::registerBreadStations() {
    const std::vector<MSSprite*> dishes = rowOf(breadPlates);
    stations.add(feederStorage(this, breadStorage, 27, [this] { breadOvenProcess(); }));
    Station gravy = toppingRow(gravyStorage, dishes, kGravyRule);
    gravy.tap = [this, dishes](MSSprite* item) {
        // The gravy storage has a bounce of its own, so this tap does the steps itself and doesn't
        // go through addTopping. A null dish means no plate took the gravy, and the tap then ends
        // without sound, bounce or hint step.
        MSSprite* dish = ToppingSource{
            item, dishes, accepts(kGravyRule), [this](MSSprite* d) {
                addGravyLook(d);
            }}.add();
        if (!dish) return;
        TapEffect(dish);
        nextHintStep();
        bounceGravy(item);
        playSound("extra item add.mp3", false);
        // The step is raised before updateRecipe, the same order as when a glass or an apple plate
        // is filled.
        dish->setActionStep(dish->getActionStep() + 1);
        updateRecipe(dish);
    };
    stations.add(gravy);
    Station chatani = toppingRow(chataniStorage, dishes, kChataniRule);
    chatani.tap = [this, dishes](MSSprite* item) {
        addTopping({item, dishes, accepts(kChataniRule),
                    [](MSSprite* d) { enterPart(d, kChatani, kHopsOnFromHalf); }},
                   "topping add.mp3");
    };
    stations.add(chatani);
    Station jam = toppingRow(jamStorage, dishes, kJamRule);
    jam.tap = [this, dishes](MSSprite* item) {
        addTopping({item, dishes, accepts(kJamRule),
                    [](MSSprite* d) { enterPart(d, kJam, kHopsOnFromHalf); }},
                   "cream add.mp3");
    };
    stations.add(jam);
    Station ovenRow = platedCookerRow(
        this, ovenDoors, 0, dishes, kBread, [this](MSSprite* door) { showBreadInUsePlate(door); },
        false);
    ovenRow.reset = SlotReset::NoChildren;
    // The oven's bars stand at 0.9 of their size.
    ovenRow.barScales = {0.9f, 0.9f, 0.9f};
    // Whether a door is locked is read from its opacity, so giving an open door exactly
    // kLockedSlotOpacity would make it show the lock after its next reset.
    ovenRow.afterReset = [this](MSSprite* door) {
        // A locked oven keeps its lock.
        door->setTexture(door->getOpacity() == kLockedSlotOpacity ? "T2_BreadOvenDoor_CloseLock.png"
                                                                  : "T2_BreadOvenDoor_Open.png");
        // The loaf isn't a child of the door, so resetting the door doesn't reach it and it is
        // cleared here by hand.
        MSSprite* loaf = loaves[std::size_t(door->getIndex() - 1)];
        for (MSSprite* l : {loaf, pieceOf(loaf, slot::kCooked), pieceOf(loaf, slot::kBurnt)}) {
            // Actions are stopped first, since a fade still running would bring the opacity back
            // after it is set to 0.
            l->stopAllActions();
            l->setVisible(false);
            l->setOpacity(0);
        }
        pieceOf(door, kDoorLight)->setVisible(false);
        // Steam and smoke of all slots are looked up by tag under the loaf's parent, so the slot
        // number is added to tell them apart: slot 2 uses kOvenSteam + 2.
        stopParticles(loaf->getParent(), kOvenSteam + door->getIndex());
        stopParticles(loaf->getParent(), kOvenSmoke + door->getIndex());
    };
    Station plateRow = dishRow(this, dishes, 3, true, "oven plate pick_truck 2.mp3", kBreadRules);
    // addGravyLook sets the gravy's picture and opacity but not its scale, so it relies on this
    // reset for the size.
    plateRow.afterReset = [](MSSprite* plate) { pieceOf(plate, kGravy)->setScale(1.15f); };
    cookerLine(ovenRow, kOvenDoors, ovenDoors, plateRow, kBreadPlates, breadPlates, cfg());
    // The doors open with the oven's level, not an item's count.
    lockSlotsAbove(ovenDoors, cfg(), 0, true);
}

// --- Topping looks (the parts count as present at once) --------------------------

void T2_Noodles::addEggLook(MSSprite* plate) {
    addPart(plate, kEgg);
    MSSprite* egg = pieceOf(plate, kEgg);
    const Size size = plate->getContentSize();
    const Size eggSize = egg->getContentSize();
    const Vec2 spoonPoint(0.75f * eggSize.width, 0.5f * eggSize.height + 10);
    // An earlier egg on this plate left its spoons hidden and moved 15 to the right, so place and
    // visibility are restored before each use.
    for (MSSprite* spoon : childrenTagged(egg, kEggSpoon)) {
        spoon->stopAllActions();
        spoon->setScale(1);
        spoon->setPosition(spoonPoint);
        spoon->setVisible(true);
    }
    // The egg starts 50 right of and 40 below the plate's middle at 0.8 size, and reaches the
    // middle at full size after 0.15 s.
    egg->setPosition(size.width / 2 + 50, size.height / 2 - 40);
    egg->setScale(0.8f);
    egg->runAction(
        Sequence::create(Spawn::create(MoveTo::create(0.15f, Vec2(size.width / 2, size.height / 2)),
                                       ScaleTo::create(0.15f, 1)),
                         CallFunc::create([egg] {
                             // Once the egg has landed, the spoon slides 15 to the right and
                             // disappears, 0.25 s after the start. The callback belongs to an
                             // action of the egg itself, so the captured pointer is valid whenever
                             // it runs.
                             for (MSSprite* spoon : childrenTagged(egg, kEggSpoon))
                                 spoon->runAction(Sequence::create(
                                     MoveBy::create(0.1f, Vec2(15, 0)), Hide::create()));
                         })));
}

void T2_Noodles::addSauceLook(MSSprite* plate) {
    addPart(plate, kSauce);
    const Size size = plate->getContentSize();
    const Vec2 at = plate->getPosition();
    MSSprite* spoon = sauceSpoons[std::size_t(plate->getIndex() - 1)];
    spoon->stopAllActions();
    spoon->setScale(1);
    spoon->setRotation(-10);
    // The spoon waits in the play area and isn't a child of the plate, so it is placed from the
    // plate's position. It starts 70 to the left, moves to 30 left and 40 above in 0.15 s, then
    // turns upright until 0.45 s.
    spoon->setPosition(at - Vec2(70, 0));
    spoon->setVisible(true);
    spoon->runAction(
        Sequence::create(MoveTo::create(0.15f, at + Vec2(-30, 40)), RotateTo::create(0.3f, 0)));
    const std::vector<MSSprite*> liquids = childrenTagged(spoon, kSpoonLiquid);
    for (MSSprite* l : liquids) {
        l->stopAllActions();
        l->setScale(1);
    }
    // The two liquids are told apart by child order: the first shrinks away while the second,
    // hidden at no height until 0.15 s, stretches to twice its height. Adding the spoon's children
    // in another order would swap them.
    liquids[0]->setVisible(true);
    liquids[0]->runAction(Sequence::create(DelayTime::create(0.15f), ScaleTo::create(0.45f, 0)));
    liquids[1]->setVisible(false);
    liquids[1]->setScaleY(0);
    liquids[1]->runAction(
        Sequence::create(DelayTime::create(0.15f), Show::create(), ScaleTo::create(0.3f, 1, 2)));
    // Five pieces with this tag are needed, in child order: index 0 is the spreading sauce, 1 to 4
    // are the drops that hop on later.
    const std::vector<MSSprite*> sauce = childrenTagged(plate, kSauce);
    sauce[0]->stopAllActions();
    sauce[0]->setScale(0);
    // The sauce is spread at 0.45 s, just when the spoon has finished turning, and the spoon then
    // goes off screen until the next use.
    sauce[0]->runAction(Sequence::create(DelayTime::create(0.15f), ScaleTo::create(0.3f, 1),
                                         CallFunc::create([spoon] {
                                             spoon->setVisible(false);
                                             spoon->setPosition(style::kOffScreen);
                                         })));
    const Vec2 centre(size.width / 2, size.height / 2);
    // The drops wait 0.375, 0.475, 0.575 and 0.675 s, so the first lands while the sauce still
    // spreads and the last has settled at 0.775 s.
    for (int i = 1; i < 5; ++i) {
        MSSprite* l = sauce[std::size_t(i)];
        l->stopAllActions();
        l->setVisible(false);
        l->setScale(0.7f);
        l->setPosition(centre);
        l->runAction(Sequence::create(
            DelayTime::create(0.375f + 0.1f * (i - 1)), Show::create(),
            Spawn::create(JumpTo::create(0.1f, centre, 30, 1), ScaleTo::create(0.1f, 1))));
    }
}

void T2_Noodles::addGravyLook(MSSprite* plate) {
    addPart(plate, kGravy);
    MSSprite* gravy = pieceOf(plate, kGravy);
    gravy->stopAllActions();
    // The last run ended on a later frame, so the first picture is set before the 20 frames play
    // once over 0.8 s.
    gravy->setTexture("T2_BreadPlateGravyAnim1.png");
    gravy->setOpacity(255);
    gravy->runAction(framesOnce("T2_BreadPlateGravyAnim", 1, 20, 0.04f));
}

// The rows of a script are its steps in playing order. The gravy and sauce taps advance them
// through nextHintStep, so a row added or moved here has to match the taps that move the script
// on.
void T2_Noodles::buildTutorials() {
    using F = TutorialRow::First;
    // Takes the address of a sprite member and reads it only when the step asks for its target, so
    // the script can be built before the sprite exists. The addresses point into this kitchen and
    // mustn't be used after it is gone.
    auto at = [](MSSprite* const* s) { return [s] { return *s; }; };
    MSSprite* const* door1 = &ovenDoors[0];
    MSSprite* const* plate1 = &breadPlates[0];
    MSSprite* const* glass1 = &glasses[0];
    MSSprite* const* pan1 = &pans[0];
    MSSprite* const* noodlePlate1 = &noodlePlates[0];
    const char* bake = "Customer wants a Bread BeanBowl. Let's get cooking!";
    // clang-format off
    scripts = {
        {504, {
            {.first = F::SeatCustomer, .seat = 3, .hintIdentity = 23, .target = at(&breadStorage), .scale = 1, .showMessage = true, .message = bake, .highlightSeat = 3},
            {.target = at(door1), .offsetX = -30, .scale = 1, .showHand = false, .showCircle = false},
            {.hintIdentity = 27, .target = at(door1), .offsetX = -30, .scale = 1},
            {.hintIdentity = 24, .target = at(&gravyStorage), .scale = 1},
            {.hintIdentity = 30, .target = at(plate1), .scale = 1, .message = "", .title = "", .highlightSeat = 3},
            {.first = F::SeatCustomer, .seat = 1, .hintIdentity = 7, .target = at(glass1), .offsetX = -10, .scale = 1, .message = "", .title = "", .highlightSeat = 1},
        }},
        {502, {
            {.first = F::SeatCustomer, .seat = 3, .hintIdentity = 14, .target = at(&noodleStorage)},
            {.first = F::HideOnly},
            {.hintIdentity = 17, .target = at(pan1), .scale = 1},
            {.hintIdentity = 16, .target = at(&sauceStorage), .offsetX = -15},
            {.hintIdentity = 20, .target = at(noodlePlate1)},
        }},
    };
    // clang-format on
}
