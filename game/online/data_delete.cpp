/*
 * Runs the deletion as a small state machine: init asks the host, update polls the report flags,
 * and one of two end functions closes the notice. step is 0 while the answer is awaited, 1 after
 * success and 2 after failure.
 */
#include "online/data_delete.h"

#include "bridge/demo_class.h"
#include "core/multi_language.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/log.h"
#include "engine/settings_store.h"
#include "online/cloud_globals.h"
#include "online/cloud_spending.h"
#include "online/data_save.h"
#include "online/online_keys.h"

using namespace engine;

namespace {
constexpr const char* kTimerKey = "DataDelete.Timer";
}  // namespace

Scene* DataDelete::createScene() { return createPopupScene<DataDelete>(); }

bool DataDelete::init() {
    if (!PopupBase::init("DataDelete")) return false;
    notice = createCloudNotice(this, "Data is being deleted...");
    // Cleared before the request, since a report left from an earlier deletion would end this
    // notice at its first update.
    clearCloudReports();
    step = counter = 0;
    if (!DataSave::RemoveAllDataFromServer()) {
        engine::log("Cloud: the host cannot delete the account's data now");
        // Still counts as a successful init, so the notice stays up to show the failure text.
        endFailed();
        return true;
    }
    schedule([this](float dt) { Timer(dt); }, 1.0f, kTimerKey);
    scheduleUpdate();
    return true;
}

void DataDelete::Timer(float) { ++counter; }

void DataDelete::update(float) {
    if (step != 0) return;
    if (isDataDeleteDone) {
        endDeleted();
        return;
    }
    // Timer adds one a second, so an unanswered request fails after about 30 seconds.
    if (isDataDeleteFail || counter >= kTimeout) endFailed();
}

void DataDelete::endFailed() {
    step = 2;
    unscheduleUpdate();
    unschedule(kTimerKey);
    isDataDeleteDone = isDataDeleteFail = false;
    notice.message->setString(MultiLanguage("Data could not be deleted. Try Again!"));
    runAction(Sequence::create(DelayTime::create(kMessageShows), RemoveSelf::create()));
}

void DataDelete::endDeleted() {
    step = 1;
    unscheduleUpdate();
    unschedule(kTimerKey);
    isDataDeleteDone = isDataDeleteFail = false;
    // The device forgets the account with its progress, then starts over.
    DataSave::resetLocalProgress();
    // Comes before kProgressOwner is deleted: the counters' names are built from that owner, and
    // without it none would be found.
    cloudSpending::forgetAccount();
    auto* db = SettingsStore::getInstance();
    db->deleteValueForKey(keys::kProgressOwner);
    notice.message->setString(MultiLanguage("Data Deleted!"));
    runAction(Sequence::create(DelayTime::create(kMessageShows), CallFunc::create([] {
                                   demoClass::signOut();
                                   DataSave::RestarGame();
                               })));
}
