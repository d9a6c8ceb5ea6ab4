// The meat roll kitchen's fish grills over a fire, fed from the raw fish,
// with their plates and the cabbage, eggplant and mayo toppings.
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
#include "trucks/framework/tap_motions.h"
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

// Where the fish lies on each grill and how large it is, both indexed by the grill's slot. The
// fish shrinks towards the back, from full size on slot 0 to 0.81 on slot 2.
const Vec2 kFishOnGrill[3] = {Vec2(20, 2), Vec2(16, 1), Vec2(18, 0)};
const float kFishOnGrillScale[3] = {1.0f, 0.91f, 0.81f};

// The fish plates, front to back, numbered from slot 0: the cabbage, the
// fish, the mayo and the eggplant.
const SpriteRowSpec kFishPlates{.picture = "QorT13MR_FishPlate1.png",
                                .at = {Vec2(539, 170), Vec2(542, 255), Vec2(548, 330)},
                                .scale = {1.0f, 0.9f, 0.8f},
                                .firstIdentity = t13station::kFishPlate1,
                                .z = {12, 11, 10},
                                .item = t13item::kFishPlate,
                                .firstSlot = 0};
constexpr DishLayer kFishPlateLayers[] = {{2, kCabbage, 1, kCentrePivot},
                                          {3, kFish, 1, kCentrePivot},
                                          {4, kMayo, 1, kCentrePivot},
                                          {5, kEggplant, 1, kCentrePivot}};

// For ever: a scale to `rest` plus a small random offset, every 0.2 s.
void fishJiggle(Node* n, float rest) {
    // The offset is drawn inside the callback, so each round gets a new one. It is added to the
    // fixed rest scale and not to the current one, so the offsets never pile up: at a rest of 0.81
    // the target stays between 0.79 and 0.83. The delay equals the scaling time, so one scaling
    // ends as the next begins.
    n->runAction(RepeatForever::create(
        Sequence::create(CallFunc::create([n, rest] {
                             const float r = float(Random::get().uniformReal(-0.02, 0.02));
                             n->runAction(ScaleTo::create(0.2f, rest + r));
                         }),
                         DelayTime::create(0.2f))));
}

// The eggplant comes in with two motions at once: a quicker growth and hop
// (0.06 s and 0.1 s), started first, beside the toppings' own (0.1 s and
// 0.2 s).
void eggplantLands(MSSprite* plate) {
    // The second entry is marked Alongside so that it joins the first instead of taking its place.
    // It leaves the hop time unset and so gets the default one, while both hops reach the same
    // height.
    enterPart(plate, kEggplant, growsHopping({.grow = 0.06f, .height = 20, .time = 0.1f}));
    PartEntry beside = growsHopping({.grow = 0.1f, .height = 20});
    beside.mark = EntryMark::Alongside;
    enterPart(plate, kEggplant, beside);
}

}  // namespace

// Builds the whole fish side in dependency order. The sprites come first, because the cooking line
// and the plating are made from the grill and plate rows; the stations come last, because they
// take the sprites, the line and the plating together.
void QorT13_MeatRoll::setupFish() {
    // Without the recipe nothing below is built: no grill, plate, storage or fish station.
    if (!owned(t13recipe::kGrilledFish)) return;
    createTPSprite(playArea, "QorT13MR_FishGrillBase.png", Vec2(239, 248), 6);
    // Each grill has a picture of its own. The plates' row follows the
    // grills: the one plate at a grill's z (the last, with the first grill)
    // still draws over it.
    const SpriteRowSpec grillRow{
        .at = {Vec2(221, 183), Vec2(254, 261), Vec2(281, 325)},
        .scale = {1.0f, 1.0f, 1.0f},
        .firstIdentity = t13station::kFishGrill1,
        .z = {10, 9, 8},
        .firstSlot = 0,
        .pictures = {"QorT13MR_FishGrill_1.png", "QorT13MR_FishGrill_2.png",
                     "QorT13MR_FishGrill_3.png"}};
    // The sprite has to be stored before buildFishGrill(i) runs, since that method reads it back
    // from fishGrills.
    for (int i = 0; i < 3; ++i) {
        fishGrills[i] = rowSprite(playArea, grillRow, i);
        buildFishGrill(i);
    }
    fishPlates = spriteRow(kFishPlates, "QorT13MR_FishPlate", kFishPlateLayers);
    lockSlotsAbove(fishGrills, cfg(), t13item::kFishGriller);
    lockRow(kFishPlates, fishPlates, cfg());
    // The raw fish names no lock item, unlike the three toppings below, so the recipe check above
    // is the only condition set on it here.
    rawFish = storageOf(cfg(), "QorT13MR_FishRaw", 4,
                        {.at = Vec2(142, 75), .z = 1, .identity = t13station::kRawFishStorage});
    cabbage = storageOf(cfg(), "QorT13MR_FishCabbage", 3,
                        {.at = Vec2(375, 179),
                         .z = 13,
                         .identity = t13station::kCabbageStorage,
                         .lockItem = t13item::kCabbage});
    eggplant = storageOf(cfg(), "QorT13MR_FishEggPlant", 7,
                         {.at = Vec2(387, 270),
                          .z = 12,
                          .identity = t13station::kEggplantStorage,
                          .lockItem = t13item::kEggplant});
    mayo = storageOf(cfg(), "QorT13MR_FishMayo", 3,
                     {.at = Vec2(416, 343),
                      .z = 11,
                      .identity = t13station::kMayoStorage,
                      .lockItem = t13item::kMayo});
    fishTapItems = {rawFish,       fishGrills[0], fishGrills[1], fishGrills[2], fishPlates[0],
                    fishPlates[1], fishPlates[2], cabbage,       eggplant,      mayo};

    // The hooks are filled in before the line is constructed with them. onStart leads to
    // startFish, which animates the grill that was just fed.
    SlotCooker::Hooks hooks;
    hooks.onStart = [this](MSSprite* grill, float t, float b, bool burning) {
        startFish(grill, t, b, burning);
    };
    hooks.onCooked = cookedFadesToBurnt;
    fishLine = SlotCooker(this, cfg(), t13item::kFishGriller, fishGrills, hooks);
    // The row and the part named here must agree with the output given to the cookers in
    // registerFishStations, which also names fishPlates and kFish.
    fishPlating = Plating(this, dropOnto(fishPlates, kFish, "EXTRA ITEM  ADD_COMMON.mp3"));
    registerFishStations();
}

// The grill's bed and glow lie under it, the fire flickers inside the bed's
// shape, and the fish pieces wait unseen on top.
void QorT13_MeatRoll::buildFishGrill(int i) {
    // The layers stack by z around the grill's own picture: bed at -3, glow at -2, fire at -1,
    // then the fish at 1 and the steam and smoke at 2. A child with a negative z is drawn behind
    // its parent.
    MSSprite* grill = fishGrills[i];
    const Vec2 centre = centreOf(grill);
    // The bed pictures are numbered from 0, whereas the grill pictures are numbered from 1: slot 0
    // pairs FishGrillDown0_0 with FishGrill_1. The same bed picture serves again below as the
    // shape that clips the fire.
    const std::string bed = keys::format("QorT13MR_FishGrillDown%d_0.png", i);
    MSSprite* under = MSSprite::create(bed);
    under->setPosition(centre);
    grill->addChild(under, -3, slot::kKeep);
    MSSprite* glow = MSSprite::create(keys::format("QorT13MR_FishGrillDown%d_1.png", i));
    glow->setPosition(centre);
    grill->addChild(glow, -2, slot::kKeepShown);
    randomFadeLoop(glow, 30, 240, 0.25f, true);
    ClippingNode* fire = pictureClip(grill, bed, centre, -1);
    emitter(fire, "QorT13_FishGrillFireRED.plist", {.running = true});
    emitter(fire, "QorT13_FishGrillFireYELLOW.plist", {.running = true});
    const Vec2 steamAt = centre + Vec2(0, -10);
    // Unlike the fire, the steam and smoke are not asked to run at once. startFish finds the steam
    // by its tag and starts it when cooking begins.
    emitter(grill, SteamPlistData, {.at = steamAt, .z = 2, .scale = 0.9f, .tag = slot::kSteam});
    emitter(grill, BurnPlistData, {.at = steamAt, .z = 2, .scale = 0.9f, .tag = slot::kSmoke});
    const int tags[3] = {slot::kRaw, slot::kCooked, slot::kBurnt};
    // Picture 1 is the raw fish, 2 the cooked and 3 the burnt, so picture n takes tags[n - 1]. All
    // three share one place and scale, which lets one picture fade over another without a visible
    // jump.
    for (int n = 1; n <= 3; ++n)
        cornerLayer(grill, numbered("QorT13MR_FishOnGrill", n),
                    {.at = kFishOnGrill[i], .z = 1, .tag = tags[n - 1], .visible = false})
            ->setScale(kFishOnGrillScale[i]);
}

// Restarts the grill's steam, raw and cooked pictures for a cooking time of t seconds. The two
// unnamed arguments, passed on by the onStart hook, have no effect here.
void QorT13_MeatRoll::startFish(MSSprite* grill, float t, float, bool) {
    const int i = grill->getIndex();
    const float s = kFishOnGrillScale[i];
    // The sound is delayed by an action on the kitchen, not on the grill, so stopping the grill's
    // own actions does not cancel it.
    runAction(
        Sequence::create(DelayTime::create(0.2f), SoundAction::create("bbq_truck 3.mp3", t, 0)));
    // Steam rises from 10% to 65% of the cooking time: for t = 10 it starts after 1 s and stops at
    // 6.5 s. The cast relies on every child tagged kSteam being a particle system, as
    // buildFishGrill makes it.
    forChildren(grill, slot::kSteam, [t](Node* steam) {
        auto* p = static_cast<ParticleSystem*>(steam);
        p->runAction(Sequence::create(
            DelayTime::create(0.1f * t), CallFunc::create([p] { p->resetSystem(); }),
            DelayTime::create(0.55f * t), CallFunc::create([p] { p->stopSystem(); })));
    });
    forChildren(grill, slot::kRaw, [i, s](Node* raw) {
        // The jiggle of an earlier fish repeats for ever, so it must be stopped before the scale
        // is set to 0, or it would go on changing the scale during the new growth.
        raw->stopAllActions();
        raw->setOpacity(255);
        raw->setScale(0);
        raw->setPosition(kFishOnGrill[i]);
        raw->setVisible(true);
        // The growth and the hop start together, and the spawn lasts as long as the longer of
        // them, the 0.1 s hop. The jiggle waits for both, because it drives the same scale as the
        // growth.
        raw->runAction(Sequence::create(
            Spawn::create(EaseBackOut::create(ScaleTo::create(0.06f, s)), hopInPlace(20, 0.1f)),
            CallFunc::create([raw, s] { fishJiggle(raw, s); })));
    });
    // The cooked picture has no growth of its own: it takes its final place and scale at once and
    // jiggles from the start, while its fade over the full time t turns the raw fish into the
    // cooked one gradually.
    forChildren(grill, slot::kCooked, [i, s, t](Node* cooked) {
        fadeInOver(cooked, t);
        cooked->setPosition(kFishOnGrill[i]);
        cooked->setScale(s);
        fishJiggle(cooked, s);
    });
}

namespace {

// A fish grill at rest: its glow stopped, its burnt pictures unseen.
void fishGrillAtRest(MSSprite* grill) {
    stopGlow(grill);
    burntUnseen(grill);
}

}  // namespace

// The raw fish squashes and its fish hop 0.05 s apart, whether or not a
// grill is free.
void QorT13_MeatRoll::rawFishTap(MSSprite* item) {
    squash(item);
    // Only its two fish pictures hop, from home; the last picture stays.
    float delay = 0;
    // Pieces are counted in child order, so the two fish must stay the first children of the
    // storage. The first hops at 0 s and the second at 0.05 s. Each is put back at the centre
    // before its hop, so quick repeated taps do not shift it.
    int piece = 0;
    for (Node* c : item->getChildren()) {
        if (++piece > 2) break;
        restartLayer(c, centreOf(item), 255);
        c->runAction(Sequence::create(DelayTime::create(delay), hopInPlace()));
        delay += 0.05f;
    }
    // The lesson moves on only when the line reports a positive result. Otherwise the no-space
    // sign appears and the step stays.
    if (fishLine.start() > 0)
        nextHintStep(item);
    else
        showNoSpace(item, 2, Vec2(0, 0));
}

// Joins the parts into one path: a tap on the raw fish feeds fishLine, a grill's fish goes through
// fishPlating onto a plate, the toppings are added there, and the plate is served. The line and
// the plating are handed over by address, so both must already be set up and must stay in place.
void QorT13_MeatRoll::registerFishStations() {
    stations.add(feedStorageLessonWhenFed(
        this, {.storage = rawFish,
               .feeds = {.station = t13station::kFishGrill1, .oneSlot = true},
               .line = &fishLine,
               .tap = [this](MSSprite* item) { rawFishTap(item); }}));
    // The cabbage uses kToppingMotion whole, the eggplant only its hop and the mayo only its
    // entry, so a change to that constant reaches each of them differently.
    stations.add(toppingTapRow(this, {.storage = cabbage,
                                      .dishes = fishPlates,
                                      .rule = kCabbageRule,
                                      .sound = "extra item add.mp3",
                                      .motion = kToppingMotion}));
    // The eggplant goes on with two sounds.
    stations.add(toppingTapRow(this, {.storage = eggplant,
                                      .dishes = fishPlates,
                                      .rule = kEggplantRule,
                                      .sound = "cream add.mp3",
                                      .motion = {.hop = kToppingMotion.hop, .look = eggplantLands},
                                      .then = [](MSSprite*, MSSprite* dish) {
                                          // The dish is tested first, so the second sound is
                                          // skipped when the tap yields no plate.
                                          if (dish) playSound("extra item add.mp3", false);
                                      }}));
    // The mayo bottle pulses while its cap hops.
    stations.add(toppingTapRow(this, {.storage = mayo,
                                      .dishes = fishPlates,
                                      .rule = kMayoRule,
                                      .sound = "topping add.mp3",
                                      .motion = {.hop = {.time = 0.2f,
                                                         .height = 30,
                                                         .firstAtOnce = true,
                                                         .from = 1,
                                                         .to = 1,
                                                         .body = StorageHop::Body::Pulse},
                                                 .entry = kToppingMotion.entry}}));
    // fishGrillAtRest runs after the slot's reset, so the glow and the burnt pictures do not carry
    // over to the next fish.
    stations.add(cookers(this, {.slots = fishGrills,
                                .item = t13item::kFishGriller,
                                .plating = &fishPlating,
                                .reset = {.after = fishGrillAtRest},
                                .output = {.targets = rowOf(fishPlates), .part = kFish}}));
    // Each part shown on a plate is matched to the item it stands for; the fish is entered as
    // kFishRaw, the item of its raw form. A new topping needs an entry here as well as a layer in
    // kFishPlateLayers.
    stations.add(dishRow(this, {.dishes = fishPlates,
                                .item = t13item::kFishPlate,
                                .dish = {.pickUpSound = "pick 2_common.mp3",
                                         .rules = &kFishRules,
                                         .partItems = {{kFish, t13item::kFishRaw},
                                                       {kCabbage, t13item::kCabbage},
                                                       {kEggplant, t13item::kEggplant},
                                                       {kMayo, t13item::kMayo}}}}));
}
