/*
 * Chooses the tips for the loading overlay from fixed tables. The level decides first: from 12 on,
 * the general list is used wherever the player comes from. Below that, the text step picks between
 * the title lists and the one tip of the level's own row. A fallback list covers what is left, so
 * the caller can index the result without checking for an empty one.
 */
#include "worldmap/loading_tips.h"

#include <array>

namespace {

// From level 12 on, in this order.
const std::vector<std::string> kLaterTips = {
    "Upgrade items to earn more coins",
    "Upgrade items to earn more combos",
    "Upgrade items to serve customer quickly and earn more coins.",
    "Watch Double coins ads to earn more coins to upgrade items.",
    "Finish all 3 levels to earn more coins.",
    "Make item first before customer come.",
    "Follow the hint to learn how to cook recipes.",
    "Follow the hint to understand the Game Play!",
    "Great Job, Let us guide you to the next level!",
    "serve customer first who loosing patients!",
    "Upgrade items regularly to pass level easily!",
    "Hard Level ? Pause the game and select booster to pass the level!",
    "Having Problem with the game ? Connect with Support from the Setting menu for help!",
    "Sign into Google to save your game progress!",
    "Visit the world map to discover NEW cities!",
    "Get Coin by Completing Daily Challenge !",
    "Get Boosts by completing daily quests!",
    "Need Coins? Play the pink Extra Shift Levels!",
};

// From level 21 on, added to the ones above.
const std::vector<std::string> kBoosterTips = {
    "Use the Price Doubler boost to double your earned coins !",
    "Use the Insta cook booster to Cook all dishes instantly !",
    "Use the booster to complete any levels without difficulty !",
};

// Levels 2 to 11 coming from the title.
const std::vector<std::string> kTitleTips = {
    "Make item first before customer come.",        "Sign into Google to save your game progress!",
    "serve customer first who loosing patients!",   "Finish all 3 levels to earn more coins.",
    "Follow the hint to understand the Game Play!",
};

// Used alone for level 1 from the title, so a new player sees this tip and no other.
const char* const kFirstLevelTip = "Follow the hint to understand the Game Play!";

// Levels 1 to 11: the tip on the way to a level, and after completing it.
struct LevelTip {
    const char* onTheWay;
    const char* afterComplete;
};
// clang-format off
const std::array<LevelTip, 11> kLevelTips = {{
    {"Make item first before customer come.", "Great Job, Let us guide you to the next level!"},
    {"Follow the hint to learn how to cook recipes.", "Sign into Google to save your game progress!"},
    {"Follow the hint to understand the Game Play!", "Upgrade items to serve customer quickly and earn more coins."},
    {"Make item first before customer come.", "Great Job, Let us guide you to the next level!"},
    {"Follow the hint to learn how to cook recipes.", "Finish all 3 levels to earn more coins."},
    {"Upgrade items to earn more coins", "Great Job, Let us guide you to the next level!"},
    {"Follow the hint to understand the Game Play!", "Focus on special target to complete the level!"},
    {"Follow the hint to learn how to cook recipes.", "Finish all Key levels to Complete the Food Truck !"},
    {"Follow the hint to learn how to Make a Combo.", "Upgrade items regularly to pass level easily!"},
    {"Finish all 3 levels to earn more coins.", "Watch Double coins ads to earn more coins to upgrade items."},
    {"Follow the hint to learn how to cook recipes.", "Finish all Key levels to Complete the Food Truck !"},
}};
// clang-format on

// What an overlay shows when no rule gives a tip.
const std::vector<std::string> kFallbackTips = {
    "Upgrade items regularly to pass level easily!",
    "Finish all 3 levels to earn more coins.",
};

}  // namespace

std::vector<std::string> loadingTips(int whichLevel, int textStep) {
    std::vector<std::string> tips;
    // textStep plays no part from level 12 on.
    if (whichLevel > 11) {
        tips = kLaterTips;
        // The booster tips are appended, not swapped in: level 20 has 18 tips to draw from, level
        // 21 has 21.
        if (whichLevel >= 21) tips.insert(tips.end(), kBoosterTips.begin(), kBoosterTips.end());
    } else if (textStep == 0) {
        // Only level 1 is singled out here; a level of 0 or below coming from the title also gets
        // the title list.
        tips = whichLevel == 1 ? std::vector<std::string>{kFirstLevelTip} : kTitleTips;
    } else if (whichLevel >= 1) {
        // The branches above leave levels 1 to 11 here, which map to rows 0 to 10. The table must
        // keep one row for each of them.
        const LevelTip& row = kLevelTips[whichLevel - 1];
        // Level 7 with step 2 reads row 6 and gives "Focus on special target to complete the
        // level!"; any other nonzero step gives that row's onTheWay tip.
        tips.push_back(textStep == 2 ? row.afterComplete : row.onTheWay);
    }
    // Reached with an empty list only for a level below 1 and a nonzero step.
    if (tips.empty()) tips = kFallbackTips;
    return tips;
}
