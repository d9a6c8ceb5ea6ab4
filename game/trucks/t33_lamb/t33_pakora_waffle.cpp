// The crispy pakora fryers with their plates, sauce and cabbage, and the
// waffle oven with its plates.
#include "core/globals.h"
#include "core/popup_effects.h"
#include "core/sound.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/random.h"
#include "trucks/framework/hit_rects.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/looks.h"
#include "trucks/framework/plating.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/framework/station_parts.h"
#include "trucks/t33_lamb/t33_cfg.h"
#include "trucks/t33_lamb/t33_item_ids.h"
#include "trucks/t33_lamb/t33_kitchen_parts.h"
#include "trucks/t33_lamb/t33_lamb.h"
#include "trucks/t33_lamb/t33_station_ids.h"

using namespace engine;
using namespace t33parts;

namespace {

// Tags by which the two oil emitters of a fryer are found again. They must differ from each other
// and from the slot tags used on the same fryer, because particles are stopped and restarted by
// tag.
constexpr int kIdleBubbles = 1207, kBubbles = 1208;
// Resting places of the pieces, in the basket's own coordinates. setUpCP makes one piece for each
// entry and the frying hook indexes the array modulo 3, so a change in its size has to be made in
// the hook too.
const Vec2 kPieceAt[3] = {Vec2(76, 55), Vec2(60, 34), Vec2(96, 32)};
const Vec2 kOilAt(75, 44);
// The three fryers shrink from 1.0 to 0.8 as their y falls from 322's row order 168, 251, 322, and
// their depth rises from 2 to 4 along the row, while that of the plates beside them falls from 4
// to 2.
const SpriteRowSpec kFryers{.picture = "QorT33_CPFryer0.png",
                            .at = {Vec2(868, 168), Vec2(838, 251), Vec2(811, 322)},
                            .scale = {1.0f, 0.9f, 0.8f},
                            .firstIdentity = t33station::kFryer1,
                            .z = {2, 3, 4},
                            .item = t33item::kFryer};
const SpriteRowSpec kCPPlates{.picture = "QorT33_CPPlate0.png",
                              .at = {Vec2(721, 183), Vec2(706, 267), Vec2(693, 338)},
                              .scale = {1.0f, 0.9f, 0.8f},
                              .firstIdentity = t33station::kPakoraPlate1,
                              .z = {4, 3, 2},
                              .item = t33item::kCrispyPakoraPlate};
// Layers that share a tag act as one part: four pictures make up the pakora, three the cabbage and
// one the sauce. Showing a part by its tag therefore brings in all its pictures, and the tags here
// must match those given to the stations in registerPakora. The sauce has a pivot of its own
// instead of kFootPivot.
constexpr DishLayer kCPPlateLayers[] = {
    {1, slot::kKeep, 2, kFootPivot}, {2, slot::kKeep, 2, kFootPivot},
    {3, slot::kKeep, 4, kFootPivot}, {4, kCabbage, 0, kFootPivot},
    {5, kCabbage, 0, kFootPivot},    {6, kCabbage, 0, kFootPivot},
    {7, kPakora, 1, kFootPivot},     {8, kPakora, 0, kFootPivot},
    {9, kPakora, 0, kFootPivot},     {10, kPakora, 0, kFootPivot},
    {11, kSauce, 3, {0.2f, 0.42f}}};
// The waffle plates carry the oven's item, where the pakora plates have an item of their own.
// registerWaffle names the same item for the dishes, so the two places have to change together.
const SpriteRowSpec kWafflePlates{.picture = "QorT33_WafflePlate0.png",
                                  .at = {Vec2(1011, 230), Vec2(938, 253), Vec2(973, 308)},
                                  .scale = {1.0f, 1.0f, 1.0f},
                                  .firstIdentity = t33station::kWafflePlate1,
                                  .z = {4, 3, 2},
                                  .item = t33item::kOven};
constexpr DishLayer kWafflePlateLayers[] = {{1, slot::kKeep, 1, kFootPivot},
                                            {2, kWaffle, 0, kFootPivot},
                                            {3, kWaffle, 0, kFootPivot},
                                            {4, kWaffle, 0, kFootPivot}};

// Finds the basket by the name that setUpCP gives it. The result is null if no child has that name
// or if the child is not an MSSprite. The frying hook uses the result at once, so the name must
// stay the same in both places.
MSSprite* basketOf(MSSprite* fryer) {
    return dynamic_cast<MSSprite*>(fryer->getChildByName("Basket"));
}

// The pieces jiggle in the oil for as long as they are in it, each move of
// its own length drawn once when the frying starts.
ActionInterval* jiggle(const Vec2& at) {
    Random& rnd = Random::get();
    // Each move goes to a fixed point near the resting place, not by an offset from where the
    // piece is now, so the piece cannot drift however often the round repeats. A move lasts from
    // 0.1 to 0.13 s.
    auto move = [&rnd, at](const Vec2& by) {
        return MoveTo::create(0.1f + 0.03f * float(rnd.uniformReal(0, 1)), at + by);
    };
    // The four moves are made in separate statements because C++ does not fix the order in which
    // call arguments are evaluated. This way the random draws are taken in a known order.
    FiniteTimeAction* a = move(Vec2(1, 1));
    FiniteTimeAction* b = move(Vec2(0, 0));
    FiniteTimeAction* c = move(Vec2(0, 1));
    FiniteTimeAction* d = move(Vec2(0, 0));
    // A counted repeat has a length, so it can stand as the last step of a sequence, which an
    // endless one cannot. With rounds of at least 0.4 s, the count of about 4.3 billion lasts for
    // decades, so in practice the jiggle runs until the piece's actions are stopped.
    return Repeat::create(Sequence::create(a, b, c, d), 0xFFFFFFFFu);
}

// A bottle's sauce on the plate's origin: it swells to 1.3 tall in 0.24 s
// and back in 0.06 s, hops 40 high over 0.15 s, 0.15 s in, and twists to
// -45, 45 and upright (0.09 s, 0.12 s, 0.06 s).
const PartEntry kSauceEntry{
    .grow = {.time = 0.24f, .ease = Easing::Plain, .peak = Vec2(1, 1.3f), .settle = 0.06f},
    .jump = {.time = 0.15f, .height = 40, .delay = 0.15f},
    .swing = {{-45, 0.09f}, {45, 0.12f}, {0, 0.06f}},
    .place = {.at = Vec2(0, 0)}};

// A fryer at rest: the oil bubbles slowly; the basket is out of it.
void fryerAtRest(MSSprite* fryer) {
    // The walk goes two levels deep, from the raw pieces in the basket to the burnt look on each.
    // The actions are stopped before the opacity is set, since a fade still running would write
    // its own opacity over the zero.
    forChildren(basketOf(fryer), slot::kRaw, [](Node* piece) {
        forChildren(piece, slot::kBurnt, [](Node* burnt) {
            burnt->stopAllActions();
            burnt->setOpacity(0);
            burnt->setScale(1);
        });
    });
    stopParticles(fryer, slot::kSmoke);
    restartParticles(fryer, kIdleBubbles);
}

// An emptied oven: its smoke stopped, the burnt look on its waffle stopped
// and unseen.
void ovenAtRest(MSSprite* oven) {
    stopParticles(oven, slot::kSmoke);
    // The waffle is looked up by its tag and may be absent, in which case only the smoke is
    // stopped. As with the fryers, the burnt look's fade has to stop before the look is hidden, or
    // it would bring the look back.
    if (MSSprite* waffle = pieceOf(oven, slot::kRaw)) {
        forChildren(waffle, slot::kBurnt, [](Node* burnt) { burnt->stopAllActions(); });
        burntUnseen(waffle);
    }
}

}  // namespace

// --- Crispy pakora -----------------------------------------------------------------

void QorT33_Lamb::setUpCP() {
    // Without the recipe nothing of this line is built: no sprites, no stations and no tap list.
    // Otherwise the sprites come first, then the cooking line and plating that work on them, then
    // the stations that refer to all of these.
    if (!owned(t33recipe::kCrispyPakora)) return;
    cpRawStorage = storageOf(cfg(), "QorT33_CPRaw", 8,
                             {.at = Vec2(841, 60),
                              .z = 1,
                              .identity = t33station::kRawPakora,
                              .first = 0,
                              .still = {1, 2, 3}});
    piecesAtDepths(cpRawStorage, {{2, 1}, {3, 1}});
    cpSauce = stationSprite(playArea, "QorT33_CPSauce.png",
                            {.at = Vec2(733, 71), .z = 2, .identity = t33station::kPakoraSauce});
    cpSauce->setIsItemReady(true);
    // The bottle is a plain station sprite, so its lock is checked by hand: level 0 locks it,
    // level 1 or more leaves it open. The cabbage storage is given its lock item in its settings
    // instead.
    if (cfg()->getItemDetails(t33item::kSauce).level < 1) lockStation(cpSauce);
    cpCabbage = storageOf(cfg(), "QorT33_CPCabbage", 7,
                          {.at = Vec2(613, 65),
                           .z = 5,
                           .identity = t33station::kPakoraCabbage,
                           .lockItem = t33item::kCabbage,
                           .first = 0,
                           .still = {1}});

    cpFryers = spriteRow(kFryers);
    for (MSSprite* fryer : cpFryers) {
        // The depths make the basket hang inside the fryer: the oil lies at 0, the basket at 1,
        // the frying bubbles, steam and smoke at 2, and two fryer pictures at 3 in front of them
        // all.
        layerOn(fryer, "QorT33_CPFryer1.png", {.tag = slot::kKeep});
        layerOn(fryer, "QorT33_CPFryer2.png", {.z = 3, .tag = slot::kKeep});
        layerOn(fryer, "QorT33_CPFryer3.png", {.z = 3, .tag = slot::kKeep});
        MSSprite* oil = createTPSprite(fryer, "QorT33_CPFryerOilAnim0.png", kOilAt, 0);
        oil->setTag(slot::kKeepShown);
        oil->runAction(frameLoop("QorT33_CPFryerOilAnim", 0, 10, 0.08f));
        MSSprite* basket = layerOn(fryer, "QorT33_CPFryerItemBack.png", {.z = 1, .visible = false});
        // The basket is found by name, not by tag, and basketOf looks for exactly this name.
        basket->setName("Basket");
        // All three pieces share the raw tag, so one walk over that tag reaches each of them. The
        // cooked and burnt looks are children of the piece and so follow its drop and its jiggle.
        for (const Vec2& at : kPieceAt) {
            MSSprite* piece = createTPSprite(basket, "QorT33_CPInFryer_Raw.png", at, 0);
            piece->setTag(slot::kRaw);
            layerOn(piece, "QorT33_CPInFryer_Ready.png", {.tag = slot::kCooked});
            // The burnt look is hidden by its opacity alone, so that a fade can bring it in.
            layerOn(piece, "QorT33_CPInFryer_Burn.png", {.tag = slot::kBurnt})->setOpacity(0);
        }
        // The slow bubbles run from the start. The frying bubbles, steam and smoke below are only
        // made here and wait for the cooking hooks to start them.
        emitter(fryer, "QorT23_MaamoulPanOilBubbleLess.plist",
                {.at = kOilAt, .tag = kIdleBubbles, .running = true});
        emitter(fryer, "QorT23_MaamoulPanOilBubble.plist", {.at = kOilAt, .z = 2, .tag = kBubbles});
        const Vec2 steamAt = centreOf(fryer) - Vec2(0, 10);
        emitter(fryer, SteamPlistData, {.at = steamAt, .z = 2, .tag = slot::kSteam});
        emitter(fryer, BurnPlistData, {.at = steamAt, .z = 2, .tag = slot::kSmoke});
    }
    cpPlates = spriteRow(kCPPlates, "QorT33_CPPlate", kCPPlateLayers);

    // This call fills fryerLine and fryerPlating, which registerPakora then passes on by address,
    // so it comes first.
    startPakoraFryers();
    registerPakora();
}

// What the fryers do as the pakora fries, and how it goes onto a plate.
void QorT33_Lamb::startPakoraFryers() {
    SlotCooker::Hooks hooks;
    hooks.cookSound = "deep fry_truck 1.mp3";
    // Every length here is a share of t, so a shorter cooking time quickens the whole entry. With
    // t at 4 s the basket grows to full size in 2 s, and the pieces start to drop at 0, 0.04 and
    // 0.08 s, each falling for 0.2 s.
    hooks.onStart = [](MSSprite* fryer, float t, float, bool) {
        MSSprite* basket = basketOf(fryer);
        // The same basket serves every batch, and it is also what flies to the dustbin when the
        // food is burnt. Its actions, place, opacity, visibility and scale are therefore all set
        // afresh before it grows from 0.8 to 1.
        basket->stopAllActions();
        basket->setPosition(centreOf(fryer));
        basket->setOpacity(255);
        basket->setVisible(true);
        basket->setScale(0.8f);
        basket->runAction(ScaleTo::create(0.5f * t, 1.0f));
        // The running delay and the piece counter are shared by the calls of the lambda through
        // references to these locals. They give each piece its own start time and its own place in
        // the basket.
        float d = 0;
        int p = 0;
        forChildren(basket, slot::kRaw, [t, &d, &p](Node* c) {
            const Vec2 at = kPieceAt[p++ % 3];
            // None of the cooking hooks ends a piece's jiggle when the frying is over. Without
            // this stop, a jiggle left from an earlier batch would pull the piece about while the
            // new drop moves it.
            c->stopAllActions();
            c->setOpacity(200);
            c->setScale(1);
            // The piece waits unseen 40 above its place until its delay is over, then shows itself
            // and drops.
            c->setPosition(at + Vec2(0, 40));
            c->setVisible(false);
            c->runAction(FadeTo::create(0.4f * t, 255));
            // The jiggle must be the last step, since nothing placed after it would be reached.
            // The fade runs as an action of its own, so it starts at once and does not wait for
            // the drop.
            c->runAction(Sequence::create(DelayTime::create(d), Show::create(),
                                          MoveTo::create(0.05f * t, at), jiggle(at)));
            d += 0.01f * t;
            // The cooked look fades in over the whole of t on top of the raw piece, so the pakora
            // browns gradually and is fully done as the time runs out.
            forChildren(c, slot::kCooked, [t](Node* fried) {
                fadeInOver(fried, t);
                fried->setScale(1);
            });
        });
        restartParticles(fryer, slot::kSteam);
        restartParticles(fryer, kBubbles);
    };
    // The frying bubbles stop in either case. If the food cannot burn, the steam stops too and the
    // pieces stay as they are; if it can, the steam is left on and the burnt look comes in over
    // the time b.
    hooks.onCooked = [](MSSprite* fryer, float b, bool burning) {
        stopParticles(fryer, kBubbles);
        if (!burning) {
            stopParticles(fryer, slot::kSteam);
            return;
        }
        forChildren(basketOf(fryer), slot::kRaw, [b](Node* piece) {
            auto* p = dynamic_cast<MSSprite*>(piece);
            // Both looks are stilled, set to full size and made visible before the change begins,
            // so that the fade to burnt starts from a known state and no earlier fade works
            // against it.
            for (int tag : {slot::kCooked, slot::kBurnt})
                forChildren(p, tag, [](Node* c) {
                    c->stopAllActions();
                    c->setScale(1);
                    c->setVisible(true);
                });
            fadeToBurnt(p, slot::kCooked, slot::kBurnt, b);
        });
    };
    hooks.onBurnt = [](MSSprite* fryer) {
        // The raw picture goes by opacity and not by visibility, because hiding the piece would
        // hide the burnt look that hangs on it as well. The next start sets the opacity again.
        forChildren(basketOf(fryer), slot::kRaw, [](Node* piece) { piece->setOpacity(0); });
        burntStartsSmoke(fryer);
    };
    fryerLine = SlotCooker(this, cfg(), t33item::kFryer, cpFryers, hooks);
    {
        // The whole basket flies to the dustbin with its burnt pieces.
        Plating::Params p;
        // A cooked batch goes to one of the pakora plates, where the four pakora pictures pop in
        // 0.03 s apart and the plate plays its tap effect.
        p.targets = rowOf(cpPlates);
        p.show = [](MSSprite* plate, MSSprite*) {
            enterPart(plate, kPakora, popsIn({.stagger = 0.03f}));
            TapEffect(plate);
        };
        p.burntFood = [](MSSprite* fryer) { return basketOf(fryer); };
        fryerPlating = Plating(this, p);
    }
}

// The crispy pakora line's stations, as the registry keeps them.
void QorT33_Lamb::registerPakora() {
    // The stations follow the food: the raw storage feeds fryerLine, the bottle and the cabbage
    // add to the plates, the fryers empty onto the plates through fryerPlating, and the plates are
    // served. The line and the plating are passed by address, so both must outlive their use by
    // the stations.
    stations.add(
        feedStorageLessonWhenFed(this, {.storage = cpRawStorage,
                                        .feeds = {.station = t33station::kFryer1, .oneSlot = true},
                                        .line = &fryerLine,
                                        .hop = jumps(0.04f)}));
    // The bottle itself would jump only while it runs no action, and the
    // tap's squash is running on it by then: it makes no move of its own.
    stations.add(toppingTapRow(this, {.storage = cpSauce,
                                      .dishes = cpPlates,
                                      .rule = kSauceRule,
                                      .sound = "extra item add.mp3",
                                      .motion = {.hop = kNoHop, .entry = kSauceEntry}}));
    stations.add(toppingTapRow(
        this, {.storage = cpCabbage,
               .dishes = cpPlates,
               .rule = kCabbageRule,
               .sound = "extra item add.mp3",
               .motion = {.hop = jumps(0.05f), .entry = popsIn({.stagger = 0.07f})}}));
    // The part named as output has to be the same tag that the plating shows and the plate layers
    // carry. fryerAtRest is handed over as the step that follows a fryer's reset.
    stations.add(cookerRow(this, {.slots = cpFryers,
                                  .item = t33item::kFryer,
                                  .plating = &fryerPlating,
                                  .reset = {.after = fryerAtRest},
                                  .output = {.targets = rowOf(cpPlates), .part = kPakora},
                                  .cooking = {.barScale = 1.0f}}));
    // Each part on the plate is matched to the item it stands for. The pakora part counts as the
    // raw pakora's item, not as the plate's.
    stations.add(dishRow(this, {.dishes = cpPlates,
                                .item = t33item::kCrispyPakoraPlate,
                                .dish = {.pickUpSound = "pick 2_common.mp3",
                                         .rules = &kPakoraRules,
                                         .partItems = {{kPakora, t33item::kCrispyPakoraRaw},
                                                       {kSauce, t33item::kSauce},
                                                       {kCabbage, t33item::kCabbage}}}}));

    // The resets come before the rows are locked, so nothing that locking sets on a sprite is
    // undone by a reset here.
    for (MSSprite* fryer : cpFryers) resetItem(fryer);
    for (MSSprite* plate : cpPlates) {
        resetItem(plate);
        // Only the plate itself takes taps, not its rim.
        setHitRect(plate, ownRectOf(plate, pictureRectInParent(plate, 0.5f, 0.5f, 0.95f, 0.85f)));
    }
    lockRow(kFryers, cpFryers, cfg());
    lockRow(kCPPlates, cpPlates, cfg());
    // The list takes fryers and plates by index, so both rows must hold at least three sprites, as
    // their specs above provide.
    cpTapList = {cpRawStorage, cpSauce,     cpCabbage,   cpFryers[0], cpFryers[1],
                 cpFryers[2],  cpPlates[0], cpPlates[1], cpPlates[2]};
}

// --- Waffle sticks -----------------------------------------------------------------

void QorT33_Lamb::setUpWaffle() {
    // As with the pakora, an unowned recipe leaves this whole line unbuilt, and the sprites have
    // to exist before the cooking line and the stations are set up on them.
    if (!owned(t33recipe::kWaffleSticks)) return;
    createTPSprite(playArea, "QorT33_WaffleRawCloth.png", Vec2(983, 94), 1);
    waffleOven = stationSprite(
        playArea, "QorT33_WaffleOven0.png",
        {.at = Vec2(965, 185), .z = 1, .index = 1, .identity = t33station::kWaffleOven});
    layerOn(waffleOven, "QorT33_WaffleOven1.png", {.z = 3, .tag = slot::kKeep});
    // The door is a single sprite that starts open. The hooks find it by name and swap its picture
    // between open and closed, so it needs no second sprite.
    MSSprite* door =
        layerOn(waffleOven, "QorT33_WaffleOven_DoorOpen.png", {.z = 3, .tag = slot::kKeep});
    door->setName("Door");
    layerOn(waffleOven, "QorT33_WaffleOvenLight.png", {.visible = false})->setName("Light");
    // The baked and burnt looks lie on the waffle, so they grow with it.
    MSSprite* waffle = layerOn(waffleOven, "QorT33_WaffleInOven_Raw.png",
                               {.z = 1, .tag = slot::kRaw, .visible = false});
    layerOn(waffle, "QorT33_WaffleInOven_Ready.png",
            {.z = 1, .tag = slot::kCooked, .visible = false});
    layerOn(waffle, "QorT33_WaffleInOven_Burn.png", {.z = 1, .tag = slot::kBurnt, .visible = false})
        ->setOpacity(0);
    emitter(waffleOven, SteamPlistData, {.at = Vec2(85, 29), .z = 1, .tag = slot::kSteam});
    emitter(waffleOven, BurnPlistData, {.at = Vec2(85, 29), .z = 1, .tag = slot::kSmoke});
    waffleRawStorage = storageOf(cfg(), "QorT33_WaffleRaw", 8,
                                 {.at = Vec2(1013, 58),
                                  .z = 1,
                                  .identity = t33station::kRawWaffle,
                                  .first = 0,
                                  .still = {1}});
    piecesAtDepths(waffleRawStorage, {{1, 1}});
    createTPSprite(playArea, "QorT33_BaseOvenUp.png", Vec2(911, 76), 1);
    wafflePlates = spriteRow(kWafflePlates, "QorT33_WafflePlate", kWafflePlateLayers);
    // With the anchor at the bottom centre, the positions in kWafflePlates mean the plate's foot.
    // The squash after plating then scales from the foot, and the plate keeps standing in its
    // place.
    for (MSSprite* plate : wafflePlates) plate->setAnchorPoint(Vec2(0.5f, 0));

    startWaffleOven();
    registerWaffle();
}

// What the oven does as a waffle bakes, and how it goes onto a plate.
void QorT33_Lamb::startWaffleOven() {
    SlotCooker::Hooks hooks;
    // The waffle is put back in the middle of the oven at full opacity, since burning leaves it
    // transparent, and grows from nothing in 0.05 t. The baked look fades in over the whole of t.
    // With t at 6 s the waffle is full size after 0.3 s, and the door closes at that moment.
    hooks.onStart = [this](MSSprite* oven, float t, float, bool) {
        restartParticles(oven, slot::kSteam);
        forChildren(oven, slot::kRaw, [t](Node* waffle) {
            waffle->stopAllActions();
            waffle->setOpacity(255);
            waffle->setPosition(centreOf(waffle->getParent()));
            waffle->setVisible(true);
            waffle->setScale(0);
            waffle->runAction(ScaleTo::create(0.05f * t, 1.0f));
            forChildren(waffle, slot::kCooked, [t](Node* baked) {
                fadeInOver(baked, t);
                baked->setScale(1);
            });
        });
        // The door closes once the waffle is in.
        oven->runAction(Sequence::create(
            DelayTime::create(0.05f * t), CallFunc::create([this, oven] {
                // The id of the running sound is kept so that onCooked can cut it off when the
                // baking ends.
                ovenSoundId = playSound("oven run_truck 2.mp3", false);
                playSound("oven door_truck 2.mp3", false);
                if (Node* light = oven->getChildByName("Light")) {
                    light->setVisible(true);
                    fadeLoop(light, 0.3f, 150, 0.3f, 255);
                }
                if (auto* door = dynamic_cast<MSSprite*>(oven->getChildByName("Door")))
                    door->setSpriteFrame(getSpriteFrame("QorT33_WaffleOven_DoorClose.png"));
            })));
    };
    // Undoes what the closing door set going: the light, the running sound and the door picture.
    // This happens whether or not the waffle can burn, and the steam stops in both cases, unlike
    // on a fryer that goes on to burn.
    hooks.onCooked = [this](MSSprite* oven, float b, bool burning) {
        stopParticles(oven, slot::kSteam);
        if (Node* light = oven->getChildByName("Light")) {
            // The light's fade loop has no end of its own. It is stopped here so that it does not
            // go on unseen and run beside the loop started by the next waffle.
            light->stopAllActions();
            light->setVisible(false);
        }
        stopEffect(ovenSoundId);
        playSound("oven door_truck 2.mp3", false);
        if (auto* door = dynamic_cast<MSSprite*>(oven->getChildByName("Door")))
            door->setSpriteFrame(getSpriteFrame("QorT33_WaffleOven_DoorOpen.png"));
        if (MSSprite* waffle = pieceOf(oven, slot::kRaw)) cookedTurnsBurnt(waffle, b, burning);
    };
    hooks.onBurnt = [](MSSprite* oven) {
        // Only the raw waffle's own opacity is cleared, as the burnt look is its child and would
        // vanish with it if the waffle were made invisible.
        forChildren(oven, slot::kRaw, [](Node* waffle) { waffle->setOpacity(0); });
        restartParticles(oven, slot::kSmoke);
    };
    // The line has the one oven as its only slot, so the list is written out here.
    ovenLine = SlotCooker(this, cfg(), t33item::kOven, {waffleOven}, hooks);
    // A baked waffle fills one plate, its pieces popping in 0.05 s apart,
    // and the plate squashes by its own scale.
    Plating::Params plating = platingOnto(wafflePlates, [](MSSprite* plate, MSSprite*) {
        // Each to 1.2 tall in 0.16 s and back in 0.04 s on
        // the plate's origin, hopping 30 high over 0.1 s, 0.1 s in.
        enterPart(
            plate, kWaffle,
            {.grow = {.time = 0.16f, .ease = Easing::Plain, .peak = Vec2(1, 1.2f), .settle = 0.04f},
             .jump = {.time = 0.1f, .height = 30, .delay = 0.1f},
             .pace = {.stagger = 0.05f},
             .place = {.at = Vec2(0, 0)}});
        // The steps are multiplied by the plate's scale because ScaleTo sets absolute values. At a
        // scale of 1 the plate goes to 0.85 by 1.3, then 1.15 by 0.85, then back to 1, in 0.3 s
        // altogether.
        const float s = plate->getScale();
        plate->runAction(Sequence::create(ScaleTo::create(0.1f, 0.85f * s, 1.3f * s),
                                          ScaleTo::create(0.1f, 1.15f * s, 0.85f * s),
                                          ScaleTo::create(0.1f, s)));
    });
    // Burnt, the waffle flies away as its burnt look alone.
    plating.burntFood = [](MSSprite* oven) { return burntPieceIn(oven, slot::kRaw, slot::kBurnt); };
    ovenPlating = Plating(this, plating);
}

// The waffle line's stations, as the registry keeps them.
void QorT33_Lamb::registerWaffle() {
    // The chain is the same as for the pakora but without toppings: the storage feeds ovenLine,
    // the oven empties onto the plates through ovenPlating, and the plates are served.
    stations.add(feedStorageLessonWhenFed(this, {.storage = waffleRawStorage,
                                                 .feeds = {.station = t33station::kWaffleOven},
                                                 .line = &ovenLine,
                                                 .hop = jumps(0.02f)}));
    stations.add(cookerRow(this, {.slots = {waffleOven},
                                  .item = t33item::kOven,
                                  .plating = &ovenPlating,
                                  .reset = {.after = ovenAtRest},
                                  .output = {.targets = rowOf(wafflePlates), .part = kWaffle},
                                  .cooking = {.barScale = 1.0f}}));
    // Unlike the pakora plates, these are set as not throwable. Their only part is the waffle,
    // which counts as the raw waffle's item.
    stations.add(dishRow(this, {.dishes = wafflePlates,
                                .item = t33item::kOven,
                                .dish = {.pickUpSound = "pick 6_common.mp3",
                                         .throwable = false,
                                         .rules = &kWaffleRules,
                                         .partItems = {{kWaffle, t33item::kWaffleRaw}}}}));

    resetItem(waffleOven);
    for (MSSprite* plate : wafflePlates) resetItem(plate);
    // Only the plates are locked by level here, after their reset. The oven needs no such step,
    // since this code is reached only when the recipe is owned.
    lockRow(kWafflePlates, wafflePlates, cfg());
    // The oven takes taps on its door, not on its top and sides.
    setHitRect(waffleOven,
               ownRectOf(waffleOven, pictureRectInParent(waffleOven, 0.25f, 0.5f, 0.75f, 0.7f)));
    // The three plates are taken by index, so the row must hold at least that many.
    waffleTapList = {waffleRawStorage, wafflePlates[0], wafflePlates[1], wafflePlates[2],
                     waffleOven};
}
