// The strawberry mojito machine, which fills every free glass by itself, and
// the straws that go into a full glass.
#include "core/custom_actions.h"
#include "core/globals.h"
#include "core/popup_effects.h"
#include "core/sound.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/random.h"
#include "trucks/framework/glass_machine.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/looks.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/framework/station_parts.h"
#include "trucks/framework/tap_motions.h"
#include "trucks/t28_waffle/t28_cfg.h"
#include "trucks/t28_waffle/t28_item_ids.h"
#include "trucks/t28_waffle/t28_kitchen_parts.h"
#include "trucks/t28_waffle/t28_station_ids.h"
#include "trucks/t28_waffle/t28_waffle.h"

using namespace engine;
using namespace t28parts;

namespace {

// The same number as kJuice, without a clash: this one tags children of the machine, kJuice tags
// children of the serving glasses, and each search looks under one parent only.
constexpr int kSmallGlass = 1010;
constexpr int kPour = 1025;  // the juice machine's pouring stream

// The lists run in parallel, one entry per glass from front to back: the first stands lowest, full
// size and at z 7, the third highest, at 0.91 and z 5. The anchor is the same point that fillDish
// uses as the foot the juice grows from.
const SpriteRowSpec kGlasses{.picture = "T28_StrawberryMojito_Glass1.png",
                             .at = {Vec2(125, 193), Vec2(172, 268), Vec2(213, 337)},
                             .scale = {1.0f, 0.95f, 0.91f},
                             .firstIdentity = t28station::kGlass1,
                             .z = {7, 6, 5},
                             .item = t28item::kStrawberryJuiceMaker,
                             .firstSlot = 0,
                             .anchor = {0.7f, 0.22f}};
// Seven juice pictures, the straw and a last drop of juice.
constexpr DishLayer kGlassLayers[] = {
    {2, kJuice, 1, kCentrePivot}, {3, kJuice, 1, kCentrePivot}, {4, kJuice, 1, kCentrePivot},
    {5, kJuice, 1, kCentrePivot}, {6, kJuice, 1, kCentrePivot}, {7, kJuice, 1, kCentrePivot},
    {8, kJuice, 1, kCentrePivot}, {9, kStraw, 1, kCentrePivot}, {10, kJuice, 1, kCentrePivot}};

}  // namespace

// Without the strawberry juice recipe nothing is built, and registerMojito then finds no machine
// and registers nothing. The machine and the glasses come before startMojitoMachine, which hands
// both to the batch line.
void QorT28_Waffle::setupStrawberryMojito() {
    if (!owned(t28recipe::kStrawberryJuice)) return;
    juiceMachine =
        stationSprite(playArea, "T28_StrawberryMojito_Machine1.png",
                      {.at = Vec2(77, 106), .z = 11, .identity = t28station::kJuiceMachine});
    for (int n = 2; n <= 13; ++n) {
        MSSprite* part = cornerLayer(juiceMachine, numbered("T28_StrawberryMojito_Machine", n),
                                     {.z = 1, .tag = slot::kKeep});
        if (n == 3)
            emitter(part, "T28_JuiceMachneBubble.plist",
                    {.at = Vec2(58, 72), .z = 1, .running = true});
        // These parts tremble: each 0.4 s they head for a fresh spot within 1.5 of their origin
        // each way. MoveTo aims at a place, not by a distance, so they never drift off the
        // machine.
        if (n == 4 || n == 6 || n == 7 || n == 8)
            part->runAction(RepeatForever::create(
                Sequence::create(DelayTime::create(0.4f), CallFunc::create([part] {
                                     Random& rnd = Random::get();
                                     const float x = float(rnd.uniformReal(-1.5, 1.5));
                                     const float y = float(rnd.uniformReal(-1.5, 1.5));
                                     part->runAction(MoveTo::create(0.4f, Vec2(x, y)));
                                 }))));
        if (n == 5)
            cornerLayer(part, "T28_StrawberryMojito_Machine5_1.png",
                        {.at = Vec2(9, 101), .z = 1, .tag = slot::kKeep})
                ->runAction(frameLoop("T28_StrawberryMojito_Machine5_", 1, 8, 0.1f));
        // Glasses 1 and 6 are scenery and stay visible; 2 to 5 start hidden under their own tag,
        // for the batch to grow. All hang on the machine itself at z 1, added between pictures 10
        // and 11 with the pour after glass 5, so moving this block changes the order among equals.
        if (n == 10)
            for (int g = 1; g <= 6; ++g) {
                const bool inside = g >= 2 && g <= 5;
                cornerLayer(juiceMachine, numbered("T28_StrawberryMojito_SmallGlass", g),
                            {.at = Vec2(89, 18),
                             .z = 1,
                             .tag = inside ? kSmallGlass : slot::kKeep,
                             .visible = !inside});
                if (g == 5)
                    emitter(juiceMachine, "T28_Juice_Pour.plist",
                            {.at = Vec2(108, 80), .z = 1, .tag = kPour});
            }
        // The name lets the batch hooks find this picture and turn it to 90 degrees and back; the
        // anchor is the point it turns about.
        if (n == 12) {
            part->setName("Valve");
            part->setAnchorPoint(Vec2(0.84f, 0.48f));
        }
    }
    juiceGlass = spriteRow(kGlasses, "T28_StrawberryMojito_Glass", kGlassLayers);
    // Children follow kGlassLayers, which begins at picture 2, so picture n is child n - 2: 8 is
    // child 6 and 10 is child 8. The name splits the juice into what grows and what drops in;
    // reordering the layers would name the wrong pieces.
    for (MSSprite* g : juiceGlass)
        for (int n : {8, 10})  // the juice drops into the glass
            g->getChildren().at(std::size_t(n - 2))->setName("Effect");
    lockRow(kGlasses, juiceGlass, cfg());
    strawStorage = storageOf(cfg(), "T28_StrawberryMojito_Straw", 8,
                             {.at = Vec2(190, 51),
                              .z = 10,
                              .identity = t28station::kStraw,
                              .lockItem = t28item::kStraw,
                              .byCorner = true});
    strawStorage->setAnchorPoint(Vec2(0.5f, 0.2f));
    juiceTapItems = {juiceGlass[0], juiceGlass[1], juiceGlass[2], strawStorage};

    startMojitoMachine();
}

// A batch of the machine: its pour and the juice it fills every free glass
// with.
void QorT28_Waffle::startMojitoMachine() {
    BatchMachine::Hooks hooks;
    // The oven and the pan leave this at its default; only the juice machine turns it off.
    hooks.hintWhenDone = false;
    // The looks are timed as shares of the run's length `t`. With t = 5 the small glasses appear
    // at 0.5 s, reach full size at 5 s and hide, while the pour stops at 4.5 s.
    hooks.onStart = [this](float t) {
        runAction(SoundAction::create("drink pour_truck 2.mp3", t, 0));
        restartParticles(juiceMachine, kPour);
        if (Node* valve = juiceMachine->getChildByName("Valve")) valve->setRotation(90);
        // The last run leaves these glasses at scale 0, so each run first stops what is still
        // playing and sets the squashed starting shape before growing them.
        for (MSSprite* glass : childrenTagged(juiceMachine, kSmallGlass)) {
            glass->stopAllActions();
            glass->setAnchorPoint(Vec2(0.42f, 0.28f));
            glass->setScale(0.85f, 0.45f);
            glass->setVisible(false);
            glass->runAction(Sequence::create(DelayTime::create(0.1f * t), Show::create(),
                                              ScaleTo::create(0.9f * t, 1), Hide::create()));
        }
        juiceMachine->runAction(
            Sequence::create(DelayTime::create(0.9f * t),
                             CallFunc::create([this] { stopParticles(juiceMachine, kPour); })));
    };
    hooks.fillDish = [this](MSSprite* glass) {
        glass->setActionStep(1);
        // The juice grows from the glass's foot; its effect drops in from 40
        // above once it is full.
        const Vec2 foot(0.7f, 0.22f);
        // Both calls address the same tag, and the pick by name keeps them apart: without it every
        // juice picture would get both entries. The second call's delay equals this one's growing
        // time, 0.13 s, so the drop starts when the growth ends.
        enterPart(glass, kJuice,
                  {.grow = {.time = 0.13f, .ease = Easing::Plain},
                   .pick = {.skip = "Effect"},
                   .place = {.at = Vec2(0, 0), .pivot = foot}});
        enterPart(glass, kJuice,
                  {.slide = {.from = Vec2(0, 40), .time = 0.12f},
                   .pace = {.delay = 0.13f, .stagger = 0.04f},
                   .pick = {.only = "Effect"},
                   .place = {.at = Vec2(0, 0), .pivot = foot},
                   .wait = EntryWait::AtZero});
        TapEffect(glass);
        updateRecipe(glass);
    };
    // Puts the valve and small glasses back to rest. The pour needs no stop here, because onStart
    // has already queued one for 0.9 of the run.
    hooks.onDone = [this] {
        if (Node* valve = juiceMachine->getChildByName("Valve")) valve->setRotation(0);
        for (MSSprite* glass : childrenTagged(juiceMachine, kSmallGlass)) {
            glass->stopAllActions();
            glass->setScale(0);
            glass->setVisible(false);
        }
        resetItem(juiceMachine);
    };
    // Unlike the oven and the pan, runWhenFull keeps its default here.
    BatchOptions options;
    options.openHoldersOnly = true;
    juiceLine = BatchMachine(this, cfg(), t28item::kStrawberryJuiceMaker, juiceMachine, juiceGlass,
                             hooks, options);
}

// Runs after setupStrawberryMojito, whose machine, glasses and straws it ties to taps. The start
// callback looks up juiceLine when it is called, so it uses the line as it then stands.
void QorT28_Waffle::registerMojito() {
    if (!juiceMachine) return;
    // An emptied glass asks the machine for the next run.
    addGlassMachine(this, stations,
                    {.machines = {juiceMachine},
                     .glasses = rowOf(juiceGlass),
                     .item = t28item::kStrawberryJuiceMaker,
                     .machineReset = {.kind = SlotReset::StateOnly,
                                      .after = [](MSSprite* m) { m->setScale(1); }},
                     .machineCooking = {.barScale = 1.0f},
                     .glass = {.pickUpSound = "pick 4_common.mp3",
                               .pickUpOnReset = true,
                               .throwable = true,
                               .rules = &kJuiceRules,
                               .partItems = {{kJuice, t28item::kStrawberryJuiceGlass},
                                             {kStraw, t28item::kStraw}}},
                     .filling = {.start = [this] { return juiceLine.start(); }}});
    // The rule asks for juice in the glass, so an empty one takes no straw. The straw turns recipe
    // 508 into 509.
    stations.add(toppingTapRow(
        this,
        {.storage = strawStorage,
         .dishes = rowOf(juiceGlass),
         .rule = kStrawRule,
         .sound = "extra item add.mp3",
         .motion = {.hop = restartHop(0, 0.175f, 20),
                    .entry = risesIn({.height = 20, .up = 0.15f, .grow = 0.06f, .drop = 0.12f})}}));
}
