/*
 * Holds the flags through which the answers about cloud reads, writes and deletions reach the
 * screens that poll them, and hands their clearing to StateReset.
 */
#include "online/cloud_globals.h"

#include "core/game_state.h"

bool isDataRecoverFail = false;
bool isDataRecoverFailNoDoc = false;
bool isDataReadAllDone = false;
bool isWriteDataDone = false;
bool isWriteDataFail = false;
bool isDataDeleteDone = false;
bool isDataDeleteFail = false;

void clearCloudReports() {
    isDataRecoverFail = isDataRecoverFailNoDoc = isDataReadAllDone = false;
    isWriteDataDone = isWriteDataFail = false;
    isDataDeleteDone = isDataDeleteFail = false;
}

namespace {
const StateReset kReset(&clearCloudReports);
}  // namespace
