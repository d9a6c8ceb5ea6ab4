// The native methods of the host bridge class AndroidJNI. Each converts its
// Java arguments and hands them to the game's callback (bridge/android_jni.h),
// which copies them and applies them on the game thread.
#include <jni.h>

#include <memory>
#include <string>
#include <vector>

#include "bridge/android_jni.h"
#include "bridge/host_call.h"
#include "engine/host_calls.h"
#include "jni_host_calls.h"
#include "jni_strings.h"
#include "online/cloud_callbacks.h"

// Builds the exported symbol the JVM looks up for a native method: Java_, then the package and
// class with dots turned to underscores, then the method name. BRIDGE_NATIVE(jint,
// getTotalTrucksNum), for instance, ends in AndroidJNI_getTotalTrucksNum. Package, class and
// method must match the Java declaration letter for letter, odd spellings included; a mismatch
// still compiles and shows only when Java calls the method, as an UnsatisfiedLinkError. The jclass
// parameter in the definitions is what JNI passes to static native methods.
#define BRIDGE_NATIVE(ret, name)     \
    extern "C" JNIEXPORT ret JNICALL \
        Java_com_tindalworks_lanternvalesupperhousedeluxe_AndroidJNI_##name

using jnihost::readRecordArray;
using jnihost::readText;
using jnihost::readTextArray;

namespace {

// A null array and an empty one both come out as an empty vector. The numbers are copied into
// storage the vector owns, so nothing has to be released to the JVM and the result may outlive the
// native call.
std::vector<int> readIntArray(JNIEnv* env, jintArray array) {
    std::vector<int> out;
    if (!array) return out;
    const jsize n = env->GetArrayLength(array);
    out.resize(static_cast<std::size_t>(n));
    // The cast treats the vector's ints as jints, which holds while both are 32 bits wide.
    if (n > 0) env->GetIntArrayRegion(array, 0, n, reinterpret_cast<jint*>(out.data()));
    return out;
}

// New local references for the host; null when the JVM is out of memory.
jobjectArray newTextArray(JNIEnv* env, const std::vector<std::string>& texts) {
    jclass stringClass = env->FindClass("java/lang/String");
    if (!stringClass) return nullptr;
    // The slots start null and are filled below. The array is a local reference that the native
    // method returns to Java, so it is not deleted here.
    jobjectArray out = env->NewObjectArray(static_cast<jsize>(texts.size()), stringClass, nullptr);
    env->DeleteLocalRef(stringClass);
    for (std::size_t i = 0; out && i < texts.size(); ++i) {
        jstring s = jnihost::newText(env, texts[i]);
        env->SetObjectArrayElement(out, static_cast<jsize>(i), s);
        // The array holds its own reference to the string. Dropping the local one each round keeps
        // the number of live local references constant, however many texts there are.
        env->DeleteLocalRef(s);
    }
    return out;
}

jintArray newIntArray(JNIEnv* env, const std::vector<int>& values) {
    jintArray out = env->NewIntArray(static_cast<jsize>(values.size()));
    // An empty vector still gives Java a zero-length array; null means only that the allocation
    // failed.
    if (out && !values.empty())
        env->SetIntArrayRegion(out, 0, static_cast<jsize>(values.size()),
                               reinterpret_cast<const jint*>(values.data()));
    return out;
}

}  // namespace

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

// The JVM runs this once, as the library loads, and a return of JNI_ERR makes the load itself
// fail. The classes are cached before the adapter is installed, so the first call the game makes
// through it already finds them.
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    JNIEnv* env = nullptr;
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) return JNI_ERR;
    auto host = std::make_shared<jnihost::JniHostCalls>(vm);
    // Only this thread sees the app's class loader on a phone.
    for (const char* cls : {bridge::kAppActivity, bridge::kMediaManager, bridge::kAndroidJNI,
                            bridge::kEngineGLView, bridge::kEngineActivity}) {
        // A class the app lacks does not stop the load: findClass clears the exception and
        // remembers the class as missing, and later calls on it return defaults.
        host->preloadClass(env, cls);
    }
    engine::HostCalls::install(host);
    return JNI_VERSION_1_6;
}

// --- Purchases ------------------------------------------------------------------
// True once the purchase is durable: only then may the host finish it with
// the store; false leaves it unfinished, so the store delivers it again.
BRIDGE_NATIVE(jboolean, InAppPurchased)(JNIEnv* env, jclass, jstring s) {
    return AndroidJNI_InAppPurchased(readText(env, s)) ? JNI_TRUE : JNI_FALSE;
}
BRIDGE_NATIVE(void, InAppPriceListCallback)
(JNIEnv* env, jclass, jobjectArray ids, jobjectArray prices) {
    // A null element stays in its place as a text without a value, so position i in one array
    // still faces position i in the other.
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
// A record is spread over three arrays by position. With ids {p, q}, names {{a, b}, {a}} and
// values {{1, 2}, {3}}, record p has a=1 and b=2, and q has a=3. Rows may differ in length, and a
// null row arrives as an empty one, so the rows after it keep their index.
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

// --- Cloud documents ---------------------------------------------------------------
BRIDGE_NONE(LoadData)
BRIDGE_NATIVE(void, readDataCallback)
(JNIEnv* env, jclass, jstring account, jstring document, jobjectArray keys, jintArray values) {
    // A null values array reaches the callback as an empty vector, while a null account or
    // document reaches it as a text without a value.
    AndroidJNI_readDataCallback(readText(env, account), readText(env, document),
                                readTextArray(env, keys), readIntArray(env, values));
}
BRIDGE_NONE(readDataFailCallback)
// Two forms, each bound by its argument list (JNI's long names; a short name
// would bind a host's one-argument declaration to the two-argument code):
// (account, document), and an older host's (document).
BRIDGE_NATIVE(void, readDataCallbackNoDocFail__Ljava_lang_String_2Ljava_lang_String_2)
(JNIEnv* env, jclass, jstring account, jstring document) {
    AndroidJNI_readDataCallbackNoDocFail(readText(env, account), readText(env, document));
}
// In a long name, two underscores and the argument types follow the method name; a slash in a type
// becomes _ and a semicolon becomes _2. Ljava/lang/String; thus turns into Ljava_lang_String_2,
// written once here for one string and twice above for two. Changing the Java parameter list means
// changing this name too.
BRIDGE_NATIVE(void, readDataCallbackNoDocFail__Ljava_lang_String_2)
(JNIEnv* env, jclass, jstring document) {
    AndroidJNI_readDataCallbackNoDocFail(readText(env, document));
}
BRIDGE_NONE(readDataAllDoneCallback)
BRIDGE_NONE(writeDataCallbackDone)
BRIDGE_NONE(writeDataCallbackFail)
BRIDGE_NONE(deleteDataCallbackDone)
BRIDGE_NONE(deleteDataCallbackFail)
BRIDGE_NATIVE(jobjectArray, getKeyName)(JNIEnv* env, jclass, jint truck) {
    // A Java method returns one array, so names and values leave through a pair of calls: strings
    // here, ints from getKeyValue. The score and global getters below are split the same way.
    return newTextArray(env, AndroidJNI_getKeyName(truck));
}
BRIDGE_NATIVE(jintArray, getKeyValue)(JNIEnv* env, jclass, jint truck) {
    return newIntArray(env, AndroidJNI_getKeyValue(truck));
}
BRIDGE_NATIVE(jobjectArray, getScoreKeyName)(JNIEnv* env, jclass, jint truck) {
    return newTextArray(env, AndroidJNI_getScoreKeyName(truck));
}
BRIDGE_NATIVE(jintArray, getScoreKeyValue)(JNIEnv* env, jclass, jint truck) {
    return newIntArray(env, AndroidJNI_getScoreKeyValue(truck));
}
BRIDGE_NATIVE(jobjectArray, getGlobalKeyName)(JNIEnv* env, jclass) {
    return newTextArray(env, AndroidJNI_getGlobalKeyName());
}
BRIDGE_NATIVE(jintArray, getGlobalKeyValue)(JNIEnv* env, jclass) {
    return newIntArray(env, AndroidJNI_getGlobalKeyValue());
}
BRIDGE_NATIVE(jboolean, checkTruckLoadedOnce)(JNIEnv*, jclass, jint truck) {
    return AndroidJNI_checkTruckLoadedOnce(truck) ? JNI_TRUE : JNI_FALSE;
}
BRIDGE_NATIVE(jboolean, checkTruckScoreLoadedOnce)(JNIEnv*, jclass, jint truck) {
    return AndroidJNI_checkTruckScoreLoadedOnce(truck) ? JNI_TRUE : JNI_FALSE;
}
BRIDGE_NATIVE(jstring, getTruckDocumentName)(JNIEnv* env, jclass, jint truck) {
    // The new string is a local reference that passes to Java with the return. It is null when the
    // JVM has no memory for it, and the error then stays pending for the Java caller.
    return jnihost::newText(env, AndroidJNI_getTruckDocumentName(truck));
}
BRIDGE_NATIVE(jstring, getTruckScoreDocumentName)(JNIEnv* env, jclass, jint truck) {
    return jnihost::newText(env, AndroidJNI_getTruckScoreDocumentName(truck));
}
BRIDGE_NATIVE(jstring, getGlobalDocumentName)(JNIEnv* env, jclass) {
    return jnihost::newText(env, AndroidJNI_getGlobalDocumentName());
}
BRIDGE_NATIVE(jint, getTotalTrucksNum)(JNIEnv*, jclass) { return AndroidJNI_getTotalTrucksNum(); }
