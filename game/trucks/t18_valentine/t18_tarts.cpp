// The valentine kitchen's rose-apple tarts: the tart storage that feeds the
// oven, the oven's slots with their plates, and the apple and ice-cream
// toppings, set up and registered.
#include <string>

#include "core/custom_actions.h"
#include "core/globals.h"
#include "core/item.h"
#include "core/popup_effects.h"
#include "core/sound.h"
#include "core/tap_test.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/row_specs.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/framework/stacked_layers.h"
#include "trucks/framework/station_parts.h"
#include "trucks/framework/tap_motions.h"
#include "trucks/framework/topping_rules.h"
#include "trucks/t18_valentine/t18_cfg.h"
#include "trucks/t18_valentine/t18_item_ids.h"
#include "trucks/t18_valentine/t18_kitchen_parts.h"
#include "trucks/t18_valentine/t18_looks.h"
#include "trucks/t18_valentine/t18_station_ids.h"
#include "trucks/t18_valentine/t18_valentine.h"

using namespace engine;
using namespace t18parts;
using namespace t18looks;

namespace {

const SpriteRowSpec kTartOvenRow{
    .at = {Vec2(308, 151), Vec2(297, 218), Vec2(285, 286)},
    .scale = {1.0f, 1.0f, 1.0f},
    .firstIdentity = t18station::kOven1,
    .z = {9, 9, 9},
    .firstSlot = 0,
    .pictures = {"T18_RoseAppleOvenForTap1.png", "T18_RoseAppleOvenForTap2.png",
                 "T18_RoseAppleOvenForTap3.png"}};
const SpriteRowSpec kRoseApplePlateRow{.picture = "T18_RoseApplePlate1.png",
                                       .at = {Vec2(573, 170), Vec2(572, 259), Vec2(572, 340)},
                                       .scale = {1.0f, 0.9f, 0.8f},
                                       .firstIdentity = t18station::kRoseApplePlate1,
                                       .z = {9, 8, 7},
                                       .firstSlot = 0};

// A tart drops from 30 above the plate's origin over 0.07 s, growing in
// over 0.03 s, each picture 0.02 s after the one before.
const PartEntry kTartLanding{.grow = {.time = 0.03f, .ease = Easing::Plain},
                             .slide = {.from = Vec2(0, 30), .time = 0.07f},
                             .pace = {.stagger = 0.02f},
                             .place = {.at = Vec2(0, 0)}};

// The ice cream shows the apple that has just gone on, once it has landed
// (0.13 s on); a plate served meanwhile keeps its plain ice cream.
void appleOnIceCream(MSSprite* plate) {
    for (MSSprite* apple : childrenTagged(plate, kApple)) {
        if (!apple->isVisible() || apple->getNumberOfRunningActions() == 0) continue;
        apple->runAction(Sequence::create(DelayTime::create(0.13f), CallFunc::create([plate] {
                                              if (partCount(plate, kApple) == 0) return;
                                              for (MSSprite* c : childrenTagged(plate, kIceCream))
                                                  c->setTexture("T18_RoseApplePlate33.png");
                                          })));
        return;
    }
}

// An emptied plate's ice cream back to its look without the apple.
void plainIceCream(MSSprite* plate) {
    for (MSSprite* c : childrenTagged(plate, kIceCream)) c->setTexture("T18_RoseApplePlate3.png");
}

}  // namespace

void QorT18_Valentine::setupRoseApple() {
    if (!owned(t18recipe::kRoseApple)) return;
    createTPSprite(playArea, "T18_RoseAppleOven1.png", Vec2(291, 237), 9);
    const Item oven = cfg()->getItemDetails(t18item::kRoseAppleOven);
    const int open = oven.count.empty() ? 3 : oven.count[std::max(oven.level, 1) - 1];
    for (int s = 0; s < 3; ++s) {
        buildTartOven(s, s >= open);
        buildRoseApplePlate(s);
    }
    lockSlotsAbove(ovens, cfg(), t18item::kRoseAppleOven);
    lockSlotsAbove(roseApplePlates, cfg(), t18item::kRoseApplePlate);
    createTPSprite(playArea, "T18_BGUpPart.png", Vec2(398, 161), 10);
    appleTopping = dressed(playArea, cfg(), "T18_RoseAppleApple", 10, Vec2(455, 311), 10,
                           t18station::kAppleTopping, 13);
    // Apples 4 and 6 are the ones that hop when one is taken.
    hopping(appleTopping, {4, 6});
    iceCreamBowl = dressed(playArea, cfg(), "T18_RoseAppleICBowl", 7, Vec2(446, 203), 10,
                           t18station::kIceCreamBowl, 10);
    // The bowl's pictures 6 and 7 stay put while the scoops hop.
    stayStill(iceCreamBowl, {6, 7});
    roseAppleStorage = dressed(playArea, cfg(), "T18_RoseAppleStorage", 7, Vec2(326, 37), 10,
                               t18station::kRoseAppleStorage, -1);
    roseAppleSprites = {roseApplePlates[0], roseApplePlates[1], roseApplePlates[2],
                        roseAppleStorage,   appleTopping,       iceCreamBowl,
                        ovens[0],           ovens[1],           ovens[2]};
    startTartOvens();
    registerRoseAppleStations();
}

// Oven slot `s`: the tap area with the tart's raw, baked and burnt
// pictures, its steam and smoke, and the front drawn over it with its red
// glow (a locked slot's front is the dark one with a lock).
void QorT18_Valentine::buildTartOven(int s, bool locked) {
    MSSprite* slot = rowSprite(playArea, kTartOvenRow, s);
    const int tags[3] = {slot::kRaw, slot::kCooked, slot::kBurnt};
    for (int k = 5; k <= 7; ++k) {
        cornerLayer(slot, numbered("T18_RoseAppleOven", k),
                    {.at = Vec2(27, -7), .z = k - 2, .tag = tags[k - 5], .visible = false});
    }
    emitter(slot, SteamPlistData,
            {.at = Vec2(79, 31), .z = 6, .scale = 0.65f, .tag = slot::kSteam});
    emitter(slot, BurnPlistData, {.at = Vec2(79, 31), .z = 6, .scale = 0.65f, .tag = slot::kSmoke});
    createTPSprite(playArea, numbered("T18_RoseAppleOven", s + 2), Vec2(291, 237), 9);
    MSSprite* front =
        createTPSprite(playArea, "T18_RoseAppleOven9.png", kTartOvenRow.at[s] + Vec2(-18, -5), 10);
    const Size size = front->getContentSize();
    MSSprite* red = createTPSprite(front, "T18_RoseAppleOvenRedImg.png",
                                   Vec2(size.width / 2, size.height / 2), -1);
    red->setVisible(false);
    if (locked) {
        front->setTexture("T18_RoseAppleOven8.png");
        createTPSprite(front, "T18_RoseAppleOvenLock.png", Vec2(93, 29), 0);
    }
    ovens[s] = slot;
    ovenFronts[s] = front;
    ovenRedImages[s] = red;
}

// Plate `s` with its tart, ice cream and three apples, hidden until laid.
void QorT18_Valentine::buildRoseApplePlate(int s) {
    MSSprite* plate = rowSprite(playArea, kRoseApplePlateRow, s);
    for (int n = 2; n <= 6; ++n)
        cornerLayer(plate, numbered("T18_RoseApplePlate", n),
                    {.z = 1,
                     .tag = n == 2   ? kTart
                            : n == 3 ? kIceCream
                                     : kApple,
                     .visible = false,
                     .anchor = n >= 4 ? Vec2(0.5f, 0.6f) : Vec2(0.5f, 0.5f)});
    roseApplePlates[s] = plate;
}

// What an oven slot does as its tarts bake and burn, and how a tart drops
// onto a plate.
void QorT18_Valentine::startTartOvens() {
    SlotCooker::Hooks hooks;
    hooks.onStart = [this](MSSprite* slot, float t, float, bool) { tartOvenStart(slot, t); };
    hooks.onCooked = cookedFadesToBurnt;
    hooks.onBurnt = [this](MSSprite* slot) {
        const int i = slot->getIndex();
        ovenRedImages[i]->stopAllActions();
        ovenRedImages[i]->setVisible(false);
        ovenFronts[i]->stopAllActions();
        ovenFronts[i]->setTexture("T18_RoseAppleOven9.png");
        restartParticles(slot, slot::kSmoke);
        stopParticles(slot, slot::kSteam);
    };
    ovenLine = SlotCooker(this, cfg(), t18item::kRoseAppleOven, ovens, hooks);
    Plating::Params plating;
    plating.targets = rowOf(roseApplePlates);
    plating.show = [](MSSprite* plate, MSSprite*) {
        enterPart(plate, kTart, kTartLanding);
        TapEffect(plate);
    };
    ovenPlating = Plating(this, plating);
}

// A tart oven's start: its sounds and steam, the raw tarts popping in one
// after another, the front turning to its lit picture and the red glow.
void QorT18_Valentine::tartOvenStart(MSSprite* slot, float t) {
    playSound("oven door 2_truck 6.mp3", false);
    runAction(SoundAction::create("oven run 2_truck 6.mp3", t, 0));
    restartParticles(slot, slot::kSteam);
    rawFadesToCooked(slot, t);
    // The raw tarts pop in one after another as they go in.
    float d = 0;
    for (MSSprite* raw : childrenTagged(slot, slot::kRaw)) {
        raw->setScale(0);
        raw->runAction(Sequence::create(DelayTime::create(d), ScaleTo::create(0.05f, 1.0f)));
        d += 0.025f;
    }
    const int i = slot->getIndex();
    MSSprite* front = ovenFronts[i];
    front->stopAllActions();
    front->runAction(Sequence::create(DelayTime::create(0.1f), CallFunc::create([front] {
                                          front->setTexture("T18_RoseAppleOven8.png");
                                      })));
    MSSprite* red = ovenRedImages[i];
    red->stopAllActions();
    red->setOpacity(0);
    red->runAction(Sequence::create(
        DelayTime::create(0.1f), Show::create(), CallFunc::create([red] {
            red->runAction(RepeatForever::create(Sequence::create(
                FadeTo::create(0.5f, 120), FadeTo::create(0.5f, 255), DelayTime::create(0.5f))));
        })));
}

// An empty slot: the idle front, no glow.
void QorT18_Valentine::emptyTartOven(MSSprite* slot) {
    burntUnseen(slot);
    const int i = slot->getIndex();
    ovenFronts[i]->stopAllActions();
    ovenFronts[i]->setTexture(slot->getOpacity() == 255 ? "T18_RoseAppleOven9.png"
                                                        : "T18_RoseAppleOven8.png");
    ovenRedImages[i]->stopAllActions();
    ovenRedImages[i]->setVisible(false);
}

void QorT18_Valentine::registerRoseAppleStations() {
    StorageHop tartHop = kToppingHop;
    tartHop.body = StorageHop::Body::Tapped;
    stations.add(
        feedStorageLessonWhenFed(this, {.storage = roseAppleStorage,
                                        .feeds = {.station = t18station::kOven1, .oneSlot = true},
                                        .line = &ovenLine,
                                        .hop = tartHop}));
    stations.add(toppingTapRow(
        this,
        {.storage = iceCreamBowl,
         .dishes = roseApplePlates,
         .rule = kIceCreamRule,
         .sound = "cream add.mp3",
         .motion = {
             .hop = kToppingHop,
             .entry = risesIn(
                 {.height = 40, .up = 0.1f, .grow = 0.06f, .drop = 0.06f, .stagger = 0.01f})}}));
    // The apple goes on the ice cream, which shows it has one; of its
    // storage only the apples named "Jump" hop, swelling as they go.
    PartEntry appleIn =
        risesIn({.height = 20, .up = 0.08f, .grow = 0.08f, .drop = 0.05f, .stagger = 0.01f});
    appleIn.grow.peak = Vec2(1.1f, 1.1f);
    const StorageHop appleHop{.stagger = 0.04f,
                              .time = 0.11f,
                              .firstAtOnce = true,
                              .only = "Jump",
                              .body = StorageHop::Body::Still,
                              .pieceGrow = 1.1f,
                              .pieceSettle = 0.05f};
    stations.add(toppingTapRow(this, {.storage = appleTopping,
                                      .dishes = roseApplePlates,
                                      .rule = kAppleRule,
                                      .sound = "extra item add.mp3",
                                      .motion = {.hop = appleHop, .entry = appleIn},
                                      .then = [this](MSSprite*, MSSprite*) {
                                          for (MSSprite* plate : roseApplePlates)
                                              if (plate) appleOnIceCream(plate);
                                      }}));
    stations.add(
        cookerRow(this, {.slots = ovens,
                         .item = t18item::kRoseAppleOven,
                         .plating = &ovenPlating,
                         .reset = {.after = [this](MSSprite* slot) { emptyTartOven(slot); }},
                         .output = {.targets = rowOf(roseApplePlates), .part = kTart},
                         .cooking = {.barScale = 1.0f}}));
    stations.add(dishRow(this, {.dishes = roseApplePlates,
                                .item = t18item::kRoseApplePlate,
                                .reset = {.after = plainIceCream},
                                .dish = {.pickUpSound = "pick 1_common.mp3",
                                         .rules = &kRoseAppleRules,
                                         .partItems = {{kTart, t18item::kRawTart},
                                                       {kIceCream, t18item::kIceCream},
                                                       {kApple, t18item::kApple}}}}));
}
