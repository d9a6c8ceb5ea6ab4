#pragma once

#include <optional>
#include <string>
#include <vector>

// The native callbacks of the host bridge class AndroidJNI, as plain
// functions the hosts call (the JNI adapter, the sandbox host).
//
// They may be called from any thread. Each copies its arguments and posts
// the work to engine::GameThreadQueue, so globals, maps and settings-store
// keys change on the game thread at the start of the next frame; the busy
// flags are still set around every map rebuild for the readers. The two
// callbacks that answer the host (AndroidJNI_getDownloadPercentage,
// AndroidJNI_isSoundFIleExist) compute the answer on the calling thread.

// A Java string that may be null, and the array shapes the host sends.
using HostText = std::optional<std::string>;
using HostTextArray = std::vector<HostText>;
// Element i is the array of field names (or values) of record i.
using HostRecordArray = std::vector<HostTextArray>;

// --- Purchases ---------------------------------------------------------------
// True when the report is done with: a bought product is durable in the
// settings store (or the text names nothing to keep). False when the store
// cannot make it durable: the host keeps the purchase unfinished and
// delivers it again.
bool AndroidJNI_InAppPurchased(const HostText& text);
void AndroidJNI_InAppPriceListCallback(const HostTextArray& ids, const HostTextArray& prices);
void AndroidJNI_IsSubscription(bool active);

// --- Videos and interstitials ----------------------------------------------------
void AndroidJNI_getReward();
void AndroidJNI_videoFailCallback();
void AndroidJNI_isIntertialAdReadyToDisplay(bool ready);
void AndroidJNI_FullAdClosedCallback();
void AndroidJNI_isAdLoadFirstTimeAtLevelFromService(bool value);
void AndroidJNI_isRewardedVideoAdDisplayFromService(bool value);
void AndroidJNI_isAdColonyAdAvailable();
void AndroidJNI_AdColonyVideoShown();

// --- Account, remote values, system ------------------------------------------------
void AndroidJNI_SigninSetupDone();
void AndroidJNI_SignInSuccessfully();
void AndroidJNI_SignOutSuccessfully();
void AndroidJNI_SignInCancelOrDone();
void AndroidJNI_GetSignedInAccountName(const HostText& name);
void AndroidJNI_RemoteFullAdInterval(const HostText& value);
// Received and dropped: these values change nothing in play.
void AndroidJNI_RemoteCustomerExtraPatience(const HostText& value);
void AndroidJNI_RemoteLevelHardness(const HostText& value);
void AndroidJNI_RemoteTruckUnlockStar(const HostText& value);
void AndroidJNI_RemoteTruckUnlockDiamond(const HostText& value);
void AndroidJNI_CustomerEntryInterval(const HostText& value);
void AndroidJNI_EasyTruckUnlockStarBy(const HostText& value);
void AndroidJNI_UpdatePriceChange(const HostText& value);
void AndroidJNI_BannerAdShowFlag();
void AndroidJNI_BannerAdHideFlag();
void AndroidJNI_PauseView();
void AndroidJNI_ResumeView();
void AndroidJNI_GetCurrentVersion(const HostText& version);
void AndroidJNI_IsUpdateCompulsory(bool compulsory);
bool AndroidJNI_isSoundFIleExist(const HostText& file);
void AndroidJNI_getMoreAppImgPath(const HostText& path);
void AndroidJNI_getMoreAppBtnImgPath(const HostText& path);
void AndroidJNI_getMoreAppExtras(const HostText& extras);
void AndroidJNI_CamaraCallback();
void AndroidJNI_SingleGalleryCallback();
void AndroidJNI_CamaraCloseCallback();
void AndroidJNI_getMorePath();
void AndroidJNI_isMoreAppShowFromService();
void AndroidJNI_ScaleMyView();
void AndroidJNI_FireBaseExitEventCall();
void AndroidJNI_saveShareCallback();

// --- Account details, leaderboard, teams, chat ----------------------------------------
void AndroidJNI_FBUserDetails(const HostTextArray& names, const HostTextArray& values);
void AndroidJNI_LBUserDetails(const HostTextArray& ids, const HostRecordArray& names,
                              const HostRecordArray& values);
void AndroidJNI_LBUserUpdateDetails(const HostTextArray& ids, const HostRecordArray& names,
                                    const HostRecordArray& values);
void AndroidJNI_LBTeamDetails(const HostTextArray& ids, const HostRecordArray& names,
                              const HostRecordArray& values);
void AndroidJNI_LBTeamUpdateDetails(const HostTextArray& ids, const HostRecordArray& names,
                                    const HostRecordArray& values);
void AndroidJNI_LBTeamRemoveDetails(const HostTextArray& ids);
void AndroidJNI_LBChatDetails(const HostTextArray& ids, const HostRecordArray& names,
                              const HostRecordArray& values);
void AndroidJNI_LBChatUpdateDetails(const HostTextArray& ids, const HostRecordArray& names,
                                    const HostRecordArray& values);
void AndroidJNI_LBChatReadAllHeartReqest(const HostTextArray& ids, const HostRecordArray& names,
                                         const HostRecordArray& values);
void AndroidJNI_LBDataUpdateSuccessCB();
void AndroidJNI_LBDataUpdateFailCB();

// --- Downloads and expansion files ----------------------------------------------------
int AndroidJNI_getDownloadPercentage(const HostText& percent);
void AndroidJNI_downloadFIleSuccess(const HostText& fileName);
void AndroidJNI_DownloadFinishCallback();
void AndroidJNI_downLoadCancelCallback();
void AndroidJNI_getMountFilePath(const HostText& folder);
