// What a tap does in the falafel kitchen: its stations as the registry holds
// them, the toppings, and the two first-level tutorials.
#include "core/popup_effects.h"
#include "core/sound.h"
#include "core/tap_test.h"
#include "engine/actions_interval.h"
#include "engine/random.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/looks.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/framework/station_parts.h"
#include "trucks/framework/tap_motions.h"
#include "trucks/framework/topping_rules.h"
#include "trucks/t09_falafel/t9_falafel.h"
#include "trucks/t09_falafel/t9_kitchen_parts.h"

using namespace engine;
using namespace t9parts;

namespace {

// How the toppings come on: a sauce slides down from above its place onto
// it, the cheese drops from 20 above, piece after piece, and the cucumber
// grows in, piece after piece.
ToppingMotion kSauceSlides(float above) {
    // The offset is measured from the sauce's resting place, so a larger value means a faster
    // slide, as the time stays 0.2 s. The falafel sauce uses 30 and the slice sauce 28.
    return {.entry = {.from = Vec2(0, above), .slide = 0.2f, .easeSlide = true}};
}
const ToppingMotion kCheeseDrops{
    .entry = {.from = Vec2(0, 20), .slide = 0.12f, .easeSlide = true, .stagger = 0.02f}};
// No offset or slide is given, so the pieces grow where they lie instead of travelling there.
const ToppingMotion kCucumberGrows{.entry = {.grow = 0.1f, .stagger = 0.02f}};

}  // namespace

// Needs the maker and plates already built, since the stations are given their pointers. The
// plates are the maker's targets, and both stations carry the same item number, 8.
void T9_Falafel::registerRollStations() {
    Station maker{StationRole::Machine, {rollMaker}, 8};
    maker.targets = rowOf(rollPlates);
    maker.barScale = 1.0f;
    maker.tap = [this](MSSprite* m) { rollMakerTap(m); };
    stations.add(maker);
    Station plates = dishRow(this, rowOf(rollPlates), 8, false, "pick 3_common.mp3", kRollRules);
    // A tap on any roll plate serves the first ready roll.
    plates.tap = [this](MSSprite* tapped) {
        // A plate must be visible, fully opaque, not busy and ready to be served in place of the
        // tapped one. The lowest slot wins, so rolls leave in slot order.
        for (MSSprite* p : rollPlates)
            if (p->isVisible() && p->getOpacity() == 255 && !p->getIsBusy() && p->getIsItemReady())
                return serveOrThrow(p, false);
        // Reached only when no plate passed the test, so the tapped plate is handled as it is.
        serveOrThrow(tapped, false);
    };
    stations.add(plates);
}

// Registers the machines, which get no tap of their own here, and the glasses, which are marked as
// filling themselves.
void T9_Falafel::registerDrinkStations() {
    Station machines{StationRole::Machine, rowOf(drinkMachines), 2};
    machines.barScale = 1.0f;
    machines.reset = SlotReset::NoChildren;
    stations.add(machines);
    Station glasses =
        dishRow(this, rowOf(drinkGlasses), 2, false, "pick 4_common.mp3", kPotionRules);
    glasses.selfFilling = true;
    glasses.afterReset = [this](MSSprite* glass) {
        // The glass's index is its slot, 0 to 2, and picks the fill that belongs to it.
        MSSprite* fill = drinkFills[glass->getIndex()];
        fill->stopAllActions();
        fill->setVisible(false);
        for (Node* c : glass->getChildren()) {
            if (c->getTag() == kPotion) c->setVisible(true);
            if (c->getTag() != kWobble) continue;
            c->stopAllActions();
            // A wobble stopped midway can leave the part out of place, so it is put back before it
            // starts looking around again.
            c->setPosition(pivotedHome(c));
            c->setVisible(true);
            lookAround(c, (Random::get().rand() % 2 == 0) ? 2.0f : 3.0f, 0);  // a pause drawn anew
        }
        // Comes last, when the old fill is already stopped and hidden, so the lines above cannot
        // undo what this call starts.
        DrinkAction();
    };
    stations.add(glasses);
}

// The storage feeds fryerLine, the fryers hand over to the plates through fryerPlating, and both
// toppings go onto those same plates. The line and the plating are passed by address, so they must
// stay in place as long as the stations are in use.
void T9_Falafel::registerFalafelStations() {
    stations.add(feedingStorage(this, falafelStorage, 26, &fryerLine));
    stations.add(toppingTapRow(this, cucumberSauceStorage, rowOf(falafelPlates), kCucumberSauceRule,
                               "cream add.mp3", kSauceSlides(30)));
    stations.add(toppingTapRow(this, cucumberStorage, rowOf(falafelPlates), kCucumberRule,
                               "extra item add.mp3", kCucumberGrows));
    Station cookers =
        cookerRow(this, rowOf(fryers), 1, rowOf(falafelPlates), kFalafel, &fryerPlating);
    cookers.barScales = {1.0f, 0.88f, 0.79f};  // the farther fryers are drawn smaller
    cookers.afterReset = [](MSSprite* fryer) {
        // Either child may be absent, in which case its step is skipped.
        if (Node* oil = fryer->getChildByTag(slot::kKeepShown)) oil->setScale(0.95f);
        // The clip and the emitter inside it carry the same tag: the first lookup finds the clip,
        // and restartParticles then searches within it.
        if (Node* clip = fryer->getChildByTag(kSmallBubbles)) restartParticles(clip, kSmallBubbles);
    };
    stations.add(cookers);
    // Unlike the rolls and potions, these dishes pass true here, so they can be thrown away as
    // well as served.
    stations.add(dishRow(this, rowOf(falafelPlates), 4, true, "pick 1_common.mp3", kFalafelRules));
}

// Follows the same path as the falafel, from storage through toasterLine and toasterPlating to the
// plates, with its own sauce and cheese.
void T9_Falafel::registerBreadStations() {
    stations.add(feedingStorage(this, breadStorage, 17, &toasterLine));
    stations.add(toppingTapRow(this, redSauceStorage, rowOf(breadPlates), kRedSauceRule,
                               "cream add.mp3", kSauceSlides(28)));
    stations.add(toppingTapRow(this, cheeseStorage, rowOf(breadPlates), kCheeseRule,
                               "extra item add.mp3", kCheeseDrops));
    Station toasterRow =
        cookerRow(this, rowOf(toasters), 0, rowOf(breadPlates), kToast, &toasterPlating);
    // One bar scale serves the whole row, where the fryers need one for each slot.
    toasterRow.barScale = 1.0f;
    stations.add(toasterRow);
    stations.add(dishRow(this, rowOf(breadPlates), 3, true, "pick 2_common.mp3", kBreadRules));
}

// Fills the two scripts, whose rows follow the order of play: seat a customer and point at the
// first tap, show no hand while the food cooks, then point at what is ready. Rows must keep pace
// with the hint steps; the roll script has three because rollMakerTap and rollStep each move on by
// one. The falafel order ends with two rows, one for its plate and one for the first glass.
void T9_Falafel::buildTutorials() {
    using F = TutorialRow::First;
    // These are addresses of the members, not the sprites they hold, so taking them needs no
    // sprite to exist.
    MSSprite* const* toaster0 = &toasters[0];
    MSSprite* const* fryer0 = &fryers[0];
    MSSprite* const* breadPlate0 = &breadPlates[0];
    MSSprite* const* falafelPlate0 = &falafelPlates[0];
    MSSprite* const* glass0 = &drinkGlasses[0];
    MSSprite* const* roll0 = &rollPlates[0];
    // Roll plates are anchored at the middle of their lower edge, so the hint is raised by half
    // the height to reach the plate's centre: a height of 80 gives 40. Without the roll recipe
    // there is no plate to measure and the lift is 0.
    const float rollLift =
        rollPlates[0] ? 0.5f * rollPlates[0]->getContentSize().height : 0;  // in its parent's space
    const char* slice = "Customer wants a Spooky Slice. Let's get cooking!";
    const char* falafel = "Customer wants a Falafel. Let's get cooking!";
    const char* roll = "Customer wants a Mummy Cream. Let's get cooking!";
    // clang-format off
    scripts = {
        {504, {
            {.first = F::SeatCustomer, .seat = 3, .hintIdentity = 14, .target = at(&breadStorage), .showMessage = true, .message = slice, .highlightSeat = 3},
            {.target = at(toaster0), .showHand = false, .showCircle = false},
            {.hintIdentity = 17, .target = at(toaster0)},
            {.hintIdentity = 20, .target = at(breadPlate0), .message = "", .title = "", .highlightSeat = 3},
            {.first = F::SeatCustomer, .seat = 0, .hintIdentity = 23, .target = at(&falafelStorage), .showMessage = true, .message = falafel, .highlightSeat = 0},
            {.target = at(fryer0), .offsetY = 20, .showHand = false, .showCircle = false},
            {.hintIdentity = 26, .target = at(fryer0), .offsetY = 20},
            {.hintIdentity = 29, .target = at(falafelPlate0), .message = "", .title = "", .highlightSeat = 0},
            {.hintIdentity = 11, .target = at(glass0), .message = "", .title = "", .highlightSeat = 0},
        }},
        {508, {
            {.first = F::SeatCustomer, .seat = 1, .hintIdentity = 4, .target = at(&rollMaker), .showMessage = true, .message = roll, .highlightSeat = 1},
            {.target = at(&rollMaker), .showHand = false, .showCircle = false},
            {.hintIdentity = 5, .target = at(roll0), .offsetY = rollLift, .message = "", .title = "", .highlightSeat = 1},
        }},
    };
    // clang-format on
}
