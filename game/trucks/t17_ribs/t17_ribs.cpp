/*
 * Puts the kitchen's stations together in a fixed order and runs its coffee and prosciutto sides.
 * A set-up returns at once when its recipe is not owned, which leaves its sprite pointers null,
 * and the serving and tap lists allow for that. Otherwise it makes the sprites, gives a cooking
 * line the hooks that draw each stage, builds the line and registers the stations whose taps and
 * fills drive it. A dish is filled by showing hidden layers that carry a part tag.
 */
#include "trucks/t17_ribs/t17_ribs.h"

#include <string>

#include "core/custom_actions.h"
#include "core/globals.h"
#include "core/item.h"
#include "core/popup_effects.h"
#include "core/sound.h"
#include "core/tap_test.h"
#include "engine/actions_ease.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "trucks/framework/glass_machine.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/looks.h"
#include "trucks/framework/row_specs.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/framework/station_parts.h"
#include "trucks/framework/tap_motions.h"
#include "trucks/framework/topping_rules.h"
#include "trucks/t17_ribs/t17_cfg.h"
#include "trucks/t17_ribs/t17_item_ids.h"
#include "trucks/t17_ribs/t17_kitchen_parts.h"
#include "trucks/t17_ribs/t17_looks.h"
#include "trucks/t17_ribs/t17_station_ids.h"

using namespace engine;
using namespace t17parts;
using namespace t17looks;

namespace {

// The cups and the prosciutto plates, front to back.
const SpriteRowSpec kCups{.picture = "QorT17_CoffeeGlass0.png",
                          .at = {Vec2(109, 225), Vec2(152, 288), Vec2(187, 361)},
                          .scale = {1.0f, 0.95f, 0.9f},
                          .firstIdentity = t17station::kCup1,
                          .z = {4, 3, 2},
                          .item = t17item::kCoffeeMachine};
// The plates go by the oven's item, here and in their dishRow. Only the first identity is given,
// so the three plate ids must stay consecutive in the enum. Depth falls with the scale, so a front
// plate is drawn over the one behind it.
const SpriteRowSpec kPCPlates{.picture = "QorT17_PCPlate0.png",
                              .at = {Vec2(1011, 181), Vec2(970, 258), Vec2(932, 327)},
                              .scale = {1.0f, 0.9f, 0.8f},
                              .firstIdentity = t17station::kProsciuttoPlate1,
                              .z = {4, 3, 2},
                              .item = t17item::kProsciuttoOven};
// The five slices, hidden until a batch bakes.
constexpr DishLayer kPCPlateLayers[] = {{1, kProsciutto, 0, kCentrePivot},
                                        {2, kProsciutto, 0, kCentrePivot},
                                        {3, kProsciutto, 0, kCentrePivot},
                                        {4, kProsciutto, 0, kCentrePivot},
                                        {5, kProsciutto, 0, kCentrePivot}};

// The prosciutto oven at rest: the door open, the light off, no tray,
// nothing baked.
void ovenAtRest(MSSprite* o) {
    o->setVisible(true);
    o->setScale(1);
    showOvenClosed(o, false);
    forChildren(o, kOvenTray, [](Node* tray) {
        tray->setVisible(false);
        forChildren(tray, slot::kCooked, [](Node* ready) {
            // The fade is stopped before the opacity is cleared; one still running would bring the
            // baked look back.
            ready->stopAllActions();
            ready->setOpacity(0);
        });
    });
}

}  // namespace

std::vector<std::string> QorT17_Ribs::truckSounds() const {
    return {"dustbin throw.mp3",     "extra item add.mp3",    "pick 1_common.mp3",
            "pick 2_common.mp3",     "pick 3_common.mp3",     "pick 4_common.mp3",
            "pick 6_common.mp3",     "cream add.mp3",         "drink pour_truck 2.mp3",
            "deep fry_truck 1.mp3",  "meat fry_truck 12.mp3", "oven door_truck 2.mp3",
            "oven run 2_truck 6.mp3"};
}

// Each coffee cup brews under its own bar.
std::vector<std::pair<int, Vec2>> QorT17_Ribs::barPositions() const {
    using namespace t17station;
    // The coffee machine has no entry because the bars belong to its cups. The oven and the fryer
    // have one bar each, since a batch cooks as a whole.
    return {{kPan1, {930, 181}},        {kPan2, {898, 265}},          {kPan3, {866, 341}},
            {kCorndogFryer, {227, 64}}, {kProsciuttoOven, {964, 63}}, {kCup1, {81, 208}},
            {kCup2, {125, 297}},        {kCup3, {159, 367}}};
}

void QorT17_Ribs::buildStations() {
    // The node that times the dustbin's sound stands at the dustbin's spot.
    soundTimer->setPosition(Vec2(1040, 318));
    soundTimer->setLocalZOrder(5);
    setupCoffee();
    setupPC();
    setupRibs();
    setupCorndog();
}

// A tap on any cup serves the first full one.
std::vector<MSSprite*> QorT17_Ribs::directServe() const {
    // Without the coffee recipe the cup pointers are still null, so an empty list is given instead
    // of a row of nulls.
    if (!coffeeMachine) return {};
    return rowOf(cups);
}

// The corndog and ribs lists, then the prosciutto: a tap on any of its
// plates serves the first ready one, a tap on its oven bakes.
std::vector<std::vector<MSSprite*>> QorT17_Ribs::serveRows() const {
    // Two rows come back even when they are empty, which keeps them matched with the two places, 0
    // and 2, that serveRowPlaces gives.
    return {directServe(), pcItems.empty() ? std::vector<MSSprite*>{} : rowOf(pcPlates)};
}

std::vector<std::vector<MSSprite*>> QorT17_Ribs::tapOrder() const {
    // The count stays at three lists whatever is owned, so place 2 in serveRowPlaces keeps its
    // meaning. The prosciutto plates are left out, though pcItems holds them, because serveRows
    // already covers them.
    return {corndogItems, ribsItems,
            pcItems.empty() ? std::vector<MSSprite*>{} : std::vector<MSSprite*>{pcOven}};
}

// --- Coffee --------------------------------------------------------------------------

void QorT17_Ribs::setupCoffee() {
    if (!owned(t17recipe::kCoffee)) return;
    coffeeMachine =
        stationSprite(playArea, "QorT17_CoffeeMachine0.png",
                      {.at = Vec2(127, 94), .z = 1, .identity = t17station::kCoffeeMachine});
    layerOn(coffeeMachine, "QorT17_CoffeeMachine1.png", {.z = 2, .tag = slot::kKeep});
    cornerLayer(coffeeMachine, "QorT17_CoffeeMachine2.png",
                {.z = 2, .tag = slot::kKeep, .anchor = Vec2(0.64f, 0.45f)});
    const Size size = coffeeMachine->getContentSize();
    MSSprite* jug = createTPSprite(coffeeMachine, "QorT17_CoffeeMachineGlass0.png",
                                   Vec2(size.width / 2, size.height / 2 - 10), 0);
    jug->setScale(0.9f);
    jug->setTag(kJug);
    layerOn(jug, "QorT17_CoffeeMachineGlass1.png", {.z = 2, .tag = slot::kKeep});
    MSSprite* jugCoffee = cornerLayer(jug, "QorT17_CoffeeMachineGlass2.png",
                                      {.tag = kJugCoffee, .anchor = Vec2(0.68f, 0.35f)});
    MSSprite* stream = createTPSprite(jug, "QorT17_CoffeeMachineGlass3.png", Vec2(118, 93), 0);
    stream->setAnchorPoint(Vec2(0.5f, 1.0f));
    stream->setTag(kStream);
    jugCoffee->setVisible(false);
    stream->setVisible(false);

    cups = spriteRow(kCups);
    for (MSSprite* cup : cups) {
        layerOn(cup, "QorT17_CoffeeGlass1.png", {.z = 2, .tag = slot::kKeep});
        cornerLayer(cup, "QorT17_CoffeeGlass2.png", {.z = 2, .tag = kCupLid, .visible = false});
        // The coffee and its foam share the tag kCoffee and so count as one part; only the depth
        // tells them apart. The coffee, given no depth here, is found at 0 by the fill hook and by
        // fillCup, which take any other depth for foam. Keep the foam's depth off 0.
        cornerLayer(cup, "QorT17_CoffeeGlass3.png",
                    {.tag = kCoffee, .visible = false, .anchor = Vec2(0.58f, 0.39f)});
        cornerLayer(cup, "QorT17_CoffeeGlass4.png",
                    {.z = 3, .tag = kCoffee, .visible = false, .anchor = Vec2(0.55f, 0.59f)});
    }

    // Each cup brews on its own timer; the machine works while any cup brews.
    GlassLine::Hooks hooks;
    hooks.machineStart = [this](float t) {
        MSSprite* m = coffeeMachine;
        // A new start must not add a second pulse and a second repeating pour to those already
        // running.
        m->stopAllActions();
        throb(m, 0.07f, Vec2(1.01f, 1.01f));
        // The stream and the jug's coffee get the same t, so the jug is full, grown from no height
        // at 0.7 of its width, as the pour ends.
        forChildren(m, kJug, [t](Node* jug) {
            pourStream(jug, kStream, t);
            forChildren(jug, kJugCoffee, [t](Node* coffee) { growFrom(coffee, 0.7f, 0, t); });
        });
        // The pour plays again every 2.84 s while the machine runs; the
        // machine's reset stops it.
        m->runAction(
            RepeatForever::create(SoundAction::create("drink pour_truck 2.mp3", 2.84f, 0)));
    };
    // The coffee rises in the cup while it brews.
    hooks.fill = [](MSSprite* cup, float t) {
        // Only the coffee itself, at depth 0, rises during the brew; the foam stays hidden until
        // fillCup brings it in.
        forChildren(cup, kCoffee, [t](Node* c) {
            if (c->getLocalZOrder() == 0) growFrom(c, 0.6f, 0.1f, t);
        });
    };
    hooks.full = [this](MSSprite* cup) { fillCup(cup); };
    coffeeLine = GlassLine(this, cfg(), t17item::kCoffeeMachine, coffeeMachine, cups, hooks);
    registerCoffeeStations();
    lockRow(kCups, cups, cfg());
}

// The lid drops 40 onto the cup over 0.1 s and the foam pops in over the
// coffee, to 1.2 tall over 0.2 s, 0.1 s in, and back over 0.1 s.
void QorT17_Ribs::fillCup(MSSprite* cup) {
    enterPart(cup, kCupLid,
              {.slide = {.from = Vec2(0, 40), .time = 0.1f}, .place = {.at = Vec2(0, 0)}});
    // The coffee under the foam stands at full size.
    const PartEntry foam{
        .grow = {.time = 0.2f, .ease = Easing::Plain, .peak = Vec2(1, 1.2f), .settle = 0.1f},
        .pace = {.delay = 0.1f},
        .place = {.at = Vec2(0, 0)}};
    // The foam sets off as the lid's 0.1 s drop ends and rests 0.4 s after the cup fills: 0.1 s of
    // waiting, 0.2 s of growth and 0.1 s of settling.
    for (MSSprite* coffee : childrenTagged(cup, kCoffee)) {
        if (coffee->getLocalZOrder() != 0) {
            enterPart(coffee, foam);
            continue;
        }
        enterPart(coffee, {.place = {.at = Vec2(0, 0)}});
        // Full size is set outright, whatever size the rise had left the coffee at.
        coffee->setScale(1);
    }
}

// Registers the machine and its cups as one group. The brewing goes by the machine's item, while
// the coffee part on a cup goes by kCoffeeCup. Cups cannot be thrown away, and the fill works on
// the whole line through fillEvery, not on a tapped cup.
void QorT17_Ribs::registerCoffeeStations() {
    // At rest: no pulse, no pour, the jug empty.
    auto atRest = [](MSSprite* m) {
        m->setVisible(true);
        // A pulse stopped midway can leave the machine slightly larger than 1.
        m->setScale(1);
        forChildren(m, kJug, [](Node* jug) {
            for (int tag : {kJugCoffee, kStream})
                forChildren(jug, tag, [](Node* c) {
                    c->stopAllActions();
                    c->setVisible(false);
                });
        });
    };
    // Every free cup brews as play starts; a served one again at once.
    addGlassMachine(this, stations,
                    {.machines = {coffeeMachine},
                     .glasses = rowOf(cups),
                     .item = t17item::kCoffeeMachine,
                     .machineReset = {.kind = SlotReset::StateOnly, .after = atRest},
                     .machineCooking = {.barScale = 1.0f},
                     .glass = {.pickUpSound = "pick 6_common.mp3",
                               .throwable = false,
                               .rules = &kCoffeeRules,
                               .partItems = {{kCoffee, t17item::kCoffeeCup}}},
                     .glassCooking = {.barScale = 1.0f},
                     .filling = {.start = [this] { return fillEvery(coffeeLine); }}});
}

// --- Prosciutto ------------------------------------------------------------------------

void QorT17_Ribs::setupPC() {
    if (!owned(t17recipe::kProsciutto)) return;
    pcOven = stationSprite(playArea, "QorT17_PCOven0.png",
                           {.at = Vec2(1005, 57), .z = 1, .identity = t17station::kProsciuttoOven});
    layerOn(pcOven, "QorT17_PCOven1.png", {.z = 3, .tag = slot::kKeep});
    MSSprite* light =
        layerOn(pcOven, "QorT17_PCOvenLight.png", {.z = 1, .tag = kOvenLight, .visible = false});
    // The light pulses from here on, even while hidden; showOvenClosed only switches its
    // visibility.
    fadeLoop(light, 0.2f, 150, 0.2f, 255);
    layerOn(pcOven, "QorT17_PCOvenDoorOpen.png", {.z = 3, .tag = kOvenDoor});
    MSSprite* tray =
        layerOn(pcOven, "QorT17_PCOven_ItemPlate.png", {.tag = kOvenTray, .visible = false});
    layerOn(tray, "QorT17_PCOven_ItemRaw.png", {.tag = slot::kRaw});
    // The baked look lies over the raw slices at opacity 0, so cookedFadesIn can bring it out
    // during the bake; ovenAtRest clears it again.
    layerOn(tray, "QorT17_PCOven_ItemReady.png", {.tag = slot::kCooked})->setOpacity(0);
    const Size size = pcOven->getContentSize();
    emitter(pcOven, SteamPlistData,
            {.at = Vec2(size.width / 2 - 10, size.height / 2 - 25), .z = 2, .tag = slot::kSteam});

    pcPlates = spriteRow(kPCPlates, "QorT17_PCPlate", kPCPlateLayers);

    BatchMachine::Hooks hooks;
    hooks.onStart = [this](float t) {
        // Cleared here and set by fillPCPlate, so onDone can tell a batch that filled a plate from
        // one that baked for nothing.
        plateFilled = false;
        restartParticles(pcOven, slot::kSteam);
        forChildren(pcOven, kOvenTray, [this, t](Node* tray) {
            tray->stopAllActions();
            tray->setPosition(centreOf(pcOven));
            tray->setScale(0);
            tray->setVisible(true);
            // The tray grows in over the first 5% of the bake and the door waits just as long:
            // with t at 10 s, both take 0.5 s.
            tray->runAction(ScaleTo::create(0.05f * t, 1.0f));
            cookedFadesIn(tray, slot::kCooked, t);
        });
        // The door shuts just after the tray goes in.
        pcOven->runAction(Sequence::create(DelayTime::create(0.05f * t), CallFunc::create([this] {
                                               showOvenClosed(pcOven, true);
                                               playSound("oven door_truck 2.mp3", false);
                                               // The id is kept so that onDone can stop this sound
                                               // when the bake ends.
                                               ovenSoundId =
                                                   playSound("oven run 2_truck 6.mp3", false);
                                           })));
    };
    hooks.fillDish = [this](MSSprite* plate) { fillPCPlate(plate); };
    hooks.onDone = [this] {
        stopEffect(ovenSoundId);
        if (plateFilled) playSound("extra item add.mp3", false);
        nextHintStep(pcOven);
        stopParticles(pcOven, slot::kSteam);
        playSound("oven door_truck 2.mp3", false);
        // Leads to ovenAtRest, which opens the door, puts the light out and hides the tray.
        resetItem(pcOven);
    };
    BatchOptions options;
    options.openHoldersOnly = true;
    options.runWhenFull = true;  // a batch with every plate full bakes for nothing
    ovenLine =
        BatchMachine(this, cfg(), t17item::kProsciuttoOven, pcOven, pcPlates, hooks, options);
    registerPCStations();
    lockRow(kPCPlates, pcPlates, cfg());
    // Filled last, and only when the recipe is owned: serveRows and tapOrder take an empty list to
    // mean that there is no prosciutto.
    pcItems = {pcPlates[0], pcPlates[1], pcPlates[2], pcOven};
}

// The five slices pop onto the plate one after another.
void QorT17_Ribs::fillPCPlate(MSSprite* plate) {
    // Growth and hop each end 0.3 s after a slice starts. With 0.05 s between slices the fifth
    // starts at 0.2 s, so the whole plate is at rest after 0.5 s.
    plate->setVisible(true);
    // Each grows to 1.3 over 0.2 s and settles over 0.1 s on the plate's
    // origin while it hops 40 high over 0.2 s, 0.1 s in.
    enterPart(
        plate, kProsciutto,
        {.grow = {.time = 0.2f, .ease = Easing::Plain, .peak = Vec2(1.3f, 1.3f), .settle = 0.1f},
         .jump = {.time = 0.2f, .height = 40, .delay = 0.1f},
         .pace = {.stagger = 0.05f},
         .place = {.at = Vec2(0, 0)}});
    plate->setActionStep(plate->getActionStep() + 1);
    TapEffect(plate);
    // Comes after the slices are put on, because the recipe is judged by the parts lying on the
    // plate.
    updateRecipe(plate);
    plateFilled = true;
}

void QorT17_Ribs::registerPCStations() {
    stations.add({.role = StationRole::Machine,
                  .slots = {pcOven},
                  .item = t17item::kProsciuttoOven,
                  .tap =
                      [this](MSSprite* item) {
                          // A tap that starts no batch leaves the lesson at its present step.
                          if (ovenLine.start()) nextHintStep(item);
                      },
                  .reset = {.kind = SlotReset::StateOnly, .after = ovenAtRest},
                  .output = {.targets = rowOf(pcPlates)},
                  .cooking = {.barScale = 1.0f}});
    stations.add(dishRow(this, {.dishes = pcPlates,
                                .item = t17item::kProsciuttoOven,
                                .dish = {.pickUpSound = "pick 3_common.mp3",
                                         .throwable = false,
                                         .rules = &kProsciuttoRules,
                                         .partItems = {{kProsciutto, t17item::kProsciuttoPlate}}},
                                .filling = {.byMachine = true}}));
}

// --- Start of play -----------------------------------------------------------------

std::vector<TruckLayer::UnlockHint> QorT17_Ribs::unlockHints() const {
    // A sprite is null here when its recipe, ribs or corndog, is not owned, since its set-up then
    // made nothing. The fries have no hint.
    return {{t17item::kMintDip, mintDipStorage},
            {t17item::kAvocado, avocadoStorage},
            {t17item::kPotatoMesh, potatoMeshStorage},
            {t17item::kMustardSauce, mustardSauce},
            {t17item::kCorndogRedSauce, redSauce}};
}
