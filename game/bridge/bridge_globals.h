#pragma once

#include <string>

// State the host bridge owns: written by the host callbacks (always on the
// game thread, see android_jni.h) and read by the screens in their update.
extern bool IsSignInRunning;    // a sign-in request is pending
extern bool isSignInSetupDone;  // the host's sign-in service is ready
extern bool isGoogleSignInDone;
extern std::string CurrentVersion;  // the app version text the host reported
extern bool IsUpdateCompulsary;
extern bool IsFullAdDisplayed;  // the host's last interstitial report
extern bool isMAPValueChange;   // a listener delivery changed a record map
extern bool IsLbDataFirstTimeFromListener;
extern bool isDownloadStart;  // a pack download is under way
extern bool isDownloadCancel;
extern int DW_Percentage;  // pack-download progress, 0 to 100
