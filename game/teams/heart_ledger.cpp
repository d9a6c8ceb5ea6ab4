/*
 * Keeps lists of chat keys in the settings store, one comma-ended string per ledger. Lookups and
 * additions both read that string afresh and split it, so no copy stays in memory between calls.
 * An addition then writes the whole list back.
 */
#include "teams/heart_ledger.h"

#include <algorithm>
#include <vector>

#include "core/record_text.h"
#include "engine/log.h"
#include "engine/settings_store.h"

namespace teams {

namespace {

engine::SettingsStore* db() { return engine::SettingsStore::getInstance(); }

std::vector<std::string> keysOf(const char* ledgerKey) {
    std::vector<std::string> keys;
    const std::string text = db()->getStringForKey(ledgerKey);
    // Empty pieces are skipped, so the comma that ends the text adds no key: "a,b," gives a and b.
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find(',', start);
        if (end == std::string::npos) end = text.size();
        if (end > start) keys.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return keys;
}

}  // namespace

bool heartLedgerHas(const char* ledgerKey, const std::string& chatKey) {
    const std::vector<std::string> keys = keysOf(ledgerKey);
    return std::find(keys.begin(), keys.end(), chatKey) != keys.end();
}

bool heartLedgerAdd(const char* ledgerKey, const std::string& chatKey) {
    // Valid ids hold no comma, so every stored key reads back as it was.
    if (!bridge::isValidRecordId(chatKey)) {
        engine::log("Heart ledger %s: chat key of %zu bytes refused", ledgerKey, chatKey.size());
        return false;
    }
    std::vector<std::string> keys = keysOf(ledgerKey);
    if (std::find(keys.begin(), keys.end(), chatKey) != keys.end()) return true;
    keys.push_back(chatKey);
    // New keys go to the back, so the front holds the oldest: with 257 keys the erase drops the
    // first and leaves 256.
    if (keys.size() > kHeartLedgerSize) keys.erase(keys.begin(), keys.end() - kHeartLedgerSize);
    std::string text;
    for (const std::string& k : keys) text += k + ",";
    db()->setStringForKey(ledgerKey, text);
    return true;
}

}  // namespace teams
