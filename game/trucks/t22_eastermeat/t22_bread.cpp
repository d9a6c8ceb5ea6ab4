// The easter kitchen's bread station: the oven whose bread goes onto every
// empty bread plate, the cream pan whose batch fills the cream storages, and
// the red and blue egg storages.
#include "core/custom_actions.h"
#include "core/globals.h"
#include "core/item.h"
#include "core/popup_effects.h"
#include "core/sound.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/random.h"
#include "trucks/framework/holding_storage.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/looks.h"
#include "trucks/framework/row_specs.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/framework/spreading_pan.h"
#include "trucks/framework/station_parts.h"
#include "trucks/framework/tap_motions.h"
#include "trucks/t22_eastermeat/t22_cfg.h"
#include "trucks/t22_eastermeat/t22_easter_meat.h"
#include "trucks/t22_eastermeat/t22_item_ids.h"
#include "trucks/t22_eastermeat/t22_kitchen_parts.h"
#include "trucks/t22_eastermeat/t22_station_ids.h"

using namespace engine;
using namespace t22parts;
using namespace t22station;

namespace {

// Builds the oven, bread plates, cream pan, cream storages and egg storages, then registers them
// as tappable stations. A bake ends in loaves on the plates, while a cream run fills creamStock,
// from which a tap on a storage moves a portion onto a plate. The animation hooks find a station's
// layers by tag, so the tags given at setup must match those used in the hooks. Sprites come
// first, then the lines and stock that work on them, and registration last, because the station
// rows take pointers to all of these.
constexpr int kOvenPulse = 1201;
constexpr int kOvenLit = 1024;   // shown while baking
constexpr int kOvenDoor = 1023;  // shown while idle or done
// These two reuse shared slot tags, so a search of the cream pan for kKeepShown or kSteam finds
// the raw cream and the melt particles.
constexpr int kRawCream = slot::kKeepShown;
constexpr int kCheeseMelt = slot::kSteam;
// The bread plates, front to back, slots numbered 0..2.
constexpr SpriteRowSpec kBreadRow{
    .picture = "QorT22_BreadPlate1.png",
    .at = {Vec2(759, 167), Vec2(740, 248), Vec2(721, 322)},
    .scale = {kBreadPlateScales[0], kBreadPlateScales[1], kBreadPlateScales[2]},
    .firstIdentity = kBreadPlate1,
    .z = {11, 10, 9},
    .item = t22item::kBreadPlate,
    .firstSlot = 0};
constexpr DishLayer kBreadLayers[] = {{2, kBread, 1, kCentrePivot},
                                      {3, kCream, 1, kCentrePivot},
                                      {4, kRedEgg, 1, kCentrePivot},
                                      {5, kBlueEgg, 1, kCentrePivot}};

// Stops the child's actions before switching it, so a running fade or loop can't go on changing
// it. Opacity and scale stay as they were: the pulse keeps whatever opacity it had reached when it
// is hidden.
void showTagged(Node* parent, int tag, bool shown) {
    forChildren(parent, tag, [shown](Node* c) {
        c->stopAllActions();
        c->setVisible(shown);
    });
}

}  // namespace

// Does nothing unless the recipe is owned, so the oven, plates and storages are not built here
// without it. The order matters: the tap list copies sprite pointers and therefore follows the
// creation of every station in it, and setupOvenLine needs both the oven and the plates.
void QorT22_EasterMeat::setupBread() {
    if (!owned(t22recipe::kEasterBread)) return;
    breadOven = stationSprite(playArea, "QorT22_BreadOven1.png",
                              {.at = Vec2(765, 70), .z = 1, .identity = kBreadOven});
    // Listed in picture order from picture 2: picture i takes ovenTags[i - 2], so picture 2 is the
    // raw dough and picture 8 the door. Adding a picture means extending both this list and the
    // loop.
    const int ovenTags[7] = {slot::kRaw,  slot::kCooked, slot::kBurnt, kOvenPulse,
                             slot::kKeep, kOvenLit,      kOvenDoor};
    for (int i = 2; i <= 8; ++i) {
        const int tag = ovenTags[i - 2];
        // Pictures 2 to 5 lie at z 1 and 6 to 8 at z 10, which leaves the steam and smoke at z 5
        // in front of the loaf but behind the oven's front. At first just the kKeep layer and the
        // door show.
        cornerLayer(
            breadOven, numbered("QorT22_BreadOven", i),
            {.z = i <= 5 ? 1 : 10, .tag = tag, .visible = tag == slot::kKeep || tag == kOvenDoor});
    }
    emitter(breadOven, SteamPlistData,
            {.at = Vec2(90, 35), .z = 5, .scale = 0.7f, .tag = slot::kSteam});
    emitter(breadOven, BurnPlistData,
            {.at = Vec2(90, 35), .z = 5, .scale = 0.7f, .tag = slot::kSmoke});
    if (cfg()->getItemDetails(t22item::kOven).level < 1) lockStation(breadOven);

    breadPlates = spriteRow(kBreadRow, "QorT22_BreadPlate", kBreadLayers);
    lockRow(kBreadRow, breadPlates, cfg());
    setupCreamAndEggs();
    breadTapList = {breadPlates[0],   breadPlates[1],   breadPlates[2],   creamPan,
                    creamStorages[0], creamStorages[1], creamStorages[2], blueEggStorage,
                    redEggStorage,    breadOven};
    setupOvenLine();
    registerBreadStations();
}

// The oven bakes a loaf for every plate that takes one.
void QorT22_EasterMeat::setupOvenLine() {
    SlotCooker::Hooks bake;
    // Dough and loaf cross-fade over the same time t, so the dough is gone just as the loaf is
    // fully there.
    bake.onStart = [this](MSSprite* oven, float t, float, bool) {
        nextHintStep();
        playSound("oven door_truck 2.mp3", false);
        runAction(SoundAction::create("oven run_truck 2.mp3", t, 0));
        for (MSSprite* dough : childrenTagged(oven, slot::kRaw)) {
            // The previous bake left the dough at opacity 0, so its state is set afresh. With t =
            // 4 it pops to full size in the first 0.2 s and has faded out at 4 s.
            dough->stopAllActions();
            dough->setOpacity(255);
            dough->setScale(0);
            dough->setVisible(true);
            dough->runAction(ScaleTo::create(0.2f, 1));
            dough->runAction(FadeOut::create(t));
        }
        for (MSSprite* baked : childrenTagged(oven, slot::kCooked)) {
            fadeInOver(baked, t);
            baked->setScale(1);
        }
        showTagged(oven, kOvenDoor, false);
        showTagged(oven, kOvenLit, true);
        // One pulse takes a second, half down to opacity 100 and half back to 255. The loop has no
        // end of its own; onCooked stops it through showTagged.
        forChildren(oven, kOvenPulse, [](Node* glow) {
            glow->stopAllActions();
            glow->setVisible(true);
            glow->runAction(RepeatForever::create(
                Sequence::create(FadeTo::create(0.5f, 100), FadeTo::create(0.5f, 255))));
        });
        restartParticles(oven, slot::kSteam);
    };
    // The door, the light and the sound change whether or not the food can burn. The burn layers
    // below are touched just when burning is set.
    bake.onCooked = [this](MSSprite* oven, float b, bool burning) {
        showTagged(oven, kOvenDoor, true);
        showTagged(oven, kOvenLit, false);
        showTagged(oven, kOvenPulse, false);
        playSound("oven door_truck 2.mp3", false);
        if (!burning) return;
        // The baked loaf stays whole; the burnt one darkens over it in the
        // second half of the burn time.
        for (MSSprite* baked : childrenTagged(oven, slot::kCooked)) {
            // The fade-in is stopped first, or a last step of it could still overwrite the full
            // opacity set here.
            baked->stopAllActions();
            baked->setOpacity(255);
            baked->setScale(1);
            baked->setVisible(true);
        }
        for (MSSprite* burnt : childrenTagged(oven, slot::kBurnt)) {
            burnt->stopAllActions();
            burnt->setOpacity(0);
            burnt->setScale(1);
            burnt->setVisible(true);
            // With b = 10 the burnt loaf stays unseen for 5 s, then darkens to full at 10 s.
            fadeAfter(burnt, 0.5f * b, 0.5f * b, 255);
        }
    };
    // The loaves land one plate after another, by the plate's place in the row.
    Plating::Params loaves;
    // The delay comes from the plate's index, not from how many loaves land: plates 0, 1 and 2
    // wait 0, 0.1 and 0.2 s, and a plate that takes no loaf still leaves its gap.
    loaves.show = [](MSSprite* plate, MSSprite*) {
        const int l = plate->getIndex();
        landOn(plate, kBread, kBreadPlateScales[l], 0.1f * float(l));
    };
    loaves.soundEach = true;
    ovenLine =
        SpreadingPan(this, cfg(), t22item::kOven, breadOven, breadPlates, kBreadRule, bake, loaves);
    // Must follow the assignment above, which replaces the whole object and any setting made on it
    // earlier.
    ovenLine.setHintCook(HintCook::HalfItemTime);
}

void QorT22_EasterMeat::setupCreamAndEggs() {
    // An unowned cream pan is still built, then locked, with its base and the storage plate
    // hidden. The tap list and the station rows use these pointers without checking them, so they
    // have to exist either way.
    const bool creamOwned = cfg()->getItemDetails(t22item::kCreamPan).level >= 1;
    creamPanBase = createTPSprite(playArea, "QorT22_CreamPan1.png", Vec2(925, 58), 15);
    creamPan = stationSprite(playArea, "QorT22_CreamPan2.png",
                             {.at = Vec2(925, 58), .z = 15, .identity = kCreamPan});
    cornerLayer(creamPan, "QorT22_CreamPan3.png",
                {.at = Vec2(31, 57), .z = 1, .tag = kRawCream, .visible = false});
    // The anchor is the point this layer scales about when a run flattens it.
    cornerLayer(creamPan, "QorT22_CreamPan4.png",
                {.z = 1, .tag = slot::kRaw, .visible = false, .anchor = Vec2(0.45f, 0.56f)});
    cornerLayer(creamPan, "QorT22_CreamPan5.png",
                {.at = Vec2(24, 43), .z = 1, .tag = slot::kCooked, .visible = false});
    emitter(creamPan, "QorT22_CheeseMelt.plist", {.at = Vec2(60, 73), .z = 1, .tag = kCheeseMelt});
    cornerLayer(creamPan, "QorT22_CreamPan6.png", {.z = 1, .tag = slot::kKeep});
    if (!creamOwned) {
        creamPanBase->setVisible(false);
        lockStation(creamPan);
    }
    creamStoragePlate =
        createTPSprite(playArea, "QorT22_CreamStoragePlate.png", Vec2(892, 153), 12);
    creamStoragePlate->setVisible(creamOwned);
    const Vec2 centre = centreOf(creamStoragePlate);
    // All three share the plate's centre and start at scale 0. The z order 12, 11, 10 puts the
    // first storage in front.
    for (int j = 0; j < 3; ++j) {
        MSSprite* storage = stationSprite(
            creamStoragePlate, numbered("QorT22_CreamStorage", j + 1),
            {.at = centre, .z = 12 - j, .index = j, .identity = kCreamStorage1 + j, .scale = 0});
        creamStorages[j] = storage;
    }
    if (creamOwned) lockSlotsAbove(creamStorages, cfg(), t22item::kCreamPan);

    // Each tuple holds the address of a member, so one loop body can build both storages and store
    // each sprite in its own field.
    for (auto [storage, stem, at, z, identity] :
         {std::tuple{&blueEggStorage, "QorT22_BlueEgg", Vec2(868, 250), 11, kBlueEggStorage},
          std::tuple{&redEggStorage, "QorT22_RedEgg", Vec2(838, 330), 10, kRedEggStorage}}) {
        MSSprite* s =
            stationSprite(playArea, numbered(stem, 1), {.at = at, .z = z, .identity = identity});
        // Eggs need no cooking, so their storage is marked ready from the start.
        s->setIsItemReady(true);
        // Pieces 2 to 5 hop when an egg is taken; the last, unnamed, stays.
        for (int k = 2; k <= 6; ++k) {
            MSSprite* piece = cornerLayer(s, numbered(stem, k), {.z = 1, .tag = slot::kKeep});
            if (k <= 5) piece->setName("Jump");
        }
        // Both colours read the same kEggs level, so they lock and unlock together.
        if (cfg()->getItemDetails(t22item::kEggs).level < 1) lockStation(s);
        *storage = s;
    }
    // The stock comes first because setupCreamLine hands its address to the cream machine.
    setupCreamStock();
    setupCreamLine();
}

// The cream tray's three places as the stock the pan's runs fill.
void QorT22_EasterMeat::setupCreamStock() {
    // A full storage pops up from the plate, one after another.
    StockBuffer::Hooks look;
    // A storage has to be made visible before it grows, since the clear look below hides it as
    // well as shrinking it. The wait is 0.1 s per index, so storage 2 starts 0.2 s after storage
    // 0.
    look.show = [](MSSprite* storage) {
        storage->stopAllActions();
        storage->setVisible(true);
        storage->runAction(
            Sequence::create(DelayTime::create(0.1f * float(storage->getIndex())),
                             Spawn::create(ScaleTo::create(0.06f, 1), hopInPlace())));
    };
    // An empty storage is out of sight: all three stand on the plate's centre.
    look.clear = [](MSSprite* storage) {
        // Scale 0 is also the starting point of the next pop-up, which grows the storage back to
        // 1.
        storage->setScale(0);
        storage->setVisible(false);
    };
    creamStock = StockBuffer(cfg(), t22item::kCreamPan, creamStorages, look);
    // Set after the assignment above, which would otherwise overwrite it.
    creamStock.takeFirst = true;
}

// The cream pan's runs, and the plating that takes a cream onto a loaf.
void QorT22_EasterMeat::setupCreamLine() {
    BatchMachine::Hooks hooks;
    hooks.onStart = [this](float t) {
        Random& rnd = Random::get();
        // The random values are drawn once per run, so the pan rattles evenly within a run but
        // differently from one run to the next. Each half swing lasts 0.04 to 0.05 s and the angle
        // lies between -2 and -2.5 degrees; a draw of 0.4 gives -2.2.
        const float d1 = float(rnd.uniformReal(0.04, 0.05));
        const float a = -2.0f - 0.5f * float(rnd.uniformReal(0, 1));
        const float d2 = float(rnd.uniformReal(0.04, 0.05));
        MSSprite* pan = creamPan;
        pan->runAction(RepeatForever::create(
            Sequence::create(RotateTo::create(d1, a), RotateTo::create(d2, 0))));
        restartParticles(pan, kCheeseMelt);
        runAction(SoundAction::create("liquid boil_truck 3.mp3", t, 0));
        for (MSSprite* raw : childrenTagged(pan, kRawCream)) {
            // The last run left this layer enlarged to 1.2, so scale, opacity and position go back
            // to their starting values before it grows again over the first 0.6 of the run.
            raw->stopAllActions();
            raw->setScale(1);
            raw->setOpacity(255);
            raw->setPosition(Vec2(31, 57));
            raw->setVisible(true);
            raw->runAction(frameLoop("QorT22_CreamRaw", 1, 11));
            raw->runAction(ScaleTo::create(0.6f * t, 1.2f));
        }
        for (MSSprite* top : childrenTagged(pan, slot::kRaw)) {
            top->stopAllActions();
            top->setScale(1);
            top->setOpacity(255);
            top->setPosition(Vec2(0, 0));
            top->setVisible(true);
            // The width stays while the height sinks to 0.7. In a 10 s run the sinking takes 7 s,
            // and the fade starts at 4 s and ends at 9 s.
            top->runAction(ScaleTo::create(0.7f * t, 1.0f, 0.7f));
            fadeAfter(top, 0.4f * t, 0.5f * t, 0);
        }
        for (MSSprite* melted : childrenTagged(pan, slot::kCooked)) {
            melted->stopAllActions();
            melted->setPosition(Vec2(24, 43));
            melted->setScale(1);
            melted->setOpacity(0);
            melted->setVisible(true);
            // In a 10 s run the melted cream fades in from 3 to 9 s, rises from y 43 to 50 between
            // 5 and 8 s, and then stops the melt particles. That stop is part of this layer's
            // action sequence, so stopping the layer's actions early also cancels it.
            melted->runAction(frameLoop("QorT22_CreamMelted", 1, 16));
            fadeAfter(melted, 0.3f * t, 0.6f * t, 255);
            melted->runAction(Sequence::create(
                DelayTime::create(0.5f * t), MoveTo::create(0.3f * t, Vec2(24, 50)),
                CallFunc::create([pan] { stopParticles(pan, kCheeseMelt); })));
        }
    };
    hooks.onDone = [this] {
        // The plate squashes if at least one portion found a place: losing 2 of 3 still squashes
        // it, losing all 3 leaves it still. The pan is reset in both cases.
        if (creamLine.getLostLastBatch() < int(creamStorages.size())) squash(creamStoragePlate);
        resetItem(creamPan);
    };
    BatchOptions options;
    options.runWhenFull = true;  // a batch with every storage full is lost
    // The machine, its station row and the storages' row all point at this one stock, so the
    // portions a run adds are the ones a tap takes away.
    options.stock = &creamStock;
    creamLine = BatchMachine(this, cfg(), t22item::kCreamPan, creamPan, {}, hooks, options);
    // registerBreadStations copies this value into the pan's station row, so it must be set before
    // that call.
    creamLine.hintCook = HintCook::HalfItemTime;

    Plating::Params cream =
        holdingPlating(breadPlates, &kCreamRule, [this](MSSprite* plate, MSSprite*) {
            // The plates are drawn at different sizes, so the squash gets the plate's own scale to
            // work with.
            squash(plate, kBreadPlateScales[plate->getIndex()]);
            // The cream grows onto the bread in 0.1 s.
            enterPart(plate, kCream,
                      {.grow = {.time = 0.1f, .ease = Easing::Plain}, .place = {.at = Vec2(0, 0)}});
            // The storages still standing on the tray hop 30 high, 0.1 s apart.
            hopStorage(creamStoragePlate, {.stagger = 0.1f,
                                           .time = 0.2f,
                                           .height = 30,
                                           .firstAtOnce = true,
                                           .body = StorageHop::Body::Still});
        });
    cream.sound = "cream add.mp3";
    creamPlating = Plating(this, cream);
}

void QorT22_EasterMeat::registerBreadStations() {
    // restOven is passed without an object, so it has to stay a static method that works from the
    // sprite alone.
    stations.add(spreadingPanRow(this, {.pan = &ovenLine,
                                        .item = t22item::kOven,
                                        .dishes = rowOf(breadPlates),
                                        .rule = kBreadRule,
                                        .reset = {.after = restOven},
                                        .cooking = {.barScale = 1.0f}}));

    // A tap starts a run directly. The rattle can be cut off in mid-swing, as far as -2.5 degrees,
    // so the reset turns the pan back to 0.
    stations.add({.role = StationRole::Machine,
                  .slots = {creamPan},
                  .item = t22item::kCreamPan,
                  .tap = [this](MSSprite*) { creamLine.start(); },
                  .reset = {.after = [](MSSprite* p) { p->setRotation(0); }},
                  .cooking = {.hintCook = creamLine.hintCook, .barScale = 1.0f},
                  .stock = {.portions = &creamStock}});
    // A tap here takes a portion from the stock and plates it under kCreamRule, and the reset then
    // runs emptyCreamStorage on the storage.
    stations.add(holdingRow(
        this, {.stock = &creamStock,
               .item = t22item::kCreamPan,
               .plates = rowOf(breadPlates),
               .part = kCream,
               .rule = &kCreamRule,
               .plating = &creamPlating,
               .reset = {.after = [this](MSSprite* storage) { emptyCreamStorage(storage); }}}));
    // The storages were built at scale 0 but not hidden. This gives them the same look that the
    // stock's clear hook gives an empty one.
    for (MSSprite* storage : creamStorages) storage->setVisible(false);
    // An egg grows in with a small hop as the plate squashes; the storage
    // squashes while its "Jump" pieces hop in turn.
    const ToppingMotion egg{
        .hop = squashHop(0.02f), .entry = kSmallHopIn, .dish = DishAnswer::EachPiece};
    // The two egg rows differ just in storage and rule; motion and sound are shared, so a change
    // to the motion above affects both.
    stations.add(toppingTapRow(this, {.storage = blueEggStorage,
                                      .dishes = rowOf(breadPlates),
                                      .rule = kBlueEggRule,
                                      .sound = "extra item add.mp3",
                                      .motion = egg}));
    stations.add(toppingTapRow(this, {.storage = redEggStorage,
                                      .dishes = rowOf(breadPlates),
                                      .rule = kRedEggRule,
                                      .sound = "extra item add.mp3",
                                      .motion = egg}));
    // Parts are mapped to the items they stand for. Red and blue are separate parts on the plate,
    // each with its own rule, yet both map to kEggs.
    stations.add(dishRow(this, {.dishes = rowOf(breadPlates),
                                .item = t22item::kBreadPlate,
                                .dish = {.pickUpSound = "pick 2_common.mp3",
                                         .rules = &kBreadRules,
                                         .partItems = {{kBread, t22item::kBread},
                                                       {kCream, t22item::kCream},
                                                       {kRedEgg, t22item::kEggs},
                                                       {kBlueEgg, t22item::kEggs}}}}));
}

// At rest the oven door shows.
void QorT22_EasterMeat::restOven(MSSprite* o) {
    // The number is the value of kOvenDoor, and the two must stay equal for the door to be found.
    // The start hook hides the door, so a bake that is reset before onCooked relies on this line
    // to bring it back.
    forChildren(o, 1023, [](Node* door) { door->setVisible(true); });
    burntUnseen(o);
}

// Serves as the reset step of the storage row. The answer is played on the shared tray because the
// storage itself has just gone out of sight; the stock's show hook makes it visible again when it
// is refilled.
void QorT22_EasterMeat::emptyCreamStorage(MSSprite* storage) {
    // An empty storage is out of sight: all three stand on the plate's
    // centre. Hidden, as the stock's own empty look leaves it, where the
    // design leaves it shown at scale 0: its empty box, edges included,
    // would take a tap on the tray's centre and the tray would not answer
    // it (TheCreamTrayAnswersATapWithItsSquash).
    storage->setVisible(false);
    squash(creamStoragePlate);
    playSound("pick 5_common.mp3", false);
}
