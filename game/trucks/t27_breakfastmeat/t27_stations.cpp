// The breakfast meat kitchen's cookers: frying pans over the stove with the
// meat plates and their cabbage, fries, mustard and cheese; waffle machines
// with their plates, ice cream and strawberries.
#include <string>

#include "core/custom_actions.h"
#include "core/globals.h"
#include "core/sound.h"
#include "core/tap_test.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/random.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/looks.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/framework/stacked_layers.h"
#include "trucks/framework/station_parts.h"
#include "trucks/t27_breakfastmeat/t27_breakfast_meat.h"
#include "trucks/t27_breakfastmeat/t27_cfg.h"
#include "trucks/t27_breakfastmeat/t27_item_ids.h"
#include "trucks/t27_breakfastmeat/t27_kitchen_parts.h"
#include "trucks/t27_breakfastmeat/t27_station_ids.h"

using namespace engine;
using namespace t27parts;
using namespace t27station;

namespace {

// onCooked stops the wobble by this tag, so the machine's other actions are left running.
constexpr int kWobble = 353;                    // the action tag of a baking machine's wobble
// It needs a tag apart from slot::kSteam because onCooked stops the steam particles and starts
// these in the same step.
constexpr int kBakeEnd = 1201;                  // a machine's particles once its waffle is done
constexpr int kClosedLid = 1022;                // shown while a waffle bakes
constexpr int kOpenLid = 1023;                  // shown while the machine is idle
const float kRowScale[3] = {1.0f, 0.9f, 0.8f};  // the bars, front to back
// Both the tap slots and the machine pictures use these. They are also the rest scales that each
// squash and wobble is multiplied by and returns to.
const float kMachineScale[3] = {1.0f, 0.92f, 0.86f};  // the waffle machines

// Where the food pictures sit inside pan 0, 1 and 2, and their scale.
const Vec2 kPanContentAt[3] = {Vec2(38, 15), Vec2(34, 13), Vec2(31, 11)};
const float kPanContentScale[3] = {1.0f, 0.91f, 0.84f};

// Pan counts from 0, as the slots do: panPicture(2, 1) gives "QorT27_MeatPan2_1.png".
std::string panPicture(int pan, int part) {
    return "QorT27_MeatPan" + std::to_string(pan) + "_" + std::to_string(part) + ".png";
}

// The food trembles in the hot pan, for ever, about `at`.
void jitter(Node* food, const Vec2& at) {
    // Each round lasts as long as its move, 0.08 s, so one move ends as the next begins. The
    // target is measured from `at`, not from where the food is now, so the offsets never add up
    // and the food stays within 0.4 of `at` on both axes. It ends only when the node's actions are
    // stopped, as restartLayer does.
    food->runAction(RepeatForever::create(Sequence::create(
        CallFunc::create([food, at] {
            // The offset is drawn inside the callback so that each round gets a new one; drawn
            // outside, the same move would repeat.
            Random& rnd = Random::get();
            const Vec2 d(float(rnd.uniformReal(-0.4, 0.4)), float(rnd.uniformReal(-0.4, 0.4)));
            food->runAction(MoveTo::create(0.08f, at + d));
        }),
        DelayTime::create(0.08f))));
}

// A part dropping onto its dish's origin: it grows in over 0.08 s while it
// makes one hop `height` high over 0.2 s, each piece `stagger` after the one
// before.
PartEntry dropsIn(float height, float stagger = 0) {
    PartEntry e = growsHopping({.grow = 0.08f, .height = height});
    e.pace.stagger = stagger;
    e.place.at = Vec2(0, 0);
    return e;
}

// The same, pivoting on `pivot` and swinging by `angle` as it lands (0: no
// swing).
PartEntry dropsIn(float height, float stagger, Vec2 pivot, float angle = 0) {
    // Builds on the shorter overload, so timing and resting place stay the same for both. With an
    // angle of 0 the swing is left as growsHopping set it.
    PartEntry e = dropsIn(height, stagger);
    e.place.pivot = pivot;
    if (angle != 0) e.swing = landingTurns(angle);
    return e;
}

const Vec2 kMiddle(0.5f, 0.5f);  // the pivot of the parts that drop in without a swing

}  // namespace

// --- Meat -----------------------------------------------------------------------------

void QorT27_BreakfastMeat::setupMeat() {
    // Without the meat recipe nothing of this side is made: no sprites, no tap list and no
    // stations. The members filled below must not be relied on in that case.
    if (!owned(t27recipe::kMeat)) return;
    // The rows run from front to back, with z falling from 9 to 7 so that a nearer pan covers the
    // one behind it. Slots must count from 0, because the cooking hooks use getIndex() to look up
    // kPanContentAt.
    const SpriteRowSpec panRow{
        .at = {Vec2(244, 211), Vec2(272, 281), Vec2(296, 340)},
        .scale = {1.0f, 0.9f, 0.85f},
        .firstIdentity = kMeatPan1,
        .z = {9, 8, 7},
        .firstSlot = 0,
        .pictures = {"QorT27_MeatPan0_0.png", "QorT27_MeatPan1_0.png", "QorT27_MeatPan2_0.png"}};
    const SpriteRowSpec plateRow{.picture = "QorT27_MeatPlate1.png",
                                 .at = {Vec2(508, 166), Vec2(511, 248), Vec2(520, 323)},
                                 .scale = {1.0f, 0.9f, 0.8f},
                                 .firstIdentity = kMeatPlate1,
                                 .z = {9, 8, 7},
                                 .firstSlot = 0};
    for (int i = 0; i < 3; ++i) {
        MSSprite* pan = rowSprite(playArea, panRow, i);
        // At z 10 this layer covers the food at z 1 and the steam and smoke at z 5, so the food
        // appears to lie inside the pan.
        cornerLayer(pan, panPicture(i, 1), {.z = 10, .tag = slot::kKeep});
        // Pictures 1 to 4 are, in this order, the oil, the raw, the cooked and the burnt meat. The
        // hooks find the layers by these tags alone, so order here and picture numbers must stay
        // in step.
        const int tags[4] = {slot::kKeepShown, slot::kRaw, slot::kCooked, slot::kBurnt};
        for (int k = 1; k <= 4; ++k) {
            // The oil lies slightly off the meat: in pan 1 the meat is at (34, 13) and the oil at
            // (32, 17). onStart puts the oil back with the same offset, so the two places must be
            // changed together.
            const Vec2 at = kPanContentAt[i] + (k == 1 ? Vec2(-2, 4) : Vec2(0, 0));
            cornerLayer(pan, numbered("QorT27_MeatPan", k),
                        {.at = at, .z = 1, .tag = tags[k - 1], .visible = false})
                ->setScale(kPanContentScale[i]);
        }
        emitter(pan, SteamPlistData,
                {.at = Vec2(107, 39), .z = 5, .scale = 0.7f, .tag = slot::kSteam});
        emitter(pan, BurnPlistData,
                {.at = Vec2(107, 39), .z = 5, .scale = 0.7f, .tag = slot::kSmoke});
        meatPans[i] = pan;

        MSSprite* plate = rowSprite(playArea, plateRow, i);
        // Entry k - 2 is the tag of picture k: 2 and 3 are cabbage, 4 the meat, 5 to 7 fries, 8
        // cheese and 9 mustard. Pictures that share a tag enter as one topping made of several
        // pieces.
        const int plateTags[8] = {kCabbage, kCabbage, kMeat,   kFries,
                                  kFries,   kFries,   kCheese, kMustard};
        for (int k = 2; k <= 9; ++k)
            cornerLayer(plate, numbered("QorT27_MeatPlate", k),
                        {.z = 1, .tag = plateTags[k - 2], .visible = false});
        meatPlates[i] = plate;
    }
    // Pans and plates are locked by separate items, so the number of open pans and the number of
    // open plates can differ. Both arrays must be full before this point.
    lockSlotsAbove(meatPans, cfg(), t27item::kFryingPan);
    lockSlotsAbove(meatPlates, cfg(), t27item::kMeatPlate);
    // Unlike the four topping storages below, this one names no lock item: it comes with the meat
    // recipe that was tested at the top.
    rawMeatStorage =
        storageOf(cfg(), "QorT27_MeatRaw", 8,
                  {.at = Vec2(181, 67), .z = 10, .identity = kRawMeatStorage, .byCorner = true});
    mustardDip = storageOf(cfg(), "QorT27_MistardDip", 3,
                           {.at = Vec2(298, 61),
                            .z = 9,
                            .identity = kMustardDip,
                            .lockItem = t27item::kMustard,
                            .byCorner = true});
    cabbageStorage = storageOf(cfg(), "QorT27_Cabbage", 5,
                               {.at = Vec2(410, 68),
                                .z = 10,
                                .identity = kCabbageStorage,
                                .lockItem = t27item::kCabbage,
                                .byCorner = true});
    frenchFriesStorage = storageOf(cfg(), "QorT27_FrechFries", 9,
                                   {.at = Vec2(371, 189),
                                    .z = 8,
                                    .identity = kFriesStorage,
                                    .lockItem = t27item::kFrenchFries,
                                    .byCorner = true});
    cheeseStorage = storageOf(cfg(), "QorT27_Cheese", 11,
                              {.at = Vec2(401, 302),
                               .z = 8,
                               .identity = kCheeseStorage,
                               .lockItem = t27item::kCheese,
                               .byCorner = true});
    // The list takes the pointers as they are now, so it has to come after all the sprites and
    // storages have been made.
    meatTapList = {mustardDip,         meatPans[0],    meatPans[1],   meatPans[2],
                   frenchFriesStorage, cheeseStorage,  meatPlates[0], meatPlates[1],
                   meatPlates[2],      cabbageStorage, rawMeatStorage};
    // The cooker and the plating are set up first because the stations are given the addresses of
    // panLine and meatPlating, and both are built from the sprite arrays filled above.
    setupMeatLine();
    registerMeatStations();
}

// The pans fry the meat; the plating drops it onto a plate that holds its cabbage.
void QorT27_BreakfastMeat::setupMeatLine() {
    SlotCooker::Hooks hooks;
    // Here t is the frying time, and every fade is a share of it. With t = 10 the steam is gone
    // after 5 s, the oil after 6 s, the cooked meat is fully shown after 8 s and the raw meat is
    // gone after 10 s.
    hooks.onStart = [this](MSSprite* pan, float t, float, bool) {
        const Vec2 at = kPanContentAt[pan->getIndex()];
        runAction(SoundAction::create("crab fry_truck 3.mp3", t, 0));
        fryingBubbles(pan, t, {55, 110, 40, 70}, Color3B(255, 203, 68));
        restartParticles(pan, slot::kSteam);
        // The steam fades out over the first half of the frying, then stops.
        forChildren(pan, slot::kSteam, [t](Node* steam) {
            // The last run's fade left the steam at opacity 0, so without this a second frying
            // would show none.
            steam->setOpacity(255);
            // The cast is unchecked and relies on the emitter being the only child of a pan tagged
            // slot::kSteam. Stopping waits for the fade, so that no new particles are made unseen
            // for the rest of the frying.
            steam->runAction(Sequence::create(FadeOut::create(0.5f * t), CallFunc::create([steam] {
                                                  static_cast<ParticleSystem*>(steam)->stopSystem();
                                              })));
        });
        forChildren(pan, slot::kKeepShown, [t, at](Node* oil) {
            // restartLayer also clears the last run's frame loop and fade, which would otherwise
            // run on beside the new ones.
            restartLayer(oil, at + Vec2(-2, 4), 255);
            oil->runAction(frameLoop("QorT27_MeatOil", 1, 16, 0.1f));
            oil->runAction(FadeOut::create(0.6f * t));
        });
        // Raw and cooked meat lie on the same spot and cross over: the raw one fades for the whole
        // time while the cooked one comes up faster. At 0.8 t the cooked meat is opaque and the
        // raw is down to about 51 of 255.
        forChildren(pan, slot::kRaw, [t, at](Node* raw) {
            restartLayer(raw, at, 255);
            raw->runAction(FadeOut::create(t));
            jitter(raw, at);
        });
        forChildren(pan, slot::kCooked, [t, at](Node* cooked) {
            // The layer is made visible at opacity 0, since a fade on a hidden node would show
            // nothing.
            restartLayer(cooked, at, 0);
            cooked->runAction(FadeTo::create(0.8f * t, 255));
            jitter(cooked, at);
        });
    };
    hooks.onCooked = [](MSSprite* pan, float b, bool burning) {
        // Meat that cannot burn is done: its bubbles stop with it.
        if (!burning) {
            // Only the bubbles are stopped, by their tag. The meat's own trembling runs on its
            // layer and goes on until the layer is restarted or reset.
            pan->stopActionByTag(kFryingBubbles);
            return;
        }
        // The cooked meat trembles on while it fades; the burnt meat under it
        // trembles too.
        cookedFadesToBurnt(pan, b, burning);
        // Position and scale are set one by one instead of through restartLayer, which would stop
        // every action on the layer and overwrite its opacity, undoing the fade to burnt that was
        // set up just before.
        forChildren(pan, slot::kBurnt, [pan](Node* burnt) {
            const Vec2 at = kPanContentAt[pan->getIndex()];
            burnt->setPosition(at);
            burnt->setScale(1);
            jitter(burnt, at);
        });
    };
    // The hooks are handed over here, so they must be complete by this line.
    panLine = SlotCooker(this, cfg(), t27item::kFryingPan, meatPans, hooks);

    Plating::Params plating;
    plating.targets = rowOf(meatPlates);
    plating.rule = &kMeatRule;  // the meat goes onto a plate that holds its cabbage
    plating.dishAnswer = kPulse;
    plating.show = [](MSSprite* plate, MSSprite*) {
        // The meat hops 30 high and swings by 35 about a point up and right of its middle. The tag
        // must be the one that kMeatRule and the pan row's output name, or the plate would show
        // one part and be judged by another.
        enterPart(plate, kMeat, dropsIn(30, 0, Vec2(0.65f, 0.65f), 35));
    };
    meatPlating = Plating(this, plating);
}

// Needs setupMeatLine() to have run. Raw meat feeds the pans through panLine, the pans hand their
// meat on through meatPlating, the toppings go straight to the plates, and the plates match what
// they hold against kMeatRules.
void QorT27_BreakfastMeat::registerMeatStations() {
    // The raw meat storage makes no move of its own beyond the tap's squash.
    stations.add(feedStorageLessonWhenFed(this, {.storage = rawMeatStorage,
                                                 .feeds = {.station = kMeatPan1, .oneSlot = true},
                                                 .line = &panLine,
                                                 .hop = kNoHop}));
    stations.add(
        cookerRow(this, {.slots = rowOf(meatPans),
                         .item = t27item::kFryingPan,
                         .plating = &meatPlating,
                         .output = {.targets = rowOf(meatPlates), .part = kMeat},
                         .cooking = {.barScales = {kRowScale[0], kRowScale[1], kRowScale[2]}}}));
    // Each topping drops in with the plate's pulse. The cabbage starts a
    // plate, and a lesson waiting for it moves on either way.
    const struct {
        MSSprite* storage;
        // The rule decides which plates can take the topping. Cheese, for example, needs both
        // cabbage and fries, while fries and mustard shut each other out. A reference is enough
        // because the rules are namespace constants that outlive this table.
        const ToppingRule& rule;
        const char* sound;
        // The hop moves the pieces in the storage, while the entry moves the pieces arriving on
        // the plate.
        StorageHop hop;
        // Pieces start one stagger apart. The three fries pictures, at 0.1 s, start at 0, 0.1 and
        // 0.2 s, so the last one lands after 0.4 s.
        PartEntry entry;
        ToppingLesson lesson;
    } toppings[] = {
        {cabbageStorage, kCabbageRule, "extra item add.mp3", storageFeedback(20, 0.005f, 2, 3),
         dropsIn(20, 0.1f, kMiddle), ToppingLesson::Always},
        {frenchFriesStorage, kFriesRule, "extra item add.mp3", storageFeedback(20, 0.05f, 3, 7),
         dropsIn(20, 0.1f, kMiddle), ToppingLesson::Silent},
        {cheeseStorage, kCheeseRule, "extra item add.mp3", storageFeedback(20, 0.005f, 0, 0),
         dropsIn(40, 0, Vec2(0.25f, 0.4f), 35), ToppingLesson::Silent},
        {mustardDip, kMustardRule, "cream add.mp3", storageFeedback(20, 0.005f, 1, 2),
         dropsIn(35, 0.03f, Vec2(0.5f, 0.35f), 30), ToppingLesson::Silent},
    };
    // All four toppings share the plates and the pulse; whatever differs between them belongs in
    // the table above.
    for (const auto& t : toppings)
        stations.add(
            toppingTapRow(this, {.storage = t.storage,
                                 .dishes = rowOf(meatPlates),
                                 .rule = t.rule,
                                 .sound = t.sound,
                                 .motion = {.hop = t.hop, .entry = t.entry, .dish = kPulse},
                                 .lesson = t.lesson}));
    // The meat plates name no part items: the meat with fries and cheese is
    // priced without its fries.
    stations.add(
        dishRow(this, {.dishes = rowOf(meatPlates),
                       .item = t27item::kMeatPlate,
                       .dish = {.pickUpSound = "pick 1_common.mp3", .rules = &kMeatRules}}));
}

// --- Waffle ---------------------------------------------------------------------------

void QorT27_BreakfastMeat::setupWaffle() {
    // As on the meat side, nothing below exists when the basic waffle recipe is not owned.
    if (!owned(t27recipe::kWaffle)) return;
    // A waffle machine is two sprites. This one, behind the play area's pictures at z -1, takes
    // the taps and is what the cooker works on; the picture made in the loop shows the baking. The
    // hooks go from one to the other by index.
    const SpriteRowSpec slotRow{.picture = "QorT27_WaffleMDummy.png",
                                .at = {Vec2(794, 176), Vec2(775, 258), Vec2(758, 329)},
                                .scale = {kMachineScale[0], kMachineScale[1], kMachineScale[2]},
                                .firstIdentity = kWaffleMachine1,
                                .z = {-1, -1, -1},
                                .firstSlot = 0};
    // The pictures have places of their own, a little to the right of their slots: 805 against 794
    // for the front one.
    const Vec2 machineAt[3] = {Vec2(805, 176), Vec2(786, 257), Vec2(768, 329)};
    const SpriteRowSpec plateRow{.picture = "QorT27_WafflePlate1.png",
                                 .at = {Vec2(654, 175), Vec2(647, 263), Vec2(646, 342)},
                                 .scale = {1.0f, 0.86f, 0.76f},
                                 .firstIdentity = kWafflePlate1,
                                 .z = {9, 8, 7},
                                 .firstSlot = 0};
    for (int i = 0; i < 3; ++i) {
        waffleMachineSlots[i] = rowSprite(playArea, slotRow, i);
        MSSprite* m = createTPSprite(playArea, "QorT27_WaffleMachine1.png", machineAt[i], 9 - i);
        m->setScale(kMachineScale[i]);
        // The picture gets the same index as its slot, which keeps the two halves of a machine
        // matched.
        m->setIndex(i);
        cornerLayer(m, "QorT27_WaffleMachine2.png", {.z = 1, .tag = slot::kRaw, .visible = false});
        cornerLayer(m, "QorT27_WaffleMachine3.png",
                    {.z = 1, .tag = slot::kCooked, .visible = false});
        cornerLayer(m, "QorT27_WaffleMachine4.png",
                    {.z = 1, .tag = slot::kBurnt, .visible = false});
        // The machine's starting particles carry the steam tag, so the hooks can handle them as
        // steam.
        emitter(m, "QorT27_WaffleMachineStart.plist",
                {.at = Vec2(90, 60), .z = 1, .tag = slot::kSteam});
        emitter(m, "QorT27_WaffleMachineEnd.plist", {.at = Vec2(68, 73), .z = 1, .tag = kBakeEnd});
        emitter(m, BurnPlistData, {.at = Vec2(80, 65), .z = 1, .scale = 0.8f, .tag = slot::kSmoke});
        // The lids come after the food layers and start in the idle state: closed lid hidden, open
        // lid shown. onStart swaps them, and onCooked and restMachine swap back or show the open
        // one again.
        cornerLayer(m, "QorT27_WaffleMachine5.png", {.z = 1, .tag = kClosedLid, .visible = false});
        cornerLayer(m, "QorT27_WaffleMachine6.png", {.z = 1, .tag = kOpenLid});
        waffleMachines[i] = m;

        MSSprite* plate = rowSprite(playArea, plateRow, i);
        for (int k = 2; k <= 14; ++k) {
            // Pictures 2 and 12 are the waffle, 9 to 11 the ice cream, and the rest, 3 to 8 with
            // 13 and 14, the strawberries.
            const int tag = k == 2 || k == 12   ? kWaffle
                            : k >= 9 && k <= 11 ? kIceCream
                                                : kStrawberry;
            MSSprite* part = cornerLayer(plate, numbered("QorT27_WafflePlate", k),
                                         {.z = 1, .tag = tag, .visible = false});
            // Strawberries 13 and 14 belong above the ice cream. strawberriesOn() picks them out
            // by this name, so it must match there.
            if (k >= 13) part->setName("Upper");
        }
        wafflePlates[i] = plate;
    }
    // Slot and picture are locked by the same item, so a machine is never open in one half and
    // locked in the other.
    lockSlotsAbove(waffleMachineSlots, cfg(), t27item::kWaffleMachine);
    lockSlotsAbove(waffleMachines, cfg(), t27item::kWaffleMachine);
    lockSlotsAbove(wafflePlates, cfg(), t27item::kWafflePlate);
    // The same order as on the meat side: storages first, then the cooker and plating, then the
    // stations that are given all of them.
    setupWaffleStorages();
    setupWaffleLine();
    registerWaffleStations();
}

// The batter, the ice cream and the strawberries, and the waffle taps.
void QorT27_BreakfastMeat::setupWaffleStorages() {
    waffleRawStorage =
        storageOf(cfg(), "QorT27_WaffleRaw", 7,
                  {.at = Vec2(832, 73), .z = 13, .identity = kWaffleRawStorage, .byCorner = true});
    // Its layers 2..7: picture 5 is the spoon, 6 and 7 the eggs, each
    // turning or growing about its own point.
    int layer = 2;
    // The picture number is only counted along, so this depends on the children standing in
    // picture order from 2. tapBatter() later finds the spoon and eggs by the names given here.
    for (Node* c : waffleRawStorage->getChildren()) {
        if (layer == 5) {
            c->setName("Spoon");
            pivotAt(c, Vec2(0.6f, 0.65f));
        }
        if (layer == 6 || layer == 7) {
            c->setName("Egg");
            pivotAt(c, layer == 6 ? Vec2(0.1f, 0.35f) : Vec2(0.2f, 0.1f));
        }
        ++layer;
    }
    // This storage is put together by hand because its scoop has parts that move separately.
    // IceCreamAction() looks up four of them by name and does nothing if one is missing.
    iceCreamStorage = stationSprite(playArea, "QorT27_IceCream1.png",
                                    {.at = Vec2(561, 57), .z = 9, .identity = kIceCreamStorage});
    for (int k = 2; k <= 4; ++k)
        cornerLayer(iceCreamStorage, numbered("QorT27_IceCream", k), {.z = 1, .tag = slot::kKeep});
    cornerLayer(iceCreamStorage, "QorT27_IceCream5.png",
                {.z = 1, .tag = slot::kKeep, .visible = false})
        ->setName("Uppart");
    ProgressTimer* fill = barFill(iceCreamStorage, "QorT27_IceCream8.png", Vec2(1, 1), 1, 0);
    // With a rate of 1 on both axes the picture is uncovered in width and height together, not
    // along one side only.
    fill->setBarChangeRate(Vec2(1, 1));
    // Placed by its corner instead of its anchor, the fill at (0, 0) lines up with the storage
    // picture.
    fill->setIgnoreAnchorPointForPosition(true);
    fill->setPosition(Vec2(0, 0));
    fill->setName("lisoto");
    // The anchor near the middle is the point the spoon turns about when it tips to -40 degrees in
    // the scoop.
    cornerLayer(iceCreamStorage, "QorT27_IceCream6.png",
                {.z = 1, .tag = slot::kKeep, .anchor = Vec2(0.55f, 0.5f)})
        ->setName("IceSpoon");
    cornerLayer(iceCreamStorage, "QorT27_IceCream7.png",
                {.z = 1, .tag = slot::kKeep, .anchor = Vec2(0.55f, 0.33f)})
        ->setName("IceBall");
    // stationSprite was given no lock item, so the lock is set here: a level below 1 means the ice
    // cream is not available yet.
    if (cfg()->getItemDetails(t27item::kIceCream).level < 1) lockStation(iceCreamStorage);
    strawberryStorage = storageOf(cfg(), "QorT27_Strawberry", 11,
                                  {.at = Vec2(685, 67),
                                   .z = 9,
                                   .identity = kStrawberryStorage,
                                   .lockItem = t27item::kStrawberry,
                                   .byCorner = true});
    // Strawberries 3 to 8 and 11 are the ones that hop when some are taken.
    hopping(strawberryStorage, {3, 4, 5, 6, 7, 8, 11});
    // The slots are listed, not the machine pictures, so a tap on a machine is tested against its
    // slot sprite.
    waffleTapList = {waffleRawStorage,      waffleMachineSlots[0], waffleMachineSlots[1],
                     waffleMachineSlots[2], wafflePlates[0],       wafflePlates[1],
                     wafflePlates[2],       iceCreamStorage,       strawberryStorage};
}

// The machines bake the batter; the plating drops the waffle on a plate.
void QorT27_BreakfastMeat::setupWaffleLine() {
    SlotCooker::Hooks hooks;
    hooks.onStart = [this](MSSprite* slot, float t, float, bool) {
        // The cooker passes the slot, but all that moves is in the picture, so each hook begins
        // with this step.
        MSSprite* m = waffleMachines[slot->getIndex()];
        const float s = kMachineScale[slot->getIndex()];
        runAction(SoundAction::create("toaster run_truck 9.mp3", t, 0));
        // Ends a bounce or wobble left from the last waffle, which would otherwise pull at the
        // scale together with the new one.
        m->stopAllActions();
        // The machine is pressed flat, then tall, then back to rest in 0.3 s. For machine 1, with
        // s = 0.92, that is 1.104 by 0.736, then 0.736 by 1.104, then 0.92. Wobble and steam wait
        // for the end of it.
        m->runAction(Sequence::create(ScaleTo::create(0.1f, 1.2f * s, 0.8f * s),
                                      ScaleTo::create(0.1f, 0.8f * s, 1.2f * s),
                                      ScaleTo::create(0.1f, s), CallFunc::create([m, s] {
                                          // The values are drawn once per waffle, so one baking
                                          // keeps a steady beat while machines side by side fall
                                          // out of step. The wobble shrinks the machine by 1.5 to
                                          // 2 percent and back.
                                          Random& rnd = Random::get();
                                          const float d1 = float(rnd.uniformReal(0.08, 0.10));
                                          const float d2 = float(rnd.uniformReal(0.08, 0.10));
                                          const float f = float(rnd.uniformReal(0.98, 0.985));
                                          Action* wobble = RepeatForever::create(Sequence::create(
                                              ScaleTo::create(d1, s * f), ScaleTo::create(d2, s)));
                                          wobble->setTag(kWobble);
                                          m->runAction(wobble);
                                          restartParticles(m, slot::kSteam);
                                      })));
        forChildren(m, slot::kRaw, [t](Node* batter) {
            restartLayer(batter, Vec2(0, 0), 255);
            // Has to follow restartLayer, which sets the scale to 1; the batter then spreads from
            // nothing.
            batter->setScale(0);
            batter->runAction(ScaleTo::create(0.1f * t, 1.0f));
            batter->runAction(FadeOut::create(t));
        });
        forChildren(m, slot::kCooked, [t](Node* waffle) {
            restartLayer(waffle, Vec2(0, 0), 0);
            waffle->runAction(FadeIn::create(t));
        });
        // The lids change over at 0.1 t, just as the batter has finished spreading: after 1 s when
        // t is 10. Stopping their actions first drops a swap still waiting from an earlier run.
        forChildren(m, kOpenLid, [t](Node* lid) {
            lid->stopAllActions();
            lid->runAction(Sequence::create(DelayTime::create(0.1f * t), Hide::create()));
        });
        forChildren(m, kClosedLid, [t](Node* lid) {
            lid->stopAllActions();
            lid->runAction(Sequence::create(DelayTime::create(0.1f * t), Show::create()));
        });
    };
    hooks.onCooked = [this](MSSprite* slot, float b, bool burning) {
        MSSprite* m = waffleMachines[slot->getIndex()];
        const float rest = kMachineScale[slot->getIndex()];
        stopParticles(m, slot::kSteam);
        restartParticles(m, kBakeEnd);
        // The wobble must end before the scale is set, or its next step would pull the machine
        // away from the closing bounce.
        m->stopActionByTag(kWobble);
        // The scale jumps to narrow and tall without a transition, which gives the bounce its
        // kick, and settles at rest 0.2 s later.
        m->setScale(0.8f * rest, 1.2f * rest);
        m->runAction(Sequence::create(ScaleTo::create(0.1f, 1.2f * rest, 0.8f * rest),
                                      ScaleTo::create(0.1f, rest)));
        forChildren(m, kOpenLid, [](Node* lid) { lid->setVisible(true); });
        forChildren(m, kClosedLid, [](Node* lid) { lid->setVisible(false); });
        // A waffle that cannot burn simply stays shown as cooked under the open lid.
        if (burning) burntFadesOver(m, slot::kCooked, slot::kBurnt, b);
    };
    hooks.onBurnt = [this](MSSprite* slot) {
        restartParticles(waffleMachines[slot->getIndex()], slot::kSmoke);
    };
    // The cooker is built on the slots; the pictures are reached only through the hooks.
    waffleLine = SlotCooker(this, cfg(), t27item::kWaffleMachine, waffleMachineSlots, hooks);

    // No rule is set here, unlike for the meat, because a waffle needs nothing on its plate first.
    Plating::Params plating;
    plating.targets = rowOf(wafflePlates);
    plating.dishAnswer = kPulse;
    // Both waffle pictures share the tag and have no stagger, so they drop as one piece.
    plating.show = [](MSSprite* plate, MSSprite*) { enterPart(plate, kWaffle, dropsIn(20)); };
    // The burnt waffle flies out of the machine picture.
    plating.burntFood = [this](MSSprite* slot) {
        return burntPiece(waffleMachines[slot->getIndex()], slot::kBurnt);
    };
    wafflePlating = Plating(this, plating);
}

// Needs setupWaffleLine() to have run. The batter station names no cooker line, since tapBatter()
// feeds waffleLine itself, and the machine row adds restMachine() because the pictures are
// separate from the slots it resets.
void QorT27_BreakfastMeat::registerWaffleStations() {
    stations.add(
        feedStorageLessonWhenFed(this, {.storage = waffleRawStorage,
                                        .feeds = {.station = kWaffleMachine1, .oneSlot = true},
                                        .tap = [this](MSSprite* b) { tapBatter(b); }}));
    stations.add(
        cookerRow(this, {.slots = rowOf(waffleMachineSlots),
                         .item = t27item::kWaffleMachine,
                         .plating = &wafflePlating,
                         .reset = {.after = [this](MSSprite* slot) { restMachine(slot); }},
                         .output = {.targets = rowOf(wafflePlates), .part = kWaffle},
                         .cooking = {.barScales = {kRowScale[0], kRowScale[1], kRowScale[2]}}}));
    // The scoop's own animation stands for the ice cream storage's hop; it
    // runs once the ice cream went on.
    stations.add(toppingTapRow(this, {.storage = iceCreamStorage,
                                      .dishes = rowOf(wafflePlates),
                                      .rule = kIceCreamRule,
                                      .sound = "topping add.mp3",
                                      .motion = {.hop = kNoHop,
                                                 .dish = kPulse,
                                                 .look =
                                                     [](MSSprite* plate) {
                                                         // The three ice cream pictures start at 0, 0.1 and
                                                         // 0.2 s.
                                                         enterPart(plate, kIceCream,
                                                                   dropsIn(20, 0.1f, kMiddle));
                                                     }},
                                      .then = [this](MSSprite*, MSSprite* dish) {
                                          // Without a dish that took the ice cream there is no
                                          // scoop to show.
                                          if (dish) IceCreamAction();
                                      }}));
    // Over the ice cream only the strawberries laid above it drop in; the
    // others take their place at once.
    stations.add(toppingTapRow(this, {.storage = strawberryStorage,
                                      .dishes = rowOf(wafflePlates),
                                      .rule = kStrawberryRule,
                                      .sound = "extra item add.mp3",
                                      .motion = {.hop = {.stagger = 0.02f,
                                                         .time = 0.2f,
                                                         .firstAtOnce = true,
                                                         .only = "Jump",
                                                         .body = StorageHop::Body::Squash},
                                                 .dish = kPulse,
                                                 .look = strawberriesOn}}));
    // Here the parts do name their items, and the waffle counts by its batter, kWaffleRaw. A new
    // part on these plates needs an entry in this list as well as in kWaffleRules.
    stations.add(dishRow(this, {.dishes = rowOf(wafflePlates),
                                .item = t27item::kWafflePlate,
                                .dish = {.pickUpSound = "pick 6_common.mp3",
                                         .rules = &kWaffleRules,
                                         .partItems = {{kWaffle, t27item::kWaffleRaw},
                                                       {kIceCream, t27item::kIceCream},
                                                       {kStrawberry, t27item::kStrawberry}}}}));
}

void QorT27_BreakfastMeat::tapBatter(MSSprite* item) {
    // Every tap squashes the batter in place of the usual tap squash; the
    // eggs hop and the spoon stirs (not again while they move). A waffle
    // starting adds no move of its own.
    squash(item);
    // The delay grows only for an egg that really hops, so the first starts at once and the second
    // 0.08 s later.
    float d = 0;
    for (Node* c : item->getChildren()) {
        // Each child is checked by itself: the eggs may hop again while the spoon, which needs 1.3
        // s in all, is still stirring.
        if (c->getNumberOfRunningActions() > 0) continue;
        if (c->getName() == "Egg") {
            c->runAction(Sequence::create(
                DelayTime::create(d), Spawn::create(ScaleTo::create(0.08f, 1.0f), hopInPlace(40))));
            d += 0.08f;
        }
        // The spoon starts each stir from the angle the last one ended on.
        if (c->getName() == "Spoon") {
            // The spoon waits 0.3 s, then swings to -10 and on to 10 degrees in two halves of 0.5
            // s.
            c->runAction(Sequence::create(
                DelayTime::create(0.3f),
                Spawn::create(BezierBy::create(0.5f, {Vec2(0, 0), Vec2(-40, -10), Vec2(-5, 14)}),
                              RotateTo::create(0.5f, -10)),
                Spawn::create(BezierBy::create(0.5f, {Vec2(10, 0), Vec2(15, -7), Vec2(5, -14)}),
                              RotateTo::create(0.5f, 10))));
        }
    }
    // The hint moves on only when a machine really took batter; a tap with no machine to fill
    // still gets the squash and the stir.
    if (waffleLine.feed(item, kNoHop) > 0) nextHintStep(item);
}

// Chooses the motion by what the plate holds at this moment. On a bare waffle all eight
// strawberries drop, 0.03 s apart, so the last one starts after 0.21 s.
void QorT27_BreakfastMeat::strawberriesOn(MSSprite* plate) {
    PartEntry drops = growsHopping({.grow = 0.1f, .height = 20});
    drops.pace.stagger = 0.03f;
    drops.place.at = Vec2(0, 0);
    if (partCount(plate, kIceCream) > 0) {
        // Places the lower strawberries without motion and leaves out the upper ones, which the
        // call at the end then drops in. Together the two calls cover each strawberry once.
        enterPart(plate, kStrawberry, {.pick = {.skip = "Upper"}, .place = {.at = Vec2(0, 0)}});
        drops.pick.only = "Upper";
    }
    enterPart(plate, kStrawberry, drops);
}

// Brings the picture back to idle after its slot was reset. Actions are stopped first, since a
// running wobble would change the scale again, and the open lid is shown last so that nothing
// resetNode does can leave it hidden.
void QorT27_BreakfastMeat::restMachine(MSSprite* slot) {
    MSSprite* m = waffleMachines[slot->getIndex()];
    m->stopAllActions();
    resetNode(m, false, true);
    m->setScale(kMachineScale[slot->getIndex()]);
    forChildren(m, kOpenLid, [](Node* lid) { lid->setVisible(true); });
}

void QorT27_BreakfastMeat::IceCreamAction() {
    Node* spoon = iceCreamStorage->getChildByName("IceSpoon");
    Node* upper = iceCreamStorage->getChildByName("Uppart");
    Node* ball = iceCreamStorage->getChildByName("IceBall");
    auto* fill = dynamic_cast<ProgressTimer*>(iceCreamStorage->getChildByName("lisoto"));
    // The spoon stands for the whole scoop: its moves add up to 1.1 s and no other part runs
    // longer. A tap during that time leaves the scoop to finish instead of starting it again
    // halfway.
    if (!spoon || !upper || !ball || !fill || spoon->getNumberOfRunningActions() > 0) return;
    playSound("ICE CREAM SCOOP 2_W8_T27.mp3", false);
    // Every part goes back to its starting state here, because the last scoop left the ball at
    // rest and in view and the fill faded out.
    upper->setVisible(false);
    ball->setVisible(false);
    ball->setScale(0.7f, 0);
    ball->setPosition(Vec2(20, 15));
    fill->setPercentage(0);
    fill->setOpacity(255);
    // The spoon tips and moves over the ice cream, dips, and from 0.3 to 0.8 s draws across to
    // (-5, -5) before it turns back to rest.
    spoon->runAction(Sequence::create(
        Spawn::create(RotateTo::create(0.15f, -40), MoveTo::create(0.15f, Vec2(19, 27))),
        MoveTo::create(0.1f, Vec2(19, 17)), DelayTime::create(0.05f),
        MoveTo::create(0.5f, Vec2(-5, -5)),
        Spawn::create(RotateTo::create(0.3f, 0), MoveTo::create(0.3f, Vec2(0, 0)))));
    // Shown only from 0.2 to 0.4 s, around the moment the spoon dips.
    upper->runAction(Sequence::create(DelayTime::create(0.2f), Show::create(),
                                      DelayTime::create(0.2f), Hide::create()));
    // The fill follows the spoon's stroke, uncovering up to 90 percent between 0.4 and 0.8 s, and
    // fades while the spoon returns.
    fill->runAction(Sequence::create(DelayTime::create(0.4f), ProgressFromTo::create(0.4f, 0, 90),
                                     FadeTo::create(0.3f, 0)));
    // The ball appears at 0.3 s, as the stroke begins, and grows from flat to full size. Its moves
    // take the same 0.5 and 0.3 s as the spoon's and end at the same points, so the two travel
    // together; a change to one timing needs the other.
    ball->runAction(Sequence::create(
        DelayTime::create(0.3f), Show::create(),
        Spawn::create(ScaleTo::create(0.3f, 1.0f), MoveTo::create(0.5f, Vec2(-5, -5))),
        MoveTo::create(0.3f, Vec2(0, 0))));
}
