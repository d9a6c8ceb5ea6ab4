// The tart kitchen's tarts: the plates take raw dough and toppings of one
// family, then go into the first free oven, which bakes the tart and is
// served from.
#include "core/custom_actions.h"
#include "core/globals.h"
#include "core/popup_effects.h"
#include "core/sound.h"
#include "core/tap_test.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/looks.h"
#include "trucks/framework/served_cooker.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/framework/station_parts.h"
#include "trucks/framework/tap_motions.h"
#include "trucks/t11_tartshop/t11_cfg.h"
#include "trucks/t11_tartshop/t11_item_ids.h"
#include "trucks/t11_tartshop/t11_kitchen_parts.h"
#include "trucks/t11_tartshop/t11_looks.h"
#include "trucks/t11_tartshop/t11_station_ids.h"
#include "trucks/t11_tartshop/t11_tart_shop.h"

using namespace engine;
using namespace t11parts;
using namespace t11looks;

namespace {

// An oven bakes in half its time while a lesson shows.
constexpr HintCook kOvenHintCook = HintCook::HalfItemTime;

// The rows, numbered from slot 0. The ovens above the item's count stay in
// sight behind a lock (setupTart).
const SpriteRowSpec kOvens{.picture = "QorT11_Oven1.png",
                           .at = {Vec2(989, 231), Vec2(965, 136), Vec2(944, 46)},
                           .scale = {1.0f, 0.95f, 0.9f},
                           .firstIdentity = t11station::kOven1,
                           .z = {3, 2, 1},
                           .item = t11item::kOven,
                           .firstSlot = 0};
// As y grows, scale falls by 0.1 and z by 1, so a plate lower on the screen draws over the one
// behind it. These scales are also the home scales that toppingTap squashes the plates back to.
const SpriteRowSpec kTartPlates{.picture = "QorT11_TartPlate1.png",
                                .at = {Vec2(617, 170), Vec2(610, 262), Vec2(606, 343)},
                                .scale = {1.0f, 0.9f, 0.8f},
                                .firstIdentity = t11station::kTartPlate1,
                                .z = {9, 8, 7},
                                .item = t11item::kTartPlate,
                                .firstSlot = 0};

// The dish's pictures, each turning and growing about its centre unless
// it names its own point (paneer and marshmallow pieces).
constexpr Vec2 kMid = kCentrePivot;
// clang-format off
constexpr DishLayer kTartPlateLayers[] = {
    {2, kTart, 1, kMid},
    {3, kSyrup, 1, kMid},
    {4, kPaneer, 1, {0.5f, 0.8f}},
    {5, kPaneer, 1, {0.3f, 0.75f}},
    {6, kPaneer, 1, {0.7f, 0.6f}},
    {7, kPaneer, 1, {0.55f, 0.3f}},
    {8, kPaneer, 1, {0.25f, 0.45f}},
    {9, kMint, 1, kMid},
    {10, kMarsh, 1, {0.5f, 0.85f}},
    {11, kMarsh, 1, {0.35f, 0.8f}},
    {12, kMarsh, 1, {0.3f, 0.7f}},
    {13, kMarsh, 1, {0.15f, 0.55f}},
    {14, kMarsh, 1, {0.2f, 0.4f}},
    {15, slot::kKeep, 1, kMid}};
// clang-format on

// The parts' looks as a topping puts them on.
void laidFlat(MSSprite* piece, int) {
    // The dough has no motion of its own; its Topping sets popsDish, so the whole plate grows with
    // the dough on it.
    showPart(piece);
    piece->setScale(1);
}
void pouredIn(MSSprite* piece, int) {
    enterPart(piece, {.grow = {.time = 0.1f, .ease = Easing::Plain}});
}
void oneByOne(MSSprite* piece, int n) {
    atRest(piece);
    // Each piece waits 0.08 s longer than the one before, the same time a piece takes to grow.
    // Piece 0 starts at once, piece 1 at 0.08 s and piece 4, the last of five, at 0.32 s.
    enterPart(piece, growsHopping({.grow = 0.08f, .height = 20}).after(0.08f * float(n)));
}

// The storages' own feedback.
// A syrup bottle squashes while its pieces not moving all hop at once, 20
// high over 0.2 s.
const StorageHop kBottleHop{.stagger = 0,
                            .time = 0.2f,
                            .height = 20,
                            .firstAtOnce = true,
                            .body = StorageHop::Body::Squash};
void squashAndHop(MSSprite* s) { hopStorage(s, kBottleHop); }
void squashAndHopLoose(MSSprite* s) {
    // Storages return to scale 1, whereas dishes return to their row's own scale. kStill is the
    // tag setupTart puts on two of the marshmallow's layers.
    squash(s, 1);
    hopChildren(s, 0.001f, kStill);
}

}  // namespace

void QorT11_TartShop::setupTart() {
    // Without the tart recipe nothing below is built: the sprite fields stay null, tartTapList
    // stays empty and no tart station is registered.
    if (!owned(t11recipe::kTart)) return;
    createTPSprite(playArea, "QorT11_OvenBack.png", Vec2(959, 187), 1);
    ovens = spriteRow(kOvens);
    for (MSSprite* oven : ovens) {
        // The tart's pictures stand 40 in from the oven's left edge.
        cornerLayer(oven, "QorT11_Oven2.png",
                    {.at = Vec2(40, 0), .z = 1, .tag = slot::kRaw, .visible = false});
        // The raw, cooked and burnt pictures share one spot and all start hidden. ovenStart and
        // ovenBaked find them by tag alone, so a changed tag here has to change there too.
        cornerLayer(oven, "QorT11_Oven3.png",
                    {.at = Vec2(40, 0), .z = 1, .tag = slot::kCooked, .visible = false});
        cornerLayer(oven, "QorT11_Oven4.png",
                    {.at = Vec2(40, 0), .z = 1, .tag = slot::kBurnt, .visible = false});
        layerOn(oven, "QorT11_Oven5.png", {.z = 1, .tag = kOvenGlow, .visible = false});
        // Both doors sit at z 10, over the tart and glow at 1 and the steam and smoke at 5. Only
        // the open door starts visible, since an empty oven waits open.
        layerOn(oven, "QorT11_Oven6.png", {.z = 10, .tag = kDoorShut, .visible = false});
        layerOn(oven, "QorT11_Oven7.png", {.z = 10, .tag = kDoorOpen});
        // The steam and smoke rise from the tart's place in the oven.
        const Vec2 smokeAt(107, 39);
        emitter(oven, SteamPlistData, {.at = smokeAt, .z = 5, .scale = 0.7f, .tag = slot::kSteam});
        emitter(oven, BurnPlistData, {.at = smokeAt, .z = 5, .scale = 0.7f, .tag = slot::kSmoke});
    }
    // The only storage here without a lockItem.
    rawDough = storageOf(cfg(), "QorT11_TartRaw", 3,
                         {.at = Vec2(607, 52), .z = 3, .identity = t11station::kRawDoughStorage});
    sweetSyrup = storageOf(cfg(), "QorT11_SweetSyrup", 2,
                           {.at = Vec2(756, 169),
                            .z = 9,
                            .identity = t11station::kSweetSyrupStorage,
                            .lockItem = t11item::kSweetSyrup});
    paneer = storageOf(cfg(), "QorT11_Paneer", 8,
                       {.at = Vec2(757, 55),
                        .z = 8,
                        .identity = t11station::kPaneerStorage,
                        .lockItem = t11item::kPaneer});
    mintSyrup = storageOf(cfg(), "QorT11_MintSyrup", 2,
                          {.at = Vec2(739, 254),
                           .z = 8,
                           .identity = t11station::kMintSyrupStorage,
                           .lockItem = t11item::kMintSyrup});
    marshmallow = storageOf(cfg(), "QorT11_Marshmellow", 16,
                            {.at = Vec2(721, 333),
                             .z = 7,
                             .identity = t11station::kMarshmallowStorage,
                             .lockItem = t11item::kMarshmellow});
    // Numbering starts at 2 for the first child, so the children tagged kStill are the first and
    // the thirteenth. Adding or reordering the storage's layers moves the tag to other pieces.
    int layer = 2;
    for (Node* c : marshmallow->getChildren()) {
        if (layer == 2 || layer == 14) c->setTag(kStill);
        ++layer;
    }

    tartPlates = spriteRow(kTartPlates, "QorT11_TartPlate", kTartPlateLayers);
    // Read while the plates are at rest, before any tap can squash them; toppingTap relies on
    // these as the scales to return to.
    tartPlateScales = scalesOf(tartPlates);
    tartTapList = {tartPlates[0], tartPlates[1], tartPlates[2], sweetSyrup, paneer,  mintSyrup,
                   marshmallow,   rawDough,      ovens[0],      ovens[1],   ovens[2]};

    SlotCooker::Hooks hooks;
    // ovenStart needs only the oven and the cooking time, so the hook drops the other two
    // arguments.
    hooks.onStart = [this](MSSprite* oven, float t, float, bool) { ovenStart(oven, t); };
    hooks.onCooked = [this](MSSprite* oven, float b, bool burning) { ovenBaked(oven, b, burning); };
    ovenLine = SlotCooker(this, cfg(), t11item::kOven, ovens, hooks);
    // Set after the assignment above, which replaces the whole SlotCooker and would wipe an
    // earlier value. registerTartStations passes the same constant to the oven row, so the two
    // agree on the lesson's cooking time.
    ovenLine.hintCook = kOvenHintCook;
    // The transfer keeps working through the address of the ovenLine member, so that member must
    // stay in place for as long as tarts can be moved.
    tartTransfer = DishTransfer(this, &ovenLine);
    // Comes after the ovens, plates, storages and home scales exist, because the registration
    // reads their pointers and asks ovens[0] for its identity.
    registerTartStations();
    lockRow(kTartPlates, tartPlates, cfg());
    // A locked oven stays in sight behind its lock.
    lockSlotsAbove(ovens, cfg(), kOvens.item, true);
    for (MSSprite* oven : ovens) {
        // An opacity of 255 is taken to mean an unlocked oven, so this loop has to follow
        // lockSlotsAbove. ovenDoorOpens makes the same test.
        if (oven->getOpacity() == 255) continue;
        forChildren(oven, kDoorShut, [](Node* c) { c->setVisible(false); });
        forChildren(oven, kDoorOpen, [](Node* c) { c->setVisible(false); });
        // z 11 puts the lock above the doors' z of 10.
        cornerLayer(oven, "QorT11_OvenLock.png", {.z = 11, .tag = slot::kKeep});
    }
}

// The tart goes in: the door shuts, the raw tart of its recipe fades into
// the baked one, the glow pulses and the steam rises.
void QorT11_TartShop::ovenStart(MSSprite* oven, float t) {
    playSound("oven door 2_truck 6.mp3", false);
    // Runs on the scene and not on the oven, so stopping the actions of the oven or its pictures
    // doesn't cut it off.
    runAction(SoundAction::create("oven run_truck 2.mp3", t, 0));
    // The oven must already carry the tart's recipe when this hook runs, since the number picks
    // both pictures: recipe 3 loads QorT11_TartOvenRaw_3.png and QorT11_TartOvenFry_3.png.
    const int recipe = oven->getReceipe();
    forChildren(oven, slot::kRaw, [t, recipe](Node* c) {
        auto* raw = static_cast<MSSprite*>(c);
        // The same sprites serve every tart this oven bakes. A fade left over from the last one
        // would fight the new one, and the last bake left this picture at opacity 0, so all of its
        // state is set again.
        raw->stopAllActions();
        raw->setTexture("QorT11_TartOvenRaw_" + std::to_string(recipe) + ".png");
        raw->setOpacity(255);
        raw->setVisible(true);
        raw->setScale(1);
        raw->runAction(FadeOut::create(t));
    });
    forChildren(oven, slot::kCooked, [t, recipe](Node* c) {
        auto* baked = static_cast<MSSprite*>(c);
        baked->stopAllActions();
        baked->setTexture("QorT11_TartOvenFry_" + std::to_string(recipe) + ".png");
        baked->setOpacity(0);
        baked->setVisible(true);
        baked->setScale(1);
        // Runs over the same t as the raw picture's fade out, so the two cross: halfway through,
        // each is about half visible.
        baked->runAction(FadeIn::create(t));
    });
    forChildren(oven, kDoorOpen, [](Node* c) {
        c->stopAllActions();
        c->setVisible(false);
    });
    forChildren(oven, kDoorShut, [](Node* c) {
        c->stopAllActions();
        c->setVisible(true);
    });
    forChildren(oven, kOvenGlow, [](Node* c) {
        c->stopAllActions();
        c->setVisible(true);
        // Swings between opacity 100 and 255, half a second each way, until ovenBaked stops it.
        fadeLoop(c, 0.5f, 100, 0.5f, 255);
    });
    restartParticles(oven, slot::kSteam);
}

// Baked: the door opens; food that may burn darkens over the burn time.
void QorT11_TartShop::ovenBaked(MSSprite* oven, float b, bool burning) {
    forChildren(oven, kDoorOpen, [](Node* c) { c->setVisible(true); });
    forChildren(oven, kDoorShut, [](Node* c) { c->setVisible(false); });
    forChildren(oven, kOvenGlow, [](Node* c) {
        // Ends the pulse begun in ovenStart, which would otherwise go on running on the hidden
        // glow.
        c->stopAllActions();
        c->setVisible(false);
    });
    playSound("oven door 2_truck 6.mp3", false);
    // Food that can't burn needs nothing more; the baked picture is left to its own fade in.
    if (!burning) return;
    forChildren(oven, slot::kCooked, [](Node* c) {
        c->stopAllActions();
        // Forces the baked picture to full opacity in case its fade in was cut short by the stop
        // above, so the burnt one darkens a solid tart.
        c->setOpacity(255);
        c->setScale(1);
        c->setVisible(true);
    });
    forChildren(oven, slot::kBurnt, [b](Node* c) {
        c->stopAllActions();
        c->setOpacity(0);
        c->setScale(1);
        c->setVisible(true);
        // The tart looks unchanged for the first half of the burn time and darkens over the
        // second. With b at 10 s it waits 5 s, then fades in for 5 s. Unlike the other two
        // pictures, the burnt one gets no texture by recipe here.
        c->runAction(Sequence::create(DelayTime::create(0.5f * b), FadeIn::create(0.5f * b)));
    });
}

namespace {

// An empty oven waits with its door open.
void ovenDoorOpens(MSSprite* oven) {
    // A locked oven is not at full opacity and has both doors hidden behind its lock, so a reset
    // must not bring its open door back.
    if (oven->getOpacity() != 255) return;
    forChildren(oven, kDoorOpen, [](Node* c) { c->setVisible(true); });
}

}  // namespace

void QorT11_TartShop::registerTartStations() {
    const std::vector<MSSprite*> plates = rowOf(tartPlates);
    // The values follow the order of Topping's fields: storage, dishes, home scales, rule, sound,
    // place, feedback, popsDish. Home scales go in as a pointer to the member, so the station
    // reads the live list. Dough is the one topping that pops the plate.
    stations.add(toppingStation({rawDough, plates, &tartPlateScales, &kDoughRule,
                                 "extra item add.mp3", laidFlat, nullptr, true}));
    stations.add(toppingStation({sweetSyrup, plates, &tartPlateScales, &kSyrupRule, "cream add.mp3",
                                 pouredIn, squashAndHop}));
    stations.add(toppingStation({paneer, plates, &tartPlateScales, &kPaneerRule,
                                 "extra item add.mp3", oneByOne, jumpSlow}));
    stations.add(toppingStation({mintSyrup, plates, &tartPlateScales, &kMintRule, "cream add.mp3",
                                 pouredIn, squashAndHop}));
    // Uses oneByOne like paneer, so its five pieces land in turn, but the storage answers with its
    // own squash and loose hop.
    stations.add(toppingStation({marshmallow, plates, &tartPlateScales, &kMarshRule,
                                 "extra item add.mp3", oneByOne, squashAndHopLoose}));
    // A plate hands its tart to tartTransfer, which passes it on to ovenLine. partItems ties each
    // part tag on the plate to the item it stands for, so a new topping needs an entry here as
    // well as its layers and its own station.
    stations.add(loadingDishRow(
        {.dishes = tartPlates,
         .item = t11item::kTartPlate,
         .transfer = &tartTransfer,
         .reset = {.after = [](MSSprite*) { playSound("pick 2_common.mp3", false); }},
         .dish = {.rules = &kTartRules,
                  .partItems = {{kTart, t11item::kRawDough},
                                {kSyrup, t11item::kSweetSyrup},
                                {kPaneer, t11item::kPaneer},
                                {kMint, t11item::kMintSyrup},
                                {kMarsh, t11item::kMarshmellow}},
                  .loadsInto = ovens[0]->getIdentity()}}));
    // Serving happens from the oven, so the ovens are registered as a row of their own. After a
    // reset, ovenDoorOpens shows the open door again, ready for the next tart.
    stations.add(servedCookerRow(this, {.slots = ovens,
                                        .item = t11item::kOven,
                                        .reset = {.after = ovenDoorOpens},
                                        .cooking = {.hintCook = kOvenHintCook, .barScale = 1.0f}}));
}
