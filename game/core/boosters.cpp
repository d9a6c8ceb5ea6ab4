/*
 * Keeps the owned boosters in the settings store and looks up unlock levels and picture names in
 * two constant tables. Counts are read from the store on demand, so no copy here can go stale.
 * Lookups by booster id go through findBooster and fall back to a fixed value when the id has no
 * row. Adding boosters also enforces the candy limit, which comes from the storage level kept with
 * the currencies.
 */
#include "core/boosters.h"

#include <array>
#include <cstdint>

#include "core/currency.h"
#include "core/daily_tasks.h"
#include "core/saturate.h"
#include "core/store.h"
#include "core/store_keys.h"

namespace {

struct BoosterRow {
    int id;
    int unlockLevel;
    const char* inLevel;
    const char* rewardBig;
    const char* shop;
};

// clang-format off
constexpr std::array<BoosterRow, 9> kBoosters = {{
    {5000, 1,  "Boost_Candy.png",      "BoosterIconBig8.png", "Shop_BoosterIcon8.png"},
    {5001, 1,  "Boost_Candy.png",      "BoosterIconBig7.png", "Shop_BoosterIcon7.png"},
    {5002, 1,  "Boost_Candy.png",      "BoosterIconBig6.png", "Shop_BoosterIcon6.png"},
    {5003, 19, "Boost_InstaCook.png",  "BoosterIconBig2.png", "Shop_BoosterIcon2.png"},
    {5004, 15, "Boost_BurnProof.png",  "BoosterIconBig3.png", "Shop_BoosterIcon3.png"},
    {5005, 24, "Boost_DoubleCoin.png", "BoosterIconBig1.png", "Shop_BoosterIcon1.png"},
    {5006, 20, "Boost_InstaServe.png", "BoosterIconBig4.png", "Shop_BoosterIcon4.png"},
    {5007, 14, "Boost_MagicDish.png",  "BoosterIconBig5.png", "Shop_BoosterIcon5.png"},
    {5008, 13, "Boost_Candy.png",      "BoosterIconBig9.png", "Shop_BoosterIcon9.png"},
}};

struct RewardPicture {
    int id;
    const char* big;
    const char* small;
};

constexpr std::array<RewardPicture, 3> kRewardPictures = {{
    {kRewardCoins,           "CommonBigCoin.png",            "Shop_BoosterCoin.png"},
    {kRewardDiamonds,        "CommonBigDiamond.png",         "Shop_BoosterDiamond.png"},
    {kRewardUnlimitedHearts, "UITopPanelInifinityHeart.png", "UITopPanelInifinityHeart.png"},
}};
// clang-format on

const BoosterRow* findBooster(int id) {
    // The result points into the constant table, so it stays valid for the whole run. Null means
    // the id has no row, and callers must test for it.
    for (const auto& row : kBoosters)
        if (row.id == id) return &row;
    return nullptr;
}

}  // namespace

int getBoosterCount(int id) { return store::getInt(keys::boosterCount(id)); }

// With storage level 2 the capacity is 10: adding 4 lollipops to 8 first stores 12, and the check
// after it writes 10.
void addBooster(int id, int n) {
    // Saturates like the currencies: a huge grant or a corrupt count never wraps.
    store::setInt(keys::boosterCount(id), saturate(int64_t{getBoosterCount(id)} + n));
    // Whatever was added, the candies never stay above the storage capacity.
    if (getBoosterCount(kBoosterLollipop) > getCandyStorage())
        store::setInt(keys::boosterCount(kBoosterLollipop), getCandyStorage());
}

void decBooster(int id, int n) {
    // With none owned the call ends here, before the daily task is counted.
    if (getBoosterCount(id) < 1) return;
    incDailyChallangeValue(kDailyBoostersUsed, 1);
    store::setInt(keys::boosterCount(id), saturate(int64_t{getBoosterCount(id)} - n));
}

int getBoostUnlockLevel(int id) {
    const BoosterRow* row = findBooster(id);
    return row ? row->unlockLevel : kNeverUnlocked;
}

std::string getBoosterImage(int id, bool /*unused*/) {
    const BoosterRow* row = findBooster(id);
    return row ? row->inLevel : "";
}

// Boosters are tried first, then the reward pictures; no id is in both tables. Id 2627 with big
// false misses the booster rows and gives Shop_BoosterDiamond.png.
std::string getBoosterImage_UI(int id, bool big) {
    if (const BoosterRow* row = findBooster(id)) return big ? row->rewardBig : row->shop;
    for (const auto& pic : kRewardPictures)
        if (pic.id == id) return big ? pic.big : pic.small;
    return "";
}
