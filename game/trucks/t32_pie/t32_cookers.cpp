// The pie kitchen's cooking lines: the pie oven's shelves with cream and jam,
// and the misal stoves with pav.

#include "core/custom_actions.h"
#include "core/globals.h"
#include "core/item.h"
#include "core/popup_effects.h"
#include "core/sound.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/random.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/looks.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/framework/stacked_layers.h"
#include "trucks/framework/station_parts.h"
#include "trucks/t32_pie/t32_cfg.h"
#include "trucks/t32_pie/t32_item_ids.h"
#include "trucks/t32_pie/t32_kitchen_parts.h"
#include "trucks/t32_pie/t32_looks.h"
#include "trucks/t32_pie/t32_pie.h"
#include "trucks/t32_pie/t32_station_ids.h"

using namespace engine;
using namespace t32parts;
using namespace t32looks;

namespace {

constexpr int kShelfGlow = 1021;
constexpr int kTilt = 1024;  // the stove's piece that leans over while it cooks
const Vec2 kMisalAt(15, 29);
const float kStoveScale[3] = {1.0f, 0.9f, 0.8f};

// The pieces of the part not on the plate yet.
std::vector<MSSprite*> newPieces(MSSprite* plate, int tag) {
    std::vector<MSSprite*> pieces;
    for (MSSprite* piece : childrenTagged(plate, tag))
        if (piece->getActionStep() == 0) pieces.push_back(piece);
    return pieces;
}

// Food put on a plate's origin: each piece of its tag not there yet comes in
// as `entry` says; the plate squashes.
void showOnPlate(MSSprite* plate, int tag, PartEntry entry) {
    if (newPieces(plate, tag).empty()) return;
    TapEffect(plate);
    entry.pick.newOnly = true;
    entry.place.at = Vec2(0, 0);
    enterPart(plate, tag, entry);
}

// The jam's pieces named "Jam" grow in place over 0.14 s; the others rise
// 40 over 0.12 s while they grow in over 0.05 s and drop back over 0.1 s.
// Each starts 0.007 s after the one before, counting the ones named "Jam".
void jamOn(MSSprite* plate) {
    const PartEntry grows{.grow = {.time = 0.14f, .ease = Easing::Plain},
                          .place = {.at = Vec2(0, 0)}};
    PartEntry drops = risesIn({.height = 40, .up = 0.12f, .grow = 0.05f, .drop = 0.1f});
    drops.place.at = Vec2(0, 0);
    float d = 0;
    for (MSSprite* piece : childrenTagged(plate, kJam)) {
        enterPart(piece, piece->getName() == "Jam" ? grows : drops.after(d));
        d += 0.007f;
    }
}

// Each pav drops in 0.05 s after the one before, turning on its own point.
void pavOn(MSSprite* plate) {
    for (MSSprite* pav : childrenTagged(plate, kPav)) pav->setAnchorPoint(Vec2(0.6f, 0.4f));
    enterPart(plate, kPav,
              {.grow = {.time = 0.06f, .ease = Easing::Plain},
               .rise = {.height = 45, .time = 0.12f, .drop = 0.1f},
               .pace = {.stagger = 0.05f}});
}

// One pie plate: its pie, jam and cream parts hidden, the two jam pieces named.
MSSprite* buildPiePlate(Node* playArea, int i) {
    const SpriteRowSpec plateRow{.picture = "T32_Pie_Plate1.png",
                                 .at = {Vec2(438, 161), Vec2(450, 250), Vec2(462, 331)},
                                 .scale = {1.0f, 0.9f, 0.8f},
                                 .firstIdentity = t32station::kPiePlate1,
                                 .z = {12, 11, 10},
                                 .firstSlot = 0};
    MSSprite* plate = rowSprite(playArea, plateRow, i);
    const std::vector<MSSprite*> parts = stackLayers(plate, "T32_Pie_Plate", 2, 14);
    for (int n = 3; n <= 14; ++n) {
        const int tag = n <= 4 ? kPie : n == 9 ? kCream : kJam;
        tagged(parts[n - 2], tag);
        if (n == 5 || n == 6) parts[n - 2]->setName("Jam");
    }
    return plate;
}

}  // namespace

// --- Pies ----------------------------------------------------------------------------

void QorT32_Pie::setupPie() {
    if (!owned(t32recipe::kPie)) return;
    createTPSprite(playArea, "T32_Pie_Oven1.png", Vec2(596, 239), 6);
    const Item oven = cfg()->getItemDetails(t32item::kPieOven);
    const int shelves = listAt(oven.count, oven.level, 3);
    for (int i = 0; i < 3; ++i) {
        buildPieShelf(i, shelves);
        piePlates[i] = buildPiePlate(playArea, i);
    }
    // A locked shelf keeps its picture at opacity 254 under its lock.
    lockSlotsAbove(pieOvenSlots, cfg(), t32item::kPieOven, true);
    lockSlotsAbove(piePlates, cfg(), t32item::kPiePlate);
    setupPieStorages();
    pieSprites = {piePlates[0], piePlates[1],    piePlates[2],    pieRawStorage,  pieCream,
                  pieJam,       pieOvenSlots[0], pieOvenSlots[1], pieOvenSlots[2]};

    startPieOven();
}

// One oven shelf with its pie's looks, glow, steam and smoke, the oven's front
// over it, and its idle and baking covers (locked past the shelves owned).
void QorT32_Pie::buildPieShelf(int i, int shelves) {
    const SpriteRowSpec shelfRow{.picture = "T32_Pie_OvenItem1.png",
                                 .at = {Vec2(594, 151), Vec2(594, 220), Vec2(592, 286)},
                                 .scale = {1.0f, 0.95f, 0.9f},
                                 .firstIdentity = t32station::kOvenShelf1,
                                 .z = {7, 8, 9},
                                 .firstSlot = 0};
    const float shelfScale[3] = {1.0f, 0.95f, 0.9f};
    MSSprite* shelf = rowSprite(playArea, shelfRow, i);
    cornerLayer(shelf, "T32_Pie_OvenItem2.png", {.z = 3, .tag = slot::kRaw, .visible = false});
    cornerLayer(shelf, "T32_Pie_OvenItem3.png", {.z = 4, .tag = slot::kCooked, .visible = false});
    cornerLayer(shelf, "T32_Pie_OvenItem4.png", {.z = 5, .tag = slot::kBurnt, .visible = false});
    cornerLayer(shelf, "T32_Pie_OvenRedIMG.png", {.z = 5, .tag = kShelfGlow})->setOpacity(0);
    emitter(shelf, SteamPlistData,
            {.at = Vec2(80, 30), .z = 5, .scale = 0.7f, .tag = slot::kSteam});
    emitter(shelf, BurnPlistData, {.at = Vec2(80, 30), .z = 5, .scale = 0.7f, .tag = slot::kSmoke});
    createTPSprite(playArea, numbered("T32_Pie_Oven", i + 2), Vec2(596, 239), 7 + i);
    MSSprite* idle = createTPSprite(playArea, "T32_Pie_OvenItem6.png", shelfRow.at[i], 12 - i);
    idle->setScale(shelfScale[i]);
    MSSprite* baking = createTPSprite(playArea, "T32_Pie_OvenItem5.png", shelfRow.at[i], 12 - i);
    baking->setScale(shelfScale[i]);
    baking->setVisible(false);
    if (i >= shelves) {
        idle->setVisible(false);
        createTPSprite(playArea, "T32_Pie_OvenLock.png", shelfRow.at[i], 12 - i)
            ->setScale(shelfScale[i]);
    }
    pieOvenSlots[i] = shelf;
    pieOvenIdleCovers[i] = idle;
    pieOvenBakingCovers[i] = baking;
}

// The raw pies, the cream and the simmering jam.
void QorT32_Pie::setupPieStorages() {
    pieRawStorage =
        storageOf(cfg(), "T32_Pie_Raw", 4,
                  {.at = Vec2(598, 55), .z = 9, .identity = t32station::kRawPie, .still = {2}});
    pieCream = storageOf(cfg(), "T32_Pie_Cream", 5,
                         {.at = Vec2(318, 193),
                          .z = 9,
                          .identity = t32station::kPieCream,
                          .lockItem = t32item::kCream});
    pieJam = storageOf(cfg(), "T32_Pie_Jam", 9,
                       {.at = Vec2(338, 295),
                        .z = 8,
                        .identity = t32station::kPieJam,
                        .lockItem = t32item::kJam,
                        .still = {2, 3, 4, 8}});
    // The jam simmers; its stirring layers bounce with the jar when it is
    // tapped and simmer again after.
    for (int n : {5, 6, 7, 9}) {
        Node* layer = pieJam->getChildren().at(n - 2);
        layer->setName("Movement");
        stir(layer);
    }
    MSSprite* bubbling =
        cornerLayer(dynamic_cast<MSSprite*>(pieJam->getChildren().at(2)), "T32_Pie_Jam4_1.png",
                    {.at = Vec2(35, 44), .z = 1, .tag = slot::kKeep});
    bubbling->runAction(frameLoop("T32_Pie_Jam4_", 1, 16, 0.1f));
}

// What the oven's shelves do as a pie bakes, and how it goes onto a plate.
void QorT32_Pie::startPieOven() {
    SlotCooker::Hooks hooks;
    hooks.onStart = [this](MSSprite* shelf, float t, float, bool) { pieBakes(shelf, t); };
    hooks.onCooked = [this](MSSprite* shelf, float b, bool burning) {
        const int k = shelf->getIndex();
        pieOvenIdleCovers[k]->stopAllActions();
        pieOvenIdleCovers[k]->setVisible(true);
        pieOvenBakingCovers[k]->stopAllActions();
        pieOvenBakingCovers[k]->setVisible(false);
        forChildren(shelf, kShelfGlow, [](Node* glow) {
            glow->stopAllActions();
            glow->setOpacity(0);
        });
        cookedTurnsBurnt(shelf, b, burning);
    };
    pieLine = SlotCooker(this, cfg(), t32item::kPieOven, pieOvenSlots, hooks);

    Plating::Params plating;
    plating.targets = rowOf(piePlates);
    plating.show = [](MSSprite* plate, MSSprite*) {
        // The pie rises 60 over 0.12 s while it grows to 1.05 in 0.06 s and
        // tips to -20, then drops back over 0.12 s (settling in 0.1 s),
        // tipping to 10 and upright (0.08 s, 0.08 s, 0.07 s, the second and
        // third at the rise's and the drop's end).
        PartEntry pie = risesIn({.height = 60, .up = 0.12f, .grow = 0.06f, .drop = 0.12f});
        pie.grow.peak = Vec2(1.05f, 1.05f);
        pie.grow.settle = 0.1f;
        pie.swing = {{-20, 0.08f}, {10, 0.08f, 0.04f}, {0, 0.07f, 0.04f}};
        for (MSSprite* piece : newPieces(plate, kPie)) piece->setRotation(0);
        showOnPlate(plate, kPie, pie);
    };
    piePlating = Plating(this, plating);
    registerPieStations();
}

// The shelf's covers change over, the raw pie fades into the baked one and
// the glow pulses while it bakes.
void QorT32_Pie::pieBakes(MSSprite* shelf, float t) {
    playSound("oven door 2_truck 6.mp3", false);
    runAction(SoundAction::create("oven run 2_truck 6.mp3", t, 0));
    const int k = shelf->getIndex();
    pieOvenIdleCovers[k]->stopAllActions();
    pieOvenIdleCovers[k]->setVisible(true);
    pieOvenIdleCovers[k]->runAction(Sequence::create(DelayTime::create(0.1f), Hide::create()));
    pieOvenBakingCovers[k]->stopAllActions();
    pieOvenBakingCovers[k]->setVisible(false);
    pieOvenBakingCovers[k]->runAction(Sequence::create(DelayTime::create(0.1f), Show::create()));
    restartParticles(shelf, slot::kSteam);
    forChildren(shelf, slot::kRaw, [t](Node* raw) {
        raw->stopAllActions();
        raw->setOpacity(255);
        raw->setVisible(true);
        raw->setPosition(Vec2(0, 0));
        raw->setScale(0);
        raw->runAction(ScaleTo::create(0.1f, 1));
        fadeAfter(raw, 0.7f * t, 0.3f * t, 0);
    });
    forChildren(shelf, slot::kCooked, [t](Node* cooked) {
        cooked->stopAllActions();
        cooked->setOpacity(0);
        cooked->setVisible(true);
        cooked->setPosition(Vec2(0, 0));
        cooked->setScale(0);
        cooked->runAction(ScaleTo::create(0.1f, 1));
        cooked->runAction(FadeIn::create(t));
    });
    forChildren(shelf, kShelfGlow, [](Node* glow) { drawnGlow(glow, 240, 60, 0.6, 0.8); });
}

void QorT32_Pie::registerPieStations() {
    stations.add(feedStorageLessonWhenFed(
        this, {.storage = pieRawStorage,
               .feeds = {.station = t32station::kOvenShelf1, .oneSlot = true},
               .line = &pieLine,
               .hop = restartHop(0.0075f, 0.18f, 40)}));
    // The cream's pieces drop in 0.01 s apart; the jam's pieces named "Jam"
    // grow in place while the others drop in, 0.007 s apart, and the jar's
    // simmering starts again once it has bounced.
    stations.add(toppingTapRow(
        this, {.storage = pieCream,
               .dishes = piePlates,
               .rule = kCreamRule,
               .sound = "cream add.mp3",
               .motion = {.hop = restartHop(0.02f, 0.18f, 35),
                          .entry = {.grow = {.time = 0.04f, .ease = Easing::Plain},
                                    .rise = {.height = 10, .time = 0.08f, .drop = 0.06f},
                                    .pace = {.stagger = 0.01f}}}}));
    // The bounce stopped the stirring layers: once the jar has given its
    // jam they simmer again.
    stations.add(
        toppingTapRow(this, {.storage = pieJam,
                             .dishes = piePlates,
                             .rule = kJamRule,
                             .sound = "cream add.mp3",
                             .motion = {.hop = restartHop(0.014f, 0.18f, 40), .look = jamOn},
                             .then = [](MSSprite* jar, MSSprite* plate) {
                                 if (!plate) return;
                                 for (Node* layer : jar->getChildren())
                                     if (layer->getName() == "Movement") stir(layer);
                             }}));
    stations.add(cookerRow(this, {.slots = pieOvenSlots,
                                  .item = t32item::kPieOven,
                                  .plating = &piePlating,
                                  .reset = {.after = [this](MSSprite* s) { shelfAtRest(s); }},
                                  .output = {.targets = rowOf(piePlates), .part = kPie},
                                  .cooking = {.barScale = 1.0f}}));
    stations.add(dishRow(this, {.dishes = piePlates,
                                .item = t32item::kPiePlate,
                                .dish = {.pickUpSound = "pick 5_common.mp3",
                                         .rules = &kPieRules,
                                         .partItems = {{kPie, t32item::kPieRaw},
                                                       {kCream, t32item::kCream},
                                                       {kJam, t32item::kJam}}}}));
}

// An empty shelf shows its idle cover again.
void QorT32_Pie::shelfAtRest(MSSprite* shelf) {
    const int k = shelf->getIndex();
    pieOvenIdleCovers[k]->stopAllActions();
    pieOvenIdleCovers[k]->setVisible(shelf->getOpacity() == 255);
    pieOvenBakingCovers[k]->stopAllActions();
    pieOvenBakingCovers[k]->setVisible(false);
    forChildren(shelf, kShelfGlow, [](Node* glow) {
        glow->setVisible(true);
        glow->setOpacity(0);
    });
}

// --- Misal pav -----------------------------------------------------------------------

void QorT32_Pie::setupMisalPav() {
    if (!owned(t32recipe::kMisal)) return;
    const SpriteRowSpec stoveRow{.picture = "T32_Misal_Stove1.png",
                                 .at = {Vec2(906, 127), Vec2(871, 204), Vec2(843, 275)},
                                 .scale = {1.0f, 0.9f, 0.8f},
                                 .firstIdentity = t32station::kStove1,
                                 .z = {9, 8, 7},
                                 .firstSlot = 0};
    const SpriteRowSpec plateRow{.picture = "T32_Misal_Plate1.png",
                                 .at = {Vec2(758, 164), Vec2(737, 253), Vec2(718, 333)},
                                 .scale = {1.0f, 0.9f, 0.8f},
                                 .firstIdentity = t32station::kMisalPlate1,
                                 .z = {9, 8, 7},
                                 .firstSlot = 0};
    for (int i = 0; i < 3; ++i) {
        MSSprite* stove = rowSprite(playArea, stoveRow, i);
        stove->setAnchorPoint(Vec2(0.5f, 0));
        for (int n = 2; n <= 7; ++n) {
            const int tag = n == 3   ? slot::kRaw
                            : n == 4 ? slot::kCooked
                            : n == 5 ? slot::kBurnt
                                     : slot::kKeep;
            cornerLayer(stove, numbered("T32_Misal_Stove", n),
                        {.z = n, .tag = tag, .visible = tag == slot::kKeep});
        }
        Node* tilt = stove->getChildren().back();
        tilt->setTag(kTilt);
        tilt->setLocalZOrder(10);
        emitter(stove, SteamPlistData,
                {.at = Vec2(66, 72), .z = 7, .scale = 0.6f, .tag = slot::kSteam});
        emitter(stove, BurnPlistData,
                {.at = Vec2(60, 72), .z = 7, .scale = 0.8f, .tag = slot::kSmoke});
        misalStoves[i] = stove;

        MSSprite* plate = rowSprite(playArea, plateRow, i);
        const std::vector<MSSprite*> parts = stackLayers(plate, "T32_Misal_Plate", 2, 9);
        for (int n = 3; n <= 9; ++n) tagged(parts[n - 2], n <= 4 ? kPav : kMisal);
        misalPlates[i] = plate;
    }
    lockSlotsAbove(misalStoves, cfg(), t32item::kMisalMaker);
    lockSlotsAbove(misalPlates, cfg(), t32item::kMisalPlate);
    misalRawStorage = storageOf(cfg(), "T32_Misal_Raw", 7,
                                {.at = Vec2(894, 52), .z = 3, .identity = t32station::kRawMisal});
    pavStorage = storageOf(cfg(), "T32_Misal_Bread", 8,
                           {.at = Vec2(761, 59),
                            .z = 3,
                            .identity = t32station::kPav,
                            .lockItem = t32item::kPav,
                            .still = {8}});
    createTPSprite(playArea, "T32_BasePillar1.png", Vec2(698, 74), 3);
    misalSprites = {misalStoves[0],  misalStoves[1], misalStoves[2], pavStorage,
                    misalRawStorage, misalPlates[0], misalPlates[1], misalPlates[2]};

    startMisalLine();
    registerMisalStations();
}

// What the stoves do: their cooking, the burning misal's bubbles and the
// cooked misal's move onto a plate.
void QorT32_Pie::startMisalLine() {
    SlotCooker::Hooks hooks;
    hooks.onStart = [this](MSSprite* stove, float t, float b, bool burning) {
        misalCooks(stove, t, b, burning);
    };
    hooks.onCooked = [this](MSSprite* stove, float b, bool burning) {
        if (burning) {
            // Bubbles burst on the stove while the misal waits to burn.
            const int bursts = int(b / 0.08f);
            stove->runAction(Repeat::create(
                Sequence::create(DelayTime::create(0.08f), CallFunc::create([stove] {
                                     Random& rnd = Random::get();
                                     const float x = float(rnd.uniformInt(24, 111));
                                     const float y = float(rnd.uniformInt(53, 101));
                                     BubbleSplash(stove, Vec2(x, y), Color3B(255, 186, 70));
                                 })),
                bursts));
        }
        if (!burning) return;
        // The cooked misal simmers on where it cooked while the burnt look,
        // at the stove's corner, fades in.
        forChildren(stove, slot::kCooked, [](Node* c) { c->setScale(1); });
        forChildren(stove, slot::kBurnt, [](Node* c) {
            c->setPosition(Vec2(0, 0));
            c->setScale(1);
        });
        fadeToBurnt(stove, slot::kCooked, slot::kBurnt, b);
    };
    misalLine = SlotCooker(this, cfg(), t32item::kMisalMaker, misalStoves, hooks);

    Plating::Params plating;
    plating.targets = rowOf(misalPlates);
    plating.show = [](MSSprite* plate, MSSprite*) {
        // The misal rises 40 over 0.12 s while it grows in over 0.06 s, then
        // drops back over 0.1 s, about its own point.
        for (MSSprite* piece : newPieces(plate, kMisal)) piece->setAnchorPoint(Vec2(0.3f, 0.25f));
        showOnPlate(plate, kMisal,
                    risesIn({.height = 40, .up = 0.12f, .grow = 0.06f, .drop = 0.1f}));
    };
    misalPlating = Plating(this, plating);
}

// The raw misal bubbles and fades into the cooked one, the stove wobbles and
// its lid leans over for the cooking.
void QorT32_Pie::misalCooks(MSSprite* stove, float t, float, bool) {
    runAction(SoundAction::create("noodles boil_truck 2.mp3", t, 0));
    for (int tag : {slot::kRaw, slot::kCooked}) {
        const bool raw = tag == slot::kRaw;
        forChildren(stove, tag, [t, raw](Node* c) {
            c->stopAllActions();
            c->setOpacity(raw ? 255 : 0);
            c->setVisible(true);
            c->setPosition(kMisalAt);
            c->setScale(0);
            c->runAction(ScaleTo::create(0.1f, 1));
            c->runAction(raw ? static_cast<Action*>(FadeOut::create(t))
                             : static_cast<Action*>(FadeIn::create(t)));
            c->runAction(raw ? frameLoop("T32_Misal_Stove3_", 1, 8, 0.1f)
                             : frameLoop("T32_Misal_Stove4_", 1, 8, 0.1f));
        });
    }
    const float a = 0.04f * t;
    forChildren(stove, kTilt, [t, a](Node* lid) {
        lid->stopAllActions();
        lid->setVisible(true);
        lid->setPosition(Vec2(0, 0));
        lid->setRotation(0);
        lid->runAction(Sequence::create(
            Spawn::create(RotateTo::create(a, -20), MoveTo::create(a, Vec2(-9, 1))),
            DelayTime::create(0.92f * t),
            Spawn::create(RotateTo::create(a, 0), MoveTo::create(a, Vec2(0, 0)))));
    });
    const float s = kStoveScale[stove->getIndex()];
    const int wobbles = int(t / 0.36f);
    if (wobbles > 0)
        stove->runAction(
            Repeat::create(Sequence::create(ScaleTo::create(0.12f, 1.02f * s, 0.98f * s),
                                            ScaleTo::create(0.12f, 0.98f * s, 1.02f * s),
                                            ScaleTo::create(0.12f, s, s)),
                           wobbles));
    restartParticles(stove, slot::kSteam);
}

void QorT32_Pie::registerMisalStations() {
    stations.add(
        feedStorageLessonWhenFed(this, {.storage = misalRawStorage,
                                        .feeds = {.station = t32station::kStove1, .oneSlot = true},
                                        .line = &misalLine,
                                        .hop = restartHop(0.02f, 0.18f, 35)}));
    stations.add(
        toppingTapRow(this, {.storage = pavStorage,
                             .dishes = misalPlates,
                             .rule = kPavRule,
                             .sound = "extra item add.mp3",
                             .motion = {.hop = restartHop(0.02f, 0.18f, 35), .look = pavOn},
                             .lesson = ToppingLesson::Tapped}));
    // The lid stands shown again on an empty stove.
    stations.add(cookerRow(this, {.slots = misalStoves,
                                  .item = t32item::kMisalMaker,
                                  .plating = &misalPlating,
                                  .reset = {.after =
                                                [](MSSprite* stove) {
                                                    forChildren(stove, kTilt, [](Node* lid) {
                                                        lid->setVisible(true);
                                                        lid->setRotation(0);
                                                    });
                                                }},
                                  .output = {.targets = rowOf(misalPlates), .part = kMisal},
                                  .cooking = {.barScale = 1.0f}}));
    stations.add(dishRow(
        this, {.dishes = misalPlates,
               .item = t32item::kMisalPlate,
               .dish = {.pickUpSound = "pick 2_common.mp3",
                        .rules = &kMisalRules,
                        .partItems = {{kMisal, t32item::kMisalRaw}, {kPav, t32item::kPav}}}}));
}
