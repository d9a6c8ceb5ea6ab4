// The sausage kitchen's grill station: the raw sausage storage, three grills,
// the sausage plates, the two sauces and the cabbage.
#include "core/globals.h"
#include "core/item.h"
#include "core/popup_effects.h"
#include "core/sound.h"
#include "core/tap_test.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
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

// A sausage drops onto its plate from 50 above in 0.1 s.
void sausageLands(MSSprite* plate) {
    const Vec2 home = centreOf(plate);
    for (MSSprite* sausage : childrenTagged(plate, kSausage)) {
        showPart(sausage);
        sausage->setScale(1);
        sausage->setPosition(home + Vec2(0, 50));
        sausage->runAction(MoveTo::create(0.1f, home));
    }
}

// The rows, front to back.
// clang-format off
// picture, where, scale, first identity, z, upgrade item
const SpriteRowSpec kGrills{.picture = "QorT15_SausageGrill0.png", .at = {Vec2(840, 163), Vec2(810, 248), Vec2(784, 331)}, .scale = {1.0f, 0.9f, 0.8f}, .firstIdentity = t15station::kGrill1, .z = {4, 3, 2}, .item = t15item::kGrill};
const SpriteRowSpec kPlates{.picture = "QorT15_SausagePlate0.png", .at = {Vec2(688, 166), Vec2(678, 249), Vec2(668, 325)}, .scale = {1.0f, 0.9f, 0.8f}, .firstIdentity = t15station::kSausagePlate1, .z = {4, 3, 2}, .item = t15item::kSausagePlate};
// clang-format on

// A grill's start: its sausage on the fire.
void grillStart(MSSprite* grill, float t) {
    TapEffect(grill);
    restartParticles(grill, slot::kSteam);
    const Vec2 centre = centreOf(grill);
    for (MSSprite* sausage : childrenTagged(grill, slot::kRaw)) {
        sausage->stopAllActions();
        sausage->setOpacity(255);
        sausage->setPosition(centre + Vec2(0, 30));
        sausage->setVisible(true);
        sausage->setRotation(40);
        sausage->runAction(RotateTo::create(0.05f * t, 0));
        sausage->runAction(MoveTo::create(0.05f * t, centre));
        throb(sausage, 0.15f, Vec2(1.05f, 1.03f));
        for (MSSprite* cooked : childrenTagged(sausage, slot::kCooked)) {
            fadeInOver(cooked, t);
            cooked->setScale(1);
        }
    }
}

const StorageHop kBottleSquash{.body = StorageHop::Body::Tapped, .pieces = false};

// A sauce that lands turning: shown 30 above the plate's centre at 30
// degrees, it turns upright while it moves onto the centre in 0.2 s.
void sauceLands(MSSprite* plate, int tag) {
    const Vec2 centre = centreOf(plate);
    for (MSSprite* sauce : childrenTagged(plate, tag)) {
        showPart(sauce);
        sauce->setPosition(centre + Vec2(0, 30));
        sauce->setRotation(30);
        sauce->runAction(Spawn::create(RotateTo::create(0.2f, 0), MoveTo::create(0.2f, centre)));
    }
}

// One grill: its glow, the sausage with its ready and burnt looks, its two fires,
// steam and smoke.
void dressGrill(MSSprite* grill) {
    layerOn(grill, "QorT15_SausageGrill1.png", {.tag = kGlow});
    MSSprite* sausage = layerOn(grill, "QorT15_SausageInGrill_Raw.png",
                                {.z = 2, .tag = slot::kRaw, .visible = false});
    layerOn(sausage, "QorT15_SausageInGrill_Ready.png", {.tag = slot::kCooked});
    layerOn(sausage, "QorT15_SausageInGrill_Burn.png", {.tag = slot::kBurnt})->setOpacity(0);
    const Vec2 centre = centreOf(grill);
    emitter(grill, "QorT15_PrtclSousageGrillFire.plist", {.at = centre + Vec2(0, 5), .tag = kFire});
    emitter(grill, "QorT15_PrtclSousageGrillFire2.plist",
            {.at = centre + Vec2(0, 5), .tag = kFire2});
    emitter(grill, SteamPlistData, {.at = centre - Vec2(0, 5), .z = 2, .tag = slot::kSteam});
    emitter(grill, BurnPlistData, {.at = centre - Vec2(0, 5), .z = 3, .tag = slot::kSmoke});
}

// The grill's cooking: burning, the sausage turns to its burnt look; burnt, it goes
// and the smoke takes over from the steam.
SlotCooker::Hooks sausageGrillHooks() {
    SlotCooker::Hooks hooks;
    hooks.cookSound = "bbq_truck 3.mp3";
    hooks.onStart = [](MSSprite* grill, float t, float, bool) { grillStart(grill, t); };
    hooks.onCooked = [](MSSprite* grill, float b, bool burning) {
        if (!burning) return;
        for (MSSprite* sausage : childrenTagged(grill, slot::kRaw))
            fadeToBurnt(sausage, slot::kCooked, slot::kBurnt, b);
    };
    hooks.onBurnt = [](MSSprite* grill) {
        for (MSSprite* sausage : childrenTagged(grill, slot::kRaw)) sausage->setOpacity(0);
        stopParticles(grill, slot::kSteam);
        restartParticles(grill, slot::kSmoke);
    };
    return hooks;
}

// An empty grill: the glow pulses, the fires burn, the burnt look is clear.
void grillEmpty(MSSprite* grill) {
    forChildren(grill, kGlow, [](Node* glow) {
        glow->setVisible(true);
        glow->setOpacity(200);
        fadeLoop(glow, 0.2f, 150, 0.2f, 200);
    });
    for (MSSprite* sausage : childrenTagged(grill, slot::kRaw))
        for (MSSprite* burnt : childrenTagged(sausage, slot::kBurnt)) {
            burnt->stopAllActions();
            burnt->setOpacity(0);
        }
    stopParticles(grill, slot::kSmoke);
    restartParticles(grill, kFire);
    restartParticles(grill, kFire2);
}

}  // namespace

void QorT15_Sausage::setupSG() {
    if (!owned(t15recipe::kSausage)) return;
    setUpSausageStorages();
    grills = spriteRow(kGrills);
    for (MSSprite* grill : grills) dressGrill(grill);
    buildSausagePlates();
    sausageItems = {sausageRawStorage, chutneyStorage,  mayonnaiseStorage, cabbageStorage,
                    grills[0],         grills[1],       grills[2],         sausagePlates[0],
                    sausagePlates[1],  sausagePlates[2]};
    grillLine = SlotCooker(this, cfg(), t15item::kGrill, grills, sausageGrillHooks());
    // A burnt sausage flies as its burnt look.
    grillPlating =
        Plating(this, landsOnto(sausagePlates, sausageLands, [](MSSprite* grill) -> MSSprite* {
                    for (MSSprite* sausage : childrenTagged(grill, slot::kRaw))
                        if (MSSprite* burnt = showBurntLooks(sausage)) return burnt;
                    return grill;
                }));
    registerSausageStations();
    for (MSSprite* grill : grills) resetItem(grill);
    lockRow(kGrills, grills, cfg());
    lockRow(kPlates, sausagePlates, cfg());
}

void QorT15_Sausage::setUpSausageStorages() {
    sausageRawStorage = storageOf(
        cfg(), "QorT15_SausageRaw", 8,
        {.at = Vec2(853, 57), .z = 1, .identity = t15station::kSausageRawStorage, .first = 0});
    chutneyStorage = storageOf(cfg(), "QorT15_SausageGChatani", 2,
                               {.at = Vec2(731, 57),
                                .z = 1,
                                .identity = t15station::kChutneyStorage,
                                .lockItem = t15item::kGreenChutney,
                                .first = 0});
    mayonnaiseStorage = storageOf(cfg(), "QorT15_SausageMayonnaise", 2,
                                  {.at = Vec2(625, 57),
                                   .z = 1,
                                   .identity = t15station::kMayonnaiseStorage,
                                   .lockItem = t15item::kMayonnaise,
                                   .first = 0});
    cabbageStorage = storageOf(cfg(), "QorT15_SausageCabbage", 5,
                               {.at = Vec2(512, 60),
                                .z = 1,
                                .identity = t15station::kCabbageStorage,
                                .lockItem = t15item::kCabbage,
                                .first = 0});
    // The raw sausages' first two pieces and the cabbage's first and last
    // draw over the rest.
    pieceOrder(sausageRawStorage, {1, 1, 0, 0, 0, 0, 0, 0});
    pieceOrder(cabbageStorage, {1, 0, 0, 0, 1});
}

void QorT15_Sausage::buildSausagePlates() {
    // The plate's parts stand centred on it: the sauces land on its centre.
    const int parts[6] = {slot::kKeep, slot::kKeep, kCabbage, kSausage, kChutney, kMayonnaise};
    const int partZ[6] = {1, 2, 0, 1, 1, 1};
    sausagePlates = spriteRow(kPlates);
    for (MSSprite* plate : sausagePlates)
        for (int n = 1; n <= 6; ++n)
            layerOn(plate, numbered("QorT15_SausagePlate", n),
                    {.z = partZ[n - 1], .tag = parts[n - 1], .visible = n <= 2});
}

void QorT15_Sausage::registerSausageStations() {
    // A sausage going onto a grill: the storage's pieces 3 to 8 hop 20 high,
    // 0.05 s apart, the first at once.
    stations.add(
        feedStorageLessonWhenFed(this, {.storage = sausageRawStorage,
                                        .feeds = {.station = t15station::kGrill1, .oneSlot = true},
                                        .line = &grillLine,
                                        .hop = piecesHop(3, 8, 20, 0.05f)}));
    // The sauces land turning and their bottles only squash; the cabbage
    // grows in while two of its leaves hop. Each that goes on tells a
    // running lesson so.
    stations.add(toppingTapRow(
        this, {.storage = chutneyStorage,
               .dishes = sausagePlates,
               .rule = kChutneyRule,
               .sound = "cream add.mp3",
               .motion = {.hop = kBottleSquash,
                          .look = [](MSSprite* plate) { sauceLands(plate, kChutney); }},
               .lesson = ToppingLesson::PartOn}));
    stations.add(toppingTapRow(
        this, {.storage = mayonnaiseStorage,
               .dishes = sausagePlates,
               .rule = kMayonnaiseRule,
               .sound = "cream add.mp3",
               .motion = {.hop = kBottleSquash,
                          .look = [](MSSprite* plate) { sauceLands(plate, kMayonnaise); }},
               .lesson = ToppingLesson::PartOn}));
    stations.add(
        toppingTapRow(this, {.storage = cabbageStorage,
                             .dishes = sausagePlates,
                             .rule = kCabbageRule,
                             .sound = "extra item add.mp3",
                             .motion = {.hop = piecesHop(3, 4, 20, 0.1f),
                                        .entry = {.grow = {.time = 0.3f, .ease = Easing::Plain}}},
                             .lesson = ToppingLesson::PartOn}));

    stations.add(cookerRow(this, {.slots = grills,
                                  .item = t15item::kGrill,
                                  .plating = &grillPlating,
                                  .reset = {.after = grillEmpty},
                                  .output = {.targets = rowOf(sausagePlates), .part = kSausage},
                                  .cooking = {.barScale = 1.0f}}));
    stations.add(dishRow(this, {.dishes = sausagePlates,
                                .item = t15item::kSausagePlate,
                                .dish = {.pickUpSound = "pick 2_common.mp3",
                                         .rules = &kSausageRules,
                                         .partItems = {{kSausage, t15item::kSausageRaw},
                                                       {kMayonnaise, t15item::kMayonnaise},
                                                       {kChutney, t15item::kGreenChutney},
                                                       {kCabbage, t15item::kCabbage}}}}));
}
