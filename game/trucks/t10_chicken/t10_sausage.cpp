// The sausage bites: the oven whose bake fills every free open plate, its
// plates and the sauce.
#include "core/custom_actions.h"
#include "core/popup_effects.h"
#include "core/sound.h"
#include "engine/actions_ease.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/animation.h"
#include "engine/particle_system.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/framework/station_parts.h"
#include "trucks/framework/tap_motions.h"
#include "trucks/framework/topping_rules.h"
#include "trucks/t10_chicken/t10_cfg.h"
#include "trucks/t10_chicken/t10_chicken.h"
#include "trucks/t10_chicken/t10_item_ids.h"
#include "trucks/t10_chicken/t10_kitchen_parts.h"
#include "trucks/t10_chicken/t10_station_ids.h"

using namespace engine;
using namespace t10parts;

namespace {

constexpr int kOvenPulse = 1016;  // the oven's pulsing picture

}  // namespace

// The oven, the plates and the sauce storage must exist before the tap list and sausageLine are
// made, since both are handed the sprites. The stations come last.
void T10_Chicken::setupOctopus() {
    if (!owned(t10recipe::kSausageBite)) return;
    buildSausageOven();

    // The plates' z runs from 15 down to 13, so a lower plate overlaps the one above it, and all
    // three stay under the oven and its front at 16.
    const SpriteRowSpec plateRow{.picture = "T10C_OctoPlate1.png",
                                 .at = {Vec2(567, 193), Vec2(569, 270), Vec2(568, 340)},
                                 .scale = {1.0f, 0.96f, 0.93f},
                                 .firstIdentity = t10station::kSausagePlate1,
                                 .z = {15, 14, 13},
                                 .firstSlot = 0};
    for (int i = 0; i < 3; ++i) {
        MSSprite* plate = rowSprite(playArea, plateRow, i);
        // The sausage and the sauce start hidden. fillDish brings in the first and the sauce
        // station the second, both by tag.
        layerOn(plate, "T10C_OctoPlate2.png", {.z = 1, .tag = kSausage, .visible = false});
        layerOn(plate, "T10C_OctoPlate3.png", {.z = 1, .tag = kSauce, .visible = false});
        sausagePlates[i] = plate;
    }
    // The plates have no item of their own: they are locked by the sausage maker's, the same one
    // the oven goes by.
    lockSlotsAbove(sausagePlates, cfg(), t10item::kSausageMaker);
    // The sauce's pieces are the storage's own size: centred, they lie by their corners at
    // its origin, where the design lays them.
    sauceStorage = storageOf(cfg(), "T10C_OctoSauce", 4,
                             {.at = Vec2(726, 167),
                              .z = 14,
                              .identity = t10station::kSauceStorage,
                              .lockItem = t10item::kSauce});
    sausageTapList = {sausageOven, sausagePlates[0], sausagePlates[1], sausagePlates[2],
                      sauceStorage};

    BatchMachine::Hooks hooks;
    // The hint moves on at the start of the bake instead, where sausageStart calls nextHintStep.
    hooks.hintWhenDone = false;
    hooks.onStart = [this](float t) { sausageStart(t); };
    hooks.fillDish = [this](MSSprite* plate) {
        TapEffect(plate);
        // The sausage drops from 30 above the plate's middle.
        enterPart(
            plate, kSausage,
            {.slide = {.from = Vec2(0, 30), .time = 0.12f}, .place = {.at = centreOf(plate)}});
        // The step is set before updateRecipe, so the recipe is worked out from a plate that
        // already counts as filled.
        plate->setActionStep(1);
        updateRecipe(plate);
    };
    hooks.onDone = [this] {
        // A short bake can end inside a tap's squash: stopping it there would
        // leave the oven squashed, and the next squash would grow from that.
        sausageOven->stopAllActions();
        // Stopping the actions can also cut the oven's bob short, so the place is set outright. It
        // must match the one in buildSausageOven and the end of the bob in sausageStart.
        sausageOven->setPosition(Vec2(567, 84));
        sausageOven->setScale(1.0f);
        // The sausages are hidden by scale 0, not by visibility, and sausageStart relies on that
        // when it scales them up again.
        for (Node* c : sausageOven->getChildren()) {
            if (c->getTag() == kOvenPulse) {
                c->stopAllActions();
                c->setScale(1);
            } else if (c->getTag() == slot::kRaw || c->getTag() == slot::kCooked) {
                // The wobble has to stop before the scale is set; left running, it would bring the
                // sausages back into view.
                c->stopAllActions();
                c->setScale(0);
            }
        }
    };
    BatchOptions options;
    options.openHoldersOnly = true;
    options.runWhenFull = true;
    // The machine is handed the hooks and options here, so both must be filled in before this
    // line.
    sausageLine = BatchMachine(this, cfg(), t10item::kSausageMaker, sausageOven, sausagePlates,
                               hooks, options);
    // This is set on the finished machine. Set any earlier, it would be lost when the new
    // BatchMachine is assigned.
    sausageLine.hintCook = HintCook::HalfItemTime;
    registerSausageStations();
}

// The oven, its front with the flame eyes and the two fires, the pulse and
// the raw and cooked sausages it shows while it bakes.
void T10_Chicken::buildSausageOven() {
    sausageOven =
        stationSprite(playArea, "T10C_OctoOven1.png",
                      {.at = Vec2(567, 84), .z = 16, .identity = t10station::kSausageOven});
    // The front is a sprite of its own in the play area, not a child of the oven, so moving or
    // scaling the oven leaves it where it is. That lets sausageStart move the two in opposite
    // directions.
    sausageOvenFront = createTPSprite(playArea, "T10C_OctoOven5.png", Vec2(567, 84), 16);
    for (int k = 0; k < 2; ++k) {
        MSSprite* eye = createTPSprite(sausageOvenFront, "T10RC_EyeFlame0.png",
                                       k == 0 ? Vec2(35, 124) : Vec2(176, 124), 0);
        // One eye picture serves both sides: the second is mirrored.
        if (k == 1) eye->setScaleX(-1);
        eye->runAction(frameLoop("T10RC_EyeFlame", 0, 15));
    }
    ovenFireRight = kitchenParticles("T10SausageOvenFire.plist");
    ovenFireLeft = kitchenParticles("T10SausageOvenFire.plist");
    // Either fire may be null when its effect can't be made, so the pair is tested here and each
    // one again wherever it is used.
    if (ovenFireRight && ovenFireLeft) {
        ovenFireRight->setPosition(Vec2(182, 112));
        ovenFireLeft->setPosition(Vec2(29, 112));
        ovenFireLeft->setScaleX(-1);
        for (ParticleSystem* fire : {ovenFireRight, ovenFireLeft}) {
            // The fires wait, stopped, until sausageStart resets them. At z -1 they burn behind
            // the front's picture.
            fire->stopSystem();
            sausageOvenFront->addChild(fire, -1);
        }
    }
    layerOn(sausageOven, "T10C_OctoOven2.png", {.z = 1, .tag = kOvenPulse});
    // The two sausages of each stage lie by their corners at (54, 57) and
    // (54, 34): for the 60 x 18 pictures, their centres 16 left of the oven's
    // middle, 11 above and 12 below it.
    const Vec2 centre = centreOf(sausageOven) + Vec2(-16, 0);
    // The raw pair is added before the cooked pair. sausageStart walks the children in this order
    // and counts its delay up over the raw ones, so swapping the two would change when the cooked
    // ones start to wobble.
    for (int tag : {slot::kRaw, slot::kCooked})
        for (float dy : {11.0f, -12.0f}) {
            MSSprite* s = layerOn(sausageOven,
                                  tag == slot::kRaw ? "T10C_OctoOven3.png" : "T10C_OctoOven4.png",
                                  {.z = 1, .tag = tag});
            s->setPosition(centre + Vec2(0, dy));
            // Scale 0 keeps the sausage out of sight until a bake starts.
            s->setScale(0);
        }
}

// The bake's look: the oven and its front bob, the fires burn, the raw
// sausages grow and fade into cooked ones.
void T10_Chicken::sausageStart(float t) {
    nextHintStep();
    runAction(SoundAction::create("stick bake_truck 9.mp3", t, 0));
    // The delay grows by 0.03 s per raw sausage: the two raw ones get 0 and 0.03 s, and both
    // cooked ones get 0.06 s.
    float d = 0;
    // A RepeatForever can't stand inside a Sequence, so the wobble uses the largest 32-bit count
    // instead. At 0.4 s a round it outlasts any bake, and onDone stops it. Each call makes a new
    // action, as one action can't run on several nodes.
    auto wobble = [] {
        return Repeat::create(
            Sequence::create(ScaleTo::create(0.2f, 0.995f), ScaleTo::create(0.2f, 1.05f)),
            4294967295u);
    };
    for (Node* c : sausageOven->getChildren()) {
        if (c->getTag() == kOvenPulse) {
            // For a 5 s bake the pulse waits 0.5 s, swells to 1.1 in 0.25 s, holds for 2 s and
            // shrinks back in 0.25 s, so it is over at 3 s.
            c->runAction(
                Sequence::create(DelayTime::create(0.1f * t), ScaleTo::create(0.05f * t, 1.1f),
                                 DelayTime::create(0.4f * t), ScaleTo::create(0.05f * t, 1.0f)));
        } else if (c->getTag() == slot::kRaw) {
            // The last bake left this sausage faded out, so its opacity is restored before it
            // fades again.
            c->stopAllActions();
            c->setScale(0);
            c->setOpacity(255);
            c->runAction(FadeOut::create(t));
            c->runAction(Sequence::create(DelayTime::create(d),
                                          EaseBackOut::create(ScaleTo::create(0.2f * t, 1.0f))));
            // The wobble waits until the growing is done, because both set the scale. In a 5 s
            // bake the second raw sausage starts growing at 0.03 s, and is full size and starts to
            // wobble at 1.03 s.
            c->runAction(Sequence::create(DelayTime::create(0.2f * t + d), wobble()));
            d += 0.03f;
        } else if (c->getTag() == slot::kCooked) {
            c->stopAllActions();
            // A cooked sausage is full size at once but fully transparent, so it needs no growing:
            // it fades in over the same time as the raw one fades out.
            c->setScale(1);
            c->setOpacity(0);
            c->runAction(FadeIn::create(t));
            c->runAction(Sequence::create(DelayTime::create(0.2f * t + d), wobble()));
        }
    }
    for (ParticleSystem* fire : {ovenFireRight, ovenFireLeft})
        if (fire) fire->resetSystem();
    // The front dips by 10, stays down and comes back after 0.8 of the bake, then puts out the
    // fires. In a 5 s bake that is at 4 s, a second before the end. The fires go out only at the
    // end of this sequence, so stopping the front's actions early would leave them burning.
    sausageOvenFront->stopAllActions();
    sausageOvenFront->runAction(
        Sequence::create(MoveTo::create(0.1f * t, Vec2(567, 74)), DelayTime::create(0.6f * t),
                         MoveTo::create(0.1f * t, Vec2(567, 84)), CallFunc::create([this] {
                             for (ParticleSystem* fire : {ovenFireRight, ovenFireLeft})
                                 if (fire) fire->stopSystem();
                         })));
    // The oven rises by 10 over the same times as the front dips, so the two part and close again
    // together.
    sausageOven->runAction(Sequence::create(MoveTo::create(0.1f * t, Vec2(567, 94)),
                                            DelayTime::create(0.6f * t),
                                            MoveTo::create(0.1f * t, Vec2(567, 84))));
}

void T10_Chicken::registerSausageStations() {
    // The output names no part, as the chicken ovens' does, because the fillDish hook puts the
    // sausage on the plate itself.
    stations.add({.role = StationRole::Machine,
                  .slots = {sausageOven},
                  .item = t10item::kSausageMaker,
                  .tap =
                      [this](MSSprite* m) {
                          // A tap during a bake does nothing, so a running bake can't be started
                          // over.
                          if (!m->getIsBusy()) sausageLine.start();
                      },
                  .reset = {.kind = SlotReset::StateOnly},
                  .output = {.targets = rowOf(sausagePlates)},
                  .cooking = {.barScale = 1.0f}});
    stations.add(
        dishRow(this, {.dishes = sausagePlates,
                       .item = t10item::kSausageMaker,
                       .dish = {.pickUpSound = "pick 3_common.mp3", .rules = &kSausageRules}}));
    // The sauce pours without a hop of its bottles.
    stations.add(toppingTapRow(
        this, {.storage = sauceStorage,
               .dishes = sausagePlates,
               .rule = kSauceRule,
               .sound = "cream add.mp3",
               .motion = {.hop = {.off = true},
                          .entry = slidesDown({.above = 20, .ease = Easing::BackOut})}}));
}
