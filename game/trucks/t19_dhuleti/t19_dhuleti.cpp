/*
 * Builds the thandai and malpua stations and tells the kitchen how taps, progress bars and serving
 * find their sprites. Each setup returns early when its recipe is not owned, so the bowl and pan
 * pointers double as the sign that a station exists. Both stations run on a BatchMachine: start()
 * begins a run, onStart plays its sounds and motion over t seconds, and fillDish lays the result
 * in a glass or plate and updates its recipe. The glasses start the bowl through addGlassMachine,
 * while the malpua pan is started by a tap. Sprites are created before the machines and stations
 * that receive them.
 */
#include "trucks/t19_dhuleti/t19_dhuleti.h"

#include "core/custom_actions.h"
#include "core/globals.h"
#include "core/item.h"
#include "core/popup_effects.h"
#include "core/sound.h"
#include "engine/actions_ease.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/random.h"
#include "engine/staged_build.h"
#include "trucks/framework/clip.h"
#include "trucks/framework/glass_machine.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/looks.h"
#include "trucks/framework/row_specs.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/framework/station_parts.h"
#include "trucks/t19_dhuleti/t19_cfg.h"
#include "trucks/t19_dhuleti/t19_item_ids.h"
#include "trucks/t19_dhuleti/t19_kitchen_parts.h"
#include "trucks/t19_dhuleti/t19_looks.h"
#include "trucks/t19_dhuleti/t19_station_ids.h"

using namespace engine;
using namespace t19parts;
using namespace t19looks;

namespace {

// The thandai glasses and the malpua plates, front to back: the slots are
// numbered 0..2.
constexpr SpriteRowSpec kGlassRow{.picture = "QorT19_ThandaiPlate1.png",
                                  .at = {Vec2(1034, 182), Vec2(989, 261), Vec2(950, 335)},
                                  .scale = {1.0f, 0.89f, 0.79f},
                                  .firstIdentity = t19station::kThandaiGlass1,
                                  .z = {9, 8, 7},
                                  .item = t19item::kThandaiBowl,
                                  .firstSlot = 0};
// The drink and its top have separate tags because fillGlass brings them in differently: one
// grows, the other drops.
constexpr DishLayer kGlassLayers[] = {{2, kThandai, 1, kCentrePivot},
                                      {3, kThandaiTop, 1, kCentrePivot}};
// The row carries the pan's item, which lockRow uses for the plates, so plates open with the pan
// and not with an item of their own.
constexpr SpriteRowSpec kMalpuaRow{.picture = "QorT19_MalpuaPlate1.png",
                                   .at = {Vec2(116, 171), Vec2(160, 254), Vec2(202, 329)},
                                   .scale = {1.0f, 0.9f, 0.81f},
                                   .firstIdentity = t19station::kMalpuaPlate1,
                                   .z = {9, 8, 7},
                                   .item = t19item::kMalpuaPan,
                                   .firstSlot = 0};
// All three pieces share one tag, so a single enterPart call lays the whole portion and one
// partItems entry covers it.
constexpr DishLayer kMalpuaLayers[] = {
    {2, kMalpua, 1, kCentrePivot}, {3, kMalpua, 1, kCentrePivot}, {4, kMalpua, 1, kCentrePivot}};

}  // namespace

// The names must match those used where the sounds are played, such as "halva boil_truck 25.mp3"
// in malpuaRun, so a renamed sound changes in both places.
std::vector<std::string> QorT19_Dhuleti::truckSounds() const {
    return {"drink pour_truck 2.mp3",   "extra item add.mp3",
            "crab fry_truck 3.mp3",     "cream add.mp3",
            "halva boil_truck 25.mp3",  "deep fry_truck 1.mp3",
            "noodles boil_truck 2.mp3", "pick 5_common.mp3",
            "pick 1_common.mp3",        "pick 3_common.mp3",
            "pick 4_common.mp3"};
}

// The list is the same whichever recipes are owned. Thandai has one bar for the bowl that fills
// all its glasses, while each kachori pan has its own.
std::vector<std::pair<int, Vec2>> QorT19_Dhuleti::barPositions() const {
    using namespace t19station;
    return {{kThandaiBowl, {960, 65}},  {kSamosaFryer, {207, 74}},  {kCholeMaker, {405, 80}},
            {kKachoriPan1, {954, 188}}, {kKachoriPan2, {913, 275}}, {kKachoriPan3, {876, 355}},
            {kMalpuaPan, {30, 100}}};
}

// The kachori line and the samosa and malpua lines each build in a frame of
// their own.
void QorT19_Dhuleti::buildStations() {
    setupThandai();
    buildPart([this] { setupKachori(); });
    // The list given to setEffectOnlyTaps copies the two box pointers as they stand, so the call
    // belongs in this part, after the setups, and not directly in buildStations, where the part
    // may not have run yet.
    buildPart([this] {
        setupSamosa();
        setupMalpua();
        // A tap on a box beside its places sounds and squashes the box only.
        setEffectOnlyTaps({samosaBox, choleBox});
    });
}

// Glasses and malpua plates serve their first ready one, whichever is
// tapped; the malpua pan is tapped to fry. The glasses are asked first, the
// plates last, after the kachori and samosa lists and the pan.
std::vector<std::vector<MSSprite*>> QorT19_Dhuleti::serveRows() const {
    // The bowl and the pan are tested instead of the rows: without them the setup returned before
    // creating any glass or plate, and an empty list is handed on.
    return {thandaiBowl ? rowOf(thandaiGlasses) : std::vector<MSSprite*>{},
            malpuaPan ? rowOf(malpuaPlates) : std::vector<MSSprite*>{}};
}

std::vector<std::vector<MSSprite*>> QorT19_Dhuleti::tapOrder() const {
    return {kachoriSprites, samosaSprites,
            malpuaPan ? std::vector<MSSprite*>{malpuaPan} : std::vector<MSSprite*>{}};
}

// Sends the tap effect of a samosa or chole place to the box it belongs to; other sprites take the
// effect themselves.
MSSprite* QorT19_Dhuleti::tapEffectTarget(MSSprite* tapped) {
    const int id = tapped->getIdentity();
    using namespace t19station;
    // The range test needs the three place ids to stay consecutive and in order: kSamosaPlace2
    // falls between the ends and gives samosaBox. Without a box the tapped sprite is returned.
    if (id >= kSamosaPlace1 && id <= kSamosaPlace3 && samosaBox) return samosaBox;
    if (id >= kCholePlace1 && id <= kCholePlace3 && choleBox) return choleBox;
    return tapped;
}

// --- Thandai -------------------------------------------------------------------

void QorT19_Dhuleti::setupThandai() {
    // Leaves thandaiBowl unset, which serveRows reads as no thandai row.
    if (!owned(t19recipe::kThandai)) return;
    createTPSprite(playArea, "QorT19_ThandaiTable.png", Vec2(979, -19), 10);
    thandaiBowl =
        stationSprite(playArea, "QorT19_ThandaiBowl1.png",
                      {.at = Vec2(1016, 51), .z = 11, .identity = t19station::kThandaiBowl});
    cornerLayer(thandaiBowl, "QorT19_ThandaiBowl2.png",
                {.at = Vec2(22, 43), .z = 1, .tag = slot::kKeep})
        ->runAction(frameLoop("QorT19D_ThandaiInBowl", 0, 15));
    cornerLayer(thandaiBowl, "QorT19_ThandaiBowl3.png", {.z = 1, .tag = slot::kKeep});
    // The ice glides without pause within 2 units of where it rests.
    shake(cornerLayer(thandaiBowl, "QorT19_ThandaiBowl4.png", {.z = 1, .tag = slot::kKeep}), 2,
          0.8f);

    thandaiGlasses = spriteRow(kGlassRow, "QorT19_ThandaiPlate", kGlassLayers);

    BatchMachine::Hooks hooks;
    hooks.hintWhenDone = false;
    // A run moves the lesson on as it starts, and the pouring sound is given the run's own length
    // t.
    hooks.onStart = [this](float t) {
        nextHintStep();
        runAction(SoundAction::create("drink pour_truck 2.mp3", t, 0));
    };
    hooks.fillDish = [this](MSSprite* glass) { fillGlass(glass); };
    BatchOptions options;
    options.openHoldersOnly = true;
    options.runWhenFull = true;  // with every glass full the run's thandai is lost
    thandaiLine = BatchMachine(this, cfg(), t19item::kThandaiBowl, thandaiBowl, thandaiGlasses,
                               hooks, options);

    // A served glass asks the bowl for the next run.
    addGlassMachine(this, stations,
                    {.machines = {thandaiBowl},
                     .glasses = rowOf(thandaiGlasses),
                     .item = t19item::kThandaiBowl,
                     .machineReset = {.kind = SlotReset::StateOnly},
                     .machineCooking = {.barScale = 1.0f},
                     .glass = {.pickUpSound = "pick 5_common.mp3",
                               .throwable = false,
                               .rules = &kThandaiRules,
                               .partItems = {{kThandai, t19item::kThandaiGlass}}},
                     .filling = {.start = [this] { return thandaiLine.start(); }}});
    lockRow(kGlassRow, thandaiGlasses, cfg());
}

// Turns an empty glass into a full one at the end of a run. The drink grows in over 0.1 s while
// its top drops from 20 above in the same time, easing past its place and back. Only kThandai is
// listed in the station's partItems, so the top is for looks and adds no item to the dish.
void QorT19_Dhuleti::fillGlass(MSSprite* glass) {
    glass->setActionStep(1);
    glass->setVisible(true);
    TapEffect(glass);
    enterPart(glass, kThandai, {.grow = {.time = 0.1f}, .place = {.at = Vec2(0, 0)}});
    enterPart(glass, kThandaiTop,
              {.slide = {.from = Vec2(0, 20), .time = 0.1f, .ease = Easing::BackOut},
               .place = {.at = Vec2(0, 0)}});
    // Comes after both parts have entered, so the recipe is worked out from the filled glass.
    updateRecipe(glass);
}

// --- Malpua ------------------------------------------------------------------------

void QorT19_Dhuleti::setupMalpua() {
    if (!owned(t19recipe::kMalpua)) return;
    createTPSprite(playArea, "QorT19_MalpuaTable.png", Vec2(119, -20), 12);
    malpuaPan = stationSprite(playArea, "QorT19_MalpuaPan1.png",
                              {.at = Vec2(80, 42), .z = 15, .identity = t19station::kMalpuaPan});
    cornerLayer(malpuaPan, "QorT19_MalpuaPan2.png", {.z = 1, .tag = slot::kKeep});
    cornerLayer(malpuaPan, "QorT19_MalpuaPan3.png",
                {.at = Vec2(13, 47), .z = 1, .tag = slot::kKeepShown})
        ->runAction(frameLoop("QorT19D_MalpuaOil", 0, 15));
    // The bubbles show only inside the oil.
    ClippingNode* oil = pictureClip(malpuaPan, "QorT19D_MalpuaOil0.png", Vec2(82, 98), 8, 0.1f);
    // The clip and the CMNBubbleMax emitter inside it carry the same tag, one as a child of the
    // pan and the other as a child of the clip. The CMNBubbleMin emitter has its own tag and runs
    // from the start.
    oil->setTag(kBubbles);
    emitter(oil, "CMNBubbleMin.plist", {.tag = kIdleBubbles, .running = true});
    emitter(oil, "CMNBubbleMax.plist", {.tag = kBubbles});
    emitter(malpuaPan, SteamPlistData, {.at = Vec2(80, 95), .z = 11, .tag = slot::kSteam});
    cornerLayer(malpuaPan, "QorT19_MalpuaPan4.png", {.z = 1, .tag = slot::kRaw, .visible = false});
    cornerLayer(malpuaPan, "QorT19_MalpuaPan5.png", {.z = 1, .tag = kOil, .visible = false});
    cornerLayer(malpuaPan, "QorT19_MalpuaPan6.png",
                {.z = 1, .tag = slot::kCooked, .visible = false});
    // At z 10 this picture lies over the malpua pictures at z 1 and under the steam at z 11.
    cornerLayer(malpuaPan, "QorT19_MalpuaPan7.png", {.z = 10, .tag = slot::kKeep});

    malpuaPlates = spriteRow(kMalpuaRow, "QorT19_MalpuaPlate", kMalpuaLayers);
    malpuaSprites = {malpuaPan, malpuaPlates[0], malpuaPlates[1], malpuaPlates[2]};

    BatchMachine::Hooks hooks;
    hooks.onStart = [this](float t) { malpuaRun(t); };
    hooks.fillDish = [this](MSSprite* plate) { fillMalpuaPlate(plate); };
    hooks.onDone = [this] { resetItem(malpuaPan); };
    BatchOptions options;
    options.openHoldersOnly = true;
    options.runWhenFull = true;  // with no free plate the malpua is lost
    malpuaLine =
        BatchMachine(this, cfg(), t19item::kMalpuaPan, malpuaPan, malpuaPlates, hooks, options);
    // Set after the assignment above, which replaces the whole machine and would wipe out an
    // earlier setting.
    malpuaLine.hintCook = HintCook::HalfItemTime;

    // The pan is registered by hand because a tap starts it; thandai instead gives its start to
    // addGlassMachine as the filling.
    stations.add({.role = StationRole::Machine,
                  .slots = {malpuaPan},
                  .item = t19item::kMalpuaPan,
                  .tap = [this](MSSprite*) { malpuaLine.start(); },
                  .reset = {.kind = SlotReset::StateOnly,
                            .after =
                                [](MSSprite* p) {
                                    p->setScale(1);
                                    for (int tag : {slot::kRaw, slot::kCooked})
                                        forChildren(p, tag, [](Node* c) {
                                            // Stopping comes before hiding: the shaking and any
                                            // unfinished fade from malpuaRun would otherwise carry
                                            // on under the hidden picture and into the next run.
                                            c->stopAllActions();
                                            c->setVisible(false);
                                        });
                                }},
                  .output = {.targets = rowOf(malpuaPlates)},
                  .cooking = {.barScale = 1.0f}});
    stations.add(dishRow(this, {.dishes = malpuaPlates,
                                .item = t19item::kMalpuaPan,
                                .dish = {.pickUpSound = "pick 3_common.mp3",
                                         .throwable = false,
                                         .rules = &kMalpuaRules,
                                         .partItems = {{kMalpua, t19item::kMalpuaPlate}}}}));
    lockRow(kMalpuaRow, malpuaPlates, cfg());
}

// Plays one frying run of t seconds. Every time below is a share of t, so a shorter run keeps the
// same course.
void QorT19_Dhuleti::malpuaRun(float t) {
    nextHintStep();
    runAction(SoundAction::create("halva boil_truck 25.mp3", t, 0));
    oilRun(malpuaPan, t);
    // With t = 10 the raw malpua grows from 0.3 to full size in 3 s, then fades out from 3 s to 5
    // s.
    forChildren(malpuaPan, slot::kRaw, [t](Node* raw) {
        placePiece(raw, Vec2(0, 0), 0.3f, 255);
        raw->runAction(ScaleTo::create(0.3f * t, 1));
        fadeAfter(raw, 0.3f * t, 0.2f * t, 0);
        shake(raw, 0.5f, 0.1f);
    });
    // The cooked picture starts at full size but clear, and fades in over the same 3 s to 5 s, so
    // the two cross while lying in one place. Change both pairs of fade times together, or the pan
    // shows a gap or a double picture.
    forChildren(malpuaPan, slot::kCooked, [t](Node* cooked) {
        placePiece(cooked, Vec2(0, 0), 1, 0);
        fadeAfter(cooked, 0.3f * t, 0.2f * t, 255);
        shake(cooked, 0.5f, 0.1f);
    });
}

// The three pieces grow in 0.02 s apart: the last starts at 0.04 s and is full size at 0.14 s.
void QorT19_Dhuleti::fillMalpuaPlate(MSSprite* plate) {
    plate->setActionStep(1);
    enterPart(plate, kMalpua, {.grow = {.time = 0.1f}, .pace = {.stagger = 0.02f}});
    updateRecipe(plate);
}

// --- Start of play -----------------------------------------------------------------

std::vector<TruckLayer::UnlockHint> QorT19_Dhuleti::unlockHints() const {
    // The sprite pointers are copied at the call, so the hints reflect the stations built by then.
    return {{t19item::kOnion, onionPlate},
            {t19item::kTomatoSauce, tomatoSauce},
            {t19item::kGreenSauce, greenChutney},
            {t19item::kRedChilly, chilly}};
}
