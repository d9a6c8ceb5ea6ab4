// The tart kitchen's drink machine: it mixes tang for every empty glass at
// once, the glasses pop up filled and the lemon goes on a filled glass.
#include "core/custom_actions.h"
#include "core/globals.h"
#include "core/popup_effects.h"
#include "core/sound.h"
#include "core/tap_test.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "trucks/framework/glass_machine.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/looks.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/framework/station_parts.h"
#include "trucks/framework/tap_motions.h"
#include "trucks/t11_tartshop/t11_cfg.h"
#include "trucks/t11_tartshop/t11_item_ids.h"
#include "trucks/t11_tartshop/t11_kitchen_parts.h"
#include "trucks/t11_tartshop/t11_looks.h"
#include "trucks/t11_tartshop/t11_station_ids.h"
#include "trucks/t11_tartshop/t11_tart_shop.h"

using namespace engine;
using namespace t11parts;
using namespace t11looks;

namespace {

// Numbered from slot 0; the glasses stand on their bottom edges.
const SpriteRowSpec kTangGlasses{.picture = "QorT11_DrinkGlass1.png",
                                 .at = {Vec2(95, 190), Vec2(162, 245), Vec2(224, 300)},
                                 .scale = {1.0f, 0.94f, 0.9f},
                                 .firstIdentity = t11station::kGlass1,
                                 .z = {9, 8, 7},
                                 .item = t11item::kMixture,
                                 .firstSlot = 0,
                                 .anchor = {0.5f, 0}};

// The dish's pictures turn and grow about their centres.
constexpr Vec2 kMid = kCentrePivot;
// Pictures with the same tag make up one part: entries 2 and 5 are the tang, 3 and 4 the lemon, so
// a rule that names one tag means both of its pictures.
constexpr DishLayer kGlassLayers[] = {
    {2, kTang, 1, kMid}, {3, kLemon, 1, kMid}, {4, kLemon, 1, kMid}, {5, kTang, 1, kMid}};

// A lemon slice drops 30 onto its place over 0.1 s, unseen for 0.1 s first.
const PartEntry kSliceDrops{.slide = {.from = Vec2(0, 30), .time = 0.1f}, .pace = {.delay = 0.1f}};
void lemonSlice(MSSprite* piece, int) {
    atRest(piece);
    enterPart(piece, kSliceDrops);
}

}  // namespace

// Without the recipe nothing below runs, so the machine, the glasses and the tap list stay as they
// were. With it the order matters: sprites first, then their scales, then the batch machine and
// the stations that are handed those sprites.
void QorT11_TartShop::setupDrink() {
    if (!owned(t11recipe::kStrawberryTang)) return;
    drinkMachine =
        stationSprite(playArea, "QorT11TA_DrinkMachine1.png",
                      {.at = Vec2(110, -17), .z = 10, .identity = t11station::kDrinkMachine});
    // Scaling works about the anchor, so with the bottom centre as anchor the machine's foot stays
    // put while onStart makes the body wobble.
    drinkMachine->setAnchorPoint(Vec2(0.5f, 0));
    cornerLayer(drinkMachine, "QorT11TA_DrinkMachine2.png",
                {.at = Vec2(39, 67), .z = 1, .tag = slot::kRaw, .visible = false});
    fillBar = barFill(drinkMachine, "QorT11TA_DrinkMachine4.png", Vec2(0.5f, 0), 1, 0);
    fillBar->setPosition(Vec2(81, 123));
    fillBar->setTag(slot::kKeepShown);
    layerOn(drinkMachine, "QorT11TA_DrinkMachine3.png", {.z = 1, .tag = slot::kKeep});

    lemon = storageOf(cfg(), "QorT11_Lemon", 9,
                      {.at = Vec2(270, 54),
                       .z = 10,
                       .identity = t11station::kLemonStorage,
                       .lockItem = t11item::kLemon});
    createTPSprite(playArea, "QorT11_DrinkGlassTray.png", Vec2(180, 267), 5);
    tangGlasses = spriteRow(kTangGlasses, "QorT11_DrinkGlass", kGlassLayers);
    // Read before the loop at the end shrinks the glasses to 0. Taken after it, these scales would
    // all be 0 and fillGlass would grow a glass to nothing.
    glassScales = scalesOf(tangGlasses);
    drinkTapList = {tangGlasses[0], tangGlasses[1], tangGlasses[2], lemon};

    BatchMachine::Hooks hooks;
    hooks.hintWhenDone = false;
    hooks.onStart = [this](float t) {
        runAction(SoundAction::create("mixer run_truck 1.mp3", t, 0));
        // One swing takes 0.1 s and repeats without end, so the scale can be anywhere from 0.99 to
        // 1.01 when a run is over. The machine's reset callback puts 1 back.
        drinkMachine->runAction(RepeatForever::create(
            Sequence::create(ScaleTo::create(0.05f, 0.99f), ScaleTo::create(0.05f, 1.01f))));
        forChildren(drinkMachine, slot::kRaw, [](Node* mixture) {
            mixture->stopAllActions();
            mixture->setOpacity(255);
            mixture->setVisible(true);
            mixture->setScale(1);
            if (Action* a = forEver("mixtureFrm")) mixture->runAction(a);
        });
        fillBar->stopAllActions();
        fillBar->setPercentage(0);
        fillBar->setOpacity(255);
        fillBar->setVisible(true);
        // The two shares add up to the run time t. For t = 5 the bar waits 0.5 s, then fills for
        // 4.5 s and is full just as the run ends.
        fillBar->runAction(Sequence::create(DelayTime::create(0.1f * t),
                                            ProgressFromTo::create(0.9f * t, 0, 100)));
    };
    hooks.fillDish = [this](MSSprite* glass) { fillGlass(glass); };
    hooks.onDone = [this] { resetItem(drinkMachine); };
    BatchOptions options;
    options.openHoldersOnly = true;
    drinkLine =
        BatchMachine(this, cfg(), t11item::kMixture, drinkMachine, tangGlasses, hooks, options);
    registerDrinkStations();
    lockRow(kTangGlasses, tangGlasses, cfg());
    // An empty glass is a glass at scale 0, the same state glassReset leaves behind. This comes
    // last, after the home scales have been read.
    for (MSSprite* glass : tangGlasses) glass->setScale(0);
}

// The tang shows in the glass, which pops up in turn, 0.1 s after the one before.
void QorT11_TartShop::fillGlass(MSSprite* glass) {
    // The tang must lie in the glass before updateRecipe below looks at it: tang alone fits rule
    // 510, and a lemon added later makes it 511.
    addPart(glass, kTang);
    // The slot index picks the home scale, so it has to lie in 0 to 2, the range of the row.
    const float s = glassScales[glass->getIndex()];
    glass->stopAllActions();
    glass->setScale(0);
    glass->setVisible(false);
    glass->setActionStep(glass->getActionStep() + 1);
    updateRecipe(glass);
    // Slot 2 with home scale 0.9 waits 0.2 s, shows, stretches to 1.08 by 0.72, then to 0.72 by
    // 1.08, and rests at 0.9 after 0.5 s in all.
    glass->runAction(Sequence::create(DelayTime::create(0.1f * float(glass->getIndex())),
                                      Show::create(), ScaleTo::create(0.1f, 1.2f * s, 0.8f * s),
                                      ScaleTo::create(0.1f, 0.8f * s, 1.2f * s),
                                      ScaleTo::create(0.1f, s)));
}

// Runs after the sprites and glassScales are set, since the stations are given the glasses and the
// address of that vector. The callbacks reach the fill bar and the batch machine through this
// object when they are called.
void QorT11_TartShop::registerDrinkStations() {
    // An emptied glass waits unseen and asks the machine for the next run.
    addGlassMachine(
        this, stations,
        {.machines = {drinkMachine},
         .glasses = rowOf(tangGlasses),
         .item = t11item::kMixture,
         .machineReset = {.after =
                              [this](MSSprite* m) {
                                  // Undoes what onStart did to the machine: the wobble's leftover
                                  // scale, and the bar, which would otherwise stay in sight, full,
                                  // between runs.
                                  m->setScale(1);
                                  fillBar->setVisible(false);
                                  fillBar->setPercentage(0);
                              }},
         .machineCooking = {.barScale = 1.0f},
         .glass = {.throwable = false,
                   .rules = &kTangRules,
                   .partItems = {{kTang, t11item::kTangGlass}, {kLemon, t11item::kLemon}}},
         .glassReset = {.after =
                            [](MSSprite* glass) {
                                // Back to the unseen state of an empty glass; fillGlass brings the
                                // scale up again from 0.
                                glass->setScale(0);
                                playSound("pick 6_common.mp3", false);
                            }},
         .filling = {.start = [this] { return drinkLine.start(); }}});
    // The lemon's rule asks for tang and allows one portion, so an empty glass takes no lemon.
    stations.add(toppingStation({lemon, rowOf(tangGlasses), &glassScales, &kLemonRule,
                                 "extra item add.mp3", lemonSlice, jumpSlow}));
}
