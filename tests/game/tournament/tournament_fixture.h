#pragma once

#include <string>
#include <vector>

#include "core/key_progress.h"
#include "core/progress.h"
#include "core/store.h"
#include "core/timer_slots.h"
#include "engine/clock.h"
#include "events/event_registry.h"
#include "game/online/online_fixture.h"
#include "online/record_fields.h"
#include "online/record_writes.h"
#include "tournament/tournament_keys.h"
#include "tournament/tournament_ranking.h"
#include "tournament/tournament_state.h"

namespace trmtest {

// A signed-in player of truck 5 on the sandbox leaderboard, with other
// players seeded into groups; the clock on a chosen day of March 2024.
class TournamentTest : public onlinetest::OnlineTest {
protected:
    static constexpr const char* kMe = "chef.me";

    void SetUp() override {
        OnlineTest::SetUp();
        for (int t = 1; t <= 5; ++t) {
            setTruckStatus(t, 1);
            if (t < 5)
                for (int level = 1; level <= getTruckLevels(t); ++level)
                    setLevelKeyAnim(t, level, 3);
        }
        setReachLevel(5, 1);
    }
    // The moment of that day of March 2024 (local time).
    static int64_t march(int day, int hour, int minute = 0, int month = 3) {
        std::tm t{};
        t.tm_year = 124;
        t.tm_mon = month - 1;
        t.tm_mday = day;
        t.tm_hour = hour;
        t.tm_min = minute;
        t.tm_isdst = -1;
        return engine::makeTime(t);
    }
    void at(int64_t moment) { clock().setNow(moment); }

    void host(const std::string& line) {
        std::string error;
        ASSERT_TRUE(sandbox->command(line, error)) << error;
    }

    // Signs in, opens the listeners and lets the own record get its league
    // fields; then the window opens as the event list would open it.
    void boot() {
        signInAs(kMe);
        DataSave::LBSetBothListener();
        frames(20);
        ASSERT_TRUE(LBUserDetailsNew.count(kMe)) << "the own record arrived";
        activateTournament();
        frames(6);
        ASSERT_EQ(GetUserTRMReach(), 1) << "a new player starts in league 1";
        shortTRMMAP();
    }

    // Joins league WhichTournamentReach and lets the host report it back.
    void join() {
        joinTournament();
        frames(6);
        shortTRMMAP();
    }

    // The own score field set on the host, reported back.
    void ownScore(int league, int score) {
        host("record user " + std::string(kMe) + " " + leagueScoreField(league) + "=" +
             std::to_string(score));
        frames(4);
        shortTRMMAP();
    }

    std::vector<std::string> lastUpdate() const {
        auto all = argsOf("LBUpdateUser");
        return all.empty() ? std::vector<std::string>{} : all.back();
    }
    std::string ownField(const std::string& name) const {
        auto it = LBUserDetailsNew.find(kMe);
        if (it == LBUserDetailsNew.end() || !it->second.count(name)) return "";
        return it->second.at(name);
    }
};

}  // namespace trmtest
