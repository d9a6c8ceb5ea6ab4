#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/record_maps.h"

// What the record callbacks hand on to the online services, which install
// these at start (an empty hook does nothing).
namespace bridge {

struct RecordHooks {
    std::function<void()> LBSaveUserFirstTime;
    std::function<void(const std::string& user, const std::vector<std::string>& fields,
                       const std::vector<std::string>& values)>
        LBUpdateUser;
    std::function<void()> setDefaultTRMData;
    // The leaderboard records were read in full (or the listener's first
    // data came): the player's own record is as the host keeps it.
    std::function<void()> ownRecordRead;
    std::function<void(const ChatLines& lines)> LBChatShort;
    std::function<void()> LBDataUpdateSuccessCB;
    std::function<void()> LBDataUpdateFailCB;
};

// Game thread only. By default every hook is empty and the callbacks only log.
RecordHooks& recordHooks();
void resetRecordHooks();

}  // namespace bridge
