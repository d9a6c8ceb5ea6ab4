/*
 * Receives the host's cloud calls and passes them to DataSave. Reports of finished or failed work
 * are posted to the game thread's queue, so game state changes there and not on the calling
 * thread. Queries have to return a value, so they run directly on the thread that calls them.
 */
#include "online/cloud_callbacks.h"

#include <functional>
#include <utility>

#include "core/globals.h"
#include "engine/host_calls.h"
#include "engine/log.h"
#include "engine/settings_store.h"
#include "online/cloud_globals.h"
#include "online/data_save.h"
#include "online/online_keys.h"

namespace {

void onGameThread(std::function<void()> work) {
    engine::GameThreadQueue::get().post(std::move(work));
}

}  // namespace

void AndroidJNI_LoadData() {
    onGameThread([] {
        // The flag is tested when the queued task runs, not when the host calls, so it reflects
        // work queued earlier.
        if (!getGlobalDataOnce) DataSave::getGlobalData();
    });
}

void AndroidJNI_readDataCallback(const HostText& account, const HostText& document,
                                 const HostTextArray& keys, const std::vector<int>& values) {
    // Both texts are dereferenced below, so a missing one has to end the call here.
    if (!account || !document) {
        engine::log("Cloud: a delivery without an account or a document name ignored");
        return;
    }
    std::vector<std::string> names;
    names.reserve(keys.size());
    // A missing key becomes an empty name instead of being skipped; otherwise the later names
    // would shift against their values.
    for (const HostText& k : keys) names.push_back(k.value_or(""));
    // The task owns copies of everything, because the host's references may be gone by the time it
    // runs.
    onGameThread([account = *account, document = *document, names = std::move(names), values] {
        auto* db = engine::SettingsStore::getInstance();
        // Set before the result is handled, so code run by getDataResult already finds it true.
        db->setBoolForKey(keys::kLoadedDataFromDocument, true);
        DataSave::getDataResult(account, document, names, values);
    });
}

void AndroidJNI_readDataFailCallback() {
    onGameThread([] { DataSave::readDataFailCallback(); });
}

void AndroidJNI_readDataCallbackNoDocFail(const HostText& account, const HostText& document) {
    if (!document) {
        engine::log("Cloud: a missing-document report without a name ignored");
        return;
    }
    // Only the document name is required here; a missing account goes on as empty text.
    onGameThread([account = account.value_or(""), document = *document] {
        DataSave::readDataFailNoDocCallback(account, document);
    });
}

// This overload serves reports that carry no account, and calls the one-argument form of the
// DataSave handler.
void AndroidJNI_readDataCallbackNoDocFail(const HostText& document) {
    if (!document) {
        engine::log("Cloud: a missing-document report without a name ignored");
        return;
    }
    onGameThread([document = *document] { DataSave::readDataFailNoDocCallback(document); });
}

void AndroidJNI_readDataAllDoneCallback() {
    onGameThread([] { DataSave::readDataAllDoneCalback(); });
}

void AndroidJNI_writeDataCallbackDone() {
    onGameThread([] { DataSave::writeDataCallback(); });
}

void AndroidJNI_writeDataCallbackFail() {
    onGameThread([] { DataSave::writeDataFailCallback(); });
}

void AndroidJNI_deleteDataCallbackDone() {
    // Only raises a flag, on the game thread; whatever reacts to the deletion has to read it.
    onGameThread([] { isDataDeleteDone = true; });
}

void AndroidJNI_deleteDataCallbackFail() {
    onGameThread([] { isDataDeleteFail = true; });
}

std::vector<std::string> AndroidJNI_getKeyName(int truck) {
    return DataSave::Truck_DataEntry(truck);
}
std::vector<int> AndroidJNI_getKeyValue(int truck) { return DataSave::Truck_KeyValue(truck); }
std::vector<std::string> AndroidJNI_getScoreKeyName(int truck) {
    return DataSave::getTruckScoresKey(truck);
}
std::vector<int> AndroidJNI_getScoreKeyValue(int truck) {
    return DataSave::getTruckScoresValue(truck);
}
// The balances and this device's spending counters travel in one write.
std::vector<std::string> AndroidJNI_getGlobalKeyName() { return DataSave::GlobalDocumentKeys(); }
std::vector<int> AndroidJNI_getGlobalKeyValue() { return DataSave::GlobalDocumentValues(); }
bool AndroidJNI_checkTruckLoadedOnce(int truck) { return DataSave::isTruckLoadedOnce(truck); }
// Answered by isTruckOpen, unlike the call above, which asks isTruckLoadedOnce.
bool AndroidJNI_checkTruckScoreLoadedOnce(int truck) { return DataSave::isTruckOpen(truck); }
std::string AndroidJNI_getTruckDocumentName(int truck) { return DataSave::getTruckDocName(truck); }
std::string AndroidJNI_getTruckScoreDocumentName(int truck) {
    return DataSave::getTruckScoreDocName(truck);
}
std::string AndroidJNI_getGlobalDocumentName() { return DataSave::getGlobalDocName(); }
int AndroidJNI_getTotalTrucksNum() { return DataSave::getTotalNumberOfTrucks(); }
