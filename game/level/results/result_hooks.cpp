#include "level/results/result_hooks.h"

#include "core/hooks.h"
#include "engine/log.h"

namespace {

ResultHooks makeDefaults() {
    ResultHooks h;
    h.deliveryBoxTickets = [] {
        engine::log("LevelResults: no delivery box event yet");
        return EventWin{};
    };
    h.signatureDishIngredient = [] {
        engine::log("LevelResults: no signature dish event yet");
        return EventWin{};
    };
    h.birthdayScore = [](int flowers) {
        engine::log("LevelResults: no birthday event for %d flowers", flowers);
    };
    h.candyItems = [](int kind, int count) {
        engine::log("LevelResults: no candy event for %d of kind %d", count, kind);
    };
    h.tournamentScore = [](int tournament, int score) {
        engine::log("LevelResults: no tournament %d for score %d", tournament, score);
    };
    h.rollDiceTokens = [] { engine::log("LevelResults: no roll-the-dice event yet"); };
    h.saveTruckData = [](int truck) {
        engine::log("LevelResults: truck %d document not written, no online services", truck);
    };
    h.updateLeaderboardUser = [](int level, int truck) {
        engine::log("LevelResults: leaderboard reach %d / truck %d not sent", level, truck);
    };
    return h;
}

}  // namespace

ResultHooks& resultHooks() { return hooksOf<ResultHooks, makeDefaults>(); }

void resetResultHooks() { resetHooksOf<ResultHooks, makeDefaults>(); }
