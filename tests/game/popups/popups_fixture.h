#pragma once

#include <ctime>
#include <string>

#include "core/globals.h"
#include "core/store.h"
#include "engine/clock.h"
#include "engine/settings_store.h"
#include "game/hub/hub_fixture.h"

namespace popupstest {

// Local noon of a calendar date.
inline int64_t noon(int year, int month, int day) {
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = 12;
    t.tm_isdst = -1;
    return engine::makeTime(t);
}
inline int64_t at(int year, int month, int day, int hour, int minute, int second) {
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    t.tm_isdst = -1;
    return engine::makeTime(t);
}

// The hub's test set-up with the player's sound on and no membership.
class PopupsTest : public hubtest::HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        music = effects = 1.0f;
        LanguageID = 0;
    }
    void TearDown() override {
        LanguageID = 0;
        IsSubscriptionActive = false;
        HubTest::TearDown();
    }

    template <class T>
    T* open() {
        T* popup = T::create();
        add(popup);
        return popup;
    }
    // Waits out an entry animation.
    void settle(float seconds = 1.5f) { runFor(seconds); }
};

}  // namespace popupstest
