/*
 * Builds the kitchen's stations and runs the juice pot, from its stacked pictures to the filling
 * of its glasses. When the juice recipe is not owned, setupJuice leaves juicePot null, which
 * serveRows and JuiceAction test for. Otherwise it hands the pot and glasses to juiceLine, whose
 * hooks call back into the kitchen: juiceRun plays the motions of a run of t seconds, and
 * fillGlass puts the juice on a glass. Both find their layers by the tags given at set-up,
 * kPotJuice on the pot and kJuice on the glasses, so the tags must agree.
 */
#include "trucks/t32_pie/t32_pie.h"

#include <vector>

#include "core/custom_actions.h"
#include "core/item.h"
#include "core/popup_effects.h"
#include "core/sound.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/animation.h"
#include "engine/random.h"
#include "trucks/framework/glass_machine.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/looks.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/framework/stacked_layers.h"
#include "trucks/framework/station_parts.h"
#include "trucks/framework/tap_motions.h"
#include "trucks/t32_pie/t32_cfg.h"
#include "trucks/t32_pie/t32_item_ids.h"
#include "trucks/t32_pie/t32_kitchen_parts.h"
#include "trucks/t32_pie/t32_looks.h"
#include "trucks/t32_pie/t32_station_ids.h"

using namespace engine;
using namespace t32parts;
using namespace t32looks;

namespace {

constexpr int kPotJuice = 1011;  // the pot's juice layer, hidden while the ladle scoops
const SpriteRowSpec kGlassRow{.picture = "T32_Juice_Glass1.png",
                              .at = {Vec2(167, 309), Vec2(210, 324), Vec2(254, 341)},
                              .scale = {1.0f, 1.0f, 1.0f},
                              .firstIdentity = t32station::kGlass1,
                              .z = {9, 8, 7},
                              .firstSlot = 0};

}  // namespace

// The list also holds sounds that the pancake and cupcake stations play, so a new sound in either
// of them belongs here too.
std::vector<std::string> QorT32_Pie::truckSounds() const {
    return {"dustbin throw.mp3",       "extra item add.mp3",      "pick 1_common.mp3",
            "pick 2_common.mp3",       "pick 3_common.mp3",       "pick 4_common.mp3",
            "pick 5_common.mp3",       "pick 6_common.mp3",       "cream add.mp3",
            "oven door_truck 2.mp3",   "oven door 2_truck 6.mp3", "oven run 2_truck 6.mp3",
            "oven run_truck 2.mp3",    "drink pour_truck 2.mp3",  "meat fry_truck 12.mp3",
            "noodles boil_truck 2.mp3"};
}

std::vector<std::pair<int, Vec2>> QorT32_Pie::barPositions() const {
    using namespace t32station;
    // Each place is keyed by a station identity, not by an item id: the juice pot is 4 here but 6
    // as an item.
    return {{kJuicePot, {116, 381}},   {kPancakePan, {1000, 35}}, {kCupcakeOven, {231, 83}},
            {kOvenShelf1, {653, 167}}, {kOvenShelf2, {644, 234}}, {kOvenShelf3, {637, 299}},
            {kStove1, {932, 192}},     {kStove2, {900, 270}},     {kStove3, {870, 342}}};
}

void QorT32_Pie::buildStations() {
    // The misal stoves' bubbles play from the kitchen's cache.
    cacheBubbleSplash(this);
    setupJuice();
    setupCupCake();
    setupMisalPav();
    setupPancake();
    setupPie();
}

// Glasses and pancake plates serve their first ready one, whichever is tapped.
// The pancake row is tried before the cupcake, misal and pie lists and its
// pan: none of them overlaps a pancake plate, so a tap finds the same.
std::vector<std::vector<MSSprite*>> QorT32_Pie::serveRows() const {
    // A station that was not built gives an empty row, so no null glass or plate gets into the
    // lists.
    return {juicePot ? rowOf(juiceGlasses) : std::vector<MSSprite*>{},
            pancakePan ? rowOf(pancakePlates) : std::vector<MSSprite*>{}};
}

std::vector<std::vector<MSSprite*>> QorT32_Pie::tapOrder() const {
    // cupcakeSprites needs no test, since it stays empty when its set-up returns early. The pan is
    // put in by hand, so its null has to be kept out here.
    return {cupcakeSprites, misalSprites, pieSprites,
            pancakePan ? std::vector<MSSprite*>{pancakePan} : std::vector<MSSprite*>{}};
}

// --- Juice ---------------------------------------------------------------------------

void QorT32_Pie::setupJuice() {
    // Leaving here keeps juicePot null and juiceLine without a machine; the rest of the kitchen
    // takes the null pot as "no juice".
    if (!owned(t32recipe::kJuice)) return;
    createTPSprite(playArea, "T32_Juice_Dish.png", Vec2(216, 311), 5);
    juicePot = stationSprite(playArea, "T32_Juice_Pot1.png",
                             {.at = Vec2(175, 371), .z = 5, .identity = t32station::kJuicePot});
    // The stack starts at picture 2, so picture n is pot[n - 2]: pot[4] is picture 6 and pot[2] is
    // picture 4.
    const std::vector<MSSprite*> pot = stackLayers(juicePot, "T32_Juice_Pot", 2, 10);
    pot[4]->setTag(kPotJuice);
    for (int n = 6; n <= 10; ++n) {
        pot[n - 2]->setName("Movement");
        stir(pot[n - 2]);
    }
    // The animated surface is a child of picture 4, so it is placed from that layer's corner and
    // moves with it.
    MSSprite* surface = cornerLayer(pot[2], "T32_Juice_Pot4_1.png",
                                    {.at = Vec2(36, 74), .z = 1, .tag = slot::kKeep});
    surface->runAction(frameLoop("T32_Juice_Pot4_", 1, 8, 0.1f));

    juiceSpoon = MSSprite::create("T32_Juice_PotSpoon.png");
    // With the anchor ignored for placing, setPosition sets the ladle's lower left corner and the
    // anchor serves only as the pivot of its tilt.
    juiceSpoon->setIgnoreAnchorPointForPosition(true);
    juiceSpoon->setAnchorPoint(Vec2(0.6f, 0.25f));
    juiceSpoon->setVisible(false);
    playArea->addChild(juiceSpoon, 12);
    // A child of the ladle, so the juice in it follows every move and tilt; juiceRun only has to
    // shrink it.
    juiceSpoonInside = cornerLayer(juiceSpoon, "T32_Juice_PotSpoonInside.png",
                                   {.z = 12, .anchor = Vec2(0.6f, 0.1f)});
    juicePour = createTPSprite(playArea, "T32_Juice_PotPourIMG.png", Vec2(0, 0), 14);
    juicePour->setVisible(false);

    for (int k = 0; k < 3; ++k) {
        // The loop takes the row's places in order, so juiceGlasses[0] is kGlass1 at (167, 309)
        // with z 9, in front of the two higher up the screen.
        MSSprite* glass = rowSprite(playArea, kGlassRow, k);
        for (int n = 2; n <= 5; ++n)
            cornerLayer(glass, numbered("T32_Juice_Glass", n),
                        {.z = 1, .tag = kJuice, .visible = false});
        juiceGlasses[k] = glass;
    }
    lockSlotsAbove(juiceGlasses, cfg(), t32item::kJuicePot);
    juiceSprites = rowOf(juiceGlasses);

    // The hooks capture this and use the pot, ladle and glasses made above, so they must not run
    // before those exist.
    BatchMachine::Hooks hooks;
    hooks.hintWhenDone = false;
    hooks.onStart = [this](float t) { juiceRun(t); };
    hooks.fillDish = [this](MSSprite* glass) { fillGlass(glass); };
    hooks.onDone = [this] {
        // Stopping comes first, or an action still running could change the scale again after it
        // is set to 1.
        juicePot->stopAllActions();
        juicePot->setScale(1);
    };
    BatchOptions options;
    options.unlockedHoldersOnly = true;
    options.runsUnlessAllHeld = true;  // a locked glass keeps the pot running
    juiceLine =
        BatchMachine(this, cfg(), t32item::kJuicePot, juicePot, juiceGlasses, hooks, options);

    // An empty glass stands hidden until a run fills it; emptied, it asks
    // the pot for the next run.
    addGlassMachine(this, stations,
                    {.machines = {juicePot},
                     .glasses = rowOf(juiceGlasses),
                     .item = t32item::kJuicePot,
                     .machineReset = {.kind = SlotReset::StateOnly},
                     .glass = {.pickUpSound = "pick 4_common.mp3",
                               .throwable = false,
                               .rules = &kJuiceRules,
                               .partItems = {{kJuice, t32item::kJuiceGlass}}},
                     .glassReset = {.hiddenWhenEmpty = true},
                     .filling = {.start = [this] { return JuiceAction(); }}});
    // The glasses start empty, so they start hidden; fillGlass shows each one when juice reaches
    // it.
    for (MSSprite* glass : juiceGlasses) glass->setVisible(false);
}

// The ladle scoops juice out of the pot and pours it over 0.2 t to 0.9 t
// while the pot's juice layer hides.
void QorT32_Pie::juiceRun(float t) {
    // The waits add up to the whole run: with t = 5 the layer hides at 0.5 s and is back at 5 s.
    forChildren(juicePot, kPotJuice, [t](Node* juice) {
        juice->stopAllActions();
        juice->runAction(Sequence::create(DelayTime::create(0.1f * t), Hide::create(),
                                          DelayTime::create(0.9f * t), Show::create()));
    });
    // The ladle and its juice go back to their starting state first, so a run looks the same
    // however the last one ended.
    juiceSpoon->stopAllActions();
    juiceSpoon->setRotation(0);
    juiceSpoon->setPosition(Vec2(127, 368));
    juiceSpoon->setVisible(false);
    juiceSpoonInside->stopAllActions();
    juiceSpoonInside->setScale(1);
    // Called at 0.2 t, after the ladle's wait and its lift of 0.1 t each, so the stream starts
    // just as the ladle begins its long tilt.
    auto pour = CallFunc::create([this, t] {
        juicePour->stopAllActions();
        juicePour->setPosition(Vec2(182, 395));
        juicePour->setVisible(true);
        // The stream hides at 0.2 t + 0.7 t = 0.9 t, when the ladle starts back down.
        juicePour->runAction(
            Sequence::create(MoveTo::create(0.7f * t, Vec2(182, 411)), Hide::create()));
        // Empty at 0.99 t, just before the ladle hides at t.
        juiceSpoonInside->runAction(ScaleTo::create(0.79f * t, 0));
        runAction(SoundAction::create("drink pour_truck 2.mp3", 0.5f * t, 0));
    });
    // The steps take 0.1 + 0.1 + 0.7 + 0.1 of t, so the ladle is back at its start and hidden
    // exactly when the run's time is up.
    juiceSpoon->runAction(Sequence::create(
        DelayTime::create(0.1f * t), Show::create(),
        Spawn::create(MoveTo::create(0.1f * t, Vec2(127, 404)), RotateTo::create(0.1f * t, -6)),
        pour,
        Spawn::create(MoveTo::create(0.7f * t, Vec2(127, 415)), RotateTo::create(0.7f * t, -28)),
        Spawn::create(MoveTo::create(0.1f * t, Vec2(127, 368)), RotateTo::create(0.1f * t, 0)),
        Hide::create()));
}

// A glass shows once it holds juice: the juice pops up from its bottom edge.
void QorT32_Pie::fillGlass(MSSprite* glass) {
    // Clears what may be left from the glass's last use, so that the squash starts from full size.
    glass->stopAllActions();
    glass->setScale(1);
    glass->setVisible(true);
    glass->setActionStep(1);
    // It rises 10 over 0.12 s while it grows to (1.1, 1.4), then drops back
    // over 0.09 s.
    const std::vector<MSSprite*> juices = childrenTagged(glass, kJuice);
    if (!juices.empty()) TapEffect(glass);
    // Scaling works about the anchor, so with it on the bottom edge the juice grows upward and its
    // foot stays put.
    for (MSSprite* juice : juices) juice->setAnchorPoint(Vec2(0.5f, 0));
    PartEntry pops = risesIn({.height = 10, .up = 0.12f, .grow = 0.12f, .drop = 0.09f});
    pops.grow.peak = Vec2(1.1f, 1.1f);
    // Only the height is raised to 1.4; the width keeps the 1.1 set just above.
    pops.grow.peak.y = 1.4f;
    pops.place.at = Vec2(0, 0);
    enterPart(glass, kJuice, pops);
    // Comes after the juice has entered, since kJuiceRules makes recipe 505 out of the kJuice
    // parts on the glass.
    updateRecipe(glass);
}

// The pot is tested first, because juiceLine gets its machine only when setupJuice runs to its
// end.
bool QorT32_Pie::JuiceAction() { return juicePot && juiceLine.start(); }

// --- Misal bubbles -------------------------------------------------------------------

void QorT32_Pie::BubbleSplash(Node* parent, const Vec2& point, const Color3B& color) {
    // The last three values are the same for every bubble; a caller picks only the place and the
    // color.
    bubbleSplash(parent, point, color, 0.35f, 0.5f, 5);
}

// --- Start of play -----------------------------------------------------------------

std::vector<TruckLayer::UnlockHint> QorT32_Pie::unlockHints() const {
    // The pointers are read at the time of the call, so this has to come after the set-ups that
    // make these storages.
    return {{t32item::kPav, pavStorage},
            {t32item::kCupCake, cupcakeTopping},
            {t32item::kCream, pieCream},
            {t32item::kJam, pieJam}};
}
