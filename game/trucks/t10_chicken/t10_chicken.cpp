/*
 * Names the chicken truck's sounds, textures and bar places, starts the building of its stations
 * and holds the whole mojito row. The drinks, toast and sausages are set up at once, while the
 * chicken is handed over as a separate build step. The tap lists start empty and setupDrink fills
 * the one for the drinks, so whatever reads them has to come after the build. Once a glass is
 * full, drinkLine calls back with its index, and the callback pops the glass in, shows its layers
 * and works out its recipe.
 */
#include "trucks/t10_chicken/t10_chicken.h"

#include <string>

#include "core/custom_actions.h"
#include "core/globals.h"
#include "core/item.h"
#include "core/popup_effects.h"
#include "core/sound.h"
#include "core/tap_test.h"
#include "engine/actions_ease.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/animation.h"
#include "engine/random.h"
#include "engine/staged_build.h"
#include "trucks/framework/glass_machine.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/looks.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/framework/station_parts.h"
#include "trucks/framework/tap_motions.h"
#include "trucks/t10_chicken/t10_cfg.h"
#include "trucks/t10_chicken/t10_item_ids.h"
#include "trucks/t10_chicken/t10_kitchen_parts.h"
#include "trucks/t10_chicken/t10_station_ids.h"

using namespace engine;
using namespace t10parts;

std::vector<std::string> T10_Chicken::truckSounds() const {
    return {"bbq_truck 3.mp3",        "cream add.mp3",           "extra item add.mp3",
            "stick bake_truck 9.mp3", "oven door_truck 2.mp3",   "oven run_truck 2.mp3",
            "pick 4_common.mp3",      "pick 1_common.mp3",       "pick 3_common.mp3",
            "pick 2_common.mp3",      "DUSTBIN THROW_COMMON.mp3"};
}

std::vector<std::string> T10_Chicken::truckTextures() const {
    // The 0 to 15 of T10RC_DrinkFrame is the range setupDrink plays on the jug, so the two have to
    // change together.
    return numberedNames(
        {{"CommonProgressFire", 1, 10}, {"T10RC_DrinkFrame", 0, 15}, {"T10RC_EyeFlame", 0, 15}});
}

std::vector<std::pair<int, Vec2>> T10_Chicken::barPositions() const {
    using namespace t10station;
    // Glasses, grills and chicken ovens have a bar for each slot; the sausage plates share one
    // oven and so one bar.
    return {{kGlass1, {197, 273}},     {kGlass2, {144, 216}}, {kGlass3, {84, 160}},
            {kGrill1, {347, 194}},     {kGrill2, {375, 281}}, {kGrill3, {401, 356}},
            {kOven1, {1070, 93}},      {kOven2, {1070, 202}}, {kOven3, {1070, 314}},
            {kSausageOven, {568, 128}}};
}

// The chicken is built a frame after the other three. Moving a set-up across that border changes
// the order of the random draws, and with it the looks they decide.
void T10_Chicken::buildStations() {
    setupDrink();
    setupBread();
    setupOctopus();
    buildPart([this] { setupChicken(); });
}

std::vector<std::vector<MSSprite*>> T10_Chicken::tapOrder() const {
    // The glasses are left out here because directServe returns them.
    return {toastTapList, sausageTapList, chickenTapList};
}

// --- Mojitos -------------------------------------------------------------------

void T10_Chicken::setupDrink() {
    // Without the recipe the maker and glasses stay null and drinkTapList stays empty, so code
    // that uses them must allow for that, as buildTutorials does for the first glass.
    if (!owned(t10recipe::kMonsterMojito)) return;
    mojitoMaker =
        stationSprite(playArea, "T10C_DrinkJug1.png",
                      {.at = Vec2(167, 375), .z = 6, .identity = t10station::kMojitoMaker});
    for (int n = 2; n <= 8; ++n) {
        // The drink lies by its corner at (2, 82.5), along the jug's top.
        MSSprite* part = n == 5 ? cornerLayer(mojitoMaker, numbered("T10C_DrinkJug", n),
                                              {.at = Vec2(2, 82.5f), .z = 1, .tag = slot::kKeep})
                                : layerOn(mojitoMaker, numbered("T10C_DrinkJug", n),
                                          {.z = 1, .tag = slot::kKeep});
        // Home is read once, before any move, and each target is counted from it, so the offsets
        // never add up. With home at (10, 20) and draws of -2 and 1 the bubble heads for (8, 21),
        // and the next draw starts from (10, 20) again.
        if (n == 3 || n == 4 || n == 6) {
            // Bubbles: a new small offset every half second.
            const Vec2 home = part->getPosition();
            part->runAction(RepeatForever::create(Sequence::create(
                DelayTime::create(0.5f), CallFunc::create([part, home] {
                    Random& rnd = Random::get();
                    part->runAction(MoveTo::create(
                        1.0f,
                        home + Vec2(float(rnd.uniformInt(-2, 2)), float(rnd.uniformInt(-2, 2)))));
                }))));
        } else if (n == 5) {
            part->runAction(frameLoop("T10RC_DrinkFrame", 0, 15));
        }
    }
    // Index i picks a glass's place, scale and depth from this one spec; the scale of 1 is
    // overridden below.
    const SpriteRowSpec glassRow{.picture = "T10C_DrinkGlass1.png",
                                 .at = {Vec2(193, 227), Vec2(138, 172), Vec2(79, 121)},
                                 .scale = {1.0f, 1.0f, 1.0f},
                                 .firstIdentity = t10station::kGlass1,
                                 .z = {7, 7, 7},
                                 .firstSlot = 0};
    for (int i = 0; i < 3; ++i) {
        MSSprite* glass = rowSprite(playArea, glassRow, i);
        // With the anchor at the middle of its base, the glass grows upwards from where it stands
        // when it pops in.
        glass->setAnchorPoint(Vec2(0.5f, 0));
        // Layer 5 is part of the glass itself and always shown. The other five share the tag
        // kMojito and stay hidden, so that one enterPart call brings in the whole drink.
        for (int n = 2; n <= 7; ++n)
            layerOn(glass, numbered("T10C_DrinkGlass", n),
                    {.z = 1, .tag = n == 5 ? slot::kKeep : kMojito, .visible = n == 5});
        // An empty glass is not seen; it pops in when the maker has filled it.
        glass->setScale(0);
        mojitoGlasses[i] = glass;
    }
    // The lock goes by the maker's item, not by kMojitoGlass.
    lockSlotsAbove(mojitoGlasses, cfg(), t10item::kMojitoMaker);
    // This has to be filled before the stations are registered and the filler is made, as both
    // take the list.
    drinkTapList = rowOf(mojitoGlasses);
    registerDrinkStations();

    PerSlotFiller::Hooks hooks;
    hooks.hintWhenDone = false;
    hooks.onDone = [this](int i) {
        // Old actions are stopped first so that none works against the new pop. The glass counts
        // as ready at once, even though its growth starts 0.02 s later for each index: glass 2
        // waits 0.04 s and is full size at 0.09 s.
        MSSprite* glass = mojitoGlasses[i];
        glass->stopAllActions();
        glass->setIsItemReady(true);
        glass->setActionStep(1);
        glass->runAction(Sequence::create(DelayTime::create(0.02f * i),
                                          EaseBackOut::create(ScaleTo::create(0.05f, 1.0f))));
        // The layers show at once, each counted: an empty glass's layers stand
        // still and uncounted (its reset stopped them and set their steps to 0).
        enterPart(glass, kMojito, PartEntry{});
        // This comes after enterPart because the recipe is judged by the parts that count: with
        // kMojito entered, kMojitoRules gives 501.
        updateRecipe(glass);
    };
    // Each glass is its own machine: the maker pours into every empty one.
    drinkLine =
        PerSlotFiller(this, cfg(), t10item::kMojitoMaker, drinkTapList, drinkTapList, hooks);
}

void T10_Chicken::registerDrinkStations() {
    // Every empty glass pours as play starts and on the maker's own clock,
    // once a second; an emptied glass waits for that clock.
    addGlassMachine(
        this, stations,
        {.machines = {mojitoMaker},
         .glasses = drinkTapList,
         .item = t10item::kMojitoMaker,
         .glass = {.pickUpSound = "pick 4_common.mp3", .throwable = false, .rules = &kMojitoRules},
         .glassCooking = {.barScale = 1.0f},
         .filling = {.start = [this] { return fillEvery(drinkLine); }, .refills = Refill::Never},
         .fillPeriod = 1.0f});
}

// --- Shared --------------------------------------------------------------------

std::vector<TruckLayer::UnlockHint> T10_Chicken::unlockHints() const {
    // The storages are read at the time of the call, so one that is not yet built is still null in
    // its row.
    return {{t10item::kPumpkinSauce, pumpkinSauceStorage},
            {t10item::kTomato, tomatoStorage},
            {t10item::kSauce, sauceStorage},
            {t10item::kLemon, lemonStorage},
            {t10item::kCherry, cherryStorage}};
}
