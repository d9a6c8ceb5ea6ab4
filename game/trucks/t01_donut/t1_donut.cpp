/*
 * Builds the donut kitchen and says what a tap on each of its stations does. For donuts and then
 * juice, a set-up method makes the sprites and the cooker or filler, and a register method hands
 * them to `stations`, so set-up has to come first. Dough goes into a fryer basket, a tap on the
 * basket moves the donut to a plate, and toppings are added there; juice pours by itself and a
 * glass can take ice. Slots are numbered 1 to 3, and the donut hooks find theirs through
 * getIndex(). Without the orange juice recipe the juice half is left out.
 */
#include "trucks/t01_donut/t1_donut.h"

#include <string>

#include "core/item.h"
#include "core/popup_effects.h"
#include "core/sound.h"
#include "core/tap_test.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "trucks/framework/glass_machine.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/framework/station_parts.h"
#include "trucks/framework/tap_motions.h"
#include "trucks/t01_donut/t1_cfg.h"
#include "trucks/t01_donut/t1_item_ids.h"
#include "trucks/t01_donut/t1_kitchen_parts.h"
#include "trucks/t01_donut/t1_station_ids.h"

using namespace engine;
using namespace t1parts;
using namespace t1station;

namespace {

// Baskets, plates, glasses and storages stand at 4; the fryer body and the mixers at 3, behind
// them.
constexpr int kBaseZ = 4;
constexpr std::array<int, 3> kRowZ = {kBaseZ, kBaseZ, kBaseZ};

// Where the stations stand. No two tappable sprites overlap.
const SpriteRowSpec kFryers{.picture = "T1_FryerSlot.png",
                            .at = {Vec2(470, 130), Vec2(470, 215), Vec2(470, 300)},
                            .scale = {1, 1, 1},
                            .firstIdentity = kFryer1,
                            .z = kRowZ,
                            .item = t1item::kDonutFryer};
const SpriteRowSpec kPlates{.picture = "T1_DonutPlate.png",
                            .at = {Vec2(640, 130), Vec2(640, 215), Vec2(640, 300)},
                            .scale = {1, 1, 1},
                            .firstIdentity = kPlate1,
                            .z = kRowZ,
                            .item = t1item::kDonutPlates};
// The mixers stand behind their glasses, both on their bottom edges.
const SpriteRowSpec kMixers{.picture = "T1_JuiceMixer.png",
                            .at = {Vec2(100, 95), Vec2(140, 185), Vec2(180, 275)},
                            .scale = {1, 1, 1},
                            .firstIdentity = kMixer1,
                            .z = {kBaseZ - 1, kBaseZ - 1, kBaseZ - 1},
                            .item = t1item::kJuiceMixer,
                            .anchor = {0.5f, 0}};
// Carries the mixers' item, so lockRow locks glasses and mixers by the same item and a glass is
// not left without its mixer.
const SpriteRowSpec kGlasses{.picture = "T1_JuiceGlass.png",
                             .at = {Vec2(200, 100), Vec2(235, 190), Vec2(270, 280)},
                             .scale = {1, 1, 1},
                             .firstIdentity = kGlass1,
                             .z = kRowZ,
                             .item = t1item::kJuiceMixer,
                             .anchor = {0.5f, 0}};
const Vec2 kDoughPos(470, 45);
const Vec2 kChocolatePos(805, 95);
const Vec2 kSprinklesPos(805, 195);
const Vec2 kCherryPos(805, 295);
const Vec2 kIcePos(330, 55);

// A storage whose item is not owned yet stays out of play.
MSSprite* storage(Node* parent, const std::string& picture, const Vec2& pos, int identity,
                  bool available) {
    // The sprite is made even when the item is not owned, so the rows and stations that list it
    // still get a real sprite.
    MSSprite* s = stationSprite(parent, picture, {.at = pos, .z = kBaseZ, .identity = identity});
    if (!available) lockStation(s);
    return s;
}

}  // namespace

bool T1_Donut::init() {
    setGameClassName("T1_Donut");
    return initTruck();
}

// These names are repeated in the playSound calls, pick-up sounds and topping stations below, so a
// renamed file has to change in both places.
std::vector<std::string> T1_Donut::truckSounds() const {
    return {
        "donut fry_truck 1.mp3",        "drink pour_truck 2.mp3", "juice glass pick_truck 1.mp3",
        "donut plate pick_truck 1.mp3", "cream add.mp3",          "topping add.mp3"};
}

// Written out by hand from the sprite rows: a fryer's bar is at its basket plus (-60, +30), so
// (470, 130) gives (410, 160), and a mixer's at plus (-40, +105), so (100, 95) gives (60, 200).
// Moving a row means moving its bars too.
std::vector<std::pair<int, Vec2>> T1_Donut::barPositions() const {
    return {{kFryer1, {410, 160}}, {kFryer2, {410, 245}}, {kFryer3, {410, 330}},
            {kMixer1, {60, 200}},  {kMixer2, {100, 290}}, {kMixer3, {140, 380}}};
}

void T1_Donut::buildStations() {
    setUpDonuts();
    registerDonutStations();
    setUpJuice();
    registerJuiceStations();
}

// Returns the rows as they stand at the call, so it is of use only after buildStations(). The
// glass row is empty while juice is not owned.
std::vector<std::vector<MSSprite*>> T1_Donut::tapOrder() const { return {plateRow, glassRow}; }

// --- Donuts --------------------------------------------------------------------

void T1_Donut::setUpDonuts() {
    createTPSprite(playArea, "T1_FryerBody.png", Vec2(470, 215), kBaseZ - 1);
    doughStorage = storage(playArea, "T1_DoughStorage.png", kDoughPos, kDough, true);
    chocolateStorage = storage(playArea, "T1_ChocolateStorage.png", kChocolatePos, kChocolate,
                               owned(t1item::kChocolate));
    sprinklesStorage = storage(playArea, "T1_SprinklesStorage.png", kSprinklesPos, kSprinkles,
                               owned(t1item::kSprinkles));
    cherryStorage =
        storage(playArea, "T1_CherryStorage.png", kCherryPos, kCherry, owned(t1item::kCherry));

    const std::array<MSSprite*, 3> baskets = spriteRow(kFryers);
    const std::array<MSSprite*, 3> dishes = spriteRow(kPlates);
    // Slots count from 1 and the sprite arrays from 0, hence k - 1; this loop leaves entry 0 of
    // the slot arrays alone.
    for (int k = 1; k <= 3; ++k) {
        FryerSlot& f = fryerSlots[k];
        f.basket = baskets[k - 1];
        // The three looks are stacked by z, raw below fried below burnt, so a later stage covers
        // the earlier one as it fades in. Raw and fried share one tag; burnt has its own.
        f.raw = layerOn(f.basket, "T1_FryerDonutRaw.png",
                        {.z = 1, .tag = slot::kCooked, .visible = false});
        f.fried = layerOn(f.basket, "T1_FryerDonutFried.png",
                          {.z = 2, .tag = slot::kCooked, .visible = false});
        f.burnt = layerOn(f.basket, "T1_FryerDonutBurnt.png",
                          {.z = 3, .tag = slot::kBurnt, .visible = false});

        Plate& p = plates[k];
        p.plate = dishes[k - 1];
        p.donut =
            layerOn(p.plate, "T1_PlateDonut.png", {.z = 1, .tag = kDonutPart, .visible = false});
        p.chocolate = layerOn(p.plate, "T1_PlateChocolate.png",
                              {.z = 2, .tag = kChocolatePart, .visible = false});
        p.sprinkles = layerOn(p.plate, "T1_PlateSprinkles.png",
                              {.z = 3, .tag = kSprinklesPart, .visible = false});
        p.cherry =
            layerOn(p.plate, "T1_PlateCherry.png", {.z = 4, .tag = kCherryPart, .visible = false});
    }
    lockRow(kFryers, baskets, cfg());
    lockRow(kPlates, dishes, cfg());
    // Copies the sprite pointers, so it has to come after the loop that fills the slots.
    plateRow = {doughStorage,         chocolateStorage,     sprinklesStorage,     cherryStorage,
                fryerSlots[1].basket, fryerSlots[2].basket, fryerSlots[3].basket, plates[1].plate,
                plates[2].plate,      plates[3].plate};

    SlotCooker::Hooks hooks;
    // With t = 4 the raw donut stays solid for 2 seconds and fades out over the next 2, while the
    // fried one is given all 4 to appear. Opacity is set back to 255 first, because the fade of
    // the previous donut left it at 0.
    hooks.onStart = [this](MSSprite* basket, float t, float, bool) {
        FryerSlot& f = fryerSlots[basket->getIndex()];
        f.raw->stopAllActions();
        f.raw->setOpacity(255);
        f.raw->setVisible(true);
        f.raw->runAction(Sequence::create(DelayTime::create(0.5f * t), FadeOut::create(0.5f * t)));
        fadeInOver(f.fried, t);
        playSound("donut fry_truck 1.mp3", false);
    };
    hooks.onCooked = [this](MSSprite* basket, float b, bool burning) {
        FryerSlot& f = fryerSlots[basket->getIndex()];
        // Only the first basket reports the station done, as only the first glass does on the
        // juice line.
        if (basket->getIndex() == 1) stationDone();
        if (!burning) return;
        // With b = 6 nothing shows for 3 seconds, then the burnt look fades in over 3. Opacity
        // goes to 0 before the layer is made visible, since burntFood below leaves it at 255 and
        // the burnt picture would otherwise show at once.
        f.burnt->stopAllActions();
        f.burnt->setOpacity(0);
        f.burnt->setVisible(true);
        f.burnt->runAction(Sequence::create(DelayTime::create(0.5f * b), FadeIn::create(0.5f * b)));
    };
    hooks.hintWhenCooked = false;
    fryer = SlotCooker(this, cfg(), t1item::kDonutFryer,
                       {fryerSlots[1].basket, fryerSlots[2].basket, fryerSlots[3].basket}, hooks);

    Plating::Params plating;
    plating.targets = {plates[1].plate, plates[2].plate, plates[3].plate};
    plating.show = [this](MSSprite* dish, MSSprite*) {
        enterPart(plates[dish->getIndex()].donut,
                  {.grow = {.time = 0.1f, .ease = Easing::Plain, .from = Vec2(0.6f, 0.6f)}});
    };
    // Leaves the burnt layer as the one donut look on show, at full opacity whatever its fade had
    // reached, and returns it to the plating.
    plating.burntFood = [this](MSSprite* basket) {
        FryerSlot& f = fryerSlots[basket->getIndex()];
        f.fried->setVisible(false);
        f.burnt->setOpacity(255);
        return f.burnt;
    };
    fryerPlating = Plating(this, plating);
}

void T1_Donut::registerDonutStations() {
    using R = StationRole;
    const std::vector<MSSprite*> plateDishes = {plates[1].plate, plates[2].plate, plates[3].plate};
    stations.add({.role = R::Storage,
                  .slots = {doughStorage},
                  .tap =
                      [this](MSSprite* item) {
                          // Asked before feed(), which may take the last free basket. With two
                          // baskets busy and one free the lesson steps on; with all three busy the
                          // dough is still offered to the fryer, but the lesson stays where it is.
                          bool wasFree = false;
                          for (MSSprite* s : fryer.getSlots()) wasFree = wasFree || fryer.isFree(s);
                          fryer.feed(doughStorage);
                          if (wasFree) nextHintStep(item);
                      },
                  .feeds = {.station = kFryer1}});
    stations.add({.role = R::Cooker,
                  .slots = fryer.getSlots(),
                  .item = t1item::kDonutFryer,
                  .tap =
                      [this](MSSprite* item) {
                          // The tap counts for the lesson only if a good donut was in the basket
                          // before it and is no longer ready after it, meaning it left the basket.
                          // Tapping a burnt donut, or one that stays put, does not step the
                          // lesson.
                          const bool ready = item->getIsItemReady() && !item->getIsBurned();
                          fryerPlating.tap(item);
                          if (ready && !item->getIsItemReady()) nextHintStep(item);
                      },
                  .output = {.targets = plateDishes, .part = kDonutPart}});
    stations.add(dishRow(
        this, {.dishes = plateDishes,
               .item = t1item::kDonutPlates,
               .dish = {.pickUpSound = "donut plate pick_truck 1.mp3", .rules = &kDonutRules}}));
    // Each storage is matched to its rule by index: 0 chocolate, 1 sprinkles, 2 cherry. Reordering
    // kDonutToppings without these calls would put the wrong part on the plate. Unowned toppings
    // are registered too, as storage() has already locked their sprites.
    addToppingStation(chocolateStorage, plateDishes, kDonutToppings[0], "cream add.mp3");
    addToppingStation(sprinklesStorage, plateDishes, kDonutToppings[1], "topping add.mp3");
    addToppingStation(cherryStorage, plateDishes, kDonutToppings[2], "topping add.mp3");
}

// --- Juice -----------------------------------------------------------------------

void T1_Donut::setUpJuice() {
    // Returning here leaves glassRow empty, which is how registerJuiceStations() knows there is
    // nothing to register.
    if (!owned(t1recipe::kOrangeJuice)) return;
    iceStorage = storage(playArea, "T1_IceStorage.png", kIcePos, kIce, owned(t1item::kIce));
    const std::array<MSSprite*, 3> machines = spriteRow(kMixers);
    const std::array<MSSprite*, 3> cups = spriteRow(kGlasses);
    for (int k = 1; k <= 3; ++k) {
        mixers[k] = machines[k - 1];
        Glass& g = glasses[k];
        g.glass = cups[k - 1];
        g.juice =
            layerOn(g.glass, "T1_GlassJuice.png", {.z = 1, .tag = kJuicePart, .visible = false});
        g.ice = layerOn(g.glass, "T1_GlassIce.png", {.z = 2, .tag = kIcePart, .visible = false});
    }
    lockRow(kMixers, machines, cfg());
    lockRow(kGlasses, cups, cfg());
    glassRow = {iceStorage, glasses[1].glass, glasses[2].glass, glasses[3].glass};

    PerSlotFiller::Hooks hooks;
    hooks.hintWhenDone = false;
    // The filler counts from 0 and the glasses from 1, so i = 0 is glass 1.
    hooks.onStart = [this](int i, float t) {
        MSSprite* juice = glasses[i + 1].juice;
        juice->stopAllActions();
        // The juice starts with no height and grows to full size over t, so with t = 3 it is half
        // as tall after 1.5 seconds. Earlier actions are stopped first, or they would keep
        // changing the same layer.
        juice->setScale(1, 0);
        juice->setOpacity(255);
        juice->setVisible(true);
        juice->runAction(ScaleTo::create(t, 1));
        playSound("drink pour_truck 2.mp3", false);
    };
    hooks.onDone = [this](int i) {
        Glass& g = glasses[i + 1];
        // Both steps are set before updateRecipe(), so that call meets a glass already marked as
        // filled.
        g.juice->setActionStep(1);
        g.glass->setActionStep(1);
        updateRecipe(g.glass);
        resetItem(mixers[i + 1]);
        if (i == 0) stationDone();
    };
    // Machines and glasses are paired by position, so both lists must keep the same order.
    juiceLine = PerSlotFiller(this, cfg(), t1item::kJuiceMixer, {mixers[1], mixers[2], mixers[3]},
                              {glasses[1].glass, glasses[2].glass, glasses[3].glass}, hooks);
}

void T1_Donut::registerJuiceStations() {
    if (glassRow.empty()) return;
    const std::vector<MSSprite*> glassDishes = {glasses[1].glass, glasses[2].glass,
                                                glasses[3].glass};
    // Every empty glass fills as play starts; an emptied one again at once.
    addGlassMachine(
        this, stations,
        {.machines = {mixers[1], mixers[2], mixers[3]},
         .glasses = glassDishes,
         .item = t1item::kJuiceMixer,
         .machineReset = {.kind = SlotReset::StateOnly},
         // A double tap throws a full glass away.
         .glass = {.pickUpSound = "juice glass pick_truck 1.mp3",
                   .throwable = true,
                   .rules = &kJuiceRules},
         .filling = {.start = [this] { return fillEvery(juiceLine); }, .refills = Refill::Always}});
    addToppingStation(iceStorage, glassDishes, kIceTopping, "topping add.mp3");
}

// --- Toppings (donut plates and juice glasses) ----------------------------------

void T1_Donut::addToppingStation(MSSprite* storage, const std::vector<MSSprite*>& dishes,
                                 const ToppingRule& rule, const char* sound) {
    // The tap keeps `rule` by reference and `sound` as a bare pointer, so both must outlive the
    // station. A rule built as a local or temporary would dangle by the time of the tap; `dishes`
    // is copied and has no such limit.
    stations.add(toppingRow({.storage = storage,
                             .dishes = dishes,
                             .rule = rule,
                             .tap = [this, dishes, &rule, sound](MSSprite* item) {
                                 addTopping(item, dishes, rule, sound);
                             }}));
}

void T1_Donut::addTopping(MSSprite* storage, const std::vector<MSSprite*>& dishes,
                          const ToppingRule& rule, const char* sound) {
    const ToppingSource source{storage, dishes, [&rule](MSSprite* d) { return rule.accepts(d); },
                               [&rule](MSSprite* d) { addPart(d, rule.part); }};
    // Adds the part to a dish the rule accepts and returns that dish. Null means no dish took it,
    // and the tap then ends with no effect, sound or lesson step.
    MSSprite* dish = source.add();
    if (!dish) return;
    TapEffect(dish);
    jumpEffectItem(storage, 0.05f);
    playSound(sound, false);
    // A filled glass stands at step 1, so ice takes it to 2. The step is raised before
    // updateRecipe(), the same order as when a glass has filled.
    dish->setActionStep(dish->getActionStep() + 1);
    updateRecipe(dish);
    nextHintStep(storage);
}

// Reads the storage pointers at the call, so it has to run after buildStations() has made the
// sprites.
std::vector<TruckLayer::UnlockHint> T1_Donut::unlockHints() const {
    return {{t1item::kChocolate, chocolateStorage},
            {t1item::kSprinkles, sprinklesStorage},
            {t1item::kCherry, cherryStorage},
            {t1item::kIce, iceStorage}};
}
