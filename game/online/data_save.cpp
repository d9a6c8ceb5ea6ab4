/*
 * Builds the key and value lists of the account's cloud documents from the settings store and
 * passes reads, writes and the deletion to the host. The document operations check the sign-in
 * and, for most documents, that the cloud's copy was read before they write; the transport
 * functions below them drop calls without a user or document. Writes of whole documents wait until
 * the state is saved, while reads go out at once. The signed-in account's own reads are remembered
 * until answered, so that a missing-document report naming no account can be matched to one of
 * them.
 */
#include "online/data_save.h"

#include <set>
#include <utility>

#include "bridge/host_call.h"
#include "bridge/in_app_products.h"
#include "core/game_state.h"
#include "core/globals.h"
#include "core/progress.h"
#include "core/store.h"
#include "core/truck_worlds.h"
#include "core/ui_keys.h"
#include "engine/log.h"
#include "online/cloud_documents.h"
#include "online/cloud_globals.h"
#include "online/cloud_spending.h"
#include "online/online_keys.h"

namespace {

using bridge::callHost;
using bridge::HostArgs;
using bridge::kAppActivity;

constexpr int kFirstBooster = 5000;
constexpr int kLastBooster = 5008;
constexpr int kFirstDish = 501;

constexpr const char* kS = "Ljava/lang/String;";
// JNI signatures: each lists the parameter types in the order in which HostArgs adds the
// arguments, so the two change together. Both document writes call addDataToDocument, and the
// signature tells the int form, without a user, from the text form, with one.
const std::string kSig1 = std::string("(") + kS + ")V";
const std::string kSigIntWrite = std::string("(") + kS + "[" + kS + "[I)V";
const std::string kSigTextWrite = std::string("(") + kS + kS + "[" + kS + "[" + kS + ")V";
const std::string kSigRead = std::string("(") + kS + kS + "[" + kS + ")V";
const std::string kSigUpdate = std::string("(") + kS + kS + kS + "I)V";

// Gives one value per key in the same order, repeated keys included, because the host receives
// names and values as two arrays paired by index.
std::vector<int> readings(const std::vector<std::string>& keys) {
    std::vector<int> out;
    out.reserve(keys.size());
    for (const std::string& key : keys) out.push_back(store::getInt(key));
    return out;
}

bool signedIn() { return isSignIn; }

// The signed-in account's reads that have had no answer yet: a missing-
// document report without an account is taken for one of them only.
std::set<std::string>& awaitedReads() {
    // A set, so a document asked for twice before its answer is held once, and a single
    // readAnswered clears it.
    static std::set<std::string> reads;
    return reads;
}
// True from DataGetFromServerAll for the signed-in account until readDataAllDoneCalback or
// forgetAwaitedReads; it stands for the documents of that read, which are not named one by one.
bool wholeAccountReadAwaited = false;

// The write of a document with its keys and their current readings.
void writeDocument(const std::string& document, const std::vector<std::string>& keys) {
    // The readings are taken here, not when the write goes out, so changes made while it waits for
    // the save are not in it.
    DataSave::DataSaveOnServer(UserID, document, keys, readings(keys));
}

}  // namespace

// --- Key and value lists ----------------------------------------------------------

std::vector<std::string> DataSave::GlobalDataEntry() {
    // The order and the count are part of the contract with the host: 5 names here, 9 boosters
    // (5000 to 5008), 35 trucks, the repeated flag and the candy storage make 51.
    std::vector<std::string> out = {keys::kCoin, keys::kDiamond, keys::kLanguageID,
                                    keys::kLoginRewardGiven, bridge::kRemoveAdsFlag};
    for (int id = kFirstBooster; id <= kLastBooster; ++id) out.push_back(keys::boosterCount(id));
    for (int truck = 1; truck <= kTruckCount; ++truck) out.push_back(keys::truckStatus(truck));
    // The remove-ads flag stands twice; hosts rely on the 51 entries.
    out.push_back(bridge::kRemoveAdsFlag);
    out.push_back(keys::kCandyStorage);
    return out;
}

std::vector<int> DataSave::GlobalDataValue() { return readings(GlobalDataEntry()); }

std::vector<std::string> DataSave::GlobalDocumentKeys() {
    std::vector<std::string> out = GlobalDataEntry();
    // The counter entries follow the 51 fixed ones, so the positions of those do not shift.
    // GlobalDocumentValues appends in the same order, and the two have to change together.
    for (std::string& key : cloudSpending::documentKeys()) out.push_back(std::move(key));
    return out;
}

std::vector<int> DataSave::GlobalDocumentValues() {
    std::vector<int> out = GlobalDataValue();
    for (int value : cloudSpending::documentValues()) out.push_back(value);
    return out;
}

std::vector<std::string> DataSave::Truck_DataEntry(int truck) {
    std::vector<std::string> out = {keys::truckInitOnce(truck), keys::reachLevel(truck)};
    // For truck 2 the row {15, 508} gives dishes 501 to 507 and items 0 to 14: with the two names
    // above 24 keys, then two more for each level.
    const cloud::TruckRanges r = cloud::truckRanges(truck);
    for (int dish = kFirstDish; dish < r.dishEnd; ++dish)
        out.push_back(keys::itemLevel(truck, dish));
    for (int item = 0; item < r.items; ++item) out.push_back(keys::itemLevel(truck, item));
    // The count stored for the truck decides how many level keys are written or asked for;
    // cloud::allowedKeys may accept more, as it takes the larger of this and the default count.
    const int levels = getTruckLevels(truck);
    for (int level = 1; level <= levels; ++level) {
        out.push_back(keys::truckSubLevels(truck, level));
        out.push_back(keys::levelKeyAnim(truck, level));
    }
    return out;
}

std::vector<int> DataSave::Truck_KeyValue(int truck) { return readings(Truck_DataEntry(truck)); }

std::vector<std::string> DataSave::getTruckScoresKey(int truck) {
    std::vector<std::string> out;
    const int levels = getTruckLevels(truck);
    for (int level = 1; level <= levels; ++level) out.push_back(keys::truckScore(truck, level));
    return out;
}

std::vector<int> DataSave::getTruckScoresValue(int truck) {
    return readings(getTruckScoresKey(truck));
}

std::vector<std::string> DataSave::InAppDataEntry(bool full) {
    std::vector<std::string> out;
    // The bare suffix serves both as the field name in the document and as the settings key that
    // readings looks up; with full set, the purchase flag's name is given instead.
    for (const char* suffix : bridge::kCountedSuffixes)
        out.push_back(full ? bridge::purchaseFlag(suffix) : std::string(suffix));
    return out;
}

std::vector<std::string> DataSave::ShareInfoEntry() {
    return {keys::kTopLevel, keys::kReachTruck, keys::kReachTruckLevel};
}

std::string DataSave::getTruckDocName(int truck) { return keys::truckDoc(truck); }
std::string DataSave::getTruckScoreDocName(int truck) { return keys::truckScoreDoc(truck); }
std::string DataSave::getGlobalDocName() { return keys::kGlobalDoc; }
int DataSave::getTotalNumberOfTrucks() { return kTruckCount; }

std::vector<std::string> DataSave::getAllDocumentName() {
    std::vector<std::string> out = {keys::kGlobalDoc, keys::kInAppDoc};
    for (int truck = 1; truck <= kTruckCount; ++truck) out.push_back(getTruckDocName(truck));
    return out;
}

bool DataSave::isTruckOpen(int truck) { return getTruckStatus(truck) != 0; }
bool DataSave::isTruckLoadedOnce(int truck) { return getTruckStatus(truck) != 0; }
// The score document's own name is a settings key, and its bool tells whether that document was
// loaded. SaveTruckScores and SaveLevelScores hold back until it is true.
bool DataSave::isTruckScoreLoadedOnce(int truck) {
    return store::getBool(getTruckScoreDocName(truck));
}

// --- Transport -----------------------------------------------------------------

void DataSave::DataSaveOnServer(const std::string& user, const std::string& document,
                                const std::vector<std::string>& keys,
                                const std::vector<int>& values) {
    // The host writes under the account it is signed in to; the id only has to exist.
    if (user.empty() || document.empty()) return;
    // The document mirrors the saved state: it goes once the changes made so
    // far are on disk, so the cloud never holds goods the device could lose.
    store::whenSaved([document, keys, values] {
        callHost(kAppActivity, "addDataToDocument", kSigIntWrite.c_str(),
                 HostArgs().text(document).texts(keys).integers(values));
    });
}

void DataSave::DataSaveOnServer(const std::string& user, const std::string& document,
                                const std::vector<std::string>& keys,
                                const std::vector<std::string>& values) {
    if (user.empty() || document.empty()) return;
    // Everything is captured by value, since the call may run after this function has returned and
    // the caller's lists are gone.
    store::whenSaved([user, document, keys, values] {
        callHost(kAppActivity, "addDataToDocument", kSigTextWrite.c_str(),
                 HostArgs().text(user).text(document).texts(keys).texts(values));
    });
}

void DataSave::DataGetFromServer(const std::string& user, const std::string& document,
                                 const std::vector<std::string>& keys) {
    if (user.empty() || document.empty()) return;
    // Only the signed-in account's reads are noted; a read of another account's scores must not
    // let a missing document be blamed on this one.
    if (user == UserID) awaitedReads().insert(document);
    callHost(kAppActivity, "readDataFromDocument", kSigRead.c_str(),
             HostArgs().text(user).text(document).texts(keys));
}

void DataSave::UpdateScoreOnServer(const std::string& user, const std::string& document,
                                   const std::string& key, int value) {
    if (user.empty() || document.empty()) return;
    // Sent at once with the value handed in, without the wait for the save that whole documents go
    // through.
    callHost(kAppActivity, "updateLevelScroe", kSigUpdate.c_str(),
             HostArgs().text(user).text(document).text(key).integer(value));
}

void DataSave::UpdateDocumentOnServer(const std::string& user, const std::string& document,
                                      const std::string& key, int value) {
    if (user.empty() || document.empty()) return;
    callHost(kAppActivity, "updateDocument", kSigUpdate.c_str(),
             HostArgs().text(user).text(document).text(key).integer(value));
}

void DataSave::DataGetFromServerAll(const std::string& user) {
    if (user.empty()) return;
    if (user == UserID) wholeAccountReadAwaited = true;
    callHost(kAppActivity, "readDataFromAllDocument", kSig1.c_str(), HostArgs().text(user));
}

void DataSave::DataSaveOnFromServerAll(const std::string& user) {
    if (user.empty()) return;
    // The host pulls the state through the getters, once it is on disk.
    store::whenSaved([user] {
        callHost(kAppActivity, "addDataToDocumentAll", kSig1.c_str(), HostArgs().text(user));
    });
}

// --- Document operations ---------------------------------------------------------

void DataSave::SaveGlobalData() {
    if (!signedIn()) return;
    // Until the global document has been read, a save turns into a read and this call writes
    // nothing. Writing first would put this device's balances over changes from other devices that
    // it has not merged yet.
    if (!getGlobalDataOnce) {
        getGlobalData();
        return;
    }
    engine::log("Save Global Data===>");
    const std::vector<std::string> names = GlobalDocumentKeys();
    const std::vector<int> values = GlobalDocumentValues();
    for (std::size_t i = 0; i < names.size() && i < values.size(); ++i)
        engine::log("Global Data :: %s == %d", names[i].c_str(), values[i]);
    DataSaveOnServer(UserID, keys::kGlobalDoc, names, values);
}

void DataSave::getGlobalData() {
    if (!signedIn()) return;
    // The counter entries are asked for along with the balances, because the merge needs them to
    // tell how much of this device's spending the delivered balance already holds.
    DataGetFromServer(UserID, keys::kGlobalDoc, GlobalDocumentKeys());
}

void DataSave::SaveTruckData(int truck) {
    // Unlike the global and in-app saves, this one starts no read when the document was never
    // loaded; the save is simply dropped.
    if (!signedIn() || !store::getBool(getTruckDocName(truck))) return;
    writeDocument(getTruckDocName(truck), Truck_DataEntry(truck));
}

void DataSave::getTruckData(int truck) {
    if (!signedIn()) return;
    DataGetFromServer(UserID, getTruckDocName(truck), Truck_DataEntry(truck));
}

void DataSave::SaveInAppData() {
    if (!signedIn()) return;
    // The counters of another device must arrive before ours overwrite them.
    if (!store::getBool(keys::kInAppDoc)) {
        getInAppData();
        return;
    }
    writeDocument(keys::kInAppDoc, InAppDataEntry(false));
}

void DataSave::getInAppData() {
    if (!signedIn()) return;
    DataGetFromServer(UserID, keys::kInAppDoc, InAppDataEntry(false));
}

void DataSave::SaveTruckScores(int truck) {
    if (!signedIn() || !store::getBool(getTruckScoreDocName(truck))) return;
    writeDocument(getTruckScoreDocName(truck), getTruckScoresKey(truck));
}

void DataSave::SaveLevelScores(int truck, const std::string& key, int value) {
    if (!signedIn() || !store::getBool(getTruckScoreDocName(truck))) return;
    UpdateScoreOnServer(UserID, getTruckScoreDocName(truck), key, value);
}

void DataSave::GetTruckScores(const std::string& user, int truck) {
    if (!signedIn()) return;
    // The user may be another account, but the keys asked for follow this device's own level count
    // for the truck.
    DataGetFromServer(user, getTruckScoreDocName(truck), getTruckScoresKey(truck));
}

void DataSave::SaveShareInfo() {
    if (!signedIn()) return;
    writeDocument(keys::kShareInfoDoc, ShareInfoEntry());
}

void DataSave::GetShareInfo(const std::string& user) {
    if (!signedIn()) return;
    DataGetFromServer(user, keys::kShareInfoDoc, ShareInfoEntry());
}

void DataSave::SendEnergyTo(const std::string& user, int amount) {
    if (!signedIn()) return;
    // The field is named after the sender, so gifts from two accounts to the same user land in
    // separate fields.
    UpdateDocumentOnServer(user, keys::kEnergyDoc, UserID, amount);
}

void DataSave::readAllData() {
    if (!signedIn() || UserID.empty()) return;
    DataGetFromServerAll(UserID);
}

void DataSave::writeAllData() {
    if (!signedIn() || UserID.empty()) return;
    DataSaveOnFromServerAll(UserID);
}

bool DataSave::RemoveAllDataFromServer() {
    // False makes DataDelete show its failure at once. True is not yet the result of the deletion,
    // which arrives later through the isDataDelete flags.
    if (!signedIn() || UserID.empty()) return false;
    return callHost(kAppActivity, "deleteAllDocuments", kSig1.c_str(), HostArgs().text(UserID));
}

// --- Write answers ------------------------------------------------------------

void DataSave::writeDataCallback() { isWriteDataDone = true; }
void DataSave::writeDataFailCallback() { isWriteDataFail = true; }
void DataSave::readDataFailCallback() { isDataRecoverFail = true; }
void DataSave::readDataAllDoneCalback() {
    isDataReadAllDone = true;
    // Only the whole-account mark ends here; documents asked for one by one stay awaited until
    // their own answers.
    wholeAccountReadAwaited = false;
}

void DataSave::readDataFailNoDocCallback(const std::string& document) {
    // Score and shared-information documents are read of other accounts too.
    const cloud::DocKind kind = cloud::parseDocName(document).kind;
    const bool ownOnly = kind != cloud::DocKind::Score && kind != cloud::DocKind::ShareInfo;
    // During a whole-account read a missing "TruckDoc_7" counts as awaited, but "Truck_7_ScoreDoc"
    // does so only if it was asked for by name, since it could be another account's.
    const bool awaited = awaitedReads().count(document) > 0 || (wholeAccountReadAwaited && ownOnly);
    if (UserID.empty() || !awaited) {
        engine::log("Cloud: a missing-document report without an account for \"%s\" ignored",
                    document.c_str());
        return;
    }
    // From here the report is handled as if the host had named the signed-in account.
    readDataFailNoDocCallback(UserID, document);
}

// Erasing a document that is not awaited does nothing, so repeated answers do no harm.
void DataSave::readAnswered(const std::string& document) { awaitedReads().erase(document); }

void DataSave::forgetAwaitedReads() {
    awaitedReads().clear();
    wholeAccountReadAwaited = false;
}

namespace {
// Without this, reads begun before a state reset would stay awaited, and a late report without an
// account would be charged to whoever is signed in by then.
const StateReset kReset(&DataSave::forgetAwaitedReads);
}  // namespace
