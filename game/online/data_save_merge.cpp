#include <algorithm>
#include <cinttypes>
#include <cstdio>

#include "bridge/bridge_globals.h"
#include "bridge/demo_class.h"
#include "bridge/in_app_products.h"
#include "core/currency.h"
#include "core/globals.h"
#include "core/multi_language.h"
#include "core/progress.h"
#include "core/store.h"
#include "core/ui_keys.h"
#include "engine/director.h"
#include "engine/log.h"
#include "engine/settings_store.h"
#include "hub/default_configuration.h"
#include "hub/hub_globals.h"
#include "hub/splash_screen.h"
#include "online/cloud_documents.h"
#include "online/cloud_globals.h"
#include "online/data_save.h"
#include "online/online_keys.h"

namespace {

constexpr int kTotalTrucks = 35;
constexpr std::size_t kMaxAccountIdLength = 128;

engine::SettingsStore& db() { return *engine::SettingsStore::getInstance(); }

// A digest of the account id: the device remembers whose progress it holds
// without keeping the id itself.
std::string accountDigest(const std::string& id) {
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : id) {
        h ^= c;
        h *= 1099511628211ull;
    }
    char buf[24];
    std::snprintf(buf, sizeof buf, "%016" PRIx64, h);
    return buf;
}

// The progress on the device belongs to the signed-in account from now on;
// another account's progress is replaced by a new player's first.
void claimLocalProgress() {
    if (UserID.empty()) return;
    const std::string mine = accountDigest(UserID);
    const std::string owner = db().getStringForKey(keys::kProgressOwner);
    if (owner == mine) return;
    if (!owner.empty()) {
        engine::log(
            "Cloud: the device held another account's progress; this account starts "
            "from a new player's");
        DataSave::resetLocalProgress();
    }
    db().setStringForKey(keys::kProgressOwner, mine);
    db().flush();
}

// An id the host may use as a namespace: not empty, not huge, printable.
bool isSoundAccountId(const std::string& id) {
    if (id.empty() || id.size() > kMaxAccountIdLength) return false;
    return std::all_of(id.begin(), id.end(), [](unsigned char c) { return c > 0x20 && c < 0x7f; });
}

// What a delivery held that the merge did not take, logged once per document.
struct Rejects {
    std::size_t unknown = 0, clamped = 0, unpaired = 0;
    void log(const std::string& document) const {
        if (!unknown && !clamped && !unpaired) return;
        engine::log(
            "Cloud: %s delivered %zu keys that are not its own, %zu values out of range, "
            "%zu entries without a partner; they changed nothing",
            document.c_str(), unknown, clamped, unpaired);
    }
};

// Another account's score or shared information, kept apart from the
// player's own keys.
void storePeerDocument(const std::string& account, const std::string& document,
                       const std::vector<std::string>& names, const std::vector<int>& values) {
    const cloud::DocKind kind = cloud::parseDocName(document).kind;
    if (kind != cloud::DocKind::Score && kind != cloud::DocKind::ShareInfo) return;
    if (!isSoundAccountId(account)) {
        engine::log("Cloud: %s of an account with an unusable id (%zu chars) ignored",
                    document.c_str(), account.size());
        return;
    }
    const auto allowed = cloud::allowedKeys(document);
    Rejects rejects;
    const std::size_t n = std::min(names.size(), values.size());
    rejects.unpaired = std::max(names.size(), values.size()) - n;
    for (std::size_t i = 0; i < n; ++i) {
        auto range = allowed.find(names[i]);
        if (range == allowed.end()) {
            ++rejects.unknown;
            continue;
        }
        const int v = range->second.clamp(values[i]);
        if (v != values[i]) ++rejects.clamped;
        db().setIntegerForKey(keys::kPeerPrefix + account + "_" + names[i], v);
    }
    db().flush();
    rejects.log(document);
}

// The offline counter to take out of a delivered balance: what this device
// spent (or, negative, earned) while the cloud did not hear of it.
int pendingFor(const std::string& key) {
    if (key == keys::kCoin) return getPurchaseCoin();
    if (key == keys::kDiamond) return getPurchaseDiamond();
    return 0;
}

void mergeOwnValues(const std::string& document, const std::vector<std::string>& names,
                    const std::vector<int>& values, bool global) {
    const auto allowed = cloud::allowedKeys(document);
    Rejects rejects;
    const std::size_t n = std::min(names.size(), values.size());
    rejects.unpaired = std::max(names.size(), values.size()) - n;
    for (std::size_t i = 0; i < n; ++i) {
        const std::string& key = names[i];
        auto range = allowed.find(key);
        if (range == allowed.end()) {
            ++rejects.unknown;
            continue;
        }
        int delivered = range->second.clamp(values[i]);
        if (delivered != values[i]) ++rejects.clamped;
        const bool known = db().hasKey(key);
        // The language is this device's choice; a new device takes the account's.
        if (global && key == keys::kLanguageID && known) continue;
        if (global) {
            const int64_t adjusted = int64_t(delivered) - pendingFor(key);
            delivered =
                range->second.clamp(int(std::clamp<int64_t>(adjusted, INT32_MIN, INT32_MAX)));
        }
        if (known && db().getIntegerForKey(key, 0) >= delivered) continue;
        db().setIntegerForKey(key, delivered);
    }
    db().flush();
    rejects.log(document);
}

// After an own "GlobalData" merge or upload the cloud holds what the offline
// counters counted, so they start again from 0.
bool resetOfflineCounters() {
    const bool pending = getPurchaseCoin() != 0 || getPurchaseDiamond() != 0;
    ResetPurchaseCoin();
    ResetPurchaseDiamond();
    return pending;
}

void afterGlobalData() {
    getGlobalDataOnce = true;
    LanguageID = loadLanguageID();
    if (!store::getBool(keys::kReadAllOnce)) store::setBool(keys::kReadAllOnce, true);
    if (store::getBool(bridge::kRemoveAdsFlag)) {
        demoClass::Hide_Banner();
        demoClass::Hide_BannerAfterAdPurchase();
    }
    // The merged balances already hold the offline spending once; the cloud
    // learns them with this write.
    if (resetOfflineCounters()) DataSave::SaveGlobalData();
    // The purchase counters of other devices come before this one writes its own.
    if (!store::getBool(keys::kInAppDoc)) DataSave::getInAppData();
}

// An own document the host delivered or found missing: it counts as read,
// and the device's progress is the account's from now on. Unknown names
// change nothing, not even a flag.
cloud::DocKind acceptOwnDocument(const std::string& document) {
    const cloud::DocKind kind = cloud::parseDocName(document).kind;
    if (kind == cloud::DocKind::Unknown) {
        engine::log("Cloud: a report for the unknown document \"%s\" ignored", document.c_str());
        return kind;
    }
    claimLocalProgress();
    store::setBool(document, true);
    return kind;
}

}  // namespace

void DataSave::getDataResult(const std::string& account, const std::string& document,
                             const std::vector<std::string>& names,
                             const std::vector<int>& values) {
    if (account.empty() || document.empty()) {
        engine::log("Cloud: a delivery without an account or a document name ignored");
        return;
    }
    if (account != UserID) {
        storePeerDocument(account, document, names, values);
        return;
    }
    const cloud::DocKind kind = acceptOwnDocument(document);
    if (kind == cloud::DocKind::Unknown) return;
    const bool global = kind == cloud::DocKind::Global;
    mergeOwnValues(document, names, values, global);
    if (global) afterGlobalData();
}

void DataSave::readDataFailNoDocCallback(const std::string& account, const std::string& document) {
    if (account.empty() || account != UserID) {
        engine::log("Cloud: a missing-document report for another account ignored");
        return;
    }
    const cloud::DocKind kind = acceptOwnDocument(document);
    if (kind == cloud::DocKind::Unknown) return;
    // No purchase counters yet is no failure: nothing was bought on the account.
    if (kind == cloud::DocKind::InApp) return;
    if (kind != cloud::DocKind::Global) {
        isDataRecoverFailNoDoc = true;
        return;
    }
    // A new account: this device's progress becomes its first "GlobalData".
    getGlobalDataOnce = true;
    store::setBool(keys::kReadAllOnce, true);
    resetOfflineCounters();
    SaveGlobalData();
    if (!store::getBool(keys::kInAppDoc)) getInAppData();
}

void DataSave::resetReadMarkers() {
    getGlobalDataOnce = false;
    db().setBoolForKey(keys::kGlobalDoc, false);
    db().setBoolForKey(keys::kInAppDoc, false);
    db().setBoolForKey(keys::kShareInfoDoc, false);
    db().setBoolForKey(keys::kReadAllOnce, false);
    for (int truck = 1; truck <= kTotalTrucks; ++truck) {
        db().setBoolForKey(getTruckDocName(truck), false);
        db().setBoolForKey(getTruckScoreDocName(truck), false);
    }
    db().flush();
}

void DataSave::resetLocalProgress() {
    for (const std::string& key : GlobalDataEntry())
        if (key != keys::kLanguageID) db().deleteValueForKey(key);
    for (const std::string& key : InAppDataEntry(false)) db().deleteValueForKey(key);
    for (const std::string& key : ShareInfoEntry()) db().deleteValueForKey(key);
    for (int truck = 1; truck <= kTotalTrucks; ++truck) {
        for (const auto& entry : cloud::allowedKeys(getTruckDocName(truck)))
            db().deleteValueForKey(entry.first);
        for (const auto& entry : cloud::allowedKeys(getTruckScoreDocName(truck)))
            db().deleteValueForKey(entry.first);
        db().setIntegerForKey(keys::reachLevel(truck), 1);
    }
    db().setIntegerForKey(keys::kCoinSpentSignedOut, 0);
    db().setIntegerForKey(keys::kDiamondSpentSignedOut, 0);
    db().setIntegerForKey(keys::kHeartsSpentSignedOut, 0);
    db().flush();
    writeNewPlayerWallet();
    setTruckStatus(1, 1);
}

void DataSave::RestarGame() {
    WhichLevel = 1;
    WhichSubLevel = 1;
    selectTruck(1);
    RunningWorld = 1;
    isSignIn_OutCalled = true;
    isSignIn = false;
    FirstName.clear();
    UserID.clear();
    LBUserID.clear();
    isGoogleSignInDone = false;
    IsSignInRunning = false;
    LoadDefaultPlistOnce = false;
    resetReadMarkers();
    engine::Director::getInstance()->replaceScene(SplashScreen::createScene());
}
