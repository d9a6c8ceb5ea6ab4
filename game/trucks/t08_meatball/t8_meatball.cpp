/*
 * Builds the juicer and its three glasses, and tells the kitchen which sounds and textures it
 * uses, where its progress bars sit, which sprites take taps and which storages get unlock hints.
 * buildStations runs one set-up per dish, and each of them leaves without building when its recipe
 * isn't owned, so that dish's sprites and lists stay null or empty. For juice, the juicer and
 * glasses come first, because registerJuiceStations hands their pointers to the pouring line. That
 * line then calls back into juicerPours and juiceGlassFills for the looks of a pour.
 */
#include "trucks/t08_meatball/t8_meatball.h"

#include <string>

#include "core/custom_actions.h"
#include "core/globals.h"
#include "core/popup_effects.h"
#include "core/sound.h"
#include "core/tap_test.h"
#include "engine/actions_ease.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/animation.h"
#include "engine/particle_system.h"
#include "engine/random.h"
#include "engine/staged_build.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/looks.h"
#include "trucks/framework/pouring_line.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/framework/tap_motions.h"
#include "trucks/t08_meatball/t8_cfg.h"
#include "trucks/t08_meatball/t8_item_ids.h"
#include "trucks/t08_meatball/t8_kitchen_parts.h"
#include "trucks/t08_meatball/t8_station_ids.h"

using namespace engine;
using namespace t8parts;
using namespace t8station;

T8_Meatball::T8_Meatball()
    // The bars build in one frame with the juicer, meatballs and pastry, the
    // pumpkins in the next: the frames set the draws of the random looks.
    : KitchenScene(8, SceneParams{.music = "playarea music.mp3",
                                  .dustbinSound = "dustbin throw.mp3",
                                  .barsWithStations = true}) {}

std::vector<std::string> T8_Meatball::truckSounds() const {
    return {"dustbin throw.mp3",    "drink pour_truck 2.mp3", "extra item add.mp3",
            "crab fry_truck 3.mp3", "cream add.mp3",          "noodles boil_truck 2.mp3",
            "deep fry_truck 1.mp3", "pick 4_common.mp3",      "pick 2_common.mp3",
            "pick 1_common.mp3",    "pick 3_common.mp3"};
}

// The ranges match the animations that use them: 1 to 15 for juicerFrames(3, 15), 1 to 11 for
// juicerFrames(4, 11) and 1 to 21 for the two gravies. An animation that gains frames needs its
// range widened here.
std::vector<std::string> T8_Meatball::truckTextures() const {
    return numberedNames({{"CommonProgressFire", 1, 10},
                          {"T8MBJuicer3_", 1, 15},
                          {"T8MBJuicer4_", 1, 11},
                          {"MBPumGravyRaw", 1, 21},
                          {"MBPumGravyReady", 1, 21}});
}

// Bars are keyed by station identity, not by slot, and have fixed places of their own, so moving a
// pan doesn't move its bar. The juicer and the pastry pan have one bar each, at the machine, while
// the cooking lines have one for each pan.
std::vector<std::pair<int, Vec2>> T8_Meatball::barPositions() const {
    return {{kJuicer, {1102, 173}},      {kMeatballPan1, {853, 168}}, {kMeatballPan2, {827, 248}},
            {kMeatballPan3, {805, 327}}, {kPastryPan, {36, 57}},      {kPumpkinPan1, {274, 154}},
            {kPumpkinPan2, {303, 240}},  {kPumpkinPan3, {327, 326}}};
}

// The pumpkin line builds in a frame of its own, after the others.
void T8_Meatball::buildStations() {
    setupJuice();
    setupMeatball();
    setupPastry();
    buildPart([this] { setupPumpkin(); });
}

// The juice glasses aren't in these rows; directServe returns them instead. Each row lists plates
// first, then pans, then storages if the line has them, and is empty when the dish isn't owned.
std::vector<std::vector<MSSprite*>> T8_Meatball::tapOrder() const {
    return {meatballSprites, pumpkinSprites, pastrySprites};
}

// --- Juice -----------------------------------------------------------------------

namespace {

// "T8MBJuicerN.png" then "T8MBJuicerN_1.png" .. "_last.png", 0.1 s a frame.
Animation* juicerFrames(int n, int last) {
    // The picture without a suffix is the first frame, so the animation has last + 1 frames:
    // juicerFrames(3, 15) gives 16 frames, or 1.6 s a round.
    const std::string stem = "T8MBJuicer" + std::to_string(n);
    std::vector<SpriteFrame*> frames{getSpriteFrame(stem + ".png")};
    for (int f = 1; f <= last; ++f)
        frames.push_back(getSpriteFrame(stem + "_" + std::to_string(f) + ".png"));
    return Animation::createWithSpriteFrames(frames, 0.1f);
}

}  // namespace

void T8_Meatball::setupJuice() {
    if (!owned(t8recipe::kPumpkinFloat)) return;
    buildJuicer();
    // Each glass further up the screen has a lower z, so a nearer glass covers the one behind it.
    const SpriteRowSpec homesRow{.picture = "T8MBJuiceGlass1.png",
                                 .at = {Vec2(1030, 256), Vec2(988, 291), Vec2(948, 329)},
                                 .scale = {1.0f, 1.0f, 1.0f},
                                 .firstIdentity = kJuiceGlass1,
                                 .z = {9, 8, 7},
                                 .firstSlot = 0};
    for (int i = 0; i < 3; ++i) {
        MSSprite* glass = rowSprite(playArea, homesRow, i);
        cornerLayer(glass, "T8MBJuiceGlass2.png", {.z = 1, .tag = kJuice, .visible = false});
        cornerLayer(glass, "T8MBJuiceGlass3.png", {.z = 1, .tag = slot::kKeep});
        cornerLayer(glass, "T8MBJuiceGlass4.png", {.z = 1, .tag = slot::kKeep});
        juiceGlasses[i] = glass;
    }
    juiceGlassList = {juiceGlasses[0], juiceGlasses[1], juiceGlasses[2]};
    registerJuiceStations();
}

void T8_Meatball::buildJuicer() {
    juicer = stationSprite(playArea, "T8MBJuicer1.png",
                           {.at = Vec2(935, -17), .z = 2, .identity = kJuicer});
    // The position now means the sprite's lower left corner instead of its anchor point.
    juicer->setIgnoreAnchorPointForPosition(true);
    // The machine's own glass, the juice that rises in it and the stream
    // poured into it (both flat until a pour), its body, its idle and
    // pouring parts.
    cornerLayer(juicer, "T8MBJuiceGlass1.png", {.at = Vec2(28, 30), .z = 1, .tag = slot::kKeep});
    juicerFill =
        cornerLayer(juicer, "T8MBJuiceGlass2.png",
                    {.at = Vec2(28, 30), .z = 1, .tag = kJuice, .anchor = Vec2(0.35f, 0.3f)});
    juicerFill->setScale(1, 0);
    juicerStream =
        cornerLayer(juicer, "T8MBJuicePour1.png",
                    {.at = Vec2(52, 70), .z = 1, .tag = kPourStream, .anchor = Vec2(0.5f, 1)});
    juicerStream->setFlippedX(true);
    juicerStream->setScale(1, 0);
    cornerLayer(juicer, "T8MBJuiceGlass3.png", {.at = Vec2(28, 30), .z = 1, .tag = slot::kKeep});
    cornerLayer(juicer, "T8MBJuicer2.png", {.z = 1, .tag = slot::kKeep});
    MSSprite* idle =
        cornerLayer(juicer, "T8MBJuicer3.png", {.at = Vec2(105, 118), .z = 1, .tag = slot::kKeep});
    idle->setFlippedX(true);
    // The idle part loops from here on; a pour neither stops nor restarts it, so no field keeps
    // it.
    idle->runAction(RepeatForever::create(Animate::create(juicerFrames(3, 15))));
    juicerPouring =
        cornerLayer(juicer, "T8MBJuicer4.png", {.at = Vec2(55, 86), .z = 1, .tag = kPouringPart});
    juicerPouring->setFlippedX(true);
}

// The juicer pours over `d`: the stream grows down from its top edge, then
// shrinks down into the glass, while the juice rises in the machine.
void T8_Meatball::juicerPours(float d) {
    // The parts share one clock. With d = 2 the stream grows for 0.1 s, stays for 1.8 s and
    // shrinks for 0.1 s, while the juice stays hidden for 0.1 s and then rises for 1.8 s, so it is
    // full just as the stream begins to shrink.
    MSSprite* stream = juicerStream;
    stream->stopAllActions();
    // The last pour left the anchor at the bottom, so it goes back to the top edge before the
    // stream grows again.
    stream->setAnchorPoint(Vec2(1, 1));
    stream->runAction(
        RepeatForever::create(Animate::create(frameAnimation("T8MBJuicePour", 1, 6))));
    stream->runAction(
        Sequence::create(ScaleTo::create(0.05f * d, 1, 1), DelayTime::create(0.9f * d),
                         CallFunc::create([stream] { stream->setAnchorPoint(Vec2(0, 0)); }),
                         ScaleTo::create(0.05f * d, 1, 0)));
    // The last pour left the juice at full size; it starts again small, and hidden until the
    // stream has come down.
    juicerFill->stopAllActions();
    juicerFill->setScale(0.8f, 0.1f);
    juicerFill->setVisible(false);
    juicerFill->runAction(Sequence::create(DelayTime::create(0.05f * d), Show::create(),
                                           ScaleTo::create(0.9f * d, 1, 1)));
    juicerPouring->stopAllActions();
    juicerPouring->runAction(RepeatForever::create(Animate::create(juicerFrames(4, 11))));
}

namespace {

// A filled glass squashes to (1.1, 0.95) and springs back; its drink springs
// up from (0.9, 0.3) (eased, 0.1 s) once the line has shown and counted it.
void juiceGlassFills(MSSprite* glass) {
    glass->runAction(Sequence::create(ScaleTo::create(0.05f, 1.1f, 0.95f),
                                      EaseBackOut::create(ScaleTo::create(0.1f, 1.0f))));
    // Running this as an action puts it off to the next action update, after the line's own work
    // on the part.
    glass->runAction(CallFunc::create([glass] {
        enterPart(glass, kJuice,
                  {.grow = {.time = 0.1f, .from = Vec2(0.9f, 0.3f)}, .mark = EntryMark::KeepsStep});
    }));
}

}  // namespace

void T8_Meatball::registerJuiceStations() {
    pouringLine(this, cfg(), stations,
                {.machine = juicer,
                 .glasses = {juiceGlasses[0], juiceGlasses[1], juiceGlasses[2]},
                 .item = t8item::kDrinkMachine,
                 .part = kJuice,
                 .rules = &kJuiceRules,
                 .partItems = {{kJuice, t8item::kDrinkGlass}},
                 .pour = juiceGlassFills,
                 .machineLook = [this](float d) { juicerPours(d); },
                 // The pour's parts stop on the frame they show; the stream has
                 // shrunk away.
                 .machineDone =
                     [this] {
                         juicerPouring->stopAllActions();
                         juicerStream->stopAllActions();
                     },
                 .hiddenWhenEmpty = true},
                juiceMaker);
}

// --- Level start -------------------------------------------------------------------

std::vector<TruckLayer::UnlockHint> T8_Meatball::unlockHints() const {
    // setupPumpkin fills the toppings in the order bread, beans, sausage, so beans are 1 and
    // sausage is 2. An empty list means the line wasn't built, and the hint then carries a null
    // sprite.
    MSSprite* beans = pumpkin.toppings.size() > 2 ? pumpkin.toppings[1].storage : nullptr;
    MSSprite* sausage = pumpkin.toppings.size() > 2 ? pumpkin.toppings[2].storage : nullptr;
    // Here the order is broccoli, rice. The size test covers both indexes, and a new topping must
    // not change the order of these two.
    MSSprite* broccoli = meatball.toppings.size() > 1 ? meatball.toppings[0].storage : nullptr;
    MSSprite* rice = meatball.toppings.size() > 1 ? meatball.toppings[1].storage : nullptr;
    return {{t8item::kClusterBeans, beans},
            {t8item::kSausage, sausage},
            {t8item::kBroccoli, broccoli},
            {t8item::kRice, rice}};
}
