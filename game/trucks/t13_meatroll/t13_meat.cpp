// The meat roll kitchen's meat station: meat grills and noodle pans that
// both put their food onto the meat plates, and the schezwan sauce.
#include <array>

#include "core/custom_actions.h"
#include "core/globals.h"
#include "core/sound.h"
#include "core/store_keys.h"
#include "core/tap_test.h"
#include "engine/actions_ease.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/random.h"
#include "trucks/framework/clip.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/looks.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/framework/station_parts.h"
#include "trucks/framework/topping_rules.h"
#include "trucks/t13_meatroll/t13_cfg.h"
#include "trucks/t13_meatroll/t13_grill_parts.h"
#include "trucks/t13_meatroll/t13_item_ids.h"
#include "trucks/t13_meatroll/t13_kitchen_parts.h"
#include "trucks/t13_meatroll/t13_meat_roll.h"
#include "trucks/t13_meatroll/t13_station_ids.h"

using namespace engine;
using namespace t13parts;
using namespace t13grills;

namespace {

constexpr int kWater = 1019;     // a deep pan's boiling water
constexpr int kPanSteam = 1020;  // the pan's rising steam picture
constexpr int kPanLid = 1021;    // the lid that swings off while it boils
constexpr int kFlame = 1212;     // a meat grill's flame
// The opening squash in startNoodles and the endless pulse it launches both carry this tag, so
// noodlesDone can end whichever of the two is running.
constexpr int kPulse = 77;       // the action tag of a pan's boiling pulse

// Indexed by row slot, the front slot being the smallest. startNoodles and noodlesDone look a
// pan's scale up here by getIndex, so that index has to stay within 0 to 2.
constexpr std::array<float, 3> kDepthScale{1.0f, 0.91f, 0.81f};

// The meat plates: the noodles, the sauce and the meat's three pieces.
const SpriteRowSpec kMeatPlates{.picture = "QorT13MR_MeatPlate1.png",
                                .at = {Vec2(692, 169), Vec2(679, 257), Vec2(669, 334)},
                                .scale = kDepthScale,
                                .firstIdentity = t13station::kMeatPlate1,
                                .z = {12, 11, 10},
                                .item = t13item::kMeatPlate,
                                .firstSlot = 0};
// The three meat pieces share one part tag, so whatever addresses kMeat reaches pictures 4, 5 and
// 6 together. The order here is not the order of cooking: the sauce is listed before the meat, yet
// kSauceRule takes it only once meat and noodles are on the plate.
constexpr DishLayer kMeatPlateLayers[] = {{2, kNoodle, 1, kCentrePivot},
                                          {3, kSauce, 1, kCentrePivot},
                                          {4, kMeat, 1, kCentrePivot},
                                          {5, kMeat, 1, kCentrePivot},
                                          {6, kMeat, 1, kCentrePivot}};

// Every 0.2 s the callback draws a new size between 0.96 and 1.0 and starts a fresh ScaleTo
// towards it. A ScaleTo placed in the repeated sequence itself would keep the one size drawn when
// it was created. The loop has no end of its own: it runs until the node's actions are stopped.
void meatJiggle(Node* n) {
    n->runAction(RepeatForever::create(Sequence::create(
        DelayTime::create(0.2f), CallFunc::create([n] {
            n->runAction(ScaleTo::create(0.2f, float(Random::get().uniformReal(0.96, 1.0))));
        }))));
}

// Meat and noodles each go onto a meat plate that has none of theirs yet.
const ToppingRule kMeatTakes{kMeat, {}, {}, 1};
// No part is asked for beforehand, so noodles may land on a plate before the meat. Such a plate
// makes no recipe yet, since each of kMeatRules lists kMeat.
const ToppingRule kNoodleTakes{kNoodle, {}, {}, 1};

}  // namespace

// The order matters: the sprites come first, because the tap list, the cooking lines and the
// platings are all made from them. The stations come last, as they are given the finished rows and
// storages along with pointers to the lines and platings, which therefore have to stay in place as
// members.
void QorT13_MeatRoll::setupMeat() {
    // Only the plain meat roll is asked for here. Noodles and sauce may still be locked while the
    // station stands, which is what the lockItem of their storages is for.
    if (!owned(t13recipe::kMeatRoll)) return;
    // Neither this row nor the pans' names an item, so lockSlotsAbove is told kGrillers and
    // kDeepPan below, while the plates' item stands in kMeatPlates.
    const SpriteRowSpec grillRow{.picture = "QorT13MR_MeatGrill1.png",
                                 .at = {Vec2(867, 165), Vec2(836, 250), Vec2(809, 327)},
                                 .scale = {kDepthScale[0], kDepthScale[1], kDepthScale[2]},
                                 .firstIdentity = t13station::kMeatGrill1,
                                 .z = {12, 11, 10},
                                 .firstSlot = 0};
    const SpriteRowSpec panRow{.picture = "QorT13MR_NoodleMaker1.png",
                               .at = {Vec2(1036, 189), Vec2(991, 266), Vec2(953, 338)},
                               .scale = {kDepthScale[0], kDepthScale[1], kDepthScale[2]},
                               .firstIdentity = t13station::kDeepPan1,
                               .z = {12, 11, 10},
                               .firstSlot = 0};
    // A grill and the pan beside it are built in turn: their particles update
    // in the order the play area holds them, each drawing from the shared
    // random source. The plates' row follows, drawn over the grill and the
    // pan at its z as before.
    for (int b = 0; b < 3; ++b) {
        // The sprite has to be stored before its build call, which finds it again through the
        // member array.
        meatGrills[b] = rowSprite(playArea, grillRow, b);
        buildMeatGrill(b);
        deepPans[b] = rowSprite(playArea, panRow, b);
        buildDeepPan(b);
    }
    meatPlates = spriteRow(kMeatPlates, "QorT13MR_MeatPlate", kMeatPlateLayers);
    lockSlotsAbove(meatGrills, cfg(), t13item::kGrillers);
    lockSlotsAbove(deepPans, cfg(), t13item::kDeepPan);
    lockRow(kMeatPlates, meatPlates, cfg());
    rawNoodle = storageOf(cfg(), "QorT13MR_NoodleRaw", 6,
                          {.at = Vec2(999, 93),
                           .z = 1,
                           .identity = t13station::kRawNoodleStorage,
                           .lockItem = t13item::kNoodleRaw});
    rawMeat = storageOf(cfg(), "QorT13MR_MeatRaw", 6,
                        {.at = Vec2(872, 65), .z = 1, .identity = t13station::kRawMeatStorage});
    sauce = storageOf(cfg(), "QorT13MR_SchezwanSauce", 3,
                      {.at = Vec2(746, 58),
                       .z = 1,
                       .identity = t13station::kSauceStorage,
                       .lockItem = t13item::kSchezwanSauce});
    // The list holds the pointers as they are now, so every plate, grill, pan and storage must
    // exist by this line.
    meatTapItems = {sauce,         rawMeat,       rawNoodle,     meatPlates[0],
                    meatPlates[1], meatPlates[2], meatGrills[0], meatGrills[1],
                    meatGrills[2], deepPans[0],   deepPans[1],   deepPans[2]};

    SlotCooker::Hooks grill;
    grill.onStart = [this](MSSprite* g, float t, float b, bool burning) {
        startMeat(g, t, b, burning);
    };
    // Without burning there is nothing left to do: startMeat has already faded the cooked meat in
    // over the cooking time. With burning, the cooked pieces give way to the burnt ones over b.
    grill.onCooked = [this](MSSprite* g, float b, bool burning) {
        if (!burning) return;
        forChildren(g, slot::kBurnt, [](Node* c) { c->setPosition(Vec2(0, 0)); });
        fadeToBurnt(g, slot::kCooked, slot::kBurnt, b);
    };
    // Shared by grills and pans. The steam was started with the cooking and the hooks for cooked
    // food leave it running, so it is here that it gives way to smoke.
    auto burnt = [](MSSprite* slot) {
        restartParticles(slot, slot::kSmoke);
        stopParticles(slot, slot::kSteam);
    };
    grill.onBurnt = burnt;
    meatLine = SlotCooker(this, cfg(), t13item::kGrillers, meatGrills, grill);

    SlotCooker::Hooks pan;
    pan.onStart = [this](MSSprite* p, float t, float b, bool burning) {
        startNoodles(p, t, b, burning);
    };
    // Unlike the grill's hook this one does its work with or without burning, because the pan's
    // pulse, water and lid have to be ended either way.
    pan.onCooked = [this](MSSprite* p, float b, bool burning) { noodlesDone(p, b, burning); };
    pan.hintWhenCooked = false;
    pan.onBurnt = burnt;
    noodleLine = SlotCooker(this, cfg(), t13item::kDeepPan, deepPans, pan);

    // Both platings aim at the same three plates and differ in the part they drop and its sound.
    meatPlating = Plating(this, dropOnto(meatPlates, kMeat, "EXTRA ITEM  ADD_COMMON.mp3"));
    noodlePlating = Plating(this, dropOnto(meatPlates, kNoodle, "CREAM ADD_COMMON.mp3"));
    registerMeatStations();
}

// Its pictures 2 to 13: the grill's parts and glow, its flame, steam and
// smoke between the glow and the rest, then raw, cooked and burnt meat.
void QorT13_MeatRoll::buildMeatGrill(int b) {
    MSSprite* grill = meatGrills[b];
    for (int n = 2; n <= 13; ++n) {
        // Three pictures for each state of the meat: 5 to 7 raw, 8 to 10 cooked, 11 to 13 burnt.
        // For n = 6 the first test fails and n <= 7 holds, so it is tagged raw and, being above 4,
        // starts hidden. Picture 3, the glow, is the exception with kKeepShown.
        const int tag = n <= 4    ? slot::kKeep
                        : n <= 7  ? slot::kRaw
                        : n <= 10 ? slot::kCooked
                                  : slot::kBurnt;
        MSSprite* part =
            cornerLayer(grill, numbered("QorT13MR_MeatGrill", n),
                        {.z = 1, .tag = n == 3 ? slot::kKeepShown : tag, .visible = n <= 4});
        if (n != 3) continue;
        randomFadeLoop(part, 20, 240, 0.25f, true);
        // The flame runs from the moment the grill is built, whereas steam and smoke wait for
        // startMeat and the burnt hook to start them.
        emitter(grill, "QorT13_MeatGrill.plist",
                {.at = Vec2(90, 70), .z = 1, .tag = kFlame, .running = true});
        emitter(grill, SteamPlistData,
                {.at = Vec2(95, 55), .z = 2, .scale = 0.9f, .tag = slot::kSteam});
        emitter(grill, BurnPlistData,
                {.at = Vec2(95, 55), .z = 2, .scale = 0.9f, .tag = slot::kSmoke});
    }
}

void QorT13_MeatRoll::buildDeepPan(int b) {
    MSSprite* pan = deepPans[b];
    cornerLayer(pan, "QorT13MR_NoodleMaker2.png",
                {.at = Vec2(16, 43), .z = 1, .tag = slot::kRaw, .visible = false});
    cornerLayer(pan, "QorT13MR_NoodleMaker3.png",
                {.at = Vec2(16, 43), .z = 1, .tag = slot::kCooked, .visible = false});
    // The water shares the noodles' z and is added after the raw and cooked pictures but before
    // the burnt one, so the order of these calls decides what covers what.
    cornerLayer(pan, "QorT13MR_NoodleMaker4.png",
                {.at = Vec2(15, 43), .z = 1, .tag = kWater, .visible = false});
    cornerLayer(pan, "QorT13MR_NoodleMaker5.png",
                {.at = Vec2(16, 43), .z = 1, .tag = slot::kBurnt, .visible = false});
    cornerLayer(pan, "QorT13MR_NoodleMaker6.png", {.z = 1, .tag = kPanSteam, .visible = false});
    emitter(pan, SteamPlistData, {.at = Vec2(60, 75), .z = 2, .scale = 0.75f, .tag = slot::kSteam});
    emitter(pan, BurnPlistData, {.at = Vec2(60, 75), .z = 2, .scale = 0.75f, .tag = slot::kSmoke});
    cornerLayer(pan, "QorT13MR_NoodleMaker7.png", {.z = 1, .tag = kPanLid, .visible = false});
}

// Raw and cooked pieces cross-fade over the whole cooking time t, so the meat looks done just as
// the cooker finishes. The sound is run by the scene, not the grill, and stopping the grill's
// actions does not touch it.
void QorT13_MeatRoll::startMeat(MSSprite* grill, float t, float, bool) {
    runAction(SoundAction::create("bbq fire_truck 13.mp3", t, 0));
    restartParticles(grill, slot::kSteam);
    float p = 0;
    // The delay p is captured by reference and grows by 0.1 s a piece, so the three pieces land at
    // 0, 0.1 and 0.2 s. Each DelayTime takes the value at its own turn.
    forChildren(grill, slot::kRaw, [t, &p](Node* raw) {
        // Ends a jiggle left from an earlier run. As it never ends by itself, a second one would
        // otherwise pull at the same scale.
        raw->stopAllActions();
        raw->setOpacity(255);
        raw->setVisible(false);
        raw->setScale(0);
        raw->runAction(FadeOut::create(t));
        // The fade above starts at once while the piece is still hidden, so a late piece appears
        // slightly faded: with t = 4, the one shown at 0.2 s has lost a twentieth of its opacity.
        // The jiggle waits for the end of the sequence, since it and the growth both set the
        // scale.
        raw->runAction(
            Sequence::create(DelayTime::create(p), Show::create(),
                             Spawn::create(ScaleTo::create(0.1f, 1.0f), hopInPlace(20, 0.15f)),
                             CallFunc::create([raw] { meatJiggle(raw); })));
        p += 0.1f;
    });
    forChildren(grill, slot::kCooked, [t](Node* cooked) {
        fadeInOver(cooked, t);
        cooked->setScale(1);
        meatJiggle(cooked);
    });
}

// The pan squashes and boils; the raw noodles fade into cooking ones in the
// water while the steam rises and the lid swings off.
void QorT13_MeatRoll::startNoodles(MSSprite* pan, float t, float, bool) {
    // All sizes are taken relative to the pan's own depth scale. Pan 1 has s = 0.91: it squashes
    // to 0.728 by 1.092, then 1.092 by 0.728, returns to 0.91 and then pulses between 0.92 and
    // 0.91.
    const float s = kDepthScale[pan->getIndex()];
    runAction(SoundAction::create("noodles boil_truck 2.mp3", t, 0));
    Action* boil = Sequence::create(
        ScaleTo::create(0.1f, 0.8f * s, 1.2f * s), ScaleTo::create(0.1f, 1.2f * s, 0.8f * s),
        ScaleTo::create(0.1f, s), CallFunc::create([pan, s] {
            // A RepeatForever never finishes, so it is started as an action of its own rather than
            // as a step of the sequence. It needs its own tag because the one set on boil does not
            // pass to it.
            Action* pulse = RepeatForever::create(
                Sequence::create(ScaleTo::create(0.1f, s + 0.01f), ScaleTo::create(0.1f, s)));
            pulse->setTag(kPulse);
            pan->runAction(pulse);
        }));
    boil->setTag(kPulse);
    pan->runAction(boil);
    restartParticles(pan, slot::kSteam);
    for (Node* c : pan->getChildren()) {
        c->stopAllActions();
        c->setScale(1);
        switch (c->getTag()) {
            case slot::kRaw:
                c->setOpacity(255);
                c->setVisible(true);
                c->runAction(FadeOut::create(t));
                break;
            case slot::kCooked:
            case kWater:
                // Noodles and water do not fade in: they appear at full opacity after 0.15 s,
                // already looping through their frames, while the raw noodles fade over all of t.
                c->setOpacity(255);
                c->setVisible(false);
                c->runAction(c->getTag() == kWater ? frameLoop("QorT13MR_TNoodleWater", 1, 11)
                                                   : frameLoop("QorT13MR_TNoodleFrm", 1, 11));
                c->runAction(Sequence::create(DelayTime::create(0.15f), Show::create()));
                break;
            case kPanSteam:
                c->setOpacity(0);
                c->setVisible(true);
                // The four shares add up to t. With t = 10 the steam starts to show at 2 s, is
                // full at 7, holds until 8 and is gone at 10.
                c->runAction(Sequence::create(DelayTime::create(0.2f * t), FadeIn::create(0.5f * t),
                                              DelayTime::create(0.1f * t),
                                              FadeOut::create(0.2f * t)));
                break;
            case kPanLid:
                c->setOpacity(255);
                c->setVisible(false);
                // The lid appears tilted beside its place and lands level at (0, 0) within 0.1 s.
                // noodlesDone plays the same move backwards and hides it.
                c->setRotation(30);
                c->setPosition(Vec2(35, 50));
                c->runAction(Sequence::create(
                    DelayTime::create(0.1f), Show::create(),
                    Spawn::create(MoveTo::create(0.1f, Vec2(0, 0)), RotateTo::create(0.1f, 0))));
                break;
            default:
                break;
        }
    }
}

void QorT13_MeatRoll::noodlesDone(MSSprite* pan, float b, bool burning) {
    const float s = kDepthScale[pan->getIndex()];
    pan->stopActionByTag(kPulse);
    // The pulse may be cut off at s + 0.01, so the exact scale is put back before the squash
    // starts from it.
    pan->setScale(s);
    playSound("boil release_truck 25.mp3", false);
    squashWide(pan, s);
    for (Node* c : pan->getChildren()) {
        const int tag = c->getTag();
        // The steam and smoke emitters are children too. Their tags are not in this list, so they
        // keep their state and the steam goes on rising from cooked noodles.
        if (tag != slot::kRaw && tag != slot::kCooked && tag != kWater && tag != kPanSteam &&
            tag != kPanLid && tag != slot::kBurnt)
            continue;
        c->stopAllActions();
        c->setScale(1);
        if (tag == slot::kCooked) {
            // The boiling frames end: the cooked noodles' own picture again.
            static_cast<MSSprite*>(c)->setSpriteFrame("QorT13MR_NoodleMaker3.png");
            c->setOpacity(255);
            c->setVisible(true);
        } else if (tag == kPanLid) {
            c->setOpacity(255);
            c->setVisible(true);
            c->runAction(Sequence::create(
                DelayTime::create(0.1f),
                Spawn::create(MoveTo::create(0.1f, Vec2(35, 50)), RotateTo::create(0.1f, 30)),
                Hide::create()));
        } else if (tag != slot::kBurnt) {
            // Raw noodles, water and the steam picture end here. The burnt picture is left out, as
            // only fadeToBurnt brings it on.
            c->setOpacity(0);
            c->setVisible(false);
        }
    }
    // This has to follow the loop, which stops the actions of the cooked and burnt pictures and
    // would end the fade at once.
    if (burning) fadeToBurnt(pan, slot::kCooked, slot::kBurnt, b);
}

namespace {

// The grill's flame burns on once its food has left.
void meatGrillAtRest(MSSprite* grill) {
    stopGlow(grill);
    // 1212 is the value of kFlame, the tag of the emitter added in buildMeatGrill.
    restartParticles(grill, 1212);
    burntUnseen(grill);
}

}  // namespace

void QorT13_MeatRoll::registerMeatStations() {
    // kSauceRule wants both meat and noodles, so a plate with meat alone refuses the sauce. That
    // agrees with kMeatRules, where the sauce appears only in the recipe that has all three parts.
    stations.add(toppingTapRow(this, {.storage = sauce,
                                      .dishes = meatPlates,
                                      .rule = kSauceRule,
                                      .sound = "cream add.mp3",
                                      .motion = kToppingMotion}));
    // The raw meat and the raw noodles start their cookers; the storages
    // only take the tap's own squash.
    stations.add(feedStorageLessonWhenFed(
        this, {.storage = rawMeat,
               .feeds = {.station = t13station::kMeatGrill1, .oneSlot = true},
               .line = &meatLine,
               .hop = kNoHop}));
    stations.add(feedStorageLessonWhenFed(
        this, {.storage = rawNoodle,
               .feeds = {.station = t13station::kDeepPan1, .oneSlot = true},
               .line = &noodleLine,
               .hop = kNoHop}));
    stations.add(dishRow(this, {.dishes = meatPlates,
                                .item = t13item::kMeatPlate,
                                .dish = {.pickUpSound = "pick 1_common.mp3",
                                         .rules = &kMeatRules,
                                         .partItems = {{kMeat, t13item::kMeatRaw},
                                                       {kNoodle, t13item::kNoodleRaw},
                                                       {kSauce, t13item::kSchezwanSauce}}}}));
    stations.add(cookers(
        this, {.slots = meatGrills,
               .item = t13item::kGrillers,
               .plating = &meatPlating,
               .reset = {.after = meatGrillAtRest},
               .output = {.targets = rowOf(meatPlates), .part = kMeat, .topping = &kMeatTakes}}));
    // The same plates as the grills' output, but with kNoodleTakes deciding, so a plate that
    // already has meat can still take noodles. The reset is plain burntUnseen because a pan has no
    // flame or glow to look after.
    stations.add(cookers(
        this,
        {.slots = deepPans,
         .item = t13item::kDeepPan,
         .plating = &noodlePlating,
         .reset = {.after = burntUnseen},
         .output = {.targets = rowOf(meatPlates), .part = kNoodle, .topping = &kNoodleTakes}}));
}
