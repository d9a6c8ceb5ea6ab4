/*
 * Builds the cake line and the milkshake line, and answers the framework's questions about sounds,
 * bar positions, tap order and unlock hints. buildStations sets the lines up in turn, and a line
 * whose recipe is not owned is left out, so its sprite pointers stay null. Here a set-up makes the
 * sprites first, then a BatchMachine whose hooks show the run and fill the dishes, and registers
 * the stations last, since the rows are handed the finished sprites and lines. The hooks find
 * moving parts again by tag, so the tags given at creation and those looked up later must agree.
 */
#include "trucks/t22_eastermeat/t22_easter_meat.h"

#include <string>

#include "core/custom_actions.h"
#include "core/popup_effects.h"
#include "core/sound.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/animation.h"
#include "engine/sprite_frame.h"
#include "engine/staged_build.h"
#include "trucks/framework/cook_timeline.h"
#include "trucks/framework/glass_machine.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/looks.h"
#include "trucks/framework/row_specs.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/framework/station_parts.h"
#include "trucks/framework/tap_motions.h"
#include "trucks/t22_eastermeat/t22_cfg.h"
#include "trucks/t22_eastermeat/t22_item_ids.h"
#include "trucks/t22_eastermeat/t22_kitchen_parts.h"
#include "trucks/t22_eastermeat/t22_station_ids.h"

using namespace engine;
using namespace t22parts;
using namespace t22station;

namespace {

constexpr int kSliceOff = 1022;  // the cake's front slice, that slides off in a cut
constexpr int kCutFace = 1021;   // the cut face, shown once a cut is done
// Tag of the knife picture; cutLook looks it up under the pastry storage and shows nothing of the
// cut without it.
constexpr int kKnife = 1020;
// Home scales of the glasses, front to back. The row and the squash in fillGlass both read them,
// so a glass settles at the size it was built with.
constexpr float kGlassScales[3] = {1.0f, 0.95f, 0.88f};

// The pastry plates and the milkshake glasses, front to back: the slots are
// numbered 0..2.
constexpr SpriteRowSpec kPastryRow{.picture = "QorT22_PastryPlate1.png",
                                   .at = {Vec2(156, 187), Vec2(195, 261), Vec2(236, 327)},
                                   .scale = {kPastryScales[0], kPastryScales[1], kPastryScales[2]},
                                   .firstIdentity = kPastryPlate1,
                                   .z = {8, 7, 6},
                                   .item = t22item::kCake,
                                   .firstSlot = 0};
// Picture 2 is the slice, pictures 3 to 7 the five nest pieces. The nests share one tag, so a
// lookup by tag yields all five together.
constexpr DishLayer kPastryLayers[] = {{2, kSlice, 1, kCentrePivot}, {3, kNests, 1, kCentrePivot},
                                       {4, kNests, 1, kCentrePivot}, {5, kNests, 1, kCentrePivot},
                                       {6, kNests, 1, kCentrePivot}, {7, kNests, 1, kCentrePivot}};
constexpr SpriteRowSpec kGlassRow{.picture = "QorT22_MilkshakeGlass1.png",
                                  .at = {Vec2(1026, 217), Vec2(990, 281), Vec2(953, 338)},
                                  .scale = {kGlassScales[0], kGlassScales[1], kGlassScales[2]},
                                  .firstIdentity = kGlass1,
                                  .z = {6, 5, 4},
                                  .item = t22item::kMixture,
                                  .firstSlot = 0};
constexpr DishLayer kGlassLayers[] = {{2, kShake, 1, kCentrePivot}};

// For ever: the picture and its second frame, 0.1 s each (a mixer part at work).
Action* twoFrames(const std::string& picture, const std::string& second) {
    // One round takes 0.2 s and the loop has no end of its own: restMixer has to stop it.
    return RepeatForever::create(Animate::create(Animation::createWithSpriteFrames(
        {getSpriteFrame(picture), getSpriteFrame(second)}, 0.1f)));
}

}  // namespace

// The names must match, letter for letter, those used in the start hooks and the pick-up sounds.
std::vector<std::string> QorT22_EasterMeat::truckSounds() const {
    return {"CAKE CUT_W6_T22.mp3",   "mixer run_truck 1.mp3",  "extra item add.mp3",
            "meat fry_truck 12.mp3", "impact fry_truck 7.mp3", "deep fry_truck 1.mp3",
            "oven door_truck 2.mp3", "oven run_truck 2.mp3",   "liquid boil_truck 3.mp3",
            "cream add.mp3",         "pick 7_common.mp3",      "pick 6_common.mp3",
            "pick 1_common.mp3",     "pick 2_common.mp3",      "pick 3_common.mp3",
            "pick 5_common.mp3"};
}

// Keyed by station identity, so the list is the same whichever recipes are owned.
std::vector<std::pair<int, Vec2>> QorT22_EasterMeat::barPositions() const {
    return {{kMeatPan1, {256, 179}}, {kMeatPan2, {283, 265}},     {kMeatPan3, {312, 341}},
            {kEggPan, {525, 100}},   {kChurrosFryer, {660, 120}}, {kBreadOven, {790, 90}},
            {kCreamPan, {955, 115}}, {kPastryStorage, {36, 36}},  {kMilkshakeMixer, {1062, 40}}};
}

// The meat, churros and bread lines build in a frame of their own.
void QorT22_EasterMeat::buildStations() {
    setupPastry();
    setupJuice();
    buildPart([this] {
        setupMeat();
        setupChurros();
        setupBread();
        // The tray of the cream storages answers a tap with its squash only.
        setEffectOnlyTaps({creamStoragePlate});
    });
}

// Glasses serve their first full one, whichever is tapped.
std::vector<MSSprite*> QorT22_EasterMeat::directServe() const {
    // Without the milkshake recipe the glass array holds only null pointers; testing the mixer
    // keeps those out of the list.
    return milkshakeMixer ? rowOf(milkshakeGlasses) : std::vector<MSSprite*>{};
}

// A line that was not built adds an empty list. The milkshake has no list here: its glasses are
// handed over by directServe.
std::vector<std::vector<MSSprite*>> QorT22_EasterMeat::tapOrder() const {
    return {pastryTapList, meatTapList, churrosTapList, breadTapList};
}

// --- Pastry --------------------------------------------------------------------------

void QorT22_EasterMeat::setupPastry() {
    if (!owned(t22recipe::kPastry)) return;
    // The hook that ends a cut puts the storage back to this same position, so a change here has
    // to be made there too.
    pastryStorage = stationSprite(playArea, "QorT22_PastryStorage1.png",
                                  {.at = Vec2(68, 98), .z = 14, .identity = kPastryStorage});
    // The layers go up in steps of two to leave room for the knife: cutLook puts it at 11, between
    // pictures 5 and 6, and at 5, between pictures 2 and 3.
    cornerLayer(pastryStorage, "QorT22_PastryStorage2.png", {.z = 4, .tag = slot::kKeep});
    cornerLayer(pastryStorage, "QorT22_PastryStorage3.png", {.z = 6, .tag = kSliceOff});
    // The two cut-away layers shrink toward their right edge as a cut runs.
    for (auto [bar, picture, z] :
         {std::tuple{&pastryStorage4Bar, "QorT22_PastryStorage4.png", 8},
          std::tuple{&pastryStorage5Bar, "QorT22_PastryStorage5.png", 10}}) {
        *bar = barFill(pastryStorage, picture, Vec2(1, 0.5f), z, 100, Vec2(1, 0));
        (*bar)->setIgnoreAnchorPointForPosition(true);
        (*bar)->setPosition(Vec2(0, 0));
    }
    cornerLayer(pastryStorage, "QorT22_PastryStorage6.png", {.z = 12, .tag = slot::kKeep});
    cornerLayer(pastryStorage, "QorT22_PastryStorage7.png", {.z = 14, .tag = kCutFace});
    cornerLayer(pastryStorage, "QorT22_PastryStorage8.png", {.z = 16, .tag = kKnife});

    pastryPlates = spriteRow(kPastryRow, "QorT22_PastryPlate", kPastryLayers);
    lockRow(kPastryRow, pastryPlates, cfg());

    nestStorage = stationSprite(playArea, "QorT22_PastryGems1.png",
                                {.at = Vec2(200, 106), .z = 9, .identity = kNestStorage});
    // No machine fills this storage, so it is marked ready once, here.
    nestStorage->setIsItemReady(true);
    // The name decides what hops: squashHop moves only pieces called "Jump", so pictures 2 to 12
    // hop and picture 13 stays put.
    for (int n = 2; n <= 13; ++n)
        cornerLayer(nestStorage, numbered("QorT22_PastryGems", n), {.z = 1, .tag = slot::kKeep})
            ->setName(n <= 12 ? "Jump" : "NotJump");
    // Below level 1 the nests are on show but locked. Plates can still be served, since recipe 507
    // needs the slice alone.
    if (cfg()->getItemDetails(t22item::kCoconutNests).level < 1) lockStation(nestStorage);
    pastryTapList = {pastryStorage, nestStorage, pastryPlates[0], pastryPlates[1], pastryPlates[2]};

    BatchMachine::Hooks hooks;
    hooks.onStart = [this](float t) {
        nextHintStep();
        runAction(SoundAction::create("CAKE CUT_W6_T22.mp3", t, 0));
        TapEffect(pastryStorage);
        cutLook(t);
    };
    hooks.fillDish = [this](MSSprite* plate) { fillPastryPlate(plate); };
    // The tap effect from the start may have left the storage moved, scaled or turned. Its actions
    // stop first, because one still running would overwrite the values set next. The knife, slice
    // and bars run their actions on their own nodes and are not stopped by this.
    hooks.onDone = [this] {
        pastryStorage->stopAllActions();
        pastryStorage->setPosition(Vec2(68, 98));
        pastryStorage->setScale(1);
        pastryStorage->setRotation(0);
    };
    BatchOptions options;
    options.openHoldersOnly = true;
    options.runWhenFull = true;  // a cut with no empty plate runs in full and places nothing
    cakeLine =
        BatchMachine(this, cfg(), t22item::kCake, pastryStorage, pastryPlates, hooks, options);
    registerPastryStations();
}

void QorT22_EasterMeat::registerPastryStations() {
    // The row gets the address of cakeLine, which is a member and so lives as long as the kitchen.
    stations.add(startedMachineRow(this, {.machine = pastryStorage,
                                          .item = t22item::kCake,
                                          .dishes = pastryPlates,
                                          .line = &cakeLine}));
    // The nests grow in with a small hop as the plate squashes; the storage
    // squashes while its "Jump" pieces hop in quick turn.
    stations.add(toppingTapRow(this, {.storage = nestStorage,
                                      .dishes = rowOf(pastryPlates),
                                      .rule = kNestsRule,
                                      .sound = "extra item add.mp3",
                                      .motion = {.hop = squashHop(0.005f),
                                                 .entry = kSmallHopIn,
                                                 .dish = DishAnswer::EachPiece}}));
    // A slice alone makes recipe 507, a slice with nests 508. partItems ties each part tag to its
    // upgrade item.
    stations.add(dishRow(this, {.dishes = rowOf(pastryPlates),
                                .item = t22item::kCake,
                                .dish = {.pickUpSound = "pick 7_common.mp3",
                                         .rules = &kPastryRules,
                                         .partItems = {{kSlice, t22item::kPastry},
                                                       {kNests, t22item::kCoconutNests}}}}));
}

// The knife runs through the cake in five equal moves while the cut-away
// layers shrink and the front slice slides off; it ends with the cut.
void QorT22_EasterMeat::cutLook(float t) {
    Node* knife = pastryStorage->getChildByTag(kKnife);
    if (!knife) return;
    // The last cut ran both bars down to 0, so they are filled again before this one.
    pastryStorage4Bar->setPercentage(100);
    pastryStorage5Bar->setPercentage(100);
    if (Node* slice = pastryStorage->getChildByTag(kSliceOff)) {
        // The slice ended the last cut hidden and moved to (8, 20); it has to be back at the
        // origin and visible before it can slide off again.
        slice->stopAllActions();
        slice->setPosition(Vec2(0, 0));
        slice->setVisible(true);
    }
    if (Node* face = pastryStorage->getChildByTag(kCutFace)) face->setVisible(false);
    using K = TimelineStep::Kind;
    // Both the moves and the sequence of depth changes below run on the knife, so anything left
    // from an earlier cut is stopped before either starts.
    knife->stopAllActions();
    // The times are shares of t and add up to 1. The last move brings the knife back to (0, 0)
    // with no turn, where the next cut expects it.
    knife->runAction(timelineAction({{K::MoveAndTurn, 0.2f, Vec2(22, 106), -70},
                                     {K::MoveTo, 0.2f, Vec2(91, 61)},
                                     {K::MoveTo, 0.2f, Vec2(23, 110)},
                                     {K::MoveTo, 0.2f, Vec2(73, 107)},
                                     {K::MoveAndTurn, 0.2f, Vec2(0, 0), 0}},
                                    t));
    // One knife move lasts a fifth of the cut, so the steps timed with k fall where one move ends
    // and the next begins.
    const float k = 0.2f * t;
    // The layer drops to 60 percent at once and shrinks to nothing within one knife move. The bar
    // pointer and k are captured by value because the callback runs after cutLook has returned.
    auto cutAway = [k](ProgressTimer* bar) {
        return CallFunc::create([bar, k] {
            bar->setPercentage(60);
            bar->runAction(ProgressTo::create(k, 0));
        });
    };
    MSSprite* cake = pastryStorage;
    // With t = 2, k is 0.4: at 0.4 s the knife goes under picture 6 and bar 5 shrinks, at 0.8 s it
    // comes back on top, at 1.2 s it goes behind the front slice and bar 4 shrinks, at 1.6 s the
    // slice slides off, and at 2.0 s the cut face appears.
    knife->runAction(Sequence::create(
        DelayTime::create(k), CallFunc::create([knife] { knife->setLocalZOrder(11); }),
        cutAway(pastryStorage5Bar), DelayTime::create(k),
        CallFunc::create([knife] { knife->setLocalZOrder(16); }), DelayTime::create(k),
        CallFunc::create([knife] { knife->setLocalZOrder(5); }), cutAway(pastryStorage4Bar),
        DelayTime::create(k), CallFunc::create([knife, cake, t] {
            knife->setLocalZOrder(16);
            // The first push takes a fixed 0.1 s and the second a tenth of t. With t = 2 the slice
            // starts at 1.6 s and is hidden at 1.9 s, just before the cut ends.
            if (Node* slice = cake->getChildByTag(kSliceOff))
                slice->runAction(Sequence::create(MoveTo::create(0.1f, Vec2(16, 0)),
                                                  MoveTo::create(0.1f * t, Vec2(8, 20)),
                                                  Hide::create()));
        }),
        DelayTime::create(k), CallFunc::create([cake] {
            if (Node* face = cake->getChildByTag(kCutFace)) face->setVisible(true);
        })));
}

void QorT22_EasterMeat::fillPastryPlate(MSSprite* plate) {
    plate->setActionStep(1);
    squash(plate, kPastryScales[plate->getIndex()]);
    // Set before the entry, so that the hop starts from the slice's proper place.
    for (MSSprite* slice : childrenTagged(plate, kSlice)) slice->setPosition(Vec2(0, 0));
    enterPart(plate, kSlice, kSmallHopIn);
    plate->setActionStep(plate->getActionStep() + 1);
    // Comes last, so that the recipe is worked out with the slice already on the plate.
    updateRecipe(plate);
}

// --- Milkshake -----------------------------------------------------------------------

void QorT22_EasterMeat::setupJuice() {
    // Leaves milkshakeMixer null, which is what directServe tests.
    if (!owned(t22recipe::kMilkShake)) return;
    milkshakeMixer = stationSprite(playArea, "QorT22_MilkshakeMake1.png",
                                   {.at = Vec2(1045, 22), .z = 10, .identity = kMilkshakeMixer});
    // Scaling works from the anchor, so the throb stretches the mixer up from near its foot. The
    // position now marks this point as well.
    milkshakeMixer->setAnchorPoint(Vec2(0.5f, 0.1f));
    for (int k = 2; k <= 8; ++k) {
        MSSprite* part = cornerLayer(milkshakeMixer, numbered("QorT22_MilkshakeMake", k),
                                     {.z = 1, .tag = slot::kKeep});
        if (k == 4) mixerPartMake4 = part;
        if (k == 5) {
            // The running picture is added right after part 5 with the same z, so it draws over
            // parts 2 to 5 and under parts 6 to 8.
            mixerPartMake5 = part;
            mixerPartAni =
                cornerLayer(milkshakeMixer, "QorT22_MilkshakeAni1.png",
                            {.at = Vec2(33, 64), .z = 1, .tag = slot::kKeep, .visible = false});
        }
    }
    milkshakeGlasses = spriteRow(kGlassRow, "QorT22_MilkshakeGlass", kGlassLayers);
    lockRow(kGlassRow, milkshakeGlasses, cfg());

    BatchMachine::Hooks hooks;
    hooks.hintWhenDone = false;
    hooks.onStart = [this](float t) {
        runAction(SoundAction::create("mixer run_truck 1.mp3", t, 0));
        // Nothing here stops loops from an earlier run, so restMixer has to come between two runs;
        // otherwise a second loop would run on the same part.
        mixerPartMake4->runAction(
            twoFrames("QorT22_MilkshakeMake4.png", "QorT22_MilkshakeMake4_2.png"));
        mixerPartMake5->runAction(
            twoFrames("QorT22_MilkshakeMake5.png", "QorT22_MilkshakeMake5_2.png"));
        mixerPartAni->runAction(frameLoop("QorT22_MilkshakeAni", 1, 7, 0.08f));
        mixerPartAni->setVisible(true);
        throb(milkshakeMixer, 0.04f, Vec2(1.01f, 0.97f));
    };
    hooks.fillDish = [this](MSSprite* glass) { fillGlass(glass); };
    // Resetting the mixer leads to restMixer, the step registered for it in registerJuiceStations.
    hooks.onDone = [this] { resetItem(milkshakeMixer); };
    BatchOptions options;
    options.openHoldersOnly = true;
    mixerLine = BatchMachine(this, cfg(), t22item::kMixture, milkshakeMixer, milkshakeGlasses,
                             hooks, options);
    registerJuiceStations();
}

// Closes the mixer's cycle: filling.start calls mixerLine.start, the line's hooks animate the
// mixer and fill the glasses, and the reset afterwards ends in restMixer.
void QorT22_EasterMeat::registerJuiceStations() {
    // At rest the mixer stands still, its running parts idle. A served glass
    // asks it for the next run.
    addGlassMachine(this, stations,
                    {.machines = {milkshakeMixer},
                     .glasses = rowOf(milkshakeGlasses),
                     .item = t22item::kMixture,
                     .machineReset = {.kind = SlotReset::StateOnly,
                                      .after = [this](MSSprite* m) { restMixer(m); }},
                     .machineCooking = {.barScale = 1.0f},
                     .glass = {.pickUpSound = "pick 6_common.mp3",
                               .throwable = false,
                               .rules = &kShakeRules,
                               .partItems = {{kShake, t22item::kMilkShakeGlass}}},
                     .filling = {.start = [this] { return mixerLine.start(); }}});
}

// Undoes what the start hook set going. The three part pointers are set whenever the mixer exists,
// since setupJuice fills them before it registers the station.
void QorT22_EasterMeat::restMixer(MSSprite* m) {
    m->setScale(1);
    for (MSSprite* part : {mixerPartMake4, mixerPartMake5, mixerPartAni}) part->stopAllActions();
    // Only this layer is hidden; parts 4 and 5 belong to the mixer at rest and stay in view.
    mixerPartAni->setVisible(false);
}

// Sets visibility, opacity and scale afresh, so nothing left from the glass's last round carries
// over. The slot index, 0 to 2, picks the home scale.
void QorT22_EasterMeat::fillGlass(MSSprite* glass) {
    const int i = glass->getIndex();
    glass->setActionStep(1);
    glass->setVisible(true);
    for (MSSprite* shake : childrenTagged(glass, kShake)) {
        shake->setOpacity(255);
        enterPart(shake, arrives(Easing::Plain));
        shake->setVisible(true);
    }
    squash(glass, kGlassScales[i]);
    updateRecipe(glass);
}

// --- Start of play -------------------------------------------------------------------

std::vector<TruckLayer::UnlockHint> QorT22_EasterMeat::unlockHints() const {
    // The eggs appear twice because one upgrade item covers both storages. A pointer is null where
    // its line was not built.
    return {{t22item::kCoconutNests, nestStorage},
            {t22item::kCake, pastryStorage},
            {t22item::kCreamPan, creamPan},
            {t22item::kEggs, blueEggStorage},
            {t22item::kEggs, redEggStorage}};
}
