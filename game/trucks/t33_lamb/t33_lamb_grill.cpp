// The lamb station: the raw lamb feeds the grill slots, grilled lamb goes onto
// the lamb plates, which take asparagus and boiled eggs; the egg boiler boils
// the raw eggs by itself into the egg bowl.
#include <array>
#include <utility>
#include <vector>

#include "core/globals.h"
#include "core/popup_effects.h"
#include "core/sound.h"
#include "core/tap_test.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/particle_system.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/looks.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/framework/station_parts.h"
#include "trucks/framework/tap_motions.h"
#include "trucks/t33_lamb/t33_cfg.h"
#include "trucks/t33_lamb/t33_item_ids.h"
#include "trucks/t33_lamb/t33_kitchen_parts.h"
#include "trucks/t33_lamb/t33_lamb.h"
#include "trucks/t33_lamb/t33_station_ids.h"

using namespace engine;
using namespace t33parts;

namespace {

// Tag of the flames, which are children of the play area and not of the grill they burn under.
constexpr int kFire = 1207;
constexpr int kHoppingEgg = 111;
// Position, scale and z go together per slot: the further grill is higher, smaller and drawn
// behind the nearer one. setUpLamb reuses these values for the flames and the lock pictures.
const SpriteRowSpec kGrills{.picture = "QorT33_LambGrill.png",
                            .at = {Vec2(244, 175), Vec2(274, 254), Vec2(300, 319)},
                            .scale = {1.0f, 0.9f, 0.8f},
                            .firstIdentity = t33station::kGrill1,
                            .z = {5, 4, 3},
                            .item = t33item::kGrill};
const SpriteRowSpec kLambPlates{.picture = "QorT33_LambPlate0.png",
                                .at = {Vec2(572, 168), Vec2(570, 253), Vec2(568, 332)},
                                .scale = {1.0f, 0.9f, 0.8f},
                                .firstIdentity = t33station::kLambPlate1,
                                .z = {4, 3, 2},
                                .item = t33item::kLambPlate};
// One lamb layer, two egg layers and four asparagus layers. Layers with the same tag belong to one
// topping, so a single tap brings in both egg pieces or all four asparagus pieces.
constexpr DishLayer kLambPlateLayers[] = {{1, kLamb, 0, {0.5f, 0.46f}}, {2, kEgg, 0, kFootPivot},
                                          {3, kEgg, 0, kFootPivot},     {4, kVeg, 0, kFootPivot},
                                          {5, kVeg, 0, kFootPivot},     {6, kVeg, 0, kFootPivot},
                                          {7, kVeg, 0, kFootPivot}};
// Listed from the highest to the lowest. The holders share z 0, so the order in which they are
// added makes the nearer ones draw over the further ones.
const Vec2 kHolderAt[4] = {Vec2(60, 136), Vec2(93, 121), Vec2(31, 115), Vec2(63, 99)};

// An emptied grill: its steam and smoke stopped, the burnt look inside its
// lamb stopped and unseen.
void grillAtRest(MSSprite* grill) {
    stopParticles(grill, slot::kSteam);
    stopParticles(grill, slot::kSmoke);
    // The burnt look is a child of the raw lamb, not of the grill, so it has to be sought one
    // level down.
    if (MSSprite* lamb = pieceOf(grill, slot::kRaw)) {
        // Stopped before it is hidden, or a fade still running could bring the burnt look back.
        forChildren(lamb, slot::kBurnt, [](Node* burnt) { burnt->stopAllActions(); });
        burntUnseen(lamb);
    }
}

// The asparagus's last three pieces pop in 0.1 s apart; its first takes its
// full size at once after 0.2 s.
void vegOn(MSSprite* plate) {
    PartEntry veg = popsIn({.stagger = 0.1f});
    veg.pace.firstAfter = 0.2f;
    enterPart(plate, kVeg, veg);
}

}  // namespace

void QorT33_Lamb::setUpLamb() {
    // This return also skips the egg boiler, since setUpEgg is called only from here. All the lamb
    // and egg sprites then stay null and lambTapList stays empty.
    if (!owned(t33recipe::kLamb)) return;
    lambRawStorage = storageOf(cfg(), "QorT33_LambRaw", 5,
                               {.at = Vec2(229, 65),
                                .z = 1,
                                .identity = t33station::kRawLamb,
                                .first = 0,
                                .still = {1, 2}});
    piecesAtDepths(lambRawStorage, {{2, 2}, {4, 1}});
    // Must come before registerLamb and the tap list below, which both use the egg bowl, and the
    // list also the egg storage.
    setUpEgg();
    lambVegStorage = storageOf(cfg(), "QorT33_LambVeg", 5,
                               {.at = Vec2(435, 325),
                                .z = 2,
                                .identity = t33station::kLambVeg,
                                .lockItem = t33item::kAsparagus,
                                .first = 0});

    MSSprite* base = createTPSprite(playArea, "QorT33_LambGrillBase0.png", Vec2(267, 237), 2);
    layerOn(base, "QorT33_LambGrillBase1.png");
    fadeLoop(layerOn(base, "QorT33_LambGrillBase2.png"), 0.3f, 150, 0.3f, 255);

    lambGrills = spriteRow(kGrills);
    std::array<std::vector<ParticleSystem*>, 3> fires;
    for (int k = 0; k < 3; ++k) {
        MSSprite* grill = lambGrills[k];
        // The flames share z 2 with the grill base and are added after it, so they draw over the
        // base but behind the grills at z 3 to 5. An emitter that could not be made is simply left
        // out of the slot's list.
        for (const char* fire :
             {"QorT33_PrtclLambGrillFire.plist", "QorT33_PrtclLambGrillFire2.plist"})
            if (ParticleSystem* p = emitter(
                    playArea, fire, {.at = kGrills.at[k] - Vec2(0, 5), .z = 2, .tag = kFire}))
                fires[k].push_back(p);
        // Same place, scale and z as its grill, and added later, so when shown it covers the
        // grill.
        lambGrillLocks[k] =
            stationSprite(playArea, "QorT33_LambGrillLock.png",
                          {.at = kGrills.at[k], .z = kGrills.z[k], .scale = kGrills.scale[k]});
        // Hidden until the end of this method, where the slot is known to be open or not.
        lambGrillLocks[k]->setVisible(false);
        const Size size = grill->getContentSize();
        // The grilled and burnt looks stand at the raw lamb's centre, inside
        // it, so they wobble with it.
        MSSprite* raw = createTPSprite(grill, "QorT33_LambInGrill_Raw.png",
                                       Vec2(size.width / 2 + 10, size.height / 2), 0);
        // onStart, onCooked, onBurnt and grillAtRest all reach the lamb by this tag, and then its
        // cooked and burnt looks by theirs.
        raw->setTag(slot::kRaw);
        const Vec2 lookAt = centreOf(raw);
        createTPSprite(raw, "QorT33_LambInGrill_Ready.png", lookAt, 1)->setTag(slot::kCooked);
        createTPSprite(raw, "QorT33_LambInGrill_Burn.png", lookAt, 1)->setTag(slot::kBurnt);
        const Vec2 steamAt(size.width / 2, size.height / 2 - 10);
        // Steam and smoke rise from the same point but never by the same hook: onStart restarts
        // the steam, onCooked stops it, and onBurnt starts the smoke.
        emitter(grill, SteamPlistData, {.at = steamAt, .z = 2, .tag = slot::kSteam});
        emitter(grill, BurnPlistData, {.at = steamAt, .z = 2, .tag = slot::kSmoke});
    }
    lambPlates = spriteRow(kLambPlates, "QorT33_LambPlate", kLambPlateLayers);

    // Fills grillLine and grillPlating, whose addresses registerLamb passes on, so it goes first.
    // Those addresses point into this object, so both must remain members.
    startLambGrill();
    registerLamb();
    for (int k = 0; k < 3; ++k) {
        // One answer decides both looks of a slot: a closed grill shows its lock and its flames
        // are not started here, while an open one hides the lock and restarts its flames.
        const bool open = isUsable(lambGrills[k]);
        lambGrillLocks[k]->setVisible(!open);
        if (open)
            for (ParticleSystem* p : fires[k]) p->resetSystem();
    }
    // At level 0 the shared base goes too, together with the two layers inside it.
    if (cfg()->getItemDetails(t33item::kGrill).level < 1) base->setVisible(false);
    // The egg boiler is left out on purpose, because taps start it through the egg storage.
    lambTapList = {lambRawStorage, lambVegStorage, eggRawStorage, eggBowl,       lambGrills[0],
                   lambGrills[1],  lambGrills[2],  lambPlates[0], lambPlates[1], lambPlates[2]};
}

// What the grill does as the lamb cooks, and how it goes onto a plate.
void QorT33_Lamb::startLambGrill() {
    // These hooks follow one lamb through its slot: onStart lays it on raw, onCooked turns it
    // towards burnt, and onBurnt leaves only the burnt look. grillAtRest then clears the slot for
    // the next one.
    SlotCooker::Hooks hooks;
    hooks.cookSound = "bbq fire_truck 13.mp3";
    hooks.onStart = [](MSSprite* grill, float t, float, bool) {
        restartParticles(grill, slot::kSteam);
        const Size size = grill->getContentSize();
        forChildren(grill, slot::kRaw, [t, size](Node* raw) {
            // The piece is reused for each lamb, so the old wobble must stop and the opacity that
            // onBurnt took to 0 must come back before it grows again.
            raw->stopAllActions();
            raw->setOpacity(255);
            raw->setPosition(Vec2(size.width / 2 + 10, size.height / 2));
            raw->setVisible(true);
            raw->setScale(0);
            // For t = 5 s the lamb swells for 0.25 s, settles for 0.1 s, then wobbles in rounds of
            // 0.27 s. A RepeatForever cannot stand inside a Sequence, so a huge count takes its
            // place; it would last some 36 years, and in practice the wobble ends when the actions
            // are stopped.
            raw->runAction(Sequence::create(
                ScaleTo::create(0.05f * t, 1.1f), ScaleTo::create(0.02f * t, 1.0f),
                Repeat::create(Sequence::create(ScaleTo::create(0.09f, 1.03f, 0.97f),
                                                ScaleTo::create(0.09f, 0.97f, 1.03f),
                                                ScaleTo::create(0.09f, 1.0f)),
                               0xFFFFFFFFu)));
        });
        // Given the lamb rather than the grill, because the cooked look lies inside the raw piece.
        if (MSSprite* lamb = pieceOf(grill, slot::kRaw)) cookedFadesIn(lamb, slot::kCooked, t);
    };
    hooks.onCooked = [](MSSprite* grill, float b, bool burning) {
        stopParticles(grill, slot::kSteam);
        if (MSSprite* lamb = pieceOf(grill, slot::kRaw)) cookedTurnsBurnt(lamb, b, burning);
    };
    hooks.onBurnt = [](MSSprite* grill) {
        // Opacity is used instead of visibility because an invisible node hides its children, and
        // the burnt look is one of them.
        forChildren(grill, slot::kRaw, [](Node* raw) { raw->setOpacity(0); });
        restartParticles(grill, slot::kSmoke);
    };
    grillLine = SlotCooker(this, cfg(), t33item::kGrill, lambGrills, hooks);

    // Grilled lamb swells onto the plate and settles.
    Plating::Params plating;
    // The same plates that registerLamb names as the grill row's output.
    plating.targets = rowOf(lambPlates);
    plating.show = [](MSSprite* plate, MSSprite*) {
        // Grows to 1.4 times its size in 0.24 s and settles in 0.06 s, so the lamb is at rest on
        // the plate after 0.3 s.
        enterPart(plate, kLamb,
                  {.grow = {.time = 0.24f,
                            .ease = Easing::Plain,
                            .peak = Vec2(1.4f, 1.4f),
                            .settle = 0.06f},
                   .place = {.at = Vec2(0, 0)}});
        TapEffect(plate);
    };
    // Burnt lamb flies away as its burnt look alone.
    plating.burntFood = [](MSSprite* grill) {
        // The raw piece is already at opacity 0 by then, so its burnt child is what the player
        // sees. A grill without a raw piece is handed back itself.
        MSSprite* lamb = pieceOf(grill, slot::kRaw);
        return lamb ? burntPiece(lamb, slot::kBurnt) : grill;
    };
    grillPlating = Plating(this, plating);
}

// The lamb line's stations, as the registry keeps them.
void QorT33_Lamb::registerLamb() {
    // One tap on the raw lamb fills a grill through grillLine, and the pieces in the storage hop
    // 0.05 s apart.
    stations.add(
        feedStorageLessonWhenFed(this, {.storage = lambRawStorage,
                                        .feeds = {.station = t33station::kGrill1, .oneSlot = true},
                                        .line = &grillLine,
                                        .hop = jumps(0.05f)}));
    // The asparagus rule names lamb, so a plate needs its lamb before this topping. vegOn replaces
    // the plain entry so that the first piece can have its own delay.
    stations.add(toppingTapRow(this, {.storage = lambVegStorage,
                                      .dishes = lambPlates,
                                      .rule = kVegRule,
                                      .sound = "extra item add.mp3",
                                      .motion = {.hop = jumps(0.05f), .look = vegOn}}));
    // The eggs left in the bowl hop 0.07 s apart, the first 0.07 s after the tap.
    stations.add(stockToppingRow(
        this,
        {.storage = eggBowl,
         .dishes = lambPlates,
         .rule = kEggRule,
         .stock = &eggStock,
         .sound = "extra item add.mp3",
         .motion = {.hop = {.stagger = 0.07f, .body = StorageHop::Body::Still, .shownOnly = true},
                    .entry = popsIn({.stagger = 0.1f})}}));
    // Links the grills to the plates and the plates to their recipes. Lamb alone is 501; asparagus
    // makes it 503 and a later egg 504, while egg first gives 502 and then 504. Each shorter rule
    // excludes the parts it lacks, so no plate fits two recipes. partItems ties each part tag to
    // an upgrade item, and a new part needs an entry in both places.
    cookerLine(cookerRow(this, {.slots = lambGrills,
                                .item = t33item::kGrill,
                                .plating = &grillPlating,
                                .reset = {.after = grillAtRest},
                                .output = {.targets = rowOf(lambPlates), .part = kLamb}}),
               kGrills, lambGrills,
               dishRow(this, {.dishes = lambPlates,
                              .item = t33item::kLambPlate,
                              .dish = {.pickUpSound = "pick 1_common.mp3",
                                       .rules = &kLambRules,
                                       .partItems = {{kLamb, t33item::kLambRaw},
                                                     {kEgg, t33item::kLambEggRaw},
                                                     {kVeg, t33item::kAsparagus}}}}),
               kLambPlates, lambPlates, cfg());
}

// --- The egg boiler --------------------------------------------------------------

void QorT33_Lamb::setUpEgg() {
    // Of the ten pieces the even ones are listed as still; the odd ones are retagged below.
    eggRawStorage = storageOf(cfg(), "QorT33_LambEggRaw", 10,
                              {.at = Vec2(363, 76),
                               .z = 1,
                               .identity = t33station::kRawEgg,
                               .lockItem = t33item::kLambEggRaw,
                               .first = 0,
                               .still = {2, 4, 6, 8, 10}});
    // The eggs that hop as eggs go to the boiler carry their own tag.
    for (int n : {1, 3, 5, 7, 9})
        if (Node* egg = storagePiece(eggRawStorage, n)) egg->setTag(kHoppingEgg);
    MSSprite* stove = createTPSprite(playArea, "QorT33_LambEggBoilerStove.png", Vec2(495, -22), 2);
    // Stove and boiler share one position and both stand on their foot, so they line up whatever
    // their heights; move them together.
    stove->setAnchorPoint(Vec2(0.5f, 0));

    eggBoiler = stationSprite(playArea, "QorT33_LambEggBoiler0.png",
                              {.at = Vec2(495, -22), .z = 6, .identity = t33station::kEggBoiler});
    eggBoiler->setAnchorPoint(Vec2(0.5f, 0));
    cornerLayer(eggBoiler, "QorT33_LambEggBoiler1.png", {.z = 3, .tag = slot::kKeep});
    MSSprite* lid =
        cornerLayer(eggBoiler, "QorT33_LambEggBoiler2.png", {.z = 3, .tag = slot::kKeep});
    // The lid is looked up by this name when a run starts. It has the same tag as the egg holders,
    // which are told apart from it by having children.
    lid->setName("Lid");
    MSSprite* water =
        createTPSprite(eggBoiler, "QorT33_LambEggBoilerWaterAnim0.png", Vec2(63, 117), 0);
    water->setTag(slot::kKeep);
    // Shares the water's place and z and is added after it, so the boiling frames cover the still
    // water once they show.
    MSSprite* boil = createTPSprite(eggBoiler, "QorT33_LambEggBoilerAnim0.png", Vec2(63, 117), 0);
    boil->setName("Boil");
    // Each holder has its own egg, tagged kRaw and unseen until a run begins. The holders are
    // added after the boiling frames at the same z, so they would cover them if left visible.
    for (const Vec2& at : kHolderAt) {
        MSSprite* holder = createTPSprite(eggBoiler, "QorT33_LambEggInBoiler0.png", at, 0);
        holder->setTag(slot::kKeep);
        cornerLayer(holder, "QorT33_LambEggInBoiler1.png", {.z = 1});
        cornerLayer(holder, "QorT33_LambEggInBoiler2.png",
                    {.tag = slot::kRaw, .visible = false, .anchor = Vec2(0.5f, 0)});
    }
    if (ParticleSystem* steam =
            emitter(eggBoiler, SteamPlistData,
                    {.at = Vec2(60, 121), .z = 2, .scale = 0.8f, .tag = slot::kSteam}))
        steam->setScale(0.8f);

    eggBowl = stationSprite(playArea, "QorT33_LambEggBowl0.png",
                            {.at = Vec2(416, 236), .z = 3, .identity = t33station::kEggBowl});
    // Egg 1 gets z 3 and egg 3 gets z 1, so the first egg lies in front.
    for (int n = 1; n <= 3; ++n)
        eggBowlEggs[n - 1] = cornerLayer(eggBowl, numbered("QorT33_LambEggBowl", n),
                                         {.z = 4 - n, .visible = false, .anchor = Vec2(0.5f, 0)});

    startEggBoiler();
    // The egg sprites are made and registered before this check, even when locked, so the pointers
    // used by setUpLamb are already set. Only the stove, which is no station, is hidden by hand.
    if (cfg()->getItemDetails(t33item::kLambEggRaw).level < 1) {
        for (MSSprite* s : {eggRawStorage, eggBoiler, eggBowl}) lockStation(s);
        stove->setVisible(false);
    } else {
        water->runAction(frameLoop("QorT33_LambEggBoilerWaterAnim", 0, 10, 0.08f));
    }
}

// The boiled eggs' bowl and the boiler that fills it, registered together.
void QorT33_Lamb::startEggBoiler() {
    // A boiled egg drops into the bowl; one topping takes the first.
    StockBuffer::Hooks bowlLook;
    bowlLook.show = [this](MSSprite* egg) {
        // While the bowl is hidden or partly faded no egg is popped in, so none appears over a
        // bowl that is not fully there.
        if (!eggBowl->isVisible() || eggBowl->getOpacity() != 255) return;
        egg->stopAllActions();
        egg->setVisible(true);
        egg->setScale(0);
        // Each visible egg ahead of this one in the array adds 0.05 s, which makes a batch drop in
        // one by one. With the first two visible, the third waits 0.1 s. The loop breaks at the
        // egg itself, already set visible above, so it does not delay itself.
        float d = 0;
        for (MSSprite* e : eggBowlEggs)
            if (e == egg)
                break;
            else if (e->isVisible())
                d += 0.05f;
        egg->runAction(Sequence::create(DelayTime::create(d), ScaleTo::create(0.24f, 1.0f, 1.2f),
                                        ScaleTo::create(0.06f, 1.0f)));
        // Runs beside the growth: it starts 0.15 s later and lasts 0.15 s, so the hop and the 0.3
        // s of scaling end together.
        egg->runAction(Sequence::create(DelayTime::create(d + 0.15f),
                                        JumpBy::create(0.15f, Vec2(0, 0), 30, 1)));
    };
    bowlLook.clear = [](MSSprite* egg) { egg->setVisible(false); };
    // The bowl's stock goes by the boiler's item, while the locks in setUpEgg go by the raw egg's
    // item.
    eggStock = StockBuffer(cfg(), t33item::kLambEggBoiler, eggBowlEggs, bowlLook);
    eggStock.takeFirst = true;
    lockSlotsAbove(eggBowlEggs, cfg(), t33item::kLambEggBoiler);

    BatchMachine::Hooks hooks;
    hooks.onStart = [this](float t) {
        hopStorage(eggRawStorage, jumps(0.05f));
        TapEffect(eggBoiler);
        if (Node* lid = eggBoiler->getChildByName("Lid"))
            lid->runAction(JumpBy::create(0.05f * t, Vec2(0, 0), 10, 1));
        // Counts eggs across all the holders, so the delay carries on from one holder to the next.
        int j = 0;
        for (Node* holder : eggBoiler->getChildren()) {
            // The lid, the water and the front layer pass this test too, but they have no kRaw
            // child and so nothing happens to them.
            if (holder->getTag() != slot::kKeep) continue;
            forChildren(holder, slot::kRaw, [t, &j](Node* egg) {
                egg->stopAllActions();
                egg->setVisible(true);
                egg->setScale(0);
                // For t = 5 s the four eggs start at 0, 0.1, 0.2 and 0.3 s and each takes 0.3 s.
                // The last is done at 0.6 s, which is the 0.12 t that the boiling below waits for;
                // change these shares together.
                egg->runAction(Sequence::create(DelayTime::create(0.02f * t * float(j++)),
                                                ScaleTo::create(0.03f * t, 1.2f),
                                                ScaleTo::create(0.03f * t, 1.0f)));
            });
        }
        // The wait runs on the boiler itself, so stopping the boiler's actions before it ends
        // would leave the steam, the sound and the boiling frames unstarted.
        eggBoiler->runAction(Sequence::create(
            DelayTime::create(0.12f * t), CallFunc::create([this] {
                restartParticles(eggBoiler, slot::kSteam);
                eggSoundId = playSound("liquid boil_truck 3.mp3", false);
                // Hides the egg holders so that the boiling frames can be seen. Only the holders
                // have children among the kKeep parts; a child added to the lid or the water would
                // make it vanish here as well.
                for (Node* c : eggBoiler->getChildren())
                    if (c->getChildrenCount() > 0 && c->getTag() == slot::kKeep)
                        c->setVisible(false);
                if (Node* boil = eggBoiler->getChildByName("Boil")) {
                    boil->setVisible(true);
                    boil->runAction(frameLoop("QorT33_LambEggBoilerAnim", 0, 10, 0.04f));
                }
            })));
    };
    // Ends only the steam and the sound. The look of the boiler is put back by the rest function
    // passed to stockMachine.
    hooks.onDone = [this] {
        stopParticles(eggBoiler, slot::kSteam);
        stopEffect(eggSoundId);
    };
    // The egg storage starts the boiler, which no tap reaches itself; at rest
    // the holders show empty and the water stands still.
    stockMachine(eggLine, {eggRawStorage, eggBoiler, eggBowl, 8, &eggStock}, cfg(), hooks,
                 [](MSSprite* b) {
                     // Goes first, so the boiling frames and the eggs are hidden last, whatever
                     // the general reset did to the children.
                     resetNode(b, false, true);
                     if (auto* boil = dynamic_cast<MSSprite*>(b->getChildByName("Boil"))) {
                         boil->setSpriteFrame(getSpriteFrame("QorT33_LambEggBoilerAnim0.png"));
                         boil->setVisible(false);
                     }
                     // No tag test is needed, since among the boiler's children only the holders
                     // contain kRaw pieces.
                     for (Node* holder : b->getChildren())
                         forChildren(holder, slot::kRaw, [](Node* egg) { egg->setVisible(false); });
                 });
}
