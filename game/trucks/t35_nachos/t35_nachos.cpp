/*
 * Sets up the kitchen's scenery, its pie oven and its kiwi punch machine, and answers the frame's
 * questions about sounds, bar positions and tap order. Both machines follow one pattern: sprites
 * and their layers, then a BatchMachine whose hooks play the looks and fill a dish, then the
 * stations that use it, and last the resets and the locking of the dish row. A set-up whose recipe
 * is not owned returns at once and leaves its sprite pointers null, so the tap lists test the
 * machine before they use its row. The hooks capture the kitchen and read its members when they
 * run.
 */
#include "trucks/t35_nachos/t35_nachos.h"

#include <string_view>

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
#include "trucks/framework/slot_tags.h"
#include "trucks/framework/station_parts.h"
#include "trucks/t35_nachos/t35_cfg.h"
#include "trucks/t35_nachos/t35_item_ids.h"
#include "trucks/t35_nachos/t35_kitchen_parts.h"
#include "trucks/t35_nachos/t35_station_ids.h"

using namespace engine;
using namespace t35parts;

namespace {

// The side lights blink between their two pictures.
void leftLight(Node* n) { n->runAction(frameLoop("QorT35_LD_Light", 0, 1, 0.25f)); }
void rightLight(Node* n) { n->runAction(frameLoop("QorT35_RD_Light", 0, 1, 0.25f)); }
// The board's text shows faintly; a copy over it glows up and down, its two
// fade times drawn once for the level.
void boardDim(Node* n) { n->setOpacity(80); }
// The low end of the glow, 80, is the opacity of the dim text underneath.
void boardGlow(Node* n) {
    Random& rnd = Random::get();
    const float up = float(rnd.uniformReal(0.1, 0.2));
    const float down = float(rnd.uniformReal(0.1, 0.2));
    fadeLoop(n, up, 250, down, 80);
}

// Index of the dim board text in kDecorations. The glowing copy is placed on that row, so this
// number has to move when a row is added or removed above it. The static_assert below compares the
// picture's name, which row 6 shares.
constexpr int kBoard = 5;

// clang-format off
// picture, parent, position, z, anchor, flip, idle
constexpr DecorRow kDecorations[] = {
    {"QorT35_BG.png", kOnScene, {568, 320}, 0},
    {"QorT35_Base1.png", kOnPlayArea, {568, 320}, 1},
    {"QorT35_Base2.png", kOnPlayArea, {568, 320}, 2},
    {"QorT35_Base3.png", kOnPlayArea, {568, 320}, 3},
    {"QorT35_LD_Light0.png", kOnPlayArea, {-70, 678}, 2, kCentred, Flip::None, leftLight},
    {"QorT35_RD_BoardText.png", kOnPlayArea, {1250, 426}, 2, kCentred, Flip::None, boardDim},
    {"QorT35_RD_BoardText.png", onRow(kBoard), {0, 0}, 2, corner(), Flip::None, boardGlow},
    {"QorT35_RD_Light0.png", kOnPlayArea, {1203, 626}, 2, kCentred, Flip::None, rightLight},
};
// clang-format on
static_assert(std::string_view(kDecorations[kBoard].picture) == "QorT35_RD_BoardText.png");

// Child tags of the pie oven's layers. The bake's hooks and pieOvenAtRest find the layers by these
// tags and not by pointers, so a new layer needs its tag to take part.
constexpr int kGlow = 1027, kIdleFront = 1026, kBakingFront = 1025;

// The row goes by the oven's item, while kPiePlate is the item named for the pie part in
// registerPie. The plates shrink and their z falls from 5 to 3 up the screen, so a nearer plate is
// drawn over the one behind it.
const SpriteRowSpec kPiePlates{.picture = "QorT35_Pie_Plate0.png",
                               .at = {Vec2(248, 163), Vec2(284, 254), Vec2(314, 335)},
                               .scale = {1.0f, 0.9f, 0.8f},
                               .firstIdentity = t35station::kPiePlate1,
                               .z = {5, 4, 3},
                               .item = t35item::kOven};
constexpr DishLayer kPieLayers[] = {{1, kPie}};
const SpriteRowSpec kGlasses{.picture = "QorT35_KiwiPunch_Glass_1.png",
                             .at = {Vec2(111, 218), Vec2(154, 287), Vec2(194, 357)},
                             .scale = {1.0f, 0.93f, 0.88f},
                             .firstIdentity = t35station::kGlass1,
                             .z = {6, 5, 4},
                             .item = t35item::kMixer};
// Pictures 2 to 5 share the punch tag and enter as one group. Picture 6 has a tag of its own so
// that fillDish can bring it in after them.
constexpr DishLayer kGlassLayers[] = {
    {2, kPunch}, {3, kPunch}, {4, kPunch}, {5, kPunch}, {6, kPunchTop}};

// At rest the oven is empty and dark, its idle front shown.
void pieOvenAtRest(MSSprite* oven) {
    oven->setVisible(true);
    oven->setScale(1);
    // Actions are stopped before the layers are hidden: a delayed Show left over from onStart
    // would otherwise bring the baking front back on an oven at rest.
    for (int tag : {slot::kRaw, slot::kCooked, kBakingFront})
        forChildren(oven, tag, [](Node* c) {
            c->stopAllActions();
            c->setVisible(false);
        });
    forChildren(oven, kIdleFront, [](Node* c) {
        c->stopAllActions();
        c->setVisible(true);
    });
    // The glow is put out by its opacity and stays visible, because onStart just runs fades on it
    // and does not show it again.
    forChildren(oven, kGlow, [](Node* c) {
        c->stopAllActions();
        c->setOpacity(0);
    });
}

}  // namespace

QorT35_Nachos::QorT35_Nachos() : KitchenScene(35, {.dustbinPoint = Vec2(1200, 54)}) {}

std::vector<std::string> QorT35_Nachos::truckSounds() const {
    // The kiwi punch machine's running sound is not among them: it loads on
    // its first play.
    return {"dustbin throw.mp3",     "extra item add.mp3",      "pick 1_common.mp3",
            "pick 2_common.mp3",     "pick 4_common.mp3",       "pick 7_common.mp3",
            "cream add.mp3",         "liquid boil_truck 3.mp3", "deep fry_truck 1.mp3",
            "oven door_truck 2.mp3", "oven run_truck 2.mp3",    "meat fry_truck 12.mp3"};
}

std::span<const DecorRow> QorT35_Nachos::decorations() const { return kDecorations; }

std::vector<std::pair<int, Vec2>> QorT35_Nachos::barPositions() const {
    using namespace t35station;
    // Points are listed by station identity, whether or not the recipe behind a station is owned.
    return {{kSauceMaker, {748, 39}},   {kNachosPan1, {462, 156}},  {kNachosPan2, {478, 251}},
            {kNachosPan3, {490, 338}},  {kPancakePan1, {975, 170}}, {kPancakePan2, {930, 257}},
            {kPancakePan3, {891, 341}}, {kKiwiMachine, {32, 50}},   {kPieOven, {178, 31}}};
}

// Built in parts, each a frame of its own under the loading overlay.
void QorT35_Nachos::buildStations() {
    buildPart([this] {
        setUpPancake();
        setUpNachos();
    });
    buildPart([this] {
        setUpPie();
        setUpKiwiPunch();
    });
}

// A tap on any pie plate serves the first that holds a pie, and a tap on any
// glass the first full one; the oven itself takes its own taps. Both rows are
// tried before the oven and the other lists: none of those overlaps a pie
// plate or a glass, so a tap finds what the design's order finds.
std::vector<std::vector<MSSprite*>> QorT35_Nachos::serveRows() const {
    // Without the recipe the arrays still hold null pointers, so an empty list stands in for the
    // row.
    return {pieOven ? rowOf(piePlates) : std::vector<MSSprite*>{},
            kiwiMachine ? rowOf(kiwiGlasses) : std::vector<MSSprite*>{}};
}

std::vector<std::vector<MSSprite*>> QorT35_Nachos::tapOrder() const {
    // nachosTapList needs no such test: setUpNachos fills it at its end, so it is simply empty
    // when the nachos recipe is not owned.
    return {pieOven ? std::vector<MSSprite*>{pieOven} : std::vector<MSSprite*>{}, nachosTapList,
            pancakeTapList};
}

// --- Pie -------------------------------------------------------------------------

void QorT35_Nachos::setUpPie() {
    if (!owned(t35recipe::kPie)) return;
    pieOven = stationSprite(playArea, "QorT35_Pie_Oven1.png",
                            {.at = Vec2(230, 61), .z = 2, .identity = t35station::kPieOven});
    cornerLayer(pieOven, "QorT35_Pie_Oven2.png",
                {.at = Vec2(64, 15), .z = 1, .tag = slot::kRaw, .visible = false});
    cornerLayer(pieOven, "QorT35_Pie_Oven3.png",
                {.at = Vec2(64, 15), .z = 1, .tag = slot::kCooked, .visible = false});
    if (ParticleSystem* steam =
            emitter(pieOven, SteamPlistData,
                    {.at = Vec2(100, 45), .z = 1, .scale = 0.65f, .tag = slot::kSteam}))
        steam->setScale(0.65f);
    cornerLayer(pieOven, "QorT35_Pie_RedImg.png", {.at = Vec2(41, 7), .z = 1, .tag = kGlow})
        ->setOpacity(0);
    cornerLayer(pieOven, "QorT35_Pie_Oven4.png", {.z = 1, .tag = kIdleFront});
    cornerLayer(pieOven, "QorT35_Pie_Oven5.png", {.z = 1, .tag = kBakingFront, .visible = false});
    piePlates = spriteRow(kPiePlates, "QorT35_Pie_Plate", kPieLayers);

    // Both calls pass on pieOven and piePlates as they are at this moment, so they have to come
    // after the sprites are made.
    startPieOven();
    registerPie();
}

// What a bake of the oven does: its looks and the pie it puts on every free
// plate.
void QorT35_Nachos::startPieOven() {
    BatchMachine::Hooks hooks;
    // h is the length of the bake in seconds, and the pie's fades and the running sound are cut to
    // it.
    hooks.onStart = [this](float h) {
        restartParticles(pieOven, slot::kSteam);
        forChildren(pieOven, slot::kRaw, [h](Node* raw) {
            raw->stopAllActions();
            raw->setVisible(true);
            raw->setOpacity(255);
            raw->setScale(0);
            raw->runAction(ScaleTo::create(0.1f, 1.0f));
            // With h = 10 the raw pie waits 9 s and fades over the last 1 s, so it is gone just as
            // the baked pie over it is complete.
            fadeAfter(raw, float(0.9 * double(h)), float(0.1 * double(h)), 0);
        });
        forChildren(pieOven, slot::kCooked, [h](Node* baked) {
            fadeInOver(baked, h);
            baked->setScale(1);
        });
        // The fronts change places 0.1 s into the bake, the time the raw pie takes to grow to full
        // size, so the pie is seen in the oven before the front changes.
        forChildren(pieOven, kIdleFront, [](Node* front) {
            front->stopAllActions();
            front->runAction(Sequence::create(DelayTime::create(0.1f), Hide::create()));
        });
        forChildren(pieOven, kBakingFront, [](Node* front) {
            front->stopAllActions();
            front->runAction(Sequence::create(DelayTime::create(0.1f), Show::create()));
        });
        // The two fade times are drawn once per bake and outside the loop, so the glow keeps one
        // rhythm until the next bake.
        Random& rnd = Random::get();
        const float up = float(rnd.uniformReal(0.6, 0.8));
        const float down = float(rnd.uniformReal(0.6, 0.8));
        forChildren(pieOven, kGlow, [up, down](Node* glow) {
            glow->stopAllActions();
            fadeLoop(glow, up, 250, down, 80);
        });
        playSound("oven door_truck 2.mp3", false);
        // The running sound is an action of the kitchen and not of the oven, so stopping the
        // actions of the oven's layers does not touch it.
        runAction(SoundAction::create("oven run_truck 2.mp3", h, 0));
        TapEffect(pieOven);
    };
    // Puts a pie on one plate. updateRecipe comes last because the rule for recipe 513 asks for
    // the pie part, which enterPart has to bring in first.
    hooks.fillDish = [this](MSSprite* plate) {
        plate->setActionStep(1);
        TapEffect(plate);
        enterPart(plate, kPie, hopsOn({.peak = 1.2f}));
        playSound("extra item add.mp3", false);
        updateRecipe(plate);
    };
    // The steam is stopped here since pieOvenAtRest does not touch the particles. resetItem then
    // brings the other looks to rest through that function, which registerPie hands over as the
    // oven's reset.
    hooks.onDone = [this] {
        stopParticles(pieOven, slot::kSteam);
        resetItem(pieOven);
    };
    // One bake fills every free open plate; with none free it is lost.
    BatchOptions options;
    options.openHoldersOnly = true;
    options.runWhenFull = true;
    pieLine = BatchMachine(this, cfg(), t35item::kOven, pieOven, piePlates, hooks, options);
}

// The pie oven's and plates' stations, as the registry keeps them.
void QorT35_Nachos::registerPie() {
    stations.add(
        startedMachineRow(this, {.machine = pieOven,
                                 .item = t35item::kOven,
                                 .dishes = piePlates,
                                 .line = &pieLine,
                                 .reset = {.kind = SlotReset::StateOnly, .after = pieOvenAtRest}}));
    // Pies cannot be thrown away. The rules are passed by address, which holds because kPieRules
    // is a namespace-scope constant that lives as long as the program.
    stations.add(dishRow(this, {.dishes = piePlates,
                                .item = t35item::kOven,
                                .dish = {.pickUpSound = "pick 7_common.mp3",
                                         .throwable = false,
                                         .rules = &kPieRules,
                                         .partItems = {{kPie, t35item::kPiePlate}}}}));
    // The resets follow stations.add because the stations say how a slot is reset; before that the
    // oven would not get its resting look.
    resetItem(pieOven);
    for (MSSprite* plate : piePlates) resetItem(plate);
    lockRow(kPiePlates, piePlates, cfg());
}

// --- Kiwi punch --------------------------------------------------------------------

void QorT35_Nachos::setUpKiwiPunch() {
    if (!owned(t35recipe::kKiwiPunch)) return;
    kiwiGlasses = spriteRow(kGlasses, "QorT35_KiwiPunch_Glass_", kGlassLayers);
    kiwiMachine = stationSprite(playArea, "QorT35_KP_Machine_0.png",
                                {.at = Vec2(51, 15), .z = 6, .identity = t35station::kKiwiMachine});
    // The throb in onStart scales the machine about its anchor. With the anchor at the middle of
    // its foot the machine swells upward and stays standing at (51, 15).
    kiwiMachine->setAnchorPoint(Vec2(0.5f, 0));
    layerOn(kiwiMachine, "QorT35_KP_Machine_1.png", {.z = 2});
    // The liquid and the handle are found again by name in onStart and atRest, so the names here
    // and there must match.
    cornerLayer(kiwiMachine, "QorT35_KP_LiquidAnim0.png", {.anchor = Vec2(0.75f, 0.25f)})
        ->setName("Liquid");
    layerOn(kiwiMachine, "QorT35_KP_HandleAnim0.png", {.z = 1})->setName("Handle");
    // The splash carries the steam tag, so the calls on slot::kSteam below start and stop it.
    emitter(kiwiMachine, "QorT35_KiwiLiquid_Splash.plist",
            {.at = Vec2(72, 75), .z = 1, .tag = slot::kSteam});
    layerOn(kiwiMachine, "QorT35_KP_Machine_2.png", {.z = 1});
    layerOn(kiwiMachine, "QorT35_KP_Machine_3.png", {.z = 1});

    BatchMachine::Hooks hooks;
    hooks.hintWhenDone = false;
    // The batch's length is not used: the liquid and handle loops have no end of their own and run
    // until atRest stops them.
    hooks.onStart = [this](float) {
        kiwiMachine->stopAllActions();
        throb(kiwiMachine, 0.07f, Vec2(1.02f, 1.02f));
        if (Node* liquid = kiwiMachine->getChildByName("Liquid")) {
            liquid->stopAllActions();
            liquid->runAction(frameLoop("QorT35_KP_LiquidAnim", 0, 1, 0.1f));
            throb(liquid, 0.1f, Vec2(1.0f, 1.2f));
        }
        if (Node* handle = kiwiMachine->getChildByName("Handle")) {
            handle->stopAllActions();
            handle->runAction(frameLoop("QorT35_KP_HandleAnim", 0, 1, 0.1f));
        }
        restartParticles(kiwiMachine, slot::kSteam);
        // The id is kept in a member so that onDone can stop this very sound when the batch ends.
        mixerSoundId = playSound("mixer run_truck 1.mp3", false);
    };
    hooks.fillDish = [this](MSSprite* glass) {
        glass->setActionStep(1);
        TapEffect(glass);
        // enterPart returns the delay at which a next picture would be due. Passing it to after()
        // lets the top follow the four punch pictures in the same rhythm.
        const float next = enterPart(glass, kPunch, hopsOn({.stagger = 0.01f, .peak = 1.2f}));
        enterPart(glass, kPunchTop, hopsOn({.stagger = 0.01f, .peak = 1.2f}).after(next));
        playSound("extra item add.mp3", false);
        updateRecipe(glass);
    };
    hooks.onDone = [this] {
        stopEffect(mixerSoundId);
        resetItem(kiwiMachine);
    };
    // runWhenFull keeps its default here, unlike at the pie oven, where a bake may start with no
    // free plate.
    BatchOptions options;
    options.openHoldersOnly = true;
    // The line has to be in place before the glass machine below is added, because its
    // filling.start calls kiwiLine.start() through the captured kitchen.
    kiwiLine = BatchMachine(this, cfg(), t35item::kMixer, kiwiMachine, kiwiGlasses, hooks, options);

    auto atRest = [](MSSprite* m) {
        m->setVisible(true);
        m->setScale(1);
        // The throb may be cut off with the liquid stretched to as much as 1.2 times its height,
        // so the scale is put back. The handle just changes pictures, and stopping it is enough.
        if (Node* liquid = m->getChildByName("Liquid")) {
            liquid->stopAllActions();
            liquid->setScale(1);
        }
        if (Node* handle = m->getChildByName("Handle")) handle->stopAllActions();
        stopParticles(m, slot::kSteam);
    };
    // A served glass asks the machine for the next batch.
    addGlassMachine(this, stations,
                    {.machines = {kiwiMachine},
                     .glasses = rowOf(kiwiGlasses),
                     .item = t35item::kMixer,
                     .machineReset = {.kind = SlotReset::StateOnly, .after = atRest},
                     .machineCooking = {.barScale = 1.0f},
                     .glass = {.pickUpSound = "pick 4_common.mp3",
                               .throwable = false,
                               .rules = &kPunchRules,
                               .partItems = {{kPunch, t35item::kKiwiPunchGlass}}},
                     .filling = {.start = [this] { return kiwiLine.start(); }}});
    resetItem(kiwiMachine);
    for (MSSprite* glass : kiwiGlasses) resetItem(glass);
    lockRow(kGlasses, kiwiGlasses, cfg());
}

// --- Start of play -----------------------------------------------------------------

std::vector<TruckLayer::UnlockHint> QorT35_Nachos::unlockHints() const {
    // Pairs an item with the sprite its hint belongs to. The sauce bowl, the dip and the olives
    // are null here when the nachos recipe is not owned, since setUpNachos then returns before it
    // makes them.
    return {{t35item::kSauceBowl, sauceBowl},
            {t35item::kSalsaDip, salsaDip},
            {t35item::kOlives, olives},
            {t35item::kSyrup, syrupBowl},
            {t35item::kCakeBoo, booBowl}};
}
