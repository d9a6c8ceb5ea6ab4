#include "bridge/bridge_globals.h"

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
