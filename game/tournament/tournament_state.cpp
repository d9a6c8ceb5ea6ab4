#include "tournament/tournament_state.h"

#include <array>
#include <cstdio>

#include "bridge/demo_class.h"
#include "core/game_state.h"
#include "core/progress.h"
#include "core/record_text.h"
#include "core/store.h"
#include "core/store_keys.h"
#include "core/timer_slots.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "engine/random.h"
#include "events/event_registry.h"
#include "online/data_save.h"
#include "online/record_fields.h"
#include "tournament/tournament_keys.h"
#include "tournament/tournament_ranking.h"

int WhichTournamentStarted = 0;
int WhichTournamentGroup = 0;
int WhichTournamentReach = 0;
int UserTRMRank = 0;
bool IsTournamentCompleted = false;

namespace {

constexpr std::array<const char*, kLeagueCount> kLeagueNames{"Apprentice", "Line Cook", "Prep Cook",
                                                             "Sous Chef", "Head Chef"};
constexpr int kMaxScore = 1000000000;

// The total last sent per league, while the host has not reported it back.
std::array<int, kLeagueCount + 1> sentTotals{};

const FieldRecord* ownRecord() {
    auto it = LBUserDetailsNew.find(UserID);
    return it == LBUserDetailsNew.end() ? nullptr : &it->second;
}

// The player's own field, 0 while the map is empty or being rebuilt.
int ownField(int index) {
    if (LBUserDetailsNew.empty() || isUserMAPUpdating) return 0;
    const FieldRecord* own = ownRecord();
    return own ? recordLeagueValue(*own, getStringForEnum(1, index)) : 0;
}

bool fieldEquals(const FieldRecord& record, int index, int value) {
    const std::string name = getStringForEnum(1, index);
    return record.count(name) && recordLeagueValue(record, name) == value;
}

std::string text(int value) { return std::to_string(value); }

int monthOf(int64_t moment) {
    const std::tm t = engine::localTime(moment);
    return (t.tm_year + 1900) * 12 + t.tm_mon + 1;
}

}  // namespace

std::string leagueName(int league) {
    return league >= 1 && league <= kLeagueCount ? kLeagueNames[league - 1] : "";
}

std::string leagueScoreField(int league) {
    return league >= 1 && league <= kLeagueCount ? getStringForEnum(1, 12 + league) : "";
}

int recordLeagueValue(const FieldRecord& record, const std::string& field) {
    return bridge::recordNumber(record, field, 0, kMaxScore);
}

int GetUserTRMGroup() { return ownField(kFieldLeagueGroup); }
int GetUserTRMRunning() { return ownField(kFieldLeagueRunning); }
int GetUserTRMReach() { return ownField(kFieldLeagueReach); }

bool leagueOneGiftDue() {
    if (WhichTournamentStarted != 1) return false;
    const int taken = store::getInt(keys::kTRMGiftGetCount);
    if (taken < 0 || taken >= kLeagueOneMilestones) return false;
    return GetTRMScore(1) >= kLeagueOneMilestonePoints[taken];
}

int GetTRMScore(int league) {
    if (WhichTournamentStarted < 1 || league != WhichTournamentStarted) return 0;
    return ownField(kFieldFirstLeagueScore - 1 + league);
}

int GetTRMGroupMember(int group) {
    int count = 0;
    for (const auto& [id, record] : LBUserDetailsNew)
        if (fieldEquals(record, kFieldLeagueGroup, group) &&
            fieldEquals(record, kFieldLeagueRunning, WhichTournamentReach))
            ++count;
    return count;
}

void activateTournament() {
    if (getReachTruck() < kTournamentReachTruck || !isSignIn) return;
    const bool windowWasOpen = getTimerStatus(kSlotTournament);
    if (!windowWasOpen) {
        const int64_t now = engine::wallTime();
        const int day = engine::localTime(now).tm_mday;
        if (day >= 1 && day <= kTournamentLastOpenDay) {
            const int64_t stamp = now - int64_t(day) * 86400;
            char line[128];
            std::snprintf(line, sizeof line, "=====time %lld-----sec %d------diff %lld",
                          static_cast<long long>(now), day * 86400, static_cast<long long>(stamp));
            engine::log(line);
            store::setSeconds(keys::timerStamp(kSlotTournament), stamp);
            setTimerStatus(kSlotTournament, true);
            setEventActive(events::kTournament, true);
        }
    }
    // A season left from an ended window ends now, whether or not a new
    // window opened in the meantime: the end is not kept over a restart, and
    // a season never ended would carry its league, group and scores into
    // the next window.
    if (tournamentSeasonEndDue()) IsTournamentCompleted = true;
    // An open window leaves the leagues alone: a record still at "0" (made
    // after the window opened) is placed in league 1 at the first call once
    // the window has closed, so it joins from the next window on.
    if (windowWasOpen) return;
    const FieldRecord* own = ownRecord();
    const std::string reach = getStringForEnum(1, kFieldLeagueReach);
    if (own && own->count(reach) && own->at(reach) == "0")
        DataSave::LBUpdateUser(UserID, {reach}, {"1"});
}

void INCTRMScore(int league, int add) {
    if (WhichTournamentStarted < 1 || LBUserDetailsNew.empty() || isUserMAPUpdating ||
        !demoClass::CheckInternetConnection())
        return;
    const FieldRecord* own = ownRecord();
    if (!own || league != WhichTournamentStarted || IsTournamentCompleted) {
        UserTRMScoreCount = 0;
        return;
    }
    const std::string field = leagueScoreField(league);
    int old = recordLeagueValue(*own, field);
    // The host has not reported the last send back yet: build on it, or
    // the second of two quick sends would overwrite the first level's score.
    if (sentTotals[league] > old) old = sentTotals[league];
    const int total = add > kMaxScore - old ? kMaxScore : old + (add > 0 ? add : 0);
    DataSave::LBUpdateUser(UserID, {field}, {text(total)});
    sentTotals[league] = total;
    UserTRMScoreCount = 0;
}

void resetTournamentSends() { sentTotals.fill(0); }

namespace {
const StateReset kReset([] {
    WhichTournamentStarted = WhichTournamentGroup = WhichTournamentReach = 0;
    UserTRMRank = 0;
    IsTournamentCompleted = false;
    resetTournamentSends();
});
}  // namespace

bool checkTournamentWindow() {
    if (!getTimerStatus(kSlotTournament)) {
        // Closed by another screen: a season still played in it ends too.
        if (tournamentSeasonEndDue()) IsTournamentCompleted = true;
        return false;
    }
    if (getSavedTimeCommon(kSlotTournament) < double(kTournamentWindowSeconds)) return true;
    setTimerStatus(kSlotTournament, false);
    IsTournamentCompleted = true;
    return false;
}

int64_t tournamentSecondsLeft() {
    if (!getTimerStatus(kSlotTournament)) return 0;
    const double left = double(kTournamentWindowSeconds) - getSavedTimeCommon(kSlotTournament);
    return left > 0 ? int64_t(left) : 0;
}

int tournamentWindowMonth() {
    if (!getTimerStatus(kSlotTournament)) return 0;
    const int64_t stamp = store::getSeconds(keys::timerStamp(kSlotTournament));
    if (stamp <= 0) return 0;
    // The stamp sits on the last day before the window's month; a day and a
    // half later is inside that month whatever the hour of the opening.
    return monthOf(stamp + 129600);
}

int chooseTournamentGroup() {
    for (int group = 1; group <= kTournamentGroups; ++group)
        if (GetTRMGroupMember(group) < kTournamentGroupSize) return group;
    return engine::Random::get().uniformInt(1, kTournamentGroups);
}

void joinTournament() {
    const int group = chooseTournamentGroup();
    std::vector<std::string> names;
    for (int i = kFieldLeagueGroup; i <= kFieldFirstLeagueScore + kLeagueCount - 1; ++i)
        names.push_back(getStringForEnum(1, i));
    std::vector<std::string> values = {text(group), text(WhichTournamentReach),
                                       text(WhichTournamentReach)};
    values.resize(names.size(), "0");
    DataSave::LBUpdateUser(UserID, names, values);
    const int reach = WhichTournamentReach;
    shortTRMMAP();
    WhichTournamentReach = reach;
    WhichTournamentStarted = reach;
    WhichTournamentGroup = group;
    IsTournamentCompleted = false;
    resetTournamentSends();
    store::setInt(keys::kTRMGiftGetCount, 0);
    store::setInt(keys::kTRMSeasonMonth, tournamentWindowMonth());
}

bool tournamentSeasonEndDue() {
    if (GetUserTRMRunning() < 1) return false;
    const int season = store::getInt(keys::kTRMSeasonMonth);
    if (season == keys::kTRMSeasonEnded) return false;
    if (IsTournamentCompleted) return true;
    if (!getTimerStatus(kSlotTournament)) return true;
    return season != 0 && season != tournamentWindowMonth();
}
