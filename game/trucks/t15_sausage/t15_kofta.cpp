// The sausage kitchen's kofta station: the raw kofta storage, three pans, the
// kofta plates, the red-sauce pot that cooks into the sauce bowl, and lemon.
#include "core/globals.h"
#include "core/item.h"
#include "core/popup_effects.h"
#include "core/sound.h"
#include "core/tap_test.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/random.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/looks.h"
#include "trucks/framework/row_specs.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/framework/station_parts.h"
#include "trucks/framework/tap_motions.h"
#include "trucks/framework/topping_rules.h"
#include "trucks/t15_sausage/t15_cfg.h"
#include "trucks/t15_sausage/t15_item_ids.h"
#include "trucks/t15_sausage/t15_kitchen_parts.h"
#include "trucks/t15_sausage/t15_looks.h"
#include "trucks/t15_sausage/t15_sausage.h"
#include "trucks/t15_sausage/t15_station_ids.h"

using namespace engine;
using namespace t15parts;
using namespace t15looks;

namespace {

// Red sauce lands turning.
const PartEntry kSauceLands = landsTurning();

// Kofta lands on a plate: its six pieces wait 50 above the plate's corner
// (the pieces cover the plate from it) at scale 0; pieces 2 to 5 hop down
// onto it, 40 high in 0.3 s, as they grow in 0.15 s, 0.05 s apart; pieces 1
// and 6 stand on their place and take full size at once when the others
// have all started (0.2 s).
const PartEntry kKoftaHopsDown{.place = {.at = Vec2(0, 50)}, .motion = [](MSSprite*) {
                                   return Spawn::create(ScaleTo::create(0.15f, 1, 1),
                                                        JumpTo::create(0.3f, Vec2(0, 0), 40, 1));
                               }};
void koftaLands(MSSprite* plate) {
    std::vector<MSSprite*> pieces;
    for (Node* child : plate->getChildren())
        if (auto* piece = dynamic_cast<MSSprite*>(child); piece && piece->getTag() == kKofta)
            pieces.push_back(piece);
    float delay = 0;
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        MSSprite* piece = pieces[k];
        if (k > 0 && k + 1 < pieces.size()) {
            enterPart(piece, kKoftaHopsDown.after(delay));
            delay += 0.05f;
            continue;
        }
        enterPart(piece, {.place = {.at = Vec2(0, 0)}});
        piece->setScale(0);
        piece->runAction(Sequence::create(DelayTime::create(0.2f), ScaleTo::create(0, 1)));
    }
}

// The rows, front to back.
// clang-format off
// picture, where, scale, first identity, z, upgrade item
const SpriteRowSpec kPans{.picture = "QorT15_KoftaPan0.png", .at = {Vec2(236, 163), Vec2(270, 248), Vec2(303, 324)}, .scale = {1.0f, 0.9f, 0.8f}, .firstIdentity = t15station::kKoftaPan1, .z = {4, 3, 2}, .item = t15item::kKoftaPan};
const SpriteRowSpec kPlates{.picture = "QorT15_KoftaPlate0.png", .at = {Vec2(530, 152), Vec2(533, 246), Vec2(534, 330)}, .scale = {1.0f, 0.9f, 0.8f}, .firstIdentity = t15station::kKoftaPlate1, .z = {4, 3, 2}, .item = t15item::kKoftaPlate};
// The kofta plate's twelve parts and the points they grow and turn about:
// five lemon slices, six kofta pieces, the red sauce.
constexpr DishLayer kPlateLayers[] = {
    {1, kLemon, 0, kCentrePivot},
    {2, kLemon, 2, {0.76f, 0.33f}},
    {3, kLemon, 2, {0.55f, 0.21f}},
    {4, kLemon, 2, {0.17f, 0.43f}},
    {5, kLemon, 0, {0.29f, 0.37f}},
    {6, kKofta, 0, kCentrePivot},
    {7, kKofta, 0, {0.23f, 0.67f}},
    {8, kKofta, 0, {0.43f, 0.79f}},
    {9, kKofta, 0, {0.65f, 0.78f}},
    {10, kKofta, 0, {0.78f, 0.6f}},
    {11, kKofta, 0, kCentrePivot},
    {12, kRedSauce, 0, {0.5f, 0.47f}},
};
// clang-format on

// A pan's start: the kofta's tray and pieces in the frying oil.
void koftaFryStart(MSSprite* pan, float t) {
    restartParticles(pan, slot::kSteam);
    restartParticles(pan, kBubbles);
    for (MSSprite* back : childrenTagged(pan, kItemBack)) {
        back->stopAllActions();
        back->setOpacity(255);
        back->setVisible(true);
        back->setScale(0.7f);
        back->runAction(ScaleTo::create(0.5f * t, 1.0f));
        float delay = 0;
        // Each piece shakes about the tray's middle: put back there first,
        // so a shake stopped half-way never shifts the next one.
        const Vec2 middle = centreOf(back);
        for (MSSprite* raw : childrenTagged(back, slot::kRaw)) {
            raw->stopAllActions();
            raw->setOpacity(150);
            raw->setScale(1);
            raw->setPosition(middle);
            raw->setVisible(false);
            raw->runAction(FadeTo::create(0.4f * t, 255));
            raw->runAction(Sequence::create(DelayTime::create(delay), Show::create(),
                                            CallFunc::create([raw] { wobble(raw); })));
            delay += 0.01f * t;
            for (MSSprite* cooked : childrenTagged(raw, slot::kCooked)) {
                fadeInOver(cooked, t);
                cooked->setScale(1);
            }
        }
    }
}

// A kofta pan's pictures: its rim, its oil, the tray of six pieces with
// their cooked and burnt looks, and the bubbles, steam and smoke over the oil.
void dressKoftaPan(MSSprite* pan) {
    layerOn(pan, "QorT15_KoftaPan1.png", {.z = 3, .tag = slot::kKeep});
    // The oil's place (64, 86) is the top edge of the 116 x 84 pan: its frames
    // are twice as tall as the oil reaches down, and draw the oil in the pan
    // below that edge (their upper half, over the next pan, is clear), a
    // little wider and narrower in turn as they play; the pieces lie on it.
    MSSprite* oil = layerOn(pan, "QorT15_KoftaPanOilAnim0.png", {.tag = slot::kKeepShown});
    oil->setPosition(Vec2(64, 86));
    MSSprite* back = layerOn(pan, "QorT15_KoftaInPan_ItemBack.png",
                             {.z = 1, .tag = kItemBack, .visible = false});
    for (int m = 0; m < 6; ++m) {
        MSSprite* raw = layerOn(back, numbered("QorT15_KoftaInPan_Raw", m),
                                {.tag = slot::kRaw, .visible = false});
        layerOn(raw, numbered("QorT15_KoftaInPan_Ready", m),
                {.tag = slot::kCooked, .visible = false});
        layerOn(raw, numbered("QorT15_KoftaInPan_Burn", m),
                {.tag = slot::kBurnt, .visible = false});
    }
    const Vec2 oilAt = oil->getPosition();
    emitter(pan, "QorT15_KoftaPanOilBubbleLess.plist", {.at = oilAt, .tag = kCalmBubbles});
    emitter(pan, "QorT15_KoftaPanOilBubble.plist", {.at = oilAt, .z = 2, .tag = kBubbles});
    emitter(pan, SteamPlistData, {.at = oilAt - Vec2(0, 10), .z = 2, .tag = slot::kSteam});
    emitter(pan, BurnPlistData, {.at = oilAt - Vec2(0, 10), .z = 2, .tag = slot::kSmoke});
}

// An empty kofta pan: the tray and its pieces hidden and still, the calm
// oil bubbling.
void koftaPanEmpty(MSSprite* pan) {
    for (MSSprite* back : childrenTagged(pan, kItemBack))
        for (MSSprite* raw : childrenTagged(back, slot::kRaw)) {
            raw->stopAllActions();
            raw->setVisible(false);
            for (int tag : {slot::kCooked, slot::kBurnt})
                for (MSSprite* look : childrenTagged(raw, tag)) {
                    look->stopAllActions();
                    look->setVisible(false);
                }
        }
    restartParticles(pan, kCalmBubbles);
    stopParticles(pan, slot::kSmoke);
}

// The red-sauce pot at rest: the ladle home, the ingredients back, no
// bubbles, no steam.
void saucePotAtRest(MSSprite* p) {
    p->setVisible(true);
    forChildren(p, kLadle, [](Node* l) {
        l->stopAllActions();
        l->setPosition(kLadleAt);
        l->setRotation(0);
    });
    forChildren(p, kPotItem, [](Node* item) {
        item->stopAllActions();
        item->setOpacity(255);
        item->setVisible(true);
    });
    forChildren(p, kPotBubble, [](Node* b) { b->setVisible(false); });
    stopParticles(p, slot::kSteam);
}

}  // namespace

void QorT15_Sausage::setUpKofta() {
    if (!owned(t15recipe::kKofta)) return;
    koftaRawStorage = storageOf(
        cfg(), "QorT15_KoftaRaw", 8,
        {.at = Vec2(249, 57), .z = 1, .identity = t15station::kKoftaRawStorage, .first = 0});
    pieceOrder(koftaRawStorage, {1, 0, 0, 0, 0, 0, 0, 0});
    lemonStorage = storageOf(cfg(), "QorT15_KoftaLemon", 10,
                             {.at = Vec2(424, 303),
                              .z = 2,
                              .identity = t15station::kLemonStorage,
                              .lockItem = t15item::kLemon,
                              .first = 0});
    pieceOrder(lemonStorage, {0, 1, 0, 0, 0, 0, 0, 0, 0, 0});
    sauceBowl = stationSprite(playArea, "QorT15_KoftaSauceBowl0.png",
                              {.at = Vec2(393, 199), .z = 2, .identity = t15station::kSauceBowl});
    const Vec2 portionPivots[3] = {Vec2(0.52f, 0.78f), Vec2(0.73f, 0.48f), Vec2(0.3f, 0.43f)};
    for (int n = 1; n <= 3; ++n)
        sauceBowlPortions[n - 1] =
            cornerLayer(sauceBowl, numbered("QorT15_KoftaSauceBowl", n),
                        {.tag = kPortion, .visible = false, .anchor = portionPivots[n - 1]});
    setUpSaucePot();

    koftaPans = spriteRow(kPans);
    for (MSSprite* pan : koftaPans) dressKoftaPan(pan);
    koftaPlates = spriteRow(kPlates, "QorT15_KoftaPlate", kPlateLayers);
    koftaItems = {koftaRawStorage, koftaPans[0],   koftaPans[1], koftaPans[2], koftaPlates[0],
                  koftaPlates[1],  koftaPlates[2], sauceBowl,    saucePot,     lemonStorage};

    startKoftaPans();
    registerKoftaStations();
    for (MSSprite* pan : koftaPans) resetItem(pan);
    lockRow(kPans, koftaPans, cfg());
    lockRow(kPlates, koftaPlates, cfg());
    for (MSSprite* pan : koftaPans) {
        if (pan->getOpacity() == 255)
            forChildren(pan, slot::kKeepShown, [](Node* oil) {
                oil->runAction(frameLoop("QorT15_KoftaPanOilAnim", 0, 10, 0.08f));
            });
    }
}

// What a pan does as its kofta fries, burns and flies to a plate.
void QorT15_Sausage::startKoftaPans() {
    SlotCooker::Hooks hooks;
    hooks.cookSound = "deep fry_truck 1.mp3";
    hooks.onStart = [](MSSprite* pan, float t, float, bool) { koftaFryStart(pan, t); };
    hooks.onCooked = [](MSSprite* pan, float b, bool burning) {
        stopParticles(pan, kBubbles);
        if (!burning) {
            stopParticles(pan, slot::kSteam);
            return;
        }
        for (MSSprite* back : childrenTagged(pan, kItemBack))
            for (MSSprite* raw : childrenTagged(back, slot::kRaw))
                fadeToBurnt(raw, slot::kCooked, slot::kBurnt, b);
    };
    // Burnt: only the pieces' burnt looks stay, the smoke rises.
    hooks.onBurnt = [](MSSprite* pan) {
        for (MSSprite* back : childrenTagged(pan, kItemBack))
            for (MSSprite* raw : childrenTagged(back, slot::kRaw)) raw->setOpacity(0);
        burntStartsSmoke(pan);
    };
    panLine = SlotCooker(this, cfg(), t15item::kKoftaPan, koftaPans, hooks);
    // Burnt kofta flies on its tray, each piece showing its burnt look.
    panPlating = Plating(this, landsOnto(koftaPlates, koftaLands, [](MSSprite* pan) -> MSSprite* {
                             for (MSSprite* back : childrenTagged(pan, kItemBack)) {
                                 for (MSSprite* raw : childrenTagged(back, slot::kRaw))
                                     showBurntLooks(raw);
                                 return back;
                             }
                             return pan;
                         }));
}

void QorT15_Sausage::registerKoftaStations() {
    // A kofta going into a pan: the storage's pieces 3 to 8 hop 30 high, 0.03 s
    // apart, the first at once.
    stations.add(feedStorageLessonWhenFed(
        this, {.storage = koftaRawStorage,
               .feeds = {.station = t15station::kKoftaPan1, .oneSlot = true},
               .line = &panLine,
               .hop = piecesHop(3, 8, 30, 0.03f)}));

    stations.add(cookerRow(this, {.slots = koftaPans,
                                  .item = t15item::kKoftaPan,
                                  .plating = &panPlating,
                                  .reset = {.after = koftaPanEmpty},
                                  .output = {.targets = rowOf(koftaPlates), .part = kKofta},
                                  .cooking = {.barScale = 1.0f}}));
    stations.add(dishRow(this, {.dishes = koftaPlates,
                                .item = t15item::kKoftaPlate,
                                .reset = {.partsBackHome = true},
                                .dish = {.pickUpSound = "pick 1_common.mp3",
                                         .rules = &kKoftaRules,
                                         .partItems = {{kKofta, t15item::kKoftaRaw},
                                                       {kRedSauce, t15item::kRedSaucePlate},
                                                       {kLemon, t15item::kLemon}}}}));

    registerSaucePotStations();
    // The first slice takes its place at once after 0.2 s; the others grow
    // in one after another.
    PartEntry lemon = growingHop(30, 0.05f);
    lemon.pace.firstAfter = 0.2f;
    stations.add(
        toppingTapRow(this, {.storage = lemonStorage,
                             .dishes = koftaPlates,
                             .rule = kLemonRule,
                             .sound = "extra item add.mp3",
                             .motion = {.hop = piecesHop(4, 10, 20, 0.03f), .entry = lemon}}));
}

// A cooking's start in the red-sauce pot: the ladle stirs, the ingredients
// fade into the sauce, the bubbles, steam and sound start.
void QorT15_Sausage::saucePotStart(float t) {
    const float x = kLadleAt.x, y = kLadleAt.y;
    forChildren(saucePot, kLadle, [x, y](Node* l) {
        l->stopAllActions();
        l->runAction(RepeatForever::create(Sequence::create(
            Spawn::create(
                BezierTo::create(1, {Vec2(x, y), Vec2(x - 30, y - 20), Vec2(x - 60, y + 5)}),
                RotateTo::create(1, -5)),
            Spawn::create(
                BezierTo::create(1, {Vec2(x - 60, y + 5), Vec2(x - 30, y + 25), Vec2(x, y)}),
                RotateTo::create(1, 0)))));
    });
    forChildren(saucePot, kPotItem, [t](Node* item) {
        item->stopAllActions();
        item->setOpacity(255);
        item->setVisible(true);
        item->runAction(Sequence::create(DelayTime::create(0.3f * t), FadeTo::create(0.5f * t, 0)));
    });
    forChildren(saucePot, kPotBubble, [](Node* b) {
        b->setOpacity(255);
        b->setVisible(true);
    });
    restartParticles(saucePot, slot::kSteam);
    sauceSoundId = playSound("noodles boil_truck 2.mp3", false);
}

void QorT15_Sausage::setUpSaucePot() {
    // The pot's placeholder box stands for its table, stove and front, whose
    // own placeholders are clear: one picture reads as the station tapped.
    MSSprite* table = createTPSprite(playArea, "QorT15_KoftaSaucePotTable.png", Vec2(386, 2), 3);
    MSSprite* stove = createTPSprite(playArea, "QorT15_KoftaSauceStove.png", Vec2(378, 77), 3);
    saucePot = stationSprite(playArea, "QorT15_KoftaSaucePot0.png",
                             {.at = Vec2(378, 77), .z = 3, .identity = t15station::kSaucePot});
    layerOn(saucePot, "QorT15_KoftaSaucePot1.png", {.z = 2, .tag = slot::kKeep});
    MSSprite* ladle = layerOn(saucePot, "QorT15_KoftaSaucePot2.png", {.z = 2, .tag = kLadle});
    ladle->setAnchorPoint(Vec2(0.44f, 0.45f));
    ladle->setPosition(kLadleAt);
    MSSprite* stir = layerOn(saucePot, "QorT15_KoftaSauceAnim0.png", {.tag = slot::kKeepShown});
    stir->setPosition(Vec2(79, 107));
    stir->runAction(frameLoop("QorT15_KoftaSauceAnim", 0, 15, 0.08f));
    for (int n = 0; n <= 4; ++n)
        layerOn(saucePot, numbered("QorT15_KoftaSaucePot_Item", n), {.tag = kPotItem});
    const Vec2 bubbleAt[5] = {Vec2(57, 112), Vec2(82, 114), Vec2(107, 115), Vec2(68, 95),
                              Vec2(96, 99)};
    for (const Vec2& at : bubbleAt) {
        MSSprite* bubble =
            layerOn(saucePot, "CmnFryBubble1.png", {.z = 1, .tag = kPotBubble, .visible = false});
        bubble->setPosition(at);
        bubble->setColor(Color3B(255, 60, 45));
        const float wait = float(Random::get().uniformReal(0.1, 0.3));
        bubble->runAction(RepeatForever::create(
            Sequence::create(DelayTime::create(wait), framesOnce("CmnFryBubble", 1, 15, 0.04f))));
    }
    emitter(saucePot, SteamPlistData,
            {.at = stir->getPosition() - Vec2(0, 10), .z = 2, .tag = slot::kSteam});

    // Portions above the pot's level never fill: one cooking fills that many.
    StockBuffer::Hooks look;
    // Each portion a cooking brings grows in over 0.3 s and hops 30 high
    // halfway, 0.05 s after the one before.
    // A portion in the bowl is stock, not a dish's part: it counts no step.
    look.show = [this](MSSprite* portion) {
        const PartEntry grows{.grow = {.time = 0.3f, .ease = Easing::Plain},
                              .jump = {.time = 0.15f, .height = 30, .delay = 0.15f},
                              .place = {.at = Vec2(0, 0)},
                              .mark = EntryMark::KeepsStep};
        enterPart(portion, grows.after(0.05f * float(saucePortionsShown++)));
    };
    look.clear = [](MSSprite* portion) { portion->setVisible(false); };
    sauceStock = StockBuffer(cfg(), t15item::kRedSauceBowl, sauceBowlPortions, look);
    sauceStock.takeFirst = true;

    BatchMachine::Hooks hooks;
    hooks.onStart = [this](float t) { saucePotStart(t); };
    hooks.onDone = [this] {
        stopEffect(sauceSoundId);
        // Only a cooking that put a portion in the bowl says so.
        if (saucePortionsShown > 0) playSound("extra item add.mp3", false);
        saucePortionsShown = 0;
        nextHintStep(saucePot);
        resetItem(saucePot);
    };
    BatchOptions options;
    options.runWhenFull = true;  // a cooking with the bowl full fills nothing
    options.countByLevel = true;
    options.stock = &sauceStock;
    sauceLine = BatchMachine(this, cfg(), t15item::kRedSauceBowl, saucePot, {}, hooks, options);
    if (cfg()->getItemDetails(t15item::kRedSauceBowl).level <= 0) {
        table->setVisible(false);
        stove->setVisible(false);
        lockStation(saucePot);
        lockStation(sauceBowl);
    }
    lockSlotsAbove(sauceBowlPortions, cfg(), t15item::kRedSauceBowl);
}

// The red-sauce pot and the bowl it cooks its portions into.
void QorT15_Sausage::registerSaucePotStations() {
    stations.add({.role = StationRole::Machine,
                  .slots = {saucePot},
                  .item = t15item::kRedSauceBowl,
                  .tap =
                      [this](MSSprite* item) {
                          if (!sauceLine.start()) showNoSpace(item, 2, Vec2(0, 0));
                          nextHintStep(item);
                      },
                  .reset = {.kind = SlotReset::StateOnly, .after = saucePotAtRest},
                  .cooking = {.barScale = 1.0f},
                  .stock = {.portions = &sauceStock}});

    // Red sauce comes from the portions the pot cooked into the bowl: it
    // swells and turns as it lands, hopping 50 high from 0.1 s on.
    stations.add(stockToppingRow(
        this, {.storage = sauceBowl,
               .dishes = koftaPlates,
               .rule = kRedSauceRule,
               .stock = &sauceStock,
               .sound = "cream add.mp3",
               .motion = {.hop = piecesHop(1, 3, 20, 0.1f), .entry = kSauceLands}}));
}
