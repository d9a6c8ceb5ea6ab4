#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>

#include "bridge/bridge_globals.h"
#include "bridge/demo_class.h"
#include "bridge/in_app_products.h"
#include "core/currency.h"
#include "core/globals.h"
#include "core/hub_globals.h"
#include "core/multi_language.h"
#include "core/progress.h"
#include "core/store.h"
#include "core/truck_worlds.h"
#include "core/ui_keys.h"
#include "engine/director.h"
#include "engine/log.h"
#include "engine/settings_store.h"
#include "online/cloud_documents.h"
#include "online/cloud_globals.h"
#include "online/cloud_spending.h"
#include "online/data_save.h"
#include "online/online_hooks.h"
#include "online/online_keys.h"
#include "startup/default_configuration.h"

namespace {

constexpr std::size_t kMaxAccountIdLength = 128;

engine::SettingsStore& db() { return *engine::SettingsStore::getInstance(); }

// The progress on the device belongs to the signed-in account from now on;
// another account's progress is replaced by a new player's first. True
// when the progress was nobody's until now (never claimed, or just reset).
bool claimLocalProgress() {
    if (UserID.empty()) return false;
    const std::string mine = cloudSpending::digest(UserID);
    const std::string owner = db().getStringForKey(keys::kProgressOwner);
    if (owner == mine) return false;
    if (!owner.empty()) {
        engine::log(
            "Cloud: the device held another account's progress; this account starts "
            "from a new player's");
        DataSave::resetLocalProgress();
    }
    db().setStringForKey(keys::kProgressOwner, mine);
    return true;
}

// No level won and no truck but the first open: what a new player holds.
bool holdsNewPlayerProgress() {
    if (db().getIntegerForKey(keys::reachLevel(1), 1) > 1) return false;
    for (int truck = 2; truck <= kTruckCount; ++truck)
        if (getTruckStatus(truck) != 0) return false;
    return true;
}

// An id the host may use as a namespace: not empty, not huge, printable.
bool isSoundAccountId(const std::string& id) {
    if (id.empty() || id.size() > kMaxAccountIdLength) return false;
    return std::all_of(id.begin(), id.end(), [](unsigned char c) { return c > 0x20 && c < 0x7f; });
}

// What a delivery held that the merge did not take, logged once per document.
// A value outside what play can reach is refused: the device keeps its own.
struct Rejects {
    std::size_t unknown = 0, refused = 0, unpaired = 0;
    void log(const std::string& document) const {
        if (!unknown && !refused && !unpaired) return;
        engine::log(
            "Cloud: %s delivered %zu keys that are not its own, %zu entries without a "
            "partner and %zu values no play reaches, which changed nothing",
            document.c_str(), unknown, unpaired, refused);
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
    const cloud::AllowedKeys allowed(document);
    engine::SettingsStore& store = db();
    Rejects rejects;
    const std::size_t n = std::min(names.size(), values.size());
    rejects.unpaired = std::max(names.size(), values.size()) - n;
    for (std::size_t i = 0; i < n; ++i) {
        const std::optional<cloud::ValueRange> range = allowed.find(names[i]);
        if (!range) {
            ++rejects.unknown;
            continue;
        }
        if (!range->holds(values[i])) {
            ++rejects.refused;
            continue;
        }
        store.setIntegerForKey(keys::kPeerPrefix + account + "_" + names[i], values[i]);
    }
    rejects.log(document);
}

// What a "GlobalData" delivery says about the device's coins and diamonds.
struct BalanceMerge {
    // The progress was nobody's before this delivery and is a new player's.
    bool fresh = false;
    // This device's spending counters as the document holds them, by balance.
    std::map<std::string, int> cloudCounters;
};

// A delivered balance with this device's own changes put on top:
// - the document holds this device's counter: the cloud's balance less what
//   the device spent since (its counter now minus the document's), so every
//   device's spending is taken once, the last writer's balance or not;
// - a device whose progress is a new player's that no account owned: the
//   cloud's balance with the device's own changes (starting coins are none);
// - else (a document of an older build): the larger of the local balance and
//   the cloud's less the pending spending.
int mergedBalance(const std::string& key, int delivered, const BalanceMerge& merge) {
    const int64_t pending = store::getInt(cloudSpending::pendingKey(key));
    if (auto counter = merge.cloudCounters.find(key); counter != merge.cloudCounters.end())
        return saturate(int64_t{delivered} -
                        (int64_t{cloudSpending::accountCounter(key)} - counter->second));
    if (merge.fresh || !db().hasKey(key)) return saturate(int64_t{delivered} - pending);
    return saturate(std::max<int64_t>(db().getIntegerForKey(key, 0), delivered - pending));
}

void mergeOwnValues(const std::string& document, const std::vector<std::string>& names,
                    const std::vector<int>& values, const BalanceMerge* balances) {
    const cloud::AllowedKeys allowed(document);
    engine::SettingsStore& store = db();
    Rejects rejects;
    const std::size_t n = std::min(names.size(), values.size());
    rejects.unpaired = std::max(names.size(), values.size()) - n;
    for (std::size_t i = 0; i < n; ++i) {
        const std::string& key = names[i];
        // Spending counters were read before the loop; another device's are not ours.
        if (balances && cloudSpending::counterOf(key)) continue;
        const std::optional<cloud::ValueRange> range = allowed.find(key);
        if (!range) {
            ++rejects.unknown;
            continue;
        }
        const int delivered = values[i];
        if (!range->holds(delivered)) {
            ++rejects.refused;
            continue;
        }
        const bool known = store.hasKey(key);
        // The language is this device's choice; a new device takes the account's.
        if (balances && key == keys::kLanguageID && known) continue;
        if (balances && cloudSpending::isCountedBalance(key)) {
            store.setIntegerForKey(key, range->clamp(mergedBalance(key, delivered, *balances)));
            continue;
        }
        if (known && store.getIntegerForKey(key, 0) >= delivered) continue;
        store.setIntegerForKey(key, delivered);
    }
    rejects.log(document);
}

BalanceMerge readBalanceMerge(bool unowned, const std::vector<std::string>& names,
                              const std::vector<int>& values) {
    BalanceMerge merge;
    merge.fresh = unowned && holdsNewPlayerProgress();
    const std::size_t n = std::min(names.size(), values.size());
    for (std::size_t i = 0; i < n; ++i)
        if (auto balance = cloudSpending::counterOf(names[i]); balance && !balance->empty())
            merge.cloudCounters[*balance] = values[i];
    return merge;
}

// After the merge the pending counters hold what the cloud has not shown to
// hold: of a document with this device's counters, the spending since; of
// any other, all they held. True when the cloud lacks some of it.
bool settlePendingSpending(const BalanceMerge& merge) {
    bool lacking = merge.cloudCounters.size() < cloudSpending::documentKeys().size();
    for (const auto& [balance, cloudCounter] : merge.cloudCounters) {
        const int since = saturate(int64_t{cloudSpending::accountCounter(balance)} - cloudCounter);
        store::setInt(cloudSpending::pendingKey(balance), since);
        if (since != 0) lacking = true;
    }
    return lacking;
}

void afterGlobalData(const BalanceMerge& balances) {
    getGlobalDataOnce = true;
    LanguageID = loadLanguageID();
    if (!store::getBool(keys::kReadAllOnce)) store::setBool(keys::kReadAllOnce, true);
    if (store::getBool(bridge::kRemoveAdsFlag)) {
        demoClass::Hide_Banner();
        demoClass::Hide_BannerAfterAdPurchase();
    }
    // The merged balances hold this device's spending once; the cloud learns
    // them (and the counters that say so) with this write, which is also the
    // retry of any earlier write that never landed.
    if (settlePendingSpending(balances)) DataSave::SaveGlobalData();
    // The purchase counters of other devices come before this one writes its own.
    if (!store::getBool(keys::kInAppDoc)) DataSave::getInAppData();
}

// An own document the host delivered or found missing: it counts as read,
// and the device's progress is the account's from now on. Unknown names
// change nothing, not even a flag.
// unowned: the progress was nobody's before (claimLocalProgress).
cloud::DocKind acceptOwnDocument(const std::string& document, bool& unowned) {
    const cloud::DocKind kind = cloud::parseDocName(document).kind;
    unowned = false;
    if (kind == cloud::DocKind::Unknown) {
        engine::log("Cloud: a report for the unknown document \"%s\" ignored", document.c_str());
        return kind;
    }
    unowned = claimLocalProgress();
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
    readAnswered(document);
    bool unowned = false;
    const cloud::DocKind kind = acceptOwnDocument(document, unowned);
    if (kind == cloud::DocKind::Unknown) return;
    // Any other document never marks the run as read, not even after a
    // whole-account read: "GlobalData" may not have come, and the next write
    // would put this device's unmerged balances over the account's.
    if (kind != cloud::DocKind::Global) {
        mergeOwnValues(document, names, values, nullptr);
        return;
    }
    logSignedOutSpending();
    // Read before the merge: it opens trucks and moves the balances.
    const BalanceMerge balances = readBalanceMerge(unowned, names, values);
    mergeOwnValues(document, names, values, &balances);
    afterGlobalData(balances);
}

void DataSave::readDataFailNoDocCallback(const std::string& account, const std::string& document) {
    if (account.empty() || account != UserID) {
        engine::log("Cloud: a missing-document report for another account ignored");
        return;
    }
    readAnswered(document);
    bool unowned = false;
    const cloud::DocKind kind = acceptOwnDocument(document, unowned);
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
    // The upload carries the balances with this device's counters: nothing
    // is pending once it lands, and a lost upload is made again at the next
    // read, which finds no document again.
    ResetPurchaseCoin();
    ResetPurchaseDiamond();
    SaveGlobalData();
    if (!store::getBool(keys::kInAppDoc)) getInAppData();
}

void DataSave::resetReadMarkers() {
    forgetAwaitedReads();
    getGlobalDataOnce = false;
    db().setBoolForKey(keys::kGlobalDoc, false);
    db().setBoolForKey(keys::kInAppDoc, false);
    db().setBoolForKey(keys::kShareInfoDoc, false);
    db().setBoolForKey(keys::kReadAllOnce, false);
    for (int truck = 1; truck <= kTruckCount; ++truck) {
        db().setBoolForKey(getTruckDocName(truck), false);
        db().setBoolForKey(getTruckScoreDocName(truck), false);
    }
}

void DataSave::resetLocalProgress() {
    engine::SettingsStore& store = db();
    for (const std::string& key : GlobalDataEntry())
        if (key != keys::kLanguageID) store.deleteValueForKey(key);
    for (const std::string& key : InAppDataEntry(false)) store.deleteValueForKey(key);
    for (const std::string& key : ShareInfoEntry()) store.deleteValueForKey(key);
    for (int truck = 1; truck <= kTruckCount; ++truck) {
        cloud::forEachTruckDocumentKey(
            truck, [&store](const std::string& key) { store.deleteValueForKey(key); });
        store.setIntegerForKey(keys::reachLevel(truck), 1);
    }
    store.setIntegerForKey(keys::kCoinSpentSignedOut, 0);
    store.setIntegerForKey(keys::kDiamondSpentSignedOut, 0);
    store.setIntegerForKey(keys::kHeartsSpentSignedOut, 0);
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
    onlineHooks().restartAtSplash();
}
