/*
 * Checks that the currency functions move a balance, its spending counter and the cloud save
 * request together, and that heart timers and the candy storage level behave at their limits. The
 * fixture installs two cloud hooks: one passes spending on to the counters, the other just raises
 * a flag. The table test writes its starting state straight to the store, makes one change and
 * reads the outcome back from the store. Sign-in is the global isSignIn, so it has to be set
 * before a change whose outcome depends on it.
 */
#include "core/currency.h"

#include <functional>
#include <limits>

#include "core/cloud_save_hooks.h"
#include "core/store.h"
#include "core/store_keys.h"
#include "core/timer_slots.h"
#include "game/core/core_fixture.h"
#include "online/cloud_spending.h"

namespace {

using coretest::CoreTest;

// The cloud save sits above core: the test installs the cloud's spending
// counters as the online services do, and records whether the currencies
// asked for a write.
class CurrencyTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        cloudSaveHooks().countSpending = [](const char* balance, int64_t spent) {
            cloudSpending::count(balance, spent);
        };
        // The lambda holds the fixture's address, so the hook must not outlive the test.
        cloudSaveHooks().saveGlobalData = [this] { saveAsked = true; };
    }
    void TearDown() override {
        // Reset before the base tears down, so that nothing run there calls back into this
        // fixture.
        resetCloudSaveHooks();
        CoreTest::TearDown();
    }
    bool cloudSaved() const { return saveAsked; }
    bool saveAsked = false;
};

// One row of the table: the state before a single change and the state expected after it. The
// counter is signed: spending raises it and earning lowers it, so 30 coins earned from a zero
// counter give -30.
struct ChangeCase {
    const char* name;
    const char* balanceKey;
    const char* counterKey;
    // Takes the amount and the save flag, so that functions with different parameter lists fit one
    // table.
    std::function<void(int, bool)> change;
    int start;
    int amount;
    bool signedIn;
    bool save;
    int balanceAfter;
    int counterAfter;
    bool cloudSave;
};

// Coins and diamonds count signed in too (a write may never reach the
// cloud); hearts only while signed out.
TEST_F(CurrencyTest, ChangesMoveBalanceCounterAndCloudSave) {
    const auto incCoin = [](int a, bool s) { INCCoin(a, s); };
    const auto decCoin = [](int a, bool s) { DECCoin(a, s); };
    const auto incDiamond = [](int a, bool s) { INCDiamond(a, s); };
    const auto decDiamond = [](int a, bool s) { DECDiamond(a, s); };
    const auto incHearts = [](int a, bool s) { INCHearts(a, s); };
    // The last argument forces the loss even under unlimited hearts. It stays false here, as the
    // forced loss has a test of its own.
    const auto decHearts = [](int a, bool s) { DECHearts(a, s, false); };
    const char* coin = keys::kCoin;
    const char* dia = keys::kDiamond;
    const char* hearts = keys::kHearts;
    const char* coinCtr = keys::kCoinSpentSignedOut;
    const char* diaCtr = keys::kDiamondSpentSignedOut;
    const char* heartCtr = keys::kHeartsSpentSignedOut;
    // Used in the rows where a plain int sum would overflow: kMax - 5 plus 30 must stop at kMax,
    // while the counter still moves by the whole 30.
    constexpr int kMax = std::numeric_limits<int>::max();
    // clang-format off
    const ChangeCase cases[] = {
        // name                       balance counter  change      start amount in     save   after ctr  cloud
        {"coin earned signed out",    coin, coinCtr,  incCoin,    100, 30,  false, true,  130, -30, false},
        {"coin earned signed in",     coin, coinCtr,  incCoin,    100, 30,  true,  true,  130, -30, false},
        {"coin overspent clamps",     coin, coinCtr,  decCoin,    30,  50,  false, true,  0,   50,  false},
        {"coin spent signed in",      coin, coinCtr,  decCoin,    80,  50,  true,  true,  30,  50,  false},
        {"diamond won signed in",     dia,  diaCtr,   incDiamond, 5,   10,  true,  true,  15,  -10, true},
        {"diamond won, no save",      dia,  diaCtr,   incDiamond, 5,   10,  true,  false, 15,  -10, false},
        {"diamond won signed out",    dia,  diaCtr,   incDiamond, 5,   10,  false, true,  15,  -10, false},
        {"diamond overspent clamps",  dia,  diaCtr,   decDiamond, 4,   9,   false, true,  0,   9,   false},
        {"diamond spent signed in",   dia,  diaCtr,   decDiamond, 40,  9,   true,  true,  31,  9,   true},
        {"hearts capped at five",     hearts, heartCtr, incHearts, 4,  3,   false, true,  5,   -3,  false},
        {"hearts added signed in",    hearts, heartCtr, incHearts, 1,  2,   true,  true,  3,   0,   true},
        {"heart lost clamps",         hearts, heartCtr, decHearts, 0,  1,   false, true,  0,   1,   false},
        {"heart lost signed in",      hearts, heartCtr, decHearts, 3,  1,   true,  true,  2,   0,   true},
        {"coin sum saturates",        coin, coinCtr,  incCoin,    kMax - 5, 30, false, true, kMax, -30, false},
        {"diamond sum saturates",     dia,  diaCtr,   incDiamond, kMax, kMax, true, false, kMax, -kMax, false},
        {"huge spend counted whole",  coin, coinCtr,  decCoin,    7,   kMax, false, true, 0,   kMax, false},
        {"huge win counted whole",    dia,  diaCtr,   incDiamond, 0,   kMax, false, false, kMax, -kMax, false},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Written straight to the store, so that setting up the balance does not move the counter.
        store::setInt(c.balanceKey, c.start);
        // The rows share one store, so the counter starts from zero each time and counterAfter
        // shows this row's change alone.
        store::setInt(c.counterKey, 0);
        isSignIn = c.signedIn;
        getGlobalDataOnce = true;
        // The hook can only raise the flag; without lowering it here, one row's save would show up
        // in the next.
        saveAsked = false;
        c.change(c.amount, c.save);
        EXPECT_EQ(store::getInt(c.balanceKey), c.balanceAfter);
        // The counter takes the full amount even when the balance clamps: 30 coins less 50 leave a
        // balance of 0 and a counter of 50.
        EXPECT_EQ(store::getInt(c.counterKey), c.counterAfter);
        // Diamonds and hearts ask for a write only when signed in with save set; the coin rows
        // expect none, even signed in with save set.
        EXPECT_EQ(cloudSaved(), c.cloudSave);
    }
}

// Runs once for each timer slot that grants unlimited hearts. With the slot running, a normal loss
// leaves 3 hearts and a counter of 0, while a forced loss brings the hearts down to 2.
TEST_F(CurrencyTest, UnlimitedHeartsKeepTheHeartUnlessForced) {
    for (int slot : {kSlotUnlimitedHearts, kSlotMembershipHearts, kSlotChallengeHearts}) {
        SCOPED_TRACE(slot);
        store::setInt(keys::kHearts, 3);
        ResetPurchaseHearts();
        SaveTimeCommon(slot);
        DECHearts(1, true, false);
        EXPECT_EQ(getHearts(), 3);
        EXPECT_EQ(getPurchaseHearts(), 0);
        DECHearts(1, true, true);
        EXPECT_EQ(getHearts(), 2);
        // Switched off so that the next slot is tested alone; left running, it would protect the
        // heart by itself.
        setTimerStatus(slot, false);
    }
}

// Only the loss that leaves the full five hearts starts the clock. Going from 3 to 2 with the
// clock off leaves it off, while going from 5 to 4 starts it and stamps the current time.
TEST_F(CurrencyTest, LosingAHeartFromFullStartsTheRefillClock) {
    store::setInt(keys::kHearts, 3);
    DECHearts(1, true, false);
    EXPECT_FALSE(getTimerStatus(kSlotHeartRefill));

    store::setInt(keys::kHearts, 5);
    DECHearts(1, true, false);
    EXPECT_TRUE(getTimerStatus(kSlotHeartRefill));
    EXPECT_EQ(store::getInt(keys::timerStamp(kSlotHeartRefill)),
              static_cast<int32_t>(coretest::kStartTime));
}

// Unlike INCCoin and DECDiamond, which the table shows counting while signed in, these direct
// calls leave the counters alone until the player is signed out.
TEST_F(CurrencyTest, PurchaseCountersMoveOnlyWhileSignedOut) {
    isSignIn = true;
    INCPurchaseCoin(20);
    DECPurchaseDiamond(5);
    EXPECT_EQ(getPurchaseCoin(), 0);
    EXPECT_EQ(getPurchaseDiamond(), 0);

    isSignIn = false;
    INCPurchaseCoin(20);
    DECPurchaseCoin(5);
    INCPurchaseHearts(2);
    // 20 up and 5 down. INC raises the counter, the same direction that a spend moves it in the
    // table.
    EXPECT_EQ(getPurchaseCoin(), 15);
    EXPECT_EQ(getPurchaseHearts(), 2);

    isSignIn = true;
    // A reset works while signed in, although the moves do not.
    ResetPurchaseCoin();
    EXPECT_EQ(getPurchaseCoin(), 0);
}

// A negative counter means more was earned than spent: the coins stay at 500 and the counter keeps
// its -40. The positive diamond counter is taken off the balance, 50 - 12 = 38, and then cleared,
// so the same spending is not deducted twice.
TEST_F(CurrencyTest, CloudLoadDeductsOnlyWhatWasSpentSignedOut) {
    store::setInt(keys::kCoin, 500);
    store::setInt(keys::kDiamond, 50);
    store::setInt(keys::kCoinSpentSignedOut, -40);
    store::setInt(keys::kDiamondSpentSignedOut, 12);
    isSignIn = true;
    applySignedOutSpending();
    EXPECT_EQ(getCoin(), 500);
    EXPECT_EQ(getPurchaseCoin(), -40);
    EXPECT_EQ(getDiamond(), 38);
    EXPECT_EQ(getPurchaseDiamond(), 0);
}

TEST_F(CurrencyTest, CandyStorageFollowsItsLevel) {
    store::setInt(keys::kCandyStorage, 3);
    // Level 3 gives 3 x 5 = 15 places.
    EXPECT_EQ(getCandyStorage(), 15);
    EXPECT_EQ(getCandyUpgradeDiamond(), 150);
    INCCandyStorage(1);
    EXPECT_EQ(getHowManyTimeUpgradeCandyStorage(), 4);
    DECCandyStorage(9);
    // Lowering level 4 by 9 stops at 1, the lowest level, instead of going negative.
    EXPECT_EQ(getHowManyTimeUpgradeCandyStorage(), 1);
    // A corrupt or huge stored level saturates instead of wrapping negative.
    store::setInt(keys::kCandyStorage, std::numeric_limits<int>::max() / 5 + 1);
    // The stored level is 429496730; five times that is 2147483650, just above the int limit of
    // 2147483647.
    EXPECT_EQ(getCandyStorage(), std::numeric_limits<int>::max());
    EXPECT_EQ(getCandyUpgradeDiamond(), std::numeric_limits<int>::max());
    INCCandyStorage(std::numeric_limits<int>::max());
    EXPECT_EQ(getHowManyTimeUpgradeCandyStorage(), std::numeric_limits<int>::max());
}

}  // namespace
