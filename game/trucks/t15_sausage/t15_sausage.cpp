/*
 * Puts the sausage kitchen's stations together and runs its juice machine. setUpJuice builds the
 * pictures, gives juiceLine its hooks and registers the stations, whose start callback asks
 * juiceLine to fill a glass. The hooks show the work: juice rises in the glass, startPouring moves
 * the machine, a full glass gets its top, and the sound ends. A pour's state lives in the
 * machine's tagged children and in juicePourSoundId, and atRest puts those children back before
 * the next pour. A few short methods return tables of sounds, bar places, tap order and unlock
 * hints.
 */
#include "trucks/t15_sausage/t15_sausage.h"

#include <string>
#include <utility>

#include "core/item.h"
#include "core/popup_effects.h"
#include "core/sound.h"
#include "core/tap_test.h"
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
#include "trucks/t15_sausage/t15_cfg.h"
#include "trucks/t15_sausage/t15_item_ids.h"
#include "trucks/t15_sausage/t15_kitchen_parts.h"
#include "trucks/t15_sausage/t15_looks.h"
#include "trucks/t15_sausage/t15_station_ids.h"

using namespace engine;
using namespace t15parts;
using namespace t15looks;

namespace {

// Seconds between restarts of the pour sound: a 6 s pour starts it at 0, 2.84 and 5.68 s.
constexpr float kPourSoundEvery = 2.84f;

// The glasses, front to back; their layers cover them from their corner, the
// rising juice and the top popping about points of their own.
const SpriteRowSpec kJuiceGlasses{.picture = "QorT15_JuiceGlass0.png",
                                  .at = {Vec2(86, 182), Vec2(131, 255), Vec2(168, 330)},
                                  .scale = {1.0f, 0.95f, 0.9f},
                                  .firstIdentity = t15station::kGlass1,
                                  .z = {4, 3, 2},
                                  .item = t15item::kJuiceMachine};
// Layers 3 to 5 share the kJuice tag. The fill hook raises the first juice layer it finds and the
// full hook pops in those still hidden, so the rising layer has to stay ahead of the top ones.
constexpr DishLayer kJuiceGlassLayers[] = {{1, slot::kKeep, 0, kCentrePivot},
                                           {2, slot::kKeep, 1, kCentrePivot},
                                           {3, kJuice, 0, {0.59f, 0.4f}},
                                           {4, kJuice, 2, kCentrePivot},
                                           {5, kJuice, 2, {0.46f, 0.72f}}};

}  // namespace

std::vector<std::string> QorT15_Sausage::truckSounds() const {
    return {"dustbin throw.mp3", "extra item add.mp3",      "pick 1_common.mp3",
            "pick 2_common.mp3", "pick 3_common.mp3",       "pick 4_common.mp3",
            "cream add.mp3",     "deep fry_truck 1.mp3",    "drink pour_truck 2.mp3",
            "bbq_truck 3.mp3",   "noodles boil_truck 2.mp3"};
}

// Keyed by station identity and written apart from the row specs, so moving a pan or glass there
// leaves its bar behind: the front pan stands at x 236 and its bar at 180, 56 to the left.
std::vector<std::pair<int, Vec2>> QorT15_Sausage::barPositions() const {
    using namespace t15station;
    return {{kSaucePot, {329, 86}},   {kKoftaPan1, {180, 163}}, {kKoftaPan2, {211, 261}},
            {kKoftaPan3, {251, 340}}, {kGrill1, {901, 170}},    {kGrill2, {868, 258}},
            {kGrill3, {842, 337}},    {kGlass1, {61, 185}},     {kGlass2, {99, 276}},
            {kGlass3, {136, 346}}};
}

// The juice and the kofta first; the starters and the sausages in a frame of
// their own.
void QorT15_Sausage::buildStations() {
    setUpJuice();
    setUpKofta();
    buildPart([this] {
        setUpStarter();
        setupSG();
    });
}

std::vector<std::vector<MSSprite*>> QorT15_Sausage::tapOrder() const {
    return {starterItems, koftaItems, sausageItems};
}

// --- Juice ---------------------------------------------------------------------------

void QorT15_Sausage::setUpJuice() {
    // Without the juice recipe none of the members below are set here, so other code must not
    // count on the machine, the glasses or juiceLine.
    if (!owned(t15recipe::kJuice)) return;
    juiceMachine =
        stationSprite(playArea, "QorT15_JCMachine0.png",
                      {.at = Vec2(98, 67), .z = 1, .identity = t15station::kJuiceMachine});
    // This layer also carries the endless sound repeat, which can so be stopped without touching
    // the actions of the machine or its lever.
    layerOn(juiceMachine, "QorT15_JCMachine1.png", {.z = 2, .tag = kPulse});
    layerOn(juiceMachine, "QorT15_JCMachine2.png", {.z = 2, .tag = slot::kKeep});
    // The lever stands by its corner at the machine's origin and rests raised.
    cornerLayer(juiceMachine, "QorT15_JCMachine3.png", {.z = 1, .tag = kLever})->setRotation(90);
    MSSprite* jug = layerOn(juiceMachine, "QorT15_JCMachineGlass0.png", {.tag = slot::kKeep});
    jug->setScale(0.95f);
    layerOn(jug, "QorT15_JCMachineGlass1.png", {.z = 1, .tag = slot::kKeep});
    // The jug's juice rises from low in the jug.
    cornerLayer(jug, "QorT15_JCMachineGlass2.png",
                {.tag = kJugJuice, .visible = false, .anchor = Vec2(0.54f, 0.22f)});
    MSSprite* stream =
        layerOn(jug, "QorT15_JCMachineGlass3.png", {.tag = kStream, .visible = false});
    // Hung by its top edge and flattened to no height, so that it lengthens downward from this
    // point as its y scale grows.
    stream->setAnchorPoint(Vec2(0.2f, 1.0f));
    stream->setPosition(Vec2(77, 75));
    stream->setScaleY(0);

    juiceGlasses = spriteRow(kJuiceGlasses, "QorT15_JuiceGlass", kJuiceGlassLayers);
    juiceItems = rowOf(juiceGlasses);

    // Each glass fills on its own timer; the machine pours while any fills.
    GlassLine::Hooks hooks;
    // The juice rises over the pour from (0.6, 0.1); it counts once full.
    hooks.fill = [](MSSprite* glass, float t) {
        const std::vector<MSSprite*> juice = childrenTagged(glass, kJuice);
        if (juice.empty()) return;
        enterPart(juice[0], {.grow = {.time = t, .ease = Easing::Plain, .from = Vec2(0.6f, 0.1f)},
                             .mark = EntryMark::KeepsStep});
    };
    hooks.machineStart = [this](float t) { startPouring(t); };
    // The rising juice counts; the top layers pop in.
    hooks.full = [](MSSprite* glass) {
        const PartEntry popsUp{
            .grow = {
                .time = 0.2f, .ease = Easing::Plain, .peak = Vec2(1.1f, 1.1f), .settle = 0.1f}};
        // Only layers that pop in use up delay: with layer 3 shown and 4 and 5 hidden, 3 just
        // gains a step, 4 pops at 0 s and 5 at 0.1 s.
        float delay = 0;
        for (MSSprite* juice : childrenTagged(glass, kJuice)) {
            if (juice->isVisible()) {
                juice->setActionStep(juice->getActionStep() + 1);
                continue;
            }
            enterPart(juice, popsUp.after(delay));
            delay += 0.1f;
        }
    };
    // Ends only the sound now playing; the repeat that would start another, the lever and the
    // stream are stopped by atRest.
    hooks.machineStop = [this] { stopEffect(juicePourSoundId); };
    juiceLine = GlassLine(this, cfg(), t15item::kJuiceMachine, juiceMachine, juiceGlasses, hooks);
    registerJuiceStations();
    lockRow(kJuiceGlasses, juiceGlasses, cfg());
}

void QorT15_Sausage::startPouring(float t) {
    throb(juiceMachine, 0.07f, Vec2(1.01f, 1.01f));
    forChildren(juiceMachine, kLever, [t](Node* lever) {
        lever->stopAllActions();
        lever->runAction(RotateTo::create(0.05f * t, 0));
    });
    // The tag also matches the machine's plain second layer, but only the jug has juice and stream
    // children.
    for (MSSprite* jug : childrenTagged(juiceMachine, slot::kKeep)) {
        pourStream(jug, kStream, t);
        forChildren(jug, kJugJuice, [t](Node* juice) {
            juice->stopAllActions();
            juice->setVisible(true);
            juice->setScale(0.7f, 0);
            juice->runAction(ScaleTo::create(t, 1.0f));
        });
    }
    juicePourSoundId = playSound("drink pour_truck 2.mp3", false);
    // Nothing here stops an earlier repeat on this part, so atRest must have run since the last
    // pour or two would go on side by side.
    forChildren(juiceMachine, kPulse, [this](Node* part) {
        part->runAction(RepeatForever::create(
            Sequence::create(DelayTime::create(kPourSoundEvery), CallFunc::create([this] {
                                 // The old sound ends before the new one starts, and the new id is
                                 // kept so that machineStop stops the one playing.
                                 stopEffect(juicePourSoundId);
                                 juicePourSoundId = playSound("drink pour_truck 2.mp3", false);
                             }))));
    });
}

void QorT15_Sausage::registerJuiceStations() {
    // At rest: no pulse, no sound repeat, the lever up, the jug's juice and
    // the stream hidden.
    auto atRest = [](MSSprite* m) {
        m->setScale(1);
        for (MSSprite* part : childrenTagged(m, kPulse)) part->stopAllActions();
        forChildren(m, kLever, [](Node* lever) {
            lever->stopAllActions();
            lever->setRotation(90);
        });
        for (MSSprite* jug : childrenTagged(m, slot::kKeep))
            for (int tag : {kJugJuice, kStream})
                forChildren(jug, tag, [](Node* n) {
                    // Stopped before being flattened, since a ScaleTo still running would go on
                    // stretching the juice.
                    n->stopAllActions();
                    n->setVisible(false);
                    n->setScaleY(0);
                });
    };
    // Each of the three glasses starts as play starts; a served one fills
    // again at once.
    addGlassMachine(this, stations,
                    {.machines = {juiceMachine},
                     .glasses = rowOf(juiceGlasses),
                     .item = t15item::kJuiceMachine,
                     .machineReset = {.kind = SlotReset::StateOnly, .after = atRest},
                     .glass = {.pickUpSound = "pick 4_common.mp3",
                               .throwable = false,
                               .rules = &kJuiceRules,
                               .partItems = {{kJuice, t15item::kJuiceGlass}}},
                     .glassCooking = {.barScale = 1.0f},
                     .filling = {.start = [this] { return juiceLine.start(); }, .atPlay = 3}});
}

// --- Start of play -----------------------------------------------------------------

std::vector<TruckLayer::UnlockHint> QorT15_Sausage::unlockHints() const {
    // Reads the storage pointers as they stand, so it must come after the stations are built;
    // lemonStorage, for one, is set by setUpKofta and only when the kofta recipe is owned.
    return {{t15item::kIceCream, iceCreamStorage},
            {t15item::kStrawberry, strawberryStorage},
            {t15item::kMayonnaise, mayonnaiseStorage},
            {t15item::kCabbage, cabbageStorage},
            {t15item::kLemon, lemonStorage}};
}
