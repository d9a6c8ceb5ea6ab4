/*
 * Sets up the truck's scene: its fixed tables of decorations, sounds and bar places, and the juice
 * counter with its mixer and three glasses. buildStations makes juice and meat in one part and the
 * mix plate in the next, and the sprite lists filled on the way are what tapOrder returns. For
 * juice, the sprites must exist before juiceLine is made from them, and the stations are
 * registered last. A run starts through JuiceAction; juiceLine then calls back into mixerRun and
 * fills the glasses, with glassPopDelay shared between the two.
 */
#include "trucks/t31_shrimp/t31_shrimp.h"

#include <algorithm>

#include "core/boosters.h"
#include "core/custom_actions.h"
#include "core/glv.h"
#include "core/item.h"
#include "core/popup_effects.h"
#include "core/sound.h"
#include "engine/actions_ease.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/particle_system.h"
#include "engine/staged_build.h"
#include "trucks/framework/decorations.h"
#include "trucks/framework/glass_machine.h"
#include "trucks/framework/glass_pours.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/looks.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/framework/station_parts.h"
#include "trucks/framework/tap_motions.h"
#include "trucks/t31_shrimp/t31_cfg.h"
#include "trucks/t31_shrimp/t31_item_ids.h"
#include "trucks/t31_shrimp/t31_kitchen_parts.h"
#include "trucks/t31_shrimp/t31_looks.h"
#include "trucks/t31_shrimp/t31_station_ids.h"

using namespace engine;
using namespace t31parts;
using namespace t31looks;

namespace {

// picture, parent, position, z
constexpr DecorRow kDecorations[] = {
    {"QorT31BG.png", kOnScene, {568, 320}, 0},
    {"QorT31Base1.png", kOnPlayArea, {568, 320}, 1},
    {"QorT31Base2.png", kOnPlayArea, {568, 320}, 2},
    {"T1DNDustbin1111.png", kOnPlayArea, {1083, 243}, 5},
};

// One juice glass standing on its foot, its juice, blueberry and lemon parts tagged.
MSSprite* buildJuiceGlass(Node* playArea, int k) {
    const SpriteRowSpec glassRow{.picture = "QorT31JCGlass1.png",
                                 .at = {Vec2(79, 119), Vec2(127, 211), Vec2(172, 292)},
                                 .scale = {1.0f, 0.9f, 0.93f},
                                 .firstIdentity = t31station::kGlass1,
                                 .z = {9, 8, 7},
                                 .firstSlot = 0};
    MSSprite* glass = rowSprite(playArea, glassRow, k);
    // With the anchor at the foot, the row's positions say where each glass stands, and any
    // scaling grows upwards from there.
    glass->setAnchorPoint(Vec2(0.5f, 0));
    // The juice stands on the glass's foot: its squash grows up from there.
    const std::vector<MSSprite*> parts = stackLayers(glass, "QorT31JCGlass", 2, 13, Vec2(0.5f, 0));
    for (int n = 2; n <= 13; ++n) {
        // Pictures 2, 3 and 10 to 12 are juice, 4 to 9 blueberry and 13 lemon. For example, 12
        // passes both the range test and n != 13, while 13 fails the second and falls through to
        // lemon.
        const int tag = (n <= 3 || n >= 10) && n != 13 ? kJuice : n == 13 ? kLemon : kBlueberry;
        tagged(parts[n - 2], tag);
    }
    return glass;
}

}  // namespace

// The dustbin's throw is listed twice (loading it again changes nothing); the
// pour sound the mixer plays is not among them: it loads on its first play.
std::vector<std::string> QorT31_Shrimp::truckSounds() const {
    return {"dustbin throw.mp3",
            "mixer run_truck 1.mp3",
            "extra item add.mp3",
            "bbq_truck 3.mp3",
            "crab fry_truck 3.mp3",
            "deep fry_truck 1.mp3",
            "cream add.mp3",
            "juice glass pick_truck 1.mp3",
            "donut plate pick_truck 1.mp3",
            "oven plate pick_truck 2.mp3",
            "dustbin throw.mp3",
            "pick 1_common.mp3",
            "pick 2_common.mp3",
            "pick 3_common.mp3",
            "pick 4_common.mp3",
            "pick 5_common.mp3",
            "pick 6_common.mp3"};
}

QorT31_Shrimp::QorT31_Shrimp()
    : KitchenScene(31, SceneParams{.dustbinReport = 0.2f, .dustbinLiftsChildren = true}) {}

std::span<const DecorRow> QorT31_Shrimp::decorations() const { return kDecorations; }

std::vector<std::pair<int, Vec2>> QorT31_Shrimp::barPositions() const {
    using namespace t31station;
    // Bars are placed by station id, apart from the sprites, so moving a station means moving its
    // bar here too: the avocado pan stands at (303, 142) and its bar at (242, 125).
    return {{kJuiceMixer, {40, 87}},  {kGrill1, {1094, 172}},    {kGrill2, {1056, 256}},
            {kGrill3, {1011, 328}},   {kAvocadoPan, {242, 125}}, {kFishGrill, {393, 125}},
            {kCornGrill, {527, 118}}, {kShrimpFryer, {658, 118}}};
}

// Built in parts, each a frame of its own under the loading overlay.
void QorT31_Shrimp::buildStations() {
    buildPart([this] {
        setupJuice();
        setupMeat();
    });
    buildPart([this] { setupMixPlate(); });
}

std::vector<std::vector<MSSprite*>> QorT31_Shrimp::tapOrder() const {
    // The lists are filled during buildStations, so asking earlier returns them empty or
    // incomplete. A recipe that is not owned leaves its list unfilled.
    return {juiceSprites, meatSprites, mixSprites};
}

// --- Juice ---------------------------------------------------------------------------

void QorT31_Shrimp::setupJuice() {
    if (!owned(t31recipe::kStrawberryMimosa)) return;
    buildJuiceMixer();
    lemonStorage = storageOf(cfg(), "QorT31JCLemon", 8,
                             {.at = Vec2(245, 302),
                              .z = 9,
                              .identity = t31station::kLemon,
                              .lockItem = t31item::kLemon,
                              .still = {7},
                              .hop = kToppingIn.hop});
    berryStorage = storageOf(cfg(), "QorT31JCBerry", 12,
                             {.at = Vec2(192, 187),
                              .z = 10,
                              .identity = t31station::kBlueberry,
                              .lockItem = t31item::kBlueberry,
                              .still = {2},
                              .hop = kToppingIn.hop});
    for (int k = 0; k < 3; ++k) juiceGlasses[k] = buildJuiceGlass(playArea, k);
    // The glasses are listed from the last to the first, the reverse of their index, and after
    // both topping storages; tapOrder passes this order on unchanged.
    juiceSprites = {berryStorage, lemonStorage, juiceGlasses[2], juiceGlasses[1], juiceGlasses[0]};
    setupJuiceLine();
    registerJuiceStations();
}

// The mixer with its pouring stream and particles, two of its layers drawn in front.
void QorT31_Shrimp::buildJuiceMixer() {
    juiceMixer = stationSprite(playArea, "QorT31JCMixer1.png",
                               {.at = Vec2(111, 12), .z = 1, .identity = t31station::kJuiceMixer});
    juiceMixer->setAnchorPoint(Vec2(0.5f, 0.1f));
    const std::vector<MSSprite*> mixer = stackLayers(juiceMixer, "QorT31JCMixer", 2, 6);
    MSSprite* stream = tagged(mixer[1], kPourStream);
    // Position now refers to the anchor, so moving the pivot would shift the picture; placing it
    // at the same share of its size cancels that. A 100 by 200 stream gets its pivot at (70, 50),
    // and its corner stays at the mixer's origin. mixerRun then grows the stream out of this
    // pivot.
    stream->setIgnoreAnchorPointForPosition(false);
    stream->setAnchorPoint(Vec2(0.7f, 0.25f));
    stream->setPosition(
        Vec2(stream->getContentSize().width * 0.7f, stream->getContentSize().height * 0.25f));
    if (ParticleSystem* pour =
            emitter(juiceMixer, "QorT21JuicePour.plist",
                    {.at = Vec2(94, 83), .z = 1, .scale = 0.8f, .tag = kPourParticles})) {
        pour->setPosVar(pour->getPosVar() + Vec2(-5, 10));
        pour->setRotation(-16);
    }
    // Pictures 5 and 6 go to depth 10, in front of the pour particles at 1.
    mixer[3]->setLocalZOrder(10);
    mixer[4]->setLocalZOrder(10);
}

// The mixer's line: one run fills the open glasses, then the mixer rests.
void QorT31_Shrimp::setupJuiceLine() {
    BatchMachine::Hooks hooks;
    hooks.hintWhenDone = false;
    hooks.onStart = [this](float t) { mixerRun(t); };
    // The glasses a run fills pop in 0.1 s apart; a full one adds no wait.
    hooks.fillDish = [this](MSSprite* glass) {
        // The delay is read before it is raised, so three open glasses pop at 0, 0.1 and 0.2 s.
        // mixerRun sets it back to 0 at the start of each run; without that, waits would grow from
        // run to run.
        squashIntoGlass(this, glass, {kJuice}, glassPopDelay);
        glassPopDelay += 0.1f;
    };
    hooks.onDone = [this] { resetItem(juiceMixer); };
    BatchOptions options;
    options.openHoldersOnly = true;
    options.runsUnlessAllHeld = true;  // a locked glass keeps the mixer running
    juiceLine =
        BatchMachine(this, cfg(), t31item::kJuicer, juiceMixer, juiceGlasses, hooks, options);
}

void QorT31_Shrimp::registerJuiceStations() {
    // An emptied glass asks the mixer for the next run.
    addGlassMachine(this, stations,
                    {.machines = {juiceMixer},
                     .glasses = rowOf(juiceGlasses),
                     .item = t31item::kJuicer,
                     .machineCooking = {.barScale = 1.0f},
                     .glass = {.pickUpSound = "pick 4_common.mp3",
                               .pickUpOnReset = true,
                               .throwable = true,
                               .rules = &kJuiceRules,
                               .partItems = {{kJuice, t31item::kJuiceGlass},
                                             {kBlueberry, t31item::kBlueberry},
                                             {kLemon, t31item::kLemon}}},
                     .filling = {.start = [this] { return JuiceAction(); }}});
    stations.add(toppingTapRow(this, {.storage = berryStorage,
                                      .dishes = juiceGlasses,
                                      .rule = kBlueberryRule,
                                      .sound = "extra item add.mp3",
                                      .motion = kToppingIn,
                                      .lesson = ToppingLesson::Tapped}));
    stations.add(toppingTapRow(this, {.storage = lemonStorage,
                                      .dishes = juiceGlasses,
                                      .rule = kLemonRule,
                                      .sound = "extra item add.mp3",
                                      .motion = kToppingIn,
                                      .lesson = ToppingLesson::Tapped}));
    lockSlotsAbove(juiceGlasses, cfg(), t31item::kJuicer);
}

// This is the start callback of the glass machine's filling, and it passes on juiceLine's own
// answer as to whether a run began.
bool QorT31_Shrimp::JuiceAction() { return juiceLine.start(); }

void QorT31_Shrimp::mixerRun(float t) {
    glassPopDelay = 0;
    // The minimum keeps t - pourDelay from going below zero on a very short run. With t at 3 s and
    // no booster, the delay is 0.8 s and 2.2 s remain; with t at 0.5 s the delay is 0.5 s and
    // nothing remains.
    const float pourDelay =
        std::min(t, GLV::getInstance()->isBoosterEnable(kBoosterInstantCooking) ? 0.1f : 0.8f);
    runAction(SoundAction::create("mixer run_truck 1.mp3", t, 0));
    runAction(SoundAction::create("drink pour_truck 2.mp3", t - pourDelay, 0));
    forChildren(juiceMixer, kPourStream, [t, pourDelay](Node* stream) {
        // The last run left the stream shown and at full size, so it is stopped, shrunk and hidden
        // before it waits again. It reaches scale 1 exactly at t, as the delay and the growth add
        // up to it.
        stream->stopAllActions();
        stream->setScale(0.6f, 0.2f);
        stream->setVisible(false);
        stream->runAction(Sequence::create(DelayTime::create(pourDelay), Show::create(),
                                           ScaleTo::create(t - pourDelay, 1)));
    });
    forChildren(juiceMixer, kPourParticles, [t, pourDelay](Node* c) {
        auto* pour = dynamic_cast<ParticleSystem*>(c);
        if (!pour) return;
        // The previous run stopped the emitter, so it has to be reset before it pours again. It
        // starts at once and stops pourDelay before the end, at 2.2 s of a 3 s run.
        pour->resetSystem();
        pour->runAction(Sequence::create(DelayTime::create(t - pourDelay),
                                         CallFunc::create([pour] { pour->stopSystem(); })));
    });
    throb(juiceMixer, 0.05f, Vec2(1.01f, 1.03f));
}

// --- Start of play -----------------------------------------------------------------

std::vector<TruckLayer::UnlockHint> QorT31_Shrimp::unlockHints() const {
    // The rawStorages indexes follow the order of the mix lines, 0 avocado, 1 fish, 2 corn and 3
    // shrimp, so the last four hints run avocado, corn, fish, shrimp. Reordering those lines would
    // attach these hints to the wrong storages.
    return {{t31item::kMeat, meatStorage},
            {t31item::kFrenchFries, friesStorage},
            {t31item::kSpinach, spinachStorage},
            {5, rawStorages[0]},
            {4, rawStorages[2]},
            {6, rawStorages[1]},
            {7, rawStorages[3]}};
}
