/*
 * Keeps timer slots and the older energy grant in the store as wall-clock moments, so time goes on
 * counting while the game is closed. A slot holds a stamp in seconds and the same moment as local
 * date fields; elapsed time comes from the stamp, and the fields serve only to rebuild a stamp
 * that is unset. Asking for the elapsed time can itself write to the store.
 */
#include "core/timer_slots.h"

#include <cstdint>
#include <ctime>
#include <limits>

#include "core/globals.h"
#include "core/store.h"
#include "core/store_keys.h"
#include "engine/clock.h"

namespace {

// Stamps are whole seconds since 1970 in 64 bits, so they stay right after
// 2038. A zeroed or negative stamp is rebuilt from the stored local time.
bool stampIsUnset(int64_t stamp) { return stamp <= 0; }

void writeStamp(int slot, int64_t now) { store::setSeconds(keys::timerStamp(slot), now); }

// The year is left to the caller, which lets restampKeepingYear share this. Months are stored as
// in std::tm, 0 to 11.
void writeLocalFieldsFromMonth(int slot, const std::tm& t) {
    store::setInt(keys::timerMonth(slot), t.tm_mon);
    store::setInt(keys::timerDay(slot), t.tm_mday);
    store::setInt(keys::timerHour(slot), t.tm_hour);
    store::setInt(keys::timerMin(slot), t.tm_min);
    store::setInt(keys::timerSec(slot), t.tm_sec);
}

// The stored local time of the slot, in the present's daylight-saving state.
int64_t rebuildFromFields(int slot, int64_t now) {
    std::tm t = engine::localTime(now);
    t.tm_year = store::getInt(keys::timerYear(slot));
    t.tm_mon = store::getInt(keys::timerMonth(slot));
    t.tm_mday = store::getInt(keys::timerDay(slot));
    t.tm_hour = store::getInt(keys::timerHour(slot));
    t.tm_min = store::getInt(keys::timerMin(slot));
    t.tm_sec = store::getInt(keys::timerSec(slot));
    return engine::makeTime(t);
}

}  // namespace

void SaveTimeCommon(int slot) {
    const int64_t now = engine::wallTime();
    const std::tm t = engine::localTime(now);
    store::setInt(keys::timerYear(slot), t.tm_year);
    writeLocalFieldsFromMonth(slot, t);
    writeStamp(slot, now);
    setTimerStatus(slot, true);
}

double getSavedTimeCommon(int slot) {
    const int64_t now = engine::wallTime();
    int64_t stamp = store::getSeconds(keys::timerStamp(slot));
    if (stampIsUnset(stamp)) {
        stamp = rebuildFromFields(slot, now);
        writeStamp(slot, stamp);
        // Fields never written rebuild to 1899: treat like a stamp in the
        // future, so the slot starts now.
        if (stamp <= 0) stamp = std::numeric_limits<int64_t>::max();
    }
    // Restarting goes through SaveTimeCommon, so this read also rewrites the local fields and sets
    // the running flag. Otherwise a stamp of 1000 read at 1300 gives 300.
    if (stamp > now) {
        SaveTimeCommon(slot);
        return 0;
    }
    return static_cast<double>(now - stamp);
}

void setTimerStatus(int slot, bool on) {
    // Only the stamp is cleared. The local fields stay, and the next getSavedTimeCommon rebuilds
    // the stamp from them.
    if (!on) store::setSeconds(keys::timerStamp(slot), 0);
    store::setBool(keys::timerShow(slot), on);
}

bool getTimerStatus(int slot) { return store::getBool(keys::timerShow(slot)); }

// The kept year matters only when the stamp is later unset and has to be rebuilt from the fields.
void restampKeepingYear(int slot) {
    const int64_t now = engine::wallTime();
    writeLocalFieldsFromMonth(slot, engine::localTime(now));
    writeStamp(slot, now);
}

// Stores the grant's length and its starting moment; the two energy flags are not touched here.
void setEnergyTime(int seconds) {
    const std::tm t = engine::localTime(engine::wallTime());
    store::setInt(keys::kEnergyTime, seconds);
    store::setInt(keys::kEnergyMonth, t.tm_mon);
    store::setInt(keys::kEnergyDay, t.tm_mday);
    store::setInt(keys::kEnergyHour, t.tm_hour);
    store::setInt(keys::kEnergyMin, t.tm_min);
    store::setInt(keys::kEnergySec, t.tm_sec);
}

int getEnergyTime() { return store::getInt(keys::kEnergyTime); }

bool IsUnlimitedEnergy() { return store::getBool(keys::kUnlimitedEnergyAvailable); }

int getEnergyShowTime(int limit) {
    const int64_t now = engine::wallTime();
    // The older keys hold no year: the grant is taken to be in this year.
    std::tm t = engine::localTime(now);
    t.tm_mon = store::getInt(keys::kEnergyMonth);
    t.tm_mday = store::getInt(keys::kEnergyDay);
    t.tm_hour = store::getInt(keys::kEnergyHour);
    t.tm_min = store::getInt(keys::kEnergyMin);
    t.tm_sec = store::getInt(keys::kEnergySec);
    double elapsed = static_cast<double>(now - engine::makeTime(t));
    // A negative elapsed time, as when a December grant is read in January, ends the grant just as
    // running past its length does.
    if (elapsed < 0 || elapsed > getEnergyTime()) {
        store::setInt(keys::kEnergyTime, 0);
        store::setBool(keys::kEnergyTimerActive, false);
        store::setBool(keys::kUnlimitedEnergyAvailable, false);
        elapsed = 0;
    }
    // With limit 1800 and 300 s elapsed, 1500 is left. When the grant was just ended above,
    // elapsed is 0 and the whole limit comes back, so the flags, not this number, tell whether it
    // still runs.
    const int left = limit - static_cast<int>(elapsed);
    return left < 0 ? 0 : left;
}
