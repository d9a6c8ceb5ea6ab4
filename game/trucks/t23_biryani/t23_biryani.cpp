#include "trucks/t23_biryani/t23_biryani.h"

#include <string>

#include "core/double_tap.h"
#include "core/item.h"
#include "core/popup_effects.h"
#include "core/sound.h"
#include "core/tap_test.h"
#include "engine/actions_ease.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/staged_build.h"
#include "trucks/framework/glass_machine.h"
#include "trucks/framework/glass_pours.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/looks.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/framework/station_parts.h"
#include "trucks/t23_biryani/t23_cfg.h"
#include "trucks/t23_biryani/t23_item_ids.h"
#include "trucks/t23_biryani/t23_kitchen_parts.h"
#include "trucks/t23_biryani/t23_station_ids.h"

using namespace engine;
using namespace t23parts;
using namespace t23station;

// The truck's ten sounds. The dustbin's throw plays without a preload: the
// sound layer loads it on its first play.
std::vector<std::string> QorT23_Biryani::truckSounds() const {
    return {"dustbin throw.mp3",   "extra item add.mp3",    "pick 1_common.mp3",
            "pick 2_common.mp3",   "pick 3_common.mp3",     "pick 4_common.mp3",
            "cream add.mp3",       "mixer run_truck 1.mp3", "noodles boil_truck 2.mp3",
            "deep fry_truck 1.mp3"};
}

std::vector<std::pair<int, Vec2>> QorT23_Biryani::barPositions() const {
    return {{kMaamoulPan1, {802, 219}}, {kMaamoulPan2, {771, 326}}, {kBiryaniPan1, {194, 179}},
            {kBiryaniPan2, {235, 266}}, {kBiryaniPan3, {266, 342}}, {kFaludaJug, {113, 100}},
            {kCakeMixer, {975, 104}}};
}

// The faluda jug builds first; the other lines follow in a frame of their own.
void QorT23_Biryani::buildStations() {
    // The node that times the dustbin's sound stands at the dustbin's spot.
    soundTimer->setPosition(Vec2(1062, 303));
    soundTimer->setLocalZOrder(1);
    setUpFaluda();
    buildPart([this] {
        setUpBiryani();
        setUpMaamoul();
        setUpCake();
    });
}

// The glasses serve their first full one, whichever is tapped.
std::vector<MSSprite*> QorT23_Biryani::directServe() const {
    return faludaJug ? rowOf(glasses) : std::vector<MSSprite*>{};
}

std::vector<std::vector<MSSprite*>> QorT23_Biryani::tapOrder() const {
    return {biryaniTapList, maamoulTapList, cakeTapList};
}

// --- Faluda ------------------------------------------------------------------------

void QorT23_Biryani::setUpFaluda() {
    if (!owned(t23recipe::kFaluda)) return;
    faludaJug = stationSprite(playArea, "QorT23_JuiceJug0.png",
                              {.at = Vec2(68, 81), .z = 5, .identity = kFaludaJug});
    for (int k = 1; k <= 4; ++k)
        layerOn(faludaJug, numbered("QorT23_JuiceJug", k), {.tag = slot::kKeep});
    const SpriteRowSpec glassRow{.picture = "QorT23_JuiceGlass0.png",
                                 .at = {Vec2(117, 214), Vec2(157, 284), Vec2(198, 350)},
                                 .scale = {1.0f, 0.9f, 0.8f},
                                 .firstIdentity = kGlass1,
                                 .z = {4, 3, 2}};
    for (int i = 0; i < 3; ++i) {
        MSSprite* glass = rowSprite(playArea, glassRow, i);
        // The faluda lies by its corner at the glass's origin and grows
        // from its foot.
        cornerLayer(glass, "QorT23_JuiceGlass1.png",
                    {.tag = kFaluda, .visible = false, .anchor = Vec2(0.5f, 0)});
        glasses[i] = glass;
    }
    lockSlotsAbove(glasses, cfg(), t23item::kFaludaJug);

    BatchMachine::Hooks hooks;
    hooks.hintWhenDone = false;
    // The faluda rises in the glass from its foot.
    hooks.fillDish = [this](MSSprite* glass) {
        riseIntoGlass(this, glass, {.tag = kFaluda, .from = Vec2(1, 0)});
    };
    hooks.onDone = [this] { resetItem(faludaJug); };
    // One pass of the jug fills every empty glass, the locked ones unseen.
    jugLine = BatchMachine(this, cfg(), t23item::kFaludaJug, faludaJug, glasses, hooks);

    // An emptied glass sends the jug round again. The empty glasses send it
    // round as the kitchen is built: it may pour while the level's goals
    // show (the level's start finds it busy).
    addGlassMachine(this, stations,
                    {.machines = {faludaJug},
                     .glasses = rowOf(glasses),
                     .item = t23item::kFaludaJug,
                     .machineReset = {.kind = SlotReset::NoChildren},
                     .machineCooking = {.barScale = 1.0f},
                     .glass = {.pickUpSound = "pick 4_common.mp3",
                               .throwable = false,
                               .rules = &kFaludaRules,
                               .partItems = {{kFaluda, t23item::kFaludaGlass}}},
                     .filling = {.start = [this] { return jugLine.start(); }, .atSetUp = true}});
}

// --- Layer cakes ---------------------------------------------------------------------

void QorT23_Biryani::setUpCake() {
    if (!owned(t23recipe::kSingleLayerCake)) return;
    cakeStorage = stationSprite(playArea, "QorT23_CakeRaw0.png",
                                {.at = Vec2(883, 43), .z = 2, .identity = kCakeStorage});
    for (int k = 1; k <= 4; ++k)
        layerOn(cakeStorage, numbered("QorT23_CakeRaw", k),
                {.z = k == 1 ? 1 : 0, .tag = slot::kKeep});

    cakeMixer = stationSprite(playArea, "QorT23_CakeCreamMixer0.png",
                              {.at = Vec2(1025, 97), .z = 1, .identity = kCakeMixer});
    layerOn(cakeMixer, "QorT23_CakeCreamMixer1.png", {.z = 3, .tag = slot::kKeep});
    layerOn(cakeMixer, "QorT23_CakeCreamMixer2.png", {.tag = slot::kKeep});
    layerOn(cakeMixer, "QorT23_CakeCreamMixer3.png", {.z = 1, .tag = slot::kKeep});
    mixerBlades =
        layerOn(cakeMixer, "QorT23_CakeCreamMixerAnim0.png", {.z = 2, .tag = slot::kKeep});
    creamReady = layerOn(cakeMixer, "QorT23_CakeCreamReady1.png",
                         {.tag = slot::kKeepShown, .visible = false});
    creamWhirl = layerOn(cakeMixer, "QorT23_CakeCreamAnim0.png",
                         {.tag = slot::kKeepShown, .visible = false});
    creamWhirl->setPosition(Vec2(63, 64));
    if (cfg()->getItemDetails(t23item::kCakeMixer).level < 1) lockStation(cakeMixer);

    strawberryStorage =
        stationSprite(playArea, "QorT23_CakeStrawberry0.png",
                      {.at = Vec2(1023, 182), .z = 3, .identity = kStrawberryStorage});
    for (int k = 1; k <= 6; ++k)
        layerOn(strawberryStorage, numbered("QorT23_CakeStrawberry", k),
                {.z = k == 1 ? 1 : 0, .tag = slot::kKeep});
    if (cfg()->getItemDetails(t23item::kCakeStrawberry).level < 1) lockStation(strawberryStorage);

    cakePlate = stationSprite(playArea, "QorT23_CakePlate0.png",
                              {.at = Vec2(971, 316), .z = 2, .identity = kCakePlate});
    layerOn(cakePlate, "QorT23_CakePlate1.png", {.z = 4, .tag = slot::kKeep});
    // Pictures 2..4 the layers, 5..7 the cream on each, 8..16 the berries:
    // each of the plate's size, laid over it by its corner, each drawing its
    // part at its own height; they grow from their foot (the berries from
    // their middle).
    for (int k = 2; k <= 16; ++k) {
        const int tag = k <= 4 ? kLayer : k <= 7 ? kCream : kBerries;
        const int z = k <= 7 ? (k - 2) % 3 : 3;
        cornerLayer(cakePlate, numbered("QorT23_CakePlate", k),
                    {.z = z,
                     .tag = tag,
                     .visible = false,
                     .anchor = Vec2(0.5f, tag == kBerries ? 0.58f : 0.0f)});
    }
    cakeTapList = {cakeStorage, strawberryStorage, cakeMixer, cakePlate};

    stations.add(toppingRow({.storage = cakeStorage,
                             .dishes = {cakePlate},
                             .rule = kLayerRule,
                             .tap = [this](MSSprite* s) { addCakeLayer(s); }}));
    stations.add(toppingRow(
        {.storage = cakeMixer,
         .dishes = {cakePlate},
         .rule = kCreamRule,
         .item = t23item::kCakeMixer,
         .tap = [this](MSSprite* m) { creamOrMix(m); },
         // Its pictures keep their looks through a reset: the cream made
         // shows on.
         .reset = {.kind = SlotReset::NoChildren, .after = [this](MSSprite*) { restCakeMixer(); }},
         .cooking = {.barScale = 1.0f},
         .stock = {.supply = &cream}}));
    stations.add(toppingRow({.storage = strawberryStorage,
                             .dishes = {cakePlate},
                             .rule = kBerriesRule,
                             .tap = [this](MSSprite* s) { addBerries(s); }}));
    stations.add(dishRow(this, {.dishes = {cakePlate},
                                .dish = {.pickUpSound = "pick 3_common.mp3",
                                         .rules = &kCakeRules,
                                         .partItems = {{kLayer, t23item::kCakeStorage},
                                                       {kCream, t23item::kWhippedCream},
                                                       {kBerries, t23item::kCakeStrawberry}}}}));
    showCreamLeft();
}

// At rest the blades stop and the whirl of cream stops and goes; the cream
// made stays.
void QorT23_Biryani::restCakeMixer() {
    mixerBlades->stopAllActions();
    creamWhirl->stopAllActions();
    creamWhirl->setVisible(false);
}

// The next layer goes on while no cream and no berries are on the cake.
void QorT23_Biryani::addCakeLayer(MSSprite* storage) {
    if (refuseBusyTap(storage)) return;
    if (!isUsable(cakePlate) || cakePlate->getIsBusy() || !kLayerRule.accepts(cakePlate)) {
        showNoSpace(storage, 2, Vec2(0, 0));
        return;
    }
    for (MSSprite* layer : childrenTagged(cakePlate, kLayer)) {
        if (layer->getActionStep() > 0) continue;
        enterPart(
            layer,
            {.grow = {.time = 0.2f, .ease = Easing::Plain, .peak = Vec2(1, 1.2f), .settle = 0.2f},
             .place = {.at = Vec2(0, 0)}});
        break;
    }
    // The storage's layers 2 to 4 hop, 0.1 s apart.
    hopStorage(storage, piecesHop(2, 4, 30, 0.1f));
    nextHintStep();
    cakePartAdded();
}

// With cream left, one tap creams every layer that has none and uses one
// serving; with the batch used up, the tap starts the mixer.
void QorT23_Biryani::creamOrMix(MSSprite* mixer) {
    if (refuseBusyTap(mixer)) return;
    if (cream.isEmpty()) return mixCream();
    const int layers = piecesPlaced(cakePlate, kLayer);
    bool placed = false;
    if (isUsable(cakePlate) && !cakePlate->getIsBusy() && kCreamRule.accepts(cakePlate)) {
        int k = 0;
        for (MSSprite* top : childrenTagged(cakePlate, kCream)) {
            if (k++ >= layers || top->getActionStep() > 0) continue;
            enterPart(top, {.grow = {.time = 0.3f,
                                     .ease = Easing::Plain,
                                     .peak = Vec2(1, 1.2f),
                                     .settle = 0.1f},
                            .place = {.at = Vec2(0, 0)}});
            placed = true;
        }
    }
    if (!placed) {
        showNoSpace(mixer, 2, Vec2(0, 0));
        return;
    }
    cream.use();
    showCreamLeft();
    cakePartAdded();
}

void QorT23_Biryani::mixCream() {
    if (!isUsable(cakeMixer) || cakeMixer->getIsBusy()) {
        showNoSpace(cakeMixer, 2, Vec2(0, 0));
        return;
    }
    cakeMixer->setIsBusy(true);
    const Item it = cfg()->getItemDetails(t23item::kCakeMixer);
    const float t = cookDuration(float(listAt(it.time, it.level, 5)), HintCook::OneSecond);
    // The new batch shows as it is whipped.
    creamReady->stopAllActions();
    creamReady->setTexture("QorT23_CakeCreamReady1.png");
    creamReady->setScale(1);
    creamReady->setOpacity(0);
    creamReady->setVisible(true);
    creamReady->runAction(FadeTo::create(t, 255));
    creamWhirl->stopAllActions();
    creamWhirl->setVisible(true);
    creamWhirl->runAction(frameLoop("QorT23_CakeCreamAnim", 0, 15, 0.08f));
    mixerBlades->stopAllActions();
    mixerBlades->runAction(frameLoop("QorT23_CakeCreamMixerAnim", 0, 1, 0.02f));
    cakeMixer->stopAllActions();
    cakeMixer->setScale(1);
    throb(cakeMixer, 0.1f, Vec2(1.03f, 1.03f));
    mixerSoundId = playSound("mixer run_truck 1.mp3", false);
    cakeMixer->runAction(Sequence::create(DelayTime::create(t), CallFunc::create([this] {
                                              stopEffect(mixerSoundId);
                                              nextHintStep();
                                              cream.refill();
                                              resetItem(cakeMixer);
                                          })));
    startItemProgress(cakeMixer, t);
}

// The cream left in the mixer's bowl: a fuller picture for more servings.
void QorT23_Biryani::showCreamLeft() {
    if (!creamReady) return;
    if (cream.isEmpty()) {
        creamReady->setVisible(false);
        return;
    }
    const int used = cream.usesPerBatch() - cream.left();
    creamReady->setTexture(numbered("QorT23_CakeCreamReady", used + 1));
    creamReady->setOpacity(255);
    creamReady->setVisible(true);
}

// Nine berries drop onto the top layer, one after another.
void QorT23_Biryani::addBerries(MSSprite* storage) {
    if (refuseBusyTap(storage)) return;
    if (!isUsable(cakePlate) || cakePlate->getIsBusy() || !kBerriesRule.accepts(cakePlate)) {
        showNoSpace(storage, 2, Vec2(0, 0));
        return;
    }
    // The berries are drawn on the third layer: on a lower cake they drop
    // onto its top.
    const int layers = piecesPlaced(cakePlate, kLayer);
    const float drop = layers == 1 ? -50.0f : layers == 2 ? -25.0f : 0.0f;
    // The first berry shows whole after 0.1 s; the others pop in 0.02 s apart.
    PartEntry berries = popsIn({.stagger = 0.02f});
    berries.place.at = Vec2(0, drop);
    berries.pace.firstAfter = 0.1f;
    berries.pick.newOnly = true;
    enterPart(cakePlate, kBerries, berries);
    // The storage's berries 2 to 6 hop, 0.03 s apart.
    hopStorage(storage, piecesHop(2, 6, 30, 0.03f));
    cakePartAdded();
}

void QorT23_Biryani::cakePartAdded() {
    TapEffect(cakePlate);
    playSound("extra item add.mp3", false);
    cakePlate->setActionStep(cakePlate->getActionStep() + 1);
    updateRecipe(cakePlate);
}

// --- Start of play -----------------------------------------------------------------

std::vector<TruckLayer::UnlockHint> QorT23_Biryani::unlockHints() const {
    return {{t23item::kBeans, beansStorage}, {t23item::kChicken, chickenStorage},
            {t23item::kEggs, eggStorage},    {t23item::kChocolateCream, chocoStorage},
            {t23item::kKiwi, kiwiStorage},   {t23item::kCakeStrawberry, strawberryStorage},
            {t23item::kCakeMixer, cakeMixer}};
}
