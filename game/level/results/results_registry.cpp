#include "level/results/results_registry.h"

#include <string>

#include "core/globals.h"
#include "core/popup_dispatcher.h"
#include "level/results/not_enough_keys.h"
#include "level/results/result_hooks.h"
#include "online/data_save.h"
#include "online/record_fields.h"

namespace {

// The player record's fields of the reached global level and truck.
constexpr int kReachLevelField = 5;
constexpr int kReachTruckField = 6;

}  // namespace

void registerResultsPopups() {
    registerPopupClass("NotEnoughKeys", {[]() -> engine::Node* { return NotEnoughKeys::create(); },
                                         [](engine::Node* popup, const PopupArgs& args) {
                                             static_cast<NotEnoughKeys*>(popup)->PopupEnter(
                                                 args.arg, args.derived, args.flag);
                                         }});
    ResultHooks& hooks = resultHooks();
    hooks.saveTruckData = [](int truck) { DataSave::SaveTruckData(truck); };
    // The won level's reach goes into the player's leaderboard record; the
    // host sends the changed record back through its listener.
    hooks.updateLeaderboardUser = [](int reachLevel, int reachTruck) {
        DataSave::LBUpdateUser(
            UserID, {getStringForEnum(1, kReachLevelField), getStringForEnum(1, kReachTruckField)},
            {std::to_string(reachLevel), std::to_string(reachTruck)});
    };
}
