// The native methods of the host bridge class AndroidJNI. Each converts its
// Java arguments and hands them to the game's callback (bridge/android_jni.h),
// which copies them and applies them on the game thread.
#include <jni.h>

#include <memory>

#include "bridge/android_jni.h"
#include "bridge/host_call.h"
#include "engine/host_calls.h"
#include "jni_host_calls.h"
#include "jni_strings.h"

#define BRIDGE_NATIVE(ret, name)     \
    extern "C" JNIEXPORT ret JNICALL \
        Java_com_tindalworks_lanternvalesupperhousedeluxe_AndroidJNI_##name

using jnihost::readRecordArray;
using jnihost::readText;
using jnihost::readTextArray;

// A callback without arguments.
#define BRIDGE_NONE(name) \
    BRIDGE_NATIVE(void, name)(JNIEnv*, jclass) { AndroidJNI_##name(); }
// A callback with one string.
#define BRIDGE_TEXT(name)                                        \
    BRIDGE_NATIVE(void, name)(JNIEnv * env, jclass, jstring s) { \
        AndroidJNI_##name(readText(env, s));                     \
    }
// A callback with one boolean.
#define BRIDGE_BOOL(name) \
    BRIDGE_NATIVE(void, name)(JNIEnv*, jclass, jboolean b) { AndroidJNI_##name(b != 0); }
// A callback with the record shape: ids, per-record field names, per-record values.
#define BRIDGE_RECORDS(name)                                                            \
    BRIDGE_NATIVE(void, name)                                                           \
    (JNIEnv * env, jclass, jobjectArray ids, jobjectArray names, jobjectArray values) { \
        AndroidJNI_##name(readTextArray(env, ids), readRecordArray(env, names),         \
                          readRecordArray(env, values));                                \
    }

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    JNIEnv* env = nullptr;
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) return JNI_ERR;
    auto host = std::make_shared<jnihost::JniHostCalls>(vm);
    // Only this thread sees the app's class loader on a phone.
    for (const char* cls : {bridge::kAppActivity, bridge::kMediaManager, bridge::kAndroidJNI,
                            bridge::kEngineGLView, bridge::kEngineActivity}) {
        host->preloadClass(env, cls);
    }
    engine::HostCalls::install(host);
    return JNI_VERSION_1_6;
}

// --- Purchases ------------------------------------------------------------------
BRIDGE_TEXT(InAppPurchased)
BRIDGE_NATIVE(void, InAppPriceListCallback)
(JNIEnv* env, jclass, jobjectArray ids, jobjectArray prices) {
    AndroidJNI_InAppPriceListCallback(readTextArray(env, ids), readTextArray(env, prices));
}
BRIDGE_BOOL(IsSubscription)

// --- Videos and interstitials ----------------------------------------------------------
BRIDGE_NONE(getReward)
BRIDGE_NONE(videoFailCallback)
BRIDGE_BOOL(isIntertialAdReadyToDisplay)
BRIDGE_NONE(FullAdClosedCallback)
BRIDGE_BOOL(isAdLoadFirstTimeAtLevelFromService)
BRIDGE_BOOL(isRewardedVideoAdDisplayFromService)
BRIDGE_NONE(isAdColonyAdAvailable)
BRIDGE_NONE(AdColonyVideoShown)

// --- Account, remote values, system ---------------------------------------------------
BRIDGE_NONE(SigninSetupDone)
BRIDGE_NONE(SignInSuccessfully)
BRIDGE_NONE(SignOutSuccessfully)
BRIDGE_NONE(SignInCancelOrDone)
BRIDGE_TEXT(GetSignedInAccountName)
BRIDGE_TEXT(RemoteFullAdInterval)
BRIDGE_TEXT(RemoteCustomerExtraPatience)
BRIDGE_TEXT(RemoteLevelHardness)
BRIDGE_TEXT(RemoteTruckUnlockStar)
BRIDGE_TEXT(RemoteTruckUnlockDiamond)
BRIDGE_TEXT(CustomerEntryInterval)
BRIDGE_TEXT(EasyTruckUnlockStarBy)
BRIDGE_TEXT(UpdatePriceChange)
BRIDGE_NONE(BannerAdShowFlag)
BRIDGE_NONE(BannerAdHideFlag)
BRIDGE_NONE(PauseView)
BRIDGE_NONE(ResumeView)
BRIDGE_TEXT(GetCurrentVersion)
BRIDGE_BOOL(IsUpdateCompulsory)
BRIDGE_NATIVE(jboolean, isSoundFIleExist)(JNIEnv* env, jclass, jstring file) {
    return AndroidJNI_isSoundFIleExist(readText(env, file)) ? JNI_TRUE : JNI_FALSE;
}
BRIDGE_TEXT(getMoreAppImgPath)
BRIDGE_TEXT(getMoreAppBtnImgPath)
BRIDGE_TEXT(getMoreAppExtras)
BRIDGE_NONE(CamaraCallback)
BRIDGE_NONE(SingleGalleryCallback)
BRIDGE_NONE(CamaraCloseCallback)
BRIDGE_NONE(getMorePath)
BRIDGE_NONE(isMoreAppShowFromService)
BRIDGE_NONE(ScaleMyView)
BRIDGE_NONE(FireBaseExitEventCall)
BRIDGE_NONE(saveShareCallback)

// --- Account details, leaderboard, teams, chat ------------------------------------------
BRIDGE_NATIVE(void, FBUserDetails)(JNIEnv* env, jclass, jobjectArray names, jobjectArray values) {
    AndroidJNI_FBUserDetails(readTextArray(env, names), readTextArray(env, values));
}
BRIDGE_RECORDS(LBUserDetails)
BRIDGE_RECORDS(LBUserUpdateDetails)
BRIDGE_RECORDS(LBTeamDetails)
BRIDGE_RECORDS(LBTeamUpdateDetails)
BRIDGE_NATIVE(void, LBTeamRemoveDetails)(JNIEnv* env, jclass, jobjectArray ids) {
    AndroidJNI_LBTeamRemoveDetails(readTextArray(env, ids));
}
BRIDGE_RECORDS(LBChatDetails)
BRIDGE_RECORDS(LBChatUpdateDetails)
BRIDGE_RECORDS(LBChatReadAllHeartReqest)
BRIDGE_NONE(LBDataUpdateSuccessCB)
BRIDGE_NONE(LBDataUpdateFailCB)

// --- Downloads and expansion files ----------------------------------------------------
BRIDGE_NATIVE(jint, getDownloadPercentage)(JNIEnv* env, jclass, jstring percent) {
    return AndroidJNI_getDownloadPercentage(readText(env, percent));
}
BRIDGE_TEXT(downloadFIleSuccess)
BRIDGE_NONE(DownloadFinishCallback)
BRIDGE_NONE(downLoadCancelCallback)
BRIDGE_TEXT(getMountFilePath)
