/*
 * Builds the kitchen section by section in buildStations(), where each setup method leaves at once
 * if its recipe isn't owned, and tells the framework the sounds, bar places and tap order. The tea
 * runs through a GlassLine, whose hooks start and stop the jug's pour; the pastries come from a
 * BatchMachine, whose hooks animate the oven and fill the plates. Setup stores the sprites in
 * members that the hooks and the lists from serveRows(), tapOrder() and unlockHints() share, so
 * those lists are of use only after buildStations().
 */
#include "trucks/t26_steak/t26_steak.h"

#include <string>

#include "core/custom_actions.h"
#include "core/globals.h"
#include "core/popup_effects.h"
#include "core/sound.h"
#include "core/tap_test.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/node_query.h"
#include "engine/random.h"
#include "trucks/framework/glass_machine.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/looks.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/framework/station_parts.h"
#include "trucks/framework/tap_motions.h"
#include "trucks/t26_steak/t26_cfg.h"
#include "trucks/t26_steak/t26_item_ids.h"
#include "trucks/t26_steak/t26_kitchen_parts.h"
#include "trucks/t26_steak/t26_looks.h"
#include "trucks/t26_steak/t26_station_ids.h"

using namespace engine;
using namespace t26parts;
using namespace t26station;
using namespace t26looks;

namespace {

// The pastry oven's pictures besides its door (kRaw) and pastries (kCooked).
constexpr int kOvenClosed = 1015;
// The front that shows at rest: setupCake() makes it visible and kOvenClosed hidden. A bake swaps
// the two after 0.1 s, and onDone swaps them back.
constexpr int kOvenOpen = 1016;
// Shown by opacity alone: 0 at rest, swinging between 250 and 80 during a bake.
constexpr int kOvenFlame = 1017;
// The pour glass's rising tea.
constexpr int kPourTea = 1013;

// Shared by the setup, the jug's reset and startPouring(), so the jug comes back to the same spot
// from each.
const Vec2 kJugHome(167, 374);

// The glasses go by the jug's item, just as the pastry plates below go by the oven's kFridge.
const SpriteRowSpec kGlasses{.picture = "QorT26_RedTree_Glass1.png",
                             .at = {Vec2(119, 317), Vec2(187, 317), Vec2(253, 317)},
                             .scale = {1.0f, 1.0f, 1.0f},
                             .firstIdentity = kTeaGlass1,
                             .z = {9, 8, 7},
                             .item = t26item::kTeaJug,
                             .firstSlot = 0};
const SpriteRowSpec kPastryPlates{.picture = "QorT26_Pastries_Plate_1.png",
                                  .at = {Vec2(87, 175), Vec2(185, 162), Vec2(161, 233)},
                                  .scale = {1.0f, 1.0f, 0.92f},
                                  .firstIdentity = kPastryPlate1,
                                  .z = {9, 8, 7},
                                  .item = t26item::kFridge,
                                  .firstSlot = 0};
// A glass's five tea pictures over its own, its rim on top.
constexpr DishLayer kGlassLayers[] = {
    {2, kTea, 1, kCentrePivot}, {3, kTea, 1, kCentrePivot}, {4, kTea, 1, kCentrePivot},
    {5, kTea, 1, kCentrePivot}, {6, kTea, 1, kCentrePivot}, {7, slot::kKeep, 1, kCentrePivot}};
constexpr DishLayer kPastryPlateLayers[] = {{2, kPastry, 1, kCentrePivot}};

// Every 0.5 s the layer moves and turns in 1.0 s to a new small offset from
// where it rests: the jug's parts wobble all level long (tagged kEndlessLook).
void wobble(MSSprite* part) {
    // Place and angle are read once, so the offsets don't add up and the part can't wander off.
    const Vec2 at = part->getPosition();
    const float r0 = part->getRotation();
    Action* wobbling = RepeatForever::create(
        Sequence::create(CallFunc::create([part, at, r0] {
                             Random& rnd = Random::get();
                             // Mostly up and down: a part resting at (10, 20) stays within x 9 to
                             // 11 and y 17 to 23, and within 2 degrees of its angle.
                             const float dx = float(rnd.uniformInt(-1, 1));
                             const float dy = float(rnd.uniformInt(-3, 3));
                             const float dr = float(rnd.uniformInt(-2, 2));
                             part->runAction(Spawn::create(MoveTo::create(1.0f, at + Vec2(dx, dy)),
                                                           RotateTo::create(1.0f, r0 + dr)));
                         }),
                         DelayTime::create(0.5f)));
    wobbling->setTag(kEndlessLook);
    part->runAction(wobbling);
}

}  // namespace

// Names the sounds used by the sections' hooks, toppings and dishes, and the dustbin's; a sound
// added to one of them belongs here too.
std::vector<std::string> QorT26_Steak::truckSounds() const {
    return {"dustbin throw.mp3",      "extra item add.mp3",    "pick 1_common.mp3",
            "pick 2_common.mp3",      "pick 3_common.mp3",     "pick 4_common.mp3",
            "cream add.mp3",          "meat fry_truck 12.mp3", "bbq_truck 3.mp3",
            "drink pour_truck 2.mp3", "oven door_truck 2.mp3", "oven run_truck 2.mp3",
            "deep fry_truck 1.mp3"};
}

// Keyed by station identity, for the stations registered with cooking settings: jug, glasses,
// oven, pans, fryer and grillers. The list is the same whatever recipes are owned.
std::vector<std::pair<int, Vec2>> QorT26_Steak::barPositions() const {
    return {{kJug, {142, 442}},          {kTeaGlass1, {90, 300}},     {kTeaGlass2, {161, 303}},
            {kTeaGlass3, {231, 303}},    {kOven, {172, 73}},          {kSandwichPan1, {393, 195}},
            {kSandwichPan2, {405, 274}}, {kSandwichPan3, {415, 347}}, {kFryer, {947, 96}},
            {kGriller1, {660, 184}},     {kGriller2, {645, 269}},     {kGriller3, {644, 334}}};
}

// The order of the calls is also the order in which the sections add their stations.
void QorT26_Steak::buildStations() {
    setupRedTea();
    setupCake();
    setupMeat();
    setupSandwitch();
    setupSamosa();
}

// Glasses and pastry plates serve their first full one, whichever is tapped.
std::vector<std::vector<MSSprite*>> QorT26_Steak::serveRows() const {
    return {redTeaTapList, cakeTapList};
}

// Glasses and pastry plates aren't in here, as serveRows() covers them. Without the pastry recipe
// the oven's row is empty instead of holding a null sprite.
std::vector<std::vector<MSSprite*>> QorT26_Steak::tapOrder() const {
    std::vector<MSSprite*> oven;
    if (cakeOven) oven = {cakeOven};
    return {oven, meatTapList, sandwichTapList, wontonTapList};
}

// --- Red tea -------------------------------------------------------------------------

void QorT26_Steak::setupRedTea() {
    // Without the recipe redTeaJug stays null, which is what RedTeaAction() tests for.
    if (!owned(t26recipe::kRedTea)) return;
    redTeaJug = stationSprite(playArea, "QorT26_RedTea_Jug1.png",
                              {.at = kJugHome, .z = 4, .identity = kJug});
    for (int n = 2; n <= 12; ++n) {
        MSSprite* layer =
            cornerLayer(redTeaJug, numbered("QorT26_RedTea_Jug", n), {.z = 1, .tag = slot::kKeep});
        // Pictures 3 and 5 to 8 wobble; the other six stay still on the jug.
        if (n == 3 || (n >= 5 && n <= 8)) wobble(layer);
    }
    jugPourStatic = layerOn(redTeaJug, "QorT26_JugPourStatic.png",
                            {.z = 1, .tag = slot::kKeep, .visible = false});
    jugPourStatic->setPosition(Vec2(142, 88));
    jugPourStatic->setRotation(-30);
    jugPourStream = layerOn(redTeaJug, "QorT26_JugPour.png", {.z = 1, .tag = slot::kKeep});
    // Hung by its upper left corner, so the stream grows out from there when startPouring() scales
    // it, not from its middle.
    jugPourStream->setAnchorPoint(Vec2(0, 1));
    jugPourStream->setPosition(Vec2(142, 99));
    jugPourStream->setRotation(-30);
    jugPourStream->setScale(0);
    // At z 3 it stands behind the jug, which has z 4, and behind the row's glasses.
    pourGlass = createTPSprite(playArea, "QorT26_RedTree_Glass1.png", Vec2(152, 355), 3);
    pourGlass->setVisible(false);
    // The glass the jug pours into stands between the row's glasses, which
    // take the taps; it only shows.
    pourGlass->setName(kShownOnlyName);
    MSSprite* tea = cornerLayer(pourGlass, "QorT26_RedTree_Glass2.png", {.z = 1, .tag = kPourTea});
    tea->setAnchorPoint(Vec2(0.55f, 0.38f));
    tea->setScale(0);
    cornerLayer(pourGlass, "QorT26_RedTree_Glass7.png", {.z = 1, .tag = slot::kKeep});

    redTeaGlasses = spriteRow(kGlasses, "QorT26_RedTree_Glass", kGlassLayers);
    redTeaTapList = rowOf(redTeaGlasses);

    // Each glass fills on its own timer; the jug pours while any fills.
    GlassLine::Hooks hooks;
    // Kept for RedTeaAction(), which needs the time again when it starts the pour over.
    hooks.fill = [this](MSSprite*, float t) { pourTime = t; };
    hooks.machineStart = [this](float t) { startPouring(t); };
    // The tea pops into the glass, which squashes.
    hooks.full = [](MSSprite* glass) {
        enterPart(glass, kTea, hopsOn({.stagger = 0.01f, .peak = 1.2f}));
        squashFromNow(glass);
    };
    // The pour's sound is started as a loop and would go on without this.
    hooks.machineStop = [this] { stopEffect(pourSoundId); };
    teaLine = GlassLine(this, cfg(), t26item::kTeaJug, redTeaJug, redTeaGlasses, hooks);

    // At rest the jug stands upright at its home. Every glass pours as play
    // starts; a served one again at once.
    addGlassMachine(this, stations,
                    {.machines = {redTeaJug},
                     .glasses = rowOf(redTeaGlasses),
                     .item = t26item::kTeaJug,
                     .machineReset = {.kind = SlotReset::StateOnly,
                                      .after =
                                          [](MSSprite* j) {
                                              j->setScale(1);
                                              j->setRotation(0);
                                              j->setPosition(kJugHome);
                                          }},
                     .machineCooking = {.barScale = 1.0f},
                     .glass = {.pickUpSound = "pick 4_common.mp3",
                               .pickUpOnReset = true,
                               .throwable = false,
                               .rules = &kTeaRules,
                               .partItems = {{kTea, t26item::kTeaGlass}}},
                     .glassCooking = {.barScale = 1.0f},
                     .filling = {.start = [this] { return RedTeaAction(); }}});
    lockRow(kGlasses, redTeaGlasses, cfg());
}

// Starts glasses until the line takes no more, and returns whether at least one began to fill.
bool QorT26_Steak::RedTeaAction() {
    if (!redTeaJug) return false;
    // Read before the loop, because starting a glass can set the jug going. Read afterwards, a
    // first pour would look like one already under way and be started twice.
    const bool pouring = redTeaJug->getIsBusy();
    bool started = false;
    while (teaLine.start()) started = true;
    // A glass put back while the jug still pours for the others starts the
    // jug's pour over, so it pours until that glass is full too.
    if (started && pouring) startPouring(pourTime);
    return started;
}

// The jug tilts over the pour glass for the pour's time, its stream running
// and the glass filling, then stands up again.
void QorT26_Steak::startPouring(float t) {
    // This can be called in the middle of a pour, so each part first drops its old actions and
    // goes back to its starting state. A Hide left from the earlier pour would otherwise cut the
    // new one short.
    pourGlass->stopAllActions();
    pourGlass->setVisible(true);
    pourGlass->runAction(Sequence::create(DelayTime::create(t), Hide::create()));
    redTeaJug->stopAllActions();
    redTeaJug->setRotation(0);
    redTeaJug->setPosition(kJugHome);
    // The steps of zero length act at once: the jug jumps to (57, 428) at 25 degrees, leans on to
    // 30 during t, then jumps home upright.
    redTeaJug->runAction(
        Sequence::create(Spawn::create(RotateTo::create(0, 25), MoveTo::create(0, Vec2(57, 428))),
                         RotateTo::create(t, 30),
                         Spawn::create(MoveTo::create(0, kJugHome), RotateTo::create(0, 0))));
    // Comes before the new id overwrites the old one; a loop whose id is lost couldn't be stopped
    // any more.
    stopEffect(pourSoundId);
    pourSoundId = playSound("drink pour_truck 2.mp3", true);
    jugPourStatic->stopAllActions();
    jugPourStatic->setVisible(false);
    jugPourStatic->runAction(
        Sequence::create(Show::create(), DelayTime::create(t), Hide::create()));
    for (MSSprite* tea : childrenTagged(pourGlass, kPourTea)) {
        tea->stopAllActions();
        tea->setVisible(false);
        // Starts at full width and a fifth of the height, so the tea seems to rise in the glass
        // during t.
        tea->setScale(1.0f, 0.2f);
        tea->runAction(Sequence::create(Show::create(), ScaleTo::create(t, 1.0f)));
    }
    jugPourStream->stopAllActions();
    jugPourStream->setScale(0);
    // The stream is there at once, thins to 0.85 and closes in the last twentieth: with t = 4 that
    // is 3.8 s and then 0.2 s.
    jugPourStream->runAction(Sequence::create(ScaleTo::create(0, 1.0f),
                                              ScaleTo::create(0.95f * t, 0.85f),
                                              ScaleTo::create(0.05f * t, 0)));
}

// --- Pastries ------------------------------------------------------------------------

void QorT26_Steak::setupCake() {
    if (!owned(t26recipe::kPastry)) return;
    cakeOven = stationSprite(playArea, "QorT26_Pastries_Oven_1.png",
                             {.at = Vec2(131, 65), .z = 1, .identity = kOven});
    // tags[n - 2] belongs to picture n: 2 and 3 are raw, 4 and 5 cooked, 6 stays on, 7 is the
    // closed front and 8 the open one. A picture added to the loop needs an entry here.
    const int tags[] = {slot::kRaw,  slot::kRaw,  slot::kCooked, slot::kCooked,
                        slot::kKeep, kOvenClosed, kOvenOpen};
    for (int n = 2; n <= 8; ++n) {
        const int tag = tags[n - 2];
        cornerLayer(cakeOven, numbered("QorT26_Pastries_Oven_", n),
                    {.z = 1, .tag = tag, .visible = tag == slot::kKeep || tag == kOvenOpen});
        // Everything here has z 1 and draws in the order it is added, so steam and flame go in
        // after picture 5 to lie over the pastries and under pictures 6 to 8.
        if (n != 5) continue;
        emitter(cakeOven, SteamPlistData,
                {.at = Vec2(77, 71), .z = 1, .scale = 0.7f, .tag = slot::kSteam});
        cornerLayer(cakeOven, "QorT26_Pastries_Oven_BlueIMG.png",
                    {.at = Vec2(36, 40), .z = 1, .tag = kOvenFlame})
            ->setOpacity(0);
    }
    cakePlates = spriteRow(kPastryPlates, "QorT26_Pastries_Plate_", kPastryPlateLayers);
    cakeTapList = rowOf(cakePlates);
    setupCakeLine();
    registerCakeStations();
}

// A bake of the oven puts a pastry on every free open plate.
void QorT26_Steak::setupCakeLine() {
    BatchMachine::Hooks hooks;
    hooks.onStart = [this](float t) {
        playSound("oven door_truck 2.mp3", false);
        runAction(SoundAction::create("oven run_truck 2.mp3", t, 0));
        TapEffect(cakeOven);
        restartParticles(cakeOven, slot::kSteam);
        // Sorted by tag; the steam and the kKeep picture match no branch and stay as they are.
        for (Node* c : cakeOven->getChildren()) {
            const int tag = c->getTag();
            if (tag == slot::kRaw) {
                c->stopAllActions();
                c->setPosition(Vec2(0, 0));
                c->setScale(0.3f);
                c->setOpacity(255);
                c->setVisible(true);
                c->runAction(ScaleTo::create(0.1f, 1.0f));
                // Runs beside the growth above. With t = 10 the raw pastry stays opaque until 9 s
                // and is gone at 10 s, when the baked one has faded in.
                c->runAction(
                    Sequence::create(DelayTime::create(0.9f * t), FadeOut::create(0.1f * t)));
            } else if (tag == slot::kCooked) {
                fadeInOver(c, t);
                c->setPosition(Vec2(0, 0));
                c->setScale(1);
            } else if (tag == kOvenOpen || tag == kOvenClosed) {
                c->stopAllActions();
                c->setPosition(Vec2(0, 0));
                // The door opens: the closed front goes, the open one shows.
                if (tag == kOvenOpen)
                    c->runAction(Sequence::create(DelayTime::create(0.1f), Hide::create()));
                else
                    c->runAction(Sequence::create(DelayTime::create(0.1f), Show::create()));
            } else if (tag == kOvenFlame) {
                c->stopAllActions();
                Random& rnd = Random::get();
                // Drawn once for each bake, so one flicker lasts between 1.2 and 1.6 s and keeps
                // that pace until onDone.
                const float up = float(rnd.uniformReal(0.6, 0.8));
                const float down = float(rnd.uniformReal(0.6, 0.8));
                c->runAction(RepeatForever::create(
                    Sequence::create(FadeTo::create(up, 250), FadeTo::create(down, 80))));
            }
        }
    };
    // Every free plate gets a pastry from the bake.
    hooks.fillDish = [this](MSSprite* plate) {
        plate->setActionStep(1);
        TapEffect(plate);
        enterPart(plate, kPastry, hopsOn({.stagger = 0.01f, .peak = 1.2f}));
        updateRecipe(plate);
    };
    hooks.onDone = [this] {
        stopParticles(cakeOven, slot::kSteam);
        for (Node* c : cakeOven->getChildren()) {
            const int tag = c->getTag();
            // Only the pictures that onStart changed are put back; the rest are passed over.
            if (tag != slot::kRaw && tag != slot::kCooked && tag != kOvenOpen &&
                tag != kOvenClosed && tag != kOvenFlame)
                continue;
            // Also ends the flame's flicker, which repeats for ever.
            c->stopAllActions();
            if (tag == kOvenOpen || tag == kOvenClosed) {
                // The door opens 0.1 s after the bake: the open front shows,
                // the closed one goes.
                c->setPosition(Vec2(0, 0));
                // The cast gives both arms of the choice a common type; a Show and a Hide pointer
                // have none by themselves.
                c->runAction(Sequence::create(DelayTime::create(0.1f),
                                              tag == kOvenOpen
                                                  ? static_cast<FiniteTimeAction*>(Show::create())
                                                  : Hide::create()));
            } else {
                // Hides the pastries but keeps the flame visible, because the next bake only fades
                // its opacity. The line below puts it out.
                c->setVisible(tag == kOvenFlame);
            }
            if (tag == kOvenFlame) c->setOpacity(0);
        }
        // The oven ends its squash at its own size, upright.
        cakeOven->stopAllActions();
        cakeOven->setScale(1);
        cakeOven->setRotation(0);
        resetItem(cakeOven);
    };
    // A bake with no free plate runs all the same and places nothing.
    BatchOptions options;
    options.openHoldersOnly = true;
    options.runWhenFull = true;
    ovenLine = BatchMachine(this, cfg(), t26item::kFridge, cakeOven, cakePlates, hooks, options);
}

void QorT26_Steak::registerCakeStations() {
    // Oven, line and plates all go by the item kFridge.
    stations.add({.role = StationRole::Machine,
                  .slots = {cakeOven},
                  .item = t26item::kFridge,
                  .tap =
                      [this](MSSprite*) {
                          // A tap that can't start a bake does nothing and leaves the lesson where
                          // it is; the fryer shows a sign instead.
                          if (ovenLine.start()) nextHintStep();
                      },
                  .reset = {.kind = SlotReset::StateOnly},
                  .output = {.targets = rowOf(cakePlates)},
                  .cooking = {.barScale = 1.0f}});
    stations.add(dishRow(this, {.dishes = rowOf(cakePlates),
                                .item = t26item::kFridge,
                                .dish = {.pickUpSound = "pick 3_common.mp3",
                                         .pickUpOnReset = true,
                                         .throwable = false,
                                         .rules = &kPastryRules,
                                         .partItems = {{kPastry, t26item::kCakePlate}}}}));
    lockRow(kPastryPlates, cakePlates, cfg());
}

// --- Start of play -----------------------------------------------------------------

std::vector<TruckLayer::UnlockHint> QorT26_Steak::unlockHints() const {
    // Pairs each topping's item with the storage sprite that carries it as its lockItem.
    return {{t26item::kMintDip, mintDipStorage},
            {t26item::kPineapple, pineappleStorage},
            {t26item::kSauce, wontonSauce},
            {t26item::kHam, hamStorage}};
}
