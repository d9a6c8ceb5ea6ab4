#include "hub/store_notice.h"

#include <functional>

#include "core/aleart_msg_common.h"
#include "core/game_state.h"
#include "core/multi_language.h"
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
const char* const kWatchKey = "storeWrites";

// An alert told once a run, until the player closes it.
struct Notice {
    const char* name;
    const char* logLine;
    bool told = false;      // the alert has shown
    bool answered = false;  // the player closed it
};
Notice unsaved{"ProgressUnsavedAlert", "Progress cannot be saved"};
Notice damaged{"ProgressDamagedAlert", "A damaged save was mended, some progress may be lost"};

bool progressRead = false;  // the start has read the stored progress
int watchTarget = 0;        // the scheduler's key for the watch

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

// The words for why the store cannot write.
const char* unsavedText(engine::SettingsStore::WriteFault fault) {
    switch (fault) {
        case engine::SettingsStore::WriteFault::ReadOnly:
            return kProgressReadOnlyText;
        case engine::SettingsStore::WriteFault::NoSpace:
            return kProgressUnsavedText;
        default:
            return kProgressUnsavedOtherText;
    }
}

// Shows the notice on the screen now unless it is up or was closed; false
// when there is no screen for it yet.
bool tell(Notice& notice, const std::function<const char*()>& text) {
    if (notice.answered) return true;
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene || showsSplash(scene)) return false;
    if (scene->getChildByName(notice.name)) return true;
    // Not up: never shown yet, or it left with a screen the player moved on
    // from before closing it. It stays until the player closes it.
    AleartMsgCommon* alert = showNotice(scene, text(), notice.name);
    if (!alert) return false;
    alert->setOnAnswered([&notice] { notice.answered = true; });
    engine::log("%s: the player is told%s", notice.logLine,
                notice.told ? " again on this screen" : "");
    notice.told = true;
    return true;
}

void checkWrites(float) {
    engine::SettingsStore* store = settings();
    // Until the start has read the progress, its own message says enough.
    if (!progressRead) return;
    // The damage first: it happened before, and a store that cannot write
    // is told once that alert is closed.
    if (store->salvageMayHaveLostRows() && !damaged.answered) {
        tell(damaged, [store] {
            return store->salvageKeptNoRows() ? kProgressDamagedNoneKeptText : kProgressDamagedText;
        });
        return;
    }
    if (store->isWritable()) return;
    tell(unsaved, [store] { return unsavedText(store->writeFault()); });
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
        // The start loads the dictionary once it has read the progress; the
        // alert's words are looked up in it before (in English: the player's
        // language is kept in the save that cannot be read).
        if (towerPositions.empty()) loadMultiLanguage();
        showNotice(parent, kProgressUnreadText, kUnreadAlertName);
    }
    return true;
}

void watchStoreWrites() {
    engine::Director::getInstance()->getScheduler()->schedule(checkWrites, &watchTarget,
                                                              kWatchSeconds, false, kWatchKey);
}

void resetStoreNotice() {
    for (Notice* notice : {&unsaved, &damaged}) notice->told = notice->answered = false;
    progressRead = false;
}

namespace {
const StateReset kReset(&resetStoreNotice);
}  // namespace

}  // namespace hub
