/*
 * Checks small lookups: combo bonuses, the test sign-in, the leaderboard sheet and the stored
 * country.
 */
#include "core/lookups.h"

#include "core/store.h"
#include "core/store_keys.h"
#include "game/core/core_fixture.h"
#include "online/login_helper.h"

namespace {

using coretest::CoreTest;

class LookupsTest : public CoreTest {
protected:
    void TearDown() override {
        // The sign-in writes these globals, so they are emptied to keep one test's user out of the
        // next.
        FBUserDetails.clear();
        UserID.clear();
        CoreTest::TearDown();
    }
};

TEST_F(LookupsTest, ComboBonus) {
    // Indexed by combo length: 3 pays 10, 4 and 5 pay 15, and the other lengths tried pay nothing.
    const int expected[] = {0, 0, 0, 10, 15, 15, 0, 0};
    for (int length = 0; length < 8; ++length) {
        SCOPED_TRACE(length);
        EXPECT_EQ(getComboPrice(length), expected[length]);
    }
}

TEST_F(LookupsTest, TestSignInKeepsProfileFieldsAlreadyThere) {
    // Set before signing in: the name survives, while the missing id and email are filled from the
    // user id.
    FBUserDetails["name"] = "Asha";
    getAnyUserData("u-42");
    EXPECT_TRUE(isAnyLogin());
    EXPECT_EQ(UserID, "u-42");
    EXPECT_EQ(FBUserDetails["name"], "Asha");
    EXPECT_EQ(FBUserDetails["id"], "u-42");
    EXPECT_EQ(FBUserDetails["email"], "u-42");
    EXPECT_EQ(FBUserDetails["photo_url"], "");
    EXPECT_EQ(FBUserDetails["country"], "United State");
}

TEST_F(LookupsTest, LeaderboardSheetIsLoadedOncePerRun) {
    loadLeaderBoardTexturePack();
    EXPECT_TRUE(store::getBool(keys::kLeaderBoardResLoad));
    // Emptied so that the sheet's name could only come from the second call.
    engine::clearLogRing();
    loadLeaderBoardTexturePack();
    EXPECT_FALSE(engine::logContains("Qor_UILeaderboard_1.plist"));
}

TEST_F(LookupsTest, StoredCountry) {
    store::setInt(keys::kUserCountryTier, 2);
    EXPECT_EQ(getUserBaseCountry(), 2);
}

}  // namespace
