/*
 * Builds the smoothie and ice-cream sides of the kitchen and passes the grillers to a build step
 * of their own. Each set-up makes its sprites, a tap list and a BatchMachine, then registers the
 * stations that work on them. When a batch starts, the onStart hook animates the mixer or the
 * fridge; fillDish brings the finished part into a glass or plate, and onDone silences the motor
 * and puts the machine back to rest. tapOrder and unlockHints hand out pointers the set-ups have
 * stored, so they are of use only after those have run.
 */
#include "trucks/t12_surfturf/t12_surf_turf.h"

#include <algorithm>

#include "core/globals.h"
#include "core/popup_effects.h"
#include "core/sound.h"
#include "core/tap_test.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/animation.h"
#include "engine/particle_system.h"
#include "engine/random.h"
#include "engine/staged_build.h"
#include "trucks/framework/glass_machine.h"
#include "trucks/framework/glass_pours.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/looks.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/station_parts.h"
#include "trucks/framework/tap_motions.h"
#include "trucks/framework/topping_rules.h"
#include "trucks/t12_surfturf/t12_cfg.h"
#include "trucks/t12_surfturf/t12_item_ids.h"
#include "trucks/t12_surfturf/t12_kitchen_parts.h"
#include "trucks/t12_surfturf/t12_station_ids.h"

using namespace engine;
using namespace t12parts;
using namespace t12station;

namespace {

// The mixer's foot, as its anchor is the middle of its bottom edge. Set-up and reset share the
// point, so the mixer comes back to exactly where it was built.
const Vec2 kMixerHome(177, 304);
// The smoothie glasses stand on their bottom edge; the ice-cream plates
// follow the counter back. Both number their slots from 0.
const SpriteRowSpec kGlasses{.picture = "QorT12_SmoothieGlass1.png",
                             .at = {Vec2(133, 230), Vec2(198, 230), Vec2(263, 230)},
                             .scale = {1, 1, 1},
                             .firstIdentity = kGlass1,
                             .z = {9, 8, 7},
                             .item = t12item::kMixer,
                             .firstSlot = 0,
                             .anchor = {0.5f, 0}};
// Like kGlasses, this is read twice, by spriteRow to build the row and by lockRow to lock it, so
// both steps work from the same slots and item.
const SpriteRowSpec kIcePlates{.picture = "QorT12_IC_Plate1.png",
                               .at = {Vec2(309, 175), Vec2(341, 268), Vec2(364, 348)},
                               .scale = {1.0f, 0.9f, 0.8f},
                               .firstIdentity = kIcePlate1,
                               .z = {9, 8, 7},
                               .item = t12item::kFridge,
                               .firstSlot = 0};

// For ever: a move of at most a point either way from where it rests.
void shake(Node* n) {
    // Starting from zero clears the offset an earlier shake may have left. Each new target is
    // counted from this fixed point, not from where the node is now, so the shaking cannot drift
    // away.
    n->setPosition(Vec2(0, 0));
    const Vec2 at = n->getPosition();
    // A new target is drawn every 0.1 s while each move takes 0.3 s, so moves overlap and the node
    // seldom reaches a target before the next one pulls at it. The loop does not end by itself;
    // the mixer's atRest stops it.
    Action* a = RepeatForever::create(
        Sequence::create(CallFunc::create([n, at] {
                             Random& rnd = Random::get();
                             const float x = float(int(at.x + float(rnd.uniformInt(-1, 1))));
                             const float y = float(int(at.y + float(rnd.uniformInt(-1, 1))));
                             n->runAction(MoveTo::create(0.3f, Vec2(x, y)));
                         }),
                         DelayTime::create(0.1f)));
    a->setTag(kEndlessLook);
    n->runAction(a);
}

}  // namespace

// These repeat the file names given to the hooks, stations and playSound calls, so a renamed sound
// has to change in both places.
std::vector<std::string> QorT12_SurfTurf::truckSounds() const {
    return {"extra item add.mp3",     "mixer run_truck 1.mp3",   "dustbin throw.mp3",
            "oven run 2_truck 6.mp3", "oven door 2_truck 6.mp3", "bbq_truck 3.mp3",
            "pick 4_common.mp3",      "pick 2_common.mp3",       "pick 1_common.mp3"};
}

// Only the stations that take time have a bar: the mixer, the fridge and the four grillers. The
// points are in the stations' frame, not the scene's, because the constructor sets
// barsWithStations.
std::vector<std::pair<int, Vec2>> QorT12_SurfTurf::barPositions() const {
    return {{kMixer, {143, 362}},    {kFridge, {219, 30}},    {kGriller1, {792, 147}},
            {kGriller2, {962, 153}}, {kGriller3, {748, 277}}, {kGriller4, {897, 283}}};
}

// The smoothie and the ice cream with the bars; the grillers in a frame of
// their own.
void QorT12_SurfTurf::buildStations() {
    setupSmoothie();
    setupIceCream();
    // Code added after this line cannot count on the grillers, food plates or their toppings being
    // there yet.
    buildPart([this] { setupSurfTurfTacos(); });
}

// A side whose recipe is not owned has returned early from its set-up and so has added nothing to
// its list.
std::vector<std::vector<MSSprite*>> QorT12_SurfTurf::tapOrder() const {
    return {smoothieTapList, iceCreamTapList, grillerTapList};
}

// --- Smoothies -------------------------------------------------------------------

void QorT12_SurfTurf::setupSmoothie() {
    // Without the smoothie recipe there is no mixer, no glass and no strawberry storage either.
    if (!owned(t12recipe::kSmoothie)) return;
    mixer = stationSprite(playArea, "QorT12_JuiceMachine1.png",
                          {.at = kMixerHome, .z = 6, .identity = kMixer});
    // Anchored at the middle of its foot, the mixer widens evenly to both sides when startBlend
    // makes it pulse.
    mixer->setAnchorPoint(Vec2(0.5f, 0));
    // Entry k - 2 belongs to picture k: picture 4 is the fill, 5 the blade, 7 the jar, 8 and 9 the
    // drops. startBlend and atRest swap pictures by these same numbers, so the order has to match
    // the art.
    const int tags[8] = {slot::kKeep, kMixerGlass, kMixerFill,  kMixerSpin,
                         slot::kKeep, kMixerJar,   kMixerDropA, kMixerDropB};
    for (int k = 2; k <= 9; ++k) {
        // Pictures 6 to 9 get z 2, which lays the jar and the drops over the glass, fill and blade
        // at z 1.
        MSSprite* part = cornerLayer(mixer, numbered("QorT12_JuiceMachine", k),
                                     {.z = k >= 6 ? 2 : 1, .tag = tags[k - 2]});
        part->setAnchorPoint(Vec2(0.5f, 0));
        if (part->getTag() == kMixerFill || part->getTag() == kMixerSpin) {
            // Both the scale and the visibility are switched off, and startBlend has to restore
            // both before the fill or blade can be seen.
            part->setScale(0);
            part->setVisible(false);
        }
    }
    MSSprite* jar = mixer->getChildByTag<MSSprite*>(kMixerJar);
    // The tag counts up with the file list: white gets 1041, the next 1042, strawberry 1043, which
    // is kParticlesStrawberry, and the last 1044. Reordering the files would make startBlend run
    // the wrong particles.
    int tag = kParticlesWhite;
    for (const char* file :
         {"PJMSMachineParticleWhite.plist", "PJMSMachineParticleChoco.plist",
          "PJMSMachineParticleStrawberry.plist", "PJMSMachineParticleWaste.plist"})
        emitter(jar, file, {.at = Vec2(130, 67), .z = 1, .tag = tag++});

    strawberryTopping = storageOf(cfg(), "QorT12_SmoothieTopping", 6,
                                  {.at = Vec2(146, 188),
                                   .z = 10,
                                   .identity = kStrawberryTopping,
                                   .lockItem = t12item::kStrawberry,
                                   .still = {3}});
    smoothieGlasses = spriteRow(kGlasses);
    // Picture 4 is the strawberry; pictures 2, 3 and 5 share kSmoothie and so form one part.
    for (MSSprite* glass : smoothieGlasses)
        for (int n = 2; n <= 5; ++n)
            layerOn(glass, numbered("QorT12_SmoothieGlass", n),
                    {.z = 1, .tag = n == 4 ? kStrawberry : kSmoothie, .visible = false});
    // The glasses are listed from right to left, ahead of the topping. The mixer is not in the
    // list: blends are set off through the glasses, not by a tap on it.
    smoothieTapList = {smoothieGlasses[2], smoothieGlasses[1], smoothieGlasses[0],
                       strawberryTopping};

    BatchMachine::Hooks hooks;
    hooks.hintWhenDone = false;
    hooks.onStart = [this](float t) { startBlend(t); };
    // The smoothie's pieces hop in all at once.
    hooks.fillDish = [this](MSSprite* glass) { hopIntoHolder(this, glass, {.part = kSmoothie}); };
    // The motor's sound loops, so it has to be stopped by the id startBlend kept before the mixer
    // goes back to rest.
    hooks.onDone = [this] {
        stopEffect(mixerSoundId);
        resetItem(mixer);
    };
    BatchOptions options;
    options.openHoldersOnly = true;
    smoothieLine =
        BatchMachine(this, cfg(), t12item::kMixer, mixer, smoothieGlasses, hooks, options);
    // The stations are given the mixer, the glasses and the strawberry storage by pointer, so all
    // of these have to be built first.
    registerSmoothieStations();
    lockRow(kGlasses, smoothieGlasses, cfg());
}

// The jar pulses, its particles turn from white to strawberry halfway, the
// blade spins, the drops shake and fade, the fill rises, the motor hums.
void QorT12_SurfTurf::startBlend(float t) {
    // Clears the last blend's pulse and its halfway switch, which both run on the mixer itself. It
    // must stay ahead of the new ones, or it would cancel them.
    mixer->stopAllActions();
    throb(mixer, 0.1f, Vec2(1.03f, 1.0f));
    if (auto* jar = mixer->getChildByTag<MSSprite*>(kMixerJar)) {
        jar->stopAllActions();
        jar->setTexture("QorT12_JuiceMachine7_2.png");
        restartParticles(jar, kParticlesWhite);
        // With t = 4 s the white particles run for 2 s and the strawberry ones take over for the
        // rest. The jar is captured as a plain pointer; it is a child of the mixer that runs the
        // action.
        mixer->runAction(Sequence::create(DelayTime::create(t / 2), CallFunc::create([jar] {
                                              stopParticles(jar, kParticlesWhite);
                                              restartParticles(jar, kParticlesStrawberry);
                                          })));
    }
    if (auto* spin = mixer->getChildByTag<MSSprite*>(kMixerSpin)) {
        spin->stopAllActions();
        spin->setVisible(true);
        spin->setScale(1);
        // Two pictures shown 0.1 s each make one turn of the blade take 0.2 s; it repeats until
        // atRest stops it.
        const std::vector<SpriteFrame*> frames = {getSpriteFrame("QorT12_JuiceMachine5_2.png"),
                                                  getSpriteFrame("QorT12_JuiceMachine5.png")};
        spin->runAction(RepeatForever::create(
            Animate::create(Animation::createWithSpriteFrames(frames, 0.1f))));
    }
    for (int tag : {kMixerDropA, kMixerDropB})
        if (auto* drop = mixer->getChildByTag<MSSprite*>(tag)) {
            // The last blend faded the drop to nothing, so it is made opaque again before a fade
            // that lasts exactly as long as this blend. shake comes after stopAllActions, which
            // would end it.
            drop->stopAllActions();
            drop->setVisible(true);
            drop->setOpacity(255);
            drop->runAction(FadeOut::create(t));
            shake(drop);
        }
    // Undoes the scale of 0 the fill has at rest, but starts it transparent, so it reaches full
    // strength just as the blend ends.
    if (auto* fill = mixer->getChildByTag<MSSprite*>(kMixerFill)) {
        fill->stopAllActions();
        fill->setTexture("QorT12_JuiceMachine4.png");
        fill->setOpacity(0);
        fill->setScale(1);
        fill->setVisible(true);
        fill->runAction(FadeIn::create(t));
    }
    // Only one id is kept, so a blend has to end before the next starts, or the first sound could
    // no longer be stopped.
    mixerSoundId = playSound("mixer run_truck 1.mp3", true);
}

// The mixer's look at rest is one function handed to its reset, and smoothieLine.start is handed
// to the glass row as its filling, so the glasses drive the mixer.
void QorT12_SurfTurf::registerSmoothieStations() {
    // At rest every picture shows still, but the fill and the blade; the jar
    // is clear again and its particles stop.
    auto atRest = [](MSSprite* m) {
        for (Node* c : m->getChildren()) {
            // Children that are not MSSprite are passed over, since the steps below need its
            // members.
            auto* part = dynamic_cast<MSSprite*>(c);
            if (!part) continue;
            // Ends the blade's animation, the shaking and the fades, none of which may go on once
            // the values below are set.
            part->stopAllActions();
            part->setVisible(true);
            part->setOpacity(255);
            part->setActionStep(0);
            // These two were made visible with the rest just above, so they have to be hidden
            // again here.
            if (part->getTag() == kMixerFill || part->getTag() == kMixerSpin) {
                part->setScale(0);
                part->setPosition(Vec2(0, 0));
                part->setVisible(false);
            }
            // All of the jar's particle systems are stopped, so it does not matter whether the
            // reset comes before or after the switch from white to strawberry.
            if (part->getTag() == kMixerJar) {
                part->setTexture("QorT12_JuiceMachine7.png");
                for (Node* p : part->getChildren())
                    if (auto* ps = dynamic_cast<ParticleSystem*>(p)) ps->stopSystem();
            }
        }
        // Takes back whatever the pulse has done to the mixer's width.
        m->setScale(1);
        m->setPosition(kMixerHome);
    };
    // An emptied glass clinks and asks the mixer for the next blend.
    addGlassMachine(
        this, stations,
        {.machines = {mixer},
         .glasses = rowOf(smoothieGlasses),
         .item = t12item::kMixer,
         .machineReset = {.kind = SlotReset::NoChildren, .after = atRest},
         .machineCooking = {.barScale = 1.0f},
         .glass = {.pickUpSound = "pick 4_common.mp3",
                   .throwable = true,
                   .rules = &kSmoothieRules,
                   .partItems = {{kSmoothie, t12item::kSmoothieGlass},
                                 {kStrawberry, t12item::kStrawberry}}},
         .glassReset = {.after = [](MSSprite*) { playSound("pick 4_common.mp3", false); }},
         .filling = {.start = [this] { return smoothieLine.start(); }}});
    // kStrawberryRule asks for smoothie in the glass first. With the strawberry added the glass
    // makes recipe 506; without it 505, whose rule forbids a strawberry.
    stations.add(toppingTapRow(this, {.storage = strawberryTopping,
                                      .dishes = smoothieGlasses,
                                      .rule = kStrawberryRule,
                                      .sound = "extra item add.mp3",
                                      .motion = {.hop = restartHop(0.03f, 0.11f, 25),
                                                 .entry = {.grow = {.time = 0.1f}}}}));
}

// --- Ice cream ---------------------------------------------------------------------

void QorT12_SurfTurf::setupIceCream() {
    // Without the ice cream recipe neither the fridge nor its plates and stations are made.
    if (!owned(t12recipe::kIceCream)) return;
    fridge = stationSprite(playArea, "QorT12_IC_Fridge1.png",
                           {.at = Vec2(178, 82), .z = 1, .identity = kFridge});
    cornerLayer(fridge, "QorT12_IC_Fridge2.png", {.z = 1, .tag = kFridgeInside})->setVisible(false);
    cornerLayer(fridge, "QorT12_IC_Fridge3.png", {.z = 1, .tag = slot::kKeep});
    cornerLayer(fridge, "QorT12_IC_Fridge4.png", {.z = 1, .tag = kFridgeDoor});
    // Steam and snow share this point, 20 below the fridge's centre.
    const Vec2 snowAt = centreOf(fridge) - Vec2(0, 20);
    emitter(fridge, SteamPlistData, {.at = snowAt, .z = 1, .tag = slot::kSteam});
    emitter(fridge, "QorT12_SnowFlake.plist", {.at = snowAt, .z = 1, .tag = kSnow});
    // Seen only while the fridge runs, and kept by its resets.
    fridgePart = createTPSprite(fridge, "QorT12_IC_FridgePart.png", Vec2(87, 58), 1);
    fridgePart->setTag(slot::kKeepShown);
    // The light is hidden by opacity, not visibility, because startFridge and stopFridge work on
    // its opacity alone.
    fridgePart->setOpacity(0);

    iceCreamPlates = spriteRow(kIcePlates);
    // The four pictures share one tag, as the plate takes a single part and no toppings.
    for (MSSprite* plate : iceCreamPlates)
        for (int n = 2; n <= 5; ++n)
            layerOn(plate, numbered("QorT12_IC_Plate", n),
                    {.z = 1, .tag = kIceCream, .visible = false});
    // Here the machine is in the list, after its plates: the player starts the fridge with a tap.
    iceCreamTapList = {iceCreamPlates[0], iceCreamPlates[1], iceCreamPlates[2], fridge};

    BatchMachine::Hooks hooks;
    hooks.onStart = [this](float t) { startFridge(t); };
    hooks.fillDish = [this](MSSprite* plate) { hopIntoHolder(this, plate, {.part = kIceCream}); };
    hooks.onDone = [this] { stopFridge(); };
    BatchOptions options;
    options.openHoldersOnly = true;
    options.runWhenFull = true;  // a batch with every plate full is lost
    fridgeLine =
        BatchMachine(this, cfg(), t12item::kFridge, fridge, iceCreamPlates, hooks, options);
    registerIceCreamStations();
    lockRow(kIcePlates, iceCreamPlates, cfg());
}

// The motor runs, the door opens on the cold inside, steam and snow come out
// and the inner light flickers.
void QorT12_SurfTurf::startFridge(float t) {
    // This sound loops and needs its id for stopFridge; the door's sound plays once and needs
    // none.
    fridgeSoundId = playSound("oven run 2_truck 6.mp3", true);
    playSound("oven door 2_truck 6.mp3", false);
    restartParticles(fridge, slot::kSteam);
    if (auto* snow = dynamic_cast<ParticleSystem*>(fridge->getChildByTag(kSnow))) {
        // It snows until 0.4 s before the batch ends; a shorter batch (the
        // instant booster's) still snows a moment, as a negative duration
        // would snow for ever.
        snow->setDuration(std::max(t - 0.4f, 0.1f));
        // Starts the snow afresh with the duration just set: 4.6 s for a batch of 5 s, and 0.1 s
        // for one of 0.3 s, where 0.3 - 0.4 would be below zero.
        snow->resetSystem();
    }
    if (Node* inside = fridge->getChildByTag(kFridgeInside)) inside->setVisible(true);
    // The door opens by a change of picture, so stopFridge has to put picture 4 back.
    if (auto* door = fridge->getChildByTag<MSSprite*>(kFridgeDoor)) {
        door->setVisible(true);
        door->setTexture("QorT12_IC_Fridge5.png");
    }
    // Stops an earlier flicker so that two do not pull at the opacity at once.
    fridgePart->stopAllActions();
    // The inner light comes up to 230..255 first, then dims to 110..130.
    drawnFlicker(fridgePart, {230, 255, 110, 130, 0.2f, 0.3f});
}

// Takes back what startFridge set going. The snow is not touched, as its own duration runs out.
void QorT12_SurfTurf::stopFridge() {
    stopEffect(fridgeSoundId);
    stopParticles(fridge, slot::kSteam);
    if (Node* inside = fridge->getChildByTag(kFridgeInside)) inside->setVisible(false);
    if (auto* door = fridge->getChildByTag<MSSprite*>(kFridgeDoor))
        door->setTexture("QorT12_IC_Fridge4.png");
    // The flicker has to stop before the opacity is set to 0, or it would light the part again.
    fridgePart->stopAllActions();
    fridgePart->setOpacity(0);
    resetItem(fridge);
}

void QorT12_SurfTurf::registerIceCreamStations() {
    stations.add(
        {.role = StationRole::Machine,
         .slots = {fridge},
         .item = t12item::kFridge,
         .tap =
             [this](MSSprite* item) {
                 // A refused start shows the message and returns, so a lesson does not move on;
                 // nextHintStep runs only for a batch that really began.
                 if (!fridgeLine.start()) {
                     showNoSpace(item, 2, Vec2(0, 0));
                     return;
                 }
                 nextHintStep(item);
             },
         // Closed: the door shows again (the inside light stays, unseen).
         .reset = {.after = [](MSSprite* f) { f->getChildByTag(kFridgeDoor)->setVisible(true); }},
         .output = {.targets = rowOf(iceCreamPlates)},
         .cooking = {.barScale = 1.0f}});
    // Unlike a smoothie glass, an ice-cream plate cannot be thrown away. Its single rule makes
    // recipe 511 from the one part.
    stations.add(dishRow(this, {.dishes = iceCreamPlates,
                                .item = t12item::kFridge,
                                .dish = {.pickUpSound = "pick 2_common.mp3",
                                         .throwable = false,
                                         .rules = &kIceCreamRules,
                                         .partItems = {{kIceCream, t12item::kIceCreamPlate}}}}));
}

// --- Start of play -----------------------------------------------------------------

std::vector<TruckLayer::UnlockHint> QorT12_SurfTurf::unlockHints() const {
    // Pairs each topping's upgrade item with its storage. The pointers are read at the moment of
    // the call, so the grill side must be built by then for its four toppings to be found.
    return {{t12item::kShrimp, shrimpTopping},
            {t12item::kAsparagus, asparagusTopping},
            {t12item::kCabbage, cabbageTopping},
            {t12item::kOnion, onionTopping},
            {t12item::kStrawberry, strawberryTopping}};
}
