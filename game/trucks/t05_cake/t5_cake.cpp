/*
 * Puts the cake truck's scene together and answers the framework's questions about it: sounds,
 * textures, bar places, and which sprites are served from, tapped or hinted at. buildStations runs
 * the drink, popcorn and cake set-ups, and the later lists are read from the members. They
 * therefore mean something only after that call, and a line that was not set up leaves its
 * pointers null or its list empty.
 */
#include "trucks/t05_cake/t5_cake.h"

#include <string>

#include "core/custom_actions.h"
#include "core/item.h"
#include "core/popup_effects.h"
#include "core/sound.h"
#include "core/style.h"
#include "core/tap_test.h"
#include "engine/actions_ease.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/random.h"
#include "engine/skeleton.h"
#include "trucks/framework/clip.h"
#include "trucks/framework/cook_rules.h"
#include "trucks/framework/cook_timeline.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/looks.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/t05_cake/t5_cfg.h"
#include "trucks/t05_cake/t5_item_ids.h"
#include "trucks/t05_cake/t5_kitchen_parts.h"
#include "trucks/t05_cake/t5_station_ids.h"

using namespace engine;
using namespace t5parts;
using namespace t5station;

std::vector<std::string> T5_Cake::truckSounds() const {
    return {"DUSTBIN THROW_COMMON.mp3", "extra item add.mp3",    "PAN SOFT FRY_TRUCK 4.mp3",
            "PICK 2_COMMON.mp3",        "PICK 3_COMMON.mp3",     "PICK 4_COMMON.mp3",
            "BBQ_TRUCK 2.mp3",          "DRINK POUR_TRUCK 1.mp3"};
}

std::vector<std::string> T5_Cake::truckTextures() const {
    return numberedNames({{"CLBGBackLight", 1, 3},
                          {"CLMCOilFrm", 1, 17},
                          {"T5_DCloth", 0, 15},
                          {"T5C_MDFrame", 0, 15},
                          {"CommonProgressFire", 1, 10}});
}

// Bars are keyed by station identity. Oven slots 1 and 2 are the right and left places of the
// lower oven, 3 and 4 those of the upper one, in the order of kOvenSlotAt.
std::vector<std::pair<int, Vec2>> T5_Cake::barPositions() const {
    return {{kGlass1, {226, 240}},         {kGlass2, {156, 200}},     {kGlass3, {90, 165}},
            {kPopcornMachine, {239, 117}}, {kOvenSlot1, {1089, 189}}, {kOvenSlot2, {909, 189}},
            {kOvenSlot3, {1089, 310}},     {kOvenSlot4, {908, 310}}};
}

// The stations, then the dustbin's two parts parked off the screen.
void T5_Cake::buildStations() {
    setupMonsterDrink();
    setupPopCorn();
    setupCake();
    parkedDustbin(createTPSprite(playArea, "T5_Dustbin1.png", style::kOffScreen, 3));
    createTPSprite(playArea, "T5_Dustbin2.png", style::kOffScreen, 3);
}

std::vector<std::vector<MSSprite*>> T5_Cake::serveRows() const {
    std::vector<MSSprite*> buckets;
    // The bucket array starts as three nulls, so it is copied only once rawPopcorn is set.
    // Otherwise the second row is empty, but the result still has two rows with the drinks first.
    if (rawPopcorn) buckets.assign(popcornBuckets.begin(), popcornBuckets.end());
    return {drinkTapSprites, buckets};
}

std::vector<std::vector<MSSprite*>> T5_Cake::tapOrder() const {
    return {{rawPopcorn}, cakeTapSprites};
}

std::vector<TruckLayer::UnlockHint> T5_Cake::unlockHints() const {
    // Each id is also the lockItem its bowl gets in setUpCakeStorages, so the two lists must
    // change together.
    return {{t5item::kCream, creamBowl}, {t5item::kCandy, candyBowl}, {t5item::kWhip, whipBowl}};
}
