#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What this device changed of an account's coins and diamonds, counted so
// that a "GlobalData" merge takes off the cloud's balance exactly what the
// cloud has not heard of yet, whichever device wrote last and whether or
// not a write was answered or landed.
//
// Every change is counted twice: in the pending counter of the balance
// ("HGameCoinUpdateNew1", "HGameDiamondUpdateNew1": spent minus earned since
// the cloud last showed this device's counters) and in a running counter of
// the account whose progress the device holds ("CloudSpent_<digest>_<key>",
// never reset). "GlobalData" carries the running counters as this device's
// entries ("SpentOn_<device>_<key>"), written with the balances they belong
// to, so a delivered document says how much of this device's spending its
// balance already holds. Older readers ignore those entries.
namespace cloudSpending {

// A digest of a text (an account id): the device keeps the digest, not the id.
std::string digest(const std::string& text);

// Coins and diamonds travel with counters; every other key merges as before.
bool isCountedBalance(const std::string& key);
// The pending counter of a counted balance (null for any other key).
const char* pendingKey(const std::string& balanceKey);

// A change of a counted balance: positive amounts spent, negative earned.
void count(const std::string& balanceKey, int64_t spent);

// The running counter of the account whose progress the device holds (0
// when it holds nobody's).
int accountCounter(const std::string& balanceKey);

// The running counters of the account whose progress the device holds are
// dropped (its documents were deleted).
void forgetAccount();

// This device's entries in "GlobalData" (made once per device) and their
// values, in the order of the counted balances.
std::vector<std::string> documentKeys();
std::vector<int> documentValues();

// What a delivered "GlobalData" key is: this device's entry of a counted
// balance (that balance's key), another device's entry (""), or no counter
// entry at all (nullopt).
std::optional<std::string> counterOf(const std::string& entry);

}  // namespace cloudSpending
