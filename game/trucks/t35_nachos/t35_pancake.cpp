// The pancake station: the batter bowl feeds the pancake pans, a cooked
// pancake goes onto a pancake plate, which takes syrup and the Boo topping.
#include "core/custom_actions.h"
#include "core/globals.h"
#include "core/popup_effects.h"
#include "core/sound.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/random.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/looks.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/framework/station_parts.h"
#include "trucks/t35_nachos/t35_cfg.h"
#include "trucks/t35_nachos/t35_item_ids.h"
#include "trucks/t35_nachos/t35_kitchen_parts.h"
#include "trucks/t35_nachos/t35_looks.h"
#include "trucks/t35_nachos/t35_nachos.h"
#include "trucks/t35_nachos/t35_station_ids.h"

using namespace engine;
using namespace t35parts;

namespace {

constexpr int kBatterLook = 1209;  // the pancake's raw look, over its cooked one
const Vec2 kPancakeAt(20, 52);
const SpriteRowSpec kPans{.picture = "QorT35_PC_Pan1.png",
                          .at = {Vec2(1038, 161), Vec2(992, 249), Vec2(946, 327)},
                          .scale = {1.0f, 0.9f, 0.8f},
                          .firstIdentity = t35station::kPancakePan1,
                          .z = {8, 7, 6},
                          .item = t35item::kPan};
const SpriteRowSpec kPlates{.picture = "QorT35_PC_Plate1.png",
                            .at = {Vec2(877, 160), Vec2(844, 256), Vec2(813, 341)},
                            .scale = {1.0f, 0.9f, 0.8f},
                            .firstIdentity = t35station::kPancakePlate1,
                            .z = {9, 8, 7},
                            .item = t35item::kPanCakePlate};
constexpr DishLayer kPlateLayers[] = {{2, kPancake, 1}, {3, kPancake, 1}, {4, kPancake, 1},
                                      {5, kPancake, 1}, {6, kPancake, 1}, {7, kSyrup, 1},
                                      {8, kBoo, 1},     {9, kBoo, 1}};

MSSprite* pancakeOf(MSSprite* pan) {
    const std::vector<MSSprite*> p = childrenTagged(pan, slot::kRaw);
    return p.empty() ? nullptr : p.front();
}

MSSprite* named(Node* parent, const char* name) {
    return dynamic_cast<MSSprite*>(parent->getChildByName(name));
}

// The bowl's skeleton plays its animation once, then again every 6 to 8 s
// (drawn once for this round).
void bowlIdle(SkeletonAnimation* s) {
    s->setAnimation(0, "animation", false);
    playSkeletonEvery(s, float(Random::get().uniformReal(6, 8)));
}

// A tapped bowl's skeleton plays its tap, then its idle round anew.
void bowlTapped(SkeletonAnimation* s) {
    if (!s) return;
    s->stopAllActions();
    s->clearTracks();
    s->setAnimation(0, "Tap", false);
    s->addAnimation(0, "animation", false);
    playSkeletonEvery(s, float(Random::get().uniformReal(6, 8)));
}

SkeletonAnimation* bowlSkeleton(Node* parent, const char* skel, const char* atlas, Vec2 at) {
    auto* s = SkeletonAnimation::createWithFile(skel, atlas, 1.0f);
    s->setPosition(at);
    parent->addChild(s, 2);
    return s;
}

// The pancake sizzles on the pan: a nudge of a unit every half second.
void sizzle(Node* pancake) { t35looks::jitter(pancake, kPancakeAt, 1, 0.2f, 0.5f); }

// At rest the pan is level and empty: its pancake (with its looks) and spoon
// are put away, its steam and smoke stopped.
void pancakePanAtRest(MSSprite* pan) {
    pan->setRotation(0);
    MSSprite* pancake = pancakeOf(pan);
    pancake->setRotation(0);
    pancake->setOpacity(255);
    for (int tag : {kBatterLook, slot::kCooked, slot::kBurnt})
        forChildren(pancake, tag, [](Node* look) {
            look->stopAllActions();
            look->setOpacity(0);
            look->setVisible(true);
        });
}

}  // namespace

void QorT35_Nachos::setUpPancake() {
    if (!owned(t35recipe::kPanCake)) return;
    pancakePans = spriteRow(kPans);
    for (MSSprite* pan : pancakePans) {
        MSSprite* oil = cornerLayer(pan, "QorT35_PC_DownOil0.png",
                                    {.at = kPancakeAt, .z = 2, .visible = false});
        oil->setScale(0.9f);
        oil->setRotation(10);
        oil->setName("Oil");
        MSSprite* pancake =
            cornerLayer(pan, "QorT35_PC_Raw.png",
                        {.at = kPancakeAt, .z = 2, .tag = slot::kRaw, .visible = false});
        cornerLayer(pancake, "QorT35_PC_Raw1.png", {.z = 2, .tag = kBatterLook})->setOpacity(0);
        cornerLayer(pancake, "QorT35_PC_Ready.png", {.tag = slot::kCooked})->setOpacity(0);
        cornerLayer(pancake, "QorT35_PC_Burn.png", {.tag = slot::kBurnt})->setOpacity(0);
        MSSprite* spoon = cornerLayer(pan, "QorT35_PC_PanSpoon1.png",
                                      {.at = Vec2(5, 67), .z = 2, .visible = false});
        spoon->setName("Spoon");
        cornerLayer(spoon, "QorT35_PC_PanSpoon2.png",
                    {.at = Vec2(52, 60), .z = 2, .anchor = Vec2(0.5f, 0)})
            ->setName("Batter");
        cornerLayer(spoon, "QorT35_PC_PanSpoon3.png",
                    {.at = Vec2(59, 18), .z = 2, .anchor = Vec2(0.5f, 1)})
            ->setName("Stream");
        const Vec2 steamAt = centreOf(pan) - Vec2(0, 5);
        emitter(pan, SteamPlistData, {.at = steamAt, .z = 2, .scale = 0.9f, .tag = slot::kSteam});
        emitter(pan, BurnPlistData, {.at = steamAt, .z = 2, .scale = 0.9f, .tag = slot::kSmoke});
        cornerLayer(pan, "QorT35_PC_Pan2.png", {.z = 1, .tag = slot::kKeep});
    }
    pancakePlates = spriteRow(kPlates, "QorT35_PC_Plate", kPlateLayers);

    syrupBowl = storageOf(cfg(), "QorT35_PC_Syrup", 8,
                          {.at = Vec2(825, 48),
                           .z = 2,
                           .identity = t35station::kSyrupBowl,
                           .lockItem = t35item::kSyrup});
    creamBowlAnim = bowlSkeleton(playArea, "Cream Bowl.skel", "Cream Bowl.atlas", Vec2(831, 10));
    ShowSlotSubStr(creamBowlAnim, "Green Cream");
    HideSlotSubStr(creamBowlAnim, "White Cream");
    bowlIdle(creamBowlAnim);
    if (!isUsable(syrupBowl)) creamBowlAnim->setVisible(false);
    booBowl = storageOf(cfg(), "QorT35_PC_Booo", 1,
                        {.at = Vec2(946, 51),
                         .z = 2,
                         .identity = t35station::kBooBowl,
                         .lockItem = t35item::kCakeBoo});
    booAnim = bowlSkeleton(playArea, "Boo.skel", "Boo.atlas", Vec2(941, -18));
    bowlIdle(booAnim);
    if (!isUsable(booBowl)) booAnim->setVisible(false);

    batterBowl = stationSprite(playArea, "QorT35_PC_RawBatter1.png",
                               {.at = Vec2(1101, 71), .z = 9, .identity = t35station::kBatterBowl});
    batterBowl->setIsItemReady(true);
    MSSprite* batter = cornerLayer(batterBowl, "QorT35_PC_RawBatter2.png",
                                   {.at = Vec2(3, 32), .z = 1, .tag = 1028});
    batter->setName("NotJump");
    batter->runAction(frameLoop("QorT35_Pancake_Raw", 0, 30, 0.08f));
    cornerLayer(batterBowl, "QorT35_PC_RawBatter3.png", {.z = 1, .tag = slot::kKeep})
        ->setName("NotJump");
    MSSprite* whisk = cornerLayer(batterBowl, "QorT35_PC_RawBatter4.png", {.z = 1, .tag = 1029});
    t35looks::stir(whisk, Vec2(-25, 10), Vec2(0, 0), Vec2(-15, -10), Vec2(-25, 10), Vec2(-5, 20));

    startPancakeLine();
    registerPancake();
}

namespace {

// The spoon pours the batter into the pan over the first fifth of the cook
// time `c`, then is put away.
void pourBatter(MSSprite* pan, float c) {
    if (MSSprite* spoon = named(pan, "Spoon")) {
        spoon->stopAllActions();
        spoon->setVisible(true);
        spoon->setScale(1);
        spoon->setRotation(0);
        spoon->setPosition(Vec2(5, 63));
        spoon->runAction(Sequence::create(
            Spawn::create(MoveTo::create(0.2f * c, Vec2(5, 67)), RotateTo::create(0.2f * c, -10)),
            Hide::create()));
        if (MSSprite* b = named(spoon, "Batter")) {
            b->stopAllActions();
            b->setScale(1);
            b->runAction(Sequence::create(ScaleTo::create(0.2f * c, 0.1f), ScaleTo::create(0, 0)));
        }
        if (MSSprite* s = named(spoon, "Stream")) {
            s->stopAllActions();
            s->setScale(1);
            s->setRotation(15);
            s->runAction(Sequence::create(ScaleTo::create(0.2f * c, 0.8f), ScaleTo::create(0, 0)));
        }
    }
}

// Cooked, the oil is gone; burning, only the cooked look shows and turns
// to the burnt one over the burn time.
void pancakeCooked(MSSprite* pan, float b, bool burning) {
    if (MSSprite* oil = named(pan, "Oil")) {
        oil->stopAllActions();
        oil->setVisible(false);
    }
    if (!burning) return;
    MSSprite* pancake = pancakeOf(pan);
    forChildren(pancake, kBatterLook, [](Node* raw) {
        raw->stopAllActions();
        raw->setOpacity(0);
    });
    for (int tag : {slot::kCooked, slot::kBurnt})
        forChildren(pancake, tag, [tag](Node* look) {
            look->stopAllActions();
            look->setVisible(true);
            look->setScale(1);
            look->setOpacity(tag == slot::kCooked ? 255 : 0);
        });
    fadeToBurnt(pancake, slot::kCooked, slot::kBurnt, b);
}

}  // namespace

// A pan's start: the batter poured and grown into a pancake, tossed once
// near the end, the oil and the cooked look coming in.
void QorT35_Nachos::pancakeStarts(MSSprite* pan, float c) {
    restartParticles(pan, slot::kSteam);
    MSSprite* pancake = pancakeOf(pan);
    pancake->stopAllActions();
    pancake->setVisible(true);
    pancake->setOpacity(255);
    pancake->setScale(0);
    pancake->setRotation(0);
    pancake->setPosition(kPancakeAt);
    pancake->runAction(Sequence::create(ScaleTo::create(0.2f * c, 1.0f),
                                        CallFunc::create([pancake] { sizzle(pancake); })));
    // Tossed once near the end: the pancake turns over high above the pan.
    foodFlip(pancake, c, kPancakeAt, Vec2(20, 122), [pancake] { sizzle(pancake); });
    pourBatter(pan, c);
    if (MSSprite* oil = named(pan, "Oil")) {
        oil->stopAllActions();
        oil->setScale(0.5f);
        oil->runAction(Sequence::create(DelayTime::create(0.15f * c), Show::create(),
                                        ScaleTo::create(0.05f * c, 0.95f)));
    }
    runAction(SoundAction::create("meat fry_truck 12.mp3", c, 0));
    forChildren(pancake, kBatterLook, [c](Node* raw) {
        raw->stopAllActions();
        raw->setOpacity(0);
        raw->setScale(1);
        raw->setVisible(true);
        fadeAfter(raw, 0.2f * c, 0.3f * c, 255);
        fadeAfter(raw, 0.85f * c, 0, 0);
    });
    forChildren(pancake, slot::kCooked, [c](Node* cooked) {
        cooked->stopAllActions();
        cooked->setOpacity(0);
        cooked->setScale(1);
        cooked->setVisible(true);
        fadeAfter(cooked, 0.85f * c, 0, 255);
    });
    // The pan lifts and tips for the toss, then settles at its place.
    panToss(pan, c);
}

// What the pans do as a pancake cooks, and how it goes onto a plate.
void QorT35_Nachos::startPancakeLine() {
    SlotCooker::Hooks hooks;
    hooks.onStart = [this](MSSprite* pan, float c, float, bool) { pancakeStarts(pan, c); };
    hooks.onCooked = pancakeCooked;
    hooks.onBurnt = [](MSSprite* pan) {
        pancakeOf(pan)->setOpacity(0);
        burntStartsSmoke(pan);
    };
    pancakeLine = SlotCooker(this, cfg(), t35item::kPan, pancakePans, hooks);

    Plating::Params plating;
    plating.targets = rowOf(pancakePlates);
    // The pancake flies up onto the plate, full size almost at once, and drops back.
    plating.show = [](MSSprite* plate, MSSprite*) {
        enterPart(
            plate, kPancake,
            springsOn({.height = 30, .up = 0.05f, .grow = 0.02f, .drop = 0.05f, .stagger = 0.03f}));
    };
    // The burnt pancake flies to the dustbin as its burnt look.
    plating.burntFood = [](MSSprite* pan) {
        MSSprite* pancake = pancakeOf(pan);
        return burntPiece(pancake, slot::kBurnt);
    };
    pancakePlating = Plating(this, plating);
}

// The pancake line's stations, as the registry keeps them.
void QorT35_Nachos::registerPancake() {
    stations.add(feedStorageLessonWhenFed(
        this, {.storage = batterBowl,
               .feeds = {.station = t35station::kPancakePan1, .oneSlot = true},
               .line = &pancakeLine,
               .tap = [this](MSSprite* bowl) { batterTapped(bowl); }}));
    stations.add(
        toppingTapRow(this, {.storage = syrupBowl,
                             .dishes = pancakePlates,
                             .rule = kSyrupRule,
                             .sound = "cream add.mp3",
                             .motion = {.hop = {.off = true}, .look = [this](MSSprite* plate) {
                                            enterPart(plate, kSyrup, hopsOn({.stagger = 0.03f}));
                                            bowlTapped(creamBowlAnim);
                                        }}}));
    stations.add(
        toppingTapRow(this, {.storage = booBowl,
                             .dishes = pancakePlates,
                             .rule = kBooRule,
                             .sound = "extra item add.mp3",
                             .motion = {.hop = {.off = true}, .look = [this](MSSprite* plate) {
                                            enterPart(plate, kBoo, hopsOn({.stagger = 0.03f}));
                                            bowlTapped(booAnim);
                                        }}}));
    cookerLine(cookerRow(this, {.slots = pancakePans,
                                .item = t35item::kPan,
                                .plating = &pancakePlating,
                                .reset = {.after = pancakePanAtRest},
                                .output = {.targets = rowOf(pancakePlates), .part = kPancake}}),
               kPans, pancakePans,
               dishRow(this, {.dishes = pancakePlates,
                              .item = t35item::kPanCakePlate,
                              .dish = {.pickUpSound = "pick 2_common.mp3",
                                       .rules = &kPancakeRules,
                                       .partItems = {{kPancake, t35item::kRawPanCake},
                                                     {kSyrup, t35item::kSyrup},
                                                     {kBoo, t35item::kCakeBoo}}}}),
               kPlates, pancakePlates, cfg());
    pancakeTapList = {pancakePlates[0], pancakePlates[1], pancakePlates[2], batterBowl,    booBowl,
                      syrupBowl,        pancakePans[0],   pancakePans[1],   pancakePans[2]};
}

// Starting a pan, every piece of the bowl not named "NotJump" (the whisk)
// jumps on the spot 0.04 s after the one before, stirring on.
void QorT35_Nachos::batterTapped(MSSprite* bowl) {
    if (pancakeLine.feed(bowl, kNoHop) == 0) return;
    float d = 0;
    for (Node* piece : bowl->getChildren()) {
        if (piece->getName() == "NotJump") continue;
        piece->runAction(Sequence::create(DelayTime::create(d),
                                          JumpTo::create(0.11f, piece->getPosition(), 25, 1)));
        TapEffect(piece);
        d += 0.04f;
    }
    nextHintStep(bowl);
}
