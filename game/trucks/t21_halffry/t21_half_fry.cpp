/*
 * Builds the half fry kitchen's juice line and supplies the scene with its sounds, bar positions,
 * tap order and unlock hints. setupJuice makes the juicer and three glasses, then hands them to a
 * BatchMachine whose hooks animate the pour and fill the glasses. The stations registered after
 * that start the machine through juiceLine. The hooks share nextGlassDelay, which is zeroed when a
 * pour starts and grows with each glass filled.
 */
#include "trucks/t21_halffry/t21_half_fry.h"

#include <string>

#include "core/custom_actions.h"
#include "engine/actions_ease.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/particle_system.h"
#include "engine/staged_build.h"
#include "trucks/framework/glass_machine.h"
#include "trucks/framework/glass_pours.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/looks.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/framework/station_parts.h"
#include "trucks/t21_halffry/t21_cfg.h"
#include "trucks/t21_halffry/t21_item_ids.h"
#include "trucks/t21_halffry/t21_kitchen_parts.h"
#include "trucks/t21_halffry/t21_station_ids.h"

using namespace engine;
using namespace t21parts;

namespace {

// The same number as kJuice, but this tag sits on a child of the juicer and kJuice on a child of a
// glass, so a search must start from the right parent.
constexpr int kStream = 1010;  // the juicer's stream of juice
constexpr int kSplash = 1011;  // the juicer's pour splash

// The juicer at rest: no stream, no splash.
void juicerAtRest(MSSprite* j) {
    // The pour pulses the juicer up to 1.01 by 1.03, so a reset in mid-pulse has to put the scale
    // back.
    j->setScale(1);
    forChildren(j, kStream, [](Node* stream) { stream->setVisible(false); });
    stopParticles(j, kSplash);
}

}  // namespace

QorT21_HalfFry::QorT21_HalfFry() : KitchenScene(21, SceneParams{.dustbinReport = 0.2f}) {}

std::vector<std::string> QorT21_HalfFry::truckSounds() const {
    return {"dustbin throw.mp3",    "drink pour_truck 2.mp3", "extra item add.mp3",
            "crab fry_truck 3.mp3", "cream add.mp3",          "impact fry_truck 7.mp3",
            "bbq_truck 3.mp3",      "pick 4_common.mp3",      "pick 1_common.mp3",
            "pick 2_common.mp3"};
}

// Keyed by station identity, with entries just for what cooks: the juicer (4), the sausage pans
// (11 to 13) and the egg-bread pans (21 to 24).
std::vector<std::pair<int, Vec2>> QorT21_HalfFry::barPositions() const {
    using namespace t21station;
    return {{kJuicer, {1086, 114}},     {kSausagePan1, {952, 165}}, {kSausagePan2, {913, 261}},
            {kSausagePan3, {880, 338}}, {kEggPan1, {212, 176}},     {kEggPan2, {369, 166}},
            {kEggPan3, {259, 303}},     {kEggPan4, {404, 298}}};
}

// The egg-bread line builds in a frame of its own.
void QorT21_HalfFry::buildStations() {
    setupJuice();
    setupSausage();
    buildPart([this] { setupEggBread(); });
}

// A tap on any glass serves the first ready one.
std::vector<MSSprite*> QorT21_HalfFry::directServe() const { return rowOf(glasses); }

std::vector<std::vector<MSSprite*>> QorT21_HalfFry::tapOrder() const {
    // The set-up methods fill these lists; without the sausage recipe, setupSausage returns early
    // and the first stays empty.
    return {sausageTapItems, eggBreadTapItems};
}

// --- Strawberry punch --------------------------------------------------------------

void QorT21_HalfFry::setupJuice() {
    // Without the punch recipe the juicer and glasses stay null and no juice station is
    // registered, which is why buildTutorials tests glasses[0] before reading its height.
    if (!owned(t21recipe::kStrawberryPunch)) return;
    juicer = stationSprite(playArea, "QorT21Juicer1.png",
                           {.at = Vec2(1015, 66), .z = 2, .identity = t21station::kJuicer});
    for (int n = 2; n <= 8; ++n) {
        MSSprite* part =
            cornerLayer(juicer, numbered("QorT21Juicer", n),
                        {.z = 1, .tag = n == 5 ? kStream : slot::kKeep, .visible = n != 5});
        if (n == 5) {
            // The stream scales about a point three tenths up its height when onStart stretches it
            // from 0.2 to 1.
            part->setAnchorPoint(Vec2(0.5f, 0.3f));
            emitter(juicer, "QorT21JuicePour.plist", {.at = Vec2(94, 86), .z = 1, .tag = kSplash});
        }
    }
    const SpriteRowSpec glassRow{.picture = "QorT21JuicerPlate1.png",
                                 .at = {Vec2(1041, 131), Vec2(1007, 204), Vec2(975, 272)},
                                 .scale = {1.0f, 0.93f, 0.87f},
                                 .firstIdentity = t21station::kGlass1,
                                 .z = {9, 8, 7},
                                 .firstSlot = 0};
    for (int i = 0; i < 3; ++i) {
        MSSprite* glass = rowSprite(playArea, glassRow, i);
        glass->setAnchorPoint(Vec2(0.5f, 0));
        // Layer 6 alone carries kJuice, the part the recipe rule looks for; the other six are
        // kJuiceLook, shown with it but not counted as parts.
        for (int n = 2; n <= 8; ++n)
            cornerLayer(glass, numbered("QorT21JuicerPlate", n),
                        {.z = 1, .tag = n == 6 ? kJuice : kJuiceLook, .visible = false})
                ->setAnchorPoint(Vec2(0.5f, 0));
        glasses[i] = glass;
    }
    // Runs once the loop has filled glasses, and goes by the juicer's upgrade item, not the
    // glass's.
    lockSlotsAbove(glasses, cfg(), t21item::kJuicer);

    BatchMachine::Hooks hooks;
    hooks.hintWhenDone = false;
    hooks.onStart = [this](float t) {
        // Each pour staggers its glasses afresh: three glasses start at 0, 0.1 and 0.2 s. Without
        // this, the next pour would begin at 0.3 s.
        nextGlassDelay = 0;
        runAction(SoundAction::create("drink pour_truck 2.mp3", t, 0));
        forChildren(juicer, kStream, [t](Node* stream) {
            stream->stopAllActions();
            stream->setScale(0.8f, 0.2f);
            stream->setVisible(true);
            stream->runAction(ScaleTo::create(t, 1, 1));
        });
        restartParticles(juicer, kSplash);
        // A pulse of 0.1 s a round that repeats until something stops it; it has no tie to the
        // pour time t.
        juicer->runAction(RepeatForever::create(Sequence::create(
            ScaleTo::create(0.05f, 1.01f, 1.03f), ScaleTo::create(0.05f, 1.0f, 1.0f))));
    };
    hooks.fillDish = [this](MSSprite* glass) {
        // The juice squashes into the glass, a glass later than the one before.
        squashIntoGlass(this, glass, {kJuice, kJuiceLook}, nextGlassDelay);
        nextGlassDelay += 0.1f;
    };
    hooks.onDone = [this] { resetItem(juicer); };
    BatchOptions options;
    options.openHoldersOnly = true;
    juiceLine = BatchMachine(this, cfg(), t21item::kJuicer, juicer, glasses, hooks, options);
    // Comes last because the stations take the juicer and glasses and start juiceLine, so all of
    // these must be set first.
    registerJuiceStations();
}

void QorT21_HalfFry::registerJuiceStations() {
    // A served glass asks the juicer for the next pouring.
    addGlassMachine(this, stations,
                    {.machines = {juicer},
                     .glasses = rowOf(glasses),
                     .item = t21item::kJuicer,
                     .machineReset = {.after = juicerAtRest},
                     .machineCooking = {.barScale = 1.0f},
                     .glass = {.pickUpSound = "pick 4_common.mp3",
                               .throwable = false,
                               .rules = &kJuiceRules,
                               .partItems = {{kJuice, t21item::kJuiceGlass}}},
                     .filling = {.start = [this] { return juiceLine.start(); }}});
}

// --- Start of play -----------------------------------------------------------------

std::vector<TruckLayer::UnlockHint> QorT21_HalfFry::unlockHints() const {
    // Mint and tamarind are null here when the sausage recipe isn't owned; the other three are
    // made whatever is owned.
    return {{t21item::kTomato, tomato},
            {t21item::kSpinach, spinach},
            {t21item::kMintDip, mint},
            {t21item::kTamarindSauce, tamarind},
            {t21item::kEgg, egg}};
}
