// The chicken kebab kitchen's two hand-worked stations: griller sticks that
// grill kebab meat for the kebab plates, with cabbage and pineapple, and
// frying pans for the chicken plates, with dip and cheese.
#include "core/custom_actions.h"
#include "core/globals.h"
#include "core/popup_effects.h"
#include "core/sound.h"
#include "core/tap_test.h"
#include "engine/actions_ease.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/particle_system.h"
#include "engine/random.h"
#include "trucks/framework/cook_rules.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/looks.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/framework/station_parts.h"
#include "trucks/framework/tap_motions.h"
#include "trucks/t24_chickenkebab/t24_cfg.h"
#include "trucks/t24_chickenkebab/t24_chicken_kebab.h"
#include "trucks/t24_chickenkebab/t24_item_ids.h"
#include "trucks/t24_chickenkebab/t24_kitchen_parts.h"
#include "trucks/t24_chickenkebab/t24_station_ids.h"

using namespace engine;
using namespace t24parts;
using namespace t24station;

namespace {

constexpr int kPanOil = 1210;       // a pan's oil particles, always running
constexpr int kPanFrying = 1211;    // and its spatter while it fries
constexpr int kCheeseSlice = 1026;  // the slices the cutter lays out on the cheese storage
// Where the griller sticks stand on the grill, and their scales, front to back.
const SpriteRowSpec kStickRow{.picture = "QorT24_GrillerStick1.png",
                              .at = {Vec2(1029, 180), Vec2(988, 251), Vec2(951, 318)},
                              .scale = {1.0f, 0.9f, 0.85f},
                              .firstIdentity = kStick1,
                              .z = {9, 8, 7},
                              .firstSlot = 0};
constexpr float kStickScale[3] = {1.0f, 0.9f, 0.85f};

// The storage's layer `stem<k>.png` (its k-1st child) stays still when the
// storage hops.
void keepStill(MSSprite* storage, int k) {
    storage->getChildren().at(std::size_t(k - 2))->setName("NotJump");
}

// Every 0.1 s the piece turns back to its rest and takes a scale a little
// off it, until its actions stop: meat sizzling on the grill.
void sizzle(MSSprite* piece) {
    const float s0 = piece->getScale();
    const float r0 = piece->getRotation();
    piece->runAction(RepeatForever::create(Sequence::create(
        CallFunc::create([piece, s0, r0] {
            const float s = s0 + float(Random::get().uniformReal(-0.05, 0.05));
            piece->runAction(Spawn::create(ScaleTo::create(0.15f, s), RotateTo::create(0.15f, r0)));
        }),
        DelayTime::create(0.1f))));
}

// Every 0.5 s the chicken moves in 0.2 s to a new offset of up to one unit
// from where it rests: it shakes in the hot oil.
void shake(MSSprite* chicken) {
    const Vec2 home = chicken->getPosition();
    chicken->runAction(RepeatForever::create(
        Sequence::create(CallFunc::create([chicken, home] {
                             Random& rnd = Random::get();
                             const float dx = float(rnd.uniformInt(-1, 1));
                             const float dy = float(rnd.uniformInt(-1, 1));
                             chicken->runAction(MoveTo::create(0.2f, home + Vec2(dx, dy)));
                         }),
                         DelayTime::create(0.5f))));
}

// Each picture of a part not placed yet hops onto the plate from its corner,
// up 30 while it grows in and back down, 0.03 s after the one before: a
// kebab's topping over 0.1 s each way, growing in 0.1 s; a tandoori side
// over 0.05 s, growing in 0.02 s.
const PartEntry kToppingLands =
    landsOnce({.height = 30, .up = 0.1f, .grow = 0.1f, .drop = 0.1f, .stagger = 0.03f});
const PartEntry kSideLands =
    landsOnce({.height = 30, .up = 0.05f, .grow = 0.02f, .drop = 0.05f, .stagger = 0.03f});

// Each kebab picture not on the plate yet jumps onto it, 50 high in place
// over 0.4 s, rocking to 20, -20 and upright (2/15 s each) as it grows in
// (eased, 0.48 s), 0.01 s after the one before.
const PartEntry kKebabLands{
    .jump = {.time = 0.4f, .height = 50},
    .pace = {.stagger = 0.01f},
    .pick = {.newOnly = true},
    .motion = [](MSSprite*) {
        const float turn = 2.0f / 15.0f;
        return Spawn::create(
            Sequence::create(RotateTo::create(turn, 20), RotateTo::create(turn, -20),
                             RotateTo::create(turn, 0)),
            EaseBackOut::create(ScaleTo::create(0.48f, 1.0f)));
    }};

}  // namespace

// --- Kebab -------------------------------------------------------------------

void QorT24_ChickenKebab::setupKebabChicken() {
    if (!owned(t24recipe::kKebab)) return;
    const SpriteRowSpec plateRow{.picture = "QorT24_CK_Plate_1.png",
                                 .at = {Vec2(757, 162), Vec2(741, 253), Vec2(721, 334)},
                                 .scale = {1.0f, 0.85f, 0.8f},
                                 .firstIdentity = kKebabPlate1,
                                 .z = {9, 8, 7},
                                 .firstSlot = 0};

    MSSprite* griller = createTPSprite(playArea, "QorT24_CK_GrillerPart.png", Vec2(998, 246), 5);
    for (const char* flame : {"T23_ParticleGrill1.plist", "T23_ParticleGrill2.plist"})
        if (ParticleSystem* p =
                emitter(griller, flame, {.at = Vec2(109, 101), .z = 1, .running = true})) {
            p->setSkewX(-10);
            p->setPosVar(Vec2(40, 85));
            p->setRotation(-8);
        }
    if (ParticleSystem* fire = kitchenParticles("QorT24_GrillParticle.plist")) {
        fire->setPosition(Vec2(994, 230));
        fire->setPosVar(Vec2(40, 90));
        fire->setRotation(-30);
        playArea->addChild(fire, 5);
    }

    const Item grill = cfg()->getItemDetails(t24item::kGriller);
    const int sticksOpen = listAt(grill.count, grill.level, 1);
    for (int i = 0; i < 3; ++i) {
        MSSprite* stick = rowSprite(playArea, kStickRow, i);
        for (int k = 2; k <= 13; ++k) {
            const int tag = k <= 5 ? slot::kRaw : k <= 9 ? slot::kCooked : slot::kBurnt;
            cornerLayer(stick, numbered("QorT24_GrillerStick", k),
                        {.z = 7, .tag = tag, .visible = false});
        }
        emitter(stick, SteamPlistData,
                {.at = centreOf(stick), .z = 22, .scale = 0.85f, .tag = slot::kSteam});
        emitter(stick, BurnPlistData,
                {.at = centreOf(stick), .z = 22, .scale = 0.85f, .tag = slot::kSmoke});
        if (i >= sticksOpen)
            createTPSprite(playArea, numbered("QorT24_GrillerLock", i + 1), Vec2(998, 246), 6);
        grillerSticks[i] = stick;

        MSSprite* plate = rowSprite(playArea, plateRow, i);
        for (int k = 2; k <= 12; ++k) {
            const int tag = k == 2 ? kCabbage : k <= 8 ? kKebab : kPineapple;
            cornerLayer(plate, numbered("QorT24_CK_Plate_", k),
                        {.z = 1, .tag = tag, .visible = false});
        }
        kebabPlates[i] = plate;
    }
    createTPSprite(playArea, "QorT24_CK_GrillerPartJari.png", Vec2(998, 246), 5);
    meatStorage =
        storageOf(cfg(), "QorT24_CK_Raw_", 6,
                  {.at = Vec2(1044, 51), .z = 3, .identity = kMeatStorage, .byCorner = true});
    cabbageStorage = storageOf(cfg(), "QorT24_CK_Cabbage_", 5,
                               {.at = Vec2(890, 192),
                                .z = 10,
                                .identity = kCabbageStorage,
                                .lockItem = t24item::kCabbage,
                                .byCorner = true});
    keepStill(cabbageStorage, 5);
    pineappleStorage = storageOf(cfg(), "QorT24_CK_Pineapple_", 7,
                                 {.at = Vec2(842, 299),
                                  .z = 10,
                                  .identity = kPineappleStorage,
                                  .lockItem = t24item::kPineapple,
                                  .byCorner = true});
    keepStill(pineappleStorage, 2);
    kebabItems = {kebabPlates[0],   kebabPlates[1],   kebabPlates[2],
                  meatStorage,      pineappleStorage, cabbageStorage,
                  grillerSticks[0], grillerSticks[1], grillerSticks[2]};
    setupGrillLine();
    registerKebabStations();
}

// The sticks drop onto the grill and grill the kebab; the plating jumps it onto a plate.
void QorT24_ChickenKebab::setupGrillLine() {
    SlotCooker::Hooks hooks;
    hooks.cookSound = "bbq fire_truck 13.mp3";
    hooks.onStart = [](MSSprite* stick, float t, float, bool) {
        const int i = stick->getIndex();
        // The stick drops onto the grill, turning level as it lands.
        stick->setVisible(true);
        stick->setPosition(kStickRow.at[i] + Vec2(10, 40));
        stick->setScale(1.1f * kStickScale[i]);
        stick->setRotation(-50);
        const float drop = 0.07f * t;
        stick->runAction(Spawn::create(ScaleTo::create(drop, kStickScale[i]),
                                       RotateTo::create(drop, 0),
                                       MoveTo::create(drop, kStickRow.at[i])));
        for (MSSprite* raw : childrenTagged(stick, slot::kRaw)) {
            raw->stopAllActions();
            raw->setScale(0);
            raw->setOpacity(255);
            raw->setVisible(true);
            raw->runAction(Sequence::create(EaseBackOut::create(ScaleTo::create(0.1f, 1.0f)),
                                            CallFunc::create([raw] { sizzle(raw); })));
            fadeAfter(raw, t, 0, 0);
        }
        for (MSSprite* cooked : childrenTagged(stick, slot::kCooked)) {
            fadeInOver(cooked, t);
            sizzle(cooked);
        }
        restartParticles(stick, slot::kSteam);
    };
    // The grill goes quiet once the kebab is cooked; where it may burn its
    // cooked pictures fade into the burnt ones, which smoke once burnt.
    hooks.onCooked = [](MSSprite* stick, float b, bool burning) {
        cookedTurnsBurnt(stick, b, burning);
    };
    grillLine = SlotCooker(this, cfg(), t24item::kGriller, grillerSticks, hooks);

    Plating::Params plating;
    plating.targets = rowOf(kebabPlates);
    plating.show = [](MSSprite* plate, MSSprite*) { enterPart(plate, kKebab, kKebabLands); };
    grillPlating = Plating(this, plating);
}

void QorT24_ChickenKebab::registerKebabStations() {
    // Each storage's pieces but its still ones restart their hop in turn.
    stations.add(feedStorageLessonWhenFed(this, {.storage = meatStorage,
                                                 .feeds = {.station = kStick1, .oneSlot = true},
                                                 .line = &grillLine,
                                                 .hop = restartHop(0.02f, 0.11f, 25)}));
    // Kebab toppings hop on as long as they rise.
    stations.add(toppingTapRow(
        this, {.storage = cabbageStorage,
               .dishes = kebabPlates,
               .rule = kCabbageRule,
               .sound = "extra item add.mp3",
               .motion = {.hop = restartHop(0.04f, 0.11f, 25), .entry = kToppingLands}}));
    stations.add(toppingTapRow(
        this, {.storage = pineappleStorage,
               .dishes = kebabPlates,
               .rule = kPineappleRule,
               .sound = "extra item add.mp3",
               .motion = {.hop = restartHop(0.04f, 0.11f, 25), .entry = kToppingLands}}));
    stations.add(
        cookerRow(this, {.slots = rowOf(grillerSticks),
                         .item = t24item::kGriller,
                         .plating = &grillPlating,
                         // An idle stick is not on the grill: it stands hidden until meat
                         // goes on it, and a reset hides it again.
                         .reset = {.hiddenWhenEmpty = true,
                                   .after = [](MSSprite* stick) { stick->setRotation(0); }},
                         .output = {.targets = rowOf(kebabPlates), .part = kKebab},
                         .cooking = {.barScale = 1.0f}}));
    stations.add(dishRow(this, {.dishes = rowOf(kebabPlates),
                                .item = t24item::kKebabPlate,
                                .dish = {.pickUpSound = "pick 2_common.mp3",
                                         .rules = &kKebabRules,
                                         .partItems = {{kKebab, t24item::kMeat},
                                                       {kCabbage, t24item::kCabbage},
                                                       {kPineapple, t24item::kPineapple}}}}));
    lockSlotsAbove(grillerSticks, cfg(), t24item::kGriller);
    lockSlotsAbove(kebabPlates, cfg(), t24item::kKebabPlate);
    for (MSSprite* stick : grillerSticks) stick->setVisible(false);
}

// --- Tandoori chicken ----------------------------------------------------------

void QorT24_ChickenKebab::setupTandooriChicken() {
    if (!owned(t24recipe::kChickenDrumSticks)) return;
    const SpriteRowSpec panRow{.picture = "QorT24_TC_Pan1.png",
                               .at = {Vec2(101, 183), Vec2(148, 271), Vec2(192, 349)},
                               .scale = {1.0f, 0.9f, 0.8f},
                               .firstIdentity = kChickenPan1,
                               .z = {8, 7, 6},
                               .firstSlot = 0};
    const SpriteRowSpec plateRow{.picture = "QorT24_TC_Plate_1.png",
                                 .at = {Vec2(369, 155), Vec2(388, 248), Vec2(405, 331)},
                                 .scale = {1.0f, 0.9f, 0.8f},
                                 .firstIdentity = kChickenPlate1,
                                 .z = {9, 8, 7},
                                 .firstSlot = 0};
    for (int i = 0; i < 3; ++i) {
        MSSprite* pan = rowSprite(playArea, panRow, i);
        MSSprite* oil = cornerLayer(pan, "QorT24_TC_Pan2.png",
                                    {.at = Vec2(10, 1), .z = 1, .tag = slot::kKeepShown});
        oil->runAction(frameLoop("QorT24_Pan_OilAnim", 0, 10, 0.06f));
        // The chicken as it goes in carries its cooked and burnt looks, so
        // they shake with it in the oil.
        MSSprite* chicken =
            cornerLayer(pan, "QorT24_TC_Raw.png", {.z = 2, .tag = slot::kRaw, .visible = false});
        for (const auto& [look, tag] : {std::pair{"QorT24_TC_Ready.png", slot::kCooked},
                                        std::pair{"QorT24_TC_Burn.png", slot::kBurnt}})
            cornerLayer(chicken, look, {.tag = tag})->setOpacity(0);
        const Vec2 mid = centreOf(pan);
        emitter(pan, SteamPlistData,
                {.at = mid - Vec2(0, 5), .z = 2, .scale = 0.9f, .tag = slot::kSteam});
        emitter(pan, BurnPlistData,
                {.at = mid - Vec2(0, 5), .z = 2, .scale = 0.9f, .tag = slot::kSmoke});
        cornerLayer(pan, "QorT24_TC_Pan3.png", {.z = 2, .tag = slot::kKeep});
        emitter(pan, "PJFFOilConti.plist",
                {.at = mid + Vec2(0, 10), .z = 1, .tag = kPanOil, .running = true});
        emitter(pan, "PJFFOilOnAction.plist", {.at = mid + Vec2(0, 10), .z = 1, .tag = kPanFrying});
        pans[i] = pan;

        MSSprite* plate = rowSprite(playArea, plateRow, i);
        for (int k = 2; k <= 7; ++k) {
            const int tag = k == 2 ? kDrumsticks : k == 3 ? kDip : kCheese;
            cornerLayer(plate, numbered("QorT24_TC_Plate_", k),
                        {.z = 1, .tag = tag, .visible = false});
        }
        chickenPlates[i] = plate;
    }
    setupTandooriStorages();
    setupTandooriLine();
    registerTandooriStations();
}

// The cheese with its cutter, the dip and the raw chicken.
void QorT24_ChickenKebab::setupTandooriStorages() {
    cheeseStorage = storageOf(cfg(), "QorT24_TC_Cheese_", 4,
                              {.at = Vec2(292, 302),
                               .z = 9,
                               .identity = kCheeseStorage,
                               .lockItem = t24item::kCheese,
                               .byCorner = true});
    for (int k = 5; k <= 8; ++k)
        cornerLayer(cheeseStorage, numbered("QorT24_TC_Cheese_", k),
                    {.z = 1, .tag = kCheeseSlice, .visible = false});
    cheeseCutter = cornerLayer(cheeseStorage, "QorT24_TC_CheeseAnim0.png",
                               {.at = Vec2(17, 22), .z = 1, .tag = slot::kKeep, .visible = false});
    cheeseCutter->setIgnoreAnchorPointForPosition(false);
    cheeseCutter->setName("NotJump");
    for (int k = 1; k <= 8; ++k) {
        MSSprite* frame = cornerLayer(cheeseCutter, numbered("QorT24_TC_CheeseAnim", k), {.z = k});
        if (k == 3 || k == 6) frame->setScale(0);
        cheeseCutFrames[k - 1] = frame;
    }
    dipStorage = storageOf(cfg(), "QorT24_TC_Dip_", 3,
                           {.at = Vec2(245, 188),
                            .z = 9,
                            .identity = kDipStorage,
                            .lockItem = t24item::kDip,
                            .byCorner = true});
    chickenStorage =
        storageOf(cfg(), "QorT24_TC_ChickenRaw_", 6,
                  {.at = Vec2(247, 61), .z = 2, .identity = kChickenStorage, .byCorner = true});
    keepStill(chickenStorage, 5);
    tandooriItems = {chickenPlates[0], chickenPlates[1], chickenPlates[2],
                     chickenStorage,   dipStorage,       cheeseStorage,
                     pans[0],          pans[1],          pans[2]};
}

// The pans fry the chicken; the plating puts it on the first plate free.
void QorT24_ChickenKebab::setupTandooriLine() {
    SlotCooker::Hooks hooks;
    hooks.onStart = [this](MSSprite* pan, float t, float, bool) {
        runAction(SoundAction::create("deep fry_truck 1.mp3", t, 0));
        restartParticles(pan, slot::kSteam);
        restartParticles(pan, kPanFrying);
        pan->setVisible(true);
        for (MSSprite* raw : childrenTagged(pan, slot::kRaw)) {
            raw->stopAllActions();
            raw->setVisible(true);
            raw->setOpacity(255);
            raw->setPosition(Vec2(0, 0));
            shake(raw);
            for (MSSprite* cooked : childrenTagged(raw, slot::kCooked)) fadeInOver(cooked, t);
            for (MSSprite* burnt : childrenTagged(raw, slot::kBurnt)) {
                burnt->stopAllActions();
                burnt->setOpacity(0);
            }
        }
    };
    // Cooked, the chicken shows only its cooked look; where it may burn that
    // fades into the burnt look, which smokes once burnt.
    hooks.onCooked = [this](MSSprite* pan, float b, bool burning) {
        stopParticles(pan, kPanFrying);
        for (MSSprite* raw : childrenTagged(pan, slot::kRaw)) {
            raw->setOpacity(0);
            if (burning) rawTurnsBurnt(raw, b);
        }
    };
    panLine = SlotCooker(this, cfg(), t24item::kPan, pans, hooks);

    Plating::Params plating;
    plating.targets = rowOf(chickenPlates);
    plating.show = [](MSSprite* plate, MSSprite*) { enterPart(plate, kDrumsticks, kSideLands); };
    // Burnt, the chicken's burnt look flies alone.
    plating.burntFood = [](MSSprite* pan) -> ThrownFood {
        return burntPieceIn(pan, slot::kRaw, slot::kBurnt);
    };
    panPlating = Plating(this, plating);
}

void QorT24_ChickenKebab::registerTandooriStations() {
    stations.add(
        feedStorageLessonWhenFed(this, {.storage = chickenStorage,
                                        .feeds = {.station = kChickenPan1, .oneSlot = true},
                                        .line = &panLine,
                                        .hop = restartHop(0.04f, 0.11f, 25)}));
    stations.add(
        toppingTapRow(this, {.storage = dipStorage,
                             .dishes = chickenPlates,
                             .rule = kDipRule,
                             .sound = "cream add.mp3",
                             .motion = {.hop = restartHop(0.1f, 0.11f, 25), .entry = kSideLands}}));
    // The cutter lays out fresh slices once the cheese taps pause.
    stations.add(toppingTapRow(
        this, {.storage = cheeseStorage,
               .dishes = chickenPlates,
               .rule = kCheeseRule,
               .sound = "extra item add.mp3",
               .motion = {.hop = restartHop(0.03f, 0.11f, 25), .look = [this](MSSprite* p) {
                              enterPart(p, kCheese, kSideLands);
                              unschedule("CheeseCut");
                              scheduleOnce([this](float) { CheeseCutAction(); }, 0.35f,
                                           "CheeseCut");
                          }}}));
    stations.add(
        cookerRow(this, {.slots = rowOf(pans),
                         .item = t24item::kPan,
                         .plating = &panPlating,
                         // The oil keeps bubbling once the pan is empty again.
                         .reset = {.after = [](MSSprite* pan) { restartParticles(pan, kPanOil); }},
                         .output = {.targets = rowOf(chickenPlates), .part = kDrumsticks},
                         .cooking = {.barScale = 1.0f}}));
    stations.add(dishRow(this, {.dishes = rowOf(chickenPlates),
                                .item = t24item::kChickenPlate,
                                .dish = {.pickUpSound = "pick 1_common.mp3",
                                         .rules = &kChickenRules,
                                         .partItems = {{kDrumsticks, t24item::kChickenRaw},
                                                       {kDip, t24item::kDip},
                                                       {kCheese, t24item::kCheese}}}}));
    lockSlotsAbove(pans, cfg(), t24item::kPan);
    lockSlotsAbove(chickenPlates, cfg(), t24item::kChickenPlate);
    CheeseCutAction();
}

// --- The cheese cutter -----------------------------------------------------------

void QorT24_ChickenKebab::CheeseCutAction() {
    MSSprite* blade = cheeseCutFrames[7];
    if (!blade || blade->getNumberOfRunningActions() > 0) return;
    cheeseCutter->setVisible(true);
    blade->setPosition(Vec2(11, 26));
    blade->setLocalZOrder(6);
    blade->setRotation(0);
    blade->setAnchorPoint(Vec2(0.8f, 0.45f));
    for (MSSprite* slice : childrenTagged(cheeseStorage, kCheeseSlice)) {
        slice->setScale(0);
        slice->setVisible(false);
        slice->setActionStep(0);
    }
    // Two strokes of 0.8 s each, the second behind the cheese.
    blade->runAction(Sequence::create(
        Spawn::create(MoveTo::create(0.6f, Vec2(14, -2)), RotateTo::create(0.6f, -10)),
        Spawn::create(MoveTo::create(0.2f, Vec2(17, 33)), RotateTo::create(0.2f, 0)),
        ZorderLocalAction::create(3),
        Spawn::create(MoveTo::create(0.6f, Vec2(24, -8)), RotateTo::create(0.6f, -10)),
        Spawn::create(MoveTo::create(0.2f, Vec2(17, 33)), RotateTo::create(0.2f, 0)),
        CallFunc::create([this] { cheeseCut(); })));
    cheeseCutFrames[5]->setScale(0);
    cheeseCutFrames[5]->runAction(ScaleTo::create(0.375f, 1.0f));
    cheeseCutFrames[2]->setScale(0);
    cheeseCutFrames[2]->runAction(
        Sequence::create(DelayTime::create(0.8f), ScaleTo::create(0.375f, 1.0f)));
}

// The stroke is over: the cutter goes and the new slices hop out.
void QorT24_ChickenKebab::cheeseCut() {
    cheeseCutter->setVisible(false);
    enterPart(cheeseStorage, kCheeseSlice, kSideLands);
}
