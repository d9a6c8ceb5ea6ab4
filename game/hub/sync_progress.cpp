/*
 * An account sync runs here as three numbered steps, polled by a per-frame update: wait for a
 * stored flag, read everything, write everything. The steps learn their results from shared flags
 * that are cleared at the start and after use, so an old result cannot end a new step. A
 * one-second timer counts the time spent in the current step, which makes the limits apply per
 * step. Either ending stops both the update and the timer before it shows its message.
 */
#include "hub/sync_progress.h"

#include "bridge/demo_class.h"
#include "core/globals.h"
#include "core/hub_keys.h"
#include "core/multi_language.h"
#include "core/store.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "hub/main_screen.h"
#include "online/cloud_globals.h"
#include "online/data_save.h"
#include "worldmap/loading_screen.h"
#include "worldmap/world_redirect.h"

using namespace engine;

namespace {
constexpr const char* kTimerKey = "SyncProgress.Timer";
constexpr float kFailedShows = 2.5f;
constexpr float kLoadingAfter = 1.0f;
// Serves both as the delay given to the redirect and as the wait before touches return, so the two
// stay in step.
constexpr float kMapAfterLoading = 4.0f;
constexpr int kLoadingZ = 1000;

bool isTitle(Node* node) { return node && dynamic_cast<MainScreen*>(node); }
}  // namespace

Scene* SyncProgress::createScene() { return createPopupScene<SyncProgress>(); }

// The tag given in addChild is what the next call's check finds, which keeps one overlay per
// parent.
SyncProgress* SyncProgress::openOn(Node* parent) {
    if (!parent || parent->getChildByTag(kTag)) return nullptr;
    SyncProgress* sync = SyncProgress::create();
    if (sync) parent->addChild(sync, kZ, kTag);
    return sync;
}

// Covers an overlay that was created but never shown: init has already blocked touches, and onExit
// would not run for it.
SyncProgress::~SyncProgress() { giveTouchesBack(); }

bool SyncProgress::init() {
    if (!PopupBase::init("SyncProgress")) return false;
    notice = createCloudNotice(this, "Sync In Progress...");
    isWriteDataFail = isWriteDataDone = false;
    isDataRecoverFailNoDoc = isDataRecoverFail = isDataReadAllDone = false;
    step = 0;
    demoClass::setDeviceTouchEnable(false);
    touchesBlocked = true;
    counter = 0;
    schedule([this](float dt) { Timer(dt); }, 1.0f, kTimerKey);
    scheduleUpdate();
    return true;
}

void SyncProgress::Timer(float) { ++counter; }

// Schedules the timer anew so the first tick comes a full second into the step; a half-spent
// second would otherwise shorten it.
void SyncProgress::restartCounter() {
    counter = 0;
    unschedule(kTimerKey);
    schedule([this](float dt) { Timer(dt); }, 1.0f, kTimerKey);
}

void SyncProgress::setMessage(const char* text) {
    if (notice.message) notice.message->setString(MultiLanguage(text));
}

// Several endings call this, and only the first one reaches the host. Later calls must not lift a
// block that something else has set since.
void SyncProgress::giveTouchesBack() {
    if (!touchesBlocked) return;
    touchesBlocked = false;
    demoClass::setDeviceTouchEnable(true);
}

void SyncProgress::onExit() {
    // Removed before its ending (its screen replaced, or a parent closed).
    giveTouchesBack();
    PopupBase::onExit();
}

void SyncProgress::update(float) {
    // The connection is asked about only from second 6 on, as the count is tested first.
    const bool offline = counter >= kOfflineCheckFrom && !demoClass::CheckInternetConnection();
    const bool timedOut = counter >= kStepTimeout;
    switch (step) {
        case 0: {
            if (offline) isDataRecoverFail = true;
            if (store::getBool(keys::kReadAllOnce)) {
                restartCounter();
                DataSave::readAllData();
                step = 1;
                return;
            }
            // A failure flag ends the wait at once, a lost connection can end it at 6 seconds, and
            // otherwise it ends at 7.
            if (!isDataRecoverFail && !isDataRecoverFailNoDoc && counter < kGlobalDataWait) return;
            isDataRecoverFailNoDoc = isDataRecoverFail = false;
            endFailed();
            return;
        }
        case 1: {
            if (offline || timedOut) isDataRecoverFail = true;
            if (!isDataReadAllDone && !isDataRecoverFail && !isDataRecoverFailNoDoc) return;
            // Failure is tested first, so a read marked both done and failed writes nothing back.
            if (isDataRecoverFail || isDataRecoverFailNoDoc) {
                endFailed();
            } else {
                step = 2;
                restartCounter();
                // Cleared before the write starts, so a result it reports straight away is kept.
                isWriteDataFail = isWriteDataDone = false;
                DataSave::writeAllData();
            }
            isDataRecoverFailNoDoc = isDataRecoverFail = isDataReadAllDone = false;
            return;
        }
        default: {
            if (offline || timedOut) isWriteDataFail = true;
            if (!isWriteDataDone && !isWriteDataFail) return;
            // Copied before the flags are cleared, because the ending still needs it.
            const bool failed = isWriteDataFail;
            isWriteDataDone = isWriteDataFail = false;
            endWritten(failed);
            return;
        }
    }
}

void SyncProgress::endFailed() {
    unscheduleUpdate();
    unschedule(kTimerKey);
    setMessage("Data Sync Failed. Try Again!");
    runAction(Sequence::create(DelayTime::create(kFailedShows),
                               CallFunc::create([this] { giveTouchesBack(); }),
                               RemoveSelf::create(), nullptr));
}

void SyncProgress::endWritten(bool failed) {
    unscheduleUpdate();
    unschedule(kTimerKey);
    setMessage(failed ? "Data Sync Failed. Try Again!" : "Data Sync Success!");
    Node* parent = getParent();
    // The overlay may sit on the title itself or on a layer directly inside it. Both cases stay on
    // the title; elsewhere the map is loaded again, even after a failed write.
    if (isTitle(parent) || (parent && isTitle(parent->getParent()))) {
        runAction(Sequence::create(DelayTime::create(kFailedShows),
                                   CallFunc::create([this] { giveTouchesBack(); }),
                                   RemoveSelf::create(), nullptr));
        return;
    }
    // The loading screen comes at 1 second and touches return at 1 + 4 = 5 seconds. The overlay
    // does not remove itself on this path, since it is the node handed to the redirect.
    runAction(Sequence::create(DelayTime::create(kLoadingAfter), CallFunc::create([this] {
                                   isNavigateToLevelScreen = false;
                                   if (LoadingScreen* loading = LoadingScreen::create())
                                       addChild(loading, kLoadingZ);
                                   // Built under the loading screen, shown when it is over.
                                   RedirectToWorldWhenBuilt(newestOpenWorld(), this,
                                                            kMapAfterLoading);
                               }),
                               DelayTime::create(kMapAfterLoading),
                               CallFunc::create([this] { giveTouchesBack(); }), nullptr));
}
