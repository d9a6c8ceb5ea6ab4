/*
 * Builds and runs the cupcake ovens and the kiwi potion machines, and lists the truck's sounds,
 * bar positions, serving rows and unlock hints. Both lines follow one pattern: a setup method
 * creates machines and receivers slot by slot, registers them through addGlassMachine and locks
 * slots by the item. A start runs animations timed from one duration, and a finish rests the
 * machine and marks a plate or glass before updateRecipe. Ovens fill the first free plate, while a
 * kiwi machine fills the glass of its own index. Busy flags, action steps and opacity carry the
 * state between calls.
 */
#include "trucks/t24_chickenkebab/t24_chicken_kebab.h"

#include <algorithm>
#include <string>

#include "core/custom_actions.h"
#include "core/globals.h"
#include "core/popup_effects.h"
#include "core/sound.h"
#include "core/tap_test.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/clipping_node.h"
#include "engine/particle_system.h"
#include "engine/random.h"
#include "engine/staged_build.h"
#include "trucks/framework/cook_rules.h"
#include "trucks/framework/glass_machine.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/looks.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/framework/station_parts.h"
#include "trucks/framework/tap_motions.h"
#include "trucks/t24_chickenkebab/t24_cfg.h"
#include "trucks/t24_chickenkebab/t24_item_ids.h"
#include "trucks/t24_chickenkebab/t24_kitchen_parts.h"
#include "trucks/t24_chickenkebab/t24_station_ids.h"

using namespace engine;
using namespace t24parts;
using namespace t24station;

namespace {

// An oven's pictures besides its tray (kRaw) and baked cupcakes (kCooked).
constexpr int kOvenBaking = 1023;
constexpr int kOvenIdle = 1024;
// Stays visible even at rest, at opacity 0; bake only animates its opacity and never shows it.
constexpr int kOvenGlow = 1025;
// A glass's pour particles.
constexpr int kPour = 1212;

// Kept at file level because baked also reads it, to put an oven back at its place and scale.
const SpriteRowSpec kOvenRow{.picture = "QorT24_CC_Oven1.png",
                             .at = {Vec2(572, 65), Vec2(573, 166), Vec2(572, 264)},
                             .scale = {1.0f, 0.95f, 0.9f},
                             .firstIdentity = kOven1,
                             .z = {2, 3, 4},
                             .firstSlot = 0};
const SpriteRowSpec kKiwiGlassRow{.picture = "QorT24_KiwiPotion_Glass_1.png",
                                  .at = {Vec2(749, 50), Vec2(821, 53), Vec2(894, 60)},
                                  .scale = {1.0f, 1.0f, 1.0f},
                                  .firstIdentity = kKiwiGlass1,
                                  .z = {8, 8, 8},
                                  .firstSlot = 0};
// Where the potion waits, 40 below the spot at which it exactly covers the clip's stencil, which
// uses the same picture.
const Vec2 kLiquidLow(0, -40);

}  // namespace

std::vector<std::string> QorT24_ChickenKebab::truckSounds() const {
    return {"dustbin throw.mp3",     "extra item add.mp3",    "pick 1_common.mp3",
            "pick 2_common.mp3",     "pick 3_common.mp3",     "pick 4_common.mp3",
            "pick 5_common.mp3",     "cream add.mp3",         "drink pour_truck 2.mp3",
            "bbq fire_truck 13.mp3", "oven door_truck 2.mp3", "oven run 2_truck 6.mp3",
            "deep fry_truck 1.mp3"};
}

std::vector<std::pair<int, Vec2>> QorT24_ChickenKebab::barPositions() const {
    return {{kStick1, {989, 145}},      {kStick2, {960, 225}},      {kStick3, {921, 291}},
            {kChickenPan1, {32, 174}},  {kChickenPan2, {79, 269}},  {kChickenPan3, {132, 351}},
            {kKiwiMachine1, {737, 88}}, {kKiwiMachine2, {815, 97}}, {kKiwiMachine3, {886, 100}},
            {kOven1, {480, 37}},        {kOven2, {480, 133}},       {kOven3, {480, 230}}};
}

// The tandoori station builds with the bars, the kebab griller and ovens in
// the next frame, the kiwi machines in the one after: the frames set the
// draws of the pans' oil particles.
void QorT24_ChickenKebab::buildStations() {
    setupTandooriChicken();
    // The cupcake and kiwi rows are filled only when these parts run, so code that follows in the
    // same frame must not count on them.
    buildPart([this] {
        setupKebabChicken();
        setupCupCake();
    });
    buildPart([this] { setupKiwiPotion(); });
}

// Cupcake plates and glasses serve their first full one, whichever is
// tapped: the plates before the kebab and tandoori lists, the glasses after
// them.
std::vector<std::vector<MSSprite*>> QorT24_ChickenKebab::serveRows() const {
    return {cupcakeItems, kiwiItems};
}

std::vector<std::vector<MSSprite*>> QorT24_ChickenKebab::tapOrder() const {
    return {kebabItems, tandooriItems};
}

// --- Cupcakes ------------------------------------------------------------------------

void QorT24_ChickenKebab::setupCupCake() {
    // Without the recipe no oven or plate is built and nothing is registered; CupCakeAction
    // therefore tests each slot for null.
    if (!owned(t24recipe::kSpookyCupCake)) return;
    for (int j = 0; j < 3; ++j) {
        MSSprite* oven = rowSprite(playArea, kOvenRow, j);
        cornerLayer(oven, "QorT24_CC_Oven2.png",
                    {.at = Vec2(80, 3), .z = 1, .tag = slot::kRaw, .visible = false});
        cornerLayer(oven, "QorT24_CC_Oven3.png",
                    {.at = Vec2(80, 3), .z = 1, .tag = slot::kCooked, .visible = false});
        cornerLayer(oven, "QorT24_CC_Oven4.png", {.z = 1, .tag = kOvenIdle});
        cornerLayer(oven, "QorT24_CC_Oven5.png", {.z = 1, .tag = kOvenBaking, .visible = false});
        // baked passes over this tag, so the layer stays as it is through every bake.
        cornerLayer(oven, "QorT24_CC_Oven6.png", {.z = 1, .tag = slot::kKeep});
        emitter(oven, SteamPlistData,
                {.at = Vec2(120, 30), .z = 1, .scale = 0.65f, .tag = slot::kSteam});
        cornerLayer(oven, "QorT24_CCOven_RedImg.png", {.at = Vec2(46, 8), .z = 1, .tag = kOvenGlow})
            ->setOpacity(0);
        ovens[j] = oven;
    }
    const SpriteRowSpec plateRow{.picture = "QorT24_CC_Plate0.png",
                                 .at = {Vec2(489, 336), Vec2(559, 336), Vec2(630, 336)},
                                 .scale = {1.0f, 1.0f, 1.0f},
                                 .firstIdentity = kCupcakePlate1,
                                 .z = {10, 10, 10},
                                 .firstSlot = 0};
    for (int k = 0; k < 3; ++k) {
        MSSprite* plate = rowSprite(playArea, plateRow, k);
        // The three pictures share one tag, so a single enterPart call brings in the whole
        // plateful and one rule tag stands for it.
        for (int n = 1; n <= 3; ++n)
            cornerLayer(plate, numbered("QorT24_CC_Plate", n),
                        {.z = 1, .tag = kCupcake, .visible = false});
        cupcakePlates[k] = plate;
    }
    // Must follow the loop that fills cupcakePlates; serveRows hands out this list.
    cupcakeItems = rowOf(cupcakePlates);

    // A served plate starts the ovens again.
    addGlassMachine(this, stations,
                    {.machines = rowOf(ovens),
                     .glasses = rowOf(cupcakePlates),
                     .item = t24item::kOven,
                     .machineReset = {.kind = SlotReset::StateOnly},
                     .machineCooking = {.barScale = 1.0f},
                     .glass = {.pickUpSound = "pick 3_common.mp3",
                               .throwable = false,
                               .rules = &kCupcakeRules,
                               .partItems = {{kCupcake, t24item::kCupCakeCup}}},
                     .filling = {.start = [this] { return CupCakeAction(); }}});
    // Plates and ovens lock by the same item, so the two rows open together. CupCakeAction and
    // baked accept a slot only at full opacity, 255.
    lockSlotsAbove(cupcakePlates, cfg(), t24item::kOven);
    lockSlotsAbove(ovens, cfg(), t24item::kOven);
}

// Of the ovens in use, as many as their plates hold no cupcake bake, from the
// first: each that is idle and open bakes. True when any started.
bool QorT24_ChickenKebab::CupCakeAction() {
    const Item it = cfg()->getItemDetails(t24item::kOven);
    // Capped at the number of ovens, so a larger count in the tables can't index past the arrays.
    const int n = std::min(listAt(it.count, it.level, 0), int(ovens.size()));
    int empty = 0;
    for (int k = 0; k < n; ++k)
        if (cupcakePlates[k] && !cupcakePlates[k]->getIsItemReady()) ++empty;
    bool started = false;
    // The number of empty plates limits how many ovens are looked at, counting from the first.
    // With three slots in use and one plate full, empty is 2: ovens 0 and 1 are tried, and oven 2
    // is left alone even if one of them is busy.
    for (int j = 0; j < empty; ++j) {
        MSSprite* oven = ovens[j];
        if (oven && oven->getOpacity() == 255 && !oven->getIsBusy()) {
            bake(j);
            started = true;
        }
    }
    return started;
}

// Everything here is timed from t, the item's cooking time at its level. With t at 5 seconds, the
// cupcakes fade in over all 5, the tray holds until 4.5 and is gone at 5, and baked is then
// called.
void QorT24_ChickenKebab::bake(int j) {
    MSSprite* oven = ovens[j];
    // Set before anything else, so that a further CupCakeAction passes this oven over until baked
    // clears the flag.
    oven->setIsBusy(true);
    const Item it = cfg()->getItemDetails(t24item::kOven);
    const float t = cookDuration(float(listAt(it.time, it.level, 5)), HintCook::HalfItemTime);
    restartParticles(oven, slot::kSteam);
    for (MSSprite* tray : childrenTagged(oven, slot::kRaw)) {
        tray->stopAllActions();
        // The last bake left the tray faded to 0, and baked only hides it, so opacity has to be
        // restored here.
        tray->setOpacity(255);
        tray->setVisible(true);
        tray->setScale(0);
        fadeAfter(tray, 0.9f * t, 0.1f * t, 0);
        tray->runAction(ScaleTo::create(0.1f, 1.0f));
    }
    for (MSSprite* cakes : childrenTagged(oven, slot::kCooked)) {
        cakes->stopAllActions();
        // Must come before the cupcakes are shown: they ended the last bake opaque and would
        // otherwise appear finished at once.
        cakes->setOpacity(0);
        cakes->setVisible(true);
        cakes->setScale(1);
        cakes->runAction(FadeIn::create(t));
    }
    for (MSSprite* idle : childrenTagged(oven, kOvenIdle)) {
        idle->stopAllActions();
        // The resting picture goes and the baking one comes after the same 0.1 seconds, just as
        // the tray reaches full size.
        idle->runAction(Sequence::create(DelayTime::create(0.1f), Hide::create()));
    }
    for (MSSprite* baking : childrenTagged(oven, kOvenBaking)) {
        baking->stopAllActions();
        baking->runAction(Sequence::create(DelayTime::create(0.1f), Show::create()));
    }
    for (MSSprite* glow : childrenTagged(oven, kOvenGlow)) {
        glow->stopAllActions();
        // The two times are drawn once per bake and then repeated, so a full pulse lasts 1.2 to
        // 1.6 seconds and ovens started together drift apart. The first rise starts from 0, later
        // ones from 80.
        Random& rnd = Random::get();
        const float up = float(rnd.uniformReal(0.6, 0.8));
        const float down = float(rnd.uniformReal(0.6, 0.8));
        glow->runAction(RepeatForever::create(
            Sequence::create(FadeTo::create(up, 250), FadeTo::create(down, 80))));
    }
    playSound("oven door_truck 2.mp3", false);
    runAction(SoundAction::create("oven run 2_truck 6.mp3", t, 0));
    TapEffect(oven);
    // The finish hangs on the oven's own action: stopping the oven's actions during a bake would
    // drop the call to baked and leave the busy flag set.
    oven->runAction(
        Sequence::create(DelayTime::create(t), CallFunc::create([this, j] { baked(j); })));
    startItemProgress(oven, t);
}

// The oven goes back to rest and its cupcakes pop onto the first free plate;
// with none free they are lost.
void QorT24_ChickenKebab::baked(int j) {
    nextHintStep();
    MSSprite* oven = ovens[j];
    // The oven is freed before a plate is looked for, so it can bake again even when the method
    // returns early below.
    oven->setIsBusy(false);
    stopParticles(oven, slot::kSteam);
    oven->setPosition(kOvenRow.at[j]);
    oven->setScale(kOvenRow.scale[j]);
    // Only the five picture layers that bake animates are reset: the idle one and the glow end up
    // visible, the tray, the cupcakes and the baking one hidden. Other children, such as the
    // steam, are skipped.
    for (Node* c : oven->getChildren()) {
        const int tag = c->getTag();
        if (tag != slot::kRaw && tag != slot::kCooked && tag != kOvenIdle && tag != kOvenBaking &&
            tag != kOvenGlow)
            continue;
        c->stopAllActions();
        c->setVisible(tag == kOvenIdle || tag == kOvenGlow);
        // The pulse may have been stopped at any strength, so the glow is cleared by hand.
        if (tag == kOvenGlow) c->setOpacity(0);
    }
    MSSprite* plate = nullptr;
    // The test on plate keeps the first match: with plate 0 full and plates 1 and 2 free, plate 1
    // is taken. A plate that isn't fully opaque is skipped.
    for (MSSprite* p : cupcakePlates)
        if (!plate && p && !p->getIsItemReady() && p->getOpacity() == 255) plate = p;
    if (!plate) return;
    enterPart(plate, kCupcake, hopsOn({.stagger = 0.01f, .peak = 1.2f}));
    TapEffect(plate);
    plate->setActionStep(1);
    playSound("extra item add.mp3", false);
    // Comes last, when the cupcake part and the action step are already in place.
    updateRecipe(plate);
}

// --- Kiwi potion ---------------------------------------------------------------------

void QorT24_ChickenKebab::setupKiwiPotion() {
    if (!owned(t24recipe::kKiwiPotion)) return;
    // Glasses and machines must both exist before kiwiLine is made, since it takes the two rows as
    // arguments.
    for (int i = 0; i < 3; ++i) buildKiwiGlass(i);
    kiwiItems = rowOf(kiwiGlasses);
    createTPSprite(playArea, "QorT24_KP_MachineUp.png", Vec2(840, 89), 9);
    const SpriteRowSpec machineRow{.picture = "QorT24_KP_Machine_1.png",
                                   .at = {Vec2(783, 89), Vec2(856, 93), Vec2(930, 99)},
                                   .scale = {1.0f, 1.0f, 1.0f},
                                   .firstIdentity = kKiwiMachine1,
                                   .z = {9, 9, 9},
                                   .firstSlot = 0};
    for (int j = 0; j < 3; ++j) kiwiMachines[j] = rowSprite(playArea, machineRow, j);

    PerSlotFiller::Hooks hooks;
    hooks.hintWhenDone = false;
    hooks.onStart = [this](int i, float t) { kiwiPourStart(i, t); };
    hooks.onDone = [this](int i) { kiwiPoured(i); };
    // The hooks must be complete by now, as they are passed in here. They use one index for both
    // rows, so machine i has to stand at glass i.
    kiwiLine =
        PerSlotFiller(this, cfg(), t24item::kKiwiPotionMaker, kiwiMachines, kiwiGlasses, hooks);
    // The same choice that bake passes to cookDuration, so both lines treat cooking time alike.
    kiwiLine.hintCook = HintCook::HalfItemTime;
    registerKiwiStations();
    lockSlotsAbove(kiwiGlasses, cfg(), t24item::kKiwiPotionMaker);
    lockSlotsAbove(kiwiMachines, cfg(), t24item::kKiwiPotionMaker);
}

// The potion sits inside the clip and not directly under the glass, so a tag lookup among the
// glass's children won't find it; glassLiquids keeps it by slot instead.
void QorT24_ChickenKebab::buildKiwiGlass(int i) {
    MSSprite* glass = rowSprite(playArea, kKiwiGlassRow, i);
    // The potion rises inside the glass's outline.
    auto* clip = ClippingNode::create(MSSprite::create("QorT24_KiwiPotion_GlassLiquid.png"));
    // Only stencil pixels with alpha above 0.1 let the potion through; without a threshold the
    // picture's whole rectangle would.
    clip->setAlphaThreshold(0.1f);
    clip->setPosition(Vec2(58, 36));
    glass->addChild(clip, 1);
    MSSprite* liquid = MSSprite::create("QorT24_KiwiPotion_GlassLiquid.png");
    liquid->setPosition(kLiquidLow);
    liquid->setVisible(false);
    liquid->setActionStep(0);
    clip->addChild(liquid);
    glassLiquids[i] = liquid;
    // Made running, as the glass is first drawn.
    emitter(glass, "QorT24_KiwiDrink_Pour.plist",
            {.at = Vec2(59, 65), .z = 1, .tag = kPour, .running = true});
    // Visible from the start, so it is this layer's action step, raised by kiwiPoured, that
    // records a pour.
    cornerLayer(glass, "QorT24_KiwiPotion_Glass_2.png", {.z = 1, .tag = kPoured});
    kiwiGlasses[i] = glass;
}

// The machine pours: its stream shrinks over the pour's end while the
// potion rises and widens in the glass.
void QorT24_ChickenKebab::kiwiPourStart(int i, float t) {
    // The sound starts at 0.15 of the pour and lasts 0.8 of it, so it ends at 0.95, just before
    // the machine rests.
    runAction(Sequence::create(DelayTime::create(0.15f * t),
                               SoundAction::create("drink pour_truck 2.mp3", 0.8f * t, 0)));
    kiwiMachines[i]->setTexture("QorT24_KP_Machine_2.png");
    // If the child is absent or is no particle system the cast gives null, and only the stream is
    // left out; the potion still rises.
    if (auto* pour = dynamic_cast<ParticleSystem*>(kiwiGlasses[i]->getChildByTag(kPour))) {
        pour->stopAllActions();
        // The last pour shrank the stream to half size, so it has to start again from full.
        pour->setScale(1);
        pour->setDuration(t - 0.2f);
        pour->resetSystem();
        // The wait and the shrinking add up to t, so the stream is at its thinnest as the pour
        // ends.
        pour->runAction(
            Sequence::create(DelayTime::create(0.6f * t), ScaleTo::create(0.4f * t, 0.5f)));
    }
    MSSprite* liquid = glassLiquids[i];
    liquid->stopAllActions();
    // Starts at 0.7 of its height and grows to full as it rises. Its position isn't set here: the
    // rise relies on buildKiwiGlass or emptyKiwiGlass having left it at kLiquidLow.
    liquid->setScale(1, 0.7f);
    // With t at 3 seconds the potion appears at 0.6 and takes the other 2.4 to reach the top, done
    // just as the pour ends.
    liquid->runAction(Sequence::create(
        DelayTime::create(0.2f * t), Show::create(),
        Spawn::create(MoveTo::create(0.8f * t, Vec2(0, 0)), ScaleTo::create(0.8f * t, 1.0f))));
}

// Poured: the machine rests and the glass holds a kiwi potion.
void QorT24_ChickenKebab::kiwiPoured(int i) {
    kiwiMachines[i]->setTexture("QorT24_KP_Machine_1.png");
    stopParticles(kiwiGlasses[i], kPour);
    MSSprite* glass = kiwiGlasses[i];
    // The machine and stream are already at rest here, so a glass that is full or not fully opaque
    // only misses out on the potion.
    if (glass->getIsItemReady() || glass->getOpacity() != 255) return;
    for (MSSprite* mark : childrenTagged(glass, kPoured))
        if (mark->getActionStep() == 0) mark->setActionStep(1);
    glassLiquids[i]->setActionStep(1);
    glass->setActionStep(1);
    glass->setVisible(true);
    // Runs after the mark, the potion and the glass have their steps, so the recipe is worked out
    // from a finished glass.
    updateRecipe(glass);
}

void QorT24_ChickenKebab::registerKiwiStations() {
    // An emptied glass shows no potion and asks its machine for the next.
    addGlassMachine(this, stations,
                    {.machines = rowOf(kiwiMachines),
                     .glasses = rowOf(kiwiGlasses),
                     .item = t24item::kKiwiPotionMaker,
                     .machineReset = {.kind = SlotReset::StateOnly},
                     .machineCooking = {.barScale = 1.0f},
                     .glass = {.pickUpSound = "pick 4_common.mp3",
                               .throwable = false,
                               .rules = &kPotionRules,
                               .partItems = {{kPoured, t24item::kKiwiPotionGlass}}},
                     .glassReset = {.kind = SlotReset::NoChildren,
                                    .after = [this](MSSprite* glass) { emptyKiwiGlass(glass); }},
                     .filling = {.start = [this] { return fillEvery(kiwiLine); }}});
}

// Called after the glass's own reset. It relies on getIndex giving the slot under which
// buildKiwiGlass stored the potion.
void QorT24_ChickenKebab::emptyKiwiGlass(MSSprite* glass) {
    MSSprite* liquid = glassLiquids[glass->getIndex()];
    // Stopped first, since a rise still under way would show and move the potion again after it is
    // hidden.
    liquid->stopAllActions();
    liquid->setVisible(false);
    // Without this the next pour would have no rise, as kiwiPourStart moves the potion from
    // wherever it lies.
    liquid->setPosition(kLiquidLow);
    liquid->setActionStep(0);
    // The pour's mark keeps its step: the glass's own step, cleared with it,
    // is what lets its machine pour again.
}

// --- Start of play -----------------------------------------------------------------

std::vector<TruckLayer::UnlockHint> QorT24_ChickenKebab::unlockHints() const {
    // The storage sprites are read at the time of the call, so they must have been built by then.
    return {{t24item::kCabbage, cabbageStorage},
            {t24item::kPineapple, pineappleStorage},
            {t24item::kDip, dipStorage},
            {t24item::kCheese, cheeseStorage}};
}
