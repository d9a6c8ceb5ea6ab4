/*
 * Plays the part of a phone and its online services for the game: store, sign-in, downloads, cloud
 * documents and player records. call() logs each request it can decode and passes it to
 * answerCall(), while the command setters and the config change the state that later answers
 * depend on, under mutex_. Replies are queued in answers_ with the frame they fall due, and tick()
 * runs them on the game thread once it has released the lock. Slow work goes to worker_ through
 * offThread(), whose queued answer waits for the job, so replies keep to their frame however long
 * the work takes.
 */
#include "sandbox/sandbox_host.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "bridge/android_jni.h"
#include "bridge/in_app_products.h"
#include "bridge/world_packs.h"
#include "core/globals.h"
#include "core/store_keys.h"
#include "engine/clock.h"
#include "engine/file_utils.h"
#include "engine/log.h"
#include "engine/settings_store.h"
#include "events/event_runs.h"
#include "online/cloud_callbacks.h"
#include "sandbox/record_shape.h"

namespace bridge {
namespace {

namespace fs = std::filesystem;

// An answer or a pack waits at most an hour of frames, so frame sums stay small.
constexpr int kMaxDelayFrames = 60 * 60 * 60;

// JNI's descriptor for a String. catalogue() splices it into signatures, so "(" + s + "I)V" is a
// method taking a String and an int and returning nothing.
constexpr const char* S = "Ljava/lang/String;";

// Every method a phone's host offers the game: class name, method, signature.
struct MethodRow {
    // The class name without its package, because hasMethod() compares it with what shortClass()
    // returns.
    const char* cls;
    const char* method;
    // An owned string, unlike the two literals above, because most rows build it by concatenation.
    std::string signature;
};

// Built on the first call and kept for the life of the process. A method name may have several
// rows: addDataToDocument is listed with two signatures, so a lookup has to match class, method
// and signature together.
const std::vector<MethodRow>& catalogue() {
    static const std::string s = S;
    static const std::vector<MethodRow> rows = {
        {"AppActivity", "showISInterstitialAd", "()V"},
        {"AppActivity", "showInterstitialAd", "()V"},
        {"AppActivity", "loadISInterstitialWhenNeeded", "()V"},
        {"AppActivity", "loadInterstitialWhenNeeded", "()V"},
        {"AppActivity", "setupISVideoAd", "()V"},
        {"AppActivity", "loadRewardedAdWhenNeeded", "()V"},
        {"AppActivity", "showISVideoAd", "()V"},
        {"AppActivity", "showVideoAd", "()V"},
        {"AppActivity", "isRewardInterstitialAvailable", "()Z"},
        {"AppActivity", "isRewardVideoAvailable", "()Z"},
        {"AppActivity", "isRewardVideoLoading", "()Z"},
        {"AppActivity", "isInternetConnected", "()Z"},
        {"AppActivity", "hideAd", "()V"},
        {"AppActivity", "OpenSubscriptionStore", "(" + s + ")V"},
        {"AppActivity", "signin", "()V"},
        {"AppActivity", "signout", "()V"},
        {"AppActivity", "showAlertDialog", "(" + s + ")V"},
        {"AppActivity", "OpenEmailComposer", "()V"},
        {"AppActivity", "newFacebookIntent", "(" + s + ")V"},
        {"AppActivity", "downloadFilesFromURL", "(" + s + "I)V"},
        {"AppActivity", "downloadAllFilesFromURL", "([" + s + ")V"},
        {"AppActivity", "isDownloadAllRunning", "()Z"},
        {"AppActivity", "isMemoryLowCheck", "()Z"},
        {"AppActivity", "checkLowMemory", "()Z"},
        {"AppActivity", "DeviceTouch", "(Z)V"},
        {"AppActivity", "CheckInstalledAppVersion", "()Z"},
        {"AppActivity", "call_multilang", "(" + s + ")V"},
        {"AppActivity", "LBSetBothListner", "()V"},
        {"AppActivity", "readLeaderboard", "()V"},
        {"AppActivity", "readLeaderboardTeam", "()V"},
        {"AppActivity", "LBSubmitScore", "(" + s + s + "[" + s + "[" + s + ")V"},
        {"AppActivity", "LBSubmitTeam", "(" + s + s + "[" + s + "[" + s + ")V"},
        {"AppActivity", "LBUpdateUser", "(" + s + "[" + s + "[" + s + ")V"},
        {"AppActivity", "LBUpdateTeam", "(" + s + "[" + s + "[" + s + ")V"},
        {"AppActivity", "LBRemoveTeam", "(" + s + ")V"},
        {"AppActivity", "LBRemoveMemberFromTeam", "(" + s + s + ")V"},
        {"AppActivity", "LBCopyTeamChatDoc", "(" + s + s + ")V"},
        {"AppActivity", "LBStartTeamChatListner", "(" + s + ")V"},
        {"AppActivity", "LBChatReadAllMsg", "(" + s + ")V"},
        {"AppActivity", "LBChatSendMsg", "(" + s + s + "[" + s + "[" + s + ")V"},
        {"AppActivity", "LBRemoveTeamChat", "(" + s + "[" + s + ")V"},
        {"AppActivity", "LBChatRemoveKey", "(" + s + "[" + s + ")V"},
        {"AppActivity", "LBChatUpdateKey", "(" + s + s + "[" + s + "[" + s + ")V"},
        {"AppActivity", "LBChatReadAllHeartReqest", "(" + s + ")V"},
        {"AppActivity", "addDataToDocument", "(" + s + "[" + s + "[I)V"},
        {"AppActivity", "addDataToDocument", "(" + s + s + "[" + s + "[" + s + ")V"},
        {"AppActivity", "readDataFromDocument", "(" + s + s + "[" + s + ")V"},
        {"AppActivity", "updateLevelScroe", "(" + s + s + s + "I)V"},
        {"AppActivity", "updateDocument", "(" + s + s + s + "I)V"},
        {"AppActivity", "readDataFromAllDocument", "(" + s + ")V"},
        {"AppActivity", "addDataToDocumentAll", "(" + s + ")V"},
        {"AppActivity", "deleteAllDocuments", "(" + s + ")V"},
        {"MediaManager", "getTotalDuration", "(" + s + ")F"},
        {"AndroidJNI", "rateThisApp", "()V"},
        {"AndroidJNI", "SaveImageAndroidJNI", "(" + s + ")V"},
        {"AndroidJNI", "AndroidPurchaseInApp", "(" + s + ")V"},
        {"EngineGLSurfaceView", "multitouchon", "()V"},
        {"EngineGLSurfaceView", "multitouchoff", "()V"},
        {"EngineActivity", "showInterstitialAd", "()V"},
        {"EngineActivity", "showDialog", "(" + s + s + ")V"},
        {"EngineActivity", "openURL", "(" + s + ")Z"},
    };
    return rows;
}

// Cuts after the last slash: "a/b/AppActivity" gives "AppActivity", and a name without a slash
// comes back whole.
std::string shortClass(const std::string& cls) {
    auto slash = cls.rfind('/');
    return slash == std::string::npos ? cls : cls.substr(slash + 1);
}

// Turns one decoded argument into the text kept in the request log. The kind letter picks the
// member that is read: 'S' is one string, 's' an array of strings.
std::string describe(const HostArg& a) {
    switch (a.kind) {
        case 'Z':
            return a.value.b ? "true" : "false";
        case 'I':
            return std::to_string(a.value.i);
        case 'F':
            // std::to_string prints six decimals, so 0.5 is logged as "0.500000"; a test comparing
            // logged floats has to expect that form.
            return std::to_string(a.value.f);
        case 'S':
            return a.value.s;
        case 's': {
            std::string out = "[";
            for (std::size_t i = 0; i < a.texts.size(); ++i) out += (i ? "," : "") + a.texts[i];
            return out + "]";
        }
        // Whatever has no case of its own is printed as an int array: 1 and 2 give "[1,2]", and no
        // elements give "[]".
        default: {
            std::string out = "[";
            for (std::size_t i = 0; i < a.ints.size(); ++i)
                out += (i ? "," : "") + std::to_string(a.ints[i]);
            return out + "]";
        }
    }
}

// Flattens every member to text, since a record's fields are stored as strings whatever type the
// fixture wrote them in.
FieldRecord recordFromJson(const Json& object) {
    FieldRecord r;
    for (const auto& [k, v] : object.members()) r[k] = v.asText();
    return r;
}

// Sets text on success only; on failure it returns false with an error that already names the
// path.
bool readFile(const std::string& path, std::string& text, std::string& error) {
    // A device, a pipe or a huge file is refused before anything is read.
    if (!engine::isFileReadableWhole(path, "Sandbox host")) {
        error = "cannot read " + path + " (not a regular file within the size cap)";
        return false;
    }
    // Binary mode keeps the bytes as they are on disk, with no newline translation.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read " + path;
        return false;
    }
    std::ostringstream ss;
    // An empty file inserts nothing, which sets failbit on ss, but str() still gives the empty
    // text and the read counts as a success.
    ss << in.rdbuf();
    text = ss.str();
    return true;
}

// A config or record fixture read from disk; a parse error names the file.
std::optional<Json> readJsonFile(const std::string& path, std::string& error) {
    std::string text;
    if (!readFile(path, text, error)) return std::nullopt;
    auto json = Json::parse(text, error);
    // Only parse errors get the path put in front; the messages from readFile() carry it already.
    if (!json) error = path + ": " + error;
    return json;
}

}  // namespace

SandboxHost::SandboxHost() {
    // Prices the way a store reports them: localised texts, in euros, so a
    // screen showing its built-in dollar texts is told apart from one that
    // shows the store's.
    auto euros = [](int cents) {
        // Pads the cents to two digits around a decimal comma: 99 gives "0,99", 105 gives "1,05"
        // and 200 gives "2,00", each followed by the euro sign.
        return std::to_string(cents / 100) + "," + (cents % 100 < 10 ? "0" : "") +
               std::to_string(cents % 100) + " \u20ac";
    };
    // Each product costs one euro more than the one before (0,99, then 1,99, then 2,99), so no two
    // of them share a price text and a mix-up shows on screen.
    int cents = 99;
    for (const char* suffix : kProductSuffixes) {
        products_.emplace_back(productId(suffix), euros(cents));
        cents += 100;
    }
    // The memberships share one price. A "products" array in the config replaces this whole list,
    // memberships included.
    for (const auto& id : kMembershipIds) products_.emplace_back(id, euros(499));
}

SandboxHost::~SandboxHost() = default;

// Tells whether the host offers exactly this method, first consulting the names taken away by
// removeMethod().
bool SandboxHost::hasMethod(const std::string& cls, const std::string& method,
                            const std::string& signature) {
    std::string c = shortClass(cls);
    std::lock_guard<std::mutex> lock(mutex_);
    // The key has no signature, so removing "AppActivity.addDataToDocument" hides both of its
    // overloads.
    if (missing_.count(c + "." + method)) return false;
    for (const auto& row : catalogue()) {
        if (c == row.cls && method == row.method && signature == row.signature) return true;
    }
    return false;
}

// Decodes the flat arguments by the signature, logs the request, gets the answer and stamps it
// with the type the signature promises.
engine::HostValue SandboxHost::call(const std::string& cls, const std::string& method,
                                    const std::string& signature,
                                    const std::vector<engine::HostValue>& flat) {
    // A mismatch between arguments and signature ends here with a default value, before the log:
    // countRequests() does not see such a call.
    auto args = decodeHostArgs(signature, flat);
    if (!args) {
        engine::log("Sandbox host: %s.%s called with arguments that do not match %s",
                    shortClass(cls).c_str(), method.c_str(), signature.c_str());
        return {};
    }
    Request r{shortClass(cls), method, signature, {}};
    for (const auto& a : *args) r.args.push_back(describe(a));
    {
        // mutex_ is a std::mutex, which a thread must not lock twice, so the lock covers just this
        // append and is released before answerCall() runs.
        std::lock_guard<std::mutex> lock(mutex_);
        requests_.push_back(r);
    }
    engine::HostValue answer = answerCall(method, *args);
    // The type tag comes from the signature, not from the answer: "()Z" is returned as a Bool
    // whatever tag answerCall() left on it.
    switch (hostReturnKind(signature)) {
        case 'Z':
            answer.type = engine::HostValue::Type::Bool;
            break;
        case 'F':
            answer.type = engine::HostValue::Type::Float;
            break;
        case 'I':
            answer.type = engine::HostValue::Type::Int;
            break;
        default:
            // A void method, or a return kind without a case above, gives back a default value and
            // drops anything answerCall() filled in.
            answer = {};
    }
    return answer;
}

// Lets a caller outside the host use the same path as the host's own slow work: run on worker_,
// answered responseFrames_ later.
void SandboxHost::runOffGameThread(OffThreadWork work) {
    // An empty work posts no job and takes no place among the answers.
    if (!work) return;
    std::lock_guard<std::mutex> lock(mutex_);
    offThread(responseFrames_, std::move(work));
}

// Queues an answer for tick(). It takes no lock itself, so call it with mutex_ held. With frame_
// at 100 and responseFrames_ at 3, the answer runs in the tick that raises frame_ to 103.
void SandboxHost::later(Answer answer) {
    answers_.emplace_back(frame_ + responseFrames_, std::move(answer));
}

// Like later(), but with the delay of a record write, so a refused write is answered after the
// same wait as a stored one in writeRecord(). Needs mutex_ held.
void SandboxHost::laterWrite(Answer answer) {
    answers_.emplace_back(frame_ + writeFrames(), std::move(answer));
}

// Posts the work to worker_ at once and queues its answer for a fixed frame. The frame is settled
// here and not when the job ends, so a slow disk makes tick() wait rather than shift the answer to
// a later frame. Needs mutex_ held.
void SandboxHost::offThread(int frames, Work work) {
    // Written by the worker, read here only after its ticket is waited for.
    auto answer = std::make_shared<Answer>();
    // Both closures share ownership of the answer slot, so it lives until the job and the queued
    // answer are both finished with it.
    const uint64_t ticket = worker_.post([work = std::move(work), answer] { *answer = work(); });
    answers_.emplace_back(frame_ + frames, [this, ticket, answer] {
        // tick() calls this without mutex_. That matters: a job ahead in the worker's queue may
        // need the lock, and waiting while holding it would hang both threads.
        worker_.waitFor(ticket);
        // Work may return an empty answer when there is nothing to tell the game, as
        // injectRecord() does when no one listens.
        if (*answer) (*answer)();
    });
}

// Settles a purchase by the outcome set beforehand: pending ones are parked, memberships are
// answered by the subscription callback, and other products go through deliverPurchase().
void SandboxHost::purchase(const std::string& text) {
    if (text.empty()) {
        later([] { AndroidJNI_InAppPurchased(std::string("purchaseFailed")); });
        return;
    }
    bool membership =
        std::find(kMembershipIds.begin(), kMembershipIds.end(), text) != kMembershipIds.end();
    // A pending purchase gets no callback now. It is kept, on disk too if there is a state file,
    // until settlePendingPurchases() decides it.
    if (purchaseOutcome_ == "pending") {
        pending_.push_back(text);
        savePending();
        return;
    }
    // With "pending" handled above, anything but "confirm" counts as declined.
    bool confirmed = purchaseOutcome_ == "confirm";
    if (membership) {
        // Changed at once although the game hears of it later, so a start() in between already
        // reports the membership.
        if (confirmed) membership_ = true;
        later([confirmed] {
            if (confirmed)
                AndroidJNI_IsSubscription(true);
            else
                AndroidJNI_InAppPurchased(std::string("purchaseFailed"));
        });
        return;
    }
    deliverPurchase(text, confirmed);
}

// Queues the outcome of one product purchase. It uses later(), so it needs mutex_ held.
void SandboxHost::deliverPurchase(const std::string& text, bool confirmed) {
    // Copied when the delivery is queued: with a quantity of 2 now and setQuantity(5) before the
    // answer runs, the purchase is still delivered with 2.
    int quantity = quantity_;
    later([this, text, confirmed, quantity] {
        if (!confirmed) {
            AndroidJNI_InAppPurchased(std::string("purchaseFailed"));
            return;
        }
        // A host writes the multiplier before it reports the purchase: the
        // report, which the game credits by it, goes once it is on disk.
        auto* store = engine::SettingsStore::getInstance();
        store->setIntegerForKey(keys::kInAppQuantity, quantity);
        // The store may call back after this host is destroyed, so the callback holds a weak
        // pointer to lifetime_ and uses "this" only while that has not expired.
        store->whenWritten([this, text, alive = std::weak_ptr<int>(lifetime_)] {
            // With this host gone there is no thread of its own to report from.
            if (alive.expired())
                AndroidJNI_InAppPurchased(text);
            else
                reportPurchase(text);
        });
    });
}

// Call this without mutex_: it locks it further down, and the job it may wait for locks it as
// well.
void SandboxHost::reportPurchase(const std::string& text) {
    // A phone's store reports a purchase from a thread of its own, and the
    // game commits the product there (its own transaction, a sync) before it
    // answers: so does this host, on its thread, and a purchase the game
    // could not make durable stays unfinished, marked before the report is
    // over, so a kill right after it cannot lose it.
    const uint64_t ticket = worker_.post([this, text] {
        // True means the game took the purchase as done, so nothing is kept for a later launch.
        if (AndroidJNI_InAppPurchased(text)) return;
        // Not finished: a store delivers it again at the next launch.
        std::lock_guard<std::mutex> lock(mutex_);
        unfinished_.push_back(text);
        savePending();
    });
    // Where each frame waits for its commit, so does the report, at once: the
    // commits then come in the same order on every run.
    if (engine::SettingsStore::commitsInStep()) {
        // Waited for with the lock free, since the job takes mutex_ when the game refuses the
        // purchase.
        worker_.waitFor(ticket);
        return;
    }
    // Else the next frame's start waits for it (it has had a frame's time),
    // so what the report tells the game reaches the same frame on every run.
    std::lock_guard<std::mutex> lock(mutex_);
    // This answer only waits and reports nothing itself: the job has already called the game from
    // the worker.
    answers_.emplace_back(frame_ + 1, [this, ticket] { worker_.waitFor(ticket); });
}

// Rewrites the whole state file from both lists, one purchase a line, the unfinished ones behind
// kUnfinishedMark; setStateFile() reads the same form back. Needs mutex_ held, as both lists are
// shared with the worker.
void SandboxHost::savePending() {
    // Without a state file the purchases live in memory only and end with the process.
    if (stateFile_.empty()) return;
    std::ofstream out(stateFile_, std::ios::trunc);
    for (const auto& p : pending_) out << p << '\n';
    for (const auto& p : unfinished_) out << kUnfinishedMark << p << '\n';
    // A file that could not be opened shows up here as well. It is logged and the lists in memory
    // are kept.
    if (!out) engine::log("Sandbox host: cannot write %s", stateFile_.c_str());
}

// Queues the callbacks of a sign-in to account_. Needs mutex_ held.
void SandboxHost::queueSignIn() {
    // Offline, the game is only told that the attempt is over; signedIn_ is left as it was.
    if (!online_) {
        later([] { AndroidJNI_SignInCancelOrDone(); });
        return;
    }
    signedIn_ = true;
    // The answer carries its own copy, so a switchAccount() before it runs cannot change which
    // account this sign-in reports.
    Account acc = account_;
    later([acc] {
        AndroidJNI_SignInSuccessfully();
        AndroidJNI_GetSignedInAccountName(acc.id);
        AndroidJNI_FBUserDetails({"id", "name", "email", "country"},
                                 {acc.id, acc.name, acc.email, acc.country});
        AndroidJNI_SignInCancelOrDone();
        // Last on purpose: by now the game has been given the account's id and details, which it
        // may need to know whose data to load.
        AndroidJNI_LoadData();
    });
}

void SandboxHost::writeUser(const std::string& id, const std::vector<std::string>& names,
                            const std::vector<std::string>& values, bool replace) {
    // A user record is identified by its "ID" field and a team record by "TeamID"; writeRecord()
    // makes sure the stored record has that field.
    writeRecord("user", "ID", id, names, values, replace);
}

void SandboxHost::writeTeam(const std::string& id, const std::vector<std::string>& names,
                            const std::vector<std::string>& values, bool replace) {
    writeRecord("team", "TeamID", id, names, values, replace);
}

// One write of the records service: stored in the cloud file, answered with
// success (or failure) and echoed to the listeners as an update.
void SandboxHost::writeRecord(const std::string& kind, const char* idField, const std::string& id,
                              std::vector<std::string> names, std::vector<std::string> values,
                              bool replace) {
    // Nothing is stored when the id is empty or failure is switched on. The game hears of it after
    // the normal write delay, as from a real service.
    if (id.empty() || recordsFail_) {
        laterWrite([] { AndroidJNI_LBDataUpdateFailCB(); });
        return;
    }
    // Taken when the write is asked for, so a listener that starts or stops while the job runs
    // does not change whether this write is echoed.
    const bool echo = listening_;
    offThread(
        writeFrames(),
        [this, kind, idField, id, names = std::move(names), values = std::move(values), replace,
         echo]() mutable -> Answer {
            auto existing = cloud_.record(kind, id);
            // The id field is added when the record is new, lacks it, or is being replaced, since
            // a replace drops all fields not named in the write. Updating just "TeamName" of a
            // team that already has its "TeamID" writes that one field.
            if (replace || !existing || !existing->count(idField)) {
                names.emplace_back(idField);
                values.emplace_back(id);
            }
            if (!cloud_.putRecord(kind, id, names, values, replace))
                return [] { AndroidJNI_LBDataUpdateFailCB(); };
            RecordShape changed;
            // Read back after the write so that listeners get the whole record, not just the
            // fields that changed.
            if (auto stored = cloud_.record(kind, id)) changed.add(id, *stored);
            const bool user = kind == "user";
            return [changed, echo, user] {
                // The writer's own success comes before the echo, and without a listener it is the
                // only callback.
                AndroidJNI_LBDataUpdateSuccessCB();
                if (!echo) return;
                if (user)
                    AndroidJNI_LBUserUpdateDetails(changed.ids, changed.names, changed.values);
                else
                    AndroidJNI_LBTeamUpdateDetails(changed.ids, changed.names, changed.values);
            };
        });
}

// Replays what a phone does at launch: redelivers unfinished purchases, then reports sign-in
// setup, version, prices and membership.
void SandboxHost::start() {
    std::lock_guard<std::mutex> lock(mutex_);
    HostTextArray ids, prices;
    for (const auto& [id, price] : products_) {
        ids.emplace_back(id);
        prices.emplace_back(price);
    }
    // Purchases the game did not take as done come again, as a store does.
    for (const auto& text : unfinished_) deliverPurchase(text, true);
    if (!unfinished_.empty()) {
        // Cleared once all of them are queued; reportPurchase() adds back any the game refuses
        // again, so a purchase is not listed twice.
        unfinished_.clear();
        savePending();
    }
    std::string version = version_;
    bool membership = membership_;
    bool videoReady = videoOutcome_ != "unavailable";
    // The values are captured as copies because the answer runs from tick() without mutex_, where
    // reading the members could race with a command.
    later([ids, prices, version, membership, videoReady] {
        auto* store = engine::SettingsStore::getInstance();
        store->setBoolForKey(keys::kIronSourceRewardLoaded, videoReady);
        AndroidJNI_SigninSetupDone();
        AndroidJNI_GetCurrentVersion(version);
        AndroidJNI_IsUpdateCompulsory(false);
        AndroidJNI_InAppPriceListCallback(ids, prices);
        AndroidJNI_IsSubscription(membership);
    });
}

// Advances the host by one frame. The elapsed time is ignored: all delays count frames, so a run
// does not depend on how fast it is played.
void SandboxHost::tick(float) {
    std::vector<Answer> due;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        ++frame_;
        // Moves answers still in the future to the front and due ones to the back, each group in
        // the order queued. At frame 10, entries for 12, 9 and 10 leave 12 waiting and run 9, then
        // 10. Stability matters because callbacks queued together rely on their order, such as
        // sign-out before sign-in.
        auto split = std::stable_partition(answers_.begin(), answers_.end(),
                                           [&](const auto& a) { return a.first > frame_; });
        for (auto it = split; it != answers_.end(); ++it) due.push_back(std::move(it->second));
        answers_.erase(split, answers_.end());
        // Done after the due answers were taken out, so the progress this step queues for the
        // current frame is run by the next tick.
        if (downloading_ && !downloadStalled_) advanceDownload();
    }
    // Run with the lock released, since an answer calls into the game, which may call the host
    // again. What an answer queues goes to answers_, not to due, and so waits for a later tick.
    for (auto& answer : due) answer();
}

// Moves the running download on by one frame; tick() calls it with mutex_ held. Files are fetched
// one after another, each taking downloadFrames_ frames whatever its size.
void SandboxHost::advanceDownload() {
    Download& d = download_;
    // In 64 bits: many files times many frames a file overflows an int.
    const int64_t total = static_cast<int64_t>(d.files.size()) * downloadFrames_;
    ++d.frame;
    // With 3 files of 30 frames, 15 frames into the second file gives 1 * 30 + 15 = 45 of 90, or
    // 50 percent.
    const int64_t done = static_cast<int64_t>(d.index) * downloadFrames_ + d.frame;
    const int percent =
        total > 0 ? static_cast<int>(std::min<int64_t>(100, done * 100 / total)) : 100;
    // Only a change is reported, so a long download does not repeat one number every frame; one
    // file of 4 frames reports 25, 50, 75 and 100.
    if (percent != d.lastPercent) {
        d.lastPercent = percent;
        std::string text = std::to_string(percent);
        answers_.emplace_back(frame_, [text] { AndroidJNI_getDownloadPercentage(text); });
    }
    // A comparison rather than equality, because downloadFrames_ can be lowered during a file: at
    // frame 20 with a new length of 10, the file ends on the next step. The cap of 100 above
    // covers the same case.
    if (d.frame < downloadFrames_) return;
    std::string name = d.files[d.index];
    // A pack that cannot be delivered gets no success callback, but the download goes on with the
    // next file and still ends with the finish callback.
    if (deliverPack(name)) {
        answers_.emplace_back(frame_, [name] { AndroidJNI_downloadFIleSuccess(name); });
    }
    d.frame = 0;
    if (++d.index >= d.files.size()) {
        downloading_ = false;
        answers_.emplace_back(frame_, [] { AndroidJNI_DownloadFinishCallback(); });
    }
}

// Copies the archive into the writable path, as a phone's download manager
// does; the game unpacks it when the host reports the file.
bool SandboxHost::deliverPack(const std::string& name) {
    // Both paths come back empty when refused, and having no packs folder counts as a refusal too,
    // so the name alone cannot pick a file when no folder is set.
    std::string source = packsFolder_.empty() ? "" : engine::safeJoin(packsFolder_, name);
    std::string target = packTargetPath(name);
    if (source.empty() || target.empty()) {
        engine::log("Sandbox host: pack \"%s\" refused (outside the packs or writable folder)",
                    name.c_str());
        return false;
    }
    // The filesystem calls below report through ec instead of throwing, which keeps a missing file
    // or a full disk from unwinding through tick().
    std::error_code ec;
    if (!fs::is_regular_file(source, ec)) {
        engine::log("Sandbox host: pack %s not found in %s", name.c_str(), packsFolder_.c_str());
        return false;
    }
    // Overwrites, so downloading a pack again replaces the earlier copy instead of failing.
    fs::copy_file(source, target, fs::copy_options::overwrite_existing, ec);
    if (ec) {
        engine::log("Sandbox host: cannot copy pack %s: %s", name.c_str(), ec.message().c_str());
        return false;
    }
    return true;
}

// --- The command API -----------------------------------------------------------

bool SandboxHost::setPurchaseOutcome(const std::string& outcome) {
    // An unknown word changes nothing and returns false, which the command table and applyConfig()
    // turn into an error.
    if (outcome != "confirm" && outcome != "decline" && outcome != "pending") return false;
    std::lock_guard<std::mutex> lock(mutex_);
    purchaseOutcome_ = outcome;
    return true;
}

bool SandboxHost::settlePendingPurchases(const std::string& outcome) {
    // "pending" is not accepted here, as settling has to end the wait one way or the other.
    if (outcome != "confirm" && outcome != "decline") return false;
    std::lock_guard<std::mutex> lock(mutex_);
    // Queued in the order they were bought. deliverPurchase() reads quantity_ now, so the
    // multiplier is the one set at settling, not the one at purchase.
    for (const auto& text : pending_) deliverPurchase(text, outcome == "confirm");
    pending_.clear();
    savePending();
    return true;
}

// Sets how the next rewarded video ends and tells the game, an answer later, whether one is ready.
bool SandboxHost::setVideoOutcome(const std::string& outcome) {
    if (outcome != "watched" && outcome != "skipped" && outcome != "unavailable") return false;
    std::lock_guard<std::mutex> lock(mutex_);
    videoOutcome_ = outcome;
    // "skipped" still counts as ready: there is a video to show, only the player will not finish
    // it.
    bool ready = outcome != "unavailable";
    later([ready] {
        auto* store = engine::SettingsStore::getInstance();
        store->setBoolForKey(keys::kIronSourceRewardLoaded, ready);
    });
    return true;
}

void SandboxHost::setInterstitialAvailable(bool on) {
    std::lock_guard<std::mutex> lock(mutex_);
    interstitial_ = on;
}

void SandboxHost::setOnline(bool on) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Sends no callback and keeps signedIn_; the next sign-in attempt acts on the new state.
    online_ = on;
}

void SandboxHost::signIn() {
    std::lock_guard<std::mutex> lock(mutex_);
    queueSignIn();
}

void SandboxHost::signOut() {
    std::lock_guard<std::mutex> lock(mutex_);
    // The host counts as signed out at once, while the game hears of it when the answer runs.
    signedIn_ = false;
    later([] { AndroidJNI_SignOutSuccessfully(); });
}

// Changes account the way a user would, signing out of the old one and into the new one.
void SandboxHost::switchAccount(const std::string& id, const std::string& country) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Queued before the sign-in with the same delay, so both fall due together and tick() runs the
    // sign-out first.
    if (signedIn_) later([] { AndroidJNI_SignOutSuccessfully(); });
    account_.id = id;
    account_.name = id;
    // Without a country the previous one stays, and so does the email, which this call does not
    // set.
    if (!country.empty()) account_.country = country;
    queueSignIn();
}

void SandboxHost::setStoreVersion(const std::string& version) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Kept apart from version_, which is the one start() reports to the game.
    storeVersion_ = version;
}

void SandboxHost::setMembership(bool active) {
    std::lock_guard<std::mutex> lock(mutex_);
    membership_ = active;
    // Reported even when the value has not changed, so the command can also be used to repeat the
    // callback.
    later([active] { AndroidJNI_IsSubscription(active); });
}

void SandboxHost::setQuantity(int quantity) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Applies to deliveries queued from now on; those already waiting carry their own copy.
    quantity_ = quantity;
}

void SandboxHost::setPacksFolder(const std::string& folder) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Read again for each pack, so a change during a download applies from the next file
    // delivered.
    packsFolder_ = folder;
}

void SandboxHost::setDownloadFrames(int frames) {
    std::lock_guard<std::mutex> lock(mutex_);
    // At least 1 and at most 216000 frames. A length of 0 would make the download's total zero, so
    // it becomes 1.
    downloadFrames_ = std::clamp(frames, 1, kMaxDelayFrames);
}

void SandboxHost::setDownloadStalled(bool stalled) {
    std::lock_guard<std::mutex> lock(mutex_);
    // tick() skips the download while this is set, and other answers still run. Progress is kept,
    // so resuming goes on from the same frame of the same file.
    downloadStalled_ = stalled;
}

void SandboxHost::cancelDownload() {
    std::lock_guard<std::mutex> lock(mutex_);
    // With nothing running there is nothing to cancel, and the game gets no callback.
    if (!downloading_) return;
    downloading_ = false;
    // Drops the file list and the progress; packs already copied stay in the writable folder.
    download_ = {};
    later([] { AndroidJNI_downLoadCancelCallback(); });
}

void SandboxHost::setResponseFrames(int frames) {
    std::lock_guard<std::mutex> lock(mutex_);
    // At least 1, so that an answer comes no earlier than the tick after the request. Answers
    // already queued keep the frame they were given.
    responseFrames_ = std::clamp(frames, 1, kMaxDelayFrames);
}

// Takes over the purchases saved in this file, replacing both lists in memory. The unfinished ones
// are redelivered by start(), so the file has to be set before it.
void SandboxHost::setStateFile(const std::string& path) {
    std::lock_guard<std::mutex> lock(mutex_);
    stateFile_ = path;
    pending_.clear();
    unfinished_.clear();
    // A file that does not exist yet reads as no lines and leaves both lists empty; the first
    // savePending() creates it.
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        // Position 0 limits the search to the start of the line, so a mark elsewhere in a purchase
        // text does not count.
        if (line.rfind(kUnfinishedMark, 0) == 0)
            unfinished_.push_back(line.substr(std::string(kUnfinishedMark).size()));
        else if (!line.empty())
            pending_.push_back(line);
    }
}

void SandboxHost::removeMethod(const std::string& classDotMethod) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Takes the form "AppActivity.signin", without package or signature. The name is not checked
    // against the catalogue, so a misspelt one simply has no effect.
    missing_.insert(classDotMethod);
}

void SandboxHost::restoreMethod(const std::string& classDotMethod) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Restoring a method that was not removed does nothing.
    missing_.erase(classDotMethod);
}

std::vector<SandboxHost::Request> SandboxHost::requests() const {
    std::lock_guard<std::mutex> lock(mutex_);
    // Returned as a copy made under the lock, so the caller can go through it while the game keeps
    // making requests.
    return requests_;
}

void SandboxHost::clearRequests() {
    std::lock_guard<std::mutex> lock(mutex_);
    requests_.clear();
}

std::size_t SandboxHost::countRequests(const std::string& method) const {
    std::lock_guard<std::mutex> lock(mutex_);
    // Counts by method name alone: showInterstitialAd on AppActivity and on EngineActivity add up
    // to one number.
    return std::count_if(requests_.begin(), requests_.end(),
                         [&](const Request& r) { return r.method == method; });
}

std::vector<std::string> SandboxHost::pendingPurchases() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return pending_;
}

std::vector<std::string> SandboxHost::unfinishedPurchases() const {
    std::lock_guard<std::mutex> lock(mutex_);
    // The purchases the game did not accept, which the next start() delivers again.
    return unfinished_;
}

bool SandboxHost::isSignedIn() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return signedIn_;
}

bool SandboxHost::isDownloadRunning() const {
    std::lock_guard<std::mutex> lock(mutex_);
    // Stays true while a download is stalled; it ends with the last file or a cancel.
    return downloading_;
}

// --- Config, records, commands ---------------------------------------------------

bool SandboxHost::loadConfig(const std::string& path, std::string& error) {
    auto json = readJsonFile(path, error);
    // When the file could not be read or parsed, error is already set and the config is left
    // alone.
    return json && applyConfig(*json, error);
}

// Applies the settings present in the object and leaves the others as they are. It works from top
// to bottom, so when one is refused, those before it have already taken effect.
bool SandboxHost::applyConfig(const Json& c, std::string& error) {
    if (!c.isObject()) {
        error = "the config is not an object";
        return false;
    }
    // The setters used here each lock mutex_, so they have to be called outside the locked block
    // further down.
    if (c.has("purchase") && !setPurchaseOutcome(c["purchase"].asString())) {
        error = "purchase: confirm, decline or pending";
        return false;
    }
    if (c.has("video") && !setVideoOutcome(c["video"].asString())) {
        error = "video: watched, skipped or unavailable";
        return false;
    }
    if (c.has("interstitial")) setInterstitialAvailable(c["interstitial"].asBool(true));
    if (c.has("online")) setOnline(c["online"].asBool(true));
    if (c.has("quantity")) setQuantity(c["quantity"].asInt(1));
    if (c.has("frames")) setResponseFrames(c["frames"].asInt(1));
    if (c.has("downloadFrames")) setDownloadFrames(c["downloadFrames"].asInt(30));
    if (c.has("packs")) setPacksFolder(c["packs"].asString());
    if (c.has("state")) setStateFile(c["state"].asString());
    for (const Json& m : c["missing"].items()) removeMethod(m.asString());
    {
        // The scope must close before setCloudFile() and applyRecords(): the one waits for worker
        // jobs that may need this lock, the other takes it again.
        std::lock_guard<std::mutex> lock(mutex_);
        // Set directly rather than through setMembership(), so no callback is queued; start()
        // reports it.
        if (c.has("membership")) membership_ = c["membership"].asBool();
        if (c.has("version")) version_ = c["version"].asText();
        if (c.has("storeVersion")) storeVersion_ = c["storeVersion"].asText();
        const Json& acc = c["account"];
        if (acc.has("id")) account_.id = acc["id"].asText();
        if (acc.has("name")) account_.name = acc["name"].asText();
        if (acc.has("email")) account_.email = acc["email"].asText();
        if (acc.has("country")) account_.country = acc["country"].asText();
        if (c["products"].isArray()) {
            // The list is replaced, not extended, so the config has to name every product the
            // store should offer.
            products_.clear();
            for (const Json& p : c["products"].items())
                products_.emplace_back(p["id"].asText(), p["price"].asText());
        }
    }
    // Comes before the records because they are written into whichever cloud file is open.
    if (c.has("cloud") && !setCloudFile(c["cloud"].asString(), error)) return false;
    const Json& records = c["records"];
    // "records" is either the path of a fixture file or the fixture itself; with neither, the
    // stored records are kept.
    if (records.isString()) return loadRecords(records.asString(), error);
    if (records.isObject()) return applyRecords(records, error);
    return true;
}

bool SandboxHost::loadRecords(const std::string& path, std::string& error) {
    auto json = readJsonFile(path, error);
    return json && applyRecords(*json, error);
}

// Replaces all stored records, chats and heart requests by those of the fixture, then adds its
// league groups.
bool SandboxHost::applyRecords(const Json& r, std::string& error) {
    if (!r.isObject()) {
        error = "the record fixture is not an object";
        return false;
    }
    // Held to the end of the method. That is fine with the jobs posted below, because posting does
    // not wait for them.
    std::lock_guard<std::mutex> lock(mutex_);
    heartRequests_.clear();
    // The fixture is read here and written on the host's thread, in one job.
    struct Put {
        const char* kind;
        std::string id;
        std::vector<std::string> names, values;
    };
    std::vector<Put> puts;
    auto put = [&](const char* kind, const char* idField, const Json& object) {
        FieldRecord rec = recordFromJson(object);
        auto id = rec.find(idField);
        // A record without its id field could not be stored under any id, so it is skipped and the
        // rest still load.
        if (id == rec.end()) return;
        Put p{kind, id->second, {}, {}};
        for (const auto& [k, v] : rec) p.names.push_back(k), p.values.push_back(v);
        puts.push_back(std::move(p));
    };
    for (const Json& u : r["users"].items()) put("user", "ID", u);
    for (const Json& t : r["teams"].items()) put("team", "TeamID", t);
    auto entry = [](const Json& e) {
        return ChatEntry{e["key"].asText(), e["sender"].asText(), e["text"].asText()};
    };
    std::vector<std::pair<std::string, ChatEntry>> chats;
    for (const auto& [team, lines] : r["chat"].members())
        for (const Json& e : lines.items()) chats.emplace_back(team, entry(e));
    // The clear and the writes share one job, so no other worker job sees a half-loaded fixture.
    // The league seeds below are posted after it; the other way round, the clear would wipe them.
    worker_.post([this, puts = std::move(puts), chats = std::move(chats)] {
        cloud_.clearRecords();
        for (const Put& p : puts) cloud_.putRecord(p.kind, p.id, p.names, p.values, true);
        for (const auto& [team, c] : chats) cloud_.putChat(team, {c.key, c.sender, c.text});
    });
    for (const Json& e : r["heartRequests"].items()) heartRequests_.push_back(entry(e));
    for (const Json& g : r["leagues"].items()) {
        std::vector<int> scores;
        for (const Json& v : g["scores"].items()) scores.push_back(int(v.asNumber()));
        seedLeagueGroup(int(g["league"].asNumber()), int(g["group"].asNumber()), scores);
    }
    return true;
}

// --- Other players' records ------------------------------------------------------

void SandboxHost::setRecordsDelay(int frames) {
    std::lock_guard<std::mutex> lock(mutex_);
    // A negative delay counts as none.
    recordsDelay_ = frames > 0 ? frames : 0;
}

void SandboxHost::seedLeague(int league, int group, const std::vector<int>& scores) {
    std::lock_guard<std::mutex> lock(mutex_);
    // The locking half of the pair: applyRecords() already holds mutex_ and calls
    // seedLeagueGroup() directly.
    seedLeagueGroup(league, group, scores);
}

// Players "league<L>.group<G>.<k>" playing in that group, one per score, in
// the order given (equal scores make ties). Guarded by mutex_.
void SandboxHost::seedLeagueGroup(int league, int group, const std::vector<int>& scores) {
    // Numbered from 1: league 3, group 7 and scores 50 and 20 give "league3.group7.1" with
    // League3Score 50 and "league3.group7.2" with 20.
    for (std::size_t k = 0; k < scores.size(); ++k) {
        const std::string id = "league" + std::to_string(league) + ".group" +
                               std::to_string(group) + "." + std::to_string(k + 1);
        std::vector<std::string> names = {"ID", "DisplayName", "LeagueGroup", "LeagueRunning",
                                          "LeagueReach"};
        std::vector<std::string> values = {id,
                                           "Chef " + std::to_string(league) + "-" +
                                               std::to_string(group) + "-" + std::to_string(k + 1),
                                           std::to_string(group), std::to_string(league),
                                           std::to_string(league)};
        // Each player has a score for all five leagues, zero except in the one being played. A
        // league outside 1 to 5 leaves all five at zero.
        for (int l = 1; l <= 5; ++l) {
            names.push_back("League" + std::to_string(l) + "Score");
            values.push_back(l == league ? std::to_string(scores[k]) : "0");
        }
        // Replaces the player's whole record, so seeding the same group again resets it. Players
        // beyond a shorter new list stay, and listeners are not told.
        worker_.post(
            [this, id, names, values] { cloud_.putRecord("user", id, names, values, true); });
    }
}

// Another player's season end: out of the group, in the new league.
void SandboxHost::endOtherSeason(const std::string& id, int newReach) {
    // Group and running league go to "0" while the reached league is the new one. The names pair
    // with the values by position.
    std::vector<std::string> names = {"LeagueGroup", "LeagueRunning", "LeagueReach"};
    std::vector<std::string> values = {"0", "0", std::to_string(newReach)};
    for (int l = 1; l <= 5; ++l) {
        names.push_back("League" + std::to_string(l) + "Score");
        values.push_back("0");
    }
    // Merged into the record, so fields not named here, such as the display name, are kept.
    // injectRecord() takes the lock, so it must not be held here.
    injectRecord("user", id, names, values);
}

void SandboxHost::setRecordsFail(bool fail) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Checked when a write is asked for, so writes already handed to the worker still go through.
    recordsFail_ = fail;
}

void SandboxHost::setRecordsSilent(bool silent) {
    std::lock_guard<std::mutex> lock(mutex_);
    recordsSilent_ = silent;
}

// Changes a record as another player would: stored in the cloud and shown to listeners, but with
// no success callback, since the game did not ask for the write. The failure switch does not apply
// either.
void SandboxHost::injectRecord(const std::string& kind, const std::string& id,
                               const std::vector<std::string>& names,
                               const std::vector<std::string>& values) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Any kind other than "user" is taken as "team", so the table name is one of the two the
    // records use.
    const std::string table = kind == "user" ? "user" : "team";
    const bool user = table == "user";
    std::vector<std::string> n = names, v = values;
    n.emplace_back(user ? "ID" : "TeamID");  // a record names itself
    v.emplace_back(id);
    const bool listening = listening_;
    offThread(responseFrames_, [this, table, id, n, v, user, listening]() -> Answer {
        // A merge rather than a replace: stored fields not named in the call survive.
        cloud_.putRecord(table, id, n, v, false);
        if (!listening) return nullptr;
        RecordShape changed;
        if (auto stored = cloud_.record(table, id)) changed.add(id, *stored);
        return [changed, user] {
            if (user)
                AndroidJNI_LBUserUpdateDetails(changed.ids, changed.names, changed.values);
            else
                AndroidJNI_LBTeamUpdateDetails(changed.ids, changed.names, changed.values);
        };
    });
}

// Posts a chat line from another player and, if the game is listening, reports it under the key it
// was stored with.
void SandboxHost::injectChat(const std::string& team, const std::string& sender,
                             const std::string& text) {
    std::lock_guard<std::mutex> lock(mutex_);
    const bool listening = listening_;
    // Taken here and not on the worker, so the key tells when the line was sent rather than when
    // the job got its turn.
    const int64_t sentAt = engine::wallTime();
    offThread(responseFrames_, [this, team, sender, text, listening, sentAt]() -> Answer {
        const std::string key = cloud_.addChat(team, sender, text, sentAt);
        // An empty key is treated as a line that was not stored, and the game is not told of it.
        if (key.empty() || !listening) return nullptr;
        // The lists are nested by sender: one sender, with one key and one text in its inner
        // lists.
        return [key, sender, text] { AndroidJNI_LBChatUpdateDetails({sender}, {{key}}, {{text}}); };
    });
}

// Answers a player's latest heart request in a team's chat; returns false when that player has
// none.
bool SandboxHost::giveHeart(const std::string& team, const std::string& sender,
                            const std::string& requester) {
    std::string key;
    // The chat as every line posted so far left it (waited for before the
    // lock: the thread's purchase reports take it).
    worker_.drain();
    {
        // The scope ends before injectChat(), which locks mutex_ itself.
        std::lock_guard<std::mutex> lock(mutex_);
        for (const auto& e : cloud_.chat(team))
            if (e.sender == requester && e.text == "Requesting hearts....") key = e.key;
    }
    if (key.empty()) return false;
    // For team T, requester U and key K the text is "Heart Sent(U){K}[T]", which ties the heart to
    // that one request.
    injectChat(team, sender, "Heart Sent(" + requester + "){" + key + "}[" + team + "]");
    return true;
}

// What a hostile player could put in the records: bad numbers, 500 members,
// forged requests and heart lines, a 1 MB name, invalid UTF-8.
void SandboxHost::injectHostileRecords(const std::string& team) {
    std::vector<std::string> names = {"Leader",      "TeamName",  "Member",
                                      "TeamRequest", "TeamScore", "RequiredLevel"};
    // Paired with the names by position. The long numbers have 20 digits, more than 64 bits can
    // hold, so parsing them has to cope with overflow.
    std::vector<std::string> values = {std::string(1 << 20, 'L'), "Team\xff\xfe%s%n",
                                       "99999999999999999999",    ",,bad id,%n,../x,",
                                       "-99999999999999999999",   "abc"};
    for (int i = 0; i < 500; ++i) {
        names.push_back("hostile.member." + std::to_string(i));
        // 0xC3 opens a two-byte UTF-8 character, and "(" cannot be its second byte.
        values.push_back("\xc3(");
    }
    injectRecord("team", team, names, values);
    injectRecord("user", "hostile.member.0",
                 {"ID", "DisplayName", "ReachLevel", "TeamID", "AvtarPic"},
                 {"hostile.member.0", std::string(1 << 20, 'N'), "-1e99", team, "%n%n%n"});
    injectChat(team, "hostile.member.0", "[HeartRequest" + std::string(1 << 16, 'x'));
    // Locked only now because the injectRecord() and injectChat() calls above each take mutex_
    // themselves.
    std::lock_guard<std::mutex> lock(mutex_);
    heartRequests_.push_back({"forged", "someone.else", "HeartRequest]" + team + "["});
}

// --- The cloud documents ---------------------------------------------------------

void SandboxHost::cloudLater(Answer answer) {
    // When silent, the answer is dropped rather than delayed, so the game sees a cloud that never
    // replies. Needs mutex_ held.
    if (cloudSilent_) return;
    answers_.emplace_back(frame_ + cloudFrames(), std::move(answer));
}

void SandboxHost::cloudWork(Work work) {
    // Drops the work as well as its answer: while silent, nothing reaches the cloud file by this
    // path.
    if (cloudSilent_) return;
    offThread(cloudFrames(), std::move(work));
}

// What a phone's host does for the whole-account write: pulls the document
// names, keys and values through the game's getters when asked (here, on the
// game thread), then writes them all on its own thread in one transaction.
// Guarded by mutex_.
void SandboxHost::cloudWriteAll(const std::string& account) {
    // Checked before the game's getters are called. They run with mutex_ held, so none of them may
    // come back into a host method that locks it.
    if (cloudSilent_) return;
    std::vector<SandboxCloud::DocumentWrite> docs;
    docs.push_back({AndroidJNI_getGlobalDocumentName(), AndroidJNI_getGlobalKeyName(),
                    AndroidJNI_getGlobalKeyValue()});
    const int trucks = AndroidJNI_getTotalTrucksNum();
    // Trucks are numbered from 1 up to and including the total.
    for (int t = 1; t <= trucks; ++t) {
        // A truck that was not loaded is left out, and its stored document keeps what it had.
        if (!AndroidJNI_checkTruckLoadedOnce(t)) continue;
        docs.push_back({AndroidJNI_getTruckDocumentName(t), AndroidJNI_getKeyName(t),
                        AndroidJNI_getKeyValue(t)});
        const std::vector<std::string> scoreKeys = AndroidJNI_getScoreKeyName(t);
        // The score document has a loaded check of its own and is left out when it has no keys, so
        // a truck adds one or two documents.
        if (AndroidJNI_checkTruckScoreLoadedOnce(t) && !scoreKeys.empty())
            docs.push_back({AndroidJNI_getTruckScoreDocumentName(t), scoreKeys,
                            AndroidJNI_getScoreKeyValue(t)});
    }
    cloudWork([this, account, docs = std::move(docs)]() -> Answer {
        // The transaction lands whole or not at all, so a single done or fail callback covers all
        // documents.
        if (cloud_.writeAll(account, docs)) return [] { AndroidJNI_writeDataCallbackDone(); };
        return [] { AndroidJNI_writeDataCallbackFail(); };
    });
}

// Switches to another cloud file. It must be called without mutex_, as the wait below is for jobs
// that may take it.
bool SandboxHost::setCloudFile(const std::string& path, std::string& error) {
    worker_.drain();  // what was posted lands in the file it was meant for
    return cloud_.open(path, error);
}

// An unknown name changes nothing and returns false, so the command line is reported as unknown.
bool SandboxHost::setCloudSwitch(const std::string& name, bool on) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (name == "fail")
        cloudFail_ = on;
    else if (name == "nodoc")
        cloudNoDoc_ = on;
    else if (name == "silent")
        cloudSilent_ = on;
    else if (name == "drop-writes")
        cloudDropWrites_ = on;
    else
        return false;
    return true;
}

void SandboxHost::setCloudDelay(int frames) {
    std::lock_guard<std::mutex> lock(mutex_);
    // A negative delay is taken as 0.
    cloudDelay_ = std::max(0, frames);
}

}  // namespace bridge
