#include "tournament/tournament_ranking.h"

#include <algorithm>
#include <cstdio>
#include <numeric>

#include "core/globals.h"
#include "core/store.h"
#include "core/timer_slots.h"
#include "engine/log.h"
#include "engine/random.h"
#include "events/event_registry.h"
#include "events/signature_dish.h"
#include "online/data_save.h"
#include "online/record_fields.h"
#include "tournament/tournament_keys.h"
#include "tournament/tournament_state.h"

namespace {

constexpr int kPrizePlaces = 6;

struct PlacePrizes {
    std::vector<int> codes, amounts;
};
// clang-format off
const PlacePrizes kBasePrizes[kPrizePlaces] = {
    {{5, 4, 7, 8, 1, 2, 10}, {1, 1, 1, 1, 1, 1, 30}},
    {{9, 5, 4, 10},          {1, 1, 1, 30}},
    {{9, 5, 10},             {1, 1, 30}},
    {{9},                    {1}},
    {{9},                    {1}},
    {{9},                    {1}},
};
// clang-format on

void setPrize(int place, int position, int code, int amount) {
    auto& codes = TRMGiftList[place - 1];
    auto& amounts = TRMGiftListReward[place - 1];
    if (position < 1 || position > int(codes.size())) return;
    codes[position - 1] = code;
    amounts[position - 1] = amount;
}

void rebuildPrizeTables() {
    for (int p = 0; p < int(TRMGiftList.size()); ++p) {
        TRMGiftList[p].clear();
        TRMGiftListReward[p].clear();
    }
    for (int p = 0; p < kPrizePlaces; ++p) {
        TRMGiftList[p] = kBasePrizes[p].codes;
        TRMGiftListReward[p] = kBasePrizes[p].amounts;
    }
    if (isEventActive(events::kSignatureDish, false) && getTimerStatus(kSlotSignatureDish)) {
        setPrize(1, 3, 13, getSDEIngredientEarnable(1));
        setPrize(2, 2, 14, getSDEIngredientEarnable(2));
        setPrize(3, 1, 15, getSDEIngredientEarnable(3));
    }
    if (isEventActive(events::kDeliveryBox, false) && engine::Random::get().uniformInt(0, 3) == 1) {
        setPrize(1, 2, 18, 3);
        setPrize(2, 2, 20, 2);
    }
}

}  // namespace

void shortTRMMAP() {
    WhichTournamentGroup = GetUserTRMGroup();
    WhichTournamentStarted = GetUserTRMRunning();
    WhichTournamentReach = GetUserTRMReach();
    if (tournamentSeasonEndDue()) IsTournamentCompleted = true;
    if (WhichTournamentStarted < 1 || WhichTournamentGroup < 1) return;

    struct Member {
        std::string id;
        int score;
    };
    std::vector<Member> members;
    const std::string running = getStringForEnum(1, kFieldLeagueRunning);
    const std::string group = getStringForEnum(1, kFieldLeagueGroup);
    const std::string score = leagueScoreField(WhichTournamentStarted);
    for (const auto& [key, record] : LBUserDetailsNew) {
        if (!record.count(running) || !record.count(group)) continue;
        if (recordLeagueValue(record, running) != WhichTournamentStarted ||
            recordLeagueValue(record, group) != WhichTournamentGroup)
            continue;
        auto id = record.find(getStringForEnum(1, 0));
        members.push_back(
            {id == record.end() ? std::string() : id->second, recordLeagueValue(record, score)});
    }
    // Highest score first; equal scores by player id. Left to the user map's
    // own order, a tie would follow the hash map's layout, which changes when
    // the listener rebuilds the map: the place shown and the place paid or
    // promoted could differ between two calls.
    std::sort(members.begin(), members.end(), [](const Member& a, const Member& b) {
        return a.score != b.score ? a.score > b.score : a.id < b.id;
    });

    UserTRMIDLocal.clear();
    UserTRMScore.clear();
    UserTRMMAPLocal.clear();
    for (const Member& m : members) {
        UserTRMIDLocal.push_back(m.id);
        UserTRMScore.push_back(m.score);
        auto it = LBUserDetailsNew.find(m.id);
        if (it != LBUserDetailsNew.end()) UserTRMMAPLocal.push_back(it->second);
    }
    // A player not in the list has no place: an old place (of an earlier
    // season) kept here would be paid and promoted for a season not played.
    UserTRMRank = 0;
    for (std::size_t i = 0; i < UserTRMMAPLocal.size(); ++i) {
        auto id = UserTRMMAPLocal[i].find(getStringForEnum(1, 0));
        if (id != UserTRMMAPLocal[i].end() && id->second == UserID) {
            UserTRMRank = int(i) + 1;
            break;
        }
    }
    rebuildPrizeTables();
}

int tournamentNewLeague(int reach, int rank, int members) {
    // No place in the group (rank 0, an empty list or a place past its end)
    // moves nothing: a placing of 0 or 100 made up for it would promote or
    // demote a player whose place is unknown.
    if (rank < 1 || members < 1 || rank > members) return reach;
    const int placing = int(float(rank) / float(members) * 100.0f);
    if (reach <= kLeagueCount - 1 && placing <= 20) return reach + 1;
    if (reach >= 2 && placing >= 80) return reach - 1;
    return reach;
}

GiftList tournamentPrizesOf(int place) {
    GiftList prizes;
    if (place < 1 || place > kPrizePlaces) return prizes;
    const auto& codes = TRMGiftList[place - 1];
    const auto& amounts = TRMGiftListReward[place - 1];
    for (std::size_t i = 0; i < codes.size() && i < amounts.size(); ++i)
        prizes.push_back({codes[i], amounts[i]});
    return prizes;
}

// Stages the prizes of UserTRMRank as pending, once per season end; the
// caller commits them with the season's end.
static void stageTournamentPrizes() {
    if (WhichTournamentStarted < 1 || hasPendingTournamentPrizes()) return;
    if (store::getInt(keys::kTRMSeasonMonth) == keys::kTRMSeasonEnded) return;
    const GiftList prizes = tournamentPrizesOf(UserTRMRank);
    for (std::size_t i = 0; i < prizes.size(); ++i) {
        store::setInt(keys::trmPrizeCode(int(i)), prizes[i].code);
        store::setInt(keys::trmPrizeAmount(int(i)), prizes[i].count);
    }
    store::setInt(keys::kTRMPrizeCount, int(prizes.size()));
}

GiftList pendingTournamentPrizes() {
    GiftList prizes;
    const int n = std::clamp(store::getInt(keys::kTRMPrizeCount), 0, 10);
    for (int i = 0; i < n; ++i)
        prizes.push_back(
            {store::getInt(keys::trmPrizeCode(i)), store::getInt(keys::trmPrizeAmount(i))});
    return prizes;
}

bool hasPendingTournamentPrizes() { return store::getInt(keys::kTRMPrizeCount) > 0; }

GiftList takePendingTournamentPrizes() {
    const GiftList prizes = pendingTournamentPrizes();
    // The goods and the cleared claim reach the disk in one commit, the frame's.
    for (const Gift& prize : prizes) creditGift(prize.code, prize.count);
    store::setInt(keys::kTRMPrizeCount, 0);
    return prizes;
}

bool tournamentSeasonEndRecorded() {
    return store::getInt(keys::kTRMSeasonMonth) == keys::kTRMSeasonEnded;
}

bool tournamentSeasonEndUnsent() {
    return tournamentSeasonEndRecorded() && GetUserTRMRunning() >= 1;
}

bool resendTournamentSeasonEnd() {
    if (!tournamentSeasonEndUnsent()) return false;
    engine::log("Tournament: the season's end is not in the record yet; sent again");
    // The place and the group's size come from the record as it still stands,
    // so the new league is the one the first write carried.
    shortTRMMAP();
    completeTournament();
    return true;
}

void completeTournament() {
    if (WhichTournamentStarted < 1) return;
    const bool ended = tournamentSeasonEndRecorded();
    if (!ended) {
        // The prizes of the place and the season's end are one commit (the
        // frame's), so a restart finds either neither or both and pays once.
        stageTournamentPrizes();
        store::setInt(keys::kTRMSeasonMonth, keys::kTRMSeasonEnded);
    }
    const int reach =
        tournamentNewLeague(WhichTournamentReach, UserTRMRank, int(UserTRMMAPLocal.size()));
    std::vector<std::string> names;
    for (int i = kFieldLeagueGroup; i <= kFieldFirstLeagueScore + kLeagueCount - 1; ++i)
        names.push_back(getStringForEnum(1, i));
    std::vector<std::string> values(names.size(), "0");
    values[2] = std::to_string(std::clamp(reach, 1, kLeagueCount));
    // The records hear of the new league once the season's end and its
    // prizes are on disk: a restart before never finds the place forgotten
    // with its prizes unpaid.
    store::whenSaved(
        [user = UserID, names, values] { DataSave::LBUpdateUser(user, names, values); });
    WhichTournamentReach = WhichTournamentStarted = WhichTournamentGroup = 0;
    IsTournamentCompleted = false;
    resetTournamentSends();
}
