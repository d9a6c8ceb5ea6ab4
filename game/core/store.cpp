/*
 * Gives typed access to the settings store, with 0 or false for a key that has no value, and
 * tracks callbacks waiting for a commit. whenSaved counts each one until it starts, and
 * toldLaterWaits reads that count.
 */
#include "core/store.h"

#include <utility>

#include "engine/settings_store.h"

namespace store {

namespace {
engine::SettingsStore& db() { return *engine::SettingsStore::getInstance(); }
}  // namespace

int32_t getInt(const std::string& key) { return db().getIntegerForKey(key, 0); }
bool getBool(const std::string& key) { return db().getBoolForKey(key, false); }
bool hasKey(const std::string& key) { return db().hasKey(key); }
int64_t getSeconds(const std::string& key) {
    return static_cast<int64_t>(db().getDoubleForKey(key, 0));
}

void setInt(const std::string& key, int32_t value) { db().setIntegerForKey(key, value); }
void setBool(const std::string& key, bool value) { db().setBoolForKey(key, value); }

void setSeconds(const std::string& key, int64_t value) {
    db().setDoubleForKey(key, static_cast<double>(value));
}

void flush() { db().flush(); }

namespace {
int waitingTold = 0;       // work handed to whenSaved that has not run yet
bool runningTold = false;  // that work is running now
}  // namespace

void whenSaved(std::function<void()> tell) {
    if (!tell) return;
    ++waitingTold;
    db().whenWritten([tell = std::move(tell)] {
        --waitingTold;
        // Restoring the earlier value instead of false keeps the flag set for an outer callback if
        // another runs inside it.
        const bool outer = runningTold;
        runningTold = true;
        tell();
        runningTold = outer;
    });
}

// With two callbacks queued, the first runs with waitingTold at 1 and still gets false here, so
// its own host calls need not queue behind the second.
bool toldLaterWaits() { return waitingTold > 0 && !runningTold; }

}  // namespace store
