/*
 * Keeps the net spending of coins and diamonds in settings-store counters whose names are put
 * together on demand from the balance, the progress owner and the device tag. A change moves a
 * pending and a running counter together, and the running ones are handed out as entries for the
 * cloud document. The table kCounted decides which balances take part, and its order pairs the
 * entries' keys with their values.
 */
#include "online/cloud_spending.h"

#include <array>
#include <cinttypes>
#include <cstdio>

#include "core/currency.h"
#include "core/store.h"
#include "core/store_keys.h"
#include "engine/clock.h"
#include "engine/file_utils.h"
#include "engine/random.h"
#include "engine/settings_store.h"
#include "online/online_keys.h"

namespace cloudSpending {
namespace {

struct Counted {
    const char* balance;
    const char* pending;
};
// clang-format off
constexpr std::array<Counted, 2> kCounted = {{
    {keys::kCoin,    keys::kCoinSpentSignedOut},
    {keys::kDiamond, keys::kDiamondSpentSignedOut},
}};
// clang-format on

const Counted* find(const std::string& balanceKey) {
    for (const Counted& c : kCounted)
        if (balanceKey == c.balance) return &c;
    return nullptr;
}

void add(const std::string& key, int64_t amount) {
    // Summed in 64 bits before saturate: 2000000000 + 500000000 would overflow an int.
    store::setInt(key, saturate(int64_t{store::getInt(key)} + amount));
}

engine::SettingsStore& db() { return *engine::SettingsStore::getInstance(); }

std::string accountCounterKey(const std::string& balanceKey) {
    const std::string owner = db().getStringForKey(keys::kProgressOwner);
    // Without a progress owner there is no running counter: count then moves the pending one
    // alone, and accountCounter gives 0.
    if (owner.empty()) return "";
    return keys::kAccountSpentPrefix + owner + "_" + balanceKey;
}

// Made once: the data folder, the clock and a random draw, so two devices of
// one account (or two data folders on one machine) never share an entry.
std::string deviceTag() {
    std::string tag = db().getStringForKey(keys::kDeviceTag);
    if (tag.empty()) {
        const std::string seed = engine::FileUtils::getInstance()->getWritablePath() + "|" +
                                 std::to_string(engine::wallTime()) + "|" +
                                 std::to_string(engine::Random::get().deviceSeed());
        tag = digest(seed);
        db().setStringForKey(keys::kDeviceTag, tag);
    }
    return tag;
}

std::string documentKey(const std::string& balanceKey) {
    return keys::kDeviceSpentPrefix + deviceTag() + "_" + balanceKey;
}

}  // namespace

std::string digest(const std::string& text) {
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ull;
    }
    // Always 16 hex digits, padded with zeros, so 24 bytes hold it with its terminator. Digests
    // are stored, so other constants or another format would no longer give the text a device
    // already holds.
    char buf[24];
    std::snprintf(buf, sizeof buf, "%016" PRIx64, h);
    return buf;
}

bool isCountedBalance(const std::string& key) { return find(key) != nullptr; }

const char* pendingKey(const std::string& balanceKey) {
    const Counted* c = find(balanceKey);
    return c ? c->pending : nullptr;
}

void count(const std::string& balanceKey, int64_t spent) {
    const Counted* c = find(balanceKey);
    if (!c || spent == 0) return;
    add(c->pending, spent);
    const std::string running = accountCounterKey(balanceKey);
    if (!running.empty()) add(running, spent);
}

int accountCounter(const std::string& balanceKey) {
    const std::string running = accountCounterKey(balanceKey);
    return running.empty() ? 0 : store::getInt(running);
}

void forgetAccount() {
    for (const Counted& c : kCounted) {
        // The name is built from the stored progress owner, so this has to run before that owner
        // is deleted. The pending counters stay.
        const std::string running = accountCounterKey(c.balance);
        if (!running.empty()) db().deleteValueForKey(running);
    }
}

std::vector<std::string> documentKeys() {
    std::vector<std::string> out;
    for (const Counted& c : kCounted) out.push_back(documentKey(c.balance));
    return out;
}

std::vector<int> documentValues() {
    std::vector<int> out;
    for (const Counted& c : kCounted) out.push_back(accountCounter(c.balance));
    return out;
}

std::optional<std::string> counterOf(const std::string& entry) {
    if (!entry.starts_with(keys::kDeviceSpentPrefix)) return std::nullopt;
    // The prefix alone makes an entry a counter; one that matches none of this device's entries
    // gives the empty string.
    for (const Counted& c : kCounted)
        if (entry == documentKey(c.balance)) return std::string(c.balance);
    return std::string();
}

}  // namespace cloudSpending
