/*
 * Receives the Android host's reports and turns them into game state. A typical handler copies its
 * arguments into a closure and posts it, so globals, settings and record maps change on the game
 * thread. Purchases, file checks and download percentages also need an immediate answer, so part
 * of their work runs on the calling thread. Leaderboard, team and chat lists arrive as parallel
 * arrays, pass through shared readers that tolerate gaps and cap the text, and land in global
 * maps, after which hooks tell the online services. The mounted folder and the search paths are
 * shared between threads under one mutex.
 */
#include "bridge/android_jni.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <utility>

#include "bridge/account_hooks.h"
#include "bridge/bridge_globals.h"
#include "bridge/demo_class.h"
#include "bridge/in_app_products.h"
#include "bridge/record_hooks.h"
#include "bridge/system_ui.h"
#include "bridge/world_packs.h"
#include "core/globals.h"
#include "core/membership_reward.h"
#include "core/record_text.h"
#include "core/store_keys.h"
#include "core/timer_slots.h"
#include "engine/director.h"
#include "engine/file_utils.h"
#include "engine/host_calls.h"
#include "engine/log.h"
#include "engine/settings_store.h"
#include "engine/utf8.h"

namespace {

engine::SettingsStore* store() { return engine::SettingsStore::getInstance(); }

void setFlag(const std::string& key, bool value) { store()->setBoolForKey(key, value); }

// Everything the host reports is applied on the game thread, next frame.
void onGameThread(std::function<void()> work) {
    // The closure must own what it captures: it runs after the host's call has returned, when
    // references to the arguments may no longer be valid.
    engine::GameThreadQueue::get().post(std::move(work));
}

// The C library's decimal reading: leading digits, 0 when there are none.
int leadingNumber(const HostText& text) {
    if (!text) return 0;
    // strtol sets errno on overflow but leaves it alone on success, so an old ERANGE would
    // otherwise be taken for this call's result.
    errno = 0;
    long v = std::strtol(text->c_str(), nullptr, 10);
    // Handles both widths of long. With 64 bits, 3000000000 parses normally and the INT_MAX test
    // catches it; with 32 bits strtol clamps it and sets ERANGE, and the sign of v picks the
    // limit.
    if (errno == ERANGE || v > INT_MAX) return v < 0 ? INT_MIN : INT_MAX;
    // Reached with a 64-bit long for a value such as -3000000000, which raises no ERANGE but does
    // not fit an int.
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

// For %s arguments, where a null pointer would be undefined. The pointer belongs to t and is good
// only while t lives unchanged.
const char* orEmpty(const HostText& t) { return t ? t->c_str() : ""; }

// Texts other players wrote (names, chat lines, team names) reach labels:
// each is cut to bridge::kMaxRecordTextBytes and made valid UTF-8 first.
std::string capped(const std::string& text) {
    using bridge::kMaxRecordTextBytes;
    // Logs sizes and not the text itself, since this may be something another player wrote.
    if (text.size() > kMaxRecordTextBytes)
        engine::log("A %zu-byte text from the host is cut to %zu bytes", text.size(),
                    kMaxRecordTextBytes);
    std::string clean = bridge::cleanRecordText(text);
    // Within the limit nothing had to be cut, so a difference means bytes were cleaned out. The
    // length test also keeps an overlong text from being logged twice.
    if (text.size() <= kMaxRecordTextBytes && clean != text)
        engine::log("A %zu-byte text from the host had malformed or control bytes", text.size());
    return clean;
}

// A missing text becomes empty here, so a caller that must tell the two apart tests the HostText
// first, as readRecord does for field names.
std::string capped(const HostText& text) { return text ? capped(*text) : std::string(); }

// --- Reading records -------------------------------------------------------------

const HostTextArray& element(const HostRecordArray& array, std::size_t i) {
    // The arrays may be shorter than the id list. A static empty array gives such an index
    // something to refer to after the return, and loops over it simply do not run.
    static const HostTextArray kNone;
    return i < array.size() ? array[i] : kNone;
}

// Reads record i into `into`. A field without a name is skipped; a missing
// value reads as empty. laterWins: a repeated name takes the later value.
template <class LogField>
void readRecord(const HostRecordArray& names, const HostRecordArray& values, std::size_t i,
                bool laterWins, FieldRecord& into, LogField logField) {
    const HostTextArray& n = element(names, i);
    const HostTextArray& v = element(values, i);
    for (std::size_t j = 0; j < n.size(); ++j) {
        if (!n[j]) continue;
        // The cleaned name is the key, so two names that become equal by cleaning count as the
        // same field.
        const std::string name = capped(n[j]);
        std::string value = j < v.size() ? capped(v[j]) : std::string();
        logField(name, value);
        // With Score=5 followed by Score=9, insert_or_assign leaves 9 and emplace leaves 5. When
        // the record already holds fields, laterWins is also what lets a sent value replace the
        // old one.
        if (laterWins)
            into.insert_or_assign(name, value);
        else
            into.emplace(name, value);
    }
}

void noFieldLog(const std::string&, const std::string&) {}

// Rebuilds a record map from a full list the host sends: each record is
// filed under the value of its id field, one without it is left out. With
// stopAtMissingId a list entry without an id ends the list.
template <class LogField>
void fillRecordMap(std::unordered_map<std::string, FieldRecord>& map, const HostTextArray& ids,
                   const HostRecordArray& names, const HostRecordArray& values, const char* idField,
                   bool stopAtMissingId, LogField logField) {
    // The list is the full state: a record it does not contain is gone afterwards, and an empty
    // list leaves the map empty.
    map.clear();
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (stopAtMissingId && !ids[i]) break;
        FieldRecord record;
        readRecord(names, values, i, false, record,
                   [&](const std::string& k, const std::string& v) { logField(i, k, v); });
        // The key comes from the record's own field, not from ids[i], which here counts the
        // entries and may end the list.
        auto id = record.find(idField);
        if (id == record.end()) continue;
        // Copied, not moved, so the record keeps its id field when it is moved into the map on the
        // next line. If two records share an id, emplace keeps the first.
        std::string key = id->second;
        map.emplace(std::move(key), std::move(record));
    }
}

// A different account id is a different player: the cloud forgets what it
// read for the previous one.
void setUserID(const std::string& id) {
    // The host may report the same account repeatedly; returning here keeps such repeats from
    // making the cloud drop what it has read.
    if (id == UserID) return;
    // Assigned before the hook runs, so the hook already sees the new id.
    UserID = id;
    if (bridge::accountHooks().accountChanged) bridge::accountHooks().accountChanged();
}

// The signed-in player's own leaderboard record: created when missing, its
// country kept in line with the account's.
void ownPlayerCheck() {
    // Must run after the user map has been filled, because it takes a missing entry to mean that
    // the player has no record yet.
    const bridge::RecordHooks& hooks = bridge::recordHooks();
    // Without this test the lookup would use an empty key, find nothing and ask for a first save
    // under no account.
    if (UserID.empty()) {
        engine::log("Own-player check skipped: no account id yet");
        return;
    }
    auto own = LBUserDetailsNew.find(UserID);
    if (own == LBUserDetailsNew.end()) {
        // The country is not compared in this pass; a later check does that once the record is in
        // the map.
        if (hooks.LBSaveUserFirstTime) hooks.LBSaveUserFirstTime();
        return;
    }
    auto country = FBUserDetails.find("country");
    // The account has not reported a country, so there is nothing to compare and the filed one
    // stays.
    if (country == FBUserDetails.end()) return;
    auto filed = own->second.find("Country");
    // Skips the write when both agree, so repeated lists cause no needless updates. A record
    // without a Country field goes on to the update.
    if (filed != own->second.end() && filed->second == country->second) return;
    // Fields and values are parallel lists: the first value belongs to the first field.
    if (hooks.LBUpdateUser) hooks.LBUpdateUser(UserID, {"Country"}, {country->second});
}

// This wrapper and the two after it test the hook first, because calling an empty std::function
// throws.
void setDefaultTRMData() {
    if (bridge::recordHooks().setDefaultTRMData) bridge::recordHooks().setDefaultTRMData();
}

void ownRecordRead() {
    if (bridge::recordHooks().ownRecordRead) bridge::recordHooks().ownRecordRead();
}

void chatShort(const ChatLines& lines) {
    if (bridge::recordHooks().LBChatShort) bridge::recordHooks().LBChatShort(lines);
}

// Adds the chat entries whose keys are new; returns the ones it added.
ChatLines addChatEntries(const HostTextArray& ids, const HostRecordArray& names,
                         const HostRecordArray& values, const char* lineFormat) {
    // The result holds just this call's additions, so a caller can tell whether anything is new.
    // lineFormat must take two strings and then a size_t, matching the log call below.
    ChatLines added;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        // A missing id ends the list, so entries after it are not read.
        if (!ids[i]) break;
        const HostTextArray& n = element(names, i);
        const HostTextArray& v = element(values, i);
        for (std::size_t j = 0; j < n.size(); ++j) {
            if (!n[j]) continue;
            const std::string key = capped(n[j]);
            // The field name identifies the chat entry. A known key is skipped whatever its value,
            // so a list sent again adds nothing, and a key repeated within one report counts once.
            if (LBTChatDetailsNew.count(key)) continue;
            // Pairs the id of the list entry with the chat text; a text missing from the values is
            // kept as empty.
            std::pair<std::string, std::string> line(capped(ids[i]),
                                                     j < v.size() ? capped(v[j]) : "");
            LBTChatDetailsNew.emplace(key, line);
            added.emplace(key, line);
            // A chat line is another player's text: the log shows only its length.
            engine::log(lineFormat, key.c_str(), line.first.c_str(), line.second.size());
        }
    }
    return added;
}

// --- The lock that guards the search paths between the game thread and a
// host thread asking whether a file exists.
std::mutex& searchPathMutex() {
    // A function-local static is initialised once even if two threads arrive together. The mutex
    // is not recursive, so code holding it must not call AndroidJNI_isSoundFIleExist.
    static std::mutex m;
    return m;
}
// Empty until the host reports a folder. It is set on the host's thread, ahead of the search
// paths, which follow on the game thread.
std::string mountedFolder;  // guarded by searchPathMutex

}  // namespace

// --- Purchases ------------------------------------------------------------------

bool AndroidJNI_InAppPurchased(const HostText& text) {
    // A false answer leaves the purchase unfinished with the store, so a report that has nothing
    // to credit is answered with true.
    if (!text) {
        engine::log("Purchase report without a text ignored");
        return true;
    }
    // A bought product is committed here, on the host's thread (the store
    // locks): the game may be paused behind the store screen and killed
    // before its next frame, and the goods must not be lost then. Each report
    // adds one to the product's count, committed alone so that no half of a
    // game frame becomes durable with it. The remove-ads flag is a flag.
    // The catch-all unlock text names no product: it credits nothing.
    if (bridge::isKnownPurchaseText(*text) && *text != bridge::kFullUnlockText) {
        // The report text is itself the settings key. Two reports of one product raise its count
        // by 2, while two reports of the remove-ads flag leave it simply true.
        const bool durable = *text == bridge::kRemoveAdsFlag ? store()->setBoolDurably(*text, true)
                                                             : store()->addIntegerDurably(*text, 1);
        // Leaving before the post below means no further handling follows for goods that were not
        // saved; the store's next delivery starts again from the top.
        if (!durable) {
            engine::log(
                "Purchase %s cannot be saved now; left unfinished with the store, which "
                "delivers it again",
                text->c_str());
            return false;
        }
    }
    // Only messages and logging remain for the game thread; a product has been credited by now, so
    // this must not add to its count again.
    onGameThread([text = *text] {
        engine::log("%s ==> Purchased", text.c_str());
        engine::log("%s", text.c_str());
        static const std::pair<const char*, const char*> kStatus[] = {
            {"purchaseFailed", "Purchase failed!"},
            {"productRestored", "Product restored successfully!"},
            {"purchaseSucceed", "Purchased successfully!"},
            {"alreadyPurchased", "Product already purchased."},
            {"productRestoreFailed", "No previously purchased items to restore."},
        };
        for (const auto& [word, message] : kStatus) {
            // A status word is shown to the player and ends the work here, so it does not reach
            // the unknown-product log below.
            if (text == word) {
                bridge::showNativeMessage(message, "");
                return;
            }
        }
        // A known product passes without a message, and a text that is neither a status nor a
        // known product is just logged.
        if (!bridge::isKnownPurchaseText(text)) {
            engine::log("Purchase report for an unknown product ignored: %s", text.c_str());
        }
    });
    return true;
}

void AndroidJNI_InAppPriceListCallback(const HostTextArray& ids, const HostTextArray& prices) {
    onGameThread([ids, prices] {
        if (ids.size() != prices.size()) {
            engine::log("Price report with %zu ids and %zu prices: pairing the first %zu",
                        ids.size(), prices.size(), std::min(ids.size(), prices.size()));
        }
        // With 3 ids and 2 prices the loop runs for i = 0 and 1, and the third id is dropped.
        for (std::size_t i = 0; i < ids.size() && i < prices.size(); ++i) {
            // Skips both halves of an incomplete pair. Adding one alone would shift the lists
            // against each other and give later products the wrong price.
            if (!ids[i] || !prices[i]) {
                engine::log("Price report entry %zu without id or price skipped", i);
                continue;
            }
            InAppIDList.push_back(*ids[i]);
            InAppPriceList.push_back(*prices[i]);
        }
        engine::log("Billing CPP");
    });
}

void AndroidJNI_IsSubscription(bool active) {
    onGameThread([active] {
        IsSubscriptionActive = active;
        // Read before any reward is given, so the log shows the mark that the decision below is
        // based on.
        bool given = store()->getBoolForKey(keys::kSubscriptionRewardAdd);
        engine::log("IsSubscriptionActive==%d", active ? 1 : 0);
        engine::log("SubscriptionRewardAdd==%d", given ? 1 : 0);
        // The day's reward stays given when the membership lapses: inactive,
        // then active again on the same date pays once. The daily reset on a
        // new date clears the mark.
        if (active && !given) SubscriptionRewardAdd();
    });
}

// --- Videos and interstitials ----------------------------------------------------------

void AndroidJNI_getReward() {
    onGameThread([] {
        // A reward needs a request made by the game, so a repeated or late report from the ad
        // network pays nothing.
        if (!bridge::isRewardRequestPending()) {
            engine::log("Video reward without a request ignored");
            return;
        }
        // Cleared before the name is read: one request pays at most once, and a request without a
        // name is used up too.
        bridge::clearRewardRequest();
        std::string name = store()->getStringForKey(keys::kTempItem);
        if (name.empty()) {
            engine::log("Video reward without a reward name ignored");
            return;
        }
        // The stored name is the key of the flag that is raised; the reward itself is not added
        // here.
        setFlag(name, true);
    });
}

void AndroidJNI_videoFailCallback() {
    onGameThread([] {
        engine::log("Reward Video Fail Callback");
        // The failed request is over; a stray reward report later pays nothing.
        bridge::clearRewardRequest();
    });
}

void AndroidJNI_isIntertialAdReadyToDisplay(bool ready) {
    // The global takes the host's readiness value, so true here means an ad is ready, not that one
    // has been shown.
    onGameThread([ready] { IsFullAdDisplayed = ready; });
}

void AndroidJNI_FullAdClosedCallback() {}

void AndroidJNI_isAdLoadFirstTimeAtLevelFromService(bool value) {
    onGameThread([value] {
        setFlag(keys::kAdLoadFirstTimeAtLevelFromService, value);
        engine::log("is AdLoad FirstTime AtLevel From Service =====%u", value ? 1u : 0u);
    });
}

void AndroidJNI_isRewardedVideoAdDisplayFromService(bool value) {
    onGameThread([value] {
        setFlag(keys::kRewardedVideoDisplayFromService, value);
        engine::log("Reward Video Display From Service =====%u", value ? 1u : 0u);
    });
}

// Raises the stored flag that AndroidJNI_AdColonyVideoShown lowers, so it reads true between the
// two reports.
void AndroidJNI_isAdColonyAdAvailable() {
    onGameThread([] {
        bridge::showNativeMessage("AdColony ad Available", "AdColony ad Available");
        setFlag(keys::kAdColonyAdAvailable, true);
    });
}

void AndroidJNI_AdColonyVideoShown() {
    onGameThread([] {
        bridge::showNativeMessage("AdColony Video Compelte", "AdColony Video Compelte");
        setFlag(keys::kAdColonyAdAvailable, false);
    });
}

// --- Account, remote values, system ---------------------------------------------------

void AndroidJNI_SigninSetupDone() {
    onGameThread([] { isSignInSetupDone = true; });
}

void AndroidJNI_SignInSuccessfully() {
    onGameThread([] {
        engine::log("SignIn");
        isSignIn = true;
        // Sign-in and sign-out both set this, so it tells that an answer has come, while isSignIn
        // tells which one.
        isSignIn_OutCalled = true;
        isDataSyncFirstTime = true;
        // The host's account is the Google one: the sign-in popup may close.
        isGoogleSignInDone = true;
    });
}

void AndroidJNI_SignOutSuccessfully() {
    onGameThread([] {
        engine::log("SignOut");
        isSignIn = false;
        isSignIn_OutCalled = true;
        isGoogleSignInDone = false;
        // Cleared directly and not through setUserID, so accountChanged does not fire for the
        // empty id. Signing in again, even with the same account, then counts as a change.
        UserID.clear();
        // Runs last, when the flags and the id already describe the signed-out state.
        if (bridge::accountHooks().signedOut) bridge::accountHooks().signedOut();
    });
}

void AndroidJNI_SignInCancelOrDone() {
    onGameThread([] {
        engine::log("SignIn Cancel");
        // Ends the running state alone; isSignIn and the account id keep what the other reports
        // gave them.
        IsSignInRunning = false;
    });
}

void AndroidJNI_GetSignedInAccountName(const HostText& name) {
    // Tested before the capture below, which dereferences the name.
    if (!name) {
        engine::log("Account name report without a name ignored");
        return;
    }
    onGameThread([name = *name] {
        SignedInAccountName = name;
        // The account name serves as the user id until an account-details report brings an id
        // field, which then takes its place.
        setUserID(name);
    });
}

void AndroidJNI_RemoteFullAdInterval(const HostText& value) {
    // Parsed on the calling thread, so a plain int is all the closure has to carry.
    int n = leadingNumber(value);
    onGameThread([n] {
        // A value below 2 keeps the current interval. That covers a missing or unreadable text,
        // which parses as 0: "3" sets 3, while "1" and "abc" change nothing.
        if (n >= 2) FullAdShowCount = n;
        engine::log("FullAdShowCount ===== %d", FullAdShowCount);
    });
}

// This handler and the six after it accept their value and leave the game's state as it is.
void AndroidJNI_RemoteCustomerExtraPatience(const HostText&) {}
void AndroidJNI_RemoteLevelHardness(const HostText&) {}
void AndroidJNI_RemoteTruckUnlockStar(const HostText&) {}
void AndroidJNI_RemoteTruckUnlockDiamond(const HostText&) {}
void AndroidJNI_CustomerEntryInterval(const HostText&) {}
void AndroidJNI_EasyTruckUnlockStarBy(const HostText&) {}
void AndroidJNI_UpdatePriceChange(const HostText&) {}

void AndroidJNI_BannerAdShowFlag() {
    onGameThread([] { BannerAdDisplay = true; });
}

void AndroidJNI_BannerAdHideFlag() {
    onGameThread([] { BannerAdDisplay = false; });
}

void AndroidJNI_PauseView() {
    onGameThread([] { engine::Director::getInstance()->pause(); });
}

void AndroidJNI_ResumeView() {
    onGameThread([] { engine::Director::getInstance()->resume(); });
}

void AndroidJNI_GetCurrentVersion(const HostText& version) {
    if (!version) {
        engine::log("Version report without a text ignored");
        return;
    }
    onGameThread([version = *version] { CurrentVersion = version; });
}

void AndroidJNI_IsUpdateCompulsory(bool compulsory) {
    onGameThread([compulsory] { IsUpdateCompulsary = compulsory; });
}

bool AndroidJNI_isSoundFIleExist(const HostText& file) {
    // The emptiness test must come before front() is used below. A name with an embedded zero byte
    // is refused because C-string file calls would stop at that byte and look for a different
    // file.
    if (!file || file->empty() || file->find('\0') != std::string::npos) {
        engine::log("File check without a usable name refused");
        return false;
    }
    // Held until the return, so neither the mounted folder nor the search paths can be changed by
    // this bridge during the lookup. The answer is needed at once, so the check cannot be posted.
    std::lock_guard<std::mutex> lock(searchPathMutex());
    auto* files = engine::FileUtils::getInstance();
    // The host may name a file by its full path (a downloaded or expansion
    // file); only a relative name is looked up in the game's folders, and it
    // must stay inside them.
    if (file->front() == '/') return files->isFileExist(*file);
    if (!bridge::isSafeArchiveName(*file)) {
        engine::log("File check for a name outside the game's folders refused");
        return false;
    }
    // The mounted folder is tried by itself because the search paths receive it a frame later; a
    // check made in between still finds the file.
    if (!mountedFolder.empty()) {
        // An empty result counts as no usable path, and the lookup falls through to the search
        // paths.
        std::string inMount = engine::safeJoin(mountedFolder, *file);
        if (!inMount.empty() && files->isFileExist(inMount)) return true;
    }
    return files->isFileExist(*file);
}

void AndroidJNI_getMoreAppImgPath(const HostText&) { engine::log("img Path"); }
void AndroidJNI_getMoreAppBtnImgPath(const HostText&) {
    engine::log("img Path getMoreAppBtnImgPath");
}
void AndroidJNI_getMoreAppExtras(const HostText&) { engine::log("img Path getMoreAppExtras"); }
// This handler and the empty ones after it do nothing when the host calls them.
void AndroidJNI_CamaraCallback() {}
void AndroidJNI_SingleGalleryCallback() {}
void AndroidJNI_CamaraCloseCallback() {}
void AndroidJNI_getMorePath() {}
void AndroidJNI_isMoreAppShowFromService() {}
void AndroidJNI_ScaleMyView() {}
void AndroidJNI_FireBaseExitEventCall() {}
void AndroidJNI_saveShareCallback() {}

// --- Account details, leaderboard, teams, chat ------------------------------------------

void AndroidJNI_FBUserDetails(const HostTextArray& names, const HostTextArray& values) {
    onGameThread([names, values] {
        engine::log("Facebook Login FBUserDetails 1.0");
        // Emptied first, so that a field the new report omits does not keep the previous account's
        // value.
        FBUserDetails.clear();
        for (std::size_t i = 0; i < names.size(); ++i) {
            std::string value = i < values.size() ? capped(values[i]) : std::string();
            // The account's values are personal: the log shows only their length.
            engine::log("Facebook Login FBUserDetails==%zu====Key===%s=====Value===(%zu chars)", i,
                        orEmpty(names[i]), value.size());
            // Of two fields with the same name the first is kept. A value without a name is logged
            // but not stored.
            if (names[i]) FBUserDetails.emplace(*names[i], value);
        }
        engine::log("Facebook Login FBUserDetails 1.1");
        auto field = [](const char* name) { return FBUserDetails.find(name); };
        // Must come before LBUserID is derived from UserID. Without an id field the current id
        // stays in use.
        if (auto id = field("id"); id != FBUserDetails.end()) setUserID(id->second);
        // Takes the part before the first dot: "ab12.cd" gives "ab12". Without a dot, find returns
        // npos and substr takes the whole id.
        LBUserID = UserID.substr(0, UserID.find('.'));
        // A field that was not sent leaves its global unchanged. The account gives one name, so
        // both name globals receive it whole.
        if (auto n = field("name"); n != FBUserDetails.end()) {
            FirstName = n->second;
            LastName = n->second;
        }
        if (auto e = field("email"); e != FBUserDetails.end()) UserEmail = e->second;
        if (auto c = field("country"); c != FBUserDetails.end()) UserCountry = c->second;
        engine::log("Facebook Login FBUserDetails 1.2");
    });
}

void AndroidJNI_LBUserDetails(const HostTextArray& ids, const HostRecordArray& names,
                              const HostRecordArray& values) {
    onGameThread([ids, names, values] {
        engine::log("readLeaderboard LBUserDetails== Called 1.0");
        engine::log("readLeaderboard LBUserDetails==lbusercount====%zu", ids.size());
        // Raised while the map is being rebuilt, and lowered before ownRecordRead so that this
        // hook runs with the update marked as finished.
        isUserMAPUpdating = true;
        fillRecordMap(LBUserDetailsNew, ids, names, values, "ID", true,
                      [](std::size_t i, const std::string& k, const std::string& v) {
                          engine::log(
                              "readLeaderboard LBUserDetails==%zu====Key===%s====="
                              "Value===(%zu chars)",
                              i, k.c_str(), v.size());
                      });
        // Needs the freshly filled map: run earlier, it could miss the player's own record and ask
        // for a first save.
        ownPlayerCheck();
        setDefaultTRMData();
        isUserMAPUpdating = false;
        engine::log("readLeaderboard LBUserDetails Size : %zu", LBUserDetailsNew.size());
        ownRecordRead();
    });
}

void AndroidJNI_LBUserUpdateDetails(const HostTextArray& ids, const HostRecordArray& names,
                                    const HostRecordArray& values) {
    onGameThread([ids, names, values] {
        isUserMAPUpdating = true;
        engine::log("LBUser LBUserUpdateDetails== Called 1.0");
        engine::log("LBUser LBUserUpdateDetails==lbusercount====%zu", ids.size());
        for (std::size_t i = 0; i < ids.size(); ++i) {
            if (!ids[i]) break;
            FieldRecord record;
            // An update may carry just some of the fields, so the old record is taken out and
            // written over. Score=5, Country=X with Score=9 sent becomes Score=9, Country=X.
            if (auto filed = LBUserDetailsNew.find(*ids[i]); filed != LBUserDetailsNew.end()) {
                record = std::move(filed->second);
                LBUserDetailsNew.erase(filed);
            }
            readRecord(names, values, i, true, record, noFieldLog);
            if (auto id = record.find("ID"); id != record.end()) {
                // Filed under the record's ID field, so a changed ID moves it to the new key. A
                // record new to the map and sent without an ID is not filed.
                std::string key = id->second;
                LBUserDetailsNew.insert_or_assign(std::move(key), std::move(record));
            }
            // Raised for each entry read, whether or not its record was filed or differs from the
            // old one.
            isMAPValueChange = true;
        }
        // The first update handled here does the same follow-up work as a full list; the flag set
        // below makes later updates skip it.
        if (!IsLbDataFirstTimeFromListener) {
            ownPlayerCheck();
            setDefaultTRMData();
            IsLbDataFirstTimeFromListener = true;
            // Lowered already here, before the hook, to match the order in
            // AndroidJNI_LBUserDetails.
            isUserMAPUpdating = false;
            ownRecordRead();
        }
        isUserMAPUpdating = false;
    });
}

void AndroidJNI_LBTeamDetails(const HostTextArray& ids, const HostRecordArray& names,
                              const HostRecordArray& values) {
    onGameThread([ids, names, values] {
        engine::log("readLeaderboard LBTeamDetails== Called 1.0");
        engine::log("readLeaderboard LBTeamDetails==lbusercount====%zu", ids.size());
        isTeamMAPUpdating = true;
        // Passes false, so a missing id in the list does not end it: the record at that index is
        // still read and filed by its TeamID field.
        fillRecordMap(LBTeamDetailsNew, ids, names, values, "TeamID", false,
                      [](std::size_t, const std::string&, const std::string&) {});
        isTeamMAPUpdating = false;
        // The stored text is the key of another stored number. An empty text logs 0 instead of
        // looking up an empty key.
        std::string step = store()->getStringForKey(keys::kMapValueUpdate);
        engine::log("readLeaderboard TeamMapValue====%d",
                    step.empty() ? 0 : store()->getIntegerForKey(step));
        engine::log("readLeaderboard LBTeamDetails Size : %zu", LBTeamDetailsNew.size());
    });
}

void AndroidJNI_LBTeamUpdateDetails(const HostTextArray& ids, const HostRecordArray& names,
                                    const HostRecordArray& values) {
    onGameThread([ids, names, values] {
        isTeamMAPUpdating = true;
        engine::log("LBTeam LBTeamUpdateDetails== Called 1.0");
        engine::log("LBTeam LBTeamUpdateDetails==lbusercount====%zu", ids.size());
        for (std::size_t i = 0; i < ids.size(); ++i) {
            if (!ids[i]) break;
            engine::log("LBTeam LBTeamUpdateDetails==rawStringDoc====%s", ids[i]->c_str());
            engine::log("LBTeam LBTeamUpdateDetails==MapSize Before====%zu",
                        LBTeamDetailsNew.size());
            // Removed under the listed id first, so a record that comes back with another TeamID
            // leaves no copy under the old key. One sent without a TeamID is not filed again.
            if (LBTeamDetailsNew.erase(*ids[i])) {
                engine::log("LBTeam LBTeamUpdateDetails==removeMAP====%s", ids[i]->c_str());
            }
            engine::log("LBTeam LBTeamUpdateDetails==MapSize After====%zu",
                        LBTeamDetailsNew.size());
            // A team record is replaced whole: fields not sent are gone.
            FieldRecord record;
            // The record starts empty, so false matters just for a name repeated within this
            // report, where the first value stays.
            readRecord(
                names, values, i, false, record, [](const std::string& k, const std::string& v) {
                    engine::log("LBTeam LBTeamUpdateDetails==rawStringF 1 ====%s", k.c_str());
                    engine::log("LBTeam LBTeamUpdateDetails==rawStringV 1 ====(%zu chars)",
                                v.size());
                });
            auto id = record.find("TeamID");
            engine::log("LBTeam LBTeamUpdateDetails==ID====%s",
                        id == record.end() ? "" : id->second.c_str());
            if (id != record.end()) {
                std::string key = id->second;
                // Replaces a team already filed under this TeamID, which can happen when it
                // differs from the listed id.
                LBTeamDetailsNew.insert_or_assign(std::move(key), std::move(record));
            }
            engine::log("LBTeam LBTeamUpdateDetails==MapSize After====%zu",
                        LBTeamDetailsNew.size());
            isMAPValueChange = true;
        }
        isTeamMAPUpdating = false;
    });
}

void AndroidJNI_LBTeamRemoveDetails(const HostTextArray& ids) {
    onGameThread([ids] {
        isTeamMAPUpdating = true;
        engine::log("LBTeam LBTeamRemoveDetails== Called 1.0");
        engine::log("LBTeam LBTeamRemoveDetails==lbusercount====%zu", ids.size());
        for (const HostText& id : ids) {
            // A missing id ends the list, so teams named after it stay in the map.
            if (!id) break;
            // Erasing an id that is not in the map does nothing, yet the change flag below is
            // raised all the same.
            LBTeamDetailsNew.erase(*id);
            isMAPValueChange = true;
        }
        isTeamMAPUpdating = false;
    });
}

void AndroidJNI_LBChatDetails(const HostTextArray& ids, const HostRecordArray& names,
                              const HostRecordArray& values) {
    onGameThread([ids, names, values] {
        engine::log("LBChat LBChatDetails== Called 1.0");
        engine::log("LBChat LBChatDetails==lbusercount====%zu", ids.size());
        ChatLines added = addChatEntries(
            ids, names, values, "LBChat LBChatDetails==%s====Key===%s=====Value===(%zu chars)");
        // Hands over the whole chat, not just the new lines: with 20 known and 2 new entries the
        // hook receives 22. A report with nothing new does not call it.
        if (!added.empty()) chatShort(LBTChatDetailsNew);
        engine::log("LBChat LBChatDetails Size : %zu", LBTChatDetailsNew.size());
        engine::log("LBChat LBChatDetails== Called 1.1");
    });
}

void AndroidJNI_LBChatUpdateDetails(const HostTextArray& ids, const HostRecordArray& names,
                                    const HostRecordArray& values) {
    onGameThread([ids, names, values] {
        engine::log("LBChat LBChatUpdateDetails== Called 1.0");
        engine::log("LBChat LBChatDetails==lbusercount====%zu", ids.size());
        ChatLines added =
            addChatEntries(ids, names, values,
                           "LBChat LBChatUpdateDetails==%s====Key===%s=====Value===(%zu chars)");
        // Unlike the full report, this passes on just the additions: with 20 known and 2 new
        // entries the hook receives 2.
        if (!added.empty()) chatShort(added);
        engine::log("LBChat LBChatUpdateDetails Size : %zu", LBTChatDetailsNew.size());
        engine::log("LBChat LBChatUpdateDetails== Called 1.1");
    });
}

void AndroidJNI_LBChatReadAllHeartReqest(const HostTextArray& ids, const HostRecordArray& names,
                                         const HostRecordArray& values) {
    onGameThread([ids, names, values] {
        engine::log("LBChat LBChatReadAllHeartReqest== Called 1.0");
        engine::log("LBChat LBChatReadAllHeartReqest==lbusercount====%zu", ids.size());
        for (std::size_t i = 0; i < ids.size(); ++i) {
            if (!ids[i]) break;
            const HostTextArray& n = element(names, i);
            const HostTextArray& v = element(values, i);
            for (std::size_t j = 0; j < n.size(); ++j) {
                if (!n[j]) continue;
                std::string value = j < v.size() ? capped(v[j]) : std::string();
                // emplace leaves an existing entry untouched and returns it, so after a repeated
                // key the iterator refers to the stored value, not the one just sent.
                auto [it, inserted] = LBTChatHeartRequest.emplace(
                    capped(n[j]), std::make_pair(capped(ids[i]), value));
                // Keeps a repeated, unchanged request out of the log. The length logged is that of
                // the stored value.
                if (inserted || it->second.second != value) {
                    engine::log(
                        "LBChat LBChatReadAllHeartReqest==%s====Key===%s=====Value===(%zu chars)",
                        it->first.c_str(), it->second.first.c_str(), it->second.second.size());
                }
            }
        }
        engine::log("LBChat LBChatReadAllHeartReqest Size : %zu", LBTChatHeartRequest.size());
        engine::log("LBChat LBChatReadAllHeartReqest== Called 1.1");
    });
}

void AndroidJNI_LBDataUpdateSuccessCB() {
    onGameThread([] {
        if (bridge::recordHooks().LBDataUpdateSuccessCB)
            bridge::recordHooks().LBDataUpdateSuccessCB();
    });
}

void AndroidJNI_LBDataUpdateFailCB() {
    onGameThread([] {
        if (bridge::recordHooks().LBDataUpdateFailCB) bridge::recordHooks().LBDataUpdateFailCB();
    });
}

// --- Downloads and expansion files ---------------------------------------------------

int AndroidJNI_getDownloadPercentage(const HostText& percent) {
    // Parsed before posting because the host waits for the number; the same n goes to both sides,
    // so the answer and DW_Percentage agree. A missing text is parsed as an empty one.
    const int n = bridge::parsePercent(percent ? *percent : std::string());
    onGameThread([n] { DW_Percentage = n; });
    return n;
}

void AndroidJNI_downloadFIleSuccess(const HostText& fileName) {
    if (!fileName) {
        engine::log("Download report without a file name ignored");
        return;
    }
    onGameThread([name = capped(*fileName)] {
        // Zero means the name belongs to no world. The install below is given just the world
        // number, so the host's name is not used as a path.
        const int world = bridge::packWorldOf(name);
        if (world == 0) {
            engine::log("Download report refused: a %zu-byte name that is no world's pack",
                        name.size());
            return;
        }
        bridge::installPack(world);
    });
}

void AndroidJNI_DownloadFinishCallback() {
    onGameThread([] { demoClass::setDownloadAllFinish(); });
}

void AndroidJNI_downLoadCancelCallback() {
    onGameThread([] { bridge::cancelDownload(); });
}

void AndroidJNI_getMountFilePath(const HostText& folder) {
    if (!folder || folder->empty()) {
        engine::log("Expansion folder report without a folder ignored");
        return;
    }
    // The game's files are looked for in this subfolder: a reported "/a/b" becomes "/a/b/Vey".
    std::string path = *folder + "/Vey";
    {
        std::lock_guard<std::mutex> lock(searchPathMutex());
        // Stored at once on the calling thread, so that a file check arriving before the next
        // frame can already look here.
        mountedFolder = path;
    }
    onGameThread([path] {
        {
            // The block ends the lock before the logging and the settings write, so a host thread
            // checking a file waits just for the path change.
            std::lock_guard<std::mutex> lock(searchPathMutex());
            engine::FileUtils::getInstance()->setSearchPaths({path});
        }
        engine::log("getMountFilePath  1: %s", path.c_str());
        // Raised after the search paths are set, so game code that sees the flag finds the folder
        // in place.
        setFlag(keys::kObbLoaded, true);
        engine::log("getMountFilePath : %s", path.c_str());
    });
}
