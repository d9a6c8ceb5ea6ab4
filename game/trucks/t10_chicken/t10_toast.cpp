// The toast: the grills with their own fires, the bread storage that feeds
// them, the plates and the pumpkin sauce and tomato toppings.
#include <tuple>

#include "core/custom_actions.h"
#include "core/globals.h"
#include "core/sound.h"
#include "engine/actions_interval.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/looks.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/framework/station_parts.h"
#include "trucks/framework/tap_motions.h"
#include "trucks/framework/topping_rules.h"
#include "trucks/t10_chicken/t10_cfg.h"
#include "trucks/t10_chicken/t10_chicken.h"
#include "trucks/t10_chicken/t10_item_ids.h"
#include "trucks/t10_chicken/t10_kitchen_parts.h"
#include "trucks/t10_chicken/t10_station_ids.h"

using namespace engine;
using namespace t10parts;

namespace {

constexpr int kPulse = 7;  // the action tag of a cooking pulse
// Where the bread, the toast and the burnt toast lie on a grill, by their corners.
const Vec2 kToastAt(28, 7);

// The cooking pulse of a piece: 0.99 and 1.01 for ever.
void pulse(Node* n) {
    Action* a = RepeatForever::create(
        Sequence::create(ScaleTo::create(0.1f, 0.99f), ScaleTo::create(0.1f, 1.01f)));
    a->setTag(kPulse);
    n->runAction(a);
}

// A storage's pieces laid by their corners at `at` in the storage's space.
void piecesAt(MSSprite* storage, const Vec2& at) {
    for (Node* piece : storage->getChildren()) {
        piece->setIgnoreAnchorPointForPosition(true);
        piece->setPosition(at);
    }
}

// The tomato's pieces, 0.02 s apart, each grow in (eased) over 0.1 s as they
// drop from 20 above onto their places.
const ToppingMotion kTomatoDrops{.entry = {.grow = {.time = 0.1f},
                                           .slide = {.from = Vec2(0, 20), .time = 0.1f},
                                           .pace = {.stagger = 0.02f}}};

// One grill: its fire burning all level long, its steam and smoke, and its bread's
// raw, toasted and burnt looks.
MSSprite* buildGrill(Node* playArea, int i) {
    const SpriteRowSpec grillRow{.picture = "T10C_Griller1.png",
                                 .at = {Vec2(406, 159), Vec2(425, 245), Vec2(440, 320)},
                                 .scale = {1.0f, 0.9f, 0.8f},
                                 .firstIdentity = t10station::kGrill1,
                                 .z = {12, 11, 10},
                                 .firstSlot = 0};
    MSSprite* grill = rowSprite(playArea, grillRow, i);
    layerOn(grill, "T10C_Griller2.png", {.z = 1, .tag = slot::kKeep});
    MSSprite* light = layerOn(grill, "T10C_GrillLight.png", {.z = 1, .tag = slot::kKeep});
    drawnFlicker(light, {80, 100, 200, 220, 0.3f, 0.4f});
    // The grill's own fire burns all level long (a reset lights it again).
    emitter(grill, "T10BreadGrillFire.plist",
            {.at = Vec2(75, 30), .z = 1, .tag = kGrillFire, .running = true});
    emitter(grill, SteamPlistData, {.at = Vec2(75, 45), .z = 10, .tag = slot::kSteam});
    emitter(grill, BurnPlistData, {.at = Vec2(75, 45), .z = 10, .tag = slot::kSmoke});
    layerOn(grill, "T10C_Griller3.png", {.z = 4, .tag = slot::kKeep});
    // The bread, the toast and the burnt toast lie by their corners at (28, 7).
    for (auto [picture, z, tag] : {std::tuple{"T10C_Griller4.png", 5, slot::kRaw},
                                   std::tuple{"T10C_Griller5.png", 6, slot::kCooked},
                                   std::tuple{"T10C_Griller6.png", 7, slot::kBurnt}})
        cornerLayer(grill, picture, {.at = kToastAt, .z = z, .tag = tag, .visible = false});
    return grill;
}

// One toast plate with its toast, pumpkin sauce and tomato pieces hidden.
MSSprite* buildToastPlate(Node* playArea, int i) {
    const SpriteRowSpec plateRow{.picture = "T10C_BreadPlate1.png",
                                 .at = {Vec2(269, 167), Vec2(303, 254), Vec2(333, 336)},
                                 .scale = {1.0f, 0.9f, 0.84f},
                                 .firstIdentity = t10station::kToastPlate1,
                                 .z = {12, 11, 10},
                                 .firstSlot = 0};
    MSSprite* plate = rowSprite(playArea, plateRow, i);
    layerOn(plate, "T10C_BreadPlate2.png", {.z = 1, .tag = slot::kKeep});
    layerOn(plate, "T10C_BreadPlate3.png", {.z = 1, .tag = kToast, .visible = false});
    layerOn(plate, "T10C_BreadPlate4.png", {.z = 1, .tag = kPumpkinSauce, .visible = false});
    layerOn(plate, "T10C_BreadPlate5.png", {.z = 1, .tag = kTomato, .visible = false});
    layerOn(plate, "T10C_BreadPlate6.png", {.z = 1, .tag = kTomato, .visible = false});
    return plate;
}

}  // namespace

void T10_Chicken::setupBread() {
    if (!owned(t10recipe::kToast)) return;
    for (int i = 0; i < 3; ++i) {
        grillSlots[i] = buildGrill(playArea, i);
        toastPlates[i] = buildToastPlate(playArea, i);
    }
    lockSlotsAbove(grillSlots, cfg(), t10item::kGrill);
    lockSlotsAbove(toastPlates, cfg(), t10item::kPumpkinToast);
    setupBreadStorages();
    toastTapList = {breadStorage,   pumpkinSauceStorage, tomatoStorage,
                    grillSlots[0],  toastPlates[0],      grillSlots[1],
                    toastPlates[1], grillSlots[2],       toastPlates[2]};
    grillLine = SlotCooker(this, cfg(), t10item::kGrill, grillSlots, grillHooks());
    grillPlating = Plating(this, snapOnto(toastPlates, kToast));
    registerBreadStations();
}

void T10_Chicken::setupBreadStorages() {
    breadStorage = storageOf(cfg(), "T10C_BreadRaw", 7,
                             {.at = Vec2(412, 38), .z = 2, .identity = t10station::kBreadStorage});
    // The two sauce storages stand past the screen's bottom edge, their pieces on their upper
    // part, which shows and takes the taps.
    pumpkinSauceStorage = storageOf(cfg(), "T10C_BreadEgg", 6,
                                    {.at = Vec2(274, 8),
                                     .z = 15,
                                     .identity = t10station::kPumpkinSauceStorage,
                                     .lockItem = t10item::kPumpkinSauce});
    piecesAt(pumpkinSauceStorage, Vec2(-12, 87));
    tomatoStorage = storageOf(cfg(), "T10C_BreadTomato", 7,
                              {.at = Vec2(130, 7),
                               .z = 14,
                               .identity = t10station::kTomatoStorage,
                               .lockItem = t10item::kTomato});
    piecesAt(tomatoStorage, Vec2(3, 87));
}

// A toasting bread fades out as its toasted look fades in, both pulsing.
SlotCooker::Hooks T10_Chicken::grillHooks() {
    SlotCooker::Hooks hooks;
    hooks.onStart = [this](MSSprite* grill, float t, float, bool) {
        runAction(SoundAction::create("bbq_truck 3.mp3", t, 0));
        restartParticles(grill, slot::kSteam);
        forChildren(grill, slot::kRaw, [t](Node* c) {
            c->stopAllActions();
            c->setOpacity(255);
            c->setVisible(true);
            c->setScale(1);
            c->setPosition(Vec2(28, 20));
            c->runAction(FadeOut::create(t));
            c->runAction(MoveTo::create(0.002f, kToastAt));
            pulse(c);
        });
        forChildren(grill, slot::kCooked, [t](Node* c) {
            fadeInOver(c, t);
            c->setPosition(kToastAt);
            pulse(c);
        });
    };
    hooks.onCooked = cookedFadesToBurnt;
    return hooks;
}

void T10_Chicken::registerBreadStations() {
    stations.add(feedStorageLessonWhenFed(this, {.storage = breadStorage,
                                                 .feeds = {.station = t10station::kGrill1},
                                                 .line = &grillLine,
                                                 .hop = kStorageHop}));
    // Its pieces take the plain hop, 0.01 s apart.
    stations.add(toppingTapRow(this, {.storage = pumpkinSauceStorage,
                                      .dishes = toastPlates,
                                      .rule = kPumpkinSauceRule,
                                      .sound = "cream add.mp3",
                                      .motion = ToppingMotion{}}));
    stations.add(toppingTapRow(this, {.storage = tomatoStorage,
                                      .dishes = toastPlates,
                                      .rule = kTomatoRule,
                                      .sound = "extra item add.mp3",
                                      .motion = kTomatoDrops}));
    stations.add(cookerRow(
        this, {.slots = grillSlots,
               .item = t10item::kGrill,
               .plating = &grillPlating,
               // A reset stops every particle of the slot; the grill's own
               // fire, which burns all level long, is lit again.
               .reset = {.after = [](MSSprite* grill) { restartParticles(grill, kGrillFire); }},
               .output = {.targets = rowOf(toastPlates), .part = kToast},
               .cooking = {.barScales = {1.0f, 0.9f, 0.8f}}}));
    stations.add(
        dishRow(this, {.dishes = toastPlates,
                       .item = t10item::kPumpkinToast,
                       .dish = {.pickUpSound = "pick 1_common.mp3", .rules = &kToastRules}}));
}
