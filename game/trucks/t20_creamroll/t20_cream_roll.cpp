/*
 * Builds the smoothie and pastry side of the kitchen, animates its two machines, and hands the
 * framework its lists of sounds, bar positions, serving and tapping order and unlock hints.
 * setupJuice and setupPastry stop early when their dish is not owned; otherwise they create the
 * sprites, bind hooks into a BatchMachine and then register the stations that use it. A run
 * reaches startJuice or startBake through onStart, finished dishes come back through fillDish to
 * fillHolder, and onDone resets the machine so that its station hook restores the idle look. A
 * machine pointer left null marks a dish that is not owned.
 */
#include "trucks/t20_creamroll/t20_cream_roll.h"

#include "core/custom_actions.h"
#include "core/globals.h"
#include "core/popup_effects.h"
#include "core/sound.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/random.h"
#include "engine/staged_build.h"
#include "trucks/framework/glass_machine.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/looks.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/station_parts.h"
#include "trucks/t20_creamroll/t20_cfg.h"
#include "trucks/t20_creamroll/t20_item_ids.h"
#include "trucks/t20_creamroll/t20_kitchen_parts.h"
#include "trucks/t20_creamroll/t20_station_ids.h"

using namespace engine;
using namespace t20parts;
using namespace t20station;

namespace {

// Each home serves both to place the sprite at set-up and to put it back on reset, so changing the
// constant moves both together. The blending moves are offsets from the machine's home as well.
const Vec2 kMachineHome(85, 65);
const Vec2 kOvenHome(239, 80);

// Glasses and pastry plates, slots 0..2; their pieces pivot about their centres.
const SpriteRowSpec kGlasses{.picture = "QorT20_JuiceGlass1.png",
                             .at = {Vec2(116, 245), Vec2(157, 306), Vec2(198, 357)},
                             .scale = {1.0f, 0.9f, 0.8f},
                             .firstIdentity = kGlass1,
                             .z = {9, 8, 7},
                             .item = t20item::kSmoothieJar,
                             .firstSlot = 0};
// Five layers carry kSmoothie and one carries kSmoothieTop, so fillHolder can raise the drink
// first and drop the top onto it as a separate part.
const DishLayer kGlassLayers[] = {
    {2, kSmoothie, 1, kCentrePivot}, {3, kSmoothie, 1, kCentrePivot},
    {4, kSmoothie, 1, kCentrePivot}, {5, kSmoothie, 1, kCentrePivot},
    {6, kSmoothie, 1, kCentrePivot}, {7, kSmoothieTop, 1, kCentrePivot}};
// The lists run in slot order: slot 0 stands at (238, 172), full size, z 9; slot 2 at (304, 335),
// scale 0.8, z 7. A plate further up is thus smaller and lies behind the ones below it.
const SpriteRowSpec kPastryPlates{.picture = "QorT20_PastryPlate1.png",
                                  .at = {Vec2(238, 172), Vec2(274, 261), Vec2(304, 335)},
                                  .scale = {1.0f, 0.9f, 0.8f},
                                  .firstIdentity = kPastryPlate1,
                                  .z = {9, 8, 7},
                                  .item = t20item::kOven,
                                  .firstSlot = 0};
const DishLayer kPastryLayers[] = {{2, kPastry, 1, kCentrePivot}, {3, kPastry, 1, kCentrePivot}};

// The pastry oven idle: the raw and baked pastry gone, the idle look back,
// no glow.
void ovenIdle(MSSprite* o) {
    o->setPosition(kOvenHome);
    o->setScale(1);
    o->setRotation(0);
    for (auto [tag, shown] : {std::pair{slot::kRaw, false}, std::pair{slot::kCooked, false},
                              std::pair{kOvenIdle, true}, std::pair{kOvenBaking, false}})
        forChildren(o, tag, [shown = shown](Node* c) {
            // Actions stop before the visibility is set, or a delayed Show or Hide queued by
            // startBake could still run and undo it. Opacity is left alone here, which is why
            // startBake has to restore the raw pastry's.
            c->stopAllActions();
            c->setVisible(shown);
        });
    forChildren(o, kOvenGlow, [](Node* glow) {
        // The pulse repeats for ever and would go on writing the opacity, so it has to stop before
        // the zero can last.
        glow->stopAllActions();
        glow->setOpacity(0);
    });
}

}  // namespace

std::vector<std::string> QorT20_CreamRoll::truckSounds() const {
    return {"dustbin throw.mp3",     "extra item add.mp3",    "pick 3_common.mp3",
            "pick 4_common.mp3",     "pick 5_common.mp3",     "oven run_truck 2.mp3",
            "oven door_truck 2.mp3", "bbq fire_truck 13.mp3", "meat fry_truck 12.mp3",
            "mixer run_truck 1.mp3"};
}

std::vector<std::pair<int, Vec2>> QorT20_CreamRoll::barPositions() const {
    // Keyed by station identity and listed whether or not the dish is owned. The points are
    // separate from the sprites' homes: the machine stands at (85, 65) but its bar point is (52,
    // 110).
    return {{kMachine, {52, 110}},    {kOven, {199, 46}},      {kStick1, {362, 160}},
            {kStick2, {435, 160}},    {kStick3, {510, 160}},   {kStick4, {585, 160}},
            {kMeatPan1, {1001, 162}}, {kMeatPan2, {965, 253}}, {kMeatPan3, {929, 325}}};
}

// The kebab line builds in a frame of its own. The node that times the
// dustbin's sound stands at the kitchen's left.
void QorT20_CreamRoll::buildStations() {
    soundTimer->setPosition(Vec2(72, 374));
    soundTimer->setLocalZOrder(4);
    setupJuice();
    setupPastry();
    setupRoll();
    // The kebab set-up is handed over as a callback, so code placed after this call should not
    // count on the griller's sprites being there.
    buildPart([this] { setupKebab(); });
}

// Glasses and pastry plates serve their first full one, whichever is tapped:
// the glasses first, the plates after the oven, then the roll and kebab lists.
std::vector<std::vector<MSSprite*>> QorT20_CreamRoll::serveRows() const {
    // A dish that is not owned gives an empty row instead of no row. Glasses therefore stay at
    // index 0 and plates at index 1, matching the {0, 1} of serveRowPlaces.
    return {juiceMachine ? rowOf(juiceGlasses) : std::vector<MSSprite*>{},
            pastryOven ? rowOf(pastryPlates) : std::vector<MSSprite*>{}};
}

std::vector<std::vector<MSSprite*>> QorT20_CreamRoll::tapOrder() const {
    // The oven comes before the roll and kebab lists, and its entry is empty when setupPastry
    // returned early, so no null sprite gets into the list.
    return {pastryOven ? std::vector<MSSprite*>{pastryOven} : std::vector<MSSprite*>{}, rollTapList,
            kebabTapList};
}

// The holder's pieces rise in one after another and the smoothie's top
// drops onto them from 20 above 0.04 s after the last; the holder squashes
// and works out its dish.
void QorT20_CreamRoll::fillHolder(MSSprite* holder, int part) {
    // The returned time is kept because the top is timed from it: if it is 0.05 s, the top waits
    // 0.09 s.
    const float next = enterPart(holder, part, hopsOn({.stagger = 0.01f, .peak = 1.2f}));
    const PartEntry top{.grow = {.time = 0.1f, .ease = Easing::Plain},
                        .slide = {.from = Vec2(0, 20), .time = 0.1f},
                        .place = {.at = Vec2(0, 0)},
                        .wait = EntryWait::AtZero};
    // Both machines fill through this method, but kPastryLayers has no kSmoothieTop layer, so the
    // top matters only for glasses.
    enterPart(holder, kSmoothieTop, top.after(next + 0.04f));
    TapEffect(holder);
    playSound("extra item add.mp3", false);
    holder->setActionStep(1);
    updateRecipe(holder);
}

// --- Smoothies -------------------------------------------------------------------

void QorT20_CreamRoll::setupJuice() {
    // Returning here leaves juiceMachine and the glasses null and registers no station; serveRows
    // relies on that null.
    if (!owned(t20recipe::kSmoothie)) return;
    // Three pictures share one home, one anchor and z 10, so they line up and stack in the order
    // they are created. Only the middle one is kept in juiceMachine, so the other two stand still
    // while it rocks.
    createTPSprite(playArea, "QorT20_JuiceMachien1.png", kMachineHome, 10)
        ->setAnchorPoint(Vec2(0.5f, 0.2f));
    juiceMachine = stationSprite(playArea, "QorT20_JuiceMachien2.png",
                                 {.at = kMachineHome, .z = 10, .identity = kMachine});
    juiceMachine->setAnchorPoint(Vec2(0.5f, 0.2f));
    cornerLayer(juiceMachine, "QorT20_JuiceMachien3.png", {.z = -1, .tag = kMachineIdle});
    createTPSprite(playArea, "QorT20_JuiceMachien5.png", kMachineHome, 10)
        ->setAnchorPoint(Vec2(0.5f, 0.2f));

    juiceGlasses = spriteRow(kGlasses, "QorT20_JuiceGlass", kGlassLayers);

    BatchMachine::Hooks hooks;
    hooks.hintWhenDone = false;
    hooks.onStart = [this](float t) { startJuice(t); };
    hooks.fillDish = [this](MSSprite* glass) { fillHolder(glass, kSmoothie); };
    hooks.onDone = [this] {
        // The mixer sound loops and would play on without this stop, which needs the id that
        // startJuice saved.
        stopEffect(juiceSoundId);
        resetItem(juiceMachine);
    };
    BatchOptions options;
    options.openHoldersOnly = true;
    // The line takes the machine and the glasses as arguments, so both must exist by now. The
    // stations are registered afterwards because their filling callback starts this line.
    juiceLine = BatchMachine(this, cfg(), t20item::kSmoothieJar, juiceMachine, juiceGlasses, hooks,
                             options);
    registerJuiceStations();
    lockRow(kGlasses, juiceGlasses, cfg());
}

void QorT20_CreamRoll::registerJuiceStations() {
    // An emptied glass clinks and asks the machine for the next run.
    addGlassMachine(this, stations,
                    {.machines = {juiceMachine},
                     .glasses = rowOf(juiceGlasses),
                     .item = t20item::kSmoothieJar,
                     .machineReset = {.kind = SlotReset::StateOnly,
                                      .after =
                                          [](MSSprite* m) {
                                              // Undoes what startJuice changed: the tilt, the lift
                                              // and the hidden idle layer. Without it the next run
                                              // would begin from wherever the rocking stopped.
                                              m->setScale(1);
                                              m->setRotation(0);
                                              m->setPosition(kMachineHome);
                                              if (Node* idle = m->getChildByTag(kMachineIdle))
                                                  idle->setVisible(true);
                                          }},
                     .machineCooking = {.barScale = 1.0f},
                     .glass = {.pickUpSound = "pick 5_common.mp3",
                               .pickUpOnReset = true,
                               .throwable = false,
                               .rules = &kSmoothieRules,
                               .partItems = {{kSmoothie, t20item::kSmoothieGlass}}},
                     .filling = {.start = [this] { return juiceLine.start(); }}});
}

// The machine hums and rocks from side to side while it blends.
void QorT20_CreamRoll::startJuice(float t) {
    juiceSoundId = playSound("mixer run_truck 1.mp3", true);
    if (Node* idle = juiceMachine->getChildByTag(kMachineIdle)) idle->setVisible(false);
    // Every step lasts 0.04 t, and there are 26 of them: one lift, six rounds of four and one
    // return. For t = 5 a step takes 0.2 s and the whole sequence 5.2 s.
    const float g = 0.04f * t;
    const Vec2 p = kMachineHome;
    std::vector<FiniteTimeAction*> steps;
    steps.push_back(MoveTo::create(g, p + Vec2(0, 15)));
    // Each round ends upright at (0, 15), the point the first lift reached, so the rounds join
    // without a jump. The machine leans to -7 degrees, comes upright at the top, then leans to 7.
    for (int k = 0; k < 6; ++k)
        for (auto [turn, to] : {std::pair{-7.0f, Vec2(5, 22.5f)}, std::pair{0.0f, Vec2(0, 30)},
                                std::pair{7.0f, Vec2(-5, 22.5f)}, std::pair{0.0f, Vec2(0, 15)}})
            steps.push_back(Spawn::create(RotateTo::create(g, turn), MoveTo::create(g, p + to)));
    steps.push_back(MoveTo::create(g, p));
    juiceMachine->runAction(Sequence::create(steps));
}

// --- Pastry ------------------------------------------------------------------------

void QorT20_CreamRoll::setupPastry() {
    if (!owned(t20recipe::kPastry)) return;
    pastryOven = stationSprite(playArea, "QorT20_PastryOven1.png",
                               {.at = kOvenHome, .z = 1, .identity = kOven});
    // Raw and baked pastry start hidden, and startBake brings them in. The oven's layers all have
    // z 1, so the order of these calls decides which covers which.
    cornerLayer(pastryOven, "QorT20_PastryOven2.png",
                {.z = 1, .tag = slot::kRaw, .visible = false});
    cornerLayer(pastryOven, "QorT20_PastryOven3.png",
                {.z = 1, .tag = slot::kCooked, .visible = false});
    emitter(pastryOven, SteamPlistData,
            {.at = Vec2(99, 53), .z = 1, .scale = 0.65f, .tag = slot::kSteam});
    // The glow is hidden by opacity instead of visibility, because startBake pulses it with fades
    // alone.
    cornerLayer(pastryOven, "QorT20_PastryOvenBluePart.png", {.z = 1, .tag = kOvenGlow})
        ->setOpacity(0);
    // Neither startBake nor ovenIdle touches the kKeep layer, so it looks the same idle and
    // baking.
    cornerLayer(pastryOven, "QorT20_PastryOven4.png", {.z = 1, .tag = slot::kKeep});
    cornerLayer(pastryOven, "QorT20_PastryOven5.png", {.z = 1, .tag = kOvenIdle});
    cornerLayer(pastryOven, "QorT20_PastryOven6.png",
                {.z = 1, .tag = kOvenBaking, .visible = false});

    pastryPlates = spriteRow(kPastryPlates, "QorT20_PastryPlate", kPastryLayers);

    BatchMachine::Hooks hooks;
    hooks.onStart = [this](float t) { startBake(t); };
    hooks.fillDish = [this](MSSprite* plate) { fillHolder(plate, kPastry); };
    hooks.onDone = [this] {
        // The steam has to be stopped here, as ovenIdle deals only with the pastry, the two oven
        // looks and the glow.
        stopParticles(pastryOven, slot::kSteam);
        resetItem(pastryOven);
    };
    BatchOptions options;
    options.openHoldersOnly = true;
    options.runWhenFull = true;  // a bake with every plate full goes nowhere
    pastryLine =
        BatchMachine(this, cfg(), t20item::kOven, pastryOven, pastryPlates, hooks, options);
    registerPastryStations();
    lockRow(kPastryPlates, pastryPlates, cfg());
}

void QorT20_CreamRoll::registerPastryStations() {
    // Unlike the smoothie machine, the oven is given a tap of its own, and that tap is what starts
    // a bake.
    stations.add({.role = StationRole::Machine,
                  .slots = {pastryOven},
                  .item = t20item::kOven,
                  .tap = [this](MSSprite*) { pastryLine.start(); },
                  .reset = {.kind = SlotReset::StateOnly, .after = ovenIdle},
                  .output = {.targets = rowOf(pastryPlates)},
                  .cooking = {.barScale = 1.0f}});
    stations.add(dishRow(this, {.dishes = pastryPlates,
                                .item = t20item::kOven,
                                .dish = {.pickUpSound = "pick 3_common.mp3",
                                         .pickUpOnReset = true,
                                         .throwable = false,
                                         .rules = &kPastryRules,
                                         .partItems = {{kPastry, t20item::kPastryPlate}}}}));
}

// The door shuts on the raw pastry, which bakes golden; the glow pulses.
void QorT20_CreamRoll::startBake(float t) {
    // Starting a bake moves the lesson on from the step that points at the oven.
    nextHintStep();
    restartParticles(pastryOven, slot::kSteam);
    // The last bake left the raw pastry faded out and ovenIdle hid it, so opacity, scale and
    // visibility are all set again. It pops up in 0.1 s; the two fade times add up to t, so for t
    // = 10 they are 9 s and 1 s.
    forChildren(pastryOven, slot::kRaw, [t](Node* raw) {
        raw->stopAllActions();
        raw->setOpacity(255);
        raw->setScale(0);
        raw->setVisible(true);
        raw->runAction(ScaleTo::create(0.1f, 1));
        fadeAfter(raw, 0.9f * t, 0.1f * t, 0);
    });
    forChildren(pastryOven, slot::kCooked, [t](Node* baked) {
        fadeInOver(baked, t);
        baked->setScale(1);
    });
    // The 0.1 s delay equals the raw pastry's growing time, so the door shuts once the pastry has
    // reached full size.
    for (auto [tag, shown] : {std::pair{kOvenIdle, false}, std::pair{kOvenBaking, true}})
        if (Node* look = pastryOven->getChildByTag(tag))
            look->runAction(Sequence::create(
                DelayTime::create(0.1f),
                shown ? static_cast<FiniteTimeAction*>(Show::create()) : Hide::create()));
    if (Node* glow = pastryOven->getChildByTag(kOvenGlow)) {
        Random& rnd = Random::get();
        // Drawn once per bake, so the pulse keeps one rhythm until the reset. A draw of 0.5 gives
        // 0.7 s, and the range is 0.6 to 0.8 s.
        const float up = 0.6f + 0.2f * float(rnd.uniformReal(0, 1));
        const float down = 0.6f + 0.2f * float(rnd.uniformReal(0, 1));
        // Clears an earlier pulse first, or two endless fades would fight over the opacity.
        glow->stopAllActions();
        glow->runAction(RepeatForever::create(
            Sequence::create(FadeTo::create(up, 250), FadeTo::create(down, 80))));
    }
    playSound("oven door_truck 2.mp3", false);
    // Runs on the kitchen layer instead of the oven, so stopping the oven's own actions does not
    // cut the sound.
    runAction(SoundAction::create("oven run_truck 2.mp3", t, 0));
    TapEffect(pastryOven);
}

// --- Start of play -----------------------------------------------------------------

std::vector<TruckLayer::UnlockHint> QorT20_CreamRoll::unlockHints() const {
    // The storage pointers are read at the time of the call and start out null in the class, so
    // the hints are only useful once the storages are built.
    return {{t20item::kEgg, eggStorage}, {t20item::kSpinach, spinachStorage}};
}
