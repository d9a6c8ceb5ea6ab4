// The kabab kitchen's kabab station: the rice starts a kabab in the first
// free cooker, a cooked kabab goes onto the first free plate, and tomato,
// chocolate syrup and onion go on a plate that holds a kabab.
#include "core/custom_actions.h"
#include "core/globals.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/looks.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/framework/station_parts.h"
#include "trucks/t25_kabab/t25_cfg.h"
#include "trucks/t25_kabab/t25_item_ids.h"
#include "trucks/t25_kabab/t25_kabab.h"
#include "trucks/t25_kabab/t25_kitchen_parts.h"
#include "trucks/t25_kabab/t25_looks.h"
#include "trucks/t25_kabab/t25_station_ids.h"

using namespace engine;
using namespace t25parts;
using namespace t25station;
using namespace t25looks;

namespace {

// Home scale of each cooker by slot, the same three numbers as cookerRow's scale below. stopAtHome
// needs them because its default of 1 would leave the second and third cookers too large, so
// change both lists together.
const float kCookerScale[3] = {1.0f, 0.88f, 0.78f};

}  // namespace

void QorT25_Kabab::setupKabab() {
    // Without this recipe nothing of the kabab side is built: the sprite pointers stay null,
    // kababItems stays empty and no kabab station is registered. Code that reads these members has
    // to allow for that, as buildTutorials does when it measures a cooker.
    if (!owned(t25recipe::kKababTabeli)) return;
    riceStorage = storageOf(cfg(), "QorT25KBRice", 3,
                            {.at = Vec2(440, 42), .z = 3, .identity = kRiceStorage});
    chocoStorage = storageOf(cfg(), "QorT25KBChoco", 5,
                             {.at = Vec2(577, 27),
                              .z = 3,
                              .identity = kChocoStorage,
                              .lockItem = t25item::kChocolateSyrup});
    stayStill(chocoStorage, {2, 3, 4}, "NoJump");
    onionStorage = storageOf(
        cfg(), "QorT25KBOnion", 4,
        {.at = Vec2(706, 323), .z = 8, .identity = kOnionStorage, .lockItem = t25item::kOnion});
    stayStill(onionStorage, {4}, "NoJump");
    tomatoStorage = storageOf(
        cfg(), "QorT25KBTomato", 8,
        {.at = Vec2(724, 189), .z = 9, .identity = kTomatoStorage, .lockItem = t25item::kTomato});

    // The row recedes: each slot stands higher, is drawn smaller and has a lower z, so a nearer
    // cooker covers the one behind it.
    const SpriteRowSpec cookerRow{.picture = "QorT25KBCooker1.png",
                                  .at = {Vec2(431, 128), Vec2(445, 221), Vec2(454, 305)},
                                  .scale = {1.0f, 0.88f, 0.78f},
                                  .firstIdentity = kKababCooker1,
                                  .z = {12, 11, 10},
                                  .firstSlot = 0};
    // Picture n takes tags[n - 2]: 2 and 3 are raw, 4 and 5 the two stages, 6 cooked, 7 burnt, 8
    // the layer that stays and 9 the top. Only picture 8 shows at first. kababCooking finds the
    // layers by these tags, so the order of the table must follow the picture numbers.
    for (int j = 0; j < 3; ++j) {
        MSSprite* cooker = rowSprite(playArea, cookerRow, j);
        cooker->setAnchorPoint(Vec2(0.65f, 0.1f));
        const int tags[8] = {slot::kRaw,    slot::kRaw,   kStageOne,   kStageTwo,
                             slot::kCooked, slot::kBurnt, slot::kKeep, kTop};
        for (int n = 2; n <= 9; ++n)
            cornerLayer(cooker, numbered("QorT25KBCooker", n),
                        {.z = n == 9 ? 10 : 1,
                         .tag = tags[n - 2],
                         .visible = n == 8,
                         .anchor = Vec2(0.5f, 0)});
        // Steam and smoke sit at z 5, above the food layers at z 1 and below the top layer at z
        // 10.
        emitter(cooker, SteamPlistData,
                {.at = Vec2(92, 66), .z = 5, .scale = 0.8f, .tag = slot::kSteam});
        emitter(cooker, BurnPlistData,
                {.at = Vec2(92, 66), .z = 5, .scale = 0.8f, .tag = slot::kSmoke});
        kababCookers[j] = cooker;
    }

    const SpriteRowSpec plateRow{.picture = "QorT25KBPlate1.png",
                                 .at = {Vec2(574, 162), Vec2(574, 258), Vec2(574, 345)},
                                 .scale = {1.0f, 0.9f, 0.8f},
                                 .firstIdentity = kKababPlate1,
                                 .z = {9, 8, 7},
                                 .firstSlot = 0};
    // Several pictures share a tag so that one topping brings them all: pictures 3 and 4 are the
    // syrup, 5 to 7 the tomato, while the kabab (2) and the onion (8) have one each. All start
    // hidden, and a part's tag is what the topping and recipe rules go by.
    for (int k = 0; k < 3; ++k) {
        MSSprite* plate = rowSprite(playArea, plateRow, k);
        const int tags[7] = {kKabab, kChoco, kChoco, kTomato, kTomato, kTomato, kOnion};
        for (int n = 2; n <= 8; ++n)
            cornerLayer(plate, numbered("QorT25KBPlate", n),
                        {.z = 1, .tag = tags[n - 2], .visible = false, .anchor = Vec2(0.5f, 0)});
        kababPlates[k] = plate;
    }
    kababItems = {kababPlates[0],  kababPlates[1], kababPlates[2], chocoStorage,
                  riceStorage,     onionStorage,   tomatoStorage,  kababCookers[0],
                  kababCookers[1], kababCookers[2]};
    // Both calls hand on the cookers, plates and storages made above, so they have to come after
    // the two loops.
    setupKababLine();
    registerKababStations();
}

// The cookers cook the kabab; the plating pops it onto the first plate free.
void QorT25_Kabab::setupKababLine() {
    SlotCooker::Hooks cook;
    cook.onStart = [this](MSSprite* s, float t, float, bool) { kababCooking(s, t); };
    // When the kabab is going to burn, this hook only starts the fade to the burnt layer over b
    // and does not end the shaking; onBurnt does that. When it cannot burn, onBurnt is no help, so
    // the shaking has to end here.
    cook.onCooked = [this](MSSprite* s, float b, bool burning) {
        if (burning)
            fadeToBurnt(s, slot::kCooked, slot::kBurnt, b);
        else
            // It never burns: the shaking ends, at its own size rather than
            // mid-squash.
            stopAtHome(s, kCookerScale[s->getIndex()]);
    };
    cook.onBurnt = [](MSSprite* s) {
        burntStartsSmoke(s);
        stopAtHome(s, kCookerScale[s->getIndex()]);
    };
    kababLine = SlotCooker(this, cfg(), t25item::kKababCooker, kababCookers, cook);
    Plating::Params plate;
    plate.targets = rowOf(kababPlates);
    // Only the parts tagged kKabab are popped in; the topping layers stay hidden until their own
    // storages are tapped.
    plate.show = [](MSSprite* p, MSSprite*) { popParts(p, kKabab); };
    kababPlating = Plating(this, plate);
}

void QorT25_Kabab::registerKababStations() {
    // The rice storage makes no move of its own beyond the tap's squash.
    stations.add(
        feedStorageLessonWhenFed(this, {.storage = riceStorage,
                                        .feeds = {.station = kKababCooker1, .oneSlot = true},
                                        .line = &kababLine,
                                        .hop = kNoHop}));
    // The output names the same plates and the same part as the plating in setupKababLine. The two
    // have to agree, or the row would describe a dish other than the one the plating shows.
    stations.add(cookerRow(this, {.slots = kababCookers,
                                  .item = t25item::kKababCooker,
                                  .plating = &kababPlating,
                                  .output = {.targets = rowOf(kababPlates), .part = kKabab},
                                  .cooking = {.barScale = 1.0f}}));
    // A topping that went on tells the lesson its storage was tapped.
    stations.add(toppingTapRow(this, {.storage = tomatoStorage,
                                      .dishes = kababPlates,
                                      .rule = kTomatoRule,
                                      .sound = "extra item add.mp3",
                                      .motion = kHoppingLayerMotion,
                                      .lesson = ToppingLesson::Tapped}));
    // The syrup asks only for a kabab on the plate, not for tomato. A plate with kabab and syrup
    // but no tomato matches no row of kKababRules, so it is no dish until the tomato is added. The
    // onion below behaves the same way.
    stations.add(toppingTapRow(this, {.storage = chocoStorage,
                                      .dishes = kababPlates,
                                      .rule = kChocoRule,
                                      .sound = "cream add.mp3",
                                      .motion = kHoppingLayerMotion,
                                      .lesson = ToppingLesson::Tapped}));
    stations.add(toppingTapRow(this, {.storage = onionStorage,
                                      .dishes = kababPlates,
                                      .rule = kOnionRule,
                                      .sound = "extra item add.mp3",
                                      .motion = kHoppingLayerMotion,
                                      .lesson = ToppingLesson::Tapped}));
    // The parts on the plate pick the recipe: kabab, tomato and onion without syrup give 504, and
    // adding the syrup turns that into 505. In partItems the kabab part is paired with the rice
    // item, while each topping is paired with its own.
    stations.add(dishRow(this, {.dishes = kababPlates,
                                .item = t25item::kKababPlate,
                                .dish = {.pickUpSound = "pick 1_common.mp3",
                                         .rules = &kKababRules,
                                         .partItems = {{kKabab, t25item::kRice},
                                                       {kTomato, t25item::kTomato},
                                                       {kChoco, t25item::kChocolateSyrup},
                                                       {kOnion, t25item::kOnion}}}}));
    // Cookers and plates are locked by separate items, so one row can have more open slots than
    // the other.
    lockSlotsAbove(kababCookers, cfg(), t25item::kKababCooker);
    lockSlotsAbove(kababPlates, cfg(), t25item::kKababPlate);
}

// Over the cooking the raw kabab fades through its two stages into the
// cooked one, and the lid swings down into place.
void QorT25_Kabab::kababCooking(MSSprite* cooker, float t) {
    runAction(SoundAction::create("liquid boil_truck 3.mp3", t, 0));
    restartParticles(cooker, slot::kSteam);
    // The fades overlap so that one layer comes in as the last goes out. With t = 10, f is 3: raw
    // fades out over 0 to 3 while stage one fades in, stage one gives way to stage two over 3 to
    // 6, and stage two to the cooked layer over 6 to 10. The shares 0.3, 0.3 and 0.4 must add up
    // to 1 for the cooked layer to be full when the time is up.
    const float f = 0.3f * t;
    for (Node* n : cooker->getChildren()) {
        auto* c = dynamic_cast<MSSprite*>(n);
        if (!c) continue;
        const int tag = c->getTag();
        if (tag == kTop) {
            // The last swing is stopped first so it cannot pull against the new one. The top
            // starts tilted by 40 degrees and 40 units up, and lands after a twentieth of the
            // time, 0.5 s when t is 10.
            c->stopAllActions();
            c->setRotation(40);
            c->setPosition(Vec2(0, 40));
            c->setVisible(true);
            c->runAction(Spawn::create(RotateTo::create(0.05f * t, 0),
                                       MoveTo::create(0.05f * t, Vec2(0, 0))));
            continue;
        }
        // The burnt layer and the one that stays are left as they are.
        if (tag != slot::kRaw && tag != kStageOne && tag != kStageTwo && tag != slot::kCooked)
            continue;
        // Raw starts opaque and the later layers clear, so that only raw is seen at the start.
        prepare(c, tag == slot::kRaw ? 255 : 0);
        c->setPosition(Vec2(0, 0));
        // All four layers grow from nothing together within 0.1 s, so the later ones already have
        // their full size when they fade in.
        c->setScale(0);
        c->runAction(ScaleTo::create(0.1f, 1));
        if (tag == slot::kRaw)
            c->runAction(FadeOut::create(f));
        else if (tag == kStageOne)
            c->runAction(Sequence::create(FadeIn::create(f), FadeOut::create(f)));
        else if (tag == kStageTwo)
            c->runAction(Sequence::create(DelayTime::create(f), FadeIn::create(f),
                                          FadeOut::create(0.4f * t)));
        else
            fadeAfter(c, 0.6f * t, 0.4f * t, 255);
    }
    // The shake takes the cooker's present scale as its home, which is why both end hooks put the
    // cooker back at its own size. The second cooker, at 0.88, swings between about 0.915 by 0.845
    // and the reverse.
    shake(cooker, 0.07f, 1.04f, 0.96f);
}
