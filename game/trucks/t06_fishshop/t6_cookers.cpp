// The fish shop's two cooker lines: the griller with its sizzler plates,
// vegetables and the rice maker's rice, and the sandwich ovens with their
// plates, salmon and cheese.
#include <string>

#include "core/custom_actions.h"
#include "core/globals.h"
#include "core/item.h"
#include "core/popup_effects.h"
#include "core/sound.h"
#include "core/tap_test.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/particle_system.h"
#include "engine/random.h"
#include "engine/skeleton.h"
#include "engine/staged_build.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/looks.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/framework/stacked_layers.h"
#include "trucks/framework/station_parts.h"
#include "trucks/framework/tap_motions.h"
#include "trucks/framework/topping_rules.h"
#include "trucks/t06_fishshop/t6_cfg.h"
#include "trucks/t06_fishshop/t6_fish_shop.h"
#include "trucks/t06_fishshop/t6_item_ids.h"
#include "trucks/t06_fishshop/t6_kitchen_parts.h"
#include "trucks/t06_fishshop/t6_station_ids.h"

using namespace engine;
using namespace t6parts;
using namespace t6station;

namespace {

// Cooked food drops onto its plate piece by piece, from 50 above its
// middle, each waiting seen where it starts.
Plating::Params dropOnto(SpriteRow plates, int part) {
    // The landing point is read from each piece's own parent when its motion is set up, so one
    // motion serves every plate of a row and both cooker lines.
    return platingOnto(plates, part, 0.03f, [](MSSprite* piece, float delay) {
        enterPart(piece, {.slide = {.from = Vec2(0, 50), .time = 0.07f},
                          .pace = {.delay = delay},
                          .place = {.at = centreOf(piece->getParent())},
                          .wait = EntryWait::Seen});
    });
}

// The "Jump" pieces of a storage hop 40 high while they swell to 1.1, the
// first at once and each 0.02 s after the one before, the storage itself
// still.
const StorageHop kJumpPieces{.stagger = 0.02f,
                             .height = 40,
                             .firstAtOnce = true,
                             .only = "Jump",
                             .body = StorageHop::Body::Still,
                             .pieceGrow = 1.1f,
                             .pieceSettle = 0.1f};
// The fish storage stops its tap squash and stands at full size; its other
// pieces pulse to 1.14 in 0.14 s and back in 0.1 s with the next hop. The
// bread storage moves nothing but the tap's squash.
StorageHop fishHop() {
    // Works on a copy, so the sandwich toppings, which share kJumpPieces, keep their still storage
    // and get no pulse.
    StorageHop hop = kJumpPieces;
    hop.body = StorageHop::Body::Stopped;
    hop.othersPulse = {.scale = 1.14f, .time = 0.14f, .back = 0.1f};
    return hop;
}
// A sandwich topping drops from 40 above onto the plate, 0.03 s after the
// piece before, while the storage's "Jump" pieces hop.
const ToppingMotion kSandwichTopping{
    .hop = kJumpPieces,
    .entry = {.slide = {.from = Vec2(0, 40), .time = 0.07f}, .pace = {.stagger = 0.03f}}};
// The rice grows in 0.05 s after the tap while it rises 20, then settles;
// the rice storage bounces its pieces 0.02 s apart.
const ToppingMotion kRiceTopping{.hop = {.stagger = 0.02f},
                                 .entry = {.grow = {.time = 0.1f, .ease = Easing::Plain},
                                           .rise = {.height = 20, .time = 0.1f, .drop = 0.1f},
                                           .pace = {.delay = 0.05f}}};
// The vegetable pieces come on 0.1 s after the tap and each 0.035 s after
// the one before. The first, named "NotJump", lies where it is: it waits at
// scale 0 and then takes full size; the others (from 0.135 s) drop from 30
// above.
const ToppingMotion kVegetableTopping{
    .entry = {.slide = {.from = Vec2(0, 30), .time = 0.12f},
              .pace = {.delay = 0.135f, .stagger = 0.035f, .firstAfter = 0.1f}}};

}  // namespace

// --- Sizzlers ------------------------------------------------------------------

void T6_FishShop::setupFish() {
    // Without the sizzler recipe nothing below is built and no grill station is registered. With
    // it the order counts: slots and plates first, then their locks, then the rice, then the tap
    // list and the grill line, which take the finished sprites.
    if (!owned(t6recipe::kSizzler)) return;
    for (int n = 1; n <= 5; ++n)
        createTPSprite(playArea, numbered("T6_FishGrill", n), Vec2(852, 237), 6);
    // Lies on the same spot as the five still pictures and changes its opacity at random over the
    // full range, so the grill seems to flicker.
    randomFadeLoop(createTPSprite(playArea, "T6_FishGrill2_1.png", Vec2(852, 237), 6), 0, 255,
                   0.25f);
    // Slot 0 is the nearest: lowest on the screen, full size and with the highest z, so it covers
    // what it overlaps behind it. Slot 2, at y 328, has scale 0.8 and z 7. The plate row follows
    // the same pattern.
    const SpriteRowSpec grillRow{.picture = "T6_FishGrill6.png",
                                 .at = {Vec2(867, 186), Vec2(844, 266), Vec2(822, 328)},
                                 .scale = {1.0f, 0.9f, 0.8f},
                                 .firstIdentity = kGriller1,
                                 .z = {9, 8, 7},
                                 .firstSlot = 0};
    const char* const kCovers[3] = {"T6_FishGrill3_1.png", "T6_FishGrill4_1.png",
                                    "T6_FishGrill5_1.png"};
    const SpriteRowSpec plateRow{.picture = "T6_FishPlate1.png",
                                 .at = {Vec2(725, 162), Vec2(705, 252), Vec2(688, 330)},
                                 .scale = {1.0f, 0.9f, 0.8f},
                                 .firstIdentity = kSizzlerPlate1,
                                 .z = {9, 8, 7},
                                 .firstSlot = 0};
    // A locked griller slot shows its cover instead: a picture of the
    // griller's size, its lock over the slot it covers; the last slot's first.
    for (int k = 2; k >= 0; --k)
        grillerCovers[k] = createTPSprite(playArea, kCovers[k], Vec2(846, 245), 6);
    // Each pass builds one griller slot and one plate. The cooker hooks and stations find the
    // layers again by the tags given here, so a tag changed here must change there too.
    for (int k = 0; k < 3; ++k) {
        // An empty slot is hidden: it shows when a fish goes on.
        MSSprite* slot = rowSprite(playArea, grillRow, k);
        // The fish turns and sizzles about its tail end.
        const Vec2 fishPivot(0.8f, 0.2f);
        // The raw, cooked and burnt looks share one place and one pivot. They are faded into each
        // other while they turn and shrink, and with different pivots the fish would seem to shift
        // between looks.
        cornerLayer(slot, "T6_FishGrill7.png",
                    {.z = 1, .tag = slot::kRaw, .visible = false, .anchor = fishPivot});
        cornerLayer(slot, "T6_FishGrill8.png",
                    {.z = 1, .tag = slot::kCooked, .visible = false, .anchor = fishPivot});
        cornerLayer(slot, "T6_FishGrill9.png",
                    {.z = 1, .tag = slot::kBurnt, .visible = false, .anchor = fishPivot});
        // Steam and smoke rise from one point, 10 below the slot's middle. Unlike the rice maker's
        // steam they are not created running: the grill line's start hook sets off the steam.
        const Vec2 smokeAt = centreOf(slot) - Vec2(0, 10);
        emitter(slot, SteamPlistData, {.at = smokeAt, .z = 5, .scale = 0.9f, .tag = slot::kSteam});
        emitter(slot, BurnPlistData, {.at = smokeAt, .z = 5, .scale = 0.9f, .tag = slot::kSmoke});
        slot->setVisible(false);
        grillerSlots[k] = slot;

        MSSprite* plate = rowSprite(playArea, plateRow, k);
        // The rice grows in about its own point of the plate.
        cornerLayer(plate, "T6_FishPlate2.png",
                    {.z = 1, .tag = kRice, .visible = false, .anchor = Vec2(0.35f, 0.55f)});
        // Four pictures share one tag, so a single tap on the storage brings on all of them. With
        // kVegetableTopping picture 3 comes on at 0.1 s where it lies, and pictures 4, 5 and 6
        // drop at 0.135, 0.17 and 0.205 s.
        for (int n = 3; n <= 6; ++n) {
            MSSprite* piece = layerOn(plate, numbered("T6_FishPlate", n),
                                      {.z = 1, .tag = kVegetables, .visible = false});
            if (n == 3) piece->setName("NotJump");
        }
        // Added last at the same z as the rice and vegetables, so the fish lies over them
        // whichever part reaches the plate first.
        layerOn(plate, "T6_FishPlate7.png", {.z = 1, .tag = kFish, .visible = false});
        sizzlerPlates[k] = plate;
    }
    lockSlotsAbove(grillerSlots, cfg(), t6item::kGriller);
    lockSlotsAbove(sizzlerPlates, cfg(), t6item::kSizzlerPlate);
    // A slot's opacity tells whether it is locked, so this must come after lockSlotsAbove. With
    // only the first slot open, cover 0 is hidden and covers 1 and 2 show.
    for (int k = 0; k < 3; ++k) grillerCovers[k]->setVisible(grillerSlots[k]->getOpacity() != 255);

    vegetableStorage = storageOf(cfg(), "T6_FishVeggi", 10,
                                 {.at = Vec2(572, 309),
                                  .z = 9,
                                  .identity = kVegetableStorage,
                                  .lockItem = t6item::kVegetable});
    // Must run before the tap list below copies riceStorage and riceMaker, and before the stations
    // are registered, since those check riceStorage to decide whether there is any rice.
    if (owned(t6recipe::kSizzlerWithRice)) setUpRice();
    fishStorage =
        storageOf(cfg(), "T6_FishRaw", 6, {.at = Vec2(886, 66), .z = 9, .identity = kFishStorage});
    // Chooses pictures 3 to 6 as the pieces that hop; the storage's other pieces take the pulse
    // set in fishHop.
    hopping(fishStorage, {3, 4, 5, 6});
    fishTapSprites = {sizzlerPlates[0], sizzlerPlates[1], sizzlerPlates[2], fishStorage,
                      vegetableStorage, riceStorage,      grillerSlots[0],  grillerSlots[1],
                      grillerSlots[2],  riceMaker};
    setUpGrillLine();
}

// The rice storage with its portions and the rice maker that fills them.
void T6_FishShop::setUpRice() {
    riceStorage = storageOf(
        cfg(), "T6_FishRice", 2,
        {.at = Vec2(575, 219), .z = 9, .identity = kRiceStorage, .lockItem = t6item::kRiceMaker});
    // The portions start hidden because nothing is cooked yet. They use pictures 3, 4 and 5, and
    // the middle one has z 2, so it lies over its two neighbours.
    for (int k = 0; k < 3; ++k) {
        MSSprite* portion = layerOn(riceStorage, numbered("T6_FishRice", 3 + k),
                                    {.z = k == 1 ? 2 : 1, .visible = false});
        portion->setAll(k, kRicePortion1 + k, false, false, false, 0, -1);
        ricePortions[k] = portion;
    }
    lockSlotsAbove(ricePortions, cfg(), t6item::kRiceMaker);
    riceMaker = stationSprite(playArea, "T6_FishRiceStove1.png",
                              {.at = Vec2(571, 86), .z = 2, .identity = kRiceMaker});
    riceMaker->setIsItemReady(true);
    // Picture 7 is left out because it is the lid: it is added below with a higher z, hidden, and
    // under the name by which the batch hooks look it up. Pictures 2 and 6 flicker between opacity
    // 100 and 255.
    for (int n = 2; n <= 8; ++n) {
        if (n == 7) continue;
        MSSprite* part =
            layerOn(riceMaker, numbered("T6_FishRiceStove", n), {.z = 1, .tag = slot::kKeep});
        if (n == 2 || n == 6) randomFadeLoop(part, 100, 255, 0.4f);
    }
    layerOn(riceMaker, "T6_FishRiceStove7.png", {.z = 6, .tag = kLid, .visible = false})
        ->setName("TopCap");
    MSSprite* boil = cornerLayer(riceMaker, "T6_FishRiceStove5_1.png",
                                 {.at = Vec2(15, 80), .z = 1, .tag = slot::kKeep});
    boil->runAction(frameLoop("T6_FishRiceStove5_", 1, 16));
    emitter(riceMaker, SteamPlistData,
            {.at = Vec2(75, 108), .z = 5, .scale = 0.7f, .tag = slot::kSteam, .running = true});
    // The recipe can be owned while the rice maker is still below level 1. Then both the storage
    // and the machine are locked, besides the portions locked above.
    if (cfg()->getItemDetails(t6item::kRiceMaker).level < 1) {
        lockStation(riceStorage);
        lockStation(riceMaker);
    }
    StockBuffer::Hooks portionLook;
    // A new portion appears 30 above the storage's middle. It is visible but at scale 0 for the
    // first 0.05 s, takes full size at once, and lands after 0.2 s in all. Stopping its actions
    // first keeps an unfinished earlier drop from pulling it elsewhere.
    portionLook.show = [this](MSSprite* portion) {
        TapEffect(riceStorage);
        const Vec2 home = centreOf(riceStorage);
        portion->stopAllActions();
        portion->setScale(0);
        portion->setPosition(home + Vec2(0, 30));
        portion->setVisible(true);
        portion->runAction(Sequence::create(DelayTime::create(0.05f), ScaleTo::create(0, 1),
                                            MoveTo::create(0.15f, home)));
    };
    // Hiding is enough, since the show hook sets the actions, scale and position anew each time.
    portionLook.clear = [](MSSprite* portion) { portion->setVisible(false); };
    // The rice maker's line, the rice topping and the machine's station are all given the address
    // of this one member. What the machine cooks is therefore what the topping can take, so the
    // stock must stay in this member and not be a local copy.
    riceStock = StockBuffer(cfg(), t6item::kRiceMaker, ricePortions, portionLook);
    riceStock.takeFirst = true;  // a sizzler takes the first ready portion, then the next
    BatchMachine::Hooks hooks;
    // Starting a batch also moves a running lesson on by a step. The boiling sound is given the
    // batch's own time t, and the lid stays on until onDone takes it off.
    hooks.onStart = [this](float t) {
        nextHintStep();
        runAction(SoundAction::create("liquid boil_truck 3.mp3", t, 0));
        TapEffect(riceMaker);
        if (Node* lid = riceMaker->getChildByName("TopCap")) lid->setVisible(true);
    };
    // Stopping the actions can catch the tap's squash halfway, so scale and rotation are put back
    // by hand; otherwise the rice maker could stay distorted.
    hooks.onDone = [this] {
        if (Node* lid = riceMaker->getChildByName("TopCap")) lid->setVisible(false);
        riceMaker->stopAllActions();
        riceMaker->setScale(1);
        riceMaker->setRotation(0);
    };
    BatchOptions options;
    options.runWhenFull = true;  // a batch with every portion full cooks for nothing
    options.stock = &riceStock;
    riceLine = BatchMachine(this, cfg(), t6item::kRiceMaker, riceMaker, {}, hooks, options);
}

// Sets up what happens to a fish from the tap on the storage to the plate: grillLine cooks it in a
// slot, the hooks change its looks, and grillPlating drops it on a plate. Slots and plates must be
// built already, and the stations are registered last because they use the line and the plating
// set here.
void T6_FishShop::setUpGrillLine() {
    SlotCooker::Hooks hooks;
    hooks.onStart = [this](MSSprite* slot, float t, float, bool) {
        // An empty griller slot is hidden, so without this the fish would cook unseen.
        slot->setVisible(true);
        runAction(SoundAction::create("bbq_truck 3.mp3", t, 0));
        restartParticles(slot, slot::kSteam);
        for (Node* c : slot->getChildren()) {
            // Only the raw and cooked looks take part in the grilling; the burnt one is left for
            // the cooked hook. The particle emitters are children of the slot as well and are
            // passed over here.
            if (c->getTag() != slot::kRaw && c->getTag() != slot::kCooked) continue;
            const bool raw = c->getTag() == slot::kRaw;
            // Clears the endless sizzle left from the slot's last fish; without it a second loop
            // would run beside the first and the two would fight over scale and rotation.
            c->stopAllActions();
            c->setOpacity(raw ? 255 : 0);
            c->setVisible(true);
            c->setScale(1);
            c->setRotation(raw ? 25 : 0);
            // The two looks cross over during the same time t. With t = 4 s, both stand near half
            // opacity after 2 s, and at the end only the cooked fish is seen.
            c->runAction(raw ? static_cast<FiniteTimeAction*>(FadeOut::create(t))
                             : FadeIn::create(t));
            // The raw fish lands turned by 25 degrees and straightens in 0.1 s, which is over
            // before the first sizzle step at 0.2 s, so the two rotations don't clash.
            if (raw) c->runAction(RotateTo::create(0.1f, 0));
            // The fish sizzles while it grills.
            c->runAction(RepeatForever::create(Sequence::create(
                DelayTime::create(0.2f), CallFunc::create([c] {
                    // Drawn inside the callback so that every round gets new values: a scale from
                    // 0.96 to 1 and a turn of -1, 0 or 1 degree. A draw of 0.5 gives 0.98. Each
                    // step lasts 0.2 s, as long as the wait between steps.
                    const float s = 0.96f + 0.04f * float(Random::get().uniformReal(0, 1));
                    const int a = Random::get().uniformInt(-1, 1);
                    c->runAction(
                        Spawn::create(ScaleTo::create(0.2f, s), RotateTo::create(0.2f, float(a))));
                }))));
        }
    };
    // Sizzling may leave the cooked fish as small as 0.96, while the burnt look gets no sizzle in
    // the start hook. Setting both to 1 makes them match as one begins to fade into the other.
    hooks.onCooked = [](MSSprite* slot, float b, bool burning) {
        // The grilled and burnt fish start the burn from full size; the
        // grilled one keeps sizzling while it fades.
        if (burning)
            for (int tag : {slot::kCooked, slot::kBurnt})
                forChildren(slot, tag, [](Node* c) { c->setScale(1); });
        cookedFadesToBurnt(slot, b, burning);
    };
    grillLine = SlotCooker(this, cfg(), t6item::kGriller, grillerSlots, hooks);
    // Plates under the kFish tag, which must be the same part the cooker station names as its
    // output.
    grillPlating = Plating(this, dropOnto(sizzlerPlates, kFish));
    registerFishStations();
}

// riceMaker is created only with the rice recipe, and riceLine is set up along with it, so without
// the machine there is no batch to start.
void T6_FishShop::RiceMachineAction() {
    if (riceMaker) riceLine.start();
}

// Ties each tappable sprite to its work. The fish storage feeds grillLine, the griller row sends
// cooked fish to the plates, the vegetable and rice storages add toppings there, and the plate row
// hands over the finished dish.
void T6_FishShop::registerFishStations() {
    stations.add(feedStorageLessonWhenFed(this, {.storage = fishStorage,
                                                 .feeds = {.station = kGriller1},
                                                 .line = &grillLine,
                                                 .hop = fishHop()}));
    stations.add(toppingTapRow(this, {.storage = vegetableStorage,
                                      .dishes = sizzlerPlates,
                                      .rule = kVegetableRule,
                                      .sound = "extra item add.mp3",
                                      .motion = kVegetableTopping}));
    // Null when the rice recipe isn't owned; then neither the topping nor the machine is
    // registered, and sizzlers are made without rice.
    if (riceStorage) {
        // Rice comes from the portions the rice maker cooked; none cooked, none given.
        stations.add(stockToppingRow(this, {.storage = riceStorage,
                                            .dishes = sizzlerPlates,
                                            .rule = kRiceRule,
                                            .stock = &riceStock,
                                            .sound = "extra item add.mp3",
                                            .motion = kRiceTopping}));
        stations.add({.role = StationRole::Machine,
                      .slots = {riceMaker},
                      .item = t6item::kRiceMaker,
                      .tap = [this](MSSprite*) { RiceMachineAction(); },
                      .reset = {.kind = SlotReset::StateOnly},
                      .cooking = {.barScale = 1.0f},
                      .stock = {.portions = &riceStock}});
    }
    stations.add(cookerRow(this, {.slots = grillerSlots,
                                  .item = t6item::kGriller,
                                  .plating = &grillPlating,
                                  // A reset hides the slot until the next fish.
                                  .reset = {.hiddenWhenEmpty = true},
                                  .output = {.targets = rowOf(sizzlerPlates), .part = kFish},
                                  .cooking = {.barScale = 1.0f}}));
    // Links the tags given to the plate's layers in setupFish with the items they stand for, one
    // entry for each of the three parts.
    stations.add(dishRow(this, {.dishes = sizzlerPlates,
                                .item = t6item::kSizzlerPlate,
                                .dish = {.pickUpSound = "pick 2_common.mp3",
                                         .rules = &kSizzlerRules,
                                         .partItems = {{kFish, t6item::kFishRaw},
                                                       {kRice, t6item::kRice},
                                                       {kVegetables, t6item::kVegetable}}}}));
}

// --- Sandwiches --------------------------------------------------------------------

void T6_FishShop::setupSandwich() {
    // As with the grill, no recipe means no ovens, plates, storages or stations for this line.
    if (!owned(t6recipe::kSandwich)) return;
    const SpriteRowSpec ovenRow{.picture = "T6_SWMachine1.png",
                                .at = {Vec2(114, 177), Vec2(160, 252), Vec2(202, 323)},
                                .scale = {1.0f, 0.93f, 0.88f},
                                .firstIdentity = kSandwichOven1,
                                .z = {9, 8, 7},
                                .firstSlot = 0};
    const SpriteRowSpec plateRow{.picture = "T6_SWPlate1.png",
                                 .at = {Vec2(421, 166), Vec2(440, 257), Vec2(454, 332)},
                                 .scale = {1.0f, 0.9f, 0.85f},
                                 .firstIdentity = kSandwichPlate1,
                                 .z = {9, 8, 7},
                                 .firstSlot = 0};
    for (int k = 0; k < 3; ++k) {
        MSSprite* slot = rowSprite(playArea, ovenRow, k);
        // Pictures 2 to 10 in their order, one over the other: the heat, the
        // bread's three looks, the doors (6 and 10 closed, 7 and 9 open)
        // around the body (8).
        layerOn(slot, "T6_SWMachine2.png", {.z = 1, .tag = kHeat, .visible = false})
            ->setName("Fire");
        layerOn(slot, "T6_SWMachine3.png", {.z = 1, .tag = slot::kRaw, .visible = false});
        layerOn(slot, "T6_SWMachine4.png", {.z = 1, .tag = slot::kCooked, .visible = false});
        layerOn(slot, "T6_SWMachine5.png", {.z = 1, .tag = slot::kBurnt, .visible = false});
        for (int n = 6; n <= 10; ++n) {
            const std::string picture = numbered("T6_SWMachine", n);
            // An empty oven stands open: the open doors start visible and the closed ones hidden.
            // Each state has one picture under the body and one over it, so both must be switched
            // together. The oven hooks do that by these names, which must match theirs exactly.
            if (n == 6 || n == 10)
                layerOn(slot, picture, {.z = 1, .tag = kDoorClosed, .visible = false})
                    ->setName("DoorClose");
            else if (n == 7 || n == 9)
                layerOn(slot, picture, {.z = 1, .tag = slot::kKeep})->setName("DoorOpen");
            else
                layerOn(slot, picture, {.z = 1, .tag = slot::kKeep});
        }
        emitter(slot, SteamPlistData,
                {.at = Vec2(100, 75), .z = 5, .scale = 0.55f, .tag = slot::kSteam});
        emitter(slot, BurnPlistData,
                {.at = Vec2(100, 75), .z = 5, .scale = 0.55f, .tag = slot::kSmoke});
        ovenSlots[k] = slot;

        MSSprite* plate = rowSprite(playArea, plateRow, k);
        // Stacked by the order they are added: salmon lies over the bread and cheese over the
        // salmon, even when the cheese is tapped first.
        layerOn(plate, "T6_SWPlate2.png", {.z = 1, .tag = kBread, .visible = false});
        layerOn(plate, "T6_SWPlate3.png", {.z = 1, .tag = kSalmon, .visible = false});
        layerOn(plate, "T6_SWPlate4.png", {.z = 1, .tag = kCheese, .visible = false});
        sandwichPlates[k] = plate;
    }
    // Needs the loop above to have filled both arrays, since it works on the finished slots and
    // plates.
    lockSlotsAbove(ovenSlots, cfg(), t6item::kSandwichOven);
    lockSlotsAbove(sandwichPlates, cfg(), t6item::kSandwichPlate);
    breadStorage = storageOf(cfg(), "T6_SWBreadRaw", 5,
                             {.at = Vec2(269, 145), .z = 9, .identity = kBreadStorage});
    cheeseStorage = storageOf(cfg(), "T6_SWCheese", 8,
                              {.at = Vec2(329, 321),
                               .z = 6,
                               .identity = kCheeseStorage,
                               .lockItem = t6item::kSandwichCheese});
    hopping(cheeseStorage, {2, 3, 4, 5, 6, 7});
    salmonStorage = storageOf(
        cfg(), "T6_SWSalmon", 7,
        {.at = Vec2(301, 241), .z = 7, .identity = kSalmonStorage, .lockItem = t6item::kSalmon});
    hopping(salmonStorage, {3, 4, 5, 6, 7});
    sandwichTapSprites = {sandwichPlates[0], sandwichPlates[1], sandwichPlates[2],
                          breadStorage,      salmonStorage,     cheeseStorage,
                          ovenSlots[0],      ovenSlots[1],      ovenSlots[2]};
    setUpOvenLine();
}

// Does for bread what setUpGrillLine does for fish, but the oven itself stays in view, so doors,
// fire and particles show its state. The stations again come last, after the line and plating they
// point to.
void T6_FishShop::setUpOvenLine() {
    SlotCooker::Hooks hooks;
    hooks.onStart = [this](MSSprite* slot, float t, float, bool) {
        runAction(SoundAction::create("oven run_truck 2.mp3", t, 0));
        restartParticles(slot, slot::kSteam);
        TapEffect(slot);
        for (Node* c : slot->getChildren()) {
            if (c->getName() == "DoorOpen") c->setVisible(false);
            if (c->getName() == "DoorClose") c->setVisible(true);
            // The burnt hook only hides the fire and leaves its loop running, so the old loop is
            // stopped before a new one starts. The glow then swings between opacity 255 and 120.
            if (c->getName() == "Fire") {
                c->stopAllActions();
                c->setVisible(true);
                fadeLoop(c, 0.7f, 255, 0.7f, 120);
            }
            // Raw bread fades out while toasted bread fades in over the same time t. Nothing turns
            // or shrinks here, so only the opacity has to be reset from the last round.
            if (c->getTag() == slot::kRaw || c->getTag() == slot::kCooked) {
                const bool raw = c->getTag() == slot::kRaw;
                c->stopAllActions();
                c->setOpacity(raw ? 255 : 0);
                c->setVisible(true);
                c->runAction(raw ? static_cast<FiniteTimeAction*>(FadeOut::create(t))
                                 : FadeIn::create(t));
            }
        }
    };
    // The sound plays for every finished slice, but the fade towards the burnt look starts only
    // when the bread is going to burn.
    hooks.onCooked = [this](MSSprite* slot, float b, bool burning) {
        playSound("oven door_truck 2.mp3", false);
        if (burning) fadeToBurnt(slot, slot::kCooked, slot::kBurnt, b);
    };
    // Undoes what the start hook showed: doors open, fire gone, and smoke in place of steam.
    hooks.onBurnt = [](MSSprite* slot) {
        for (Node* c : slot->getChildren()) {
            if (c->getName() == "DoorOpen") c->setVisible(true);
            if (c->getName() == "DoorClose" || c->getName() == "Fire") c->setVisible(false);
        }
        restartParticles(slot, slot::kSmoke);
        stopParticles(slot, slot::kSteam);
    };
    ovenLine = SlotCooker(this, cfg(), t6item::kSandwichOven, ovenSlots, hooks);
    ovenPlating = Plating(this, dropOnto(sandwichPlates, kBread));
    registerSandwichStations();
}

void T6_FishShop::registerSandwichStations() {
    // Bread goes into ovenLine. kNoHop leaves the storage with just the tap's own squash.
    stations.add(feedStorageLessonWhenFed(this, {.storage = breadStorage,
                                                 .feeds = {.station = kSandwichOven1},
                                                 .line = &ovenLine,
                                                 .hop = kNoHop}));
    stations.add(toppingTapRow(this, {.storage = salmonStorage,
                                      .dishes = sandwichPlates,
                                      .rule = kSalmonRule,
                                      .sound = "extra item add.mp3",
                                      .motion = kSandwichTopping}));
    stations.add(toppingTapRow(this, {.storage = cheeseStorage,
                                      .dishes = sandwichPlates,
                                      .rule = kCheeseRule,
                                      .sound = "extra item add.mp3",
                                      .motion = kSandwichTopping}));
    // Unlike the griller row, this one does not ask to be hidden when empty, because an oven
    // without bread still stands in the kitchen. Its output part, kBread, matches the tag given to
    // ovenPlating.
    stations.add(cookerRow(this, {.slots = ovenSlots,
                                  .item = t6item::kSandwichOven,
                                  .plating = &ovenPlating,
                                  .output = {.targets = rowOf(sandwichPlates), .part = kBread},
                                  .cooking = {.barScale = 1.0f}}));
    stations.add(dishRow(this, {.dishes = sandwichPlates,
                                .item = t6item::kSandwichPlate,
                                .dish = {.pickUpSound = "pick 1_common.mp3",
                                         .rules = &kSandwichRules,
                                         .partItems = {{kBread, t6item::kBreadRaw},
                                                       {kSalmon, t6item::kSalmon},
                                                       {kCheese, t6item::kSandwichCheese}}}}));
}
