#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <numeric>
#include <optional>
#include <string>

#include "core/globals.h"
#include "core/progress.h"
#include "core/truck_registry.h"
#include "engine/clock.h"
#include "engine/file_utils.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/settings_store.h"
#include "game/trucks/running_truck.h"
#include "support/harness.h"
#include "support/temp_dir.h"

namespace coretest {

// 2024-03-10 12:00:00 UTC.
constexpr int64_t kStartTime = 1710072000;

// The engine booted headless (fresh store, hand-moved clock) on the game's
// start state (resetGameState runs before every test), plus the globals the
// title screen's common set-up would have filled.
class CoreTest : public engine::testing::HarnessTest {
protected:
    void SetUp() override {
        HarnessTest::SetUp();
        engine::clearLogRing();
        clock().setNow(kStartTime);
        fillTitleGlobals();
    }

    // The truck and world orders and the running truck, as the title's
    // common set-up leaves them.
    static void fillTitleGlobals() {
        TruckSequence.resize(35);
        std::iota(TruckSequence.begin(), TruckSequence.end(), 1);
        WorldSequence.resize(10);
        std::iota(WorldSequence.begin(), WorldSequence.end(), 1);
        trucktest::runTruck(1);
    }

    // The level counts the title screen stores at every start.
    static void storeStandardLevelCounts() {
        for (int truck = 1; truck <= kTruckCount; ++truck) {
            int count = 30;
            if (truck == 1) count = 10;
            if (truck == 2) count = 20;
            for (int forty : {6, 7, 13, 15, 16, 23})
                if (truck == forty) count = 40;
            setTruckLevels(truck, count);
        }
    }
};

// Runs a test body in another time zone and restores the old one.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* tz) {
        if (const char* old = std::getenv("TZ")) old_ = old;
        setenv("TZ", tz, 1);
        tzset();
    }
    ~ScopedTimeZone() {
        if (old_)
            setenv("TZ", old_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> old_;
};

// Seconds since the epoch of a local time in the current zone.
inline int64_t localMoment(int year, int month, int day, int hour, int min, int sec) {
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = min;
    t.tm_sec = sec;
    t.tm_isdst = -1;
    return engine::makeTime(t);
}

}  // namespace coretest
