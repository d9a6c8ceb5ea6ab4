// The roasted chicken: the ovens, the raw chicken storage that feeds them,
// the plates and the lemon and cherry toppings.
#include <utility>

#include "core/custom_actions.h"
#include "core/sound.h"
#include "engine/actions_interval.h"
#include "engine/random.h"
#include "trucks/framework/kitchen_parts.h"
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

// Chicken oven parts.
constexpr int kOvenLight = 1017;
// The hooks find the flame and the light by these two tags, so no other layer of an oven may carry
// them.
constexpr int kOvenFlame = 1018;

// Callers test the result for null, so an oven without the part is passed over.
MSSprite* childPart(MSSprite* parent, int tag) { return parent->getChildByTag<MSSprite*>(tag); }

// A chicken oven at rest: its door closed, its light and flame off.
void ovenAtRest(MSSprite* oven) {
    // One constant fits all three ovens because ovenRow builds them all at scale 1.0. If the row
    // ever gets smaller scales, this line and ovenAfterReset must take them per oven.
    oven->setScale(1.0f);
    // The door is looked up by name because its tag, slot::kKeep, is shared with two other layers
    // of the oven.
    if (auto* door = dynamic_cast<MSSprite*>(oven->getChildByName("Door")))
        door->setTexture("T10C_ChiOven6.png");
    for (int tag : {kOvenFlame, kOvenLight})
        if (MSSprite* part = childPart(oven, tag)) {
            // The flame's flicker is a RepeatForever and never ends by itself, so it is stopped
            // here and not just hidden.
            part->stopAllActions();
            part->setVisible(false);
        }
    // A chicken that went on to burn leaves the light on the burning picture, so the plain one is
    // put back while the light is hidden.
    if (MSSprite* light = childPart(oven, kOvenLight)) light->setTexture("T10C_ChiOven7.png");
}

// The cherry's pieces grow in, eased, 0.02 s apart.
const ToppingMotion kGrowsInTurn{.entry = {.grow = {.time = 0.1f}, .pace = {.stagger = 0.02f}}};

// One oven: its chicken's raw, roasted and burnt looks, its flame, door and light.
MSSprite* buildOven(Node* playArea, int i) {
    // Index i picks the place and the z of one oven. Only the first identity is given: kOven1 to
    // kOven3 must stay consecutive in the station enum, where they are 20, 21 and 22. The z rises
    // with the height on the screen, the opposite of the plates' row.
    const SpriteRowSpec ovenRow{.picture = "T10C_ChiOven1.png",
                                .at = {Vec2(996, 78), Vec2(992, 197), Vec2(988, 316)},
                                .scale = {1.0f, 1.0f, 1.0f},
                                .firstIdentity = t10station::kOven1,
                                .z = {1, 2, 6},
                                .firstSlot = 0};
    MSSprite* oven = rowSprite(playArea, ovenRow, i);
    layerOn(oven, "T10C_ChiOven2.png", {.z = 1, .tag = slot::kKeep});
    // The chicken and the flame lie by their corners, the chicken over the
    // oven's right part.
    for (auto [picture, tag] :
         {std::pair{"T10C_ChiOven3.png", slot::kRaw}, std::pair{"T10C_ChiOven4.png", slot::kCooked},
          std::pair{"T10C_ChiOven5.png", slot::kBurnt}})
        cornerLayer(oven, picture, {.at = Vec2(85, 21), .z = 1, .tag = tag, .visible = false});
    // At z 2 the flame burns over the three chicken looks, which lie at z 1. It stays hidden until
    // onStart shows it.
    cornerLayer(oven, "T10C_ChiOvenEffect.png",
                {.at = Vec2(78, 7), .z = 2, .tag = kOvenFlame, .visible = false});
    layerOn(oven, "T10C_ChiOven6.png", {.z = 2, .tag = slot::kKeep})->setName("Door");
    layerOn(oven, "T10C_ChiOven7.png", {.z = 2, .tag = kOvenLight, .visible = false});
    layerOn(oven, "T10C_ChiOven8.png", {.z = 1, .tag = slot::kKeep});
    return oven;
}

// One chicken plate with its lemon, chicken and cherry pieces hidden.
MSSprite* buildChickenPlate(Node* playArea, int i) {
    // The plates shrink and their z falls as they stand higher, so a lower plate overlaps the one
    // above it.
    const SpriteRowSpec plateRow{.picture = "T10C_CPlate1.png",
                                 .at = {Vec2(865, 164), Vec2(842, 255), Vec2(818, 335)},
                                 .scale = {1.0f, 0.91f, 0.85f},
                                 .firstIdentity = t10station::kChickenPlate1,
                                 .z = {12, 11, 10},
                                 .firstSlot = 0};
    MSSprite* plate = rowSprite(playArea, plateRow, i);
    // Pictures 2 to 5 are four lemon pieces, 6 is the chicken and 7 to 9 are three cherry pieces.
    // Pieces of one topping share a tag, so code that shows a topping has to go through all
    // children with that tag, not just the first.
    for (int n = 2; n <= 9; ++n)
        layerOn(plate, numbered("T10C_CPlate", n),
                {.z = 1,
                 .tag = n <= 5   ? kLemon
                        : n == 6 ? kChicken
                                 : kCherry,
                 .visible = false});
    return plate;
}

}  // namespace

// The order matters: the sprites come first, because the locks, the tap list, the cooker and the
// plating are all handed them, and the stations come last, because they take the storages and
// point to ovenLine and ovenPlating.
void T10_Chicken::setupChicken() {
    // Without the recipe nothing is built and no station is registered, so code elsewhere can't
    // count on these ovens, plates and storages being there.
    if (!owned(t10recipe::kRoastedChicken)) return;
    for (int i = 0; i < 3; ++i) {
        chickenOvens[i] = buildOven(playArea, i);
        chickenPlates[i] = buildChickenPlate(playArea, i);
    }
    // The ovens are locked by the oven's item and the plates by the dish's own, unlike the sausage
    // plates, which go by their machine's item.
    lockSlotsAbove(chickenOvens, cfg(), t10item::kOven);
    lockSlotsAbove(chickenPlates, cfg(), t10item::kRoastedChicken);
    createTPSprite(playArea, "T10_OvenBase.png", Vec2(923, 226), 1);
    setupChickenStorages();
    // The list takes the pointers as they are at this moment, so the ovens, plates and storages
    // must all exist by now.
    chickenTapList = {rawChickenStorage, chickenOvens[0],  chickenPlates[0],
                      chickenOvens[1],   chickenPlates[1], lemonStorage,
                      cherryStorage,     chickenOvens[2],  chickenPlates[2]};
    // The hooks capture this kitchen by pointer, so ovenLine must not be used after the kitchen is
    // gone.
    ovenLine = SlotCooker(this, cfg(), t10item::kOven, chickenOvens, ovenHooks());
    // The roasted chicken lands on the plate layer tagged kChicken, picture 6 of
    // buildChickenPlate. The oven station's output names the same part, and the two must agree.
    ovenPlating = Plating(this, snapOnto(chickenPlates, kChicken));
    registerChickenStations();
}

void T10_Chicken::setupChickenStorages() {
    // The raw chicken names no lock item, while the lemon and the cherry below each name their
    // own.
    rawChickenStorage =
        storageOf(cfg(), "T10C_CRaw", 5,
                  {.at = Vec2(800, 60), .z = 1, .identity = t10station::kRawChickenStorage});
    lemonStorage = storageOf(cfg(), "T10C_CLemon", 9,
                             {.at = Vec2(715, 258),
                              .z = 13,
                              .identity = t10station::kLemonStorage,
                              .lockItem = t10item::kLemon});
    cherryStorage = storageOf(cfg(), "T10C_CEye", 12,
                              {.at = Vec2(701, 346),
                               .z = 12,
                               .identity = t10station::kCherryStorage,
                               .lockItem = t10item::kCherry});
}

// A roasting oven: its door takes its roasting look, its flame flickers and its light shows;
// burning, its light turns to the burning one.
SlotCooker::Hooks T10_Chicken::ovenHooks() {
    // In these hooks t is the roasting time and b the burning time. The sound and the fades are
    // given those times, so a faster oven needs no change here.
    SlotCooker::Hooks hooks;
    hooks.onStart = [this](MSSprite* oven, float t, float, bool) {
        playSound("oven door_truck 2.mp3", false);
        runAction(SoundAction::create("oven run_truck 2.mp3", t, 0));
        if (MSSprite* flame = childPart(oven, kOvenFlame)) {
            // A flicker still running from an earlier roast would go on beside the new one, and
            // both would set the opacity.
            flame->stopAllActions();
            flame->setVisible(true);
            Random& rnd = Random::get();
            // The two opacities are drawn once per roast, so ovens flicker a little differently
            // but each keeps its own rhythm. With 110 and 235 the flame dims to 110 in 0.1 s,
            // brightens to 235 in the next 0.1 s, and repeats every 0.2 s.
            const int a = rnd.uniformInt(100, 120), b = rnd.uniformInt(230, 240);
            flame->runAction(RepeatForever::create(
                Sequence::create(FadeTo::create(0.1f, a), FadeTo::create(0.1f, b))));
        }
        if (MSSprite* light = childPart(oven, kOvenLight)) {
            light->stopAllActions();
            // The picture is set before the light is shown, so a new roast can't begin with the
            // burning look of an earlier one.
            light->setTexture("T10C_ChiOven7.png");
            light->setVisible(true);
        }
        if (auto* door = dynamic_cast<MSSprite*>(oven->getChildByName("Door")))
            door->setTexture("T10C_ChiOven6_1.png");
        rawFadesToCooked(oven, t);
    };
    hooks.onCooked = [this](MSSprite* oven, float b, bool burning) {
        // A chicken that won't burn ends the oven's work here. Otherwise the door and the flame
        // keep their roasting look through the burning, and onBurnt brings the oven to rest.
        if (!burning) return ovenAtRest(oven);
        if (MSSprite* light = childPart(oven, kOvenLight)) {
            light->stopAllActions();
            light->setTexture("T10C_ChiOven7_1.png");
            light->setVisible(true);
        }
        fadeToBurnt(oven, slot::kCooked, slot::kBurnt, b);
    };
    // Only the oven's scale, door, flame and light change here; the burnt chicken stays in view on
    // the oven.
    hooks.onBurnt = [](MSSprite* oven) { ovenAtRest(oven); };
    return hooks;
}

namespace {

// After a reset: the oven at its own scale, its door closed, its light's
// picture the unlit one.
void ovenAfterReset(MSSprite* oven) {
    // Unlike ovenAtRest, this leaves the visibility and the actions of the flame and the light
    // alone. The oven station runs it as the last part of a slot's reset.
    oven->setScale(1.0f);
    if (auto* door = dynamic_cast<MSSprite*>(oven->getChildByName("Door")))
        door->setTexture("T10C_ChiOven6.png");
    if (auto* light = oven->getChildByTag<MSSprite*>(kOvenLight))
        light->setTexture("T10C_ChiOven7.png");
}

}  // namespace

// The rows are handed the storages and sprites themselves, so this must run after setupChicken has
// filled them.
void T10_Chicken::registerChickenStations() {
    // The storage works through a pointer to ovenLine, the same cooker whose hooks drive the
    // ovens' looks. ovenLine must therefore stay a member at a fixed address.
    stations.add(feedStorageLessonWhenFed(this, {.storage = rawChickenStorage,
                                                 .feeds = {.station = t10station::kOven1},
                                                 .line = &ovenLine,
                                                 .hop = kStorageHop}));
    // One bar scale serves the whole row because the ovens are all the same size; the grills,
    // which shrink with height, give one per slot.
    stations.add(cookerRow(this, {.slots = chickenOvens,
                                  .item = t10item::kOven,
                                  .plating = &ovenPlating,
                                  .reset = {.after = ovenAfterReset},
                                  .output = {.targets = rowOf(chickenPlates), .part = kChicken},
                                  .cooking = {.barScale = 1.0f}}));
    // The plates go by the same item here as in lockSlotsAbove. Change one and the other has to
    // follow.
    stations.add(
        dishRow(this, {.dishes = chickenPlates,
                       .item = t10item::kRoastedChicken,
                       .dish = {.pickUpSound = "pick 2_common.mp3", .rules = &kChickenRules}}));
    // The four lemon pieces start 0.02 s apart, at 0, 0.02, 0.04 and 0.06 s, and come down from 30
    // above with a slight overshoot.
    stations.add(toppingTapRow(
        this, {.storage = lemonStorage,
               .dishes = chickenPlates,
               .rule = kLemonRule,
               .sound = "extra item add.mp3",
               .motion = {.entry = slidesDown(
                              {.above = 30, .stagger = 0.02f, .ease = Easing::BackOut})}}));
    // The three cherry pieces start at 0, 0.02 and 0.04 s and take 0.1 s each to grow, so the
    // topping is complete after 0.14 s.
    stations.add(toppingTapRow(this, {.storage = cherryStorage,
                                      .dishes = chickenPlates,
                                      .rule = kCherryRule,
                                      .sound = "extra item add.mp3",
                                      .motion = kGrowsInTurn}));
}
