/*
 * Builds the potion and roll stations, runs their work, and lists the truck's sounds, animation
 * frames and progress bar places. buildStations sets up potions and rolls first and leaves falafel
 * and slices to a later part. The potion and roll set-ups return early when their recipe is not
 * owned, leaving their sprite pointers null and their lists empty. A pour runs through the hooks
 * of drinkLine, from the tilted spout to the counted glass, and an emptied glass is refilled. A
 * roll run goes from rollMakerTap through a timed callback to rollStep, which fills the plates
 * that rollPlateTap serves.
 */
#include "trucks/t09_falafel/t9_falafel.h"

#include <cstdlib>
#include <string>
#include <tuple>

#include "core/custom_actions.h"
#include "core/globals.h"
#include "core/item.h"
#include "core/popup_effects.h"
#include "core/sound.h"
#include "core/style.h"
#include "core/tap_test.h"
#include "engine/actions_ease.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/random.h"
#include "engine/skeleton.h"
#include "engine/staged_build.h"
#include "trucks/framework/clip.h"
#include "trucks/framework/glass_machine.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/looks.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/framework/station_parts.h"
#include "trucks/framework/tap_motions.h"
#include "trucks/t09_falafel/t9_cfg.h"
#include "trucks/t09_falafel/t9_item_ids.h"
#include "trucks/t09_falafel/t9_kitchen_parts.h"
#include "trucks/t09_falafel/t9_station_ids.h"

using namespace engine;
using namespace t9parts;
using namespace t9station;

namespace {

// Glass and roll-maker children.
constexpr int kSpout = 1021;
// Shared by the maker's layers 2 to 4, so one tag finds all the moving parts of a run.
constexpr int kRolling = 1018;
// The layer under this tag stays hidden except during a run of the maker.
constexpr int kGlow = 1019;
constexpr int kPour = 1023;  // a glass's pouring stream
// Where a glass's potion starts, below the glass's shape, before it rises.
constexpr Vec2 kFillLow{4, -40};

// The rows, front to back, numbered from slot 0.
const SpriteRowSpec kRollPlates{.picture = "T9FF_CreamRollPlate1.png",
                                .at = {Vec2(233, 175), Vec2(309, 202), Vec2(346, 278)},
                                .scale = {0.94f, 0.94f, 0.94f},
                                .firstIdentity = t9station::kRollPlate1,
                                .z = {9, 8, 7},
                                .item = t9item::kRollMaker,
                                .firstSlot = 0,
                                .anchor = {0.5f, 0}};

// One potion machine with its spout, which tilts about its own point as it pours.
MSSprite* buildDrinkMachine(MSSprite* drinkBase, int j) {
    // Slot j here belongs with slot j of the glass row: slot 0 is the rightmost, at x 243 with its
    // glass at x 275, and slot 2 the leftmost, at 54 with its glass at 85. Keep both tables in the
    // same order, since a pour tilts the spout of machine j and fills glass j.
    const SpriteRowSpec machineRow{.picture = "T9FF_DrinkMachine1.png",
                                   .at = {Vec2(243, 108), Vec2(144, 108), Vec2(54, 108)},
                                   .scale = {1.0f, 1.0f, 1.0f},
                                   .firstIdentity = kDrinkMachine1,
                                   .z = {5, 5, 5},
                                   .firstSlot = 0};
    MSSprite* machine = rowSprite(drinkBase, machineRow, j);
    pivotAt(layerOn(machine, "T9FF_DrinkMachine2.png", {.z = 1, .tag = kSpout}),
            Vec2(0.65f, 0.58f));
    layerOn(machine, "T9FF_DrinkMachine3.png", {.z = 1, .tag = slot::kKeep});
    return machine;
}

}  // namespace

// The pour, bake and pick-up names are repeated as literals where they are played or registered,
// so a renamed sound has to change in both places.
std::vector<std::string> T9_Falafel::truckSounds() const {
    return {"drink pour_truck 2.mp3", "stick bake_truck 9.mp3",  "crab fry_truck 3.mp3",
            "cream add.mp3",          "extra item add.mp3",      "toaster run_truck 9.mp3",
            "pick 4_common.mp3",      "pick 3_common.mp3",       "pick 1_common.mp3",
            "pick 2_common.mp3",      "DUSTBIN THROW_COMMON.mp3"};
}

// The T9FF_DrinkFrame range has to match the loop in buildCauldron, 0 to 30, just as the water and
// wave ranges match the loops of the scenery.
std::vector<std::string> T9_Falafel::truckTextures() const {
    return numberedNames({{"CommonProgressFire", 1, 10},
                          {"T9FF_WaterFrame", 0, 15},
                          {"T9FF_WaveFrame", 0, 14},
                          {"T9FF_DrinkFrame", 0, 30},
                          {"T9FF_OilFrame", 0, 15}});
}

// Keyed by station identity, not by slot. Within a row the entries follow the slots, so the potion
// bars run from right to left, x 305, 214, 123, like their machines.
std::vector<std::pair<int, Vec2>> T9_Falafel::barPositions() const {
    return {{kRollMaker, {135, 308}},     {kDrinkMachine1, {305, 145}},
            {kDrinkMachine2, {214, 145}}, {kDrinkMachine3, {123, 145}},
            {kToaster1, {958, 216}},      {kToaster2, {921, 282}},
            {kToaster3, {889, 347}},      {kFryer1, {381, 230}},
            {kFryer2, {392, 303}},        {kFryer3, {403, 366}}};
}

// The potion and the rolls, then in a frame of their own the falafel and
// the slices.
void T9_Falafel::buildStations() {
    // The potion and roll set-ups must not rely on falafel or slice sprites, which are built only
    // in the later part.
    setupDrink();
    setupRollcream();
    buildPart([this] {
        setupFalafel();
        setupBread();
    });
}

// The potion glasses are not in these lists; directServe hands them out instead. A roll list whose
// recipe is not owned is empty.
std::vector<std::vector<MSSprite*>> T9_Falafel::tapOrder() const {
    return {rollSprites, falafelSprites, breadSprites};
}

// --- Witch potion -------------------------------------------------------------

void T9_Falafel::setupDrink() {
    if (!owned(t9recipe::kWitchPotion)) return;
    buildCauldron();
    // Drawn once, before the loop, so the three glasses share one pause of 2 or 3 seconds at
    // first. Only an emptied glass draws its own.
    wobblePause = (Random::get().rand() % 2 == 0) ? 2.0f : 3.0f;
    for (int j = 0; j < 3; ++j) {
        drinkMachines[j] = buildDrinkMachine(drinkBase, j);
        drinkGlasses[j] = buildDrinkGlass(j);
    }
    // Both rows are locked against the same item, so a machine and its glass open together.
    lockSlotsAbove(drinkMachines, cfg(), t9item::kWitchPotionMaker);
    lockSlotsAbove(drinkGlasses, cfg(), t9item::kWitchPotionMaker);
    drinkGlassList = rowOf(drinkGlasses);
    // The start callback registered here reads drinkLine only when it is called, so it must not be
    // called before setUpDrinkLine has assigned the line.
    registerDrinkStations();
    setUpDrinkLine();
}

// The cauldron's base and its front parts, its brew rising and sinking in its frame.
void T9_Falafel::buildCauldron() {
    drinkBase = createTPSprite(playArea, "T9FF_DMBase1.png", Vec2(223, 123), 2);
    // Pieces 2 to 5 share one z. Piece 3 is the brew and is the only one that needs its own
    // corner, a frame loop and a clip.
    for (int i = 2; i <= 5; ++i) {
        if (i == 3) {
            // The brew lies by its corner at (59, 114), bubbling in its frames.
            cornerLayer(drinkBase, numbered("T9FF_DMBase", i),
                        {.at = Vec2(59, 114), .z = 10, .tag = slot::kKeep})
                ->runAction(frameLoop("T9FF_DrinkFrame", 0, 30));
            // The cauldron's brew rises and sinks inside its frame.
            ClippingNode* brew =
                pictureClip(drinkBase, "T9FF_DrinkFrame0.png", Vec2(166, 144), 10, 0.1f);
            brew->setTag(slot::kKeep);
            // Both streams are children of the clip, so particles that drift outside the frame
            // picture's shape are cut off.
            emitter(brew, "T9_DrinkMDown.plist", {.at = Vec2(-2, -29), .running = true});
            emitter(brew, "T9_DirnkMUp.plist", {.at = Vec2(-1, -29), .running = true});
        } else {
            cornerLayer(drinkBase, numbered("T9FF_DMBase", i), {.z = 10, .tag = slot::kKeep});
        }
    }
}

// One potion glass: the potion pouring in and rising inside the glass's shape, and its
// part that wobbles in place.
MSSprite* T9_Falafel::buildDrinkGlass(int j) {
    const SpriteRowSpec glassRow{.picture = "T9FF_DrinkGlass1.png",
                                 .at = {Vec2(275, 73), Vec2(177, 73), Vec2(85, 73)},
                                 .scale = {1.0f, 1.0f, 1.0f},
                                 .firstIdentity = kDrinkGlass1,
                                 .z = {2, 2, 2},
                                 .firstSlot = 0};
    MSSprite* glass = rowSprite(drinkBase, glassRow, j);
    layerOn(glass, "T9FF_DrinkGlass2.png", {.z = 1, .tag = slot::kKeep});
    // A finished pour sets this layer's action step to 1, which is how the potion gets into the
    // glass's recipe.
    layerOn(glass, "T9FF_DrinkGlass3.png", {.z = 1, .tag = kPotion});
    // The potion pours from the spout and rises inside the glass's shape.
    emitter(glass, "T9_DrinkPour.plist", {.at = Vec2(37, 94), .z = 1, .tag = kPour});
    ClippingNode* inside = pictureClip(glass, "T9FF_DrinkINGlass.png", Vec2(37, 59), 1, 0.1f);
    // The fill is the same picture that shapes the clip, so it shows only as far as it has risen
    // into that shape, from (4, -40) up to (0, 0).
    drinkFills[j] = createTPSprite(inside, "T9FF_DrinkINGlass.png", kFillLow, 0);
    drinkFills[j]->setVisible(false);
    // The bubbles hang on the fill, not on the glass, so they rise with it and are hidden with it
    // although the emitter is already running.
    emitter(drinkFills[j], "T9_DGlassBubble.plist", {.at = Vec2(30, 6), .running = true});
    layerOn(glass, "T9FF_DrinkGlass4.png", {.z = 1, .tag = slot::kKeep});
    MSSprite* wobblePart = layerOn(glass, "T9FF_DrinkGlass5.png", {.z = 1, .tag = kWobble});
    pivotAt(wobblePart, Vec2(0.32f, 0.38f));  // it wobbles about its point, in place
    // The last argument is 0, 0.05 and 0.1 for the three glasses, which keeps them from wobbling
    // in step.
    lookAround(wobblePart, wobblePause, j * 0.05f);
    return glass;
}

// Each machine pours into its own glass: the spout tilts for the pour and the
// potion rises in the glass; done, the glass's potion counts.
void T9_Falafel::setUpDrinkLine() {
    PerSlotFiller::Hooks hooks;
    hooks.hintWhenDone = false;
    // The one time t drives the sound, the spout and the rising fill, so they end together. With t
    // = 3 the spout takes 0.01 s to tilt, holds for 3 s and is upright again at 3.02 s.
    hooks.onStart = [this](int j, float t) {
        runAction(SoundAction::create("drink pour_truck 2.mp3", t, 0));
        forChildren(drinkMachines[j], kSpout, [t](Node* spout) {
            // An earlier pour may have been cut short with the spout still tilted, so its actions
            // are stopped and it is set upright before the new tilt.
            spout->stopAllActions();
            spout->setScale(1);
            spout->setRotation(0);
            spout->runAction(Sequence::create(RotateTo::create(0.01f, -60), DelayTime::create(t),
                                              RotateTo::create(0.01f, 0)));
        });
        restartParticles(drinkGlasses[j], kPour);
        MSSprite* fill = drinkFills[j];
        fill->stopAllActions();
        // MoveTo starts from wherever the node is. Without this reset a refill would begin at (0,
        // 0), where the last pour ended, and nothing would be seen to rise.
        fill->setPosition(kFillLow);
        fill->setVisible(true);
        fill->runAction(MoveTo::create(t, Vec2()));
    };
    hooks.onDone = [this](int j) {
        stopParticles(drinkGlasses[j], kPour);
        // The step is set on the potion layers before updateRecipe runs, so the recipe is worked
        // out from a full glass.
        forChildren(drinkGlasses[j], kPotion, [](Node* c) {
            if (auto* s = dynamic_cast<MSSprite*>(c)) s->setActionStep(1);
        });
        updateRecipe(drinkGlasses[j]);
    };
    // drinkGlassList has to be filled by now. The hooks index the member arrays by the same j that
    // the line gives its slots.
    drinkLine =
        PerSlotFiller(this, cfg(), t9item::kWitchPotionMaker, drinkMachines, drinkGlassList, hooks);
}

void T9_Falafel::registerDrinkStations() {
    // Returns a glass to its waiting look after a reset. It relies on getIndex being the glass's
    // slot, 0 to 2, because that also picks the fill.
    auto emptied = [this](MSSprite* glass) {
        MSSprite* fill = drinkFills[glass->getIndex()];
        fill->stopAllActions();
        fill->setVisible(false);
        for (Node* c : glass->getChildren()) {
            if (c->getTag() == kPotion) c->setVisible(true);
            if (c->getTag() != kWobble) continue;
            c->stopAllActions();
            // Stopping a wobble midway can leave the part off its place, so it goes back home
            // before the next wobble starts.
            c->setPosition(pivotedHome(c));
            c->setVisible(true);
            lookAround(c, (Random::get().rand() % 2 == 0) ? 2.0f : 3.0f, 0);  // a pause drawn anew
        }
    };
    // Each of the three glasses starts as play starts; an emptied one refills.
    addGlassMachine(
        this, stations,
        {.machines = rowOf(drinkMachines),
         .glasses = rowOf(drinkGlasses),
         .item = t9item::kWitchPotionMaker,
         .machineReset = {.kind = SlotReset::NoChildren},
         .machineCooking = {.barScale = 1.0f},
         .glass = {.pickUpSound = "pick 4_common.mp3", .throwable = false, .rules = &kPotionRules},
         .glassReset = {.after = emptied},
         .filling = {.start = [this] { return drinkLine.start(); },
                     .atPlay = 3,
                     .refills = Refill::Always}});
}

// --- Mummy rolls -------------------------------------------------------------

void T9_Falafel::setupRollcream() {
    // When the recipe is not owned, rollMaker and the plates stay null, which is why
    // buildTutorials tests rollPlates[0] before it reads a height.
    if (!owned(t9recipe::kMummyRoll)) return;
    rollMaker = stationSprite(playArea, "T9FF_CreamRollM1.png",
                              {.at = Vec2(206, 308), .z = 5, .identity = kRollMaker});
    createTPSprite(playArea, "T9FF_CRDecor.png", Vec2(161, 238), 5);
    layers(rollMaker, "T9FF_CreamRollM", 2, 4, kRolling, false);
    layerOn(rollMaker, "T9FF_CreamRollM5.png", {.z = 1, .tag = kGlow, .visible = false});
    layerOn(rollMaker, "T9FF_CreamRollM6.png", {.z = 1, .tag = slot::kKeep});
    rollPlates = spriteRow(kRollPlates);
    for (MSSprite* plate : rollPlates) {
        layerOn(plate, "T9FF_CreamRollPlate2.png", {.z = 1, .tag = slot::kKeep});
        // The roll's decorations grow about their own points.
        const Vec2 decorPivot[4] = {{0.35f, 0.8f}, {0.26f, 0.75f}, {0.68f, 0.9f}, {0.58f, 0.88f}};
        for (int k = 3; k <= 8; ++k) {
            // Pictures 3 and 6 are the rolls; 4, 5, 7 and 8 are their decorations. All start
            // hidden until rollStep drops them in.
            const bool roll = k == 3 || k == 6;
            MSSprite* part = layerOn(plate, numbered("T9FF_CreamRollPlate", k),
                                     {.z = 1, .tag = roll ? kRoll : kRollDecor, .visible = false});
            // Closes the gap that picture 6 leaves in the numbering: k = 4, 5, 7, 8 take pivots 0,
            // 1, 2, 3.
            if (!roll) pivotAt(part, decorPivot[k < 6 ? k - 4 : k - 5]);
        }
        layerOn(plate, "T9FF_CreamRollPlate9.png", {.z = 1, .tag = slot::kKeep});
    }
    lockRow(kRollPlates, rollPlates, cfg());
    rollSprites = {rollMaker, rollPlates[0], rollPlates[1], rollPlates[2]};
    registerRollStations();
}

// Starts a run of the maker. The busy flag holds from here until rollStep, so taps during a run do
// nothing.
void T9_Falafel::rollMakerTap(MSSprite* maker) {
    if (maker->getIsBusy()) return;
    maker->setIsBusy(true);
    // In the roll tutorial this leaves the row that points at the maker for the one without a
    // hand; the call in rollStep then moves on to the plate.
    nextHintStep();
    const Item it = cfg()->getItemDetails(t9item::kRollMaker);
    const float t = cookDuration(float(listAt(it.time, it.level, 7)), HintCook::HalfItemTime);
    runAction(SoundAction::create("stick bake_truck 9.mp3", t, 0));
    // The glow flickers between two opacities, each fade's time drawn once.
    Random& rnd = Random::get();
    const float fadeDown = float(rnd.uniformReal(0.2, 0.3));
    const float fadeUp = float(rnd.uniformReal(0.2, 0.3));
    float k = 0;
    for (Node* child : maker->getChildren()) {
        const Vec2 home = centreOf(maker);
        if (child->getTag() == kRolling) {
            child->stopAllActions();
            child->setVisible(false);
            child->setPosition(home + Vec2(0, 30));
            child->runAction(Sequence::create(DelayTime::create(k), Show::create(),
                                              MoveTo::create(0.1f * t, home),
                                              DelayTime::create(0.9f * t), Hide::create()));
            // The layers start 0.03 s apart and each takes t in all. With t = 5 the third hides at
            // 5.06 s, just after rollStep has run.
            k += 0.03f;
        } else if (child->getTag() == kGlow) {
            child->stopAllActions();
            child->setOpacity(150);
            child->setVisible(true);
            // The opacities are drawn once as well, 40 to 50 for the low end and 140 to 160 for
            // the high end, and then repeat for the whole run.
            child->runAction(RepeatForever::create(
                Sequence::create(FadeTo::create(fadeDown, 40 + rnd.rand() % 11),
                                 FadeTo::create(fadeUp, 140 + rnd.rand() % 21))));
            // This only hides the glow. The endless fade goes on unseen until the next run stops
            // it above.
            child->runAction(Sequence::create(DelayTime::create(t), Hide::create()));
        }
    }
    // The end of the run is an action on the maker itself, so stopping the maker's actions midway
    // would also drop rollStep and its clearing of the busy flag.
    maker->runAction(
        Sequence::create(DelayTime::create(t), CallFunc::create([this] { rollStep(); })));
    startItemProgress(maker, t);
}

// Every free roll plate gets a roll; with none free the run makes nothing.
void T9_Falafel::rollStep() {
    rollMaker->setIsBusy(false);
    nextHintStep();
    for (MSSprite* plate : rollPlates) {
        // A plate that still holds a roll keeps it, and one that is not fully opaque is passed
        // over as not in use.
        if (plate->getIsItemReady() || plate->getOpacity() != 255) continue;
        plate->setActionStep(1);
        TapEffect(plate);
        for (int tag : {kRoll, kRollDecor})
            forChildren(plate, tag, [tag](Node* c) {
                // The cast relies on setupRollcream giving these two tags to MSSprite layers only.
                auto* part = dynamic_cast<MSSprite*>(c);
                const Vec2 home = pivotedHome(part);
                part->stopAllActions();
                part->setActionStep(1);
                part->setPosition(home + Vec2(0, 30));
                part->setVisible(true);
                // Rolls just drop 30 in 0.12 s. Decorations then spin twice about their pivots,
                // and since 720 degrees is two whole turns they finish at the angle they began
                // with.
                if (tag == kRoll)
                    part->runAction(MoveTo::create(0.12f, home));
                else
                    part->runAction(
                        Sequence::create(MoveTo::create(0.12f, home), RotateBy::create(0.7f, 720)));
            });
        // Runs after every part of the plate has its step, so the recipe sees the whole roll.
        updateRecipe(plate);
    }
}

// A tap on any roll plate serves the first ready roll.
void T9_Falafel::rollPlateTap(MSSprite* tapped) {
    // With plate 0 empty and plates 1 and 2 ready, a tap on plate 2 serves plate 1. If no plate
    // passes the test, the tapped one itself goes to serveOrThrow.
    for (MSSprite* p : rollPlates)
        if (p->isVisible() && p->getOpacity() == 255 && !p->getIsBusy() && p->getIsItemReady())
            return serveOrThrow(p, false);
    serveOrThrow(tapped, false);
}

void T9_Falafel::registerRollStations() {
    stations.add({.role = StationRole::Machine,
                  .slots = {rollMaker},
                  .item = t9item::kRollMaker,
                  .tap = [this](MSSprite* m) { rollMakerTap(m); },
                  .output = {.targets = rowOf(rollPlates)},
                  .cooking = {.barScale = 1.0f}});
    stations.add(dishRow(
        this,
        {.dishes = rollPlates,
         .item = t9item::kRollMaker,
         .tap = [this](MSSprite* tapped) { rollPlateTap(tapped); },
         .dish = {.pickUpSound = "pick 3_common.mp3", .throwable = false, .rules = &kRollRules}}));
}

// --- Shared ------------------------------------------------------------------------

std::vector<TruckLayer::UnlockHint> T9_Falafel::unlockHints() const {
    // The pointers are read at the time of the call, so a storage or maker that has not been set
    // up is still null here.
    return {{t9item::kRedSauce, redSauceStorage},
            {t9item::kCucumberSauce, cucumberSauceStorage},
            {t9item::kCucumber, cucumberStorage},
            {t9item::kCheese, cheeseStorage},
            {t9item::kRollMaker, rollMaker}};
}

void T9_Falafel::layers(MSSprite* parent, const char* stem, int from, int to, int tag, bool visible,
                        int z) {
    // Both ends count, so 2 to 4 makes three layers, and a from above to makes none.
    for (int n = from; n <= to; ++n)
        layerOn(parent, numbered(stem, n), {.z = z, .tag = tag, .visible = visible});
}
