#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "bridge/host_call.h"
#include "engine/host_calls.h"
#include "engine/worker_thread.h"
#include "sandbox/json_reader.h"
#include "sandbox/sandbox_cloud.h"

namespace bridge {

// A host for the desktop and the tests: answers every host method the game
// calls the way a phone's host would, a frame or more later, through the same
// AndroidJNI callbacks; the cloud, record and purchase-report work (with the
// disk syncs it makes) runs on a thread of its own, as a phone's does.
// Drive it with tick() once per frame (before the director's tick) and
// configure it with a JSON file or commands.
//
// Commands (command(); the desktop driver's "host ..." lines, the word "host"
// may lead):
//   start                               the launch reports (version, prices, membership)
//                                       and the purchases the game left unfinished
//   purchase confirm|decline|pending    outcome of the next purchases
//   purchase settle confirm|decline     settles the pending purchases
//   video watched|skipped|unavailable   outcome of rewarded videos
//   interstitial on|off                 whether an interstitial is ready
//   online on|off                       connectivity
//   signin | signout                    host-side sign-in or sign-out
//   account <id> [country]              account switch (signs out, then in as <id>)
//   membership on|off                   reports the membership state
//   store-version <v>                   the version the app store offers: another
//                                       than the installed one asks for an update
//   quantity <n>                        the "InAppQuantity" a confirmed purchase writes
//   packs <folder>                      where world-pack archives come from
//   download frames <n> | download cancel
//   download stall | download resume     the host goes silent (no progress)
//   frames <n>                          answer delay in frames (at least 1)
//   missing <Class.method> | restore <Class.method>
//   config <file.json> | records <file.json>
//   record user|team <id> <field>=<value>...  another player's record (pushed to
//                                       the listeners)
//   chat <team> <sender> <text...>      another player's chat line
//   chat-heart <team> <sender> <requester>  sender's heart for the requester's
//                                       latest heart request in that chat
//   records hostile <team>              a hostile team, member and chat line
//   records fail on|off                 record writes answer with failure
//   records silent on|off               record writes get no answer at all
//   records delay <n>                   record and chat writes answer (and echo)
//                                       n frames later
//   league seed <league> <group> <score>...  other players in a tournament group
//   league end <id> <reach>             another player's season end
//   cloud file <path>                   the SQLite file the cloud documents live in
//   cloud fail on|off                   cloud reads, writes and deletions fail
//   cloud nodoc on|off                  every read finds no document (a whole-
//                                       account read misses "TruckDoc_1")
//   cloud silent on|off                 cloud calls get no answer at all
//   cloud drop-writes on|off            single-document writes never land (a
//                                       host that loses them; reads still work)
//   cloud delay <n>                     cloud answers come n frames later
//   event start|end <id>                starts an event's run on the clock / ends it
//   event won-level [points]            the events' credit of a won level (with
//                                       the tournament points it earned)
//   (offline, "online off", fails every cloud call)
//
// Config file (every member optional):
//   {"purchase": "confirm", "quantity": 1, "video": "watched", "interstitial": true,
//    "online": true, "membership": false, "version": "1.0", "storeVersion": "1.1", "frames": 1,
//    "downloadFrames": 30, "packs": "/path/to/packs", "state": "/path/store.txt",
//    "account": {"id": "...", "name": "...", "email": "...", "country": "..."},
//    "products": [{"id": "com....d250", "price": "$1.99"}],
//    "missing": ["AppActivity.hideAd"], "records": {... or "file.json"},
//    "cloud": "/path/cloud.db"}
// Record fixture (values are texts; numbers are turned into text):
//   {"users": [{"ID": "p1", "Country": "IN", ...}], "teams": [{"TeamID": "t1", ...}],
//    "chat": {"t1": [{"key": "0001", "sender": "p1", "text": "hello"}]},
//   (users, teams and chats are kept in the cloud file, beside the documents)
//    "heartRequests": [{"key": "...", "sender": "...", "text": "..."}],
//    "leagues": [{"league": 1, "group": 1, "scores": [500, 300, 300]}]}
// The pending-purchase state file holds one purchase text per line, so a
// pending purchase survives a restart of the game; a confirmed purchase the
// game could not make durable is kept there as "unfinished <text>" and
// delivered again at the next start.
class SandboxHost : public engine::HostCalls {
public:
    struct Request {
        std::string cls;  // the class name without its package
        std::string method;
        std::string signature;
        std::vector<std::string> args;  // arrays as "[a,b]"
    };

    SandboxHost();
    ~SandboxHost() override;

    bool hasMethod(const std::string& cls, const std::string& method,
                   const std::string& signature) override;
    // On the host's own thread, after the cloud work posted before it; the
    // outcome comes the usual answer delay on, once the work has run.
    void runOffGameThread(OffThreadWork work) override;
    engine::HostValue call(const std::string& cls, const std::string& method,
                           const std::string& signature,
                           const std::vector<engine::HostValue>& args) override;

    // What a host reports at launch.
    void start();
    // One frame: delivers the answers that are due and advances downloads.
    void tick(float dt);
    // Runs one command line (sandbox_commands.cpp); false with `error` set
    // when it is not understood.
    bool command(const std::string& line, std::string& error);

    bool loadConfig(const std::string& path, std::string& error);
    bool applyConfig(const Json& config, std::string& error);
    bool loadRecords(const std::string& path, std::string& error);
    bool applyRecords(const Json& records, std::string& error);

    // The command API.
    bool setPurchaseOutcome(const std::string& outcome);  // confirm, decline, pending
    bool settlePendingPurchases(const std::string& outcome);
    bool setVideoOutcome(const std::string& outcome);  // watched, skipped, unavailable
    void setInterstitialAvailable(bool on);
    void setOnline(bool on);
    void signIn();
    void signOut();
    void switchAccount(const std::string& id, const std::string& country);
    void setMembership(bool active);
    // The app store's version; empty: the installed one (no update offered).
    void setStoreVersion(const std::string& version);
    void setQuantity(int quantity);
    void setPacksFolder(const std::string& folder);
    void setDownloadFrames(int frames);
    void cancelDownload();
    void setDownloadStalled(bool stalled);
    void setRecordsFail(bool fail);
    void setRecordsSilent(bool silent);
    void setRecordsDelay(int frames);
    // Other players in league `league`'s group `group`, one per score.
    void seedLeague(int league, int group, const std::vector<int>& scores);
    void endOtherSeason(const std::string& id, int newReach);
    void injectRecord(const std::string& kind, const std::string& id,
                      const std::vector<std::string>& names,
                      const std::vector<std::string>& values);
    void injectChat(const std::string& team, const std::string& sender, const std::string& text);
    void injectHostileRecords(const std::string& team);
    // False when the requester has no heart request in the team's chat.
    bool giveHeart(const std::string& team, const std::string& sender,
                   const std::string& requester);
    void setResponseFrames(int frames);
    void setStateFile(const std::string& path);  // loads the pending purchases kept there
    // "Class.method": the host lacks it until restored.
    void removeMethod(const std::string& classDotMethod);
    void restoreMethod(const std::string& classDotMethod);
    bool setCloudFile(const std::string& path, std::string& error);
    // "fail", "nodoc", "silent" or "drop-writes".
    bool setCloudSwitch(const std::string& name, bool on);
    void setCloudDelay(int frames);
    // Returns once the work posted to the host's thread so far has run, its
    // purchase reports included: for the game's store about to close, which
    // a report still under way would use.
    void finishWork() { worker_.drain(); }
    // The cloud file once every write posted so far has landed.
    SandboxCloud& cloud() {
        worker_.drain();
        return cloud_;
    }

    // What the game asked for, oldest first.
    std::vector<Request> requests() const;
    void clearRequests();
    std::size_t countRequests(const std::string& method) const;
    std::vector<std::string> pendingPurchases() const;
    std::vector<std::string> unfinishedPurchases() const;
    bool isSignedIn() const;
    bool isDownloadRunning() const;

private:
    struct Account {
        std::string id = "sandbox.player.1";
        std::string name = "Sandbox Chef";
        std::string email = "chef@example.invalid";
        std::string country = "IN";
    };
    struct ChatEntry {
        std::string key, sender, text;
    };
    struct Download {
        std::vector<std::string> files;
        std::size_t index = 0;
        int frame = 0;
        int lastPercent = -1;
    };

    using Answer = std::function<void()>;
    void later(Answer answer);  // guarded by mutex_
    // A record or chat write's answer and echo: after the records delay.
    void laterWrite(Answer answer);  // guarded by mutex_
    // The answer to one host call (sandbox_calls.cpp: a table of rows, one
    // per method, each answering while its Call lives).
    struct Call;
    engine::HostValue answerCall(const std::string& method, const std::vector<HostArg>& args);
    void purchase(const std::string& text);
    void deliverPurchase(const std::string& text, bool confirmed);
    // The purchase report, made on the host's own thread (not under mutex_).
    void reportPurchase(const std::string& text);
    void savePending();
    void queueSignIn();
    void writeUser(const std::string& id, const std::vector<std::string>& names,
                   const std::vector<std::string>& values, bool replace);
    void writeTeam(const std::string& id, const std::vector<std::string>& names,
                   const std::vector<std::string>& values, bool replace);
    void writeRecord(const std::string& kind, const char* idField, const std::string& id,
                     std::vector<std::string> names, std::vector<std::string> values, bool replace);
    void seedLeagueGroup(int league, int group, const std::vector<int>& scores);
    void advanceDownload();
    // Work on the cloud file, run on the host's own thread in the order
    // posted; the answer it returns (if any) is delivered `frames` frames on,
    // once the work has run. Guarded by mutex_.
    using Work = std::function<Answer()>;
    void offThread(int frames, Work work);
    int writeFrames() const { return recordsDelay_ > 0 ? recordsDelay_ : responseFrames_; }
    int cloudFrames() const { return cloudDelay_ > 0 ? cloudDelay_ : responseFrames_; }
    void cloudLater(Answer answer);  // guarded by mutex_
    void cloudWork(Work work);       // guarded by mutex_
    void cloudWriteAll(const std::string& account);
    bool deliverPack(const std::string& name);

    mutable std::mutex mutex_;
    std::vector<Request> requests_;
    std::vector<std::pair<int64_t, Answer>> answers_;
    int64_t frame_ = 0;
    int responseFrames_ = 1;
    std::set<std::string> missing_;

    std::string purchaseOutcome_ = "confirm";
    std::vector<std::string> pending_;
    static constexpr const char* kUnfinishedMark = "unfinished ";
    std::vector<std::string> unfinished_;  // confirmed, not taken as done by the game
    // Held while this host lives: work the store runs after a write checks it.
    std::shared_ptr<int> lifetime_ = std::make_shared<int>(0);
    std::string stateFile_;
    int quantity_ = 1;
    std::vector<std::pair<std::string, std::string>> products_;
    bool membership_ = false;

    std::string videoOutcome_ = "watched";
    bool interstitial_ = true;
    bool online_ = true;
    bool signedIn_ = false;
    Account account_;
    std::string version_ = "1.0";
    std::string storeVersion_;

    std::string packsFolder_;
    int downloadFrames_ = 30;
    bool downloading_ = false;
    bool downloadStalled_ = false;
    Download download_;

    bool listening_ = false;
    // Users, teams and chats live in the cloud file (cloud_).
    std::vector<ChatEntry> heartRequests_;
    bool recordsFail_ = false;
    bool recordsSilent_ = false;
    int recordsDelay_ = 0;  // 0: the usual answer delay

    SandboxCloud cloud_;
    bool cloudFail_ = false;
    bool cloudNoDoc_ = false;
    bool cloudSilent_ = false;
    bool cloudDropWrites_ = false;
    int cloudDelay_ = 0;  // 0: the usual answer delay
    // After cloud_: stopped (its queued work done) before the file closes.
    // Its purchase reports take mutex_: never wait for it with mutex_ held.
    engine::WorkerThread worker_;
};

}  // namespace bridge
