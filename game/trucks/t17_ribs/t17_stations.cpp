// The ribs kitchen's cooking lines: the ribs pans with their plates and
// toppings, and the corndog fryer that fries into the corndog storage.
#include "core/custom_actions.h"
#include "core/globals.h"
#include "core/item.h"
#include "core/popup_effects.h"
#include "core/sound.h"
#include "core/tap_test.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/random.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/row_specs.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/framework/station_parts.h"
#include "trucks/framework/tap_motions.h"
#include "trucks/framework/topping_rules.h"
#include "trucks/t17_ribs/t17_cfg.h"
#include "trucks/t17_ribs/t17_item_ids.h"
#include "trucks/t17_ribs/t17_kitchen_parts.h"
#include "trucks/t17_ribs/t17_looks.h"
#include "trucks/t17_ribs/t17_ribs.h"
#include "trucks/t17_ribs/t17_station_ids.h"

using namespace engine;
using namespace t17parts;
using namespace t17looks;

namespace {

// The pans and the plates of the ribs and of the corndogs, front to back.
const SpriteRowSpec kPans{.picture = "QorT17_RibsPan0.png",
                          .at = {Vec2(864, 171), Vec2(832, 255), Vec2(806, 328)},
                          .scale = {1.0f, 0.9f, 0.8f},
                          .firstIdentity = t17station::kPan1,
                          .z = {4, 3, 2},
                          .item = t17item::kRibsPan};
// The plates carry an item of their own, kRibsPlate, so lockRow judges them apart from the pans,
// which go by kRibsPan.
const SpriteRowSpec kRibsPlates{.picture = "QorT17_RibsPlate0.png",
                                .at = {Vec2(601, 158), Vec2(597, 242), Vec2(593, 318)},
                                .scale = {1.0f, 0.9f, 0.8f},
                                .firstIdentity = t17station::kRibsPlate1,
                                .z = {4, 3, 2},
                                .item = t17item::kRibsPlate};
const SpriteRowSpec kCorndogPlates{.picture = "QorT17_CorndogPlate0.png",
                                   .at = {Vec2(435, 143), Vec2(450, 241), Vec2(463, 330)},
                                   .scale = {1.0f, 0.9f, 0.8f},
                                   .firstIdentity = t17station::kCorndogPlate1,
                                   .z = {4, 3, 2},
                                   .item = t17item::kCorndogPlate};
// The ribs and their four toppings, hidden until put on; the avocado turns
// about its own point.
constexpr DishLayer kRibsPlateLayers[] = {{1, kRibs, 0, kCentrePivot},
                                          {2, kPotatoMesh, 0, kCentrePivot},
                                          {3, kMintDip, 0, kCentrePivot},
                                          {4, kFries, 0, kCentrePivot},
                                          {5, kAvocado, 0, {0.67f, 0.31f}}};

// The ribs land on their plate's origin: they grow in over 0.15 s, hop 40
// high over 0.21 s, 0.09 s in, and swing to -20, 10 and upright, 0.09 s each.
const PartEntry kRibsEntry{.grow = {.time = 0.15f, .ease = Easing::Plain},
                           .jump = {.time = 0.21f, .height = 40, .delay = 0.09f},
                           .swing = {{-20, 0.09f}, {10, 0.09f}, {0, 0.09f}},
                           .place = {.at = Vec2(0, 0)}};
// A dip that grows in over 0.15 s and hops 0.1 s later.
const PartEntry kDipEntry =
    growsHopping({.grow = 0.15f, .height = 40, .time = 0.2f, .delay = 0.1f});

// The avocado grows in tilted back, hops, and swings over and upright.
const PartEntry kAvocadoEntry{
    .grow = {.time = 0.15f, .ease = Easing::Plain},
    .jump = {.time = 0.21f, .height = 40, .delay = 0.09f},
    .turn = {.from = -20, .wait = 0.06f, .to = 60, .time = 0.12f, .end = 0, .endTime = 0.12f}};

// A corndog lands turning on the plate's origin.
const PartEntry kCorndogEntry = [] {
    // Only the end point of the shared landing is changed, so a change to landsTurning shows here
    // too.
    PartEntry e = landsTurning();
    e.place.at = Vec2(0, 0);
    return e;
}();

// A sauce squirts up from flat: to 1.3 tall in 0.15 s, back in 0.1 s,
// hopping 40 high over 0.2 s, 0.1 s after it starts.
const PartEntry kSauceEntry{.grow = {.time = 0.15f,
                                     .ease = Easing::Plain,
                                     .from = Vec2(1, 0),
                                     .peak = Vec2(1, 1.3f),
                                     .settle = 0.1f},
                            .jump = {.time = 0.2f, .height = 40, .delay = 0.1f}};

// A pan's oil plays its frames for ever, so it moves whenever it shows.
void oilLoops(Node* oil) {
    // Ends an earlier frame loop, which would play on beside the new one, and any shrinking that
    // ribsFryStart began. The scale stays where that left it; ribsFryStart puts it back to 1
    // before the oil shows again.
    oil->stopAllActions();
    oil->runAction(frameLoop("QorT17_RibsPan_OilAnim", 0, 10, 0.08f));
}

// An empty ribs pan: no oil showing, nothing burnt to see. The reset stopped
// every action of the pan's parts, the oil's frames too: they start again.
void ribsPanEmpty(MSSprite* pan) {
    forChildren(pan, kPanOil, [](Node* oil) {
        oil->setVisible(false);
        oilLoops(oil);
    });
    forChildren(pan, slot::kRaw, [](Node* meat) {
        // Undoes onBurnt, which leaves the raw picture at opacity 0.
        meat->setOpacity(255);
        // A fade of the burnt look must stop before burntUnseen hides it, or it would bring the
        // look back.
        forChildren(meat, slot::kBurnt, [](Node* burnt) { burnt->stopAllActions(); });
        burntUnseen(meat);
    });
}

// The corndog fryer at rest: the basket out of the oil, idle bubbles.
void fryerAtRest(MSSprite* f) {
    f->setVisible(true);
    f->setScale(1);
    stopParticles(f, slot::kSteam);
    // In the fryer the tag slot::kSmoke belongs to the strong frying bubbles, while the burn smoke
    // has kBurnSmoke. The two bubble emitters take turns: corndogFryStart swaps the idle ones for
    // the strong ones, and this swaps them back.
    stopParticles(f, slot::kSmoke);
    stopParticles(f, kBurnSmoke);
    restartParticles(f, kBubbles);
    forChildren(f, kItemBack, [](Node* back) {
        back->setVisible(false);
        // Goes through the whole basket, not just the corndogs of the last batch, so the next
        // start finds them hidden and shows as many as the level allows.
        for (MSSprite* corndog : childrenTagged(back, slot::kRaw)) {
            corndog->stopAllActions();
            corndog->setVisible(false);
            corndog->setOpacity(255);
            for (int tag : {slot::kCooked, slot::kBurnt})
                forChildren(corndog, tag, [](Node* c) {
                    c->stopAllActions();
                    c->setVisible(false);
                    c->setOpacity(0);
                });
        }
    });
}

}  // namespace

// --- Ribs --------------------------------------------------------------------------

void QorT17_Ribs::setupRibs() {
    if (!owned(t17recipe::kRibs)) return;
    createRibsStorages();
    createRibsPans();
    ribsPlates = spriteRow(kRibsPlates, "QorT17_RibsPlate", kRibsPlateLayers);
    // The list copies the pointers, so the storages, pans and plates must all be made before it.
    ribsItems = {rawMeatStorage,    mintDipStorage, friesStorage, avocadoStorage,
                 potatoMeshStorage, ribsPans[0],    ribsPans[1],  ribsPans[2],
                 ribsPlates[0],     ribsPlates[1],  ribsPlates[2]};
    // The plating takes the plates as its targets, so the lines come after them. The registration
    // that follows refers to panLine and panPlating by address, which is why both are members and
    // not locals.
    createRibsLines();
    registerRibsStations();
    lockRow(kRibsPlates, ribsPlates, cfg());
}

// The raw ribs and the four side dishes' storages.
void QorT17_Ribs::createRibsStorages() {
    // The raw ribs name no lockItem: they come with the recipe itself, while each topping's
    // storage goes by its own item.
    rawMeatStorage = storageOf(cfg(), "QorT17_RibsMeatRaw", 4,
                               {.at = Vec2(850, 66),
                                .z = 1,
                                .identity = t17station::kRawMeatStorage,
                                .first = 0,
                                .plain = true});
    // The number after the picture name goes with the hops in registerRibsStations, whose last
    // piece never lies above it: 4 for the raw ribs, 5 here, 7 for the fries. Change the two
    // together.
    mintDipStorage = storageOf(cfg(), "QorT17_RibsMint", 5,
                               {.at = Vec2(718, 297),
                                .z = 2,
                                .identity = t17station::kMintDipStorage,
                                .lockItem = t17item::kMintDip,
                                .first = 0,
                                .plain = true});
    friesStorage = storageOf(cfg(), "QorT17_RibsFries", 7,
                             {.at = Vec2(728, 182),
                              .z = 2,
                              .identity = t17station::kFriesStorage,
                              .lockItem = t17item::kFrenchFries,
                              .first = 0,
                              .plain = true});
    avocadoStorage = storageOf(cfg(), "QorT17_RibsAvacado", 5,
                               {.at = Vec2(721, 56),
                                .z = 1,
                                .identity = t17station::kAvocadoStorage,
                                .lockItem = t17item::kAvocado,
                                .first = 0,
                                .plain = true});
    potatoMeshStorage = storageOf(cfg(), "QorT17_RibsPotatoMesh", 5,
                                  {.at = Vec2(594, 64),
                                   .z = 1,
                                   .identity = t17station::kPotatoMeshStorage,
                                   .lockItem = t17item::kPotatoMesh,
                                   .first = 0,
                                   .plain = true});
}

// The pans with their oil, the ribs' looks, steam and smoke.
void QorT17_Ribs::createRibsPans() {
    ribsPans = spriteRow(kPans);
    for (MSSprite* pan : ribsPans) {
        MSSprite* oil = createTPSprite(pan, "QorT17_RibsPan_OilAnim0.png", Vec2(90, 70), 0);
        oil->setTag(kPanOil);
        oil->setVisible(false);
        oilLoops(oil);
        // The ribs' ready and burnt looks lie on the raw ribs, shaking with them.
        MSSprite* meat =
            layerOn(pan, "QorT17_RibsMeatInPan_Raw.png", {.tag = slot::kRaw, .visible = false});
        // Although these looks are children of the raw picture, they keep their own opacity.
        // onBurnt relies on that when it sets the raw one to 0 and leaves the burnt one to be
        // seen.
        layerOn(meat, "QorT17_RibsMeatInPan_Ready.png", {.tag = slot::kCooked, .visible = false});
        layerOn(meat, "QorT17_RibsMeatInPan_Burn.png", {.tag = slot::kBurnt, .visible = false})
            ->setOpacity(0);
        // Neither emitter is asked to run here: ribsFryStart starts the steam, and onBurnt stops
        // it and starts the smoke.
        emitter(pan, SteamPlistData, {.at = Vec2(92, 57), .z = 2, .tag = slot::kSteam});
        emitter(pan, BurnPlistData, {.at = Vec2(92, 57), .z = 2, .tag = slot::kSmoke});
    }
    lockRow(kPans, ribsPans, cfg());
}

// The pans' cooking and the ribs' way from a pan onto a plate.
void QorT17_Ribs::createRibsLines() {
    SlotCooker::Hooks hooks;
    hooks.onStart = [this](MSSprite* pan, float t, float, bool) { ribsFryStart(pan, t); };
    hooks.onCooked = [](MSSprite* pan, float b, bool burning) {
        for (MSSprite* meat : childrenTagged(pan, slot::kRaw)) cookedFadesToBurnt(meat, b, burning);
    };
    hooks.onBurnt = [](MSSprite* pan) {
        // Only the burnt picture is left to see.
        forChildren(pan, slot::kRaw, [](Node* meat) { meat->setOpacity(0); });
        stopParticles(pan, slot::kSteam);
        restartParticles(pan, slot::kSmoke);
    };
    panLine = SlotCooker(this, cfg(), t17item::kRibsPan, ribsPans, hooks);

    Plating::Params plating;
    plating.targets = rowOf(ribsPlates);
    // The pan is not needed, because the plate already holds the ribs as a hidden layer: plating
    // shows that layer and moves no sprite across.
    plating.show = [](MSSprite* plate, MSSprite*) { enterPart(plate, kRibs, kRibsEntry); };
    // Burnt, the ribs' burnt look flies alone.
    plating.burntFood = [](MSSprite* pan) -> ThrownFood {
        // Returns on the first turn, as a pan has a single piece of meat. The pan itself is the
        // answer only if no meat is found.
        for (MSSprite* meat : childrenTagged(pan, slot::kRaw))
            return burntPiece(meat, slot::kBurnt);
        return pan;
    };
    panPlating = Plating(this, plating);
}

// A pan's start: the tap effect, steam and sound, the ribs jiggling as they
// fry, the oil shrinking and the cooked look fading in.
void QorT17_Ribs::ribsFryStart(MSSprite* pan, float t) {
    restartParticles(pan, slot::kSteam);
    pan->runAction(SoundAction::create("meat fry_truck 12.mp3", t, 0));
    const Vec2 c = centreOf(pan);
    forChildren(pan, slot::kRaw, [c](Node* meat) {
        // An earlier jiggle may have been stopped off centre, and its raw picture may have been
        // cleared by burning. Stopping, then setting the opacity and the place, gives each frying
        // the same start.
        meat->stopAllActions();
        meat->setOpacity(255);
        meat->setPosition(c);
        meat->setVisible(true);
        // The shared jiggle has two legs and this one three: out by (1, 1) in 0.1 s, across to the
        // opposite side in 0.15 s and back to the centre in 0.1 s, 0.35 s a round. It bears the
        // same action tag.
        Action* a = RepeatForever::create(Sequence::create(MoveTo::create(0.1f, c + Vec2(1, 1)),
                                                           MoveTo::create(0.15f, c - Vec2(1, 1)),
                                                           MoveTo::create(0.1f, c)));
        a->setTag(kJiggle);
        meat->runAction(a);
    });
    forChildren(pan, kPanOil, [t](Node* oil) {
        // The last frying left the oil shrunk towards 0.3, so it starts again from 1. Its actions
        // are not stopped here, because the frame loop must go on playing while it shrinks.
        oil->setScale(1);
        oil->setVisible(true);
        oil->runAction(ScaleTo::create(t, 0.3f));
    });
    forChildren(pan, slot::kRaw, [t](Node* meat) { cookedFadesIn(meat, slot::kCooked, t); });
}

// Registers the storages, the pans and the plates. The four toppings work alike: a storage, the
// row of plates, and a rule from t17_kitchen_parts.h that decides whether a plate takes it. Each
// of those rules needs the ribs on the plate first and allows one of its kind.
void QorT17_Ribs::registerRibsStations() {
    // Ribs going into a pan: the storage's pieces 3 and 4 hop 20 high, the
    // second 0.05 s after the first.
    stations.add(
        feedStorageLessonWhenFed(this, {.storage = rawMeatStorage,
                                        .feeds = {.station = t17station::kPan1, .oneSlot = true},
                                        .line = &panLine,
                                        .hop = piecesHop(3, 4, 20, 0.05f)}));
    stations.add(toppingTapRow(
        this, {.storage = mintDipStorage,
               .dishes = ribsPlates,
               .rule = kMintDipRule,
               .sound = "cream add.mp3",
               .motion = {.hop = piecesHop(3, 5, 30, 0.1f, 0.1f), .entry = kDipEntry}}));
    // Five pieces, 3 to 7, hop here; at 0.04 s apart the last one starts 0.16 s after the first.
    stations.add(toppingTapRow(this, {.storage = friesStorage,
                                      .dishes = ribsPlates,
                                      .rule = kFriesRule,
                                      .sound = "extra item add.mp3",
                                      .motion = {.hop = piecesHop(3, 7, 30, 0.04f, 0.1f),
                                                 .entry = slidesDown({.above = 40})}}));
    stations.add(toppingTapRow(
        this, {.storage = avocadoStorage,
               .dishes = ribsPlates,
               .rule = kAvocadoRule,
               .sound = "cream add.mp3",
               .motion = {.hop = piecesHop(3, 5, 30, 0.04f, 0.1f), .entry = kAvocadoEntry}}));
    // Only piece 3 hops, so the gap between pieces is 0. The rules of this side and of the fries
    // name each other, so a plate with one refuses the other.
    stations.add(toppingTapRow(this, {.storage = potatoMeshStorage,
                                      .dishes = ribsPlates,
                                      .rule = kPotatoMeshRule,
                                      .sound = "cream add.mp3",
                                      .motion = {.hop = piecesHop(3, 3, 30, 0, 0.2f),
                                                 .entry = slidesDown({.above = 30})}}));
    // The output names the part kRibs as well as the plates, the same part that panPlating shows
    // on a plate when ribs leave a pan.
    stations.add(cookerRow(this, {.slots = ribsPans,
                                  .item = t17item::kRibsPan,
                                  .plating = &panPlating,
                                  .reset = {.after = ribsPanEmpty},
                                  .output = {.targets = rowOf(ribsPlates), .part = kRibs},
                                  .cooking = {.barScale = 1.0f}}));
    // The ribs part goes by kMeatRaw, not by the item of the plate or the pan, and each topping by
    // the item that locks its storage. A new topping needs an entry here as well as its places in
    // kRibsRules.
    stations.add(dishRow(this, {.dishes = ribsPlates,
                                .item = t17item::kRibsPlate,
                                .dish = {.pickUpSound = "pick 2_common.mp3",
                                         .rules = &kRibsRules,
                                         .partItems = {{kRibs, t17item::kMeatRaw},
                                                       {kFries, t17item::kFrenchFries},
                                                       {kMintDip, t17item::kMintDip},
                                                       {kAvocado, t17item::kAvocado},
                                                       {kPotatoMesh, t17item::kPotatoMesh}}}}));
}

// --- Corndogs ----------------------------------------------------------------------

void QorT17_Ribs::setupCorndog() {
    if (!owned(t17recipe::kCorndog)) return;
    buildCorndogFryer();

    corndogStorage =
        stationSprite(playArea, "QorT17_CorndogStorage0.png",
                      {.at = Vec2(285, 179), .z = 5, .identity = t17station::kCorndogStorage});
    for (int k = 0; k < 3; ++k) {
        // The pictures are numbered from 1 and the places from 0. A place rests at the storage's
        // origin, the point fillStoragePlace brings it back to.
        MSSprite* place = cornerLayer(corndogStorage, numbered("QorT17_CorndogStorage", k + 1),
                                      {.visible = false});
        storageCorndogs[k] = place;
    }
    // Places past the fryer's level never fill: a batch fills only the first ones.
    lockSlotsAbove(storageCorndogs, cfg(), t17item::kCorndogFryer);
    // A storage not owned takes nothing: a batch fried into it is lost.
    if (cfg()->getItemDetails(t17item::kCorndogStorage).level < 1) {
        lockStation(corndogStorage);
        // The stock works on the places and not on the storage sprite, so locking the storage
        // alone would not keep a batch out.
        for (MSSprite* place : storageCorndogs) lockStation(place);
    }

    mustardSauce =
        stationSprite(playArea, "QorT17_CorndogMSauce0.png",
                      {.at = Vec2(302, 284), .z = 4, .identity = t17station::kMustardSauce});
    cornerLayer(mustardSauce, "QorT17_CorndogMSauce1.png", {.tag = slot::kKeep});
    // A sauce not owned is still made and then locked, so corndogItems and unlockHints have a
    // sprite for it.
    if (cfg()->getItemDetails(t17item::kMustardSauce).level < 1) lockStation(mustardSauce);
    redSauce = stationSprite(playArea, "QorT17_CorndogRSauce0.png",
                             {.at = Vec2(358, 332), .z = 4, .identity = t17station::kRedSauce});
    cornerLayer(redSauce, "QorT17_CorndogRSauce1.png", {.tag = slot::kKeep});
    if (cfg()->getItemDetails(t17item::kCorndogRedSauce).level < 1) lockStation(redSauce);

    corndogPlates = spriteRow(kCorndogPlates);
    for (MSSprite* plate : corndogPlates) {
        layerOn(plate, "QorT17_CorndogPlate1.png", {.z = 1, .tag = slot::kKeep});
        // These tags are the parts that kCorndogRules reads. The corndog is given no depth and the
        // sauces lie at 1, so either sauce is drawn over it.
        cornerLayer(plate, "QorT17_CorndogPlate2.png", {.tag = kCorndog, .visible = false});
        cornerLayer(plate, "QorT17_CorndogPlate3.png", {.z = 1, .tag = kMustard, .visible = false});
        cornerLayer(plate, "QorT17_CorndogPlate4.png",
                    {.z = 1, .tag = kRedSauce, .visible = false});
    }
    corndogItems = {corndogStorage,   corndogFryer,     mustardSauce,    redSauce,
                    corndogPlates[0], corndogPlates[1], corndogPlates[2]};

    StockBuffer::Hooks placeLook;
    placeLook.show = [this](MSSprite* place) { fillStoragePlace(place); };
    // Hiding is enough: fillStoragePlace sets the scale and the position afresh before the place
    // shows again.
    placeLook.clear = [](MSSprite* place) { place->setVisible(false); };
    corndogStock = StockBuffer(cfg(), t17item::kCorndogFryer, storageCorndogs, placeLook);
    corndogStock.takeFirst = true;

    BatchMachine::Hooks hooks;
    hooks.onStart = [this](float t) { corndogFryStart(t); };
    hooks.onDone = [this] {
        // corndogFryStart sets the count to 0 and fillStoragePlace raises it for each corndog
        // stored. It is still 0 here when the storage was full or locked, and then no sound plays.
        if (storageFilled > 0) playSound("extra item add.mp3", false);
        nextHintStep(corndogFryer);
        resetItem(corndogFryer);
    };
    BatchOptions options;
    options.runWhenFull = true;  // a batch with the storage full fries for nothing
    // The batch size follows the fryer's level, like the corndogs shown in the basket and the
    // places left open by lockSlotsAbove. At level 2, two corndogs fry and only the first two
    // places can fill.
    options.countByLevel = true;
    // The batch goes into the stock and not onto dishes, so the machine gets an empty dish list
    // and no fillDish hook. The stock is held by address and must live as long as fryerLine.
    options.stock = &corndogStock;
    fryerLine = BatchMachine(this, cfg(), t17item::kCorndogFryer, corndogFryer, {}, hooks, options);
    registerCorndogStations();
    lockRow(kCorndogPlates, corndogPlates, cfg());
}

// The fryer: its pictures, the oil, the three corndogs in their basket and
// its bubbles, steam and smoke.
void QorT17_Ribs::buildCorndogFryer() {
    corndogFryer =
        stationSprite(playArea, "QorT17_CorndogFryer0.png",
                      {.at = Vec2(287, 30), .z = 6, .identity = t17station::kCorndogFryer});
    layerOn(corndogFryer, "QorT17_CorndogFryer1.png", {.tag = slot::kKeep});
    for (int n = 2; n <= 4; ++n)
        layerOn(corndogFryer, numbered("QorT17_CorndogFryer", n), {.z = 2, .tag = slot::kKeep});
    layerOn(corndogFryer, "QorT17_CorndogFryer5.png", {.z = 3, .tag = slot::kKeep});
    MSSprite* oil =
        createTPSprite(corndogFryer, "QorT17_CorndogFryerOilAnim0.png", Vec2(83, 163), 0);
    // Unlike a pan's oil, this oil is always in sight and its frames are started just once, here.
    // fryerAtRest does not start them again, so a reset must not stop them.
    oil->setTag(slot::kKeepShown);
    oil->runAction(frameLoop("QorT17_CorndogFryerOilAnim", 0, 10, 0.08f));
    MSSprite* back =
        createTPSprite(corndogFryer, "QorT17_CorndogFryer_ItemBack.png", Vec2(83, 163), 0);
    back->setTag(kItemBack);
    back->setVisible(false);
    // The order matters, as corndogFryStart shows the first ones up to the fryer's level: level 1
    // uses (61, 45), level 2 adds (27, 55) and level 3 adds (92, 35).
    const Vec2 corndogAt[3] = {Vec2(61, 45), Vec2(27, 55), Vec2(92, 35)};
    for (const Vec2& at : corndogAt) {
        MSSprite* raw = createTPSprite(back, "QorT17_CorndogInFryer_Raw.png", at, 0);
        raw->setTag(slot::kRaw);
        raw->setVisible(false);
        layerOn(raw, "QorT17_CorndogInFryer_Ready.png", {.tag = slot::kCooked, .visible = false});
        layerOn(raw, "QorT17_CorndogInFryer_Burn.png", {.tag = slot::kBurnt, .visible = false});
    }
    // This emitter alone runs from the start, because the fryer begins idle.
    emitter(corndogFryer, "QorT17_CorndogFryerOilBubbleLess.plist",
            {.at = Vec2(83, 163), .z = 1, .tag = kBubbles, .running = true});
    emitter(corndogFryer, "QorT17_CorndogFryerOilBubble.plist",
            {.at = Vec2(83, 163), .z = 1, .tag = slot::kSmoke});
    emitter(corndogFryer, SteamPlistData, {.at = Vec2(83, 158), .z = 2, .tag = slot::kSteam});
    emitter(corndogFryer, BurnPlistData, {.at = Vec2(83, 158), .z = 2, .tag = kBurnSmoke});
}

// A batch's start: the basket grows in with as many corndogs as the fryer's
// level, each jiggling as it fries, with the steam, the bubbles and the sound.
void QorT17_Ribs::corndogFryStart(float t) {
    // Starts the count for this batch; fillStoragePlace also takes its delays from it.
    storageFilled = 0;
    const int n = cfg()->getItemDetails(t17item::kCorndogFryer).level;
    forChildren(corndogFryer, kItemBack, [t, n](Node* back) {
        back->stopAllActions();
        // The basket grows to full size over 80% of the batch, while the corndogs turn opaque over
        // the first half: with t at 5 s, that is 4 s and 2.5 s.
        back->setScale(0.6f);
        back->setVisible(true);
        back->runAction(ScaleTo::create(0.8f * t, 1.0f));
        // The two times are drawn once for the batch, outside the loop, so its corndogs shake in
        // step while batches differ. One round takes between 0.2 and 0.3 s.
        Random& rnd = Random::get();
        const float d1 = float(rnd.uniformReal(0.1, 0.15));
        const float d2 = float(rnd.uniformReal(0.1, 0.15));
        int k = 0;
        for (MSSprite* corndog : childrenTagged(back, slot::kRaw)) {
            // At level 2 the first two corndogs pass and the third ends the loop, staying hidden
            // as fryerAtRest left it.
            if (++k > n) break;
            // Has to come before the fade and the jiggle below, which it would stop as well.
            corndog->stopAllActions();
            corndog->setOpacity(150);
            corndog->setScale(1);
            corndog->setVisible(true);
            corndog->runAction(FadeTo::create(0.5f * t, 255));
            const Vec2 home = corndog->getPosition();
            jiggle(corndog, home, home - Vec2(2, 0), d1, d2);
            cookedFadesIn(corndog, slot::kCooked, t);
        }
    });
    restartParticles(corndogFryer, slot::kSteam);
    restartParticles(corndogFryer, slot::kSmoke);
    stopParticles(corndogFryer, kBubbles);
    corndogFryer->runAction(SoundAction::create("deep fry_truck 1.mp3", t, 0));
}

void QorT17_Ribs::registerCorndogStations() {
    // Unlike the oven, the fryer names no output plates: its portions are those of corndogStock,
    // which the storage's entry below draws from. That shared stock is the only link between
    // frying and plating.
    stations.add({.role = StationRole::Machine,
                  .slots = {corndogFryer},
                  .item = t17item::kCorndogFryer,
                  .tap =
                      [this](MSSprite* item) {
                          // The lesson moves on only if the tap really started a batch.
                          if (fryerLine.start()) nextHintStep(item);
                      },
                  .reset = {.kind = SlotReset::StateOnly, .after = fryerAtRest},
                  .cooking = {.barScale = 1.0f},
                  .stock = {.portions = &corndogStock}});

    // A corndog comes from the storage the fryer filled; none fried, none given.
    stations.add(stockToppingRow(
        this, {.storage = corndogStorage,
               .dishes = corndogPlates,
               .rule = kCorndogRule,
               .stock = &corndogStock,
               .sound = "cream add.mp3",
               .motion = {.hop = piecesHop(0, 0, 20, 0.1f), .entry = kCorndogEntry}}));
    // The bottle's top hops as the sauce squirts.
    stations.add(toppingTapRow(
        this, {.storage = mustardSauce,
               .dishes = corndogPlates,
               .rule = kMustardRule,
               .sound = "cream add.mp3",
               .motion = {.hop = piecesHop(1, 1, 30, 0, 0.1f), .entry = kSauceEntry}}));
    // Neither sauce rule names the other sauce, so they can go on in either order and both may lie
    // on one corndog, which makes recipe 518.
    stations.add(toppingTapRow(
        this, {.storage = redSauce,
               .dishes = corndogPlates,
               .rule = kRedSauceRule,
               .sound = "cream add.mp3",
               .motion = {.hop = piecesHop(1, 1, 30, 0, 0.1f), .entry = kSauceEntry}}));
    // The corndog part goes by kCorndogStorage, the item that also decides whether the storage is
    // open, and not by the fryer's item.
    stations.add(dishRow(this, {.dishes = corndogPlates,
                                .item = t17item::kCorndogPlate,
                                .dish = {.pickUpSound = "pick 1_common.mp3",
                                         .rules = &kCorndogRules,
                                         .partItems = {{kCorndog, t17item::kCorndogStorage},
                                                       {kMustard, t17item::kMustardSauce},
                                                       {kRedSauce, t17item::kCorndogRedSauce}}}}));
}

// A fried corndog grows into its place and hops in, each 0.05 s after the
// one before it in the same batch.
void QorT17_Ribs::fillStoragePlace(MSSprite* place) {
    // The count is read before it is raised, so the three corndogs of a full batch wait 0, 0.05
    // and 0.1 s. onDone reads the raised count.
    const float d = 0.05f * float(storageFilled++);
    // A corndog may be given out while it is still hopping in, and clearing only hides its place.
    // What is left of that motion is ended before the place is used again.
    place->stopAllActions();
    place->setPosition(Vec2(0, 0));
    place->setScale(0);
    place->setVisible(true);
    // Growth and hop are separate actions so that they can overlap. The growth lasts 0.3 s and the
    // hop fills its second half, 0.15 s, so both end together; the third corndog, waiting 0.1 s,
    // is at rest after 0.4 s.
    place->runAction(Sequence::create(DelayTime::create(d), ScaleTo::create(0.3f, 1.0f)));
    place->runAction(
        Sequence::create(DelayTime::create(d + 0.15f), JumpTo::create(0.15f, Vec2(0, 0), 30, 1)));
}
