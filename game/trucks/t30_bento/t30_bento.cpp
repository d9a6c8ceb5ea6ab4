/*
 * Sets up the bento kitchen's fixed tables and its two-step build, and runs the mocktail jug from
 * first pour to rest. An emptied glass asks the mocktail line to start; the line then calls back
 * into pour for the jug's swing, raises the drink in the glasses and finally puts the jug upright.
 * The jug and glasses have to exist before that line is made, since it is handed their pointers.
 * The tap lists are split between directServe for glasses and tapOrder for the food plates.
 */
#include "trucks/t30_bento/t30_bento.h"

#include "core/item.h"
#include "core/popup_effects.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/animation.h"
#include "engine/particle_system.h"
#include "engine/random.h"
#include "engine/staged_build.h"
#include "trucks/framework/decorations.h"
#include "trucks/framework/glass_machine.h"
#include "trucks/framework/glass_pours.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/framework/station_parts.h"
#include "trucks/t30_bento/t30_cfg.h"
#include "trucks/t30_bento/t30_item_ids.h"
#include "trucks/t30_bento/t30_kitchen_parts.h"
#include "trucks/t30_bento/t30_station_ids.h"

using namespace engine;
using namespace t30parts;

namespace {

// picture, parent, position, z
constexpr DecorRow kDecorations[] = {
    {"QorT30_MainBG.png", kOnScene, {568, 320}, 0},
    {"QorT30_BasePart0.png", kOnPlayArea, {568, 320}, 1},
    {"QorT30_BasePart1.png", kOnPlayArea, {568, 320}, 2},
    {"QorT30_BasePart2.png", kOnPlayArea, {568, 320}, 3},
};

// Both the jug's starting place and the last target in pour, so the jug ends a pour where it was
// built.
const Vec2 kJugAt(170, 356);
const SpriteRowSpec kGlasses{.picture = "QorT30_MocktailGlass0.png",
                             .at = {Vec2(119, 208), Vec2(85, 260), Vec2(160, 264)},
                             .scale = {1.0f, 0.95f, 0.9f},
                             .firstIdentity = t30station::kGlass1,
                             .z = {5, 4, 3},
                             .item = t30item::kMocktailJug};
// The kMocktail tag ties this layer to the fillDish hook and to the partItems entry in
// setupMocktail; change it in all three together.
constexpr DishLayer kGlassLayers[] = {{1, kMocktail, 0, kFootPivot}};
// The jug's pouring swing.
const std::vector<Vec2> kPourPath = {{188, 373}, {180, 375}, {175, 378}, {163, 384}, {155, 390},
                                     {147, 401}, {151, 412}, {163, 419}, {172, 421}, {179, 419},
                                     {190, 417}, {200, 414}, {207, 409}, {214, 402}, {217, 401},
                                     {213, 387}, {205, 377}, {198, 375}, {191, 375}, {189, 377}};

}  // namespace

std::vector<std::string> QorT30_Bento::truckSounds() const {
    return {"dustbin throw.mp3",    "extra item add.mp3",       "pick 1_common.mp3",
            "pick 2_common.mp3",    "pick 3_common.mp3",        "pick 4_common.mp3",
            "pick 5_common.mp3",    "pick 6_common.mp3",        "cream add.mp3",
            "deep fry_truck 1.mp3", "noodles boil_truck 2.mp3", "oven door_truck 2.mp3",
            "oven run_truck 2.mp3", "bbq_truck 3.mp3"};
}

// Builds no sprites: the sprite fields are still null and the tap lists empty once construction
// ends.
QorT30_Bento::QorT30_Bento() : KitchenScene(30) {}

// The span doesn't own its rows; it stays valid because the table has static storage.
std::span<const DecorRow> QorT30_Bento::decorations() const { return kDecorations; }

std::vector<std::pair<int, Vec2>> QorT30_Bento::barPositions() const {
    using namespace t30station;
    // Positions are matched by station identity and are separate from the sprites' own
    // coordinates. The jug's bar is 39 left of and 24 above kJugAt, so moving the jug means
    // changing this entry too.
    return {{kFryer1, {626, 92}},      {kFryer2, {530, 90}},       {kFryer3, {421, 83}},
            {kRicePot1, {578, 179}},   {kRicePot2, {610, 255}},    {kRicePot3, {484, 251}},
            {kSalmonGrill, {960, 91}}, {kMocktailJug, {131, 380}}, {kCupcakeOven, {156, 83}}};
}

// The mocktail and the cupcake first; the bento and the salmon in a frame
// of their own.
void QorT30_Bento::buildStations() {
    setupMocktail();
    setupCupcake();
    // Since this part gets its own frame, code that runs straight after buildStations must not
    // count on the bento and salmon sprites being there yet.
    buildPart([this] {
        setupBento();
        setupSF();
    });
}

// A tap on any glass serves the first filled one (directServe).
std::vector<std::vector<MSSprite*>> QorT30_Bento::tapOrder() const {
    // Copies the lists as they are at the time of the call, so a copy taken before the bento and
    // salmon part is built won't pick up their plates later.
    return {cupcakeTapList, bentoTapList, salmonTapList};
}

// --- Mocktail ------------------------------------------------------------------------

void QorT30_Bento::setupMocktail() {
    // Without the recipe the jug and glasses stay null, glassTapList stays empty and directServe
    // returns an empty list, so other code that touches the jug must allow for null.
    if (!owned(t30recipe::kRaspberryMocktail)) return;
    mocktailJug = stationSprite(playArea, "QorT30_MocktailJug0.png",
                                {.at = kJugAt, .z = 3, .identity = t30station::kMocktailJug});
    // Piece 1 gets z 2, pieces 9 and 10 get z 1, and pieces 2 to 8 get z 0.
    for (int k = 1; k <= 10; ++k) {
        MSSprite* part = cornerLayer(mocktailJug, numbered("QorT30_MocktailJug", k),
                                     {.z = k == 1   ? 2
                                           : k >= 9 ? 1
                                                    : 0,
                                      .tag = slot::kKeep});
        // Pieces 1 and 2 stay still; 3 to 10 get the jiggle.
        if (k < 3) continue;
        // The jug's pieces jiggle, each at its own pace drawn once.
        Random& rnd = Random::get();
        std::vector<FiniteTimeAction*> moves;
        // Each move lasts 0.3 to 0.5 seconds, so a round takes 1.2 to 2 seconds. The targets are
        // absolute positions inside the jug, and ending at zero closes the loop without drift.
        for (const Vec2& to : {Vec2(-1, -1), Vec2(0, 0), Vec2(1, 0), Vec2(0, 0)})
            moves.push_back(MoveTo::create(0.3f + 0.2f * float(rnd.uniformReal(0, 1)), to));
        // Runs on the piece, not the jug, so the stopAllActions call in onDone leaves the jiggle
        // going.
        part->runAction(RepeatForever::create(Sequence::create(moves)));
    }
    MSSprite* liquid = cornerLayer(mocktailJug, "QorT30_MocktailLiq_Anim0.png",
                                   {.at = Vec2(82, 112), .tag = slot::kKeep});
    liquid->runAction(frameLoop("QorT30_MocktailLiq_Anim", 0, 15, 0.06f));
    liquid->setScaleY(1.17f);
    // The jug works without bubbles if no emitter comes back. GROUPED makes living bubbles move
    // along with the jug instead of trailing behind it as it swings.
    if (ParticleSystem* bubbles =
            emitter(mocktailJug, "QorT30_PrtclMocktailJugBubble.plist",
                    {.at = Vec2(99, 40), .z = 1, .tag = slot::kKeepShown, .running = true}))
        bubbles->setPositionType(ParticleSystem::PositionType::GROUPED);

    glasses = spriteRow(kGlasses, "QorT30_MocktailGlass", kGlassLayers);
    lockRow(kGlasses, glasses, cfg());
    glassTapList = rowOf(glasses);

    BatchMachine::Hooks hooks;
    hooks.hintWhenDone = false;
    hooks.onStart = [this](float t) { pour(t); };
    hooks.fillDish = [this](MSSprite* glass) { riseIntoGlass(this, glass, {.tag = kMocktail}); };
    hooks.onDone = [this] {
        // Stops the actions before setting the rotation, because a RotateTo still running would
        // overwrite the angle on its next step. Position isn't reset here; pour itself brings the
        // jug home.
        mocktailJug->stopAllActions();
        mocktailJug->setRotation(0);
        resetItem(mocktailJug);
    };
    BatchOptions options;
    // A pour fills every empty glass, a locked one too, where it waits
    // unseen; the jug rests only once all three glasses are ready.
    options.runsUnlessAllHeld = true;
    // Has to come after spriteRow: before it, the glasses array holds three null pointers.
    mocktailLine =
        BatchMachine(this, cfg(), t30item::kMocktailJug, mocktailJug, glasses, hooks, options);

    // An emptied glass asks the jug for the next pour.
    addGlassMachine(this, stations,
                    {.machines = {mocktailJug},
                     .glasses = rowOf(glasses),
                     .item = t30item::kMocktailJug,
                     .machineReset = {.kind = SlotReset::NoChildren},
                     .machineCooking = {.barScale = 1.0f},
                     .glass = {.pickUpSound = "pick 4_common.mp3",
                               .throwable = false,
                               .rules = &kMocktailRules,
                               .partItems = {{kMocktail, t30item::kMocktailGlass}}},
                     .filling = {.start = [this] { return mocktailLine.start(); }}});
}

// The jug swings twice along its path while it tips, then comes home.
void QorT30_Bento::pour(float t) {
    // Two laps of 0.4t and a return of 0.1t add up to 0.9t, so the jug is home before the pour
    // time is over. With t at 10 seconds, the laps end at 4 and 8 and the jug is back at 9.
    mocktailJug->runAction(Sequence::create(CardinalSplineTo::create(0.4f * t, kPourPath, 1.0f),
                                            CardinalSplineTo::create(0.4f * t, kPourPath, 1.0f),
                                            MoveTo::create(0.1f * t, kJugAt)));
    // Runs alongside the movement, which is fine because one changes the angle and the other the
    // position. One tip to 10 degrees and back takes 0.4t, the same as one lap, so the two stay in
    // step.
    mocktailJug->runAction(
        Sequence::create(RotateTo::create(0.2f * t, 10), RotateTo::create(0.2f * t, 0),
                         RotateTo::create(0.2f * t, 10), RotateTo::create(0.2f * t, 0)));
}

// --- Start of play -----------------------------------------------------------------

std::vector<TruckLayer::UnlockHint> QorT30_Bento::unlockHints() const {
    // The sprite pointers are read at the time of the call, so an entry whose sprite hasn't been
    // built yet carries null.
    return {{t30item::kCream, creamStorage},         {t30item::kDadTopping, toppingStorage},
            {t30item::kRice, riceStorage},           {t30item::kRiceCooker, riceCookerBody},
            {t30item::kCabbage, cabbageStorage},     {t30item::kEggs, eggStorage},
            {t30item::kPineapple, pineappleStorage}, {t30item::kGreenSauce, greenSauceStorage}};
}
