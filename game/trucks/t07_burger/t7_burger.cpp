/*
 * Builds the burger truck's kitchen and wires its juicer and soup pot to the shared station
 * framework. buildStations sets up the juice and the tacos line first and leaves the grill line,
 * the soup and the dustbin to a later part. Each drink or soup set-up makes its sprites, gives
 * them to the machine that fills them and keeps them in member lists. serveRows and tapOrder read
 * those lists, which stay empty while a recipe is not owned. The soup's stations can be registered
 * only after its pot and bowls exist.
 */
#include "trucks/t07_burger/t7_burger.h"

#include <memory>
#include <string>

#include "core/custom_actions.h"
#include "core/globals.h"
#include "core/popup_effects.h"
#include "core/sound.h"
#include "core/style.h"
#include "core/tap_test.h"
#include "engine/actions_ease.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/particle_system.h"
#include "engine/random.h"
#include "engine/staged_build.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/looks.h"
#include "trucks/framework/pouring_line.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/framework/station_parts.h"
#include "trucks/t07_burger/t7_cfg.h"
#include "trucks/t07_burger/t7_item_ids.h"
#include "trucks/t07_burger/t7_kitchen_parts.h"
#include "trucks/t07_burger/t7_station_ids.h"

using namespace engine;
using namespace t7parts;
using namespace t7station;

namespace {

// The glasses and the bowls, numbered from slot 0, stand on their bottom
// edge at scale 0 until filled.
const SpriteRowSpec kJuiceGlasses{.picture = "T7MB_JuiceGlass1.png",
                                  .at = {Vec2(175, 238), Vec2(145, 184), Vec2(111, 131)},
                                  .scale = {0, 0, 0},
                                  .firstIdentity = t7station::kJuiceGlass1,
                                  .z = {8, 9, 10},
                                  .item = -1,
                                  .firstSlot = 0,
                                  .anchor = {0.5f, 0}};
// Bowl 0 stands lowest and has the highest z, so slot order already runs from front to back here;
// with the glasses it is slot 2 that stands in front.
const SpriteRowSpec kSoupBowls{.picture = "T7MB_SoupBowl1.png",
                               .at = {Vec2(1016, 124), Vec2(975, 205), Vec2(935, 282)},
                               .scale = {0, 0, 0},
                               .firstIdentity = t7station::kSoupBowl1,
                               .z = {12, 11, 10},
                               .item = t7item::kSoupPot,
                               .firstSlot = 0,
                               .anchor = {0.5f, 0}};

}  // namespace

T7_Burger::T7_Burger() : KitchenScene(7, SceneParams{}) {}

std::vector<std::string> T7_Burger::truckSounds() const {
    return {"drink pour_truck 2.mp3",  "extra item add.mp3", "impact fry_truck 7.mp3",
            "extra item add.mp3",      "cream add.mp3",      "bbq_truck 3.mp3",
            "liquid boil_truck 3.mp3", "pick 4_common.mp3",  "pick 3_common.mp3",
            "pick 1_common.mp3",       "pick 2_common.mp3",  "DUSTBIN THROW_COMMON.mp3"};
}

// The soup frames 0 to 15 are the ones setupSoup loops over, so the two ranges must change
// together.
std::vector<std::string> T7_Burger::truckTextures() const {
    return numberedNames({{"CommonProgressFire", 1, 10}, {"T7B_SoupFrame", 0, 15}});
}

// Keyed by station identity, with one place for each of the eight stations that cook or fill;
// plates, glasses and bowls have none.
std::vector<std::pair<int, Vec2>> T7_Burger::barPositions() const {
    return {{kJuicePot, {124, 427}},  {kSoupPot, {1089, 145}},  {kTacosPan1, {329, 203}},
            {kTacosPan2, {353, 283}}, {kTacosPan3, {372, 354}}, {kGrill1, {793, 188}},
            {kGrill2, {781, 262}},    {kGrill3, {770, 335}}};
}

// The juicer and the tacos line, then in a frame of their own the grill line,
// the soup and the dustbin.
void T7_Burger::buildStations() {
    setupJuice();
    setupTacos();
    buildPart([this] {
        setupBurger();
        setupSoup();
        parkedDustbin(createTPSprite(playArea, "T7_Dustbin1.png", style::kOffScreen, 6));
    });
}

// A tap on any filled glass or bowl serves the first filled one of its row;
// the pot is tapped itself.
std::vector<std::vector<MSSprite*>> T7_Burger::serveRows() const {
    // soupSprites is empty until setupSoup has run, and stays so if the soup is not owned. begin()
    // + 1 would then be undefined behaviour, so an empty row is returned in its place;
    // serveRowPlaces names two rows and both must be there. Otherwise the first sprite, the pot,
    // is skipped.
    if (soupSprites.empty()) return {juiceGlassList, {}};
    return {juiceGlassList, {soupSprites.begin() + 1, soupSprites.end()}};
}

std::vector<std::vector<MSSprite*>> T7_Burger::tapOrder() const {
    // The pot's row is returned even when empty, so there are three rows in any case and place 3
    // in serveRowPlaces still comes after the pot.
    std::vector<MSSprite*> pot;
    if (!soupSprites.empty()) pot = {soupSprites.front()};
    return {tacosSprites, burgerSprites, pot};
}

// --- Juice -----------------------------------------------------------------------

void T7_Burger::setupJuice() {
    // Without the recipe the pot and glasses stay null and the list empty; buildTutorials checks
    // the first glass for this.
    if (!owned(t7recipe::kJuice)) return;
    juicePot = stationSprite(playArea, "T7MB_JuicePot1.png",
                             {.at = Vec2(174, 301), .z = 7, .identity = kJuicePot});
    // With the anchor at the bottom centre, (174, 301) is the point the pot's foot stands on.
    juicePot->setAnchorPoint(Vec2(0.5f, 0));
    for (int i = 2; i <= 5; ++i) {
        layerOn(juicePot, numbered("T7MB_JuicePot", i), {.z = 1, .tag = slot::kKeep});
        // The smoke has the same z as the layers, and equal z draws in the order of adding, so it
        // lies over layer 2 and under layers 3 to 5.
        if (i == 2)
            emitter(juicePot, "T7_JuiceSmoke.plist",
                    {.at = Vec2(80, 126), .z = 1, .tag = slot::kKeep, .running = true});
    }
    const std::array<Vec2, 3> homes = kJuiceGlasses.at;
    juiceGlasses = spriteRow(kJuiceGlasses);
    for (MSSprite* glass : juiceGlasses) {
        // The glass's pictures lie by their corner, each the glass's size, all
        // shown: the juice is out of sight at the glass's scale 0 until a
        // pour, and a reset hides it as every part.
        for (int a = 2; a <= 7; ++a)
            cornerLayer(glass, numbered("T7MB_JuiceGlass", a),
                        {.z = 1, .tag = a == 2 ? kJuice : slot::kKeep});
    }
    // Front to back: glass 2 has the lowest y and the highest z. With glasses 0 and 2 filled, a
    // tap therefore serves glass 2 first.
    juiceGlassList = {juiceGlasses[2], juiceGlasses[1], juiceGlasses[0]};

    // The glasses a pour fills spring up one after another, 0.03 s apart in
    // the order they fill.
    auto filled = std::make_shared<int>(0);
    // Both lambdas outlive this function, so they share the counter through a shared pointer. A
    // pour into three glasses takes delays of 0, 0.03 and 0.06 s; machineLook sets the count back
    // to 0, without which the delays would grow from one pour to the next.
    pouringLine(this, cfg(), stations,
                {.machine = juicePot,
                 .glasses = {juiceGlasses[0], juiceGlasses[1], juiceGlasses[2]},
                 .item = t7item::kJuicePot,
                 .part = kJuice,
                 .rules = &kJuiceRules,
                 .pour =
                     [filled, homes](MSSprite* glass) {
                         // homes has three entries, so the index must be 0 to 2, which holds
                         // because the row is numbered from slot 0.
                         glass->setPosition(homes[glass->getIndex()]);
                         glass->runAction(
                             Sequence::create(DelayTime::create(0.03f * float((*filled)++)),
                                              EaseBackOut::create(ScaleTo::create(0.1f, 1.0f))));
                     },
                 .machineLook = [filled](float) { *filled = 0; },
                 .refills = Refill::Always,
                 .setUpDelay = 1.0f},  // the first pour comes 1 s after the kitchen is built
                juicer);
}

// --- Soup ------------------------------------------------------------------------

void T7_Burger::setupSoup() {
    if (!owned(t7recipe::kSoup)) return;
    createTPSprite(playArea, "T7MB_SoupStand.png", Vec2(1006, 15), 13);
    soupPot = stationSprite(playArea, "T7MB_SoupPot1.png",
                            {.at = Vec2(1024, 74), .z = 13, .identity = kSoupPot});
    soupPot->setIsItemReady(true);
    // The bubbling surface lies by its corner at (34, 82), along the pot's top.
    cornerLayer(soupPot, "T7MB_SoupPot2.png", {.at = Vec2(34, 82), .z = 3, .tag = slot::kKeep})
        ->runAction(frameLoop("T7B_SoupFrame", 0, 15));
    // Added after the bubbling surface at the same z, so these two layers draw over it.
    for (int a = 3; a <= 4; ++a)
        layerOn(soupPot, numbered("T7MB_SoupPot", a), {.z = 3, .tag = slot::kKeep});
    // If the steam can't be created the pot simply goes without it. Its z of 5 puts it above the
    // pot's layers at 3.
    if (ParticleSystem* steam = ParticleSystem::create(SteamPlistData)) {
        steam->setPosition(Vec2(83, 128));
        steam->setScaleX(0.85f);
        soupPot->addChild(steam, 5, slot::kKeep);
    }
    soupBowls = spriteRow(kSoupBowls);
    // Layer 3 alone carries the kSoup tag, the part fillDish adds, and starts hidden. The other
    // layers are shown from the start but can't be seen while the bowl's scale is 0.
    for (MSSprite* bowl : soupBowls)
        for (int a = 2; a <= 7; ++a)
            layerOn(bowl, numbered("T7MB_SoupBowl", a),
                    {.z = 1, .tag = a == 3 ? kSoup : slot::kKeep, .visible = a != 3});
    // The pot must come first: tapOrder takes the front element and serveRows all after it.
    soupSprites = {soupPot, soupBowls[0], soupBowls[1], soupBowls[2]};

    BatchMachine::Hooks hooks;
    hooks.hintWhenDone = false;
    hooks.onStart = [this](float t) {
        runAction(SoundAction::create("liquid boil_truck 3.mp3", t, 0));
    };
    // The delay follows the slot number, not the order of filling as with the glasses: bowl 2
    // waits 0.06 s even if it is the only one filled. It then springs up to its own scale, 0.9,
    // since the bowls further back are drawn smaller.
    hooks.fillDish = [this](MSSprite* bowl) {
        bowl->setActionStep(1);
        bowl->setVisible(true);
        bowl->runAction(Sequence::create(
            DelayTime::create(0.03f * bowl->getIndex()),
            EaseBackOut::create(ScaleTo::create(0.1f, soupBowlScales[bowl->getIndex()]))));
        addPart(bowl, kSoup);
        updateRecipe(bowl);
    };
    BatchOptions options;
    options.openHoldersOnly = true;
    soupMaker = BatchMachine(this, cfg(), t7item::kSoupPot, soupPot,
                             {soupBowls[0], soupBowls[1], soupBowls[2]}, hooks, options);
    // Set after the assignment above, which replaces the whole machine and would wipe out an
    // earlier value.
    soupMaker.hintCook = HintCook::HalfItemTime;
    registerSoup();
    lockRow(kSoupBowls, soupBowls, cfg());
}

// Needs the pot and all three bowls to exist. The tap reaches soupMaker through this at the moment
// of the tap, so it uses whatever machine the member then holds. The bowls are listed in the same
// slot order as soupMaker got them.
void T7_Burger::registerSoup() {
    const std::vector<MSSprite*> bowls = {soupBowls[0], soupBowls[1], soupBowls[2]};
    stations.add({.role = StationRole::Machine,
                  .slots = {soupPot},
                  .item = t7item::kSoupPot,
                  .tap = [this](MSSprite*) { soupMaker.start(); },
                  .reset = {.kind = SlotReset::StateOnly},
                  .output = {.targets = bowls},
                  .cooking = {.barScale = 1.0f}});
    stations.add(
        dishRow(this, {.dishes = bowls,
                       .item = t7item::kSoupPot,
                       .reset = {.after = [](MSSprite*) { playSound("pick 3_common.mp3", false); }},
                       .dish = {.throwable = false, .rules = &kSoupRules}}));
}

// --- Level start -------------------------------------------------------------------

std::vector<TruckLayer::UnlockHint> T7_Burger::unlockHints() const {
    // Index 0 and 1 are cabbage and cheese on the burger line, mozzarella and sauce on the tacos
    // line, as in registerLine. A line that has not been set up leaves its toppings null, and the
    // null is passed on here.
    return {{8, burger.toppings[0]},
            {11, burger.toppings[1]},
            {10, tacos.toppings[1]},
            {7, tacos.toppings[0]}};
}
