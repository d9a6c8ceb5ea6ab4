#include "hub/store_notice.h"

#include "core/aleart_msg_common.h"
#include "engine/director.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/settings_store.h"

namespace hub {
namespace {

constexpr float kWatchSeconds = 0.5f;
constexpr int kNoticeZ = 10000;
const char* const kUnreadAlertName = "ProgressUnreadAlert";
const char* const kUnsavedAlertName = "ProgressUnsavedAlert";
const char* const kWatchKey = "storeWrites";

bool toldUnsaved = false;
bool progressRead = false;  // the start has read the stored progress
int watchTarget = 0;        // the scheduler's key for the watch

engine::SettingsStore* settings() { return engine::SettingsStore::getInstance(); }

AleartMsgCommon* showNotice(engine::Node* parent, const char* text, const char* name) {
    AleartMsgCommon* alert = showAlert(parent, text, kNoticeZ);
    if (alert) alert->setName(name);
    return alert;
}

void checkWrites(float) {
    engine::SettingsStore* store = settings();
    // Until the start has read the progress, its own message says enough.
    if (toldUnsaved || !progressRead || store->isWritable()) return;
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene || !showNotice(scene, kProgressUnsavedText, kUnsavedAlertName)) return;
    toldUnsaved = true;
    engine::log("Progress cannot be saved: the player is told");
}

}  // namespace

bool holdWhileProgressUnread(engine::Node* parent) {
    engine::SettingsStore* store = settings();
    if (!store->isReadable()) store->flush();  // tries the file again
    engine::Node* alert = parent->getChildByName(kUnreadAlertName);
    if (store->isReadable()) {
        if (alert) alert->removeFromParent();
        progressRead = true;
        return false;
    }
    if (!alert) {
        engine::log("Progress cannot be read: the start waits and tries again");
        showNotice(parent, kProgressUnreadText, kUnreadAlertName);
    }
    return true;
}

void watchStoreWrites() {
    engine::Director::getInstance()->getScheduler()->schedule(checkWrites, &watchTarget,
                                                              kWatchSeconds, false, kWatchKey);
}

void resetStoreNotice() { toldUnsaved = progressRead = false; }

}  // namespace hub
