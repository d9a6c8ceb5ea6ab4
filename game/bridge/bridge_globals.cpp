/*
 * Defines the bridge's shared state and hands one function that puts all of it back to its
 * starting values to a StateReset object. A global added here needs its line in that function too.
 */
#include "bridge/bridge_globals.h"

#include "core/game_state.h"

bool IsSignInRunning = false;
bool isSignInSetupDone = false;
bool isGoogleSignInDone = false;
std::string CurrentVersion;
bool IsUpdateCompulsary = false;
bool IsFullAdDisplayed = false;
bool isMAPValueChange = false;
bool IsLbDataFirstTimeFromListener = false;
bool isDownloadStart = false;
bool isDownloadCancel = false;
int DW_Percentage = 0;

namespace {

// Every one of them starts false, empty or 0.
void resetBridgeGlobals() {
    IsSignInRunning = isSignInSetupDone = isGoogleSignInDone = false;
    CurrentVersion.clear();
    IsUpdateCompulsary = IsFullAdDisplayed = isMAPValueChange = false;
    IsLbDataFirstTimeFromListener = isDownloadStart = isDownloadCancel = false;
    DW_Percentage = 0;
}

// Defined below the globals, so they are initialised before it.
const StateReset kReset(&resetBridgeGlobals);

}  // namespace
