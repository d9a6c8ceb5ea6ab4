// Entry points for the Java harness in tests/jni: they drive the game's side
// of the bridge from Java so a real JVM can check both directions. Built only
// into the test library, never into the one a phone loads.
#include <jni.h>

#include <string>

#include "bridge/bridge_globals.h"
#include "bridge/demo_class.h"
#include "bridge/host_call.h"
#include "core/globals.h"
#include "engine/file_utils.h"
#include "engine/host_calls.h"
#include "engine/log.h"
#include "engine/settings_store.h"
#include "jni_strings.h"

// The JVM finds a native method by its symbol name, so package, class and method are pasted into
// one identifier, and extern "C" keeps C++ from mangling it. Renaming the Java class or a method
// still compiles here and fails when Java makes the call.
#define TEST_NATIVE(ret, name)       \
    extern "C" JNIEXPORT ret JNICALL \
        Java_com_tindalworks_lanternvalesupperhousedeluxe_BridgeTest_##name

namespace {

// A null Java string reads as empty, so the entry points below can't tell null from "".
std::string text(JNIEnv* env, jstring s) { return jnihost::readText(env, s).value_or(""); }

const char* yesNo(bool b) { return b ? "true" : "false"; }

}  // namespace

TEST_NATIVE(void, nativeSetUp)(JNIEnv* env, jclass, jstring writableDir) {
    engine::setLogToStderr(false);
    engine::FileUtils::getInstance()->setWritablePath(text(env, writableDir));
    // The store is dropped after the new path is in place, so whoever asks for it next gets an
    // instance made under this path and not one left from an earlier test.
    engine::SettingsStore::destroyInstance();
    WorldSequence = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    // The eight ones stand at the same positions as 3 to 10 in WorldSequence, the same range of
    // worlds whose keys the downloadAllTruck case sets below.
    TruckNumberDownloadable = {0, 0, 1, 1, 1, 1, 1, 1, 1, 1};
}

// Runs the case named by the text and answers in text too. Cases without a result answer "", and a
// name no case knows comes back as "unknown:" plus the name, so a misspelling on the Java side
// shows up in the result.
TEST_NATIVE(jstring, nativeRun)(JNIEnv* env, jclass, jstring what) {
    const std::string w = text(env, what);
    std::string out;
    if (w == "signIn") {
        demoClass::signIn();
        // The answer is the global flag as the call left it, not a return value.
        out = yesNo(IsSignInRunning);
    } else if (w.rfind("getInApp:", 0) == 0) {
        // Nine is the length of "getInApp:", so "getInApp:3" passes 3. The rest has to start with
        // a number, because std::stoi throws otherwise.
        demoClass::getInApp(std::stoi(w.substr(9)));
    } else if (w == "downloadAllTruck") {
        auto* store = engine::SettingsStore::getInstance();
        // Worlds 3 and 5 are set to false and the other six to true, so the call meets both kinds.
        for (int world = 3; world <= 10; ++world) {
            store->setBoolForKey("QorWorld" + std::to_string(world) + ".zip",
                                 world != 3 && world != 5);
        }
        out = yesNo(demoClass::downloadAllTruck(false));
    } else if (w == "GetSoundDuration") {
        out = std::to_string(demoClass::GetSoundDuration("ui tap.mp3"));
    } else if (w == "isMemoryLow") {
        out = yesNo(demoClass::isMemoryLow());
    } else if (w == "checkLowMemory") {
        out = yesNo(demoClass::checkLowMemory());
    } else if (w == "isNewVersionOfAppInstalled") {
        out = yesNo(demoClass::isNewVersionOfAppInstalled());
    } else if (w == "setDeviceTouchEnable") {
        demoClass::setDeviceTouchEnable(false);
    } else if (w == "showAlertDialog") {
        demoClass::showAlertDialog(nullptr);
    } else if (w == "chat") {
        // The arguments must follow the signature: two strings, then two string arrays. The last
        // text holds a two-byte and a four-byte UTF-8 character; the second lies outside the BMP
        // and takes a surrogate pair in Java.
        out = yesNo(bridge::callHost(
            bridge::kAppActivity, "LBChatSendMsg",
            "(Ljava/lang/String;Ljava/lang/String;[Ljava/lang/String;[Ljava/lang/String;)V",
            bridge::HostArgs().text("t1").text("p1").texts({"p1"}).texts(
                {"h\xC3\xA9llo \xF0\x9F\x8D\xA9"})));
    } else if (w == "intArray") {
        out = yesNo(bridge::callHost(
            bridge::kAppActivity, "addDataToDocument", "(Ljava/lang/String;[Ljava/lang/String;[I)V",
            bridge::HostArgs().text("GlobalData").texts({"a", "b"}).integers({7, -1})));
    } else {
        out = "unknown:" + w;
    }
    return jnihost::newText(env, out);
}

// The Java side picks the moment when queued work runs; the other entry points here don't call
// drain() themselves.
TEST_NATIVE(void, nativeDrain)(JNIEnv*, jclass) { engine::GameThreadQueue::get().drain(); }

TEST_NATIVE(jstring, nativeRead)(JNIEnv* env, jclass, jstring what) {
    const std::string w = text(env, what);
    auto* store = engine::SettingsStore::getInstance();
    std::string out;
    if (w.rfind("bool:", 0) == 0) {
        out = yesNo(store->getBoolForKey(w.substr(5)));
    } else if (w.rfind("int:", 0) == 0) {
        out = std::to_string(store->getIntegerForKey(w.substr(4)));
    } else if (w == "users") {
        out = std::to_string(LBUserDetailsNew.size());
    } else if (w.rfind("user:", 0) == 0) {
        auto colon = w.find(':', 5);
        auto rec = LBUserDetailsNew.find(w.substr(5, colon - 5));
        if (rec != LBUserDetailsNew.end() && colon != std::string::npos) {
            auto f = rec->second.find(w.substr(colon + 1));
            out = f == rec->second.end() ? "<none>" : f->second;
        } else {
            out = "<none>";
        }
    } else if (w == "chat") {
        for (const auto& [key, line] : LBTChatDetailsNew)
            out += key + "=" + line.first + ":" + line.second + ";";
    } else if (w == "DW_Percentage") {
        out = std::to_string(DW_Percentage);
    } else if (w == "IsSignInRunning") {
        out = yesNo(IsSignInRunning);
    } else if (w == "prices") {
        for (std::size_t i = 0; i < InAppIDList.size(); ++i)
            out += InAppIDList[i] + "=" + InAppPriceList[i] + ";";
    } else if (w == "UserID") {
        out = UserID;
    } else {
        out = "unknown:" + w;
    }
    return jnihost::newText(env, out);
}
