// The spiral kitchen's confit: the raw confit storage that feeds the pans,
// the plates with their beet, chips and rice, and the rice cooker that cooks
// the rice storage's portions.
#include <array>
#include <initializer_list>

#include "core/globals.h"
#include "core/item.h"
#include "core/popup_effects.h"
#include "core/sound.h"
#include "engine/actions_ease.h"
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
#include "trucks/t16_spiral/t16_cfg.h"
#include "trucks/t16_spiral/t16_item_ids.h"
#include "trucks/t16_spiral/t16_kitchen_parts.h"
#include "trucks/t16_spiral/t16_spiral.h"
#include "trucks/t16_spiral/t16_station_ids.h"
#include "trucks/t16_spiral/t16_station_parts.h"

using namespace engine;
using namespace t16parts;
using namespace t16looks;

namespace {

// clang-format off
// picture, where, scale, first identity, z, upgrade item
const SpriteRowSpec kConfitPans{.picture = "QorT16_ConfitPan0.png", .at = {Vec2(1050, 157), Vec2(999, 251), Vec2(954, 335)}, .scale = kSlotScale, .firstIdentity = t16station::kConfitPan1, .z = kSlotZ, .item = t16item::kConfirFryer};
const SpriteRowSpec kConfitPlates{.picture = "QorT16_ConfitPlate0.png", .at = {Vec2(769, 159), Vec2(745, 255), Vec2(724, 341)}, .scale = kSlotScale, .firstIdentity = t16station::kConfitPlate1, .z = kSlotZ, .item = t16item::kConfitPlate};
// clang-format on

// The rice cooker at rest: no steam, no rice in it, no drop falling.
void riceCookerAtRest(MSSprite* pan) {
    pan->setScale(1);
    stopParticles(pan, slot::kSteam);
    for (MSSprite* r : childrenTagged(pan, slot::kRaw)) r->setVisible(false);
    Node* drop = pan->getChildByName("RiceDrop");
    drop->stopAllActions();
    drop->setVisible(false);
}

// An empty confit pan: the confit's burnt look unseen and still for the
// next one.
void confitPanEmpty(MSSprite* pan) {
    emptySlot(pan);
    for (MSSprite* confit : childrenTagged(pan, slot::kRaw)) {
        forChildren(confit, slot::kBurnt, [](Node* burnt) { burnt->stopAllActions(); });
        burntUnseen(confit);
    }
}

}  // namespace

void QorT16_Spiral::setUpConfit() {
    if (!owned(t16recipe::kConfit)) return;
    confitRawStorage = storageOf(
        cfg(), "QorT16_ConfitRaw", 4,
        {.at = Vec2(1059, 55), .z = 6, .identity = t16station::kConfitRawStorage, .first = 0});
    beetStorage = storageOf(cfg(), "QorT16_ConfitBeet", 2,
                            {.at = Vec2(836, 334),
                             .z = 6,
                             .identity = t16station::kBeetStorage,
                             .lockItem = t16item::kBeet,
                             .first = 0});
    chipsStorage = storageOf(cfg(), "QorT16_ConfitChips", 6,
                             {.at = Vec2(870, 246),
                              .z = 6,
                              .identity = t16station::kChipsStorage,
                              .lockItem = t16item::kChips,
                              .first = 0});
    buildRiceCooker();
    createTPSprite(playArea, "QorT16_ConfitPanStoveBase.png", Vec2(1002, 237), 2);
    // Each pan's oil moves for ever. The raw confit carries its fried and
    // burnt looks and the oil that rises over them, all moving with it; the
    // oil bubbles while it fries.
    confitPans = spriteRow(kConfitPans);
    for (MSSprite* pan : confitPans) {
        MSSprite* oil = layerOn(pan, "QorT16_ConfitPanOilAnim0.png", {.tag = slot::kKeepShown});
        oil->setPosition(centreOf(pan) + Vec2(-5, 5));
        oil->runAction(frameLoop("QorT16_ConfitPanOilAnim", 0, 15, 0.08f));
        MSSprite* confit =
            layerOn(pan, "QorT16_ConfitInPan_Raw.png", {.tag = slot::kRaw, .visible = false});
        layerOn(confit, "QorT16_ConfitInPan_Ready.png", {.tag = slot::kCooked, .visible = false});
        layerOn(confit, "QorT16_ConfitInPan_Burn.png", {.tag = slot::kBurnt, .visible = false});
        layerOn(confit, "QorT16_ConfitInPan_Oilup.png", {.z = 1, .tag = kOilUp, .visible = false});
        emitter(pan, "QorT16_ConfitOilBubble.plist", {.at = centreOf(pan), .tag = kOilBubbles});
    }
    slotFood(confitPans, Vec2(10, -10));
    confitPlates = spriteRow(kConfitPlates);
    plateParts(confitPlates, "QorT16_ConfitPlate", {kConfit, kConfit, kRice, kChips, kBeet});
    confitItems = {confitPlates[0], confitPlates[1], confitPlates[2], confitRawStorage,
                   beetStorage,     chipsStorage,    riceStorage,     ricePan,
                   confitPans[0],   confitPans[1],   confitPans[2]};
    panLine = fryLine(10, confitPans, "crab fry_truck 3.mp3", FryLook::Confit);
    Plating::Params plating =
        platingOnto(confitPlates, [](MSSprite* plate, MSSprite*) { growsOn(plate, kConfit); });
    // Burnt, the confit's burnt look flies alone.
    plating.burntFood = [](MSSprite* pan) -> ThrownFood {
        for (MSSprite* confit : childrenTagged(pan, slot::kRaw))
            return burntPiece(confit, slot::kBurnt);
        return pan;
    };
    panPlating = Plating(this, plating);

    setUpRiceLine();
}

// The rice cooker on its stove and the rice storage it cooks into.
void QorT16_Spiral::buildRiceCooker() {
    MSSprite* riceStove =
        createTPSprite(playArea, "QorT16_ConfitRicePanStove0.png", Vec2(859, 9), 10);
    for (int n = 1; n <= 2; ++n) layerOn(riceStove, numbered("QorT16_ConfitRicePanStove", n));
    // The cooker stands on the screen's bottom edge, its lower part below it.
    ricePan = stationSprite(playArea, "QorT16_ConfitRicePan0.png",
                            {.at = Vec2(859, 9), .z = 10, .identity = t16station::kRicePan});
    layerOn(ricePan, "QorT16_ConfitRicePan1.png", {.tag = slot::kRaw, .visible = false});
    layerOn(ricePan, "QorT16_ConfitRicePan2.png", {.tag = slot::kKeep});
    layerOn(ricePan, "QorT16_ConfitRicePan3.png", {.z = 5, .visible = false})->setName("RiceDrop");
    emitter(ricePan, SteamPlistData, {.at = Vec2(73, 137), .z = 2, .tag = slot::kSteam});
    if (cfg()->getItemDetails(t16item::kRiceCooker).level < 1) lockStation(ricePan);
    riceStorage =
        stationSprite(playArea, "QorT16_ConfitRice0.png",
                      {.at = Vec2(907, 152), .z = 7, .identity = t16station::kRiceStorage});
    for (int n = 1; n <= 3; ++n)
        ricePortions[n - 1] =
            layerOn(riceStorage, numbered("QorT16_ConfitRice", n), {.visible = false});
    if (cfg()->getItemDetails(t16item::kRice).level < 1) lockStation(riceStorage);
}

// The rice cooker's line: a cooking drops the rice in and fills the
// storage's portions.
void QorT16_Spiral::setUpRiceLine() {
    // The rice's portions are the storage's count; a cooking fills it to the
    // cooker's count.
    CountedStock::Hooks look;
    look.show = [](MSSprite* portion, int nth) {
        portion->stopAllActions();
        portion->setScale(0);
        portion->setVisible(true);
        portion->runAction(Sequence::create(DelayTime::create(0.1f * float(nth)),
                                            EaseBackOut::create(ScaleTo::create(0.2f, 1.0f))));
    };
    look.clear = [](MSSprite* portion) {
        portion->setVisible(false);
        portion->setScale(0);
    };
    riceStock = CountedStock(cfg(), t16item::kRiceCooker, riceStorage, ricePortions, look);
    BatchMachine::Hooks hooks;
    // The rice falls into the cooker from 20 up and 20 aside, a tenth of
    // the cook time in, over a twentieth of it; then the cooker wobbles
    // until the rice is done.
    hooks.onStart = [this](float t) {
        restartParticles(ricePan, slot::kSteam);
        for (MSSprite* rice : childrenTagged(ricePan, slot::kRaw)) rice->setVisible(true);
        Node* drop = ricePan->getChildByName("RiceDrop");
        const Vec2 centre = centreOf(ricePan);
        drop->stopAllActions();
        drop->setPosition(centre + Vec2(20, 20));
        drop->runAction(Sequence::create(
            DelayTime::create(0.1f * t), Show::create(), MoveTo::create(0.05f * t, centre),
            CallFunc::create([pan = ricePan] {
                pan->runAction(RepeatForever::create(Sequence::create(
                    ScaleTo::create(0.1f, 1.02f, 1.06f), ScaleTo::create(0.1f, 1.0f))));
            })));
    };
    // The cooked rice fills the storage, which squashes as it takes it.
    hooks.onDone = [this] {
        riceStock.refill();
        riceStorage->runAction(
            Sequence::create(EaseSineInOut::create(ScaleTo::create(0.1f, 1.0f, 1.15f)),
                             EaseSineInOut::create(ScaleTo::create(0.1f, 1.1f, 1.0f)),
                             EaseSineInOut::create(ScaleTo::create(0.1f, 1.0f, 1.0f))));
        resetItem(ricePan);
    };
    BatchOptions options;
    options.runWhenFull = true;  // it cooks whatever the storage holds
    riceLine = BatchMachine(this, cfg(), t16item::kRiceCooker, ricePan, {}, hooks, options);
}

void QorT16_Spiral::registerConfitStations() {
    if (!confitRawStorage) return;
    stations.add(feedStorageLessonWhenFed(
        this, {.storage = confitRawStorage,
               .feeds = {.station = t16station::kConfitPan1, .oneSlot = true},
               .line = &panLine,
               .hop = kNoHop}));
    // Beet and chips: the storage swells, its pieces stay.
    const ToppingMotion side{.hop = {.pieces = false},
                             .entry = {.grow = {.time = 0.2f, .ease = Easing::Plain},
                                       .jump = {.time = 0.4f, .height = 40}}};
    stations.add(toppingTapRow(this, {.storage = beetStorage,
                                      .dishes = confitPlates,
                                      .rule = kBeetRule,
                                      .sound = "extra item add.mp3",
                                      .motion = side}));
    stations.add(toppingTapRow(this, {.storage = chipsStorage,
                                      .dishes = confitPlates,
                                      .rule = kChipsRule,
                                      .sound = "extra item add.mp3",
                                      .motion = side}));
    // Rice comes from the portions the rice cooker made.
    stations.add(stockToppingRow(this, {.storage = riceStorage,
                                        .dishes = confitPlates,
                                        .rule = kRiceRule,
                                        .stock = &riceStock,
                                        .sound = "cream add.mp3",
                                        .motion = side}));
    stations.add(
        startedMachine(this, {.machine = ricePan,
                              .item = t16item::kRiceCooker,
                              .line = &riceLine,
                              .reset = {.kind = SlotReset::StateOnly, .after = riceCookerAtRest},
                              .stock = {.portions = &riceStock}}));
    stations.add(cookerRow(this, {.slots = confitPans,
                                  .item = t16item::kConfirFryer,
                                  .plating = &panPlating,
                                  .reset = {.after = confitPanEmpty},
                                  .output = {.targets = rowOf(confitPlates), .part = kConfit},
                                  .cooking = {.barScale = 1.0f}}));
    stations.add(dishRow(this, {.dishes = confitPlates,
                                .item = t16item::kConfitPlate,
                                .dish = {.pickUpSound = "pick 2_common.mp3",
                                         .pickUpOnReset = true,
                                         .rules = &kConfitRules,
                                         .partItems = {{kConfit, t16item::kConfitRaw},
                                                       {kRice, t16item::kRice},
                                                       {kBeet, t16item::kBeet},
                                                       {kChips, t16item::kChips}}}}));
    lockSlotsAbove(confitPans, cfg(), t16item::kConfirFryer);
    lockSlotsAbove(confitPlates, cfg(), t16item::kConfitPlate);
}
