// The bento station: the raw tiki fried in three baskets onto empty bento
// plates, rice cooked in three pots onto a plate that holds a tiki, and
// cabbage and egg on top.
#include "core/custom_actions.h"
#include "core/globals.h"
#include "core/item.h"
#include "core/popup_effects.h"
#include "core/sound.h"
#include "core/store_keys.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/particle_system.h"
#include "engine/random.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/framework/station_parts.h"
#include "trucks/framework/tap_motions.h"
#include "trucks/t30_bento/t30_bento.h"
#include "trucks/t30_bento/t30_cfg.h"
#include "trucks/t30_bento/t30_item_ids.h"
#include "trucks/t30_bento/t30_kitchen_parts.h"
#include "trucks/t30_bento/t30_station_ids.h"
#include "trucks/t30_bento/t30_toppings.h"

using t30looks::popsStretching;

using namespace engine;
using namespace t30parts;

namespace {

// The two pieces' places inside a basket's food sprite. Setup, fry and basketAtRest read the same
// table, because the jiggle shifts the pieces by a point and they have to come back to these exact
// spots.
const Vec2 kPieceAt[2] = {Vec2(32, 56), Vec2(66, 28)};
// Skew by basket index, from the right-hand basket at x 667 to the left-hand one at x 475. It is
// set on the basket alone; the food is a separate sprite on the play area and stays straight.
const float kSkew[3] = {-3, 3, 10};

// Both helpers let a null emitter pass, so the cooking hooks can call them without a test of their
// own.
void restart(ParticleSystem* p) {
    if (p) p->resetSystem();
}
void stop(ParticleSystem* p) {
    if (p) p->stopSystem();
}

// The pieces of a basket's food, and each piece's looks by tag.
std::vector<MSSprite*> piecesOf(MSSprite* itemBack) { return childrenTagged(itemBack, slot::kRaw); }

// The plates: their rim over the food, then the cabbage, the egg, the
// tiki's two pieces and the rice under it.
const SpriteRowSpec kBentoPlates{.picture = "QorT30_BentoPlate0.png",
                                 .at = {Vec2(390, 185), Vec2(386, 287), Vec2(494, 335)},
                                 .scale = {1.0f, 0.9f, 0.8f},
                                 .firstIdentity = t30station::kBentoPlate1,
                                 .z = {5, 4, 3},
                                 .item = t30item::kBentoPlate};
// Layers 4 and 5 share the tag kTiki, so a single enterPart call for that tag brings in both
// pieces. The rim's depth of 3 puts it above the food layers, which stay at 0.
constexpr DishLayer kBentoPlateLayers[] = {
    {1, slot::kKeep, 3, kCentrePivot}, {2, kCabbage, 0, kFootPivot}, {3, kEgg, 0, kFootPivot},
    {4, kTiki, 0, kFootPivot},         {5, kTiki, 0, kFootPivot},    {6, kRice, 0, kFootPivot}};

}  // namespace

// Storages, cookers and plates are built first, then the two platings that aim at the plates. The
// stations are registered last, since they are handed the finished rows and the addresses of the
// cooker lines and platings.
void QorT30_Bento::setupBento() {
    // Without the recipe nothing of the bento line is created, so its members keep whatever they
    // held before the call.
    if (!owned(t30recipe::kBento)) return;
    bentoRawStorage =
        storageOf(cfg(), "QorT30_BentoRaw", 5,
                  {.at = Vec2(779, 48), .z = 3, .identity = t30station::kRawBento, .first = 0});
    // Has to run before the tap list below, which copies riceStorage and the three pots from the
    // members this call fills.
    setupRiceCooker();
    cabbageStorage = storageOf(cfg(), "QorT30_BentoCabbage", 3,
                               {.at = Vec2(694, 269),
                                .z = 4,
                                .identity = t30station::kCabbage,
                                .lockItem = t30item::kCabbage,
                                .first = 0});
    piecesAtDepths(cabbageStorage, {{1, 1}});
    eggStorage = storageOf(cfg(), "QorT30_BentoEgg", 5,
                           {.at = Vec2(616, 332),
                            .z = 3,
                            .identity = t30station::kEgg,
                            .lockItem = t30item::kEggs,
                            .first = 0});
    // Fills the baskets for the tap list, and the food holders that the tiki plating's burntFood
    // step looks up by basket index.
    setupFryer();

    bentoPlates = spriteRow(kBentoPlates, "QorT30_BentoPlate", kBentoPlateLayers);
    lockRow(kBentoPlates, bentoPlates, cfg());
    // The list takes the sprite pointers as they are at this moment. A row rebuilt later would
    // have to be listed again.
    bentoTapList = {bentoRawStorage, baskets[0],     baskets[1],    baskets[2],  riceStorage,
                    cabbageStorage,  eggStorage,     ricePots[0],   ricePots[1], ricePots[2],
                    bentoPlates[0],  bentoPlates[1], bentoPlates[2]};

    // Fried tiki goes onto the first empty plate, its two pieces one after
    // the other; burnt tiki flies to the dustbin in its basket's oil.
    Plating::Params tiki;
    // The tiki gives no accepts test and leaves the choice of plate to Plating's default. The rice
    // further down brings its own, since the plate it needs is not an empty one.
    tiki.targets = rowOf(bentoPlates);
    tiki.show = [](MSSprite* plate, MSSprite*) {
        enterPart(plate, kTiki, popsStretching(1.3f, 0.1f, 20));
    };
    // Basket indexes count from 1 and the arrays from 0, so basket 3 finds its food at
    // fryerItemBacks[2]. The holder is returned rather than a piece, so both pieces travel
    // together, and basketAtRest later moves that holder back to the basket.
    tiki.burntFood = [this](MSSprite* basket) {
        MSSprite* back = fryerItemBacks[basket->getIndex() - 1];
        for (MSSprite* piece : piecesOf(back)) burntPiece(piece, slot::kBurnt);
        return back;
    };
    fryerPlating = Plating(this, tiki);

    // Cooked rice goes onto the first plate that holds a tiki and no rice.
    Plating::Params rice;
    rice.targets = rowOf(bentoPlates);
    // The busy test comes first: a busy plate is refused even when the rice rule would accept it.
    rice.accepts = [](MSSprite* plate) { return !plate->getIsBusy() && kRiceRule.accepts(plate); };
    rice.show = [](MSSprite* plate, MSSprite*) { enterPart(plate, kRice, popsStretching(1.3f)); };
    ricePlating = Plating(this, rice);
    registerBentoStations();
}

// --- Fryer ---------------------------------------------------------------------------

void QorT30_Bento::setupFryer() {
    // The depths on the play area build the fryer up in layers: back and baskets at 3, food at 4,
    // strong bubbles, steam and smoke at 5, front at 6 and locks at 7. Food set to 6 or more would
    // no longer sink behind the front.
    MSSprite* back = createTPSprite(playArea, "QorT30_BentoFryer0.png", Vec2(578, 50), 3);
    MSSprite* front = createTPSprite(playArea, "QorT30_BentoFryer1.png", Vec2(578, 50), 6);
    // At level 0 both halves of the fryer are hidden but still created. The baskets are built at
    // any level, and lockSlotsAbove below settles which of them can be used.
    const bool fryer = cfg()->getItemDetails(t30item::kFryer).level >= 1;
    back->setVisible(fryer);
    front->setVisible(fryer);
    const SpriteRowSpec slotRow{.picture = "QorT30_BentoFryer_OilAnim0.png",
                                .at = {Vec2(667, 63), Vec2(571, 63), Vec2(475, 63)},
                                .scale = {1.15f, 1.15f, 1.15f},
                                .firstIdentity = t30station::kFryer1,
                                .z = {3, 3, 3}};
    const Vec2 lockAt[3] = {Vec2(672, 72), Vec2(572, 72), Vec2(472, 72)};
    for (int i = 0; i < 3; ++i) {
        fryerLocks[i] =
            createTPSprite(playArea, numbered("QorT30_BentoFryerLock", i + 1), lockAt[i], 7);
        MSSprite* basket = rowSprite(playArea, slotRow, i);
        basket->setSkewX(kSkew[i]);
        // The food holder is a sibling of the basket, not its child, so it doesn't inherit the
        // basket's 1.15 scale or its skew. In return its position has to be set by hand, as fry
        // and basketAtRest do.
        MSSprite* itemBack =
            createTPSprite(playArea, "QorT30_BentoInFryer_ItemBack.png", slotRow.at[i], 4);
        itemBack->setVisible(false);
        // A piece is the raw picture, with the cooked and burnt looks as hidden children on top.
        // Moving, scaling or hiding the piece therefore carries its looks along.
        for (const Vec2& at : kPieceAt) {
            MSSprite* piece = createTPSprite(itemBack, "QorT30_BentoTikiInFryer_Raw.png", at, 0);
            // This tag is how piecesOf finds the pieces again; no other pointer to them is stored.
            piece->setTag(slot::kRaw);
            layerOn(piece, "QorT30_BentoTikiInFryer_Ready.png",
                    {.tag = slot::kCooked, .visible = false});
            layerOn(piece, "QorT30_BentoTikiInFryer_Burn.png",
                    {.tag = slot::kBurnt, .visible = false});
        }
        // The high bubbles, steam and smoke rise over the food in the oil.
        const Vec2 below = slotRow.at[i] - Vec2(0, 10);
        // The gentle bubbles lie at depth 3, under the food at 4. The other three emitters lie at
        // 5, between the food and the fryer's front at 6.
        fryerParticles[i] = {
            emitter(playArea, "QorT30_BentoFryerOilBubbleLess.plist",
                    {.at = slotRow.at[i], .z = 3}),
            emitter(playArea, "QorT30_BentoFryerOilBubble.plist", {.at = slotRow.at[i], .z = 5}),
            emitter(playArea, SteamPlistData, {.at = below, .z = 5}),
            emitter(playArea, BurnPlistData, {.at = below, .z = 5})};
        baskets[i] = basket;
        fryerItemBacks[i] = itemBack;
    }
    // Must come before the loop below, which tells a usable basket from a locked one by the
    // opacity this call leaves behind.
    lockSlotsAbove(baskets, cfg(), t30item::kFryer);
    for (int i = 0; i < 3; ++i) {
        // Full opacity is the sign of an unlocked basket, here and in basketAtRest. A fade applied
        // to a basket for looks alone would make both places treat it as locked.
        const bool usable = baskets[i]->getOpacity() == 255;
        fryerLocks[i]->setVisible(!usable);
        if (!usable) continue;
        // The oil moves in a layer of its own, so the basket keeps its picture.
        cornerLayer(baskets[i], "QorT30_BentoFryer_OilAnim1.png", {.tag = slot::kKeepShown})
            ->runAction(frameLoop("QorT30_BentoFryer_OilAnim", 1, 10, 0.08f));
        // An unlocked basket bubbles gently from the start. fry adds the strong bubbles on top
        // without stopping these.
        restart(fryerParticles[i].low);
    }

    SlotCooker::Hooks hooks;
    hooks.onStart = [this](MSSprite* basket, float t, float, bool) { fry(basket, t); };
    // Steam and strong bubbles stop as soon as the food is done, whether or not it will burn. The
    // fade to the burnt look takes b and starts only when burning is set.
    hooks.onCooked = [this](MSSprite* basket, float b, bool burning) {
        const FryerParticles& p = fryerParticles[std::size_t(basket->getIndex() - 1)];
        stop(p.steam);
        stop(p.high);
        if (!burning) return;
        for (MSSprite* piece : piecesOf(fryerItemBacks[basket->getIndex() - 1]))
            fadeToBurnt(piece, slot::kCooked, slot::kBurnt, b);
    };
    // Makes the raw picture of each piece transparent, so that it doesn't show around the burnt
    // look. fry raises the opacity again when the next batch starts.
    hooks.onBurnt = [this](MSSprite* basket) {
        for (MSSprite* piece : piecesOf(fryerItemBacks[basket->getIndex() - 1]))
            piece->setOpacity(0);
        restart(fryerParticles[std::size_t(basket->getIndex() - 1)].smoke);
    };
    // The cooker line is made once the hooks are complete and the baskets are locked or unlocked,
    // as it receives both here.
    fryerLine = SlotCooker(this, cfg(), t30item::kFryer, baskets, hooks);
}

// The tiki drops into the oil, its pieces jiggle and brown while it fries.
void QorT30_Bento::fry(MSSprite* basket, float t) {
    // The steps are fractions of the cook time t. With t = 10 the food grows from 0.7 to full size
    // in 5 s, its pieces turn opaque in 4 s, and the cooked look comes in over the whole 10 s.
    MSSprite* back = fryerItemBacks[basket->getIndex() - 1];
    // Actions are stopped before the values are reset, since one still running from an earlier
    // batch would go on changing the position or scale set below.
    back->stopAllActions();
    back->setPosition(basket->getPosition());
    back->setOpacity(255);
    back->setVisible(true);
    back->setScale(0.7f);
    back->runAction(ScaleTo::create(0.5f * t, 1.0f));
    const std::vector<MSSprite*> pieces = piecesOf(back);
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        MSSprite* piece = pieces[k];
        // The remainder keeps the index inside the table of two places, however many pieces the
        // holder has.
        const Vec2 at = kPieceAt[k % 2];
        // The jiggle repeats for ever and doesn't end by itself. Without this stop a second one
        // would run on top of the first.
        piece->stopAllActions();
        // Starts the piece half transparent, and also undoes the opacity of 0 that onBurnt leaves
        // on it.
        piece->setOpacity(150);
        piece->setScale(1);
        piece->setPosition(at);
        piece->setVisible(true);
        piece->runAction(FadeTo::create(0.4f * t, 255));
        Random& rnd = Random::get();
        std::vector<FiniteTimeAction*> jiggle;
        // The first piece, at (32, 56), goes to (33, 57), back, to (32, 57) and back. The path
        // ends where it began, so repeating it causes no drift. A step lasts 0.1 to 0.13 s, drawn
        // anew for each, which keeps the pieces out of step with one another.
        for (const Vec2& to : {at + Vec2(1, 1), at, at + Vec2(0, 1), at})
            jiggle.push_back(MoveTo::create(0.1f + 0.03f * float(rnd.uniformReal(0, 1)), to));
        piece->runAction(RepeatForever::create(Sequence::create(jiggle)));
        cookedFadesIn(piece, slot::kCooked, t);
    }
    // The sound runs as an action of the truck, not of the basket, so stopping the basket's or the
    // food's actions doesn't cut it short. It is given the cook time t as its length.
    runAction(SoundAction::create("deep fry_truck 1.mp3", t, 0));
    const FryerParticles& p = fryerParticles[std::size_t(basket->getIndex() - 1)];
    restart(p.steam);
    restart(p.high);
}

// --- Rice cooker ---------------------------------------------------------------------

void QorT30_Bento::setupRiceCooker() {
    // The storage, cooker, pots and lids are created whatever the levels are. The level checks
    // come afterwards, so setupBento can list the pots even when they are locked.
    riceStorage = storageOf(cfg(), "QorT30_BentoRice", 4,
                            {.at = Vec2(701, 172),
                             .z = 5,
                             .identity = t30station::kRice,
                             .lockItem = t30item::kRice,
                             .first = 0});
    piecesAtDepths(riceStorage, {{1, 1}});
    riceCookerBody = createTPSprite(playArea, "QorT30_BentoRiceCooker0.png", Vec2(550, 207), 4);
    layerOn(riceCookerBody, "QorT30_BentoRiceCooker1.png", {.tag = slot::kKeep});
    layerOn(riceCookerBody, "QorT30_BentoRiceCooker2.png", {.z = 3, .tag = slot::kKeep});
    layerOn(riceCookerBody, "QorT30_BentoRiceCooker3.png", {.z = 1, .tag = slot::kKeep});
    // Each pot has its own pictures: the pot, its rice and its burnt rice.
    const SpriteRowSpec potRow{
        .at = {Vec2(88, 69), Vec2(133, 107), Vec2(52, 103)},
        .scale = {1.0f, 1.0f, 1.0f},
        .firstIdentity = t30station::kRicePot1,
        .z = {1, 0, 0},
        .pictures = {"QorT30_BentoRiceInCooker1_0.png", "QorT30_BentoRiceInCooker2_0.png",
                     "QorT30_BentoRiceInCooker3_0.png"}};
    // The lids' resting place, in the cooker body's own coordinates. cookRice works out the same
    // point again for its landing, so a change to the offset (3, 25) has to be made in both.
    const Vec2 lidAt = centreOf(riceCookerBody) + Vec2(3, 25);
    for (int j = 0; j < 3; ++j) {
        // One sprite serves as lock and as lid: it starts with the lock picture and gets the cap
        // picture below if its pot is usable. The lid of the front pot lies one step higher than
        // the others.
        MSSprite* lid = createTPSprite(
            riceCookerBody, numbered("QorT30_BentoRiceCookerLock", j + 1), lidAt, j == 0 ? 5 : 4);
        MSSprite* pot = rowSprite(riceCookerBody, potRow, j);
        layerOn(pot, keys::format("QorT30_BentoRiceInCooker%d_1.png", j + 1),
                {.tag = slot::kCooked, .visible = false});
        layerOn(pot, keys::format("QorT30_BentoRiceInCooker%d_2.png", j + 1),
                {.tag = slot::kBurnt, .visible = false});
        // The steam rises over the cooker's front, the smoke behind it.
        potParticles[j] = {emitter(riceCookerBody, SteamPlistData, {.at = potRow.at[j], .z = 3}),
                           emitter(riceCookerBody, BurnPlistData, {.at = potRow.at[j], .z = 2})};
        ricePots[j] = pot;
        riceLids[j] = lid;
    }
    // Without rice the body and the pots are locked and the lids keep their lock pictures. The
    // return also skips the hooks, so riceLine is not given its pots.
    if (cfg()->getItemDetails(t30item::kRice).level < 1) {
        lockStation(riceCookerBody);
        for (MSSprite* pot : ricePots) lockStation(pot);
        return;
    }
    // Sets the opacity that the loop below reads, so the two can't change places.
    lockSlotsAbove(ricePots, cfg(), t30item::kRiceCooker);
    for (int j = 0; j < 3; ++j) {
        const bool usable = ricePots[j]->getOpacity() == 255;
        // A usable pot starts with its lid hidden, and cookRice shows it when needed. On a locked
        // pot the same sprite stays visible as the lock.
        riceLids[j]->setVisible(!usable);
        if (usable)
            riceLids[j]->setSpriteFrame(
                getSpriteFrame(numbered("QorT30_BentoRiceCookerCap", j + 1)));
    }

    SlotCooker::Hooks hooks;
    hooks.onStart = [this](MSSprite* pot, float t, float, bool) { cookRice(pot, t); };
    hooks.onCooked = [this](MSSprite* pot, float b, bool burning) {
        stop(potParticles[std::size_t(pot->getIndex() - 1)].steam);
        if (burning) fadeToBurnt(pot, slot::kCooked, slot::kBurnt, b);
    };
    // Only the smoke starts here. Unlike a piece of tiki, the pot's own picture is the pot itself
    // and has to stay visible under the burnt rice.
    hooks.onBurnt = [this](MSSprite* pot) {
        restart(potParticles[std::size_t(pot->getIndex() - 1)].smoke);
    };
    riceLine = SlotCooker(this, cfg(), t30item::kRiceCooker, ricePots, hooks);
}

// The lid comes down for the cooking and goes aside again before the end.
void QorT30_Bento::cookRice(MSSprite* pot, float t) {
    // The lid's moves add up to 0.95 of the cook time. With t = 10 it comes down in 0.5 s, rests
    // for 8.5 s, goes aside in 0.5 s and is hidden at 9.5 s, half a second before the rice is
    // done.
    const int j = pot->getIndex() - 1;
    restart(potParticles[std::size_t(j)].steam);
    pot->setOpacity(255);
    pot->setVisible(true);
    const Vec2 rest = centreOf(riceCookerBody) + Vec2(3, 25);
    // Places and turns beside the pots, by pot index. The lid leaves for the same place it came
    // from, so the closing move mirrors the opening one.
    const Vec2 asideAt[3] = {rest + Vec2(10, -30), rest + Vec2(10, 30), rest + Vec2(-20, 30)};
    const float asideTurn[3] = {30, 30, -30};
    MSSprite* lid = riceLids[j];
    // Ends a lid sequence that may still be running; otherwise its final Hide could remove the lid
    // in the middle of the new batch.
    lid->stopAllActions();
    lid->setRotation(asideTurn[j]);
    lid->setPosition(asideAt[j]);
    lid->setVisible(true);
    lid->runAction(Sequence::create(
        Spawn::create(MoveTo::create(0.05f * t, rest), RotateTo::create(0.05f * t, 0)),
        DelayTime::create(0.85f * t),
        Spawn::create(MoveTo::create(0.05f * t, asideAt[j]),
                      RotateTo::create(0.05f * t, asideTurn[j])),
        Hide::create()));
    // The cooked rice shows in full from the start instead of fading in like the tiki's brown
    // look. Opacity and scale are set again because a burn fade may have changed them.
    forChildren(pot, slot::kCooked, [](Node* rice) {
        rice->stopAllActions();
        rice->setOpacity(255);
        rice->setScale(1);
        rice->setVisible(true);
    });
    runAction(SoundAction::create("noodles boil_truck 2.mp3", t, 0));
}

// --- Stations ------------------------------------------------------------------------

void QorT30_Bento::registerBentoStations() {
    // Starting a basket, the raw tiki's pieces 2 to 5 jump, 0.03 s apart.
    stations.add(
        feedStorageLessonWhenFed(this, {.storage = bentoRawStorage,
                                        .feeds = {.station = t30station::kFryer1, .oneSlot = true},
                                        .line = &fryerLine,
                                        .hop = piecesHop(2, 5, 30, 0.03f, 0.1f)}));
    // The rice brings its own tap handler, which feeds riceLine itself and replaces the hop used
    // for the tiki.
    stations.add(feedStorageLessonWhenFed(
        this, {.storage = riceStorage,
               .feeds = {.station = t30station::kRicePot1, .oneSlot = true},
               .line = &riceLine,
               .tap = [this](MSSprite* item) { riceTapped(item); }}));
    stations.add(toppingTapRow(this, {.storage = cabbageStorage,
                                      .dishes = bentoPlates,
                                      .rule = kCabbageRule,
                                      .sound = "extra item add.mp3",
                                      .motion = t30looks::stretchingLayer(kCabbage, 1.3f, 2, 3)}));
    stations.add(toppingTapRow(this, {.storage = eggStorage,
                                      .dishes = bentoPlates,
                                      .rule = kEggRule,
                                      .sound = "extra item add.mp3",
                                      .motion = t30looks::stretchingLayer(kEgg, 1.3f, 2, 5)}));

    // Ties the fryer together: fryerPlating moves the finished food, and basketAtRest then clears
    // the basket. The output names the plates and the part that a batch becomes.
    stations.add(cookerRow(this, {.slots = baskets,
                                  .item = t30item::kFryer,
                                  .plating = &fryerPlating,
                                  .reset = {.after = [this](MSSprite* b) { basketAtRest(b); }},
                                  .output = {.targets = rowOf(bentoPlates), .part = kTiki},
                                  .cooking = {.barScale = 1.0f}}));

    // An empty pot shows only itself: no lid, its burnt look see-through.
    stations.add(cookerRow(
        this, {.slots = ricePots,
               .item = t30item::kRiceCooker,
               .plating = &ricePlating,
               .reset = {.after =
                             [this](MSSprite* pot) {
                                 burntUnseen(pot);
                                 // onBurnt started the smoke, and nothing in cookRice stops it, so
                                 // it has to end when the pot is emptied.
                                 stop(potParticles[std::size_t(pot->getIndex() - 1)].smoke);
                                 // The lid of a locked pot is its lock picture, so it is hidden
                                 // only for a pot at full opacity.
                                 if (pot->getOpacity() == 255)
                                     riceLids[pot->getIndex() - 1]->setVisible(false);
                             }},
               .output = {.targets = rowOf(bentoPlates), .part = kRice, .topping = &kRiceRule},
               .cooking = {.barScale = 1.0f}}));
    // Translates the layers shown on a plate into items. Here the fried tiki counts as kBentoTiki,
    // a different item from the plate it lies on.
    stations.add(dishRow(this, {.dishes = bentoPlates,
                                .item = t30item::kBentoPlate,
                                .dish = {.pickUpSound = "pick 3_common.mp3",
                                         .rules = &kBentoRules,
                                         .partItems = {{kTiki, t30item::kBentoTiki},
                                                       {kRice, t30item::kRice},
                                                       {kCabbage, t30item::kCabbage},
                                                       {kEgg, t30item::kEggs}}}}));
}

// Starting a pot, the rice storage's third piece swells (not again while it moves).
void QorT30_Bento::riceTapped(MSSprite* storage) {
    // A feed that returns 0 ends the tap at once, with no swelling and no step of the hint.
    if (riceLine.feed(storage, kNoHop) == 0) return;
    Node* third = storagePiece(storage, 3);
    if (third && third->getNumberOfRunningActions() == 0)
        third->runAction(
            Sequence::create(ScaleTo::create(0.1f, 1.3f, 1.4f), ScaleTo::create(0.1f, 1.0f)));
    // The hint moves on after a successful feed even if the third piece is missing or still
    // swelling.
    nextHintStep(storage);
}

// An empty basket: its food gone, the oil bubbling gently again.
void QorT30_Bento::basketAtRest(MSSprite* basket) {
    // The same 1.15 that setupFryer gives the row. If the two differed, a basket would change size
    // after its first batch.
    basket->setScale(1.15f);
    MSSprite* back = fryerItemBacks[basket->getIndex() - 1];
    back->stopAllActions();
    back->setVisible(false);
    // Burnt food flies off with this holder, so it has to be brought back to its basket.
    back->setPosition(basket->getPosition());
    back->setScale(1);
    const std::vector<MSSprite*> pieces = piecesOf(back);
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        pieces[k]->stopAllActions();
        pieces[k]->setPosition(kPieceAt[k % 2]);
        for (int tag : {slot::kCooked, slot::kBurnt})
            forChildren(pieces[k], tag, [](Node* look) {
                // A fade still running would go on changing the look after it is hidden.
                look->stopAllActions();
                look->setVisible(false);
            });
    }
    const FryerParticles& p = fryerParticles[std::size_t(basket->getIndex() - 1)];
    stop(p.smoke);
    // A reset can also reach a locked basket, whose oil has to stay still.
    if (basket->getOpacity() == 255) restart(p.low);
}
