#include "core/boosters.h"

#include <limits>

#include "core/store.h"
#include "core/store_keys.h"
#include "game/core/core_fixture.h"

namespace {

using coretest::CoreTest;

class BoostersTest : public CoreTest {};

TEST_F(BoostersTest, CandiesNeverStayAboveTheStorage) {
    struct Case {
        const char* name;
        int storageLevel, candies, added, addedId;
        int candiesAfter;
    };
    // clang-format off
    const Case cases[] = {
        {"fits",                    2, 3,  5, 5008, 8},
        {"cut to capacity",         2, 8,  5, 5008, 10},
        {"other booster cuts too",  2, 12, 1, 5006, 10},
        {"other booster, in room",  3, 12, 1, 5006, 12},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        store::setInt(keys::kCandyStorage, c.storageLevel);
        store::setInt(keys::boosterCount(5008), c.candies);
        const int before = getBoosterCount(c.addedId);
        addBooster(c.addedId, c.added);
        EXPECT_EQ(getBoosterCount(5008), c.candiesAfter);
        if (c.addedId != 5008) {
            EXPECT_EQ(getBoosterCount(c.addedId), before + c.added);
        }
    }
}

// A count saturates at the int range like the currencies: a huge grant, or a
// corrupt stored count, never wraps round to the other sign.
TEST_F(BoostersTest, CountsSaturateLikeTheCurrencies) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    struct Case {
        const char* name;
        int stored, added, after;
    };
    // clang-format off
    const Case cases[] = {
        {"ordinary grant",        3,        2,        5},
        {"grant past the top",    kMax - 1, 5,        kMax},
        {"huge grant",            kMax,     kMax,     kMax},
        {"corrupt low count",     kMin + 1, -5,       kMin},
        {"negative grant",        10,       -4,       6},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        store::setInt(keys::boosterCount(5003), c.stored);
        addBooster(5003, c.added);
        EXPECT_EQ(getBoosterCount(5003), c.after);
    }
    store::setInt(keys::boosterCount(5003), kMax);
    decBooster(5003, kMin + 1);
    EXPECT_EQ(getBoosterCount(5003), kMax) << "a use never wraps either";
}

TEST_F(BoostersTest, UsingCountsTowardsTheDailyTaskOnlyWhenOwned) {
    const std::string dailyKey = keys::dailyChallengeCount(4);
    decBooster(5003, 1);
    EXPECT_EQ(getBoosterCount(5003), 0);
    EXPECT_EQ(store::getInt(dailyKey), 0);

    store::setInt(keys::boosterCount(5003), 2);
    decBooster(5003, 1);
    EXPECT_EQ(getBoosterCount(5003), 1);
    EXPECT_EQ(store::getInt(dailyKey), 1);
}

TEST_F(BoostersTest, UnlockLevelsAndPictures) {
    struct Case {
        int id, unlock;
        const char* inLevel;
        const char* big;
        const char* shop;
    };
    // clang-format off
    const Case cases[] = {
        {5000, 1,     "Boost_Candy.png",      "BoosterIconBig8.png",          "Shop_BoosterIcon8.png"},
        {5003, 19,    "Boost_InstaCook.png",  "BoosterIconBig2.png",          "Shop_BoosterIcon2.png"},
        {5005, 24,    "Boost_DoubleCoin.png", "BoosterIconBig1.png",          "Shop_BoosterIcon1.png"},
        {5008, 13,    "Boost_Candy.png",      "BoosterIconBig9.png",          "Shop_BoosterIcon9.png"},
        {5009, 25000, "",                     "UITopPanelInifinityHeart.png", "UITopPanelInifinityHeart.png"},
        {2626, 25000, "",                     "CommonBigCoin.png",            "Shop_BoosterCoin.png"},
        {2627, 25000, "",                     "CommonBigDiamond.png",         "Shop_BoosterDiamond.png"},
        {4999, 25000, "",                     "",                             ""},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(getBoostUnlockLevel(c.id), c.unlock);
        EXPECT_EQ(getBoosterImage(c.id, true), c.inLevel);
        EXPECT_EQ(getBoosterImage_UI(c.id, true), c.big);
        EXPECT_EQ(getBoosterImage_UI(c.id, false), c.shop);
    }
}

}  // namespace
