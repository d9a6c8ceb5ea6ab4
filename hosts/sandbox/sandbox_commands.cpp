// The sandbox's command lines (the driver's `host ...`): one table of
// handlers per service the sandbox stands in for. A line's first word picks
// the rows; each row checks the rest of its form and either answers, fails
// with an error, or leaves the line to the next row of that word.
#include <array>
#include <span>
#include <sstream>

#include "core/globals.h"
#include "events/event_runs.h"
#include "sandbox/sandbox_host.h"

namespace bridge {
namespace {

enum class Outcome { NoMatch, Done, Failed };

// One command line: its words, and where the arguments of the row trying it
// start (after the verb, or after the verb and the row's second word).
struct Line {
    SandboxHost& host;
    const std::vector<std::string>& w;
    const std::string& text;
    std::string& error;
    std::size_t at = 1;

    std::size_t args() const { return w.size() - at; }
    const std::string& arg(std::size_t i) const { return w[at + i]; }
    bool onOff(std::size_t i, bool& out) const {
        if (arg(i) != "on" && arg(i) != "off") return false;
        out = arg(i) == "on";
        return true;
    }
    bool number(std::size_t i, int& out) const {
        try {
            std::size_t used = 0;
            out = std::stoi(arg(i), &used);
            return used == arg(i).size();
        } catch (...) {
            return false;
        }
    }
    Outcome fail(const std::string& why) const {
        error = why;
        return Outcome::Failed;
    }
};

// A row answers only its own form; `when` is false for a line of another form.
Outcome done(bool when) { return when ? Outcome::Done : Outcome::NoMatch; }
// A row whose step reports success, or failure with the error set.
Outcome checked(bool ok) { return ok ? Outcome::Done : Outcome::Failed; }

// The usual forms: no argument, one word, "on"/"off", a whole number.
template <void (SandboxHost::*Step)()>
Outcome bare(Line& l) {
    if (l.args() != 0) return Outcome::NoMatch;
    (l.host.*Step)();
    return Outcome::Done;
}
template <auto Step>
Outcome word(Line& l) {
    if (l.args() != 1) return Outcome::NoMatch;
    (l.host.*Step)(l.arg(0));
    return Outcome::Done;
}
template <void (SandboxHost::*Step)(bool)>
Outcome onOff(Line& l) {
    bool on = false;
    if (l.args() != 1 || !l.onOff(0, on)) return Outcome::NoMatch;
    (l.host.*Step)(on);
    return Outcome::Done;
}
// A switch the row's own words set (no argument).
template <void (SandboxHost::*Step)(bool), bool On>
Outcome fixed(Line& l) {
    if (l.args() != 0) return Outcome::NoMatch;
    (l.host.*Step)(On);
    return Outcome::Done;
}
template <void (SandboxHost::*Step)(int)>
Outcome count(Line& l) {
    int n = 0;
    if (l.args() != 1 || !l.number(0, n)) return Outcome::NoMatch;
    (l.host.*Step)(n);
    return Outcome::Done;
}
// A word the host takes or refuses (an outcome it knows).
template <bool (SandboxHost::*Step)(const std::string&)>
Outcome known(Line& l) {
    return done(l.args() == 1 && (l.host.*Step)(l.arg(0)));
}

struct Command {
    const char* verb;
    const char* second;  // the row's fixed second word, or null
    Outcome (*run)(Line&);
};

// The app store: purchases, memberships, the store's version, the quantity.
constexpr Command kStore[] = {
    {"purchase", nullptr, known<&SandboxHost::setPurchaseOutcome>},
    {"purchase", "settle", known<&SandboxHost::settlePendingPurchases>},
    {"membership", nullptr, onOff<&SandboxHost::setMembership>},
    {"store-version", nullptr, word<&SandboxHost::setStoreVersion>},
    {"quantity", nullptr, count<&SandboxHost::setQuantity>},
};

// The ad network: rewarded videos and interstitials.
constexpr Command kAds[] = {
    {"video", nullptr, known<&SandboxHost::setVideoOutcome>},
    {"interstitial", nullptr, onOff<&SandboxHost::setInterstitialAvailable>},
};

// The phone and its account: launch, connectivity, sign-in, the host's methods.
constexpr Command kDevice[] = {
    {"start", nullptr, bare<&SandboxHost::start>},
    {"online", nullptr, onOff<&SandboxHost::setOnline>},
    {"signin", nullptr, bare<&SandboxHost::signIn>},
    {"signout", nullptr, bare<&SandboxHost::signOut>},
    {"account", nullptr,
     [](Line& l) {
         if (l.args() != 1 && l.args() != 2) return Outcome::NoMatch;
         l.host.switchAccount(l.arg(0), l.args() == 2 ? l.arg(1) : "");
         return Outcome::Done;
     }},
    {"frames", nullptr, count<&SandboxHost::setResponseFrames>},
    {"missing", nullptr, word<&SandboxHost::removeMethod>},
    {"restore", nullptr, word<&SandboxHost::restoreMethod>},
    {"config", nullptr,
     [](Line& l) {
         return l.args() != 1 ? Outcome::NoMatch : checked(l.host.loadConfig(l.arg(0), l.error));
     }},
};

// The world packs' downloads.
constexpr Command kDownloads[] = {
    {"packs", nullptr, word<&SandboxHost::setPacksFolder>},
    {"download", "frames", count<&SandboxHost::setDownloadFrames>},
    {"download", "cancel", bare<&SandboxHost::cancelDownload>},
    {"download", "stall", fixed<&SandboxHost::setDownloadStalled, true>},
    {"download", "resume", fixed<&SandboxHost::setDownloadStalled, false>},
};

// The cloud documents.
constexpr Command kCloud[] = {
    {"cloud", "file",
     [](Line& l) {
         return l.args() != 1 ? Outcome::NoMatch : checked(l.host.setCloudFile(l.arg(0), l.error));
     }},
    {"cloud", "delay", count<&SandboxHost::setCloudDelay>},
    {"cloud", nullptr,
     [](Line& l) {
         bool on = false;
         return done(l.args() == 2 && l.onOff(1, on) && l.host.setCloudSwitch(l.arg(0), on));
     }},
};

// The game's remote events (their runs and what a won level credits).
constexpr Command kEvents[] = {
    {"event", "start",
     [](Line& l) {
         int id = 0;
         return done(l.args() == 1 && l.number(0, id) && startEventRun(id));
     }},
    {"event", "end",
     [](Line& l) {
         int id = 0;
         return done(l.args() == 1 && l.number(0, id) && endEventRun(id));
     }},
    {"event", "won-level",
     [](Line& l) {
         if (l.args() > 1) return Outcome::NoMatch;
         // With points: the tournament score the level earned.
         if (l.args() == 1 && !l.number(0, UserTRMScoreCount))
             return l.fail("event won-level [points]: " + l.text);
         creditEventsAsWonLevel();
         return Outcome::Done;
     }},
};

// Other players' leaderboard and team records, leagues and team chats.
constexpr Command kRecords[] = {
    {"records", "fail", onOff<&SandboxHost::setRecordsFail>},
    {"records", "silent", onOff<&SandboxHost::setRecordsSilent>},
    {"records", "delay", count<&SandboxHost::setRecordsDelay>},
    {"league", "seed",
     [](Line& l) {
         if (l.args() < 2) return Outcome::NoMatch;
         int league = 0, group = 0;
         std::vector<int> scores;
         bool ok = l.number(0, league) && l.number(1, group);
         for (std::size_t i = 2; ok && i < l.args(); ++i) {
             int score = 0;
             ok = l.number(i, score);
             scores.push_back(score);
         }
         if (!ok) return l.fail("league seed <league> <group> <score>...: " + l.text);
         l.host.seedLeague(league, group, scores);
         return Outcome::Done;
     }},
    {"league", "end",
     [](Line& l) {
         int reach = 0;
         if (l.args() != 2 || !l.number(1, reach)) return Outcome::NoMatch;
         l.host.endOtherSeason(l.arg(0), reach);
         return Outcome::Done;
     }},
    {"records", "hostile", word<&SandboxHost::injectHostileRecords>},
    {"records", nullptr,
     [](Line& l) {
         return l.args() != 1 ? Outcome::NoMatch : checked(l.host.loadRecords(l.arg(0), l.error));
     }},
    {"record", nullptr,
     [](Line& l) {
         if (l.args() < 3 || (l.arg(0) != "user" && l.arg(0) != "team")) return Outcome::NoMatch;
         std::vector<std::string> names, values;
         for (std::size_t i = 2; i < l.args(); ++i) {
             const std::string& field = l.arg(i);
             const std::size_t eq = field.find('=');
             if (eq == std::string::npos || eq == 0)
                 return l.fail("a record field is name=value: " + field);
             names.push_back(field.substr(0, eq));
             values.push_back(field.substr(eq + 1));
         }
         l.host.injectRecord(l.arg(0), l.arg(1), names, values);
         return Outcome::Done;
     }},
    {"chat-heart", nullptr,
     [](Line& l) {
         if (l.args() != 3) return Outcome::NoMatch;
         if (!l.host.giveHeart(l.arg(0), l.arg(1), l.arg(2)))
             return l.fail("no heart request of " + l.arg(2) + " in the chat of " + l.arg(0));
         return Outcome::Done;
     }},
    {"chat", nullptr,
     [](Line& l) {
         if (l.args() < 3) return Outcome::NoMatch;
         std::string said;
         for (std::size_t i = 2; i < l.args(); ++i) said += (i > 2 ? " " : "") + l.arg(i);
         l.host.injectChat(l.arg(0), l.arg(1), said);
         return Outcome::Done;
     }},
};

constexpr std::array<std::span<const Command>, 7> kServices = {
    kStore, kAds, kDevice, kDownloads, kCloud, kEvents, kRecords,
};

}  // namespace

bool SandboxHost::command(const std::string& text, std::string& error) {
    std::istringstream in(text);
    std::vector<std::string> w;
    for (std::string word; in >> word;) w.push_back(word);
    if (!w.empty() && w[0] == "host") w.erase(w.begin());
    error.clear();
    Line line{*this, w, text, error};
    const std::string verb = w.empty() ? "" : w[0];
    for (std::span<const Command> service : kServices)
        for (const Command& c : service) {
            if (verb != c.verb) continue;
            if (c.second && (w.size() < 2 || w[1] != c.second)) continue;
            line.at = c.second ? 2 : 1;
            switch (c.run(line)) {
                case Outcome::Done:
                    return true;
                case Outcome::Failed:
                    return false;
                case Outcome::NoMatch:
                    break;
            }
        }
    error = "unknown host command: " + text;
    return false;
}

}  // namespace bridge
