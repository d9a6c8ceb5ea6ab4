#include "hub/store_notice.h"

#include "core/aleart_msg_common.h"
#include "core/game_state.h"
#include "engine/director.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/settings_store.h"
#include "hub/splash_screen.h"

namespace hub {
namespace {

constexpr float kWatchSeconds = 0.5f;
constexpr int kNoticeZ = 10000;
const char* const kUnreadAlertName = "ProgressUnreadAlert";
const char* const kUnsavedAlertName = "ProgressUnsavedAlert";
const char* const kWatchKey = "storeWrites";

bool toldUnsaved = false;      // the alert has shown
bool unsavedAnswered = false;  // the player closed it
bool progressRead = false;     // the start has read the stored progress
int watchTarget = 0;           // the scheduler's key for the watch

engine::SettingsStore* settings() { return engine::SettingsStore::getInstance(); }

AleartMsgCommon* showNotice(engine::Node* parent, const char* text, const char* name) {
    AleartMsgCommon* alert = showAlert(parent, text, kNoticeZ);
    if (alert) alert->setName(name);
    return alert;
}

// The splash is replaced by the title as soon as it is built: an alert added
// to it would leave with it, unseen.
bool showsSplash(const engine::Scene* scene) {
    for (const engine::Node* child : scene->getChildren())
        if (child->getGameClassName() == SplashScreen::kClassName) return true;
    return false;
}

void checkWrites(float) {
    engine::SettingsStore* store = settings();
    // Until the start has read the progress, its own message says enough.
    if (unsavedAnswered || !progressRead || store->isWritable()) return;
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene || showsSplash(scene) || scene->getChildByName(kUnsavedAlertName)) return;
    // Not up: never shown yet, or it left with a screen the player moved on
    // from before closing it. It stays until the player closes it.
    AleartMsgCommon* alert = showNotice(scene, kProgressUnsavedText, kUnsavedAlertName);
    if (!alert) return;
    alert->setOnAnswered([] { unsavedAnswered = true; });
    engine::log(toldUnsaved ? "Progress cannot be saved: the player is told again on this screen"
                            : "Progress cannot be saved: the player is told");
    toldUnsaved = true;
}

}  // namespace

bool holdWhileProgressUnread(engine::Node* parent) {
    engine::SettingsStore* store = settings();
    // A wait kept, only while the file cannot be read: the flush opens it
    // again at once, so the player's progress is found before the title goes on.
    if (!store->isReadable()) store->flush();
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

void resetStoreNotice() { toldUnsaved = unsavedAnswered = progressRead = false; }

namespace {
const StateReset kReset(&resetStoreNotice);
}  // namespace

}  // namespace hub
