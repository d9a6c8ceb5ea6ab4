// The sandbox's answers to the game's host calls: one table of rows per
// service the sandbox stands in for, one row per method. A method no row
// names gets the empty answer (false, 0), as a host that does nothing.
#include <array>
#include <cstdlib>
#include <span>

#include "bridge/android_jni.h"
#include "core/record_maps.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "online/cloud_callbacks.h"
#include "sandbox/record_shape.h"
#include "sandbox/sandbox_host.h"

namespace bridge {

// One call the game made, while its row answers it. Guarded by mutex_.
struct SandboxHost::Call {
    SandboxHost& host;
    // A reference to the caller's list, good for as long as answerCall runs. Work that is put off
    // must copy what it needs from it.
    const std::vector<HostArg>& a;
    // Starts zeroed, so a row that sets nothing gives the empty answer.
    engine::HostValue out{};

    // An argument the call didn't pass reads as "", and list() below likewise gives an empty list,
    // so rows can index without checking the count.
    std::string text(std::size_t i) const { return i < a.size() ? a[i].value.s : ""; }
    std::vector<std::string> list(std::size_t i) const {
        return i < a.size() ? a[i].texts : std::vector<std::string>{};
    }

    // A record write is answered with success or failure; the records
    // switches ("records fail", "records silent") refuse or lose it first.
    enum class Kind { Answer, RecordWrite };
    // The function is a plain pointer, so a row's lambda can't capture; what it needs comes
    // through the Call. The method text is matched exactly, including unusual spellings such as
    // "updateLevelScroe".
    struct Row {
        const char* method;
        Kind kind;
        void (*run)(Call&);
    };

    static void videoAd(Call& c);
    static void interstitialAd(Call& c);
    static void download(Call& c, const std::vector<std::string>& files);
    // Every record of a kind ("user", "team"), to the callback of its kind.
    using Details = void (*)(const HostTextArray& ids, const HostRecordArray& names,
                             const HostRecordArray& values);
    static void readRecords(Call& c, const char* kind, Details details);
    static void readUsers(Call& c) { readRecords(c, "user", AndroidJNI_LBUserDetails); }
    static void readTeams(Call& c) { readRecords(c, "team", AndroidJNI_LBTeamDetails); }
    // A chat write's work on the cloud file, given the call's own arguments;
    // the write then succeeds.
    using ChatWork = void (*)(SandboxCloud&, const Call& args);
    static void chatWrite(Call& c, ChatWork work);
    static void readDocument(Call& c);
    static void readAllDocuments(Call& c);
    static void writeDocument(Call& c);
    static void updateDocument(Call& c);
    // Cloud calls reach the documents only online, signed in and not failing.
    bool reachable() const { return host.online_ && host.signedIn_ && !host.cloudFail_; }

    static const Row kDevice[], kAds[], kStore[], kDownloads[], kRecords[], kChat[], kCloud[];
    static const std::array<std::span<const Row>, 7> kServices;
};

namespace {

// One document as the host's read callback carries it.
void deliverDocument(const std::string& account, const std::string& name,
                     const SandboxCloud::Document& doc) {
    // Two lists side by side: the key and the value of one entry share an index, in the document's
    // own order.
    HostTextArray keys;
    std::vector<int> values;
    for (const auto& [k, v] : doc) {
        keys.emplace_back(k);
        values.push_back(v);
    }
    AndroidJNI_readDataCallback(account, name, keys, values);
}

}  // namespace

// The phone: connectivity, memory, sign-in, links, the installed version.
const SandboxHost::Call::Row SandboxHost::Call::kDevice[] = {
    {"isInternetConnected", Kind::Answer, [](Call& c) { c.out.b = c.host.online_; }},
    {"isMemoryLowCheck", Kind::Answer, [](Call& c) { c.out.b = false; }},
    {"checkLowMemory", Kind::Answer, [](Call& c) { c.out.b = false; }},
    {"CheckInstalledAppVersion", Kind::Answer,
     [](Call& c) {
         // An update is out when the store offers another version.
         c.out.b = !c.host.storeVersion_.empty() && c.host.storeVersion_ != c.host.version_;
     }},
    {"getTotalDuration", Kind::Answer, [](Call& c) { c.out.f = 1.0f; }},
    {"openURL", Kind::Answer, [](Call& c) { c.out.b = true; }},
    // The phone's own message box: here a line on the terminal, which a
    // person at the desktop sees (a declined purchase says so there).
    {"showDialog", Kind::Answer,
     [](Call& c) {
         const std::string title = c.text(0), text = c.text(1);
         // A title of nothing but spaces counts as none, and the line then reads "message box:
         // text" without a gap for it.
         const bool titled = title.find_first_not_of(' ') != std::string::npos;
         engine::hostLog("host: the phone's message box%s%s: %s", titled ? " " : "",
                         titled ? title.c_str() : "", text.c_str());
     }},
    {"signin", Kind::Answer, [](Call& c) { c.host.queueSignIn(); }},
    {"signout", Kind::Answer,
     [](Call& c) {
         // The flag drops at once, so reachable() refuses cloud calls made before the queued
         // callback has run.
         c.host.signedIn_ = false;
         c.host.later([] { AndroidJNI_SignOutSuccessfully(); });
     }},
};

// The ad network: rewarded videos and interstitials.
const SandboxHost::Call::Row SandboxHost::Call::kAds[] = {
    {"isRewardVideoAvailable", Kind::Answer,
     [](Call& c) { c.out.b = c.host.videoOutcome_ != "unavailable"; }},
    {"isRewardInterstitialAvailable", Kind::Answer,
     [](Call& c) { c.out.b = c.host.videoOutcome_ != "unavailable"; }},
    {"isRewardVideoLoading", Kind::Answer, [](Call& c) { c.out.b = false; }},
    {"showVideoAd", Kind::Answer, videoAd},
    {"showISVideoAd", Kind::Answer, videoAd},
    {"showInterstitialAd", Kind::Answer, interstitialAd},
    {"showISInterstitialAd", Kind::Answer, interstitialAd},
};

void SandboxHost::Call::videoAd(Call& c) {
    // The outcome is copied when the ad is asked for, so changing the setting before the callback
    // runs doesn't alter this ad. Values other than "watched" end in the failure callback,
    // "unavailable" among them.
    const std::string outcome = c.host.videoOutcome_;
    c.host.later([outcome] {
        if (outcome == "watched")
            AndroidJNI_getReward();
        else
            AndroidJNI_videoFailCallback();
    });
}

void SandboxHost::Call::interstitialAd(Call& c) {
    const bool ready = c.host.interstitial_;
    // The game first hears whether an ad was ready, and the closed callback follows only if it
    // was.
    c.host.later([ready] {
        AndroidJNI_isIntertialAdReadyToDisplay(ready);
        if (ready) AndroidJNI_FullAdClosedCallback();
    });
}

// The app store's purchases and memberships.
const SandboxHost::Call::Row SandboxHost::Call::kStore[] = {
    {"OpenSubscriptionStore", Kind::Answer, [](Call& c) { c.host.purchase(c.text(0)); }},
    {"AndroidPurchaseInApp", Kind::Answer, [](Call& c) { c.host.purchase(c.text(0)); }},
};

// The world packs' downloads: files asked for while one runs join it.
const SandboxHost::Call::Row SandboxHost::Call::kDownloads[] = {
    {"isDownloadAllRunning", Kind::Answer, [](Call& c) { c.out.b = c.host.downloading_; }},
    {"downloadFilesFromURL", Kind::Answer, [](Call& c) { download(c, {c.text(0)}); }},
    {"downloadAllFilesFromURL", Kind::Answer, [](Call& c) { download(c, c.list(0)); }},
};

void SandboxHost::Call::download(Call& c, const std::vector<std::string>& files) {
    SandboxHost& h = c.host;
    if (h.downloading_) {
        // Files are appended as they come, so one that is already listed is listed again.
        h.download_.files.insert(h.download_.files.end(), files.begin(), files.end());
    } else if (!files.empty()) {
        // The whole struct is replaced, so nothing an earlier download left in it carries over. An
        // empty list doesn't get here, and downloading_ isn't raised for a download without files.
        h.download_ = Download{files};
        h.downloading_ = true;
    }
}

// The leaderboard's user and team records.
const SandboxHost::Call::Row SandboxHost::Call::kRecords[] = {
    {"LBSetBothListner", Kind::Answer,
     [](Call& c) {
         // Set before the two reads are queued. Team removals and member removals look at this
         // flag when they are called, to decide whether the listeners hear of the change as well.
         c.host.listening_ = true;
         readUsers(c);
         readTeams(c);
     }},
    {"readLeaderboard", Kind::Answer, readUsers},
    {"readLeaderboardTeam", Kind::Answer, readTeams},
    {"LBSubmitScore", Kind::RecordWrite,
     [](Call& c) { c.host.writeUser(c.text(0), c.list(2), c.list(3), false); }},
    {"LBUpdateUser", Kind::RecordWrite,
     [](Call& c) { c.host.writeUser(c.text(0), c.list(1), c.list(2), false); }},
    {"LBSubmitTeam", Kind::RecordWrite,
     [](Call& c) { c.host.writeTeam(c.text(0), c.list(2), c.list(3), false); }},
    {"LBUpdateTeam", Kind::RecordWrite,
     [](Call& c) { c.host.writeTeam(c.text(0), c.list(1), c.list(2), false); }},
    {"LBRemoveTeam", Kind::RecordWrite,
     [](Call& c) {
         SandboxHost& h = c.host;
         const std::string id = c.text(0);
         // Taken at the time of the call, so a listener that registers while the removal is
         // pending isn't told of it.
         const bool echo = h.listening_;
         // The pattern used by the record and chat rows: the outer lambda works on the cloud file
         // and returns an inner one that makes the game's callbacks. The inner one holds copies of
         // its data and doesn't go back to the host for it.
         h.offThread(h.writeFrames(), [&h, id, echo]() -> Answer {
             h.cloud_.removeRecord("team", id);
             // The chat is keyed by the same team id, so it goes with the record; otherwise a
             // later team with this id would inherit its lines.
             h.cloud_.removeChat(id);
             return [id, echo] {
                 if (echo) AndroidJNI_LBTeamRemoveDetails({id});
                 AndroidJNI_LBDataUpdateSuccessCB();
             };
         });
     }},
    {"LBRemoveMemberFromTeam", Kind::RecordWrite,
     [](Call& c) {
         // The member's entry leaves the team record; the listeners see it.
         SandboxHost& h = c.host;
         const std::string teamId = c.text(0), member = c.text(1);
         const bool listening = h.listening_;
         h.offThread(h.writeFrames(), [&h, teamId, member, listening]() -> Answer {
             RecordShape changed;
             // erase() returns how many fields it removed. If the team doesn't exist or has no
             // such member, nothing is written and changed stays empty, yet the call still reports
             // success.
             if (auto team = h.cloud_.record("team", teamId); team && team->erase(member)) {
                 std::vector<std::string> names, values;
                 for (const auto& [k, v] : *team) names.push_back(k), values.push_back(v);
                 // The last argument asks for replacement. A merging write would leave the erased
                 // member's field in the table, because it touches just the names it is given.
                 h.cloud_.putRecord("team", teamId, names, values, true);
                 changed.add(teamId, *team);
             }
             const bool echo = listening && !changed.ids.empty();
             // Success comes before the listeners' update here, while LBRemoveTeam does it the
             // other way round.
             return [changed, echo] {
                 AndroidJNI_LBDataUpdateSuccessCB();
                 if (echo)
                     AndroidJNI_LBTeamUpdateDetails(changed.ids, changed.names, changed.values);
             };
         });
     }},
};

void SandboxHost::Call::readRecords(Call& c, const char* kind, Details details) {
    SandboxHost& h = c.host;
    // Both captured pointers outlive the delay: kind is a string literal and details a plain
    // function.
    h.offThread(h.responseFrames_, [&h, kind, details]() -> Answer {
        RecordShape all;
        for (const auto& [id, r] : h.cloud_.records(kind)) all.add(id, r);
        return [all, details] { details(all.ids, all.names, all.values); };
    });
}

// The team chats: lines, their keys, the hearts asked for and sent.
const SandboxHost::Call::Row SandboxHost::Call::kChat[] = {
    {"LBCopyTeamChatDoc", Kind::RecordWrite,
     [](Call& c) {
         chatWrite(
             c, [](SandboxCloud& cloud, const Call& a) { cloud.copyChat(a.text(0), a.text(1)); });
     }},
    {"LBRemoveTeamChat", Kind::RecordWrite,
     [](Call& c) {
         chatWrite(c, [](SandboxCloud& cloud, const Call& a) { cloud.removeChat(a.text(0)); });
     }},
    // The array is the entry id, then the message keys to drop from its lines.
    {"LBChatRemoveKey", Kind::RecordWrite,
     [](Call& c) {
         chatWrite(c, [](SandboxCloud& cloud, const Call& a) {
             // For {"e1", "k1", "k2"} the entry is "e1" and the keys to drop are "k1" and "k2".
             std::vector<std::string> entryAndKeys = a.list(1);
             // An empty array names no entry, so nothing is deleted; chatWrite reports success all
             // the same.
             if (entryAndKeys.empty()) return;
             const std::string entry = entryAndKeys.front();
             entryAndKeys.erase(entryAndKeys.begin());
             cloud.removeChatKeys(a.text(0), entry, entryAndKeys);
         });
     }},
    {"LBChatUpdateKey", Kind::RecordWrite,
     [](Call& c) {
         chatWrite(c, [](SandboxCloud& cloud, const Call& a) {
             // Keys and texts pair up by index, and the longer list's surplus is ignored: three
             // keys with two texts write two lines. Each line gets the sender from argument 1, and
             // a key that exists is overwritten.
             const std::vector<std::string> keys = a.list(2), texts = a.list(3);
             for (std::size_t i = 0; i < keys.size() && i < texts.size(); ++i)
                 cloud.putChat(a.text(0), {keys[i], a.text(1), texts[i]});
         });
     }},
    {"LBChatReadAllMsg", Kind::Answer,
     [](Call& c) {
         SandboxHost& h = c.host;
         const std::string team = c.text(0);
         h.offThread(h.responseFrames_, [&h, team]() -> Answer {
             // A line becomes a record of its own, filed under its sender with the message key as
             // its field name. Two lines from "p1" therefore give the ids {p1, p1}, and the order
             // stays that of the chat.
             RecordShape lines;
             for (const auto& e : h.cloud_.chat(team))
                 lines.add(e.sender, FieldRecord{{e.key, e.text}});
             return [lines] { AndroidJNI_LBChatDetails(lines.ids, lines.names, lines.values); };
         });
     }},
    {"LBChatSendMsg", Kind::RecordWrite,
     [](Call& c) {
         SandboxHost& h = c.host;
         const std::vector<std::string> said = c.list(3);
         const std::string team = c.text(0);
         // The key is left empty here because the cloud file makes it when the line is inserted.
         const ChatEntry line{"", c.text(1), said.empty() ? "" : said[0]};
         // The line is sent now, on the game's clock.
         const int64_t sentAt = engine::wallTime();
         h.offThread(h.writeFrames(), [&h, team, line, sentAt]() -> Answer {
             ChatEntry e = line;
             // The stored key goes back to the game with the line, and it is what LBChatRemoveKey
             // and LBChatUpdateKey later refer to.
             e.key = h.cloud_.addChat(team, e.sender, e.text, sentAt);
             return [e] {
                 AndroidJNI_LBChatUpdateDetails({e.sender}, {{e.key}}, {{e.text}});
                 AndroidJNI_LBDataUpdateSuccessCB();
             };
         });
     }},
    {"LBChatReadAllHeartReqest", Kind::Answer,
     [](Call& c) {
         SandboxHost& h = c.host;
         // The pending requests are collected now, while the host's lock is held, so the delayed
         // work reads its own copy and not heartRequests_.
         RecordShape requests;
         for (const auto& e : h.heartRequests_)
             requests.add(e.sender, FieldRecord{{e.key, e.text}});
         // The heart answers naming the requester in every team's chat.
         const std::string wanted = "Heart Sent(" + c.text(0) + ")";
         h.offThread(h.responseFrames_, [&h, requests, wanted]() -> Answer {
             RecordShape lines = requests;
             // The teams come from the records table, so a chat whose team has no record isn't
             // searched. The comparison is a prefix test that includes the closing bracket:
             // looking for "p1" doesn't match "Heart Sent(p10)".
             for (const auto& [team, record] : h.cloud_.records("team"))
                 for (const auto& e : h.cloud_.chat(team))
                     if (e.text.compare(0, wanted.size(), wanted) == 0)
                         lines.add(e.sender, FieldRecord{{e.key, e.text}});
             return [lines] {
                 AndroidJNI_LBChatReadAllHeartReqest(lines.ids, lines.names, lines.values);
             };
         });
     }},
};

void SandboxHost::Call::chatWrite(Call& c, ChatWork work) {
    SandboxHost& h = c.host;
    // The arguments are copied into the lambda because c.a refers to the caller's list, which may
    // be gone when the work runs. A temporary Call over the copy then gives the work the same
    // text() and list() access as a row has.
    h.offThread(h.writeFrames(), [&h, work, args = c.a]() -> Answer {
        work(h.cloud_, Call{h, args, {}});
        return [] { AndroidJNI_LBDataUpdateSuccessCB(); };
    });
}

// The cloud documents.
const SandboxHost::Call::Row SandboxHost::Call::kCloud[] = {
    {"readDataFromDocument", Kind::Answer, readDocument},
    {"readDataFromAllDocument", Kind::Answer, readAllDocuments},
    {"addDataToDocument", Kind::Answer, writeDocument},
    {"updateLevelScroe", Kind::Answer, updateDocument},
    {"updateDocument", Kind::Answer, updateDocument},
    {"addDataToDocumentAll", Kind::Answer,
     [](Call& c) {
         const std::string user = c.text(0);
         // Naming an account other than the signed-in one is answered like an unreachable cloud,
         // with the failure callback and nothing written.
         if (!c.reachable() || user != c.host.account_.id)
             c.host.cloudLater([] { AndroidJNI_writeDataCallbackFail(); });
         else
             c.host.cloudWriteAll(user);
     }},
    {"deleteAllDocuments", Kind::Answer,
     [](Call& c) {
         SandboxHost& h = c.host;
         const std::string user = c.text(0);
         if (!c.reachable() || user != h.account_.id) {
             h.cloudLater([] { AndroidJNI_deleteDataCallbackFail(); });
             return;
         }
         h.cloudWork([&h, user]() -> Answer {
             // Deleting from an account that has no documents also succeeds, so the failure
             // callback from here means a database error.
             if (h.cloud_.remove(user)) return [] { AndroidJNI_deleteDataCallbackDone(); };
             return [] { AndroidJNI_deleteDataCallbackFail(); };
         });
     }},
};

void SandboxHost::Call::readDocument(Call& c) {
    SandboxHost& h = c.host;
    const std::string user = c.text(0), document = c.text(1);
    const std::vector<std::string> keys = c.list(2);
    // Reachability is tested first, so an offline read gets the general failure even when the
    // no-document switch is on.
    if (!c.reachable()) {
        h.cloudLater([] { AndroidJNI_readDataFailCallback(); });
    } else if (h.cloudNoDoc_) {
        h.cloudLater([user, document] { AndroidJNI_readDataCallbackNoDocFail(user, document); });
    } else {
        h.cloudWork([&h, user, document, keys]() -> Answer {
            auto doc = h.cloud_.read(user, document, keys);
            return [user, document, doc] {
                // A missing document and one that lacks the requested keys differ: the first gives
                // the no-document callback, the second is delivered with empty lists.
                if (!doc) {
                    AndroidJNI_readDataCallbackNoDocFail(user, document);
                    return;
                }
                deliverDocument(user, document, *doc);
            };
        });
    }
}

void SandboxHost::Call::readAllDocuments(Call& c) {
    SandboxHost& h = c.host;
    const std::string user = c.text(0);
    if (!c.reachable()) {
        h.cloudLater([] { AndroidJNI_readDataFailCallback(); });
        return;
    }
    // The switch is read now, so the work and its callback agree even if it changes in between.
    const bool noDoc = h.cloudNoDoc_;
    h.cloudWork([&h, user, noDoc]() -> Answer {
        // Both branches need the same type, and decltype names readAll's result without calling
        // it.
        auto docs = noDoc ? decltype(h.cloud_.readAll(user)){} : h.cloud_.readAll(user);
        return [user, noDoc, docs] {
            if (noDoc) {
                AndroidJNI_readDataCallbackNoDocFail(user, std::string("TruckDoc_1"));
            } else {
                // One read callback per document, then the all-done callback. An account without
                // documents gets just the latter, which also follows the no-document answer above.
                for (const auto& [name, doc] : docs) deliverDocument(user, name, doc);
            }
            AndroidJNI_readDataAllDoneCallback();
        };
    });
}

void SandboxHost::Call::writeDocument(Call& c) {
    // The integer write names no account: the host writes for the one signed in.
    SandboxHost& h = c.host;
    // The argument count picks the form. Four are account, document, keys and values as text;
    // three are document, keys and integers. ("GlobalData", {"a", "b"}, {7, -1}) is the second, so
    // its document is argument 0 and its keys argument 1.
    const bool texts = c.a.size() == 4;
    const std::string document = c.text(texts ? 1 : 0);
    const std::vector<std::string> keys = c.list(texts ? 2 : 1);
    std::vector<int> values;
    if (texts) {
        // Text values are stored as integers: "12" becomes 12, and text that doesn't start with a
        // number becomes 0.
        for (const std::string& v : c.list(3)) values.push_back(std::atoi(v.c_str()));
    } else if (c.a.size() > 2) {
        values = c.a[2].ints;
    }
    const std::string user = texts ? c.text(0) : h.account_.id;
    // The game hears nothing from this write either way: a dropped or unreachable one ends here,
    // and a stored one returns an empty Answer instead of a callback.
    if (c.reachable() && !h.cloudDropWrites_)
        h.cloudWork([&h, user, document, keys, values]() -> Answer {
            h.cloud_.write(user, document, keys, values);
            return nullptr;
        });
}

void SandboxHost::Call::updateDocument(Call& c) {
    SandboxHost& h = c.host;
    const std::string user = c.text(0), document = c.text(1), key = c.text(2);
    // Without a fourth argument the value is 0. The write below is an ordinary one of a single
    // key, so a key the document lacks is added.
    const int value = c.a.size() > 3 ? c.a[3].value.i : 0;
    if (c.reachable() && !h.cloudDropWrites_)
        h.cloudWork([&h, user, document, key, value]() -> Answer {
            h.cloud_.write(user, document, {key}, {value});
            return nullptr;
        });
}

// Must come after the seven tables: they are declared without a size, and a span takes its length
// from the finished definition.
const std::array<std::span<const SandboxHost::Call::Row>, 7> SandboxHost::Call::kServices = {
    kDevice, kAds, kStore, kDownloads, kRecords, kChat, kCloud,
};

engine::HostValue SandboxHost::answerCall(const std::string& method,
                                          const std::vector<HostArg>& args) {
    // Held while the row runs, so rows may use the host's fields directly. The mutex isn't
    // recursive, so a row must not come back through answerCall.
    std::lock_guard<std::mutex> lock(mutex_);
    Call call{*this, args};
    for (std::span<const Call::Row> service : Call::kServices)
        for (const Call::Row& row : service) {
            if (method != row.method) continue;
            // Tested before the row runs, so a refused or lost write leaves the cloud file
            // untouched. With both switches on, silence wins.
            if (row.kind == Call::Kind::RecordWrite && (recordsSilent_ || recordsFail_)) {
                // A lost write gets no answer at all; a refused one its failure.
                if (!recordsSilent_) laterWrite([] { AndroidJNI_LBDataUpdateFailCB(); });
                return call.out;
            }
            row.run(call);
            return call.out;
        }
    return call.out;
}

}  // namespace bridge
