// The cake kitchen's popcorn: the raw popcorn starts the machine, which
// fills every free bucket.
#include <string>

#include "core/custom_actions.h"
#include "core/item.h"
#include "core/popup_effects.h"
#include "core/sound.h"
#include "core/tap_test.h"
#include "engine/actions_ease.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/random.h"
#include "engine/skeleton.h"
#include "trucks/framework/clip.h"
#include "trucks/framework/cook_rules.h"
#include "trucks/framework/cook_timeline.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/looks.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/framework/station_parts.h"
#include "trucks/framework/tap_motions.h"
#include "trucks/framework/topping_rules.h"
#include "trucks/t05_cake/t5_cake.h"
#include "trucks/t05_cake/t5_cfg.h"
#include "trucks/t05_cake/t5_item_ids.h"
#include "trucks/t05_cake/t5_kitchen_parts.h"
#include "trucks/t05_cake/t5_station_ids.h"

using namespace engine;
using namespace t5parts;
using namespace t5station;

namespace {

// Builds the popcorn machine, its three buckets and the raw storage, and runs a batch from the tap
// to full buckets. setupPopCorn makes the sprites, registers and locks the stations' slots, then
// builds popcornLine. A tap on the storage reaches startPopcorn, which starts popcornLine. Its
// onStart hook animates the machine, fillDish shows a bucket's popcorn and updates its recipe, and
// onDone hides the popped pieces. The hooks find parts by tag and a bucket's place in the row by
// its index.
const std::array<Vec2, 3> kBucketAt{Vec2(305, 188), Vec2(335, 270), Vec2(361, 349)};

// fillDish grows a bucket back to its entry here, so bucket 2 ends at 0.85 and not at 1.
const std::array<float, 3> kBucketScale{1.0f, 0.93f, 0.85f};

}  // namespace

void T5_Cake::setupPopCorn() {
    if (!owned(t5recipe::kPopcorn)) return;
    popcornMachine = stationSprite(playArea, "T5C_PopMachine1.png",
                                   {.at = Vec2(273, 23), .z = 10, .identity = kPopcornMachine});
    layerOn(popcornMachine, "T5C_PopMachine2.png", {.z = 1, .tag = slot::kKeep});
    // The popping shows only inside the machine's glass.
    ClippingNode* glass =
        pictureClip(popcornMachine, "T5C_PopMachineClip.png", Vec2(83, 176), 1, 0.1f);
    popcornParticles = kitchenParticles("QorPopupCorn.plist");
    if (popcornParticles) {
        popcornParticles->setPosition(Vec2(27, 20));
        // Kept silent until onStart calls resetSystem, or the machine would pop while idle.
        popcornParticles->stopSystem();
        glass->addChild(popcornParticles, 1);
    }
    // The 24 pieces start hidden under the kRaw tag, by which onStart reveals them and popcornDone
    // hides them again.
    for (int n = 1; n <= 24; ++n)
        cornerLayer(popcornMachine, numbered("T5C_PopCorn", n),
                    {.at = Vec2(35, 110), .z = 1, .tag = slot::kRaw, .visible = false});
    // The machine's front goes over the popping pieces.
    layerOn(popcornMachine, "T5C_PopMachine3.png", {.z = 1, .tag = slot::kKeep});
    MSSprite* lid = cornerLayer(popcornMachine, "T5C_PopMachine4.png", {.z = 1, .tag = kLid});
    loopingSkeleton(lid, "Eyes", Vec2(95, 157), 1, 2);
    for (int i = 0; i < 3; ++i) {
        // Depth falls as the buckets go up the screen: bucket 0 at height 188 has z 9 and bucket 2
        // at height 349 has z 7, so the front ones cover those behind.
        MSSprite* bucket = stationSprite(playArea, "T5C_PopCornPlate1.png",
                                         {.at = kBucketAt[i],
                                          .z = 9 - i,
                                          .index = i,
                                          .identity = kBucket1 + i,
                                          .scale = kBucketScale[i]});
        // Parts 4 to 11 are its popcorn; part 12, the front, goes over them.
        for (int n = 2; n <= 12; ++n) {
            // These eight layers stay hidden until fillDish brings them in by the kPopcorn tag;
            // the others show from the start.
            const bool popcorn = n >= 4 && n <= 11;
            layerOn(bucket, numbered("T5C_PopCornPlate", n),
                    {.z = 1, .tag = popcorn ? kPopcorn : slot::kKeep, .visible = !popcorn});
        }
        loopingSkeleton(bucket, "Eyes", Vec2(59, 20), 0.65f, 2);
        popcornBuckets[i] = bucket;
    }
    rawPopcorn = stationSprite(playArea, "T5C_PopCornRaw1.png",
                               {.at = Vec2(127, 64), .z = 2, .identity = kRawPopcorn});
    rawPopcorn->setIsItemReady(true);
    for (int n = 2; n <= 5; ++n)
        layerOn(rawPopcorn, numbered("T5C_PopCornRaw", n), {.z = 1, .tag = slot::kKeep});
    // The scoop's other parts lie on the storage by their corner, pictures
    // of the storage's size.
    for (int n = 2; n <= 3; ++n)
        cornerLayer(rawPopcorn, numbered("T5C_PopRawSpoon", n), {.z = 1, .tag = slot::kKeep});
    // The scoop is a child of playArea, not of the storage, so an effect on the storage does not
    // move it and the tap has to animate it separately.
    popcornScoop = createTPSprite(playArea, "T5C_PopRawSpoon1.png", Vec2(131, 93), 6);
    popcornTapSprites = {popcornBuckets[0], popcornBuckets[1], popcornBuckets[2], rawPopcorn};
    registerPopcornStations();
    lockSlotsAbove(popcornBuckets, cfg(), t5item::kPopcornMachine);
    setUpPopcornLine();
}

void T5_Cake::setUpPopcornLine() {
    BatchMachine::Hooks hooks;
    // Everything here is timed from t, so the sound, particles, lid and pieces keep pace with the
    // batch at any machine speed.
    hooks.onStart = [this](float t) {
        nextHintStep();
        runAction(SoundAction::create("popcorn machine_truck 5.mp3", t, 0));
        if (popcornParticles) {
            popcornParticles->resetSystem();
            // New particles stop at 95 percent of the batch, so those still in the air can finish:
            // with t = 6 that is after 5.7 seconds.
            popcornParticles->runAction(
                Sequence::create(DelayTime::create(0.95f * t),
                                 CallFunc::create([this] { popcornParticles->stopSystem(); })));
        }
        Random& rnd = Random::get();
        if (auto* lid = popcornMachine->getChildByTag<MSSprite*>(kLid)) {
            // Taken as the lid's resting place, so the lid must be still when a batch starts; the
            // closing callback returns it here.
            const Vec2 rest = lid->getPosition();
            auto shake = [&](float degrees, float lift) {
                return Spawn::create(RotateTo::create(0.08f, degrees),
                                     MoveTo::create(0.08f, rest + Vec2(0, lift)));
            };
            // Drawn in this order: the first tilt and lift, then the second.
            const float leftTilt = float(rnd.uniformInt(-6, -5));
            const float leftLift = float(rnd.uniformInt(2, 3));
            const float rightTilt = float(rnd.uniformInt(5, 6));
            const float rightLift = float(rnd.uniformInt(2, 3));
            lid->stopAllActions();
            lid->setRotation(0);
            lid->setAnchorPoint(Vec2(0.4f, 0.85f));  // the pivot it rocks about
            // One full rock takes four moves of 0.08, or 0.32 seconds. The random values are drawn
            // beforehand because C++ does not fix the order in which call arguments are evaluated.
            lid->runAction(RepeatForever::create(Sequence::create(
                shake(leftTilt, leftLift), shake(0, 0), shake(rightTilt, rightLift), shake(0, 0))));
            // The rocking repeats forever, so a timer has to end it. The timer runs on the
            // machine, where the lid's stopAllActions cannot cancel it.
            popcornMachine->runAction(
                Sequence::create(DelayTime::create(t), CallFunc::create([lid, rest] {
                                     lid->stopAllActions();
                                     lid->setRotation(0);
                                     lid->setPosition(rest);
                                 })));
        }
        // Counts only the kRaw pieces, so other children leave no gaps in the timing. With t = 6
        // the pieces appear 0.2 seconds apart, the last of the 24 at 4.6.
        int k = 0;
        for (Node* c : popcornMachine->getChildren()) {
            if (c->getTag() != slot::kRaw) continue;
            c->stopAllActions();
            c->setVisible(false);
            c->runAction(Sequence::create(DelayTime::create(t / 30 * float(k++)), Show::create()));
        }
    };
    hooks.fillDish = [this](MSSprite* bucket) {
        const int i = bucket->getIndex();
        bucket->setActionStep(1);
        // The popcorn shows at once and hops as the bucket has grown in.
        enterPart(
            bucket, kPopcorn,
            {.jump = {.time = 0.1f, .height = 10}, .pace = {.delay = 0.1f * float(i) + 0.1f}});
        // The buckets grow in one after another. Bucket 2 waits 0.2 seconds and is full size at
        // 0.3, which is also when its popcorn hops.
        bucket->setScale(0);
        bucket->runAction(
            Sequence::create(DelayTime::create(0.1f * float(i)),
                             EaseBackOut::create(ScaleTo::create(0.1f, kBucketScale[i]))));
        // Called after enterPart, since kPopcornRules needs the kPopcorn part for recipe 502.
        updateRecipe(bucket);
    };
    hooks.onDone = [this] { popcornDone(); };
    BatchOptions options;
    options.openHoldersOnly = true;
    popcornLine = BatchMachine(this, cfg(), t5item::kPopcornMachine, popcornMachine, popcornBuckets,
                               hooks, options);
    // Set after the assignment above, which replaces popcornLine as a whole and would wipe an
    // earlier value.
    popcornLine.hintCook = HintCook::HalfItemTime;
}

// Clears the machine for the next batch. Each piece's actions are stopped before it is hidden, so
// that a Show still waiting cannot bring it back; the lid and the fixed parts carry other tags and
// stay.
void T5_Cake::popcornDone() {
    for (Node* c : popcornMachine->getChildren())
        if (c->getTag() == slot::kRaw) {
            c->stopAllActions();
            c->setVisible(false);
        }
}

void T5_Cake::registerPopcornStations() {
    // The machine's targets and the dish row use this one list, so both see the same buckets in
    // the same order.
    const std::vector<MSSprite*> buckets = rowOf(popcornBuckets);
    // The raw popcorn starts the machine, which fills every free bucket.
    stations.add({.role = StationRole::Storage,
                  .slots = {rawPopcorn},
                  .tap =
                      [this](MSSprite*) {
                          TapEffect(popcornScoop);  // the scoop beside it is part of the storage
                          startPopcorn();
                      },
                  .feeds = {.station = kPopcornMachine}});
    stations.add({.role = StationRole::Machine,
                  .slots = {popcornMachine},
                  .item = t5item::kPopcornMachine,
                  .reset = {.kind = SlotReset::StateOnly},
                  .output = {.targets = buckets},
                  .cooking = {.barScale = 1.0f}});
    stations.add(dishRow(
        this,
        {.dishes = buckets,
         .item = t5item::kPopcornMachine,
         .reset = {.after = [](MSSprite*) { playSound("donut plate pick_truck 1.mp3", false); }},
         .dish = {.throwable = false, .rules = &kPopcornRules, .partItems = kPopcornItems}}));
}

void T5_Cake::startPopcorn() {
    // popcornLine is set up only after the machine has been created, so a missing machine means
    // there is no batch to start.
    if (!popcornMachine) return;
    popcornLine.start();
}
