/*
 * Changes the coin, diamond and heart balances in the settings store and does the bookkeeping that
 * goes with each change. Coins and diamonds report every change to the cloud hook, with earnings
 * as negative spending, while hearts go to a counter that moves only while signed out. Amounts are
 * widened to 64 bits and saturated before they are stored. A cloud save, where one is asked for,
 * comes last so that it sees the finished balance. The owed amounts and the signed-out counters
 * are settled through the same balance functions.
 */
#include "core/currency.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/cloud_save_hooks.h"
#include "core/globals.h"
#include "core/saturate.h"
#include "core/store.h"
#include "core/store_keys.h"
#include "core/timer_slots.h"
#include "engine/log.h"

namespace {

// The sum is made in 64 bits: 2147483647 plus 10 is cut back to 2147483647, where an int sum would
// overflow.
void add(const char* key, int64_t amount) {
    store::setInt(key, saturate(int64_t{store::getInt(key)} + amount));
}

// Writes only when the value is too low, so a value already in range causes no extra store write.
void clampBelow(const char* key, int low) {
    if (store::getInt(key) < low) store::setInt(key, low);
}

void countWhileSignedOut(const char* counter, int64_t amount) {
    if (!isSignIn) add(counter, amount);
}

// Coins and diamonds are counted signed in as well: a write the cloud never
// got (offline, a lost answer, a restart) must not give the spending back.
void countSpending(const char* balance, int64_t amount) {
    cloudSaveHooks().countSpending(balance, amount);
}

// Both conditions must hold: a caller passing true while signed out changes the local store only.
void cloudSaveIf(bool save) {
    if (isSignIn && save) cloudSaveHooks().saveGlobalData();
}

bool unlimitedHeartsRun() {
    return getTimerStatus(kSlotUnlimitedHearts) || getTimerStatus(kSlotMembershipHearts) ||
           getTimerStatus(kSlotChallengeHearts);
}

}  // namespace

int getCoin() { return store::getInt(keys::kCoin); }

void INCCoin(int amount, bool /*save*/) {
    add(keys::kCoin, amount);
    countSpending(keys::kCoin, -int64_t{amount});
}

// With 30 coins and a price of 50, the add leaves -20 in the store and the clamp then makes it 0.
void DECCoin(int amount, bool /*save*/) {
    countSpending(keys::kCoin, amount);
    add(keys::kCoin, -int64_t{amount});
    clampBelow(keys::kCoin, 0);
}

int getDiamond() { return store::getInt(keys::kDiamond); }

void INCDiamond(int amount, bool save) {
    add(keys::kDiamond, amount);
    countSpending(keys::kDiamond, -int64_t{amount});
    cloudSaveIf(save);
}

void DECDiamond(int amount, bool save) {
    countSpending(keys::kDiamond, amount);
    add(keys::kDiamond, -int64_t{amount});
    clampBelow(keys::kDiamond, 0);
    cloudSaveIf(save);
}

int getHearts() { return store::getInt(keys::kHearts); }

// Adding 3 to 4 hearts while signed out moves the counter by -3, stores 7 and then cuts the
// balance to 5.
void INCHearts(int amount, bool save) {
    add(keys::kHearts, amount);
    // The whole amount is counted, before the cap.
    countWhileSignedOut(keys::kHeartsSpentSignedOut, -int64_t{amount});
    if (getHearts() > kMaxHearts) store::setInt(keys::kHearts, kMaxHearts);
    cloudSaveIf(save);
}

// The fullness test must see the count before the subtraction. Going from 5 to 4 stamps the refill
// slot; going from 4 to 3 leaves the stamp alone, so losing another heart does not restart a wait
// already under way.
void DECHearts(int amount, bool save, bool force) {
    if (!force && unlimitedHeartsRun()) return;
    // The refill clock starts when the count leaves full.
    if (getHearts() >= kMaxHearts) SaveTimeCommon(kSlotHeartRefill);
    countWhileSignedOut(keys::kHeartsSpentSignedOut, amount);
    add(keys::kHearts, -int64_t{amount});
    clampBelow(keys::kHearts, 0);
    cloudSaveIf(save);
}

float InitEnergyTimer() {
    if (getHearts() > kMaxHearts - 1) return 0;
    double elapsed = getSavedTimeCommon(kSlotHeartRefill);
    // The cast drops the fraction: after 2.5 refill periods this is 2, and below one full period
    // it is 0 and the stamp stays as it was.
    const int granted = static_cast<int>(elapsed / kHeartRefillSeconds);
    if (granted >= 1) {
        INCHearts(granted, true);
        // The seconds beyond the whole hearts are dropped.
        restampKeepingYear(kSlotHeartRefill);
        // Read again after the new stamp, or the wait below would be worked out from the time
        // already paid for in hearts.
        elapsed = getSavedTimeCommon(kSlotHeartRefill);
    }
    return static_cast<float>(kHeartRefillSeconds - elapsed);
}

int getPurchaseCoin() { return store::getInt(keys::kCoinSpentSignedOut); }
int getPurchaseDiamond() { return store::getInt(keys::kDiamondSpentSignedOut); }
int getPurchaseHearts() { return store::getInt(keys::kHeartsSpentSignedOut); }

void INCPurchaseCoin(int amount) { countWhileSignedOut(keys::kCoinSpentSignedOut, amount); }
void INCPurchaseDiamond(int amount) { countWhileSignedOut(keys::kDiamondSpentSignedOut, amount); }
void INCPurchaseHearts(int amount) { countWhileSignedOut(keys::kHeartsSpentSignedOut, amount); }
void DECPurchaseCoin(int amount) {
    countWhileSignedOut(keys::kCoinSpentSignedOut, -int64_t{amount});
}
void DECPurchaseDiamond(int amount) {
    countWhileSignedOut(keys::kDiamondSpentSignedOut, -int64_t{amount});
}
void DECPurchaseHearts(int amount) {
    countWhileSignedOut(keys::kHeartsSpentSignedOut, -int64_t{amount});
}
void ResetPurchaseCoin() { store::setInt(keys::kCoinSpentSignedOut, 0); }
void ResetPurchaseDiamond() { store::setInt(keys::kDiamondSpentSignedOut, 0); }
void ResetPurchaseHearts() { store::setInt(keys::kHeartsSpentSignedOut, 0); }

// Level 3 holds 15 candies, and the upgrade from it costs 150 diamonds.
int getCandyStorage() { return saturate(int64_t{store::getInt(keys::kCandyStorage)} * 5); }
void INCCandyStorage(int amount) { add(keys::kCandyStorage, amount); }
void DECCandyStorage(int amount) {
    add(keys::kCandyStorage, -int64_t{amount});
    clampBelow(keys::kCandyStorage, 1);
}
int getCandyUpgradeDiamond() { return saturate(int64_t{store::getInt(keys::kCandyStorage)} * 50); }
int getHowManyTimeUpgradeCandyStorage() { return store::getInt(keys::kCandyStorage); }

void logSignedOutSpending() {
    if (getPurchaseCoin() > 0) engine::log("getPurchaseCoin = %d", getPurchaseCoin());
    if (getPurchaseDiamond() > 0) engine::log("getPurchaseDiamond = %d", getPurchaseDiamond());
}

// Each counter is reset only after its amount was taken from the balance, because the amount is
// read from that counter. Without the reset the next run would take the same spending again.
void applySignedOutSpending() {
    logSignedOutSpending();
    // A counter of 0 or below (more earned than spent) is left as it is.
    if (getPurchaseCoin() > 0) {
        DECCoin(getPurchaseCoin(), true);
        ResetPurchaseCoin();
    }
    if (getPurchaseDiamond() > 0) {
        DECDiamond(getPurchaseDiamond(), true);
        ResetPurchaseDiamond();
    }
}

namespace {

// Hearts leave the switch and share the final return, so every path gives a key.
const char* owedKey(Owed kind) {
    switch (kind) {
        case Owed::Coins:
            return keys::kOwedCoins;
        case Owed::Diamonds:
            return keys::kOwedDiamonds;
        case Owed::Hearts:
            break;
    }
    return keys::kOwedHearts;
}

}  // namespace

void owe(Owed kind, int amount) {
    if (amount > 0) add(owedKey(kind), amount);
}

// With 30 owed and 10 landing, 20 stays owed and the balance gains 10. An amount above the owed
// one brings owed to 0 and still reaches the balance in full. Hearts remain subject to their cap.
void payOwed(Owed kind, int amount, bool save) {
    const char* key = owedKey(kind);
    // Staged: the balance's own write below commits both together.
    store::setInt(key, std::max(0, store::getInt(key) - std::max(0, amount)));
    switch (kind) {
        case Owed::Coins:
            INCCoin(amount, save);
            break;
        case Owed::Diamonds:
            INCDiamond(amount, save);
            break;
        case Owed::Hearts:
            INCHearts(amount, save);
            break;
    }
}

// Pays the full sum of each kind in one go, which leaves nothing owed, so a second call adds
// nothing. Passing false keeps this from starting a cloud save.
void payAllOwed() {
    for (Owed kind : {Owed::Coins, Owed::Diamonds, Owed::Hearts}) {
        const int owed = store::getInt(owedKey(kind));
        if (owed > 0) payOwed(kind, owed, false);
    }
}
