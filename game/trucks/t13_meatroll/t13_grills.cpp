// The meat roll kitchen's grills: fish grills over a fire with their plates
// and toppings, and the meat station, whose meat grills and noodle pans both
// put their food onto the meat plates.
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
#include "trucks/t13_meatroll/t13_kitchen_parts.h"
#include "trucks/t13_meatroll/t13_meat_roll.h"
#include "trucks/t13_meatroll/t13_station_ids.h"

using namespace engine;
using namespace t13parts;

namespace {

constexpr int kWater = 1019;     // a deep pan's boiling water
constexpr int kPanSteam = 1020;  // the pan's rising steam picture
constexpr int kPanLid = 1021;    // the lid that swings off while it boils
constexpr int kFlame = 1212;     // a meat grill's flame
constexpr int kPulse = 77;       // the action tag of a pan's boiling pulse

const Vec2 kFishOnGrill[3] = {Vec2(20, 2), Vec2(16, 1), Vec2(18, 0)};
const float kFishOnGrillScale[3] = {1.0f, 0.91f, 0.81f};
constexpr std::array<float, 3> kDepthScale{1.0f, 0.91f, 0.81f};

// The fish plates, front to back, numbered from slot 0: the cabbage, the
// fish, the mayo and the eggplant.
const SpriteRowSpec kFishPlates{.picture = "QorT13MR_FishPlate1.png",
                                .at = {Vec2(539, 170), Vec2(542, 255), Vec2(548, 330)},
                                .scale = {1.0f, 0.9f, 0.8f},
                                .firstIdentity = t13station::kFishPlate1,
                                .z = {12, 11, 10},
                                .item = 5,
                                .firstSlot = 0};
constexpr DishLayer kFishPlateLayers[] = {{2, kCabbage, 1, kCentrePivot},
                                          {3, kFish, 1, kCentrePivot},
                                          {4, kMayo, 1, kCentrePivot},
                                          {5, kEggplant, 1, kCentrePivot}};
// The meat plates: the noodles, the sauce and the meat's three pieces.
const SpriteRowSpec kMeatPlates{.picture = "QorT13MR_MeatPlate1.png",
                                .at = {Vec2(692, 169), Vec2(679, 257), Vec2(669, 334)},
                                .scale = kDepthScale,
                                .firstIdentity = t13station::kMeatPlate1,
                                .z = {12, 11, 10},
                                .item = 0,
                                .firstSlot = 0};
constexpr DishLayer kMeatPlateLayers[] = {{2, kNoodle, 1, kCentrePivot},
                                          {3, kSauce, 1, kCentrePivot},
                                          {4, kMeat, 1, kCentrePivot},
                                          {5, kMeat, 1, kCentrePivot},
                                          {6, kMeat, 1, kCentrePivot}};

// For ever: a scale to `rest` plus a small random offset, every 0.2 s.
void fishJiggle(Node* n, float rest) {
    n->runAction(RepeatForever::create(
        Sequence::create(CallFunc::create([n, rest] {
                             const float r = float(Random::get().uniformReal(-0.02, 0.02));
                             n->runAction(ScaleTo::create(0.2f, rest + r));
                         }),
                         DelayTime::create(0.2f))));
}
void meatJiggle(Node* n) {
    n->runAction(RepeatForever::create(Sequence::create(
        DelayTime::create(0.2f), CallFunc::create([n] {
            n->runAction(ScaleTo::create(0.2f, float(Random::get().uniformReal(0.96, 1.0))));
        }))));
}

// A part that drops onto a plate: it shows from `from` and hops in place.
void dropIn(MSSprite* part, float delay, float from = 0) {
    part->stopAllActions();
    part->setScale(from);
    part->setVisible(false);
    part->setActionStep(part->getActionStep() + 1);
    part->runAction(Sequence::create(
        DelayTime::create(delay), Show::create(),
        Spawn::create(ScaleTo::create(0.1f, 1.0f), JumpBy::create(0.2f, Vec2(0, 0), 20, 1))));
}

// Cooked food drops onto the first plate that has none of it yet (meat and
// noodles share the meat plates, so each asks only for its own part to be
// missing), the meat's pieces one after another, the fish turning as it
// lands; burnt food flies to the dustbin as its first burnt picture.
Plating::Params dropOnto(SpriteRow plates, int part, const char* sound) {
    const float step = part == kMeat ? 0.08f : 0;
    Plating::Params p = platingOnto(plates, part, step, [part](MSSprite* piece, float delay) {
        dropIn(piece, delay, part == kFish ? 0.4f : 0);
        if (part == kFish)
            piece->runAction(Sequence::create(RotateTo::create(0.05f, 30), DelayTime::create(0.1f),
                                              RotateTo::create(0.01f, 10), DelayTime::create(0.02f),
                                              RotateTo::create(0.01f, 0)));
    });
    p.accepts = [part](MSSprite* plate) {
        return !plate->getIsBusy() && partCount(plate, part) == 0;
    };
    p.sound = sound;
    return p;
}

const std::vector<float> kDepthBars = {1.0f, 0.91f, 0.81f};
// Meat and noodles each go onto a meat plate that has none of theirs yet.
const ToppingRule kMeatTakes{kMeat, {}, {}, 1};
const ToppingRule kNoodleTakes{kNoodle, {}, {}, 1};

// A reset stops every picture of a grill, its flickering glow too: from a
// grill's first reset on, its glow stays shown at the opacity it had.
void stopGlow(MSSprite* grill) {
    forChildren(grill, slot::kKeepShown, [](Node* glow) { glow->stopAllActions(); });
}

// A row of grills or pans on the shared plating, its bar scaled for depth.
Station cookers(TruckLayer* layer, SpriteRow slots, int item, SpriteRow plates, int part,
                Plating* plating) {
    Station s = cookerRow(layer, slots, item, plates, part, plating);
    s.barScales = kDepthBars;
    return s;
}

// A topping grows in over 0.1 s while it hops once in place; its storage's
// pieces hop 0.02 s apart.
const ToppingMotion kToppingMotion{
    .hop = {.stagger = 0.02f},
    .entry = {.grow = 0.1f, .eased = false, .jumpTime = 0.2f, .jumpHeight = 20}};

// A growth from scale 0 while the piece hops once in place, shown first.
FiniteTimeAction* growAndHop(float grow, float hop) {
    return Sequence::create(Show::create(), Spawn::create(ScaleTo::create(grow, 1.0f),
                                                          JumpBy::create(hop, Vec2(0, 0), 20, 1)));
}

// The eggplant comes in with two motions at once: a quicker growth and hop
// (0.06 s and 0.1 s), started first, beside the toppings' own (0.1 s and
// 0.2 s).
void eggplantLands(MSSprite* plate) {
    for (MSSprite* piece : childrenTagged(plate, kEggplant)) {
        showPart(piece);
        piece->setScale(0);
        piece->runAction(growAndHop(0.06f, 0.1f));
        piece->runAction(growAndHop(0.1f, 0.2f));
    }
}

}  // namespace

// --- Grilled fish ----------------------------------------------------------------

void QorT13_MeatRoll::setupFish() {
    if (!owned(505)) return;
    createTPSprite(playArea, "QorT13MR_FishGrillBase.png", Vec2(239, 248), 6);
    // Each grill has a picture of its own. The plates' row follows the
    // grills: the one plate at a grill's z (the last, with the first grill)
    // still draws over it.
    const Vec2 grillAt[3] = {Vec2(221, 183), Vec2(254, 261), Vec2(281, 325)};
    for (int i = 0; i < 3; ++i) {
        fishGrills[i] = stationSprite(playArea, numbered("QorT13MR_FishGrill_", i + 1), grillAt[i],
                                      10 - i, i, t13station::kFishGrill1 + i);
        buildFishGrill(i);
    }
    fishPlates = spriteRow(kFishPlates, "QorT13MR_FishPlate", kFishPlateLayers);
    lockSlotsAbove(fishGrills, cfg(), 4);
    lockRow(kFishPlates, fishPlates, cfg());
    rawFish = storageOf(cfg(), "QorT13MR_FishRaw", 4, Vec2(142, 75), 1, t13station::kRawFishStorage,
                        -1, {}, 1);
    cabbage = storageOf(cfg(), "QorT13MR_FishCabbage", 3, Vec2(375, 179), 13,
                        t13station::kCabbageStorage, 10, {}, 1);
    eggplant = storageOf(cfg(), "QorT13MR_FishEggPlant", 7, Vec2(387, 270), 12,
                         t13station::kEggplantStorage, 11, {}, 1);
    mayo = storageOf(cfg(), "QorT13MR_FishMayo", 3, Vec2(416, 343), 11, t13station::kMayoStorage,
                     14, {}, 1);
    fishTapItems = {rawFish,       fishGrills[0], fishGrills[1], fishGrills[2], fishPlates[0],
                    fishPlates[1], fishPlates[2], cabbage,       eggplant,      mayo};

    SlotCooker::Hooks hooks;
    hooks.onStart = [this](MSSprite* grill, float t, float b, bool burning) {
        startFish(grill, t, b, burning);
    };
    hooks.onCooked = cookedFadesToBurnt;
    fishLine = SlotCooker(this, cfg(), 4, fishGrills, false, hooks);
    fishPlating = Plating(this, dropOnto(fishPlates, kFish, "EXTRA ITEM  ADD_COMMON.mp3"));
    registerFishStations();
}

// The grill's bed and glow lie under it, the fire flickers inside the bed's
// shape, and the fish pieces wait unseen on top.
void QorT13_MeatRoll::buildFishGrill(int i) {
    MSSprite* grill = fishGrills[i];
    const Vec2 centre = centreOf(grill);
    const std::string bed = keys::format("QorT13MR_FishGrillDown%d_0.png", i);
    MSSprite* under = MSSprite::create(bed);
    under->setPosition(centre);
    grill->addChild(under, -3, slot::kKeep);
    MSSprite* glow = MSSprite::create(keys::format("QorT13MR_FishGrillDown%d_1.png", i));
    glow->setPosition(centre);
    grill->addChild(glow, -2, slot::kKeepShown);
    randomFadeLoop(glow, 30, 240, 0.25f, true);
    ClippingNode* fire = pictureClip(grill, bed, centre, -1);
    emitter(fire, "QorT13_FishGrillFireRED.plist", Vec2(0, 0), 0, 1, -1, true);
    emitter(fire, "QorT13_FishGrillFireYELLOW.plist", Vec2(0, 0), 0, 1, -1, true);
    const Vec2 steamAt = centre + Vec2(0, -10);
    emitter(grill, SteamPlistData, steamAt, 2, 0.9f, slot::kSteam, false);
    emitter(grill, BurnPlistData, steamAt, 2, 0.9f, slot::kSmoke, false);
    const int tags[3] = {slot::kRaw, slot::kCooked, slot::kBurnt};
    for (int n = 1; n <= 3; ++n)
        cornerLayer(grill, numbered("QorT13MR_FishOnGrill", n), kFishOnGrill[i], 1, tags[n - 1],
                    false)
            ->setScale(kFishOnGrillScale[i]);
}

void QorT13_MeatRoll::startFish(MSSprite* grill, float t, float, bool) {
    const int i = grill->getIndex();
    const float s = kFishOnGrillScale[i];
    runAction(
        Sequence::create(DelayTime::create(0.2f), SoundAction::create("bbq_truck 3.mp3", t, 0)));
    forChildren(grill, slot::kSteam, [t](Node* steam) {
        auto* p = static_cast<ParticleSystem*>(steam);
        p->runAction(Sequence::create(
            DelayTime::create(0.1f * t), CallFunc::create([p] { p->resetSystem(); }),
            DelayTime::create(0.55f * t), CallFunc::create([p] { p->stopSystem(); })));
    });
    forChildren(grill, slot::kRaw, [i, s](Node* raw) {
        raw->stopAllActions();
        raw->setOpacity(255);
        raw->setScale(0);
        raw->setPosition(kFishOnGrill[i]);
        raw->setVisible(true);
        raw->runAction(
            Sequence::create(Spawn::create(EaseBackOut::create(ScaleTo::create(0.06f, s)),
                                           JumpBy::create(0.1f, Vec2(0, 0), 20, 1)),
                             CallFunc::create([raw, s] { fishJiggle(raw, s); })));
    });
    forChildren(grill, slot::kCooked, [i, s, t](Node* cooked) {
        fadeInOver(cooked, t);
        cooked->setPosition(kFishOnGrill[i]);
        cooked->setScale(s);
        fishJiggle(cooked, s);
    });
}

void QorT13_MeatRoll::registerFishStations() {
    Station storage = feedingStorage(this, rawFish, t13station::kFishGrill1, &fishLine);
    storage.startsOneSlot = true;
    // The raw fish squashes and its fish hop 0.05 s apart, whether or not a
    // grill is free.
    storage.tap = [this](MSSprite* item) {
        squash(item);
        // Only its two fish pictures hop, from home; the last picture stays.
        float delay = 0;
        int piece = 0;
        for (Node* c : item->getChildren()) {
            if (++piece > 2) break;
            restartLayer(c, centreOf(item), 255);
            c->runAction(Sequence::create(DelayTime::create(delay),
                                          JumpBy::create(0.2f, Vec2(0, 0), 20, 1)));
            delay += 0.05f;
        }
        if (fishLine.start() > 0)
            nextHintStep(item);
        else
            showNoSpace(item, 2, Vec2(0, 0));
    };
    stations.add(storage);
    stations.add(toppingTapRow(this, cabbage, rowOf(fishPlates), kCabbageRule, "extra item add.mp3",
                               kToppingMotion));
    Station egg = toppingTapRow(this, eggplant, rowOf(fishPlates), kEggplantRule, "cream add.mp3",
                                {.hop = kToppingMotion.hop, .look = eggplantLands});
    // The eggplant goes on with two sounds.
    egg.tap = [this, put = egg.tap](MSSprite* item) {
        const bool takes = !item->getIsBusy() && firstDish(rowOf(fishPlates), [](MSSprite* d) {
            return !d->getIsBusy() && kEggplantRule.accepts(d);
        });
        put(item);
        if (takes) playSound("extra item add.mp3", false);
    };
    stations.add(egg);
    // The mayo bottle pulses while its cap hops.
    stations.add(toppingTapRow(this, mayo, rowOf(fishPlates), kMayoRule, "topping add.mp3",
                               {.hop = {.time = 0.2f,
                                        .height = 30,
                                        .firstAtOnce = true,
                                        .from = 1,
                                        .to = 1,
                                        .body = StorageHop::Body::Pulse},
                                .entry = kToppingMotion.entry}));
    Station grills = cookers(this, fishGrills, 4, fishPlates, kFish, &fishPlating);
    grills.afterReset = [](MSSprite* grill) {
        stopGlow(grill);
        burntUnseen(grill);
    };
    stations.add(grills);
    stations.add(dishRow(this, rowOf(fishPlates), 5, true, "pick 2_common.mp3", kFishRules,
                         {{kFish, 8}, {kCabbage, 10}, {kEggplant, 11}, {kMayo, 14}}));
}

// --- Meat rolls --------------------------------------------------------------------

void QorT13_MeatRoll::setupMeat() {
    if (!owned(501)) return;
    const Vec2 grillAt[3] = {Vec2(867, 165), Vec2(836, 250), Vec2(809, 327)};
    const Vec2 panAt[3] = {Vec2(1036, 189), Vec2(991, 266), Vec2(953, 338)};
    // A grill and the pan beside it are built in turn: their particles update
    // in the order the play area holds them, each drawing from the shared
    // random source. The plates' row follows, drawn over the grill and the
    // pan at its z as before.
    for (int b = 0; b < 3; ++b) {
        meatGrills[b] = stationSprite(playArea, "QorT13MR_MeatGrill1.png", grillAt[b], 12 - b, b,
                                      t13station::kMeatGrill1 + b, kDepthScale[b]);
        buildMeatGrill(b);
        deepPans[b] = stationSprite(playArea, "QorT13MR_NoodleMaker1.png", panAt[b], 12 - b, b,
                                    t13station::kDeepPan1 + b, kDepthScale[b]);
        buildDeepPan(b);
    }
    meatPlates = spriteRow(kMeatPlates, "QorT13MR_MeatPlate", kMeatPlateLayers);
    lockSlotsAbove(meatGrills, cfg(), 1);
    lockSlotsAbove(deepPans, cfg(), 2);
    lockRow(kMeatPlates, meatPlates, cfg());
    rawNoodle = storageOf(cfg(), "QorT13MR_NoodleRaw", 6, Vec2(999, 93), 1,
                          t13station::kRawNoodleStorage, 9, {}, 1);
    rawMeat = storageOf(cfg(), "QorT13MR_MeatRaw", 6, Vec2(872, 65), 1, t13station::kRawMeatStorage,
                        -1, {}, 1);
    sauce = storageOf(cfg(), "QorT13MR_SchezwanSauce", 3, Vec2(746, 58), 1,
                      t13station::kSauceStorage, 15, {}, 1);
    meatTapItems = {sauce,         rawMeat,       rawNoodle,     meatPlates[0],
                    meatPlates[1], meatPlates[2], meatGrills[0], meatGrills[1],
                    meatGrills[2], deepPans[0],   deepPans[1],   deepPans[2]};

    SlotCooker::Hooks grill;
    grill.onStart = [this](MSSprite* g, float t, float b, bool burning) {
        startMeat(g, t, b, burning);
    };
    grill.onCooked = [this](MSSprite* g, float b, bool burning) {
        if (!burning) return;
        forChildren(g, slot::kBurnt, [](Node* c) { c->setPosition(Vec2(0, 0)); });
        fadeToBurnt(g, slot::kCooked, slot::kBurnt, b);
    };
    auto burnt = [](MSSprite* slot) {
        restartParticles(slot, slot::kSmoke);
        stopParticles(slot, slot::kSteam);
    };
    grill.onBurnt = burnt;
    meatLine = SlotCooker(this, cfg(), 1, meatGrills, false, grill);

    SlotCooker::Hooks pan;
    pan.onStart = [this](MSSprite* p, float t, float b, bool burning) {
        startNoodles(p, t, b, burning);
    };
    pan.onCooked = [this](MSSprite* p, float b, bool burning) { noodlesDone(p, b, burning); };
    pan.hintWhenCooked = false;
    pan.onBurnt = burnt;
    noodleLine = SlotCooker(this, cfg(), 2, deepPans, false, pan);

    meatPlating = Plating(this, dropOnto(meatPlates, kMeat, "EXTRA ITEM  ADD_COMMON.mp3"));
    noodlePlating = Plating(this, dropOnto(meatPlates, kNoodle, "CREAM ADD_COMMON.mp3"));
    registerMeatStations();
}

// Its pictures 2 to 13: the grill's parts and glow, its flame, steam and
// smoke between the glow and the rest, then raw, cooked and burnt meat.
void QorT13_MeatRoll::buildMeatGrill(int b) {
    MSSprite* grill = meatGrills[b];
    for (int n = 2; n <= 13; ++n) {
        const int tag = n <= 4    ? slot::kKeep
                        : n <= 7  ? slot::kRaw
                        : n <= 10 ? slot::kCooked
                                  : slot::kBurnt;
        MSSprite* part = cornerLayer(grill, numbered("QorT13MR_MeatGrill", n), Vec2(0, 0), 1,
                                     n == 3 ? slot::kKeepShown : tag, n <= 4);
        if (n != 3) continue;
        randomFadeLoop(part, 20, 240, 0.25f, true);
        emitter(grill, "QorT13_MeatGrill.plist", Vec2(90, 70), 1, 1, kFlame, true);
        emitter(grill, SteamPlistData, Vec2(95, 55), 2, 0.9f, slot::kSteam, false);
        emitter(grill, BurnPlistData, Vec2(95, 55), 2, 0.9f, slot::kSmoke, false);
    }
}

void QorT13_MeatRoll::buildDeepPan(int b) {
    MSSprite* pan = deepPans[b];
    cornerLayer(pan, "QorT13MR_NoodleMaker2.png", Vec2(16, 43), 1, slot::kRaw, false);
    cornerLayer(pan, "QorT13MR_NoodleMaker3.png", Vec2(16, 43), 1, slot::kCooked, false);
    cornerLayer(pan, "QorT13MR_NoodleMaker4.png", Vec2(15, 43), 1, kWater, false);
    cornerLayer(pan, "QorT13MR_NoodleMaker5.png", Vec2(16, 43), 1, slot::kBurnt, false);
    cornerLayer(pan, "QorT13MR_NoodleMaker6.png", Vec2(0, 0), 1, kPanSteam, false);
    emitter(pan, SteamPlistData, Vec2(60, 75), 2, 0.75f, slot::kSteam, false);
    emitter(pan, BurnPlistData, Vec2(60, 75), 2, 0.75f, slot::kSmoke, false);
    cornerLayer(pan, "QorT13MR_NoodleMaker7.png", Vec2(0, 0), 1, kPanLid, false);
}

void QorT13_MeatRoll::startMeat(MSSprite* grill, float t, float, bool) {
    runAction(SoundAction::create("bbq fire_truck 13.mp3", t, 0));
    restartParticles(grill, slot::kSteam);
    float p = 0;
    forChildren(grill, slot::kRaw, [t, &p](Node* raw) {
        raw->stopAllActions();
        raw->setOpacity(255);
        raw->setVisible(false);
        raw->setScale(0);
        raw->runAction(FadeOut::create(t));
        raw->runAction(Sequence::create(
            DelayTime::create(p), Show::create(),
            Spawn::create(ScaleTo::create(0.1f, 1.0f), JumpBy::create(0.15f, Vec2(0, 0), 20, 1)),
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
    const float s = kDepthScale[pan->getIndex()];
    runAction(SoundAction::create("noodles boil_truck 2.mp3", t, 0));
    Action* boil = Sequence::create(
        ScaleTo::create(0.1f, 0.8f * s, 1.2f * s), ScaleTo::create(0.1f, 1.2f * s, 0.8f * s),
        ScaleTo::create(0.1f, s), CallFunc::create([pan, s] {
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
                c->setOpacity(255);
                c->setVisible(false);
                c->runAction(c->getTag() == kWater ? frameLoop("QorT13MR_TNoodleWater", 1, 11)
                                                   : frameLoop("QorT13MR_TNoodleFrm", 1, 11));
                c->runAction(Sequence::create(DelayTime::create(0.15f), Show::create()));
                break;
            case kPanSteam:
                c->setOpacity(0);
                c->setVisible(true);
                c->runAction(Sequence::create(DelayTime::create(0.2f * t), FadeIn::create(0.5f * t),
                                              DelayTime::create(0.1f * t),
                                              FadeOut::create(0.2f * t)));
                break;
            case kPanLid:
                c->setOpacity(255);
                c->setVisible(false);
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
    pan->setScale(s);
    playSound("boil release_truck 25.mp3", false);
    squashWide(pan, s);
    for (Node* c : pan->getChildren()) {
        const int tag = c->getTag();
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
            c->setOpacity(0);
            c->setVisible(false);
        }
    }
    if (burning) fadeToBurnt(pan, slot::kCooked, slot::kBurnt, b);
}

void QorT13_MeatRoll::registerMeatStations() {
    stations.add(
        toppingTapRow(this, sauce, rowOf(meatPlates), kSauceRule, "cream add.mp3", kToppingMotion));
    // The raw meat and the raw noodles start their cookers; the storages
    // only take the tap's own squash.
    Station meat = feedingStorage(this, rawMeat, t13station::kMeatGrill1, &meatLine, kNoHop);
    meat.startsOneSlot = true;
    stations.add(meat);
    Station noodles = feedingStorage(this, rawNoodle, t13station::kDeepPan1, &noodleLine, kNoHop);
    noodles.startsOneSlot = true;
    stations.add(noodles);
    stations.add(dishRow(this, rowOf(meatPlates), 0, true, "pick 1_common.mp3", kMeatRules,
                         {{kMeat, 3}, {kNoodle, 9}, {kSauce, 15}}));
    Station grills = cookers(this, meatGrills, 1, meatPlates, kMeat, &meatPlating);
    grills.topping = &kMeatTakes;
    // The grill's flame burns on once its food has left.
    grills.afterReset = [](MSSprite* grill) {
        stopGlow(grill);
        restartParticles(grill, 1212);
        burntUnseen(grill);
    };
    stations.add(grills);
    Station pans = cookers(this, deepPans, 2, meatPlates, kNoodle, &noodlePlating);
    pans.topping = &kNoodleTakes;
    pans.afterReset = burntUnseen;
    stations.add(pans);
}
