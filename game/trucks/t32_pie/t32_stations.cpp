// The pie kitchen's two batch stations: the pancake pan and the cupcake
// oven, whose run puts its food on every free plate of its row.
#include "core/custom_actions.h"
#include "core/globals.h"
#include "core/popup_effects.h"
#include "core/sound.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/animation.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/looks.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/framework/stacked_layers.h"
#include "trucks/framework/station_parts.h"
#include "trucks/framework/tap_motions.h"
#include "trucks/t32_pie/t32_cfg.h"
#include "trucks/t32_pie/t32_item_ids.h"
#include "trucks/t32_pie/t32_kitchen_parts.h"
#include "trucks/t32_pie/t32_pie.h"
#include "trucks/t32_pie/t32_station_ids.h"

using namespace engine;
using namespace t32parts;

namespace {

// Tag of the oven front shown during a bake; it takes turns with kIdleLook.
constexpr int kBakingLook = 1015;
constexpr int kIdleLook = 1016;
// Tag of the red layer over the oven, which has opacity 0 except during a bake.
constexpr int kOvenGlow = 1017;
// Shared by the set-up and by pancakeRun, which puts the pan back here before each toss.
const Vec2 kPanAt(1047, 63);

// How the pictures named "Effect" (a plate's last ones) fall onto it: each
// at full size at once as it falls from `above` over 0.12 s, the first
// `after` the layers' waits, each next `stagger` later.
struct EffectsFall {
    float above = 0, after = 0, stagger = 0;
};

// The food pops onto a plate's origin: its layers come in as `layers` says,
// then its effects fall as `effects` says. The plate squashes and counts one
// step.
void servePlate(MSSprite* plate, int tag, PartEntry layers, const EffectsFall& effects) {
    plate->setActionStep(1);
    // A plate without any layer of this tag has nothing to show, so it does not squash.
    if (!childrenTagged(plate, tag).empty()) TapEffect(plate);
    // The first pass leaves the effects out because they need their own, later entry below. layers
    // is a copy, so the caller's entry stays as it was.
    layers.pick.skip = "Effect";
    layers.place.at = Vec2(0, 0);
    const float waited = enterPart(plate, tag, layers);
    // With the pancakes' values the first effect falls 0.16 s after the layers' waits, the second
    // at 0.19 s and the third at 0.22 s, each from 50 above.
    const PartEntry falls{.grow = {.ease = Easing::Plain, .snaps = true},
                          .slide = {.from = Vec2(0, effects.above), .time = 0.12f},
                          .pace = {.delay = waited + effects.after, .stagger = effects.stagger},
                          .pick = {.only = "Effect"},
                          .place = {.at = Vec2(0, 0)}};
    enterPart(plate, tag, falls);
}

// A machine a tap starts, whose batch fills the plates of its row; the
// lesson moves on only where the tap started it.
Station tappedMachine(TruckLayer* layer, MSSprite* machine, int item, SpriteRow plates,
                      BatchMachine* line) {
    // Only the address of the line is kept, so the BatchMachine must live as long as the station.
    // Both callers pass a member of the kitchen, and assigning a new machine to that member keeps
    // the address good.
    return {.role = StationRole::Machine,
            .slots = {machine},
            .item = item,
            .tap =
                [layer, line](MSSprite* m) {
                    // start() returns false when no batch began, for instance while one is
                    // running, and then the lesson stays on its step.
                    if (line->start()) layer->nextHintStep(m);
                },
            .reset = {.kind = SlotReset::StateOnly},
            .output = {.targets = rowOf(plates)},
            .cooking = {.barScale = 1.0f}};
}

}  // namespace

// --- Pancakes ------------------------------------------------------------------------

void QorT32_Pie::setupPancake() {
    // Without the recipe pancakePan stays null and the plate array holds nulls, which is why
    // serveRows and tapOrder test the pan.
    if (!owned(t32recipe::kPancake)) return;
    // The griller pictures share one spot and the pan's z of 12. They are added first, so the pan
    // is drawn over them.
    for (int n = 1; n <= 3; ++n) {
        MSSprite* griller = MSSprite::create(numbered("T32_Pancake_Griller", n));
        griller->setIgnoreAnchorPointForPosition(true);
        griller->setPosition(Vec2(957, -109));
        playArea->addChild(griller, 12);
    }
    pancakePan = stationSprite(playArea, "T32_Pancake_Pan1.png",
                               {.at = kPanAt, .z = 12, .identity = t32station::kPancakePan});
    // pan[0] is picture 2, so the raw, cooked and burnt looks are pictures 3, 4 and 5.
    const std::vector<MSSprite*> pan = stackLayers(pancakePan, "T32_Pancake_Pan", 2, 5);
    tagged(pan[1], slot::kRaw);
    tagged(pan[2], slot::kCooked);
    tagged(pan[3], slot::kBurnt);
    // The steam rises behind the pan's front layer.
    emitter(pancakePan, SteamPlistData,
            {.at = Vec2(103, 79), .z = 1, .scale = 0.7f, .tag = slot::kSteam});
    // It has the same z as the steam, and equal z draws in the order of adding, so this must stay
    // after the emitter.
    cornerLayer(pancakePan, "T32_Pancake_Pan6.png", {.z = 1, .tag = slot::kKeep});

    pancakeExtraItem = MSSprite::create("T32_Pancake_Pan_ExtraItem1.png");
    pancakeExtraItem->setIgnoreAnchorPointForPosition(true);
    // The jug turns about its lower left corner when it tips.
    pancakeExtraItem->setAnchorPoint(Vec2(0, 0));
    pancakeExtraItem->setPosition(Vec2(1145, 81));
    pancakeExtraItem->setVisible(false);
    playArea->addChild(pancakeExtraItem, 14);
    // The batter is a child of the jug and tips with it, while its pictures are changed on their
    // own during a run.
    pancakeExtraItemFill = cornerLayer(pancakeExtraItem, "T32_Pancake_Pan_ExtraItem2_1.png",
                                       {.at = Vec2(12, 37), .z = 1, .tag = slot::kKeep});
    cornerLayer(pancakeExtraItem, "T32_Pancake_Pan_ExtraItem3.png", {.z = 2});
    pancakePour = MSSprite::create("T32_Pancake_Pan_Pour1.png");
    pancakePour->setIgnoreAnchorPointForPosition(true);
    pancakePour->setPosition(Vec2(1049, 67));
    pancakePour->setVisible(false);
    playArea->addChild(pancakePour, 15);
    // This loop goes on while the picture is hidden. pancakeRun only shows and hides it and must
    // not stop its actions, or the stream would freeze.
    pancakePour->runAction(frameLoop("T32_Pancake_Pan_Pour", 1, 21, 0.1f));

    // Each plate up the screen is smaller and has a lower z, so nearer plates cover the ones
    // behind.
    const SpriteRowSpec plateRow{.picture = "T32_Pancake_Plate1.png",
                                 .at = {Vec2(1033, 183), Vec2(987, 264), Vec2(949, 337)},
                                 .scale = {1.0f, 0.9f, 0.8f},
                                 .firstIdentity = t32station::kPancakePlate1,
                                 .z = {9, 8, 7},
                                 .firstSlot = 0};
    for (int i = 0; i < 3; ++i) {
        MSSprite* plate = rowSprite(playArea, plateRow, i);
        const std::vector<MSSprite*> parts = stackLayers(plate, "T32_Pancake_Plate", 2, 7);
        // parts[0] is picture 2 and gets no tag, as it belongs to the plate. Pictures 3 to 7 are
        // the food, and 5 to 7 also get the name by which servePlate tells the falling effects
        // from the layers.
        for (int n = 3; n <= 7; ++n) {
            tagged(parts[n - 2], kPancake);
            if (n >= 5) parts[n - 2]->setName("Effect");
        }
        pancakePlates[i] = plate;
    }
    // Runs after the loop because it works on the whole row of plates.
    lockSlotsAbove(pancakePlates, cfg(), t32item::kPancakePan);
    pancakeSprites = {pancakePan, pancakePlates[0], pancakePlates[1], pancakePlates[2]};

    // Needs the pan and plates made above, which it hands to the batch machine.
    startPancakePan();
    registerPancake();
}

// What a batch of the pan does: its looks and the pancakes it puts on every
// free plate.
void QorT32_Pie::startPancakePan() {
    BatchMachine::Hooks hooks;
    hooks.onStart = [this](float t) { pancakeRun(t); };
    hooks.fillDish = [this](MSSprite* plate) {
        // Each pancake rises 50 over 0.1 s while it grows to 1.05 in 0.04 s
        // and tips to -20, then drops back over 0.1 s, tipping to 10 and
        // upright (each turn 0.06 s, the second and third at the rise's and
        // the drop's end).
        PartEntry pancakes = risesIn({.height = 50, .up = 0.1f, .grow = 0.04f, .drop = 0.1f});
        pancakes.grow.peak = Vec2(1.05f, 1.05f);
        // The third number is a wait before the turn. The first turn ends at 0.06 s, and 0.04 s
        // later, at 0.1 s, the rise is over and the second begins; that one ends at 0.16 s, so the
        // third begins at 0.2 s, when the drop is over.
        pancakes.swing = {{-20, 0.06f}, {10, 0.06f, 0.04f}, {0, 0.06f, 0.04f}};
        servePlate(plate, kPancake, pancakes, {.above = 50, .after = 0.16f, .stagger = 0.03f});
        // The plate has its kPancake parts by now, from which kPancakeRules makes recipe 506.
        updateRecipe(plate);
    };
    hooks.onDone = [this] {
        stopParticles(pancakePan, slot::kSteam);
        // Both sides are hidden, since the one that is see-through at the end still counts as
        // visible. Their actions stop first so that none of them goes on under the next batch.
        for (int tag : {slot::kRaw, slot::kCooked})
            forChildren(pancakePan, tag, [](Node* c) {
                c->stopAllActions();
                c->setVisible(false);
            });
        // The toss is over at 0.6 t + 0.4 s, so in a run of 1 s or more it has landed before this
        // stops it.
        pancakePan->stopAllActions();
        pancakePan->setScale(1);
        pancakePan->setRotation(0);
    };
    BatchOptions options;
    options.openHoldersOnly = true;
    pancakeLine =
        BatchMachine(this, cfg(), t32item::kPancakePan, pancakePan, pancakePlates, hooks, options);
}

// The pancake pan's and plates' stations, as the registry keeps them.
void QorT32_Pie::registerPancake() {
    stations.add(
        tappedMachine(this, pancakePan, t32item::kPancakePan, pancakePlates, &pancakeLine));
    // These are the pan's plates seen as dishes: the same array the pan fills, now with its
    // pick-up sound and its recipe rules.
    stations.add(dishRow(this, {.dishes = pancakePlates,
                                .item = t32item::kPancakePan,
                                .dish = {.pickUpSound = "pick 3_common.mp3",
                                         .throwable = false,
                                         .rules = &kPancakeRules,
                                         .partItems = {{kPancake, t32item::kPancakePlate}}}}));
}

// The jug pours batter, the pan tosses the pancake over at 0.6 t and the
// raw side turns into the cooked one halfway through the flip.
void QorT32_Pie::pancakeRun(float t) {
    // The frying sound waits 0.12 t, the moment the batter starts to pour.
    runAction(Sequence::create(DelayTime::create(0.12f * t),
                               SoundAction::create("meat fry_truck 12.mp3", 0.75f * t, 0)));
    TapEffect(pancakePan);
    pancakeExtraItem->stopAllActions();
    pancakeExtraItem->setVisible(true);
    pancakeExtraItem->setRotation(0);
    // The jug tips in 0.12 t, pours for 0.18 t and swings back in 0.12 t, so it hides at 0.42 t.
    pancakeExtraItem->runAction(Sequence::create(RotateTo::create(0.12f * t, -69),
                                                 RotateTo::create(0.18f * t, -76),
                                                 RotateTo::create(0.12f * t, 0), Hide::create()));
    std::vector<SpriteFrame*> frames;
    for (int n = 1; n <= 11; ++n)
        frames.push_back(getSpriteFrame(numbered("T32_Pancake_Pan_ExtraItem2_", n)));
    pancakeExtraItemFill->stopAllActions();
    // The last run left another picture in place, so the jug goes back to its first one before the
    // frames play.
    pancakeExtraItemFill->setSpriteFrame(getSpriteFrame("T32_Pancake_Pan_ExtraItem2_1.png"));
    // Eleven frames share 0.3 t, the time of the tip and the pour together, so the last one ends
    // as the jug starts to swing back. With t = 11 each frame stays 0.3 s.
    pancakeExtraItemFill->runAction(
        Animate::create(Animation::createWithSpriteFrames(frames, 0.3f * t / 11)));
    // The stream shows from 0.12 t to 0.3 t, the same span in which the jug is held tipped.
    pancakePour->setVisible(false);
    pancakePour->runAction(Sequence::create(DelayTime::create(0.12f * t), Show::create(),
                                            DelayTime::create(0.18f * t), Hide::create()));
    // The toss below moves by steps, not to fixed points, so a pan that started off its place
    // would land off it too.
    pancakePan->setPosition(kPanAt);
    // Only the wait grows with t; the toss itself is always 0.2 s up and 0.2 s down. With t = 5 it
    // starts at 3 s and lands at 3.4 s.
    pancakePan->runAction(Sequence::create(
        DelayTime::create(0.6f * t),
        Spawn::create(MoveBy::create(0.2f, Vec2(0, 50)), RotateTo::create(0.2f, -12)),
        Spawn::create(MoveBy::create(0.2f, Vec2(0, -50)), RotateTo::create(0.2f, 0))));
    // Both sides go through the same motion on top of each other, and only their opacity tells
    // which one is seen. That lets them change places in mid-air without a jump.
    for (int tag : {slot::kRaw, slot::kCooked}) {
        const bool raw = tag == slot::kRaw;
        forChildren(pancakePan, tag, [this, t, raw](Node* side) {
            side->stopAllActions();
            side->setPosition(Vec2(0, 0));
            side->setAnchorPoint(Vec2(0.6f, 0.6f));
            side->setScale(0);
            side->setVisible(true);
            // Both are set visible, so the cooked side has to start at opacity 0 to stay unseen
            // until the flip.
            side->setOpacity(raw ? 255 : 0);
            // The side grows from 0.12 t to 0.3 t, in step with the stream that pours it.
            side->runAction(Sequence::create(DelayTime::create(0.12f * t),
                                             ScaleTo::create(0.18f * t, 1),
                                             CallFunc::create([this, raw] {
                                                 // Both sides run this call, so the test makes the
                                                 // steam start once per batch, at 0.3 t.
                                                 if (raw)
                                                     restartParticles(pancakePan, slot::kSteam);
                                             })));
            // The last flip ended at 360, so the angle goes back to 0 for this one to turn the
            // full way.
            side->setRotation(0);
            // A second action beside the growing one. They do not meet, as the growth is over at
            // 0.3 t and this starts at 0.6 t, together with the pan's toss. The sides swap opacity
            // at the top of the flight, 0.2 s later.
            side->runAction(Sequence::create(
                DelayTime::create(0.6f * t),
                Spawn::create(MoveTo::create(0.2f, Vec2(10, 80)), RotateTo::create(0.2f, 180)),
                CallFunc::create([side, raw] { side->setOpacity(raw ? 0 : 255); }),
                Spawn::create(MoveTo::create(0.2f, Vec2(0, 0)), RotateTo::create(0.2f, 360))));
        });
    }
}

// --- Cupcakes ------------------------------------------------------------------------

void QorT32_Pie::setupCupCake() {
    // This id is 509, which kCupcakeRules gives to a cupcake without chocolate, so the whole
    // station depends on the plain cupcake.
    if (!owned(t32recipe::kChocolate)) return;
    cupcakeOven =
        stationSprite(playArea, "T32_Cupcake_Oven1.png",
                      {.at = Vec2(157, 62), .z = 3, .identity = t32station::kCupcakeOven});
    // oven[0] and oven[1] are pictures 2 and 3, the batter and the baked look.
    const std::vector<MSSprite*> oven = stackLayers(cupcakeOven, "T32_Cupcake_Oven", 2, 3);
    tagged(oven[0], slot::kRaw);
    tagged(oven[1], slot::kCooked);
    emitter(cupcakeOven, SteamPlistData,
            {.at = Vec2(86, 50), .z = 1, .scale = 0.7f, .tag = slot::kSteam});
    // It starts see-through, so the oven looks cold until cupcakeRun makes it pulse.
    cornerLayer(cupcakeOven, "T32_Cupcake_OvenRed.png", {.z = 1, .tag = kOvenGlow})->setOpacity(0);
    // The kKeep tag given to both fronts is replaced at once by their own, by which the start and
    // the end of a bake find them.
    tagged(cornerLayer(cupcakeOven, "T32_Cupcake_Oven4.png", {.z = 1, .tag = slot::kKeep}),
           kBakingLook);
    cornerLayer(cupcakeOven, "T32_Cupcake_Oven5.png", {.z = 1, .tag = slot::kKeep})
        ->setTag(kIdleLook);
    createTPSprite(playArea, "T32_BasePillar2.png", Vec2(292, 89), 3);

    // Two plates stand in front and the third behind them, higher on the screen and with the
    // lowest z.
    const SpriteRowSpec plateRow{.picture = "T32_Cupcake_Plate1.png",
                                 .at = {Vec2(78, 172), Vec2(195, 174), Vec2(130, 231)},
                                 .scale = {1.0f, 1.0f, 1.0f},
                                 .firstIdentity = t32station::kCupcakePlate1,
                                 .z = {12, 11, 10},
                                 .firstSlot = 0};
    for (int i = 0; i < 3; ++i) {
        MSSprite* plate = rowSprite(playArea, plateRow, i);
        const std::vector<MSSprite*> parts = stackLayers(plate, "T32_Cupcake_Plate", 2, 5);
        // Picture n is parts[n - 2]: pictures 2 to 4 are the cupcake, of which picture 4,
        // parts[2], falls as an effect. Picture 5 is the chocolate, with its own tag so that a
        // bake does not bring it in.
        for (int n = 2; n <= 4; ++n) tagged(parts[n - 2], kCupcake);
        parts[2]->setName("Effect");
        tagged(parts[3], kChocolate);
        cupcakePlates[i] = plate;
    }
    lockSlotsAbove(cupcakePlates, cfg(), t32item::kOven);
    // The topping has its own lock item, kCupCake, while the plates go by the oven's item, kOven.
    cupcakeTopping = storageOf(cfg(), "T32_Cupcake_Topping", 10,
                               {.at = Vec2(386, 49),
                                .z = 3,
                                .identity = t32station::kCupcakeTopping,
                                .lockItem = t32item::kCupCake});
    cupcakeSprites = {cupcakeOven, cupcakeTopping, cupcakePlates[0], cupcakePlates[1],
                      cupcakePlates[2]};

    // Needs the oven and all three plates, so it follows the loop that makes them.
    startCupcakeOven();
    registerCupCake();
}

// What a bake of the oven does: its looks and the cupcakes it puts on every
// free plate.
void QorT32_Pie::startCupcakeOven() {
    BatchMachine::Hooks hooks;
    hooks.onStart = [this](float t) { cupcakeRun(t); };
    hooks.fillDish = [this](MSSprite* plate) {
        // Each cupcake rises 35 over 0.1 s while it grows in over 0.04 s,
        // then drops back over 0.06 s, 0.02 s after the one before.
        servePlate(
            plate, kCupcake,
            risesIn({.height = 35, .up = 0.1f, .grow = 0.04f, .drop = 0.06f, .stagger = 0.02f}),
            {.above = 40, .after = 0.11f, .stagger = 0.06f});
        // After a bake the plate holds cupcake parts, which kCupcakeRules reads as 509; chocolate
        // added later makes it 510.
        updateRecipe(plate);
    };
    hooks.onDone = [this] {
        stopParticles(cupcakeOven, slot::kSteam);
        // One walk over the oven's children sorts them by tag; those with other tags, such as the
        // steam, are left alone.
        for (Node* c : cupcakeOven->getChildren()) {
            const int tag = c->getTag();
            if (tag == slot::kRaw || tag == slot::kCooked) {
                c->stopAllActions();
                c->setVisible(false);
            } else if (tag == kIdleLook || tag == kBakingLook) {
                // Stopping first matters after a short bake, when a change of fronts could still
                // be waiting to happen.
                c->stopAllActions();
                c->setPosition(Vec2(0, 0));
                // The casts give both branches one type, since Show and Hide pointers have no
                // common type the conditional could pick by itself. The fronts change back after
                // the same 0.1 s as at the start of a bake.
                c->runAction(Sequence::create(
                    DelayTime::create(0.1f), tag == kIdleLook
                                                 ? static_cast<FiniteTimeAction*>(Show::create())
                                                 : static_cast<FiniteTimeAction*>(Hide::create())));
            } else if (tag == kOvenGlow) {
                // The pulse has to stop before the opacity is set, or it would light the glow
                // again.
                c->stopAllActions();
                c->setOpacity(0);
            }
        }
        cupcakeOven->stopAllActions();
        cupcakeOven->setScale(1);
        cupcakeOven->setRotation(0);
    };
    BatchOptions options;
    options.openHoldersOnly = true;
    cupcakeLine =
        BatchMachine(this, cfg(), t32item::kOven, cupcakeOven, cupcakePlates, hooks, options);
}

// The cupcake oven's, topping's and plates' stations, as the registry keeps them.
void QorT32_Pie::registerCupCake() {
    stations.add(tappedMachine(this, cupcakeOven, t32item::kOven, cupcakePlates, &cupcakeLine));
    // kChocolateRule asks for a cupcake, so chocolate has a place only on a plate that a bake has
    // filled.
    stations.add(toppingTapRow(
        this, {.storage = cupcakeTopping,
               .dishes = cupcakePlates,
               .rule = kChocolateRule,
               .sound = "cream add.mp3",
               .motion = {.hop = restartHop(0.0075f, 0.18f, 40),
                          .entry = {.grow = {.time = 0.05f, .ease = Easing::Plain},
                                    .rise = {.height = 35, .time = 0.12f, .drop = 0.1f}}}}));
    // Both part tags are listed with their items, the cupcake under kCupcakePlate and the
    // chocolate under kCupCake, as a plate can hold either one part or both.
    stations.add(dishRow(this, {.dishes = cupcakePlates,
                                .item = t32item::kOven,
                                .dish = {.pickUpSound = "pick 6_common.mp3",
                                         .rules = &kCupcakeRules,
                                         .partItems = {{kCupcake, t32item::kCupcakePlate},
                                                       {kChocolate, t32item::kCupCake}}}}));
}

// The batter grows in and fades out near the end while the baked look fades
// in; the idle front gives way to the baking one and the glow pulses.
void QorT32_Pie::cupcakeRun(float t) {
    playSound("oven door_truck 2.mp3", false);
    runAction(SoundAction::create("oven run_truck 2.mp3", t, 0));
    restartParticles(cupcakeOven, slot::kSteam);
    for (Node* c : cupcakeOven->getChildren()) {
        const int tag = c->getTag();
        // Children outside these five tags are skipped before the stop below, so the steam just
        // started and the fixed layers keep what they are doing.
        if (tag != slot::kRaw && tag != slot::kCooked && tag != kIdleLook && tag != kBakingLook &&
            tag != kOvenGlow)
            continue;
        c->stopAllActions();
        switch (tag) {
            case slot::kRaw:
                // Scale, opacity and visibility are all set again, because the last bake faded
                // this layer out and its end hid it.
                c->setPosition(Vec2(0, 0));
                c->setAnchorPoint(Vec2(0.45f, 0.2f));
                c->setScale(0);
                c->setOpacity(255);
                c->setVisible(true);
                c->runAction(ScaleTo::create(0.2f, 1));
                // With t = 10 the batter starts to fade at 9 s and is gone at 10 s, as the bake
                // ends.
                fadeAfter(c, 0.9f * t, 0.1f * t, 0);
                break;
            case slot::kCooked:
                c->setPosition(Vec2(0, 0));
                c->setScale(0);
                c->setOpacity(0);
                c->setVisible(true);
                // Two actions run side by side: the size is full after 0.2 s, while the fade lasts
                // the whole bake, so the cupcakes brown slowly over the batter.
                c->runAction(ScaleTo::create(0.2f, 1));
                c->runAction(FadeIn::create(t));
                break;
            case kIdleLook:
                c->setPosition(Vec2(0, 0));
                // The same 0.1 s wait as for the baking front, so one goes as the other comes and
                // the oven is not left without a front.
                c->runAction(Sequence::create(DelayTime::create(0.1f), Hide::create()));
                break;
            case kBakingLook:
                c->setPosition(Vec2(0, 0));
                c->runAction(Sequence::create(DelayTime::create(0.1f), Show::create()));
                break;
            case kOvenGlow:
                // The pulse has no end of its own here; onDone stops it and sets the opacity back
                // to 0.
                drawnGlow(c, 250, 80, 0.6, 0.8);
                break;
            // Not reached, as the test above lets through only the five tags handled here.
            default:
                break;
        }
    }
}
