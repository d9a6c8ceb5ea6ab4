// The salmon grill, whose batch goes onto every free salmon plate and burns
// while it waits, and the cupcake oven, whose bake fills every free plate.
#include "core/custom_actions.h"
#include "core/globals.h"
#include "core/item.h"
#include "core/popup_effects.h"
#include "core/sound.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/particle_system.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/looks.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/framework/station_parts.h"
#include "trucks/t30_bento/t30_bento.h"
#include "trucks/t30_bento/t30_cfg.h"
#include "trucks/t30_bento/t30_item_ids.h"
#include "trucks/t30_bento/t30_kitchen_parts.h"
#include "trucks/t30_bento/t30_station_ids.h"
#include "trucks/t30_bento/t30_toppings.h"

using namespace engine;
using namespace t30parts;

namespace {

constexpr int kFishPulse = 112;  // the action tag of the fish's endless pulse

// The grill's and the oven's glow, for ever: down to opacity 150 in 0.3 s and back up.
void glowLoop(Node* n) { fadeLoop(n, 0.3f, 150, 0.3f, 255); }

// Finds the fish by its tag and gives null if the grill has none, which the callers below test
// for. With several such children the first one counts.
MSSprite* fishOn(MSSprite* grill) {
    const std::vector<MSSprite*> fish = childrenTagged(grill, slot::kRaw);
    return fish.empty() ? nullptr : fish.front();
}

// The salmon plates: the green sauce, the pineapple's two pieces and the
// salmon's five.
const SpriteRowSpec kSalmonPlates{.picture = "QorT30_SFPlate0.png",
                                  .at = {Vec2(872, 170), Vec2(841, 255), Vec2(810, 333)},
                                  .scale = {1.0f, 0.9f, 0.8f},
                                  .firstIdentity = t30station::kSalmonPlate1,
                                  .z = {5, 4, 3},
                                  .item = t30item::kSalmonFishGrill};
// The five salmon layers share one tag, and the plating in startSalmonGrill collects them by it.
// Their order decides which lies there at once and which hop in later.
constexpr DishLayer kSalmonPlateLayers[] = {
    {1, kGreenSauce, 0, kFootPivot}, {2, kPineapple, 0, kFootPivot}, {3, kPineapple, 0, kFootPivot},
    {4, kSalmon, 0, kFootPivot},     {5, kSalmon, 0, kFootPivot},    {6, kSalmon, 0, kFootPivot},
    {7, kSalmon, 0, kFootPivot},     {8, kSalmon, 0, kFootPivot}};
// The cupcake plates: the cupcake, its cream and the topping's four pieces.
const SpriteRowSpec kCupcakePlates{.picture = "QorT30_CupcakePlate0.png",
                                   .at = {Vec2(233, 168), Vec2(265, 255), Vec2(298, 331)},
                                   .scale = {1.0f, 0.9f, 0.8f},
                                   .firstIdentity = t30station::kCupcakePlate1,
                                   .z = {5, 4, 3},
                                   .item = t30item::kCupcakeOven};
// The topping's four pieces share kDecoration, so its motion is given that one tag for the whole
// group.
constexpr DishLayer kCupcakePlateLayers[] = {
    {1, kCupcake, 0, kFootPivot},    {2, kCream, 0, kFootPivot},
    {3, kDecoration, 0, kFootPivot}, {4, kDecoration, 0, kFootPivot},
    {5, kDecoration, 0, kFootPivot}, {6, kDecoration, 0, kFootPivot}};

}  // namespace

// --- Salmon --------------------------------------------------------------------------

void QorT30_Bento::setupSF() {
    // Nothing of the salmon line exists without its recipe: no sprites, no grill batch and no
    // stations.
    if (!owned(t30recipe::kSalmonFish)) return;
    salmonRawStorage =
        storageOf(cfg(), "QorT30_SFRaw", 4,
                  {.at = Vec2(1065, 60), .z = 3, .identity = t30station::kRawSalmon, .first = 0});
    greenSauceStorage = storageOf(cfg(), "QorT30_SFGSauce", 2,
                                  {.at = Vec2(957, 301),
                                   .z = 3,
                                   .identity = t30station::kGreenSauce,
                                   .lockItem = t30item::kGreenSauce,
                                   .first = 0});
    pineappleStorage = storageOf(cfg(), "QorT30_SFPineapple", 6,
                                 {.at = Vec2(1012, 185),
                                  .z = 3,
                                  .identity = t30station::kPineapple,
                                  .lockItem = t30item::kPineapple,
                                  .first = 0});

    MSSprite* body = createTPSprite(playArea, "QorT30_SFGrill0.png", Vec2(988, 3), 2);
    layerOn(body, "QorT30_SFGrill1.png", {.z = 2, .tag = slot::kKeep});
    // Two pictures lie on the same spot. This one stays steady, while the next pulses between
    // opacity 150 and 255, so the grill doesn't darken completely with the glow.
    createTPSprite(body, "QorT30_SFGrill2.png", Vec2(104, 165), 0);
    glowLoop(createTPSprite(body, "QorT30_SFGrill3.png", Vec2(104, 165), 0));
    // The fires burn from setup on, with or without a fish. grillAtRest restarts them through the
    // pointers kept here.
    grillFires = {
        emitter(body, "QorT30_PrtclSFGrillFire.plist", {.at = Vec2(104, 165), .running = true}),
        emitter(body, "QorT30_PrtclSFGrillFire2.plist", {.at = Vec2(104, 165), .running = true})};

    // The part of the grill that cooks and takes taps is a sprite of its own on the play area, at
    // depth 6 above the body at 2. The fish, steam and smoke hang on it, not on the body.
    salmonGrill = stationSprite(
        playArea, "QorT30_SFGrill4.png",
        {.at = Vec2(916, 56), .z = 6, .index = 1, .identity = t30station::kSalmonGrill});
    // The cooked and burnt looks are children of the raw fish, so they drop, turn and pulse with
    // it, and hiding the fish hides them as well.
    MSSprite* fish =
        layerOn(salmonGrill, "QorT30_SFInFrill_Raw.png", {.tag = slot::kRaw, .visible = false});
    layerOn(fish, "QorT30_SFInFrill_Ready.png", {.tag = slot::kCooked, .visible = false});
    layerOn(fish, "QorT30_SFInFrill_Burn.png", {.tag = slot::kBurnt, .visible = false});
    const Size fishSize = fish->getContentSize();
    // The middle of the fish's picture, 10 lower. A picture of 100 by 60 would give (50, 20).
    const Vec2 smokeAt(fishSize.width / 2, fishSize.height / 2 - 10);
    // Steam and smoke carry tags, so the hooks reach them through the grill sprite and no emitter
    // pointers are kept, as they are for the fryer.
    emitter(salmonGrill, SteamPlistData, {.at = smokeAt, .z = 1, .tag = slot::kSteam});
    emitter(salmonGrill, BurnPlistData, {.at = smokeAt, .z = 1, .tag = slot::kSmoke});

    salmonPlates = spriteRow(kSalmonPlates, "QorT30_SFPlate", kSalmonPlateLayers);
    lockRow(kSalmonPlates, salmonPlates, cfg());
    salmonTapList = {salmonRawStorage, pineappleStorage, greenSauceStorage, salmonGrill,
                     salmonPlates[0],  salmonPlates[1],  salmonPlates[2]};

    // This call makes grillBatch, and registerSalmon asks that object for two of its stations, so
    // the order matters.
    startSalmonGrill();
    registerSalmon();
}

// What the grill does as the fish cooks, and how it goes onto the plates.
void QorT30_Bento::startSalmonGrill() {
    SlotCooker::Hooks hooks;
    hooks.onStart = [this](MSSprite* g, float t, float, bool) { grill(g, t); };
    // The steam ends once the fish is done, burning or not. The fade to the burnt look takes b and
    // needs both a fish and the burning flag.
    hooks.onCooked = [this](MSSprite* g, float b, bool burning) {
        stopParticles(g, slot::kSteam);
        if (MSSprite* f = fishOn(g); f && burning) fadeToBurnt(f, slot::kCooked, slot::kBurnt, b);
    };
    // The raw fish turns transparent so that its picture doesn't show around the burnt look; grill
    // makes it opaque again for the next batch.
    hooks.onBurnt = [](MSSprite* g) {
        if (MSSprite* f = fishOn(g)) f->setOpacity(0);
        restartParticles(g, slot::kSmoke);
    };
    // The fish lies on every free plate at once: its first layer at once,
    // the others hopping in one after another.
    Plating::Params plating;
    plating.targets = rowOf(salmonPlates);
    plating.show = [](MSSprite* plate, MSSprite*) {
        const std::vector<MSSprite*> layers = childrenTagged(plate, kSalmon);
        for (std::size_t k = 0; k < layers.size(); ++k) {
            MSSprite* layer = layers[k];
            // Layers may still be moving from an earlier serving, so their actions end before
            // position and scale are set.
            layer->stopAllActions();
            // A jump cut short leaves its layer somewhere in the air; this puts it back on the
            // plate.
            layer->setPosition(Vec2(0, 0));
            layer->setVisible(true);
            layer->setActionStep(layer->getActionStep() + 1);
            // The first layer is full size at once. The others are visible but have no size until
            // their own growth begins.
            layer->setScale(k == 0 ? 1 : 0);
            // Has to stay above the next line: k is unsigned, so for k = 0 the expression k - 1
            // would wrap round to a huge number and give an endless wait.
            if (k == 0) continue;
            const float wait = 0.05f * float(k - 1);
            // The second layer starts at once and each later one 0.05 s after the one before. The
            // fifth waits 0.15 s and is in place after 0.45 s, which is the length of the whole
            // entrance.
            layer->runAction(Sequence::create(DelayTime::create(wait),
                                              ScaleTo::create(0.24f, 1.0f, 1.2f),
                                              ScaleTo::create(0.06f, 1.0f)));
            // The jump begins 0.15 s into the growth and lasts 0.15 s, so it lands just as the 0.3
            // s of stretching and settling end. A change to one of these times needs a matching
            // change to the others.
            layer->runAction(Sequence::create(DelayTime::create(wait + 0.15f),
                                              JumpBy::create(0.15f, Vec2(0, 0), 30, 1)));
        }
    };
    // Burnt fish flies away as its burnt look alone.
    plating.burntFood = [](MSSprite* g) {
        // What is returned is the sprite that flies off: the burnt look if there is a fish,
        // otherwise the grill itself.
        MSSprite* f = fishOn(g);
        return f ? burntPiece(f, slot::kBurnt) : g;
    };
    // Hooks and plating have to be complete here, as this is where the batch receives them.
    grillBatch = BurningBatch(this, cfg(), t30item::kSalmonFishGrill, salmonGrill, hooks, plating);
}

// The salmon line's stations, as the registry keeps them.
void QorT30_Bento::registerSalmon() {
    // Laying a fish, the raw storage's pieces jump 30 high, 0.05 s apart.
    stations.add(grillBatch.storageStation(
        {.storage = salmonRawStorage, .hop = piecesHop(0, 0, 30, 0.05f, 0.1f)}));
    // The pineapple has two layers under one tag and uses a motion of its own, while the sauce
    // below takes the general stretching one.
    stations.add(toppingTapRow(this, {.storage = pineappleStorage,
                                      .dishes = salmonPlates,
                                      .rule = kPineappleRule,
                                      .sound = "extra item add.mp3",
                                      .motion = t30looks::pineapple(kPineapple)}));
    stations.add(
        toppingTapRow(this, {.storage = greenSauceStorage,
                             .dishes = salmonPlates,
                             .rule = kGreenSauceRule,
                             .sound = "extra item add.mp3",
                             .motion = t30looks::stretchingLayer(kGreenSauce, 1.2f, 1, 2)}));
    // The batch builds the grill's station itself. It is told which part the food becomes on a
    // plate and what to do once the grill is empty.
    stations.add(
        grillBatch.cookerStation({.part = kSalmon,
                                  .reset = {.after = [this](MSSprite* g) { grillAtRest(g); }},
                                  .cooking = {.barScale = 1.0f}}));
    // Salmon on a plate counts as the raw fish's item, while the plate row goes by the grill's
    // item. The two must not be mixed up when a part is added.
    stations.add(dishRow(this, {.dishes = salmonPlates,
                                .item = t30item::kSalmonFishGrill,
                                .dish = {.pickUpSound = "pick 1_common.mp3",
                                         .rules = &kSalmonRules,
                                         .partItems = {{kSalmon, t30item::kSalmonFishRaw},
                                                       {kPineapple, t30item::kPineapple},
                                                       {kGreenSauce, t30item::kGreenSauce}}}}));
}

// An empty grill: no fish, no smoke, its fire burning afresh.
void QorT30_Bento::grillAtRest(MSSprite* g) {
    // onBurnt started the smoke, and it would hang over the empty grill if it weren't stopped
    // here.
    stopParticles(g, slot::kSmoke);
    for (ParticleSystem* fire : grillFires)
        if (fire) fire->resetSystem();
    // Only the two looks are cleared here. Place, turn, scale and opacity of the fish itself are
    // set by grill when the next one is laid.
    if (MSSprite* f = fishOn(g))
        for (int tag : {slot::kCooked, slot::kBurnt})
            forChildren(f, tag, [](Node* look) {
                // The fade is stopped before the opacity is restored; a fade still running would
                // overwrite the 255 set below.
                look->stopAllActions();
                look->setVisible(false);
                look->setOpacity(255);
            });
}

// The fish drops onto the grill turning flat, pulses while it grills and
// browns over the cook time.
void QorT30_Bento::grill(MSSprite* g, float t) {
    restartParticles(g, slot::kSteam);
    MSSprite* f = fishOn(g);
    // Without a fish there is nothing to drop or brown, and the grilling sound isn't started
    // either.
    if (!f) return;
    // The fish is a child of the grill, so its target is the centre in the grill's own
    // coordinates.
    const Vec2 centre = centreOf(g);
    // The pulse from the last batch is endless, so it has to be stopped before a new one is added.
    f->stopAllActions();
    f->setOpacity(255);
    // The fish starts 80 above its place, turned by -60 degrees, and both differences vanish in
    // 0.05 of the cook time. With t = 8 it lies flat after 0.4 s and browns over the full 8 s.
    f->setPosition(centre + Vec2(0, 80));
    f->setVisible(true);
    f->setRotation(-60);
    f->setScale(1);
    f->runAction(Spawn::create(MoveTo::create(0.05f * t, centre), RotateTo::create(0.05f * t, 0)));
    throb(f, 0.1f, Vec2(1.02f, 1.02f))->setTag(kFishPulse);
    cookedFadesIn(f, slot::kCooked, t);
    // Run on the truck itself, so stopping the fish's actions leaves the sound playing for its
    // time t.
    runAction(SoundAction::create("bbq_truck 3.mp3", t, 0));
}

// --- Cupcakes ------------------------------------------------------------------------

void QorT30_Bento::setupCupcake() {
    // The three calls below depend on their order: the storages' tap list includes the oven, and
    // the stations need the oven, the storages and the plates.
    if (!owned(t30recipe::kCupcake)) return;
    createCupcakeOven();
    createCupcakeStorages();
    registerCupcakeStations();
}

// The oven with its door, light, cupcake inside and steam.
void QorT30_Bento::createCupcakeOven() {
    // A second picture at the oven's place, at depth 3 against the oven's 1, so it covers what
    // lies inside. No pointer to it is kept, as nothing here changes it later.
    createTPSprite(playArea, "QorT30_CupcakeOven2.png", Vec2(101, 76), 3);
    cupcakeOven =
        stationSprite(playArea, "QorT30_CupcakeOven0.png",
                      {.at = Vec2(101, 76), .z = 1, .identity = t30station::kCupcakeOven});
    layerOn(cupcakeOven, "QorT30_CupcakeOven1.png", {.z = 2, .tag = slot::kKeep});
    // The door is one layer whose picture is swapped: bake sets the closed one and
    // cupcakeOvenAtRest the open one.
    cupcakeOvenDoor =
        layerOn(cupcakeOven, "QorT30_CupcakeOvenDoorOpen.png", {.z = 3, .tag = slot::kKeepShown});
    cupcakeOvenLight =
        layerOn(cupcakeOven, "QorT30_CupcakeOvenLight.png", {.tag = slot::kKeepShown});
    // The glow starts here once and goes on while the light is hidden. Bake and rest merely switch
    // the visibility, so stopping the light's actions would end the glow for good.
    glowLoop(cupcakeOvenLight);
    cupcakeOvenLight->setVisible(false);
    // The cupcake's place is given in the oven's coordinates. The cooked look is a child, so it
    // grows with the cupcake.
    cupcakeInOven = createTPSprite(cupcakeOven, "QorT30_CupcakeInOven0.png", Vec2(121, 56), 0);
    cupcakeInOven->setTag(slot::kRaw);
    cupcakeInOven->setVisible(false);
    layerOn(cupcakeInOven, "QorT30_CupcakeInOven1.png", {.z = 1, .tag = slot::kKeep});
    layerOn(cupcakeInOven, "QorT30_CupcakeInOven2.png", {.tag = slot::kRaw});
    layerOn(cupcakeInOven, "QorT30_CupcakeInOven3.png", {.tag = slot::kCooked, .visible = false});
    emitter(cupcakeOven, SteamPlistData, {.at = Vec2(121, 46), .z = 1, .tag = slot::kSteam});
    // Only the middle of the oven's picture, where its door is, takes taps.
    const Size oven = cupcakeOven->getContentSize();
    // An oven picture of 200 by 100 would take taps from x 10 to 170 and from y 0 to 60, which
    // leaves its upper part and both sides free.
    setHitRect(cupcakeOven, Rect(0.05f * oven.width, 0, 0.8f * oven.width, 0.6f * oven.height));
}

// The cream and dad topping storages and the cupcake plates.
void QorT30_Bento::createCupcakeStorages() {
    creamStorage = storageOf(cfg(), "QorT30_CupcakeCream", 3,
                             {.at = Vec2(238, 47),
                              .z = 4,
                              .identity = t30station::kCream,
                              .lockItem = t30item::kCream,
                              .first = 0});
    toppingStorage = storageOf(cfg(), "QorT30_CupcakeDTopping", 3,
                               {.at = Vec2(347, 36),
                                .z = 4,
                                .identity = t30station::kDadTopping,
                                .lockItem = t30item::kDadTopping,
                                .first = 0});
    cupcakePlates = spriteRow(kCupcakePlates, "QorT30_CupcakePlate", kCupcakePlateLayers);
    lockRow(kCupcakePlates, cupcakePlates, cfg());
    // Copies the oven's pointer, so createCupcakeOven has to have run by now.
    cupcakeTapList = {cupcakeOven,      creamStorage,     toppingStorage,
                      cupcakePlates[0], cupcakePlates[1], cupcakePlates[2]};
}

// The bake, the oven's station and the plates' rows.
void QorT30_Bento::registerCupcakeStations() {
    BatchMachine::Hooks hooks;
    hooks.onStart = [this](float t) { bake(t); };
    hooks.fillDish = [this](MSSprite* plate) { fillCupcakePlate(plate); };
    // The door's picture and the light aren't touched here. They change in cupcakeOvenAtRest,
    // which the oven's station names as its reset step.
    hooks.onDone = [this] {
        stopParticles(cupcakeOven, slot::kSteam);
        playSound("oven door_truck 2.mp3", false);
        resetItem(cupcakeOven);
    };
    BatchOptions options;
    // A bake fills every empty plate, a locked one too, where it waits
    // unseen; with every plate full it bakes for nothing.
    options.runWhenFull = true;
    // The batch knows the plates directly and fills them through fillDish, so the oven needs no
    // Plating as the grill and the fryer do.
    cupcakeLine = BatchMachine(this, cfg(), t30item::kCupcakeOven, cupcakeOven, cupcakePlates,
                               hooks, options);

    // The oven is a row with one slot. Its reset changes the state and leaves the looks to
    // cupcakeOvenAtRest.
    stations.add({.role = StationRole::Machine,
                  .slots = {cupcakeOven},
                  .item = t30item::kCupcakeOven,
                  .tap =
                      [this](MSSprite* item) {
                          // A tap that starts no bake leaves the hint where it is.
                          if (cupcakeLine.start()) nextHintStep(item);
                      },
                  .reset = {.kind = SlotReset::StateOnly,
                            .after = [this](MSSprite* o) { cupcakeOvenAtRest(o); }},
                  .output = {.targets = rowOf(cupcakePlates)},
                  .cooking = {.barScale = 1.0f}});
    stations.add(toppingTapRow(this, {.storage = creamStorage,
                                      .dishes = cupcakePlates,
                                      .rule = kCreamRule,
                                      .sound = "cream add.mp3",
                                      .motion = t30looks::cream(kCream)}));
    stations.add(toppingTapRow(this, {.storage = toppingStorage,
                                      .dishes = cupcakePlates,
                                      .rule = kDecorationRule,
                                      .sound = "extra item add.mp3",
                                      .motion = t30looks::decoration(kDecoration)}));
    // The design's ingredient lists give 514 the dad topping and 515 the
    // cream, so the parts map the other way round.
    stations.add(dishRow(this, {.dishes = cupcakePlates,
                                .item = t30item::kCupcakeOven,
                                .dish = {.pickUpSound = "pick 6_common.mp3",
                                         .rules = &kCupcakeRules,
                                         .partItems = {{kCupcake, t30item::kCupcakeRaw},
                                                       {kCream, t30item::kDadTopping},
                                                       {kDecoration, t30item::kCream}}}}));
}

// At rest: the door open, the light off, no cupcake inside.
void QorT30_Bento::cupcakeOvenAtRest(MSSprite* oven) {
    // Puts back what bake changed: the door's picture, the light and the cupcake.
    oven->setScale(1);
    cupcakeOvenDoor->setSpriteFrame(getSpriteFrame("QorT30_CupcakeOvenDoorOpen.png"));
    cupcakeOvenLight->setVisible(false);
    // Ends a growth that may still be running. The scale needs no reset, since bake starts from 0
    // in any case.
    cupcakeInOven->stopAllActions();
    cupcakeInOven->setVisible(false);
    forChildren(cupcakeInOven, slot::kCooked, [](Node* c) { c->setVisible(false); });
}

// The cupcake grows in, the door closes and the light comes on; it browns
// over the bake.
void QorT30_Bento::bake(float t) {
    // With t = 10 the cupcake grows for 0.5 s while the door is open; then the door closes and the
    // oven runs for the remaining 9.5 s. The browning takes the full 10 s, so it begins before the
    // door closes.
    cupcakeInOven->stopAllActions();
    cupcakeInOven->setVisible(true);
    cupcakeInOven->setScale(0);
    cupcakeInOven->runAction(ScaleTo::create(0.05f * t, 1));
    cookedFadesIn(cupcakeInOven, slot::kCooked, t);
    // The delayed part runs on the oven, so stopping the cupcake's actions doesn't cancel it. It
    // copies t, because bake has already returned when it is called.
    cupcakeOven->runAction(Sequence::create(
        DelayTime::create(0.05f * t), CallFunc::create([this, t] {
            restartParticles(cupcakeOven, slot::kSteam);
            playSound("oven door_truck 2.mp3", false);
            // The oven's sound starts 0.05 t late and lasts 0.95 t, so it is timed to end together
            // with the bake.
            runAction(SoundAction::create("oven run_truck 2.mp3", 0.95f * t, 0));
            cupcakeOvenDoor->setSpriteFrame(getSpriteFrame("QorT30_CupcakeOvenDoorClose.png"));
            cupcakeOvenLight->setVisible(true);
        })));
}

// Called by the batch for a plate it fills. Showing the cupcake and bringing the plate up to date
// both happen here.
void QorT30_Bento::fillCupcakePlate(MSSprite* plate) {
    TapEffect(plate);
    // The cupcake shoots up to 1.2 of its height and is squashed to 0.9 before it settles.
    enterPart(plate, kCupcake,
              {.grow = {.time = 0.2f,
                        .ease = Easing::Plain,
                        .peak = Vec2(1, 1.2f),
                        .settle = 0.1f,
                        .squash = Vec2(1.0f, 0.9f),
                        .squashTime = 0.1f}});
    // The step is raised on the plate itself, while the salmon's show raises it on the layers. It
    // comes before updateRecipe, so the recipe is worked out from the plate's new state.
    plate->setActionStep(plate->getActionStep() + 1);
    updateRecipe(plate);
}
