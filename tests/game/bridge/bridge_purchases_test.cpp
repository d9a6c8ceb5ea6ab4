#include <sqlite3.h>

#include "bridge/android_jni.h"
#include "bridge/in_app_products.h"
#include "core/store_keys.h"
#include "engine/settings_store.h"
#include "game/bridge/bridge_fixture.h"
#include "support/temp_dir.h"

namespace bridgetest {
namespace {

using bridge::purchaseFlag;

// The host writes the quantity a frame later; once that is on disk it reports
// the purchase from its own thread, and the next frame's start has it.
TEST_F(BridgeTest, ConfirmedPurchaseSetsTheQuantityAFrameLaterAndItsFlagTheFrameAfter) {
    sandbox->setPurchaseOutcome("confirm");
    store()->setIntegerForKey(keys::kInAppQuantity, 3);
    demoClass::getInApp(2);
    EXPECT_FALSE(demoClass::checkInApp(purchaseFlag("d800")));
    frames(1);
    EXPECT_EQ(store()->getIntegerForKey(keys::kInAppQuantity), 1);
    frames(1);
    EXPECT_TRUE(demoClass::checkInApp(purchaseFlag("d800")));
    engine::SettingsStore onDisk(store()->path());
    EXPECT_EQ(onDisk.getIntegerForKey(purchaseFlag("d800")), 1);
}

TEST_F(BridgeTest, DeclinedPurchaseShowsTheFailureAndSetsNoFlag) {
    sandbox->setPurchaseOutcome("decline");
    demoClass::getInApp(2);
    frames(2);
    EXPECT_FALSE(demoClass::checkInApp(purchaseFlag("d800")));
    EXPECT_FALSE(store()->getBoolForKey("purchaseFailed"));
    EXPECT_EQ(messagesShown(), std::vector<std::string>{"Purchase failed!"});
}

TEST_F(BridgeTest, PendingPurchaseSurvivesARestartAndIsDeliveredWhenSettled) {
    test_support::TempDir state;
    const std::string stateFile = state.file("store.txt");
    sandbox->setStateFile(stateFile);
    sandbox->setPurchaseOutcome("pending");
    demoClass::getInApp(30);
    frames(3);
    EXPECT_FALSE(demoClass::checkInApp(purchaseFlag("heartpopup1")));

    // The game restarts: a new store session and a reopened settings store.
    engine::SettingsStore::destroyInstance();
    sandbox = std::make_shared<bridge::SandboxHost>();
    engine::HostCalls::install(sandbox);
    sandbox->setStateFile(stateFile);
    sandbox->start();
    frames(2);
    EXPECT_EQ(sandbox->pendingPurchases(), std::vector<std::string>{purchaseFlag("heartpopup1")});
    EXPECT_FALSE(demoClass::checkInApp(purchaseFlag("heartpopup1")));

    ASSERT_TRUE(sandbox->settlePendingPurchases("confirm"));
    frames(2);
    EXPECT_TRUE(demoClass::checkInApp(purchaseFlag("heartpopup1")));
    EXPECT_TRUE(sandbox->pendingPurchases().empty());
}

// A purchase the store cannot make durable (another process holds the
// file's write lock) is not taken as done: the host keeps it unfinished and
// delivers it again at the next start, where it counts once.
TEST_F(BridgeTest, PurchaseThatCannotBeSavedIsDeliveredAgainAtTheNextStart) {
    test_support::TempDir state;
    const std::string stateFile = state.file("store.txt");
    sandbox->setStateFile(stateFile);
    sandbox->setPurchaseOutcome("confirm");
    ASSERT_TRUE(store()->flush());
    const std::string path = store()->path();
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    demoClass::getInApp(1);
    frames(2);
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_FALSE(demoClass::checkInApp(purchaseFlag("d250")));
    EXPECT_EQ(sandbox->unfinishedPurchases(), std::vector<std::string>{purchaseFlag("d250")});
    EXPECT_TRUE(engine::logContains("cannot be saved now"));

    engine::SettingsStore::destroyInstance();  // the game restarts
    sandbox = std::make_shared<bridge::SandboxHost>();
    engine::HostCalls::install(sandbox);
    sandbox->setStateFile(stateFile);
    EXPECT_EQ(sandbox->unfinishedPurchases(), std::vector<std::string>{purchaseFlag("d250")});
    sandbox->start();
    frames(2);
    EXPECT_TRUE(sandbox->unfinishedPurchases().empty());
    EXPECT_EQ(bridge::purchaseReports(purchaseFlag("d250")), 1);
    engine::SettingsStore onDisk(path);
    EXPECT_EQ(onDisk.getIntegerForKey(purchaseFlag("d250")), 1);
}

TEST_F(BridgeTest, OnlyReportsOfKnownProductsSetFlags) {
    struct Case {
        std::string report;
        std::vector<std::string> flagsSet;
        std::string message;
    };
    const std::vector<Case> cases = {
        {purchaseFlag("d40000"), {purchaseFlag("d40000")}, ""},
        {"NOcom.abc.game.ads", {"NOcom.abc.game.ads"}, ""},
        // The catch-all unlock text names no product and credits nothing.
        {"com.abc.yourappname", {}, ""},
        {"HGameDiamond", {}, ""},
        {"YEScom.other.app.d250", {}, ""},
        {"", {}, ""},
        {"alreadyPurchased", {}, "Product already purchased."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.report);
        engine::SettingsStore::destroyInstance();
        sandbox->clearRequests();
        std::size_t keysBefore = store()->size();
        AndroidJNI_InAppPurchased(c.report);
        step(1);
        for (const auto& flag : c.flagsSet) EXPECT_TRUE(store()->getBoolForKey(flag)) << flag;
        EXPECT_EQ(store()->size(), keysBefore + c.flagsSet.size());
        EXPECT_EQ(messagesShown(), c.message.empty() ? std::vector<std::string>{}
                                                     : std::vector<std::string>{c.message});
        // Reset for the next case.
        for (const auto& flag : c.flagsSet) store()->deleteValueForKey(flag);
        store()->flush();
    }
    AndroidJNI_InAppPurchased(std::nullopt);
    step(1);
    EXPECT_TRUE(engine::logContains("Purchase report without a text ignored"));
}

TEST_F(BridgeTest, TheQuantityIsReadAsStoredAndZeroWhenNeverWritten) {
    EXPECT_EQ(bridge::getInAppQuantity(), 0);
    for (auto [stored, used] : std::vector<std::pair<int, int>>{{-3, -3}, {0, 0}, {1, 1}, {4, 4}}) {
        store()->setIntegerForKey(keys::kInAppQuantity, stored);
        EXPECT_EQ(bridge::getInAppQuantity(), used) << stored;
    }
}

TEST_F(BridgeTest, PriceReportsAppendOnlyMatchingPairs) {
    AndroidJNI_InAppPriceListCallback({"a", "b", "c"}, {"$1", "$2"});
    AndroidJNI_InAppPriceListCallback({"d", std::nullopt}, {"$4", "$5"});
    AndroidJNI_InAppPriceListCallback({"e"}, {"$6", "$7"});
    step(1);
    EXPECT_EQ(InAppIDList, (std::vector<std::string>{"a", "b", "d", "e"}));
    EXPECT_EQ(InAppPriceList, (std::vector<std::string>{"$1", "$2", "$4", "$6"}));
}

TEST_F(BridgeTest, TheSandboxStoreReportsItsPricesAtStart) {
    sandbox->start();
    frames(1);
    ASSERT_EQ(InAppIDList.size(), InAppPriceList.size());
    EXPECT_NE(std::find(InAppIDList.begin(), InAppIDList.end(), bridge::productId("d250")),
              InAppIDList.end());
    EXPECT_EQ(CurrentVersion, "1.0");
    EXPECT_TRUE(isSignInSetupDone);
}

TEST_F(BridgeTest, OnePurchaseCountsOneCounterInListOrder) {
    store()->setBoolForKey(purchaseFlag("offer1"), true);
    store()->setBoolForKey(purchaseFlag("d800"), true);
    updateInAppData();
    updateInAppData();
    EXPECT_EQ(store()->getIntegerForKey("d800"), 2);
    EXPECT_EQ(store()->getIntegerForKey("offer1"), 0);

    store()->setBoolForKey(purchaseFlag("offer1"), false);
    store()->setBoolForKey(purchaseFlag("d800"), false);
    store()->setBoolForKey(purchaseFlag("d40000"), true);
    std::size_t keys = store()->size();
    updateInAppData();
    EXPECT_EQ(store()->size(), keys);  // a product without a counter counts nothing
}

TEST_F(BridgeTest, MembershipReportsFollowTheHost) {
    AndroidJNI_IsSubscription(true);
    step(1);
    EXPECT_TRUE(IsSubscriptionActive);
    EXPECT_TRUE(store()->getBoolForKey("SubscriptionRewardAdd"));
    const int diamonds = store()->getIntegerForKey("HGameDiamond");
    AndroidJNI_IsSubscription(false);
    step(1);
    EXPECT_FALSE(IsSubscriptionActive);
    // Inactive, then active again on the same date: the day's reward is paid once.
    AndroidJNI_IsSubscription(true);
    step(1);
    EXPECT_TRUE(IsSubscriptionActive);
    EXPECT_EQ(store()->getIntegerForKey("HGameDiamond"), diamonds);
}

TEST_F(BridgeTest, MembershipBoughtInTheSandboxStoreIsReportedActive) {
    demoClass::OpenSubscription(bridge::kMembershipIds[1]);
    frames(1);
    EXPECT_TRUE(IsSubscriptionActive);
}

}  // namespace
}  // namespace bridgetest
