/*
 * Builds the scene's stations and runs its smoothies and soup from tap to filled dish.
 * buildStations calls one set-up for each kind of food, and a set-up whose recipe is not owned
 * leaves its sprites unmade. The smoothie and soup set-ups follow one pattern: sprites first, then
 * a BatchMachine with hooks, then the stations that start it. A run calls onStart for the
 * machine's show and fillDish for the dishes, which brings in the drink or soup and then updates
 * the dish's recipe. The sprites are members shared by the set-ups, the hooks and the tap and hint
 * lists, so they must be built before those use them.
 */
#include "trucks/t13_meatroll/t13_meat_roll.h"

#include <string>

#include "core/custom_actions.h"
#include "core/sound.h"
#include "engine/actions_ease.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/staged_build.h"
#include "trucks/framework/glass_machine.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/looks.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/framework/station_parts.h"
#include "trucks/framework/tap_motions.h"
#include "trucks/t13_meatroll/t13_cfg.h"
#include "trucks/t13_meatroll/t13_item_ids.h"
#include "trucks/t13_meatroll/t13_kitchen_parts.h"
#include "trucks/t13_meatroll/t13_station_ids.h"

using namespace engine;
using namespace t13parts;

namespace {

constexpr int kMixing = 1022;  // the smoothie maker's drink being mixed
constexpr int kMixed = 1023;   // and the drink once ready

// The glasses and the bowls, numbered from slot 0 and standing on their
// bottom edge.
const SpriteRowSpec kGlasses{.picture = "QorT13MR_SmoothieGlass1.png",
                             .at = {Vec2(154, 249), Vec2(117, 183), Vec2(82, 119)},
                             .scale = {1.0f, 1.0f, 1.0f},
                             .firstIdentity = t13station::kGlass1,
                             .z = {6, 7, 8},
                             .item = t13item::kMixture,
                             .firstSlot = 0,
                             .anchor = {0.5f, 0}};
// Pictures 2 to 9 all carry the one tag kSmoothie, so a single enterPart call brings in the whole
// drink.
constexpr DishLayer kGlassLayers[] = {
    {2, kSmoothie, 1, kCentrePivot}, {3, kSmoothie, 1, kCentrePivot},
    {4, kSmoothie, 1, kCentrePivot}, {5, kSmoothie, 1, kCentrePivot},
    {6, kSmoothie, 1, kCentrePivot}, {7, kSmoothie, 1, kCentrePivot},
    {8, kSmoothie, 1, kCentrePivot}, {9, kSmoothie, 1, kCentrePivot}};
// With the anchor on the bottom edge, a bowl growing from scale 0 in fillBowl rises from where it
// stands instead of spreading from its middle.
const SpriteRowSpec kBowls{.picture = "QorT13MR_SoupBowl1.png",
                           .at = {Vec2(376, 22), Vec2(506, 22), Vec2(636, 22)},
                           .scale = {1.0f, 1.0f, 1.0f},
                           .firstIdentity = t13station::kBowl1,
                           .z = {10, 9, 8},
                           .item = t13item::kSoupBowl,
                           .firstSlot = 0,
                           .anchor = {0.5f, 0}};
constexpr DishLayer kBowlLayers[] = {{2, kSoup, 1, kCentrePivot}, {3, kSoup, 1, kCentrePivot}};

}  // namespace

QorT13_MeatRoll::QorT13_MeatRoll()
    : KitchenScene(13, SceneParams{.music = "PLAY AREA MUSIC.mp3",
                                   .dustbinSound = "DUSTBIN THROW_COMMON.mp3",
                                   .barsWithStations = true}) {}

std::vector<std::string> QorT13_MeatRoll::truckSounds() const {
    return {"mixer run_truck 1.mp3",   "drink pour_truck 2.mp3",   "extra item add.mp3",
            "drink boil_truck 11.mp3", "bbq_truck 3.mp3",          "cream add.mp3",
            "topping add.mp3",         "noodles boil_truck 2.mp3", "boil release_truck 25.mp3",
            "bbq fire_truck 13.mp3",   "PICK 4_COMMON.mp3",        "pick 3_common.mp3",
            "pick 2_common.mp3",       "pick 1_common.mp3"};
}

// Positions are tied to station identities, not to the sprites, so a cooker that is moved needs
// its entry here moved as well. The first meat grill, for example, stands at (867, 165) and has
// its bar at (800, 190).
std::vector<std::pair<int, Vec2>> QorT13_MeatRoll::barPositions() const {
    using namespace t13station;
    return {{kSmoothieMaker, {138, 404}}, {kSoupMaker, {225, 50}},   {kFishGrill1, {270, 190}},
            {kFishGrill2, {296, 269}},    {kFishGrill3, {320, 335}}, {kDeepPan1, {980, 200}},
            {kDeepPan2, {946, 279}},      {kDeepPan3, {920, 345}},   {kMeatGrill1, {800, 190}},
            {kMeatGrill2, {775, 269}},    {kMeatGrill3, {750, 335}}};
}

// The smoothies, the soup and the fish in the bars' frame; the meat rolls
// in a frame of their own.
void QorT13_MeatRoll::buildStations() {
    setupSmoothie();
    setupSoup();
    setupFish();
    // The meat set-up is handed over as a part to be built in its own frame, so code that follows
    // must not count on the meat sprites or meatTapItems being there yet.
    buildPart([this] { setupMeat(); });
}

// A tap on any glass serves the first filled one (directServe).
std::vector<std::vector<MSSprite*>> QorT13_MeatRoll::tapOrder() const {
    // Returns copies of the lists as they stand at the call. The soup and meat lists are filled by
    // their set-ups, so they have nothing to offer before those have run.
    return {soupTapItems, fishTapItems, meatTapItems};
}

// --- Smoothies ---------------------------------------------------------------------

void QorT13_MeatRoll::setupSmoothie() {
    if (!owned(t13recipe::kSmoothie)) return;
    smoothieMaker =
        stationSprite(playArea, "QorT13MR_SmoothieMaker1.png",
                      {.at = Vec2(186, 314), .z = 5, .identity = t13station::kSmoothieMaker});
    // From here on (186, 314) is the middle of the maker's bottom edge, and the throb of a running
    // mixer grows upwards from it.
    smoothieMaker->setAnchorPoint(Vec2(0.5f, 0));
    // Pictures 3 and 4 are skipped because they are the drink itself. They follow with their own
    // tags and place, so the hooks can reach them apart from the maker's fixed parts.
    for (int k : {2, 5, 6, 7, 8, 9})
        cornerLayer(smoothieMaker, numbered("QorT13MR_SmoothieMaker", k),
                    {.z = 1, .tag = slot::kKeep});
    cornerLayer(smoothieMaker, "QorT13MR_SmoothieMaker3.png",
                {.at = Vec2(17, 55), .z = 1, .tag = kMixing});
    cornerLayer(smoothieMaker, "QorT13MR_SmoothieMaker4.png",
                {.at = Vec2(17, 55), .z = 1, .tag = kMixed, .visible = false});

    glasses = spriteRow(kGlasses, "QorT13MR_SmoothieGlass", kGlassLayers);
    lockRow(kGlasses, glasses, cfg());

    BatchMachine::Hooks hooks;
    hooks.hintWhenDone = false;
    hooks.onStart = [this](float t) {
        runAction(SoundAction::create("mixer run_truck 1.mp3", t, 0));
        runAction(SoundAction::create("drink pour_truck 2.mp3", t, 0));
        // Clears the maker's earlier actions so that two throbs never work on its scale together.
        smoothieMaker->stopAllActions();
        throb(smoothieMaker, 0.1f, Vec2(1.01f, 1.01f));
        forChildren(smoothieMaker, kMixing, [](Node* c) {
            auto* drink = static_cast<MSSprite*>(c);
            drink->stopAllActions();
            drink->setActionStep(1);
            drink->setOpacity(255);
            drink->setVisible(true);
            drink->runAction(frameLoop("QorT13MR_DrinkRA", 1, 11, 0.05f));
        });
        // The finished drink lies over the mixing one, looping unseen at opacity 0 until it fades
        // in. With t = 5 the fade starts at 1 s and is complete at 4.5 s, half a second before the
        // run ends, so the mixing drink below needs no fade of its own.
        forChildren(smoothieMaker, kMixed, [t](Node* c) {
            auto* drink = static_cast<MSSprite*>(c);
            drink->stopAllActions();
            drink->setActionStep(1);
            drink->setOpacity(0);
            drink->setVisible(true);
            drink->runAction(frameLoop("QorT13MR_DrinkRE", 1, 11, 0.05f));
            drink->runAction(
                Sequence::create(DelayTime::create(0.2f * t), FadeIn::create(0.7f * t)));
        });
    };
    hooks.fillDish = [this](MSSprite* glass) { fillGlass(glass, glass->getIndex()); };
    hooks.onDone = [this] { resetItem(smoothieMaker); };
    BatchOptions options;
    options.openHoldersOnly = true;
    smoothieLine =
        BatchMachine(this, cfg(), t13item::kMixture, smoothieMaker, glasses, hooks, options);
    // Registration reads smoothieMaker and glasses right away, so both must be built by now. The
    // line is only reached through this when a cycle starts.
    registerSmoothieStations();
}

// The glass squashes and its smoothie layers pop in, a glass later than the one before.
void QorT13_MeatRoll::fillGlass(MSSprite* glass, int index) {
    const float s = glass->getScale();
    glass->setActionStep(1);
    squashWide(glass, s);
    // The delay comes from the slot index: 0, 0.08 and 0.16 s for the three glasses. It does not
    // close up when a glass in between is not filled.
    enterPart(glass, kSmoothie,
              growsHopping({.grow = 0.1f, .height = 20}).after(0.08f * float(index)));
    // Comes after enterPart, because the recipe is worked out from the parts in the glass: with
    // kSmoothie in it, kSmoothieRules gives 504.
    updateRecipe(glass);
}

namespace {

// The maker after a reset: at its own scale, its drink back on its still
// picture (not held on a frame of the mixing loop) and shown.
void smoothieMakerAtRest(MSSprite* m) {
    // A throb can be cut off at any size up to 1.01, so the scale is set outright.
    m->setScale(1);
    forChildren(m, kMixing, [](Node* c) {
        static_cast<MSSprite*>(c)->setSpriteFrame("QorT13MR_SmoothieMaker3.png");
        c->setVisible(true);
        c->setOpacity(255);
    });
}

}  // namespace

void QorT13_MeatRoll::registerSmoothieStations() {
    // At rest the maker shows its drink being mixed, still; a served glass
    // asks it for the next cycle.
    addGlassMachine(this, stations,
                    {.machines = {smoothieMaker},
                     .glasses = rowOf(glasses),
                     .item = t13item::kMixture,
                     .machineReset = {.after = smoothieMakerAtRest},
                     .machineCooking = {.barScale = 1.0f},
                     .glass = {.pickUpSound = "pick 4_common.mp3",
                               .throwable = false,
                               .rules = &kSmoothieRules,
                               .partItems = {{kSmoothie, t13item::kSmoothieGlass}}},
                     .filling = {.start = [this] { return smoothieLine.start(); }}});
}

// --- Meat soup ---------------------------------------------------------------------

void QorT13_MeatRoll::setupSoup() {
    if (!owned(t13recipe::kMeatSoup)) return;
    createTPSprite(playArea, "QorT13MR_BGTable.png", Vec2(250, 10), 10);
    soupMaker = stationSprite(playArea, "QorT13MR_SoupMaker1.png",
                              {.at = Vec2(245, 65), .z = 10, .identity = t13station::kSoupMaker});
    MSSprite* pot = cornerLayer(soupMaker, "QorT13MR_SoupMaker2.png",
                                {.at = Vec2(10, 30), .z = 1, .tag = slot::kKeepShown});
    // The soup bubbles from the moment the pot is built, whether or not a run is on, and this is
    // the only place that starts the loop.
    pot->runAction(frameLoop("QorT13MR_TSoupFrm", 1, 16, 0.1f));
    cornerLayer(soupMaker, "QorT13MR_SoupMaker3.png", {.z = 1, .tag = slot::kKeep});

    bowls = spriteRow(kBowls, "QorT13MR_SoupBowl", kBowlLayers);
    lockRow(kBowls, bowls, cfg());
    // Bowls are tapped one by one and so are listed here, unlike the glasses.
    soupTapItems = {soupMaker, bowls[0], bowls[1], bowls[2]};

    BatchMachine::Hooks hooks;
    hooks.onStart = [this](float t) {
        nextHintStep();
        runAction(SoundAction::create("drink boil_truck 11.mp3", t, 0));
    };
    hooks.fillDish = [this](MSSprite* bowl) { fillBowl(bowl, bowl->getIndex()); };
    BatchOptions options;
    options.openHoldersOnly = true;
    options.runWhenFull = true;  // a run with every bowl full makes soup for nothing
    soupLine = BatchMachine(this, cfg(), t13item::kSoupBowl, soupMaker, bowls, hooks, options);
    soupLine.hintCook = HintCook::HalfItemTime;
    registerSoupStations();
    // The row is built at full scale and shrunk once here. From then on fillBowl grows a bowl and
    // the reset of its dish station brings it back to 0.
    for (MSSprite* bowl : bowls) bowl->setScale(0);
}

// An empty bowl stands unseen at scale 0; a filled one pops up with its soup,
// a bowl later than the one before.
void QorT13_MeatRoll::fillBowl(MSSprite* bowl, int index) {
    bowl->setActionStep(1);
    // The soup needs no entrance of its own, since it grows with the bowl that holds it. The
    // stopAllActions below acts on the bowl alone.
    enterPart(bowl, kSoup, {});  // the soup at full size at once
    bowl->stopAllActions();
    bowl->setVisible(true);
    bowl->setScale(0);
    // The bowls follow each other at 0, 0.1 and 0.2 s, and EaseBackOut carries each a little past
    // full size before it settles. The target 1.0 repeats the scale in kBowls, so the two have to
    // be changed together.
    bowl->runAction(Sequence::create(DelayTime::create(0.1f * float(index)), Show::create(),
                                     EaseBackOut::create(ScaleTo::create(0.1f, 1.0f))));
    // The recipe is set at once, not when the pop ends, so the last bowl already counts as soup
    // during its 0.2 s wait.
    updateRecipe(bowl);
}

void QorT13_MeatRoll::registerSoupStations() {
    // The reset is StateOnly. The pot's loop is started once in setupSoup, so a reset that stopped
    // it would leave the soup standing still.
    stations.add({.role = StationRole::Machine,
                  .slots = {soupMaker},
                  .item = t13item::kSoupBowl,
                  .tap = [this](MSSprite*) { soupLine.start(); },
                  .reset = {.kind = SlotReset::StateOnly},
                  .output = {.targets = rowOf(bowls)},
                  .cooking = {.barScale = 1.0f}});
    stations.add(dishRow(this, {.dishes = bowls,
                                .item = t13item::kSoupBowl,
                                // An empty bowl is not seen.
                                .reset = {.after = [](MSSprite* bowl) { bowl->setScale(0); }},
                                .dish = {.pickUpSound = "pick 3_common.mp3",
                                         .throwable = false,
                                         .rules = &kSoupRules,
                                         .partItems = {{kSoup, t13item::kSoupCup}}}}));
}

// --- Start of play -----------------------------------------------------------------

std::vector<TruckLayer::UnlockHint> QorT13_MeatRoll::unlockHints() const {
    // The soup bowls' hint points at the maker, since an empty bowl stands at scale 0 and gives
    // nothing to point at. The sauce is set in setupMeat, so this list is complete only once that
    // part has been built.
    return {{t13item::kCabbage, cabbage},
            {t13item::kEggplant, eggplant},
            {t13item::kMayo, mayo},
            {t13item::kSchezwanSauce, sauce},
            {t13item::kSoupBowl, soupMaker}};
}

// Returning nullptr leaves the tap without a target for the common effect; other sprites are their
// own target.
MSSprite* QorT13_MeatRoll::tapEffectTarget(MSSprite* tapped) {
    // The raw fish squashes in its own way when it is tapped (its station's tap).
    return tapped == rawFish ? nullptr : tapped;
}
