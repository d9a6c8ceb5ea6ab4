// The half fry kitchen's cooking lines: sausage pans with their plates, and
// the egg-bread pans that fry an egg or toast a bread, whichever storage
// was tapped, onto the same plates.
#include <algorithm>
#include <initializer_list>
#include <tuple>

#include "core/custom_actions.h"
#include "core/globals.h"
#include "core/sound.h"
#include "core/tap_test.h"
#include "engine/actions_ease.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/particle_system.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/looks.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/framework/station_parts.h"
#include "trucks/framework/tap_motions.h"
#include "trucks/framework/topping_rules.h"
#include "trucks/t21_halffry/t21_cfg.h"
#include "trucks/t21_halffry/t21_half_fry.h"
#include "trucks/t21_halffry/t21_item_ids.h"
#include "trucks/t21_halffry/t21_kitchen_parts.h"
#include "trucks/t21_halffry/t21_station_ids.h"

using namespace engine;
using namespace t21parts;

namespace {

// A particle system's position variance less `by` on each axis, never below
// none.
void narrowed(ParticleSystem* p, const Vec2& by) {
    if (!p) return;
    const Vec2 v = p->getPosVar();
    p->setPosVar(Vec2(std::max(0.0f, v.x - by.x), std::max(0.0f, v.y - by.y)));
}

constexpr int kBigBubbles = 1211, kSmallBubbles = 1212;
// An egg-bread pan's pictures.
constexpr int kOil = 1022, kRawEgg = 1019, kFriedEgg = 1020, kBurntEgg = 1021;
constexpr int kShellLeft = 1016, kShellRight = 1017, kFallingEgg = 1018;

// For ever: a small sizzle, by (1, -1) and back, 0.2 s each.
void jiggle(Node* n) {
    n->runAction(RepeatForever::create(
        Sequence::create(MoveBy::create(0.2f, Vec2(1, -1)), MoveBy::create(0.2f, Vec2(-1, 1)))));
}

// For ever: a square wobble of one point, 0.5 s a side.
void wobble(Node* n) {
    n->runAction(RepeatForever::create(
        Sequence::create(MoveBy::create(0.5f, Vec2(1, 0)), MoveBy::create(0.5f, Vec2(0, 1)),
                         MoveBy::create(0.5f, Vec2(-1, 0)), MoveBy::create(0.5f, Vec2(0, -1)))));
}

// A plate's parts, stem2.png on: hidden, placed by their corner, each with
// its tag and the pivot it grows from.
void plateParts(MSSprite* plate, const char* stem, std::initializer_list<int> tags,
                std::initializer_list<Vec2> pivots) {
    int n = 2;
    const Vec2* pivot = pivots.begin();
    for (int tag : tags)
        cornerLayer(plate, numbered(stem, n++), {.z = 1, .tag = tag, .visible = false})
            ->setAnchorPoint(*pivot++);
}

// Once cooked food may burn: the cooked pieces go back to `at` at full size
// and, with the burnt ones, fade into the burnt look over the burn time,
// both moving on as `sizzle` moves them.
void burnsWhileSizzling(MSSprite* pan, float b, const Vec2& at, void (*sizzle)(Node*)) {
    for (int tag : {slot::kCooked, slot::kBurnt})
        forChildren(pan, tag, [&at](Node* c) {
            c->stopAllActions();
            c->setPosition(at);
            c->setScale(1);
        });
    fadeToBurnt(pan, slot::kCooked, slot::kBurnt, b);
    for (int tag : {slot::kCooked, slot::kBurnt}) forChildren(pan, tag, sizzle);
}

// Tomato and spinach come on as a hopping layer; the omelette moves up to
// the middle of the plate beside them.
ToppingMotion onEggBread(int part) {
    ToppingMotion motion = kHoppingLayerMotion;
    motion.look = [part](MSSprite* plate) {
        enterPart(plate, part, kHoppingLayerMotion.entry);
        settleOmelette(plate);
    };
    return motion;
}

// An empty pan shows nothing burnt, its egg's burnt look neither.
void burntEggUnseen(MSSprite* pan) {
    for (int tag : {slot::kBurnt, kBurntEgg})
        forChildren(pan, tag, [](Node* c) { c->setOpacity(0); });
}

}  // namespace

namespace t21parts {

// An omelette alone lies 10 lower, in the middle of the empty plate; with
// bread or a topping it lies at the plate's origin. Placed on bread it takes
// that place too, where the design leaves it wherever the plate's last dish
// put it (a served lone omelette would draw the next one 10 low on its
// bread): the same dish must look the same on every plate.
void settleOmelette(MSSprite* plate) {
    const bool alone = partCount(plate, kBread) == 0 && partCount(plate, kTomato) == 0 &&
                       partCount(plate, kSpinach) == 0;
    // An omelette still hopping on lands first: its hop would carry it back
    // (so the omelette's own entry follows its settling).
    forChildren(plate, kOmelette, [alone](Node* c) {
        landEntry(c);
        c->setPosition(alone ? Vec2(0, -10) : Vec2(0, 0));
    });
}

}  // namespace t21parts

// --- Sausages ----------------------------------------------------------------------

void QorT21_HalfFry::setupSausage() {
    if (!owned(t21recipe::kSausage)) return;
    sausageTray = storageOf(
        cfg(), "QorT21SSRaw", 8,
        {.at = Vec2(891, 35), .z = 2, .identity = t21station::kSausageTray, .byCorner = true});
    mint = storageOf(cfg(), "QorT21SSMint", 4,
                     {.at = Vec2(755, 25),
                      .z = 10,
                      .identity = t21station::kMintStorage,
                      .lockItem = t21item::kMintDip,
                      .byCorner = true});
    tamarind = storageOf(cfg(), "QorT21SSTamarind", 3,
                         {.at = Vec2(630, 32),
                          .z = 10,
                          .identity = t21station::kTamarindStorage,
                          .lockItem = t21item::kTamarindSauce,
                          .byCorner = true});
    const SpriteRowSpec panRow{.picture = "QorT21SSPan1.png",
                               .at = {Vec2(877, 163), Vec2(847, 241), Vec2(821, 316)},
                               .scale = {1.0f, 0.93f, 0.87f},
                               .firstIdentity = t21station::kSausagePan1,
                               .z = {11, 10, 9},
                               .firstSlot = 0};
    const SpriteRowSpec plateRow{.picture = "QorT21SSPlate1.png",
                                 .at = {Vec2(731, 148), Vec2(717, 240), Vec2(704, 322)},
                                 .scale = {1.0f, 0.93f, 0.87f},
                                 .firstIdentity = t21station::kSausagePlate1,
                                 .z = {9, 8, 7},
                                 .firstSlot = 0};
    for (int j = 0; j < 3; ++j) {
        sausagePans[j] = rowSprite(playArea, panRow, j);
        buildSausagePan(j);
        MSSprite* plate = rowSprite(playArea, plateRow, j);
        plateParts(plate, "QorT21SSPlate", {kTamarind, kMint, kSausage, kSausage},
                   {Vec2(0.55f, 0.6f), Vec2(0.2f, 0.5f), Vec2(0.55f, 0.5f), Vec2(0.8f, 0.5f)});
        sausagePlates[j] = plate;
    }
    lockSlotsAbove(sausagePans, cfg(), t21item::kFryer);
    lockSlotsAbove(sausagePlates, cfg(), t21item::kSausagePlate);
    sausageTapItems = {sausagePlates[0], sausagePlates[1], sausagePlates[2], mint,
                       tamarind,         sausageTray,      sausagePans[0],   sausagePans[1],
                       sausagePans[2]};

    SlotCooker::Hooks hooks;
    hooks.onStart = [this](MSSprite* pan, float c, float, bool) {
        runAction(SoundAction::create("crab fry_truck 3.mp3", c, 0));
        restartParticles(pan, kBigBubbles);
        restartParticles(pan, kSmallBubbles);
        restartParticles(pan, slot::kSteam);
        pan->runAction(Sequence::create(DelayTime::create(0.6f * c), CallFunc::create([pan] {
                                            stopParticles(pan, kBigBubbles);
                                        })));
        forChildren(pan, slot::kRaw, [c](Node* raw) {
            raw->stopAllActions();
            raw->setOpacity(255);
            raw->setVisible(true);
            raw->setScale(0.6f);
            raw->setPosition(Vec2(0, 0));
            jiggle(raw);
            fadeAfter(raw, c / 2, c / 2, 0);
            raw->runAction(ScaleTo::create(c / 2, 1.0f));
        });
        forChildren(pan, slot::kCooked, [c](Node* fried) {
            fried->stopAllActions();
            fried->setOpacity(0);
            fried->setVisible(true);
            fried->setPosition(Vec2(0, 0));
            jiggle(fried);
            fadeAfter(fried, c / 2, 0.3f * c, 255);
        });
    };
    hooks.onCooked = [](MSSprite* pan, float b, bool burning) {
        if (burning) burnsWhileSizzling(pan, b, Vec2(0, 0), jiggle);
    };
    sausageLine = SlotCooker(this, cfg(), t21item::kFryer, sausagePans, hooks);
    Plating::Params plating;
    plating.targets = rowOf(sausagePlates);
    plating.show = [](MSSprite* plate, MSSprite*) {
        enterPart(plate, kSausage, kHoppingLayerMotion.entry);
    };
    sausagePlating = Plating(this, plating);
    registerSausageStations();
}

void QorT21_HalfFry::registerSausageStations() {
    stations.add(dishRow(this, {.dishes = sausagePlates,
                                .item = t21item::kSausagePlate,
                                .dish = {.pickUpSound = "pick 1_common.mp3",
                                         .rules = &kSausageRules,
                                         .partItems = {{kSausage, t21item::kRawSausage},
                                                       {kMint, t21item::kMintDip},
                                                       {kTamarind, t21item::kTamarindSauce}}}}));
    // A topping that went on tells the lesson its storage was tapped.
    stations.add(toppingTapRow(this, {.storage = mint,
                                      .dishes = sausagePlates,
                                      .rule = kMintRule,
                                      .sound = "cream add.mp3",
                                      .motion = kHoppingLayerMotion,
                                      .lesson = ToppingLesson::Tapped}));
    stations.add(toppingTapRow(this, {.storage = tamarind,
                                      .dishes = sausagePlates,
                                      .rule = kTamarindRule,
                                      .sound = "cream add.mp3",
                                      .motion = kHoppingLayerMotion,
                                      .lesson = ToppingLesson::Tapped}));
    // Every piece on the tray bounces, 0.01 s after the one before.
    stations.add(feedStorageLessonWhenFed(
        this, {.storage = sausageTray,
               .feeds = {.station = t21station::kSausagePan1, .oneSlot = true},
               .line = &sausageLine,
               .hop = squashingHop(0.01f, "NoJump")}));
    // Every pan's bar pops up to full size, the far pans' too.
    stations.add(cookerRow(this, {.slots = sausagePans,
                                  .item = t21item::kFryer,
                                  .plating = &sausagePlating,
                                  .reset = {.after = burntUnseen},
                                  .output = {.targets = rowOf(sausagePlates), .part = kSausage},
                                  .cooking = {.barScale = 1.0f}}));
}

void QorT21_HalfFry::buildSausagePan(int j) {
    MSSprite* pan = sausagePans[j];
    for (int n = 2; n <= 11; ++n) {
        int tag = slot::kKeep;
        if (n == 3 || n == 7) tag = slot::kRaw;
        if (n == 4 || n == 8) tag = slot::kCooked;
        if (n == 5 || n == 9) tag = slot::kBurnt;
        if (n == 6 || n == 10) tag = 1012;
        if (n == 2) tag = slot::kKeepShown;
        MSSprite* part = cornerLayer(pan, numbered("QorT21SSPan", n),
                                     {.at = n == 2 ? Vec2(38, 50) : Vec2(0, 0),
                                      .z = n == 11 ? 10 : 1,
                                      .tag = tag,
                                      .visible = n == 2 || n == 11});
        if (n == 2) part->runAction(frameLoop("QorT21_SausageOilAnim", 0, 15, 0.05f));
    }
    // The pan's particles spread less than their shared definitions do.
    narrowed(emitter(pan, SteamPlistData, {.at = Vec2(89, 63), .z = 4, .tag = slot::kSteam}),
             {15, 10});
    narrowed(emitter(pan, BurnPlistData, {.at = Vec2(89, 63), .z = 4, .tag = slot::kSmoke}),
             {15, 10});
    narrowed(emitter(pan, "CMNBubbleMax.plist", {.at = Vec2(92, 85), .z = 3, .tag = kBigBubbles}),
             {20, 10});
    narrowed(emitter(pan, "CMNBubbleMin.plist", {.at = Vec2(92, 85), .z = 3, .tag = kSmallBubbles}),
             {20, 10});
}

// --- Egg bread ---------------------------------------------------------------------

void QorT21_HalfFry::setupEggBread() {
    // Eggs 3, 6, 9 and 12 stay put when the storage bounces.
    egg = storageOf(cfg(), "QorT21OMEgg", 12,
                    {.at = Vec2(421, 43),
                     .z = 10,
                     .identity = t21station::kEggStorage,
                     .lockItem = t21item::kEgg,
                     .still = {3, 6, 9, 12},
                     .hop = kPanStorageHop,
                     .byCorner = true});
    bread = storageOf(cfg(), "QorT21OMBread", 7,
                      {.at = Vec2(228, 51),
                       .z = 10,
                       .identity = t21station::kBreadStorage,
                       .lockItem = t21item::kBread,
                       .byCorner = true});
    tomato = storageOf(cfg(), "QorT21OMTomato", 9,
                       {.at = Vec2(132, 222),
                        .z = 6,
                        .identity = t21station::kTomatoStorage,
                        .lockItem = t21item::kTomato,
                        .byCorner = true});
    spinach = storageOf(cfg(), "QorT21OMSpinach", 6,
                        {.at = Vec2(183, 322),
                         .z = 5,
                         .identity = t21station::kSpinachStorage,
                         .lockItem = t21item::kSpinach,
                         .byCorner = true});
    const Vec2 panAt[4] = {Vec2(268, 197), Vec2(425, 188), Vec2(306, 306), Vec2(449, 302)};
    const float panScale[4] = {1.0f, 1.0f, 0.95f, 0.95f};
    for (int k = 0; k < 4; ++k) {
        pans[k] = stationSprite(playArea, "QorT21OMPan1.png",
                                {.at = panAt[k],
                                 .z = 11 - k,
                                 .index = k,
                                 .identity = t21station::kEggPan1 + k,
                                 .scale = panScale[k]});
        buildPan(k);
    }
    const SpriteRowSpec plateRow{.picture = "QorT21OMPlate1.png",
                                 .at = {Vec2(571, 154), Vec2(570, 248), Vec2(572, 336)},
                                 .scale = {1.0f, 0.93f, 0.87f},
                                 .firstIdentity = t21station::kEggBreadPlate1,
                                 .z = {8, 7, 6},
                                 .firstSlot = 0};
    for (int k = 0; k < 3; ++k) {
        MSSprite* plate = rowSprite(playArea, plateRow, k);
        plateParts(plate, "QorT21OMPlate", {kSpinach, kBread, kTomato, kTomato, kTomato, kOmelette},
                   {Vec2(0.45f, 0.6f), Vec2(0.5f, 0.5f), Vec2(0.8f, 0.5f), Vec2(0.8f, 0.3f),
                    Vec2(0.75f, 0.3f), Vec2(0.65f, 0.25f)});
        plates[k] = plate;
    }
    lockSlotsAbove(pans, cfg(), t21item::kPan);
    lockSlotsAbove(plates, cfg(), t21item::kHalfFryPlate);
    eggBreadTapItems = {plates[0], plates[1], plates[2], egg,     tomato, bread,
                        spinach,   pans[0],   pans[1],   pans[2], pans[3]};
    panLine = InputCooker(this, cfg(), t21item::kPan, pans, plates, {eggInput(), breadInput()});
    registerEggBreadStations();
}

void QorT21_HalfFry::registerEggBreadStations() {
    stations.add(dishRow(this, {.dishes = plates,
                                .item = t21item::kHalfFryPlate,
                                .dish = {.pickUpSound = "pick 2_common.mp3",
                                         .rules = &kEggBreadRules,
                                         .partItems = {{kBread, t21item::kBread},
                                                       {kSpinach, t21item::kSpinach},
                                                       {kTomato, t21item::kTomato},
                                                       {kOmelette, t21item::kEgg}}}}));
    stations.add(inputStorage(
        this,
        {.cooker = &panLine, .storage = egg, .takes = &kOmeletteTakes, .hop = kPanStorageHop}));
    stations.add(inputStorage(
        this,
        {.cooker = &panLine, .storage = bread, .takes = &kBreadTakes, .hop = kPanStorageHop}));
    stations.add(toppingTapRow(this, {.storage = tomato,
                                      .dishes = plates,
                                      .rule = kTomatoRule,
                                      .sound = "cream add.mp3",
                                      .motion = onEggBread(kTomato),
                                      .lesson = ToppingLesson::Tapped}));
    stations.add(toppingTapRow(this, {.storage = spinach,
                                      .dishes = plates,
                                      .rule = kSpinachRule,
                                      .sound = "cream add.mp3",
                                      .motion = onEggBread(kSpinach),
                                      .lesson = ToppingLesson::Tapped}));
    stations.add(inputCookerRow(this, {.cooker = &panLine,
                                       .item = t21item::kPan,
                                       .reset = {.after = burntEggUnseen},
                                       .cooking = {.barScale = 1.0f}}));
}

void QorT21_HalfFry::buildPan(int k) {
    MSSprite* pan = pans[k];
    cornerLayer(pan, "QorT21OMPanBreadAnim1.png",
                {.at = Vec2(31, 58), .z = 1, .tag = kOil, .visible = false});
    cornerLayer(pan, "QorT21OMPanBread1.png",
                {.at = Vec2(31, 55), .z = 1, .tag = slot::kRaw, .visible = false});
    cornerLayer(pan, "QorT21OMPanBread2.png",
                {.at = Vec2(31, 55), .z = 1, .tag = slot::kCooked, .visible = false});
    cornerLayer(pan, "QorT21OMPanBread3.png",
                {.at = Vec2(31, 55), .z = 1, .tag = slot::kBurnt, .visible = false});
    cornerLayer(pan, "QorT21OMPanEggRawAnim1.png",
                {.at = Vec2(19, 51), .z = 1, .tag = kRawEgg, .visible = false});
    cornerLayer(pan, "QorT21OMPanEggReadyAnim1.png",
                {.at = Vec2(19, 51), .z = 1, .tag = kFriedEgg, .visible = false});
    cornerLayer(pan, "QorT21OMPanEggBurn.png",
                {.at = Vec2(19, 51), .z = 1, .tag = kBurntEgg, .visible = false});
    cornerLayer(pan, "QorT21OMPanEgg1.png",
                {.at = Vec2(51, 153), .z = 1, .tag = kShellLeft, .visible = false});
    cornerLayer(pan, "QorT21OMPanEgg2.png",
                {.at = Vec2(51, 153), .z = 1, .tag = kShellRight, .visible = false});
    cornerLayer(pan, "QorT21OMPanEgg3.png",
                {.at = Vec2(66, 96), .z = 1, .tag = kFallingEgg, .visible = false});
    cornerLayer(pan, "QorT21OMPan2.png", {.z = 10, .tag = slot::kKeep});
    narrowed(emitter(pan, SteamPlistData, {.at = Vec2(73, 77), .z = 4, .tag = slot::kSteam}),
             {15, 10});
    narrowed(emitter(pan, BurnPlistData, {.at = Vec2(73, 77), .z = 4, .tag = slot::kSmoke}),
             {15, 10});
}

// What an egg and a bread share in the pans: once cooked, the cooked look
// fades into the burnt one over the burn time, smoke follows the steam, and
// the food goes onto the first plate without its part.
InputCooker::Input QorT21_HalfFry::panInput(MSSprite* storage, int marker, int part, int cookedTag,
                                            int burntTag) {
    InputCooker::Input in;
    in.storage = storage;
    in.marker = marker;
    in.part = part;
    in.hooks.onCooked = [this, cookedTag, burntTag](MSSprite* pan, float b, bool burning) {
        if (burning) fadeToBurnt(pan, cookedTag, burntTag, b);
    };
    in.plating.accepts = [part](MSSprite* plate) {
        return !plate->getIsBusy() && partCount(plate, part) == 0;
    };
    // The omelette takes its place before it hops on (settled after, its own
    // hop would land at once); bread moves an omelette already there.
    in.plating.show = [part](MSSprite* plate, MSSprite*) {
        if (part == kOmelette) settleOmelette(plate);
        enterPart(plate, part, kHoppingLayerMotion.entry);
        if (part != kOmelette) settleOmelette(plate);
    };
    return in;
}

// An egg cracks into the pan and fries into an omelette; it goes onto the
// first plate without one.
InputCooker::Input QorT21_HalfFry::eggInput() {
    InputCooker::Input in = panInput(egg, 513, kOmelette, kFriedEgg, kBurntEgg);
    // A burnt omelette flies to the dustbin as itself; the design throws the
    // burnt bread's picture from an egg pan too, a bread the pan never held.
    in.plating.burntTag = kBurntEgg;
    in.hooks.onStart = [this](MSSprite* pan, float t, float, bool) {
        const float d = t * 0.05f;
        // The shell's halves part and fade.
        for (auto [tag, dx, turn] :
             {std::tuple{kShellLeft, -20.0f, 10.0f}, std::tuple{kShellRight, 20.0f, -10.0f}})
            forChildren(pan, tag, [d, dx = dx, turn = turn](Node* c) {
                c->stopAllActions();
                c->setRotation(0);
                c->setOpacity(255);
                c->setPosition(Vec2(51, 153));
                c->setVisible(true);
                c->runAction(Sequence::create(
                    Spawn::create(MoveBy::create(d, Vec2(dx, 0)), RotateBy::create(d, turn)),
                    FadeOut::create(d)));
            });
        forChildren(pan, kFallingEgg, [t, d](Node* c) {
            c->stopAllActions();
            c->setOpacity(255);
            c->setPosition(Vec2(66, 96));
            c->setVisible(true);
            c->setAnchorPoint(Vec2(0.5f, 1.0f));
            c->setScale(1, 0);
            c->runAction(
                Sequence::create(DelayTime::create(t * 0.02f), ScaleTo::create(d, 1, 1),
                                 CallFunc::create([c] { c->setAnchorPoint(Vec2(0.5f, 0)); }),
                                 ScaleTo::create(d, 1, 0)));
        });
        forChildren(pan, kRawEgg, [t](Node* c) {
            c->stopAllActions();
            c->setOpacity(255);
            c->setVisible(true);
            c->setScale(0);
            c->runAction(Sequence::create(DelayTime::create(t * 0.07f),
                                          ScaleTo::create(t * 0.13f, 1.0f),
                                          FadeOut::create(t * 0.8f)));
            c->runAction(frameLoop("QorT21OMPanEggRawAnim", 1, 9));
        });
        forChildren(pan, kFriedEgg, [t](Node* c) {
            c->stopAllActions();
            c->setOpacity(0);
            c->setVisible(true);
            fadeAfter(c, t * 0.2f, t * 0.6f, 255);
            c->runAction(frameLoop("QorT21OMPanEggReadyAnim", 1, 8));
        });
        runAction(Sequence::create(DelayTime::create(t * 0.07f),
                                   SoundAction::create("impact fry_truck 7.mp3", t * 0.93f, 0)));
        restartParticles(pan, slot::kSteam);
    };
    return in;
}

// A bread slice toasts in hot oil; it goes onto the first plate without one.
InputCooker::Input QorT21_HalfFry::breadInput() {
    InputCooker::Input in = panInput(bread, 506, kBread, slot::kCooked, slot::kBurnt);
    in.hooks.onStart = [this](MSSprite* pan, float t, float, bool) {
        forChildren(pan, kOil, [t](Node* c) {
            c->stopAllActions();
            c->setVisible(true);
            c->setScale(1);
            c->setOpacity(255);
            c->runAction(frameLoop("QorT21OMPanBreadAnim", 1, 16));
            c->runAction(Sequence::create(
                DelayTime::create(t * 0.5f),
                Spawn::create(ScaleTo::create(t * 0.5f, 0), FadeOut::create(t * 0.5f))));
        });
        forChildren(pan, slot::kRaw, [t](Node* c) {
            c->stopAllActions();
            c->setOpacity(255);
            c->setScale(1);
            c->setPosition(Vec2(31, 55));
            c->setVisible(true);
            fadeAfter(c, t * 0.2f, t * 0.8f, 0);
            wobble(c);
        });
        forChildren(pan, slot::kCooked, [t](Node* c) {
            c->stopAllActions();
            c->setOpacity(0);
            c->setPosition(Vec2(31, 55));
            c->setVisible(true);
            fadeAfter(c, t * 0.2f, t * 0.6f, 255);
            wobble(c);
        });
        runAction(SoundAction::create("bbq_truck 3.mp3", t, 0));
        restartParticles(pan, slot::kSteam);
    };
    in.hooks.onCooked = [](MSSprite* pan, float b, bool burning) {
        if (burning) burnsWhileSizzling(pan, b, Vec2(31, 55), wobble);
    };
    return in;
}
