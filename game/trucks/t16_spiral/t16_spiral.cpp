/*
 * Builds the kitchen in stages and holds all of the swamp-potion group, from its sprites to its
 * station registration. The juice is set up directly, the other groups through buildPart, and
 * registration comes last because it reads the sprite pointers the set-ups leave behind. For the
 * potion, GlassLine drives three hooks: one starts the machine's pouring show, one ends it, and
 * one puts the finished potion into a glass. The hooks and the machine's reset share machineJuice,
 * whose actions carry both the rising juice and the repeating sound. The remaining functions hand
 * the framework lists of sounds, bars, tap order and unlock hints.
 */
#include "trucks/t16_spiral/t16_spiral.h"

#include <string>

#include "core/item.h"
#include "core/popup_effects.h"
#include "core/sound.h"
#include "engine/actions_ease.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/staged_build.h"
#include "trucks/framework/glass_machine.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/looks.h"
#include "trucks/framework/row_specs.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/framework/station_parts.h"
#include "trucks/framework/tap_motions.h"
#include "trucks/framework/topping_rules.h"
#include "trucks/t16_spiral/t16_cfg.h"
#include "trucks/t16_spiral/t16_item_ids.h"
#include "trucks/t16_spiral/t16_kitchen_parts.h"
#include "trucks/t16_spiral/t16_station_ids.h"

using namespace engine;
using namespace t16parts;

namespace {

// The glasses, front to back.
const SpriteRowSpec kJuiceGlasses{.picture = "QorT16_JuiceGlass0.png",
                                  .at = {Vec2(103, 240), Vec2(145, 299), Vec2(186, 352)},
                                  .scale = {1.0f, 0.95f, 0.9f},
                                  .firstIdentity = t16station::kGlass1,
                                  .z = {4, 3, 2},
                                  .item = t16item::kJuicer};

}  // namespace

// The names repeat the literals given to playSound and the station specs, such as the pouring
// sound in setUpJuice, so swapping a sound there means changing it here too.
std::vector<std::string> QorT16_Spiral::truckSounds() const {
    return {"drink pour_truck 2.mp3",  "extra item add.mp3",   "deep fry_truck 1.mp3",
            "drink boil_truck 11.mp3", "crab fry_truck 3.mp3", "cream add.mp3",
            "pick 4_common.mp3",       "pick 1_common.mp3",    "pick 3_common.mp3",
            "pick 2_common.mp3",       "dustbin throw.mp3"};
}

std::vector<std::pair<int, Vec2>> QorT16_Spiral::barPositions() const {
    using namespace t16station;
    // Positions are written out, not derived from the sprite rows: the first glass stands at (103,
    // 240) and its bar at (72, 268). Moving a row leaves its bars behind unless these move too.
    return {{kGlass1, {72, 268}},      {kGlass2, {117, 336}},      {kGlass3, {153, 403}},
            {kStove1, {156, 155}},     {kStove2, {195, 247}},      {kStove3, {233, 326}},
            {kRicePan, {931, 50}},     {kConfitPan1, {1094, 222}}, {kConfitPan2, {1043, 303}},
            {kConfitPan3, {995, 386}}, {kSoupPot, {746, 74}}};
}

// The juice first, the spiral fries in a frame of their own, then the soup
// and the confit, whose stations register with the others'.
void QorT16_Spiral::buildStations() {
    setUpJuice();
    buildPart([this] { setUpSpiralFries(); });
    buildPart([this] {
        setUpSoup();
        setUpConfit();
        // Has to stay after the set-ups: the register functions take a null sprite to mean an
        // unowned group and return early, so registering sooner would silently drop a group that
        // is still to be built.
        registerStations();
    });
}

// Every group's stations, once all of them stand.
void QorT16_Spiral::registerStations() {
    registerJuiceStations();
    registerFriesStations();
    registerSoupStations();
    registerConfitStations();
}

std::vector<std::vector<MSSprite*>> QorT16_Spiral::tapOrder() const {
    // The juice glasses are not in these lists; directServe hands them over. A fries or soup group
    // that is not owned leaves its list empty, but the list keeps its place.
    return {spiralItems, confitItems, soupItems};
}

// --- Swamp potion --------------------------------------------------------------------

void QorT16_Spiral::setUpJuice() {
    // Without the recipe the group's pointers stay null and juiceItems stays empty, which
    // registerJuiceStations and directServe rely on.
    if (!owned(t16recipe::kSwampPotion)) return;
    juiceMachine =
        stationSprite(playArea, "QorT16_JuiceMachinePart0.png",
                      {.at = Vec2(108, 75), .z = 1, .identity = t16station::kJuiceMachine});
    layerOn(juiceMachine, "QorT16_JuiceMachinePart1.png", {.z = 1, .tag = slot::kKeep});
    MSSprite* machineGlass =
        createTPSprite(juiceMachine, "QorT16_JuiceMachineGlass0.png", centreOf(juiceMachine), 0);
    layerOn(machineGlass, "QorT16_JuiceMachineGlass1.png", {.z = 1});
    machineJuice =
        cornerLayer(machineGlass, "QorT16_JuiceMachineGlass2.png", {.anchor = Vec2(0.56f, 0.17f)});
    // Zero height makes the machine's glass look empty while the sprite stays visible.
    machineJuice->setScale(0.7f, 0);
    const Size glassSize = machineGlass->getContentSize();
    // The stream's origin follows the picture's size: a glass 100 wide and 200 high would put it
    // at (50, 110).
    pourParticle = emitter(machineGlass, "QorT16_Drink_Pour.plist",
                           {.at = Vec2(glassSize.width * 0.5f, glassSize.height * 0.55f)});
    juiceGlasses = spriteRow(kJuiceGlasses);
    for (MSSprite* glass : juiceGlasses) {
        layerOn(glass, "QorT16_JuiceGlass1.png", {.z = 1, .tag = slot::kKeep});
        // The glass's back stands behind it, 20 right of its middle.
        layerOn(glass, "QorT16_JuiceGlass2.png", {.z = -1, .tag = slot::kKeep})
            ->setPosition(Vec2(glass->getContentSize().width / 2 + 20, 20));
        // The anchor lies near the picture's foot, so when the full hook scales the height up from
        // 0 the potion rises instead of spreading from its middle.
        cornerLayer(glass, "QorT16_JuiceGlass3.png",
                    {.tag = kPotion, .visible = false, .anchor = Vec2(0.66f, 0.15f)});
        emitter(glass, "QorT16_DrinkGlassSmoke.plist",
                {.at = Vec2(49, 95), .z = 2, .tag = slot::kSteam});
    }
    juiceItems = rowOf(juiceGlasses);
    // Each glass fills on its own timer; the machine shakes while any fills.
    GlassLine::Hooks hooks;
    hooks.machineStart = [this](float t) {
        throb(juiceMachine, 0.07f, Vec2(1.02f, 1.02f));
        if (pourParticle) pourParticle->resetSystem();
        // Clears whatever an earlier pour left running; a second sound loop beside the new one
        // would fight over the single pourSoundId.
        machineJuice->stopAllActions();
        machineJuice->setScale(0.8f, 0);
        // Width and height both reach 1 after t seconds: halfway through, the juice is 0.9 wide
        // and 0.5 high.
        machineJuice->runAction(ScaleTo::create(t, 1));
        // The pouring sound is played anew every 2.56 s while it pours.
        pourSoundId = playSound("drink pour_truck 2.mp3", false);
        // The loop runs on machineJuice so that the stopAllActions that ends the rise ends the
        // replays too. The delay comes first: a 6 s pour sounds at 0, 2.56 and 5.12 s.
        machineJuice->runAction(RepeatForever::create(
            Sequence::create(DelayTime::create(2.56f), CallFunc::create([this] {
                                 // Only the latest id is kept, so the old sound must be stopped
                                 // before its id is overwritten; otherwise machineStop could no
                                 // longer reach it.
                                 stopEffect(pourSoundId);
                                 pourSoundId = playSound("drink pour_truck 2.mp3", false);
                             }))));
    };
    hooks.machineStop = [this] {
        // Stopping the actions first matters: a ScaleTo still running would overwrite the empty
        // scale on its next step, and the sound loop would start the pouring again.
        machineJuice->stopAllActions();
        machineJuice->setScale(0.7f, 0);
        if (pourParticle) pourParticle->stopSystem();
        stopEffect(pourSoundId);
    };
    // The potion grows up from its foot, narrow at first, eased back in and
    // out; the glass takes the tap effect and says it is full.
    hooks.full = [](MSSprite* glass) {
        // kPotion is the one part kPotionRules asks for, so this entry is what turns the glass
        // into recipe 501.
        enterPart(glass, kPotion,
                  {.grow = {.time = 0.2f, .ease = Easing::BackInOut, .from = Vec2(0.3f, 0)}});
        restartParticles(glass, slot::kSteam);
        TapEffect(glass);
        playSound("extra item add.mp3", false);
    };
    // The hooks must all be set by this point. juiceLine is default-constructed until here, and
    // stays so when the recipe is not owned.
    juiceLine = GlassLine(this, cfg(), t16item::kJuicer, juiceMachine, juiceGlasses, hooks);
}

void QorT16_Spiral::registerJuiceStations() {
    // The machine's pointer doubles as the sign that setUpJuice built the group; past this check
    // juiceLine and the glasses are ready to use.
    if (!juiceMachine) return;
    // At rest: the machine's glass empty, nothing pouring. Every dish row
    // sounds its pick-up as the dish is emptied: served or thrown away. Each
    // of the three glasses starts as play starts; an emptied one fills again
    // at once.
    addGlassMachine(this, stations,
                    {.machines = {juiceMachine},
                     .glasses = rowOf(juiceGlasses),
                     .item = t16item::kJuicer,
                     .machineReset = {.kind = SlotReset::StateOnly,
                                      .after =
                                          [this](MSSprite* m) {
                                              // The throb begun in machineStart changes the
                                              // machine's scale, so a reset during a pour has to
                                              // restore it.
                                              m->setScale(1);
                                              machineJuice->stopAllActions();
                                              machineJuice->setScale(0.7f, 0);
                                              if (pourParticle) pourParticle->stopSystem();
                                          }},
                     .glass = {.pickUpSound = "pick 4_common.mp3",
                               .pickUpOnReset = true,
                               .throwable = false,
                               .rules = &kPotionRules,
                               .partItems = {{kPotion, t16item::kSwampPotion}}},
                     .glassCooking = {.barScale = 1.0f},
                     .filling = {.start = [this] { return juiceLine.start(); }, .atPlay = 3}});
    lockSlotsAbove(juiceGlasses, cfg(), t16item::kJuicer);
}

// --- Start of play -----------------------------------------------------------------

std::vector<TruckLayer::UnlockHint> QorT16_Spiral::unlockHints() const {
    // The pointers are read at the time of the call, so they are null before the stations are
    // built. They also stay null for unowned groups: without kSpiralFries both sauce entries carry
    // no sprite.
    return {{t16item::kGreenSauce, greenSauceStorage},
            {t16item::kTamarindSauce, tamarindSauceStorage},
            {t16item::kSausage, sausageHintAnchor},
            {t16item::kBeet, beetStorage},
            {t16item::kRice, riceStorage}};
}
