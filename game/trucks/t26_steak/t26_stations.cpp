// The steak kitchen's cooking stations: grillers whose steaks go onto steak
// plates with pineapple and mint dip, sandwich pans whose bread goes onto
// sandwich plates with ham, and the wonton fryer whose batch fills every
// free wonton plate, with sauce.
#include "core/custom_actions.h"
#include "core/globals.h"
#include "core/popup_effects.h"
#include "core/sound.h"
#include "core/tap_test.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/particle_system.h"
#include "engine/random.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/framework/station_parts.h"
#include "trucks/framework/tap_motions.h"
#include "trucks/t26_steak/t26_cfg.h"
#include "trucks/t26_steak/t26_item_ids.h"
#include "trucks/t26_steak/t26_kitchen_parts.h"
#include "trucks/t26_steak/t26_looks.h"
#include "trucks/t26_steak/t26_station_ids.h"
#include "trucks/t26_steak/t26_steak.h"

using namespace engine;
using namespace t26parts;
using namespace t26station;
using namespace t26looks;

namespace {

// The pieces of a part not placed yet hop onto the plate from its corner: up
// 30 in 0.08 s while they grow in 0.03 s, then down in 0.06 s; the bread's
// pieces up in 0.05 s, growing in 0.02 s, down onto (0, -5) in 0.05 s,
// 0.015 s after the one before.
const PartEntry kPartLands = landsOnce({.height = 30, .up = 0.08f, .grow = 0.03f, .drop = 0.06f});
// A sandwich plate has three bread pictures, so they set off at 0, 0.015 and 0.03 s; each needs
// 0.05 + 0.05 s, and the last one lands at 0.13 s.
const PartEntry kBreadLands = landsOnce({.height = 30,
                                         .up = 0.05f,
                                         .grow = 0.02f,
                                         .drop = 0.05f,
                                         .stagger = 0.015f,
                                         .lands = Vec2(0, -5)});

// Both tags sit on emitters of the same fryer sprite, which also carries slot::kSteam. They have
// to differ from each other and from the slot tags, because the particles are restarted and
// stopped by tag.
constexpr int kFryerOil = 1210;      // the fryer's oil particles, always running
constexpr int kFryerBubbles = 1211;  // and its bubbles while it fries

// Entry i of each list belongs to piece i: the third plate stands at (719, 332) at 0.8 of its size
// with z 7. Scale and z fall as y rises, so a nearer plate is drawn over the one behind it.
const SpriteRowSpec kSteakPlates{.picture = "QorT26_Meat_Plate1.png",
                                 .at = {Vec2(758, 170), Vec2(735, 255), Vec2(719, 332)},
                                 .scale = {1.0f, 0.9f, 0.8f},
                                 .firstIdentity = kSteakPlate1,
                                 .z = {9, 8, 7},
                                 .item = t26item::kSteakPlate,
                                 .firstSlot = 0};
// The lowest z here is 4 because setupSandwitch() puts the stove picture at z 3; the pans have to
// stay above it.
const SpriteRowSpec kPans{.picture = "QorT26_Sandwitch_Pan1.png",
                          .at = {Vec2(462, 191), Vec2(470, 272), Vec2(476, 345)},
                          .scale = {1.0f, 0.9f, 0.8f},
                          .firstIdentity = kSandwichPan1,
                          .z = {6, 5, 4},
                          .item = t26item::kPan,
                          .firstSlot = 0};
const SpriteRowSpec kSandwichPlates{.picture = "QorT26_Sandwitch_Plate1.png",
                                    .at = {Vec2(313, 171), Vec2(340, 259), Vec2(362, 335)},
                                    .scale = {1.0f, 0.9f, 0.8f},
                                    .firstIdentity = kSandwichPlate1,
                                    .z = {6, 5, 4},
                                    .item = t26item::kSandwichPlate,
                                    .firstSlot = 0};
// Three pineapple pictures, the mint dip and two of steak.
constexpr DishLayer kSteakPlateLayers[] = {
    {2, kPineapple, 1, kCentrePivot}, {3, kPineapple, 1, kCentrePivot},
    {4, kPineapple, 1, kCentrePivot}, {5, kMintDip, 1, kCentrePivot},
    {6, kSteak, 1, kCentrePivot},     {7, kSteak, 1, kCentrePivot}};
// The bread as it goes in, toasted and burnt, under the pan's rim.
constexpr DishLayer kPanLayers[] = {{2, slot::kRaw, 3, kCentrePivot},
                                    {3, slot::kCooked, 4, kCentrePivot},
                                    {4, slot::kBurnt, 5, kCentrePivot},
                                    {5, slot::kKeep, 6, kCentrePivot}};
// Bread and ham alternate at one z, so the stacking rests on the order of these entries. Sharing a
// tag lets the hooks reach the three bread pictures, or the two of ham, in one go.
constexpr DishLayer kSandwichPlateLayers[] = {{2, kBread, 1, kCentrePivot},
                                              {3, kHam, 1, kCentrePivot},
                                              {4, kBread, 1, kCentrePivot},
                                              {5, kHam, 1, kCentrePivot},
                                              {6, kBread, 1, kCentrePivot}};

}  // namespace

// --- Steaks ------------------------------------------------------------------------

void QorT26_Steak::setupMeat() {
    // Without the steak recipe no griller, plate, storage or station of this section is made, and
    // meatTapList isn't filled.
    if (!owned(t26recipe::kSteakMeat)) return;
    // This spec names no item, unlike the plates' one, so registerMeatStations() gives kGriller
    // itself when it locks the grillers.
    const SpriteRowSpec grillRow{.picture = "QorT26_Meat_Griller1.png",
                                 .at = {Vec2(601, 197), Vec2(600, 271), Vec2(595, 331)},
                                 .scale = {1.0f, 0.9f, 0.8f},
                                 .firstIdentity = kGriller1,
                                 .z = {9, 8, 7},
                                 .firstSlot = 0};
    // The same three factors as grillRow.scale. The flames hang on the play area and so don't take
    // over a griller's scale; change both lists together.
    const float rowScale[3] = {1.0f, 0.9f, 0.8f};
    const Item grill = cfg()->getItemDetails(t26item::kGriller);
    // How many grillers are open at the owned level. With 2, only i = 2 gets a lock picture below;
    // with 3, none does.
    const int open = listAt(grill.count, grill.level, 1);
    // Not a row: each griller's lock and flames follow it in the play area,
    // the order its running flames draw their particles in.
    for (int i = 0; i < 3; ++i) {
        MSSprite* griller = rowSprite(playArea, grillRow, i);
        // The raw, cooked and burnt steaks lie over each other at z 1, hidden until a steak goes
        // on. The tag is what onStart in setupGrillLine() finds the first two by.
        cornerLayer(griller, "QorT26_Meat_Griller2.png",
                    {.z = 1, .tag = slot::kRaw, .visible = false});
        cornerLayer(griller, "QorT26_Meat_Griller3.png",
                    {.z = 1, .tag = slot::kCooked, .visible = false});
        cornerLayer(griller, "QorT26_Meat_Griller4.png",
                    {.z = 1, .tag = slot::kBurnt, .visible = false});
        // At z 6 - i the lock picture lies below its griller: 4 against 7 for the third one.
        if (i >= open)
            createTPSprite(playArea, numbered("QorT26_Meat_GrillerLock", i + 1), Vec2(605, 245),
                           6 - i);
        // These are play area coordinates, worked out from the griller's own place: for the first
        // griller (603, 192) and (606, 192). At z 2 the flames burn beneath all three grillers.
        const Vec2 fireAt[2] = {grillRow.at[i] + Vec2(2, -5), grillRow.at[i] + Vec2(5, -5)};
        const char* fires[2] = {"T23_ParticleGrill1.plist", "T23_ParticleGrill2.plist"};
        // emitter() can come back with nothing, so each result is tested before it is used; a
        // flame that wasn't made is left out and the griller is still finished.
        for (int f = 0; f < 2; ++f)
            if (ParticleSystem* fire =
                    emitter(playArea, fires[f], {.at = fireAt[f], .z = 2, .running = true})) {
                // Flattened a little and shrunk with the row: the third griller's flames get 0.85
                // * 0.8 = 0.68 across and 0.65 * 0.8 = 0.52 upwards.
                fire->setScaleX(0.85f * rowScale[i]);
                fire->setScaleY(0.65f * rowScale[i]);
            }
        // Unlike the flames, steam and smoke are children of the griller, so they shrink with it.
        // They aren't set running here; the steam waits for onStart to restart it by its tag.
        for (auto [data, tag] :
             {std::pair{&SteamPlistData, slot::kSteam}, std::pair{&BurnPlistData, slot::kSmoke}})
            if (ParticleSystem* p = emitter(
                    griller, *data, {.at = Vec2(60, 40), .z = 50, .scale = 0.8f, .tag = tag}))
                p->setRotation(-15);
        meatGrillers[i] = griller;
    }
    steakPlates = spriteRow(kSteakPlates, "QorT26_Meat_Plate", kSteakPlateLayers);
    // No lockItem here: the recipe test at the top already covers the steak, while the two
    // toppings below are items of their own.
    steakStorage =
        storageOf(cfg(), "QorT26_Meat_Storage", 6,
                  {.at = Vec2(602, 78), .z = 3, .identity = kSteakStorage, .byCorner = true});
    // unlockHints() pairs the same item with this sprite, so a change of lockItem has to be made
    // there too.
    mintDipStorage = storageOf(cfg(), "QorT26_Meat_GreenSauce", 3,
                               {.at = Vec2(836, 344),
                                .z = 5,
                                .identity = kMintDipStorage,
                                .lockItem = t26item::kMintDip,
                                .byCorner = true});
    pineappleStorage = storageOf(cfg(), "QorT26_Meat_Pineapple", 8,
                                 {.at = Vec2(862, 258),
                                  .z = 6,
                                  .identity = kPineappleStorage,
                                  .lockItem = t26item::kPineapple,
                                  .byCorner = true});
    // Holds the sprite pointers themselves, so it's filled only once all nine sprites exist.
    // tapOrder() hands the list out in this order.
    meatTapList = {meatGrillers[0],  meatGrillers[1], meatGrillers[2],
                   pineappleStorage, mintDipStorage,  steakStorage,
                   steakPlates[0],   steakPlates[1],  steakPlates[2]};
    // The line and the plating come first, because the stations registered next take the addresses
    // of both.
    setupGrillLine();
    registerMeatStations();
}

// The grillers grill the steak; the plating puts it on the first plate free.
void QorT26_Steak::setupGrillLine() {
    SlotCooker::Hooks hooks;
    // The one time t sets the sound, the raw steak's fade-out and the cooked one's fade-in, so the
    // looks stay in step whatever the cooking time is. The other two arguments aren't used.
    hooks.onStart = [this](MSSprite* griller, float t, float, bool) {
        runAction(SoundAction::create("bbq_truck 3.mp3", t, 0));
        restartParticles(griller, slot::kSteam);
        // The steak drops on turned, and browns as it grills.
        for (MSSprite* raw : childrenTagged(griller, slot::kRaw)) {
            // Ends what is left of the last steak's actions on this picture, which would otherwise
            // pull against the new ones.
            raw->stopAllActions();
            // The last FadeOut left this picture at opacity 0, so on a griller used again it has
            // to be made opaque before it can fade anew.
            raw->setOpacity(255);
            raw->setVisible(true);
            raw->runAction(FadeOut::create(t));
            // Starts 15% too large and turned by 32 degrees; the Spawn below brings both to rest
            // in 0.1 s, while the fade goes on for the whole of t.
            raw->setScale(1.15f);
            raw->setRotation(32);
            // Scale and rotation work round the anchor, which lies right of and above the middle
            // here, so the steak swings into place instead of turning on the spot.
            raw->setAnchorPoint(Vec2(0.8f, 0.7f));
            raw->runAction(Spawn::create(ScaleTo::create(0.1f, 1.0f), RotateTo::create(0.1f, 0)));
        }
        for (MSSprite* cooked : childrenTagged(griller, slot::kCooked)) {
            fadeInOver(cooked, t);
            // The cooked picture grows to full size in 0.1 s while its fade-in takes t, so after
            // that only its opacity changes.
            cooked->setScale(0);
            cooked->runAction(ScaleTo::create(0.1f, 1.0f));
        }
    };
    // Assigned to the member, whose address stays the same; registerMeatStations() gives that
    // address to the steak storage's station.
    grillLine = SlotCooker(this, cfg(), t26item::kGriller, meatGrillers, hooks);
    Plating::Params plating;
    plating.targets = rowOf(steakPlates);
    // The second sprite isn't used, so the landing looks the same whatever it is. kPartLands is
    // shared with the toppings.
    plating.show = [](MSSprite* plate, MSSprite*) { enterPart(plate, kSteak, kPartLands); };
    grillPlating = Plating(this, plating);
}

// Adds the steak storage, the two toppings, the grillers and the plates as stations, then locks
// the grillers and plates that aren't open. It relies on the sprites, grillLine and grillPlating
// being set up already.
void QorT26_Steak::registerMeatStations() {
    // The storages' pieces restart their hop in turn, each its own steps.
    stations.add(feedStorageLessonWhenFed(this, {.storage = steakStorage,
                                                 .feeds = {.station = kGriller1, .oneSlot = true},
                                                 .line = &grillLine,
                                                 .hop = restartHop(0.02f, 0.11f, 25)}));
    // The pineapple needs a .look of its own where the mint dip does with a plain .entry, because
    // it lands round a different pivot.
    stations.add(toppingTapRow(this, {.storage = pineappleStorage,
                                      .dishes = steakPlates,
                                      .rule = kPineappleRule,
                                      .sound = "extra item add.mp3",
                                      .motion = {.hop = restartHop(0.015f, 0.11f, 25),
                                                 .look =
                                                     [](MSSprite* plate) {
                                                         // A copy, since kPartLands is const and also serves
                                                         // the steak and the mint dip; only the pivot
                                                         // differs.
                                                         PartEntry lands = kPartLands;
                                                         lands.place.pivot = Vec2(0.22f, 0.28f);
                                                         enterPart(plate, kPineapple, lands);
                                                     }},
                                      // A lesson waiting for the pineapple hears of it.
                                      .lesson = ToppingLesson::Tapped}));
    // Lands just as the steak does. It sets no .lesson, so it keeps the default where the
    // pineapple asks for Tapped.
    stations.add(toppingTapRow(
        this, {.storage = mintDipStorage,
               .dishes = steakPlates,
               .rule = kMintDipRule,
               .sound = "cream add.mp3",
               .motion = {.hop = restartHop(0.05f, 0.11f, 25), .entry = kPartLands}}));
    // .plating and .output both name the steak plates, and .part repeats the kSteak that
    // grillPlating shows. Change them together, or the station would announce a result other than
    // the one that lands.
    stations.add(cookerRow(this, {.slots = rowOf(meatGrillers),
                                  .item = t26item::kGriller,
                                  .plating = &grillPlating,
                                  .output = {.targets = rowOf(steakPlates), .part = kSteak},
                                  .cooking = {.barScale = 1.0f}}));
    // partItems pairs each of the three part tags in kSteakPlateLayers with its item; a part added
    // to the layers belongs here too.
    stations.add(dishRow(this, {.dishes = rowOf(steakPlates),
                                .item = t26item::kSteakPlate,
                                .dish = {.pickUpSound = "pick 3_common.mp3",
                                         .pickUpOnReset = true,
                                         .rules = &kSteakRules,
                                         .partItems = {{kSteak, t26item::kSteakMeat},
                                                       {kPineapple, t26item::kPineapple},
                                                       {kMintDip, t26item::kMintDip}}}}));
    lockSlotsAbove(meatGrillers, cfg(), t26item::kGriller);
    lockRow(kSteakPlates, steakPlates, cfg());
}

// --- Sandwiches ----------------------------------------------------------------------

void QorT26_Steak::setupSandwitch() {
    // Here one method does the whole section: sprites first, then the line and its plating, then
    // the stations that use them.
    if (!owned(t26recipe::kSandwich)) return;
    createTPSprite(playArea, "QorT26_Sandwitch_PanStove.png", Vec2(459, 250), 3);
    sandwichPans = spriteRow(kPans, "QorT26_Sandwitch_Pan", kPanLayers);
    // Steam and smoke share a place and a size and differ by tag, so each can be started alone;
    // onStart below restarts only the steam.
    for (MSSprite* pan : sandwichPans) {
        emitter(pan, SteamPlistData,
                {.at = Vec2(67, 60), .z = 50, .scale = 0.65f, .tag = slot::kSteam});
        emitter(pan, BurnPlistData,
                {.at = Vec2(67, 60), .z = 50, .scale = 0.65f, .tag = slot::kSmoke});
    }
    sandwichPlates = spriteRow(kSandwichPlates, "QorT26_Sandwitch_Plate", kSandwichPlateLayers);
    breadStorage =
        storageOf(cfg(), "QorT26_Sandwitch_Raw", 6,
                  {.at = Vec2(452, 87), .z = 6, .identity = kBreadStorage, .byCorner = true});
    hamStorage = storageOf(cfg(), "QorT26_Sandwitch_Pork", 10,
                           {.at = Vec2(295, 55),
                            .z = 1,
                            .identity = kHamStorage,
                            .lockItem = t26item::kHam,
                            .byCorner = true});
    // The plates come first in this list, unlike in meatTapList, and tapOrder() passes the order
    // on as it is.
    sandwichTapList = {sandwichPlates[0], sandwichPlates[1], sandwichPlates[2], breadStorage,
                       hamStorage,        sandwichPans[0],   sandwichPans[1],   sandwichPans[2]};

    SlotCooker::Hooks hooks;
    // The bread drops into the pan and trembles there as it toasts.
    hooks.onStart = [this](MSSprite* pan, float t, float, bool) {
        runAction(SoundAction::create("meat fry_truck 12.mp3", t, 0));
        restartParticles(pan, slot::kSteam);
        // Raw and toasted bread drop together, so the one can fade into the other in the same
        // place. The burnt picture isn't touched here.
        for (int tag : {slot::kRaw, slot::kCooked})
            for (MSSprite* bread : childrenTagged(pan, tag)) {
                // tremble() runs for ever, so the last bread's has to end here; otherwise a second
                // one would join it and both would move the picture.
                bread->stopAllActions();
                bread->setVisible(true);
                bread->setScale(1);
                if (tag == slot::kRaw) {
                    bread->setOpacity(255);
                    // The raw bread stays opaque for 70% of t and fades in the rest, while the
                    // toasted one fades in over the whole of t. With t = 10 the raw one starts to
                    // go at 7 s, so the pan never looks empty in between.
                    bread->runAction(
                        Sequence::create(DelayTime::create(0.7f * t), FadeOut::create(0.3f * t)));
                } else {
                    bread->setOpacity(0);
                    bread->runAction(FadeIn::create(t));
                }
                // Starts 35 above its place in the pan and falls there in the 0.1 s of the move
                // below.
                bread->setPosition(Vec2(0, 35));
                // tremble() takes the position at the moment of its call as the place of rest, so
                // it waits for the move to end. Called at once it would shake the bread about (0,
                // 35). With both times at 0.45 s, each shift ends as the next begins.
                bread->runAction(Sequence::create(
                    MoveTo::create(0.1f, Vec2(0, 0)),
                    CallFunc::create([bread] { tremble(bread, 0.45f, 0.45f, false); })));
            }
    };
    panLine = SlotCooker(this, cfg(), t26item::kPan, sandwichPans, hooks);
    Plating::Params plating;
    // The same plates stand in the pans' .output below; the two have to agree.
    plating.targets = rowOf(sandwichPlates);
    // The bread rests a little low until the ham goes on.
    plating.show = [](MSSprite* plate, MSSprite*) { enterPart(plate, kBread, kBreadLands); };
    panPlating = Plating(this, plating);

    // kSandwichPan1 is also kPans.firstIdentity, so the station fed and the first pan of the row
    // stay the same one. panLine has been assigned by now, before its address is given away.
    stations.add(
        feedStorageLessonWhenFed(this, {.storage = breadStorage,
                                        .feeds = {.station = kSandwichPan1, .oneSlot = true},
                                        .line = &panLine,
                                        .hop = restartHop(0.02f, 0.11f, 25)}));
    stations.add(toppingTapRow(
        this, {.storage = hamStorage,
               .dishes = sandwichPlates,
               .rule = kHamRule,
               .sound = "extra item add.mp3",
               .motion = {.hop = restartHop(0.01f, 0.11f, 25), .look = [](MSSprite* plate) {
                              // kBreadLands left the three slices at (0, -5). Lifting them by 5
                              // lines them up with the ham, which enters at (0, 0).
                              for (MSSprite* bread : childrenTagged(plate, kBread))
                                  bread->setPosition(Vec2(0, 0));
                              // The ham only grows in place, in 0.1 s, without the hop that the
                              // bread makes.
                              enterPart(plate, kHam,
                                        {.grow = {.time = 0.1f, .ease = Easing::Plain},
                                         .place = {.at = Vec2(0, 0)}});
                          }}}));
    stations.add(cookerRow(this, {.slots = rowOf(sandwichPans),
                                  .item = t26item::kPan,
                                  .plating = &panPlating,
                                  .output = {.targets = rowOf(sandwichPlates), .part = kBread},
                                  .cooking = {.barScale = 1.0f}}));
    stations.add(
        dishRow(this, {.dishes = rowOf(sandwichPlates),
                       .item = t26item::kSandwichPlate,
                       .dish = {.pickUpSound = "pick 1_common.mp3",
                                .pickUpOnReset = true,
                                .rules = &kSandwichRules,
                                .partItems = {{kBread, t26item::kBread}, {kHam, t26item::kHam}}}}));
    // Both specs carry their own item, so lockRow() serves for the pans as well as the plates; the
    // grillers' spec doesn't.
    lockRow(kPans, sandwichPans, cfg());
    lockRow(kSandwichPlates, sandwichPlates, cfg());
}

// --- Wontons -------------------------------------------------------------------------

void QorT26_Steak::setupSamosa() {
    // What is set from here on, wontonTapList and fryerLine included, stays unset without the
    // wonton recipe.
    if (!owned(t26recipe::kWontons)) return;
    // The plates have no item in their spec: registerWontonStations() registers and locks them by
    // kFryer, so the fryer's item decides how many are open.
    const SpriteRowSpec plateRow{.picture = "QorT26_Samosa_Plate1.png",
                                 .at = {Vec2(1029, 183), Vec2(987, 261), Vec2(946, 333)},
                                 .scale = {1.0f, 0.9f, 0.8f},
                                 .firstIdentity = kWontonPlate1,
                                 .z = {6, 5, 4},
                                 .firstSlot = 0};
    createTPSprite(playArea, "QorT26_Samosa_FryerStand.png", Vec2(1032, 18), 2);
    // resetWontonFryer() puts the fryer back at this same (1007, 72); change both together.
    wontonFryer = stationSprite(playArea, "QorT26_Samosa_Fryer0.png",
                                {.at = Vec2(1007, 72), .z = 7, .identity = kFryer});
    MSSprite* oil = createTPSprite(wontonFryer, "QorT26_Samosa_OilAnim0.png", Vec2(87, 90), 0);
    oil->runAction(frameLoop("QorT26_Samosa_OilAnim", 0, 10, 0.05f));
    // A second picture of the oil at the same spot, transparent at rest. onStart in
    // setupWontonLine() makes it opaque and fades it out over the frying time.
    fryerOilOverlay = createTPSprite(wontonFryer, "QorT26_Samosa_OilAnim0.png", Vec2(87, 90), 2);
    fryerOilOverlay->setOpacity(0);
    const Vec2 mid = centreOf(wontonFryer);
    createTPSprite(wontonFryer, "QorT26_Samosa_Fryer2.png", mid, 2);
    for (int k = 0; k < 4; ++k) {
        MSSprite* raw = layerOn(wontonFryer, numbered("QorT26_SamosaInFryerRaw", k),
                                {.tag = slot::kRaw, .visible = false});
        // The fried picture is a child of the raw one, so whatever moves, scales or hides the raw
        // wontons takes it along. Only its opacity is its own: it fades in over the raw picture.
        MSSprite* ready = createTPSprite(raw, numbered("QorT26_SamosaInFryerReady", k), mid, 0);
        ready->setTag(slot::kCooked);
        ready->setOpacity(0);
        fryerRawWontons[k] = raw;
    }
    // Of the fryer's three emitters only the oil runs from the start; the bubbles and the steam
    // wait for onStart.
    emitter(wontonFryer, "PJFFOilConti.plist",
            {.at = mid + Vec2(10, 15), .z = 1, .tag = kFryerOil, .running = true});
    emitter(wontonFryer, "T14_FFFryerOilBubble.plist",
            {.at = mid + Vec2(10, 5), .z = 2, .tag = kFryerBubbles});
    emitter(wontonFryer, SteamPlistData, {.at = mid + Vec2(10, 15), .z = 1, .tag = slot::kSteam});

    for (int i = 0; i < 3; ++i) {
        MSSprite* plate = rowSprite(playArea, plateRow, i);
        // Picture 5 is the sauce and the other six are wontons. All have z 1 and so draw in the
        // order they are added: the sauce lies over pictures 2 to 4 and under 6 to 8.
        for (int n = 2; n <= 8; ++n)
            layerOn(plate, numbered("QorT26_Samosa_Plate", n),
                    {.z = 1, .tag = n == 5 ? kSauce : kWontons, .visible = false});
        wontonPlates[i] = plate;
    }
    // Its pictures 3 and 8 stay put when it hops.
    wontonStorage = storageOf(cfg(), "QorT26_Samosa_Storage", 8,
                              {.at = Vec2(831, 57),
                               .z = 1,
                               .identity = kWontonStorage,
                               .still = {3, 8},
                               .byCorner = true});
    wontonSauce = storageOf(cfg(), "QorT26_Samosa_Sauce", 4,
                            {.at = Vec2(910, 169),
                             .z = 6,
                             .identity = kSauceStorage,
                             .lockItem = t26item::kSauce,
                             .byCorner = true});
    // The storage and the fryer stand first; a tap on either starts a batch.
    wontonTapList = {wontonStorage,   wontonFryer,     wontonPlates[0],
                     wontonPlates[1], wontonPlates[2], wontonSauce};
    setupWontonLine();
    registerWontonStations();
}

// A batch fries the wontons for every free open plate.
void QorT26_Steak::setupWontonLine() {
    BatchMachine::Hooks hooks;
    // The wontons go into the oil and bob there while they fry.
    hooks.onStart = [this](float t) {
        runAction(SoundAction::create("deep fry_truck 1.mp3", t, 0));
        // These two end in different places: the bubbles in onDone, the steam in
        // resetWontonFryer().
        restartParticles(wontonFryer, kFryerBubbles);
        restartParticles(wontonFryer, slot::kSteam);
        // Cuts a fade left from an earlier batch, so that the new one starts from full opacity.
        fryerOilOverlay->stopAllActions();
        fryerOilOverlay->setOpacity(255);
        fryerOilOverlay->runAction(FadeOut::create(t));
        const Vec2 centre = centreOf(wontonFryer);
        for (MSSprite* raw : fryerRawWontons) {
            raw->stopAllActions();
            // Has to come before tremble(), which takes the current position as its centre.
            // Otherwise the offset at which the last shaking stopped would become the new centre,
            // and the wontons would creep away from batch to batch.
            raw->setPosition(centre);
            raw->setScale(0.7f);
            raw->setVisible(true);
            // Full size is reached at 85% of the time: with t = 10 the wontons swell for 8.5 s and
            // then keep their size.
            raw->runAction(ScaleTo::create(0.85f * t, 1.0f));
            // A shift of 0.2 s every 0.5 s leaves 0.3 s of rest. The whole-unit form cuts the sum
            // down to whole numbers: about a centre x of 100.5 the wontons go to 99, 100 or 101.
            tremble(raw, 0.5f, 0.2f, true);
            for (MSSprite* cooked : childrenTagged(raw, slot::kCooked)) {
                fadeInOver(cooked, t);
                // Stays at 1 because the raw parent's growth already scales it.
                cooked->setScale(1);
            }
        }
    };
    // Every free plate gets the full set of wontons.
    hooks.fillDish = [this](MSSprite* plate) {
        // The six wonton pictures follow each other by 0.02 s, so the last sets off 0.1 s after
        // the first.
        enterPart(plate, kWontons, hopsOn({.stagger = 0.02f, .peak = 1.2f, .at = centreOf(plate)}));
        // The parts and the step are set before updateRecipe(), which comes last so that it finds
        // the plate filled.
        plate->setActionStep(1);
        TapEffect(plate);
        playSound("extra item add.mp3", false);
        updateRecipe(plate);
    };
    hooks.onDone = [this] {
        stopParticles(wontonFryer, kFryerBubbles);
        // Resetting the item brings the fryer to rest: its station's .after calls
        // resetWontonFryer(), which hides the wontons and stops the steam.
        resetItem(wontonFryer);
    };
    // A batch with no free plate fries all the same; its wontons are lost.
    BatchOptions options;
    // Keeps a batch off the plates that are still locked.
    options.openHoldersOnly = true;
    options.runWhenFull = true;
    fryerLine =
        BatchMachine(this, cfg(), t26item::kFryer, wontonFryer, wontonPlates, hooks, options);
    // Set after the assignment above, which would overwrite it.
    fryerLine.hintCook = HintCook::HalfItemTime;
}

// Adds the wonton storage, the sauce, the fryer and the plates, then locks the plates that aren't
// open. The storage and the fryer share one tap handler.
void QorT26_Steak::registerWontonStations() {
    auto startFryer = [this](MSSprite* tapped) {
        // The order matters: start() begins the batch, so it's tried only when the fryer is usable
        // and holds no finished one. If any of the three refuses, the sign shows and nothing else
        // changes. With runWhenFull set, full plates alone are no reason to refuse.
        if (!isUsable(wontonFryer) || wontonFryer->getIsItemReady() || !fryerLine.start()) {
            showNoSpace(wontonFryer, 2, Vec2(0, 0));
            return;
        }
        // Each piece restarts its hop from its own place.
        hopStorage(wontonStorage, restartHop(0.03f, 0.11f, 25));
        // Reached only when a batch has started, so a refused tap doesn't move the lesson on.
        nextHintStep(tapped);
    };
    // No hop is given here because startFryer hops the storage itself, also when the fryer was the
    // one tapped.
    stations.add({.role = StationRole::Storage,
                  .slots = {wontonStorage},
                  .tap = startFryer,
                  .feeds = {.station = kFryer}});
    stations.add(toppingTapRow(
        this, {.storage = wontonSauce,
               .dishes = wontonPlates,
               .rule = kSauceRule,
               .sound = "cream add.mp3",
               .motion = {.hop = restartHop(0.05f, 0.11f, 25), .look = [](MSSprite* plate) {
                              // The sauce lands at the middle of the plate it goes to, so the
                              // entry is built for each plate instead of being a fixed one.
                              enterPart(plate, kSauce,
                                        hopsOn({.peak = 1.2f, .at = centreOf(plate)}));
                          }}}));
    // The rest position and looks come from resetWontonFryer(), which runs after the state has
    // been reset.
    stations.add({.role = StationRole::Machine,
                  .slots = {wontonFryer},
                  .item = t26item::kFryer,
                  .tap = startFryer,
                  .reset = {.kind = SlotReset::StateOnly,
                            .after = [this](MSSprite* f) { resetWontonFryer(f); }},
                  .output = {.targets = rowOf(wontonPlates)},
                  .cooking = {.barScale = 1.0f}});
    // The plates go by the fryer's item, while the food on them is kWontonsPlate. Unlike the
    // pastry plates, they leave .throwable at its default.
    stations.add(dishRow(this, {.dishes = rowOf(wontonPlates),
                                .item = t26item::kFryer,
                                .dish = {.pickUpSound = "pick 2_common.mp3",
                                         .pickUpOnReset = true,
                                         .rules = &kWontonRules,
                                         .partItems = {{kWontons, t26item::kWontonsPlate},
                                                       {kSauce, t26item::kSauce}}}}));
    lockSlotsAbove(wontonPlates, cfg(), t26item::kFryer);
}

// At rest the oil bubbles on and the wontons are out of it.
void QorT26_Steak::resetWontonFryer(MSSprite* f) {
    f->setVisible(true);
    f->setPosition(Vec2(1007, 72));
    f->setScale(1);
    // The oil has run since setup; restarting it here makes sure that a fryer at rest isn't left
    // without it.
    restartParticles(f, kFryerOil);
    stopParticles(f, slot::kSteam);
    const Vec2 centre = centreOf(f);
    for (MSSprite* raw : fryerRawWontons) {
        // Ends the endless tremble and any growth before the position is set; a tremble still
        // running would soon move the wontons off the centre again.
        raw->stopAllActions();
        raw->setVisible(false);
        raw->setOpacity(255);
        raw->setPosition(centre);
        resetNode(raw, false, true);
    }
}
