#include "engine/settings_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "commit_hook.h"
#include "engine/file_utils.h"
#include "engine/host_calls.h"
#include "engine/log.h"
#include "number_text.h"
#include "settings_file.h"

namespace engine {
namespace {

using Type = SettingsStore::Type;
using settings_file::Change;
using settings_file::Entry;
using settings_file::Outcome;
using settings_file::Rows;

// While the file cannot be written the frame commit retries it after this
// many frames, doubling up to the cap (0.5 s to 30 s at 60 frames a second).
constexpr int kFirstRetryFrames = 30;
constexpr int kLastRetryFrames = 1800;
// A frame's set of changed keys keeps its buckets up to this many.
constexpr std::size_t kFreshBucketsKept = 1024;

// An entry read as an integer (see getIntegerForKey).
int32_t integerOf(const Entry& e, int32_t def) {
    switch (e.type) {
        case Type::Int:
        case Type::Bool:
            return number_text::clampToInt32(e.i);
        case Type::Float:
        case Type::Double:
            return number_text::clampToInt32(e.d);
        case Type::String: {
            const number_text::Parsed p = number_text::parse(e.s);
            return p.ok && p.whole ? number_text::clampToInt32(p.i) : def;
        }
    }
    return def;
}

Entry intEntry(int64_t v) { return Entry{Type::Int, number_text::clampToInt32(v), 0, {}}; }

// Whether an entry read as an integer was clamped: its number lies past the
// int32 range.
bool pastInt32(const Entry& e) {
    switch (e.type) {
        case Type::Int:
        case Type::Bool:
            return e.i != number_text::clampToInt32(e.i);
        case Type::Float:
        case Type::Double:
            return !(e.d > INT32_MIN - 1.0 && e.d < INT32_MAX + 1.0);
        case Type::String: {
            const number_text::Parsed p = number_text::parse(e.s);
            return p.ok && p.whole && p.i != number_text::clampToInt32(p.i);
        }
    }
    return false;
}

// An entry read as a real (see getDoubleForKey).
double realOf(const Entry& e, double def) {
    switch (e.type) {
        case Type::Int:
        case Type::Bool:
            return static_cast<double>(e.i);
        case Type::Float:
        case Type::Double:
            return e.d;
        case Type::String: {
            const number_text::Parsed p = number_text::parse(e.s);
            return p.ok && p.whole ? p.d : def;
        }
    }
    return def;
}

// An entry read as text (see getStringForKey).
std::string textOf(const Entry& e) {
    switch (e.type) {
        case Type::Int:
            return number_text::formatInt(e.i);
        case Type::Bool:
            return e.i ? "true" : "false";
        case Type::Float:
            return number_text::formatFloat(static_cast<float>(e.d));
        case Type::Double:
            return number_text::formatDouble(e.d);
        case Type::String:
            return e.s;
    }
    return {};
}

// Whether something that may hold a player's rows stands at `path`: a file,
// or a folder that does not let us look.
bool fileMayHoldRows(const std::string& path) {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) return errno != ENOENT && errno != ENOTDIR;
    return S_ISREG(st.st_mode);
}

// Whether this process may not write `path` (a permission or a read-only
// file system); a missing path is not refused.
bool writeRefused(const std::string& path) {
    if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0) return false;
    return errno == EACCES || errno == EPERM || errno == EROFS;
}

// Below this much free space in the folder a write most likely failed for
// want of room.
constexpr unsigned long long kLowSpaceBytes = 1024 * 1024;

// Why a store file cannot be written, judged from its folder: its folder,
// the file or its log files refused to this process, else a full file
// system, else something else (a lock, an I/O fault).
SettingsStore::WriteFault faultAt(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    // A store in write-ahead-log mode makes its log files beside the file.
    for (const std::string& p : {folder, path, path + "-wal", path + "-shm"})
        if (writeRefused(p)) return SettingsStore::WriteFault::ReadOnly;
    struct statvfs fs;
    if (::statvfs(folder.c_str(), &fs) == 0 &&
        static_cast<unsigned long long>(fs.f_bavail) * fs.f_frsize < kLowSpaceBytes)
        return SettingsStore::WriteFault::NoSpace;
    return SettingsStore::WriteFault::Other;
}

// The faults the store meets again at each retry (a lock held for minutes)
// are each logged the first time; their repeats are counted and told in one
// line each when the spell ends.
class FaultLog {
public:
    // `fault` tells one fault from another; `line` is what is logged of it.
    void report(const std::string& path, const std::string& fault, const std::string& line) {
        path_ = path;
        for (Seen& seen : faults_) {
            if (seen.fault != fault) continue;
            ++seen.repeats;
            return;
        }
        log("%s", line.c_str());
        // A spell's faults are few (an open meets one or two); bounded anyway.
        if (faults_.size() < kMostFaults) faults_.push_back({fault, 0});
    }
    // The spell is over: the repeats are told. Whether there was a fault.
    bool end() {
        for (const Seen& seen : faults_)
            if (seen.repeats > 0)
                log("Settings store %s: %s, %zu more time(s)", path_.c_str(), seen.fault.c_str(),
                    seen.repeats);
        const bool was = !faults_.empty();
        faults_.clear();
        return was;
    }

private:
    static constexpr std::size_t kMostFaults = 8;
    struct Seen {
        std::string fault;
        std::size_t repeats;
    };
    std::string path_;
    std::vector<Seen> faults_;
};

}  // namespace

namespace {
// Rises with every change of a value in any store and with each store
// opened or closed (SettingsStore::changeCount).
std::atomic<uint64_t> valueChanges{0};
}  // namespace

struct SettingsStore::Impl {
    std::string path;

    // Guards the values; never held while SQLite works, so reads and writes
    // from either thread go on during a commit.
    mutable std::mutex mutex;
    Rows values;
    // Keys changed since their last commit, with the serial of their last change.
    std::unordered_map<std::string, uint64_t> dirty;
    // For each changed key, its value in the file as last known (nullopt:
    // not in the file). A change made while the file could not be written
    // is kept only where the file still holds this value.
    std::unordered_map<std::string, std::optional<Entry>> base;
    uint64_t serial = 0;
    // Keys changed since the last hand-over to the writer: a frame end hands
    // over only these, so its cost follows the frame's own changes, not all
    // the changes still waiting for the disk.
    std::unordered_set<std::string> fresh;
    // A batch was not written: the next hand-over takes every change not yet
    // committed, and until then no batch of fresh changes is written alone
    // (it would lack the lost one's).
    bool lost = false;

    // Guards the connection and the retry state; taken before `queueMutex`
    // and `mutex`.
    std::mutex fileMutex;
    settings_file::Connection file;
    std::atomic<bool> writable{false};
    std::atomic<bool> readable{true};
    // The file was found damaged at an open and salvaged, and the salvage
    // could not read every row: some of the stored progress may be gone.
    std::atomic<bool> salvageMayHaveLost{false};
    // ... and could read none of them.
    std::atomic<bool> salvageKeptNone{false};
    // The faults met at the file's opens, and at its commits, each logged
    // once with a count: an open that works ends the first, a commit the second.
    FaultLog openFaults, commitFaults;
    // Frames left before an unwritable file is tried again; counted down by
    // the game thread's frame ends, set by the writer.
    std::atomic<int> retryIn{0};
    int retryEvery = kFirstRetryFrames;
    // Bumped each time the file's rows are merged in: a batch taken before
    // may hold values the merge gave back to the file.
    std::atomic<uint64_t> generation{0};

    // The changes of one frame end (or flush): the keys changed since the last
    // hand-over (or, when `whole`, every key not yet committed), with their
    // values and the serials of their last changes then.
    struct Batch {
        std::vector<Change> changes;
        std::vector<uint64_t> serials;
        uint64_t generation = 0;
        bool whole = false;
        bool callerWaits = false;  // the game thread waits for it, so nothing changes meanwhile
        uint64_t ticket = 0;
    };

    // The writer thread and its hand-over: the batches not yet taken, in the
    // order they were taken, and the ticket of the last batch written.
    // Taken before `mutex`, never before `fileMutex`.
    std::mutex queueMutex;
    std::condition_variable queued, written;
    std::vector<Batch> queue;
    uint64_t lastTicket = 0;
    uint64_t doneTicket = 0;
    bool doneOk = true;
    bool stopping = false;
    // A commit left the write-ahead log long enough to fold into the file:
    // the writer does it once nothing else waits for it.
    bool checkpointWanted = false;
    std::thread writer;
    // Work for the game thread once the batch of its ticket is written
    // (`whenWritten`), in the order given; posted to the GameThreadQueue.
    // Work given during a frame waits on the ticket of that frame's end
    // (lastTicket + 1 until it is handed over).
    std::vector<std::pair<uint64_t, std::function<void()>>> afterWrite;
    // Set by commit when a batch handed over in passing was left to the next
    // frame end (not tried): the work waiting on it waits on.
    bool leftForNext = false;

    // Records a change of `key` (with `mutex` held); `before` is its value
    // until now (null: none).
    void markChanged(const std::string& key, const Entry* before) {
        auto [at, added] = dirty.try_emplace(key, 0);
        if (added) base[key] = before ? std::optional<Entry>(*before) : std::nullopt;
        at->second = ++serial;
        fresh.insert(key);
        ++valueChanges;
    }

    struct Merged {
        std::size_t kept = 0;
        std::size_t yielded = 0;
    };

    // Takes the file's rows as the truth for every key the game did not
    // change; a change of the game stays only where the file still holds
    // what the game last saw there.
    Merged merge(const Rows& rows) {
        std::lock_guard<std::mutex> lock(mutex);
        ++generation;
        ++valueChanges;
        Merged m;
        for (auto it = values.begin(); it != values.end();) {
            if (!dirty.count(it->first) && !rows.count(it->first))
                it = values.erase(it);
            else
                ++it;
        }
        for (auto it = dirty.begin(); it != dirty.end();) {
            const std::string& key = it->first;
            auto row = rows.find(key);
            const std::optional<Entry> stored =
                row == rows.end() ? std::nullopt : std::optional<Entry>(row->second);
            if (stored == base[key]) {
                ++m.kept;
                ++it;
                continue;
            }
            ++m.yielded;
            if (stored)
                values[key] = *stored;
            else
                values.erase(key);
            base.erase(key);
            it = dirty.erase(it);
        }
        for (const auto& [key, entry] : rows) {
            if (!dirty.count(key)) values[key] = entry;
        }
        return m;
    }

    // Opens the file for writing (salvaging a corrupt one), else reads what
    // it can and leaves it alone. With `fileMutex` held.
    void connect() {
        settings_file::finishInterruptedSalvage(path);
        Rows rows;
        Outcome o = file.open(path, rows);
        if (o.kind == Outcome::Corrupt) {
            std::string movedTo, error;
            std::size_t rescued = 0;
            bool whole = false;
            if (settings_file::salvage(path, movedTo, rescued, whole, error)) {
                log("Settings store %s is corrupt (%s); kept the %zu row(s) SQLite could still "
                    "read%s and moved the old file to %s",
                    path.c_str(), o.reason.c_str(), rescued,
                    whole ? "" : " (not every row could be read: some may be lost)",
                    movedTo.c_str());
                if (!whole) salvageMayHaveLost = true;
                if (!whole && rescued == 0) salvageKeptNone = true;
                o = file.open(path, rows);
            } else {
                openFaults.report(path,
                                  "corrupt (" + o.reason + "), cannot be salvaged (" + error + ")",
                                  "Settings store " + path + " is corrupt (" + o.reason +
                                      ") and cannot be salvaged (" + error + "); left as it is");
            }
        }
        if (o.kind == Outcome::Ok) {
            // Reopened after a commit failed (a write lock held elsewhere),
            // the file opened before too: only the commit's fault is told.
            const bool openFailed = openFaults.end();
            const Merged m = merge(rows);
            writable = true;
            readable = true;
            retryEvery = kFirstRetryFrames;
            if (openFailed) {
                log("Settings store %s is writable again: %zu change(s) made meanwhile are kept, "
                    "%zu gave way to the stored values",
                    path.c_str(), m.kept, m.yielded);
            }
            return;
        }
        retryIn = retryEvery;
        retryEvery = std::min(retryEvery * 2, kLastRetryFrames);
        Rows readable;
        if (settings_file::readOnly(path, readable).kind == Outcome::Ok) {
            merge(readable);
            this->readable = true;
            openFaults.report(path, "cannot be written (" + o.reason + ")",
                              "Settings store " + path + " cannot be written (" + o.reason +
                                  "); its progress is read, changes stay in memory and it retries");
        } else {
            this->readable = !fileMayHoldRows(path);
            openFaults.report(path, "cannot be opened (" + o.reason + ")",
                              "Settings store " + path + " cannot be opened (" + o.reason +
                                  "); the game runs on in memory and retries");
        }
    }

    // Opens the file again when it cannot be written; whether it can now.
    // With `fileMutex` held.
    bool ensureWritable() {
        if (writable) return true;
        connect();
        return writable;
    }

    // A failed commit: the changes stay pending. With `fileMutex` held.
    void commitFailed(const std::string& error, std::size_t changes) {
        commitFaults.report(path, "flush failed (" + error + ")",
                            "Settings store " + path + ": flush failed (" + error + "); " +
                                std::to_string(changes) + " change(s) kept for the next flush");
        // Read the file again before the next try: another process may
        // write it meanwhile, or it may be gone.
        file.close();
        writable = false;
        retryIn = retryEvery;
    }

    // The changes since the last hand-over as they stand now, in one batch;
    // every pending change when `whole` or when a batch was lost. Takes `mutex`.
    Batch snapshot(bool callerWaits, bool whole = false) {
        Batch b;
        b.callerWaits = callerWaits;
        std::lock_guard<std::mutex> lock(mutex);
        b.generation = generation;
        b.whole = whole || lost;
        auto add = [&](const std::string& key, uint64_t at) {
            auto it = values.find(key);
            b.changes.push_back(
                {key, it == values.end() ? std::nullopt : std::optional<Entry>(it->second)});
            b.serials.push_back(at);
        };
        if (b.whole) {
            b.changes.reserve(dirty.size());
            for (const auto& [key, at] : dirty) add(key, at);
            lost = false;
        } else {
            b.changes.reserve(fresh.size());
            for (const std::string& key : fresh)
                if (auto it = dirty.find(key); it != dirty.end()) add(key, it->second);
        }
        // Clearing keeps the buckets of the largest batch ever taken, and
        // every later clear walks them all: a set grown large is swapped for
        // a new one instead.
        if (fresh.bucket_count() > kFreshBucketsKept)
            std::unordered_set<std::string>().swap(fresh);
        else
            fresh.clear();
        return b;
    }

    // The batches handed over since the writer last looked, as one: the
    // newest value of each key wins; the oldest generation stays, so a file
    // merge after any of them is seen.
    static Batch combine(std::vector<Batch>& batches) {
        Batch out = std::move(batches.front());
        if (batches.size() == 1) return out;
        std::unordered_map<std::string, std::size_t> at;
        for (std::size_t i = 0; i < out.changes.size(); ++i) at.emplace(out.changes[i].key, i);
        for (std::size_t n = 1; n < batches.size(); ++n) {
            Batch& b = batches[n];
            for (std::size_t i = 0; i < b.changes.size(); ++i) {
                auto [it, added] = at.emplace(b.changes[i].key, out.changes.size());
                if (added) {
                    out.changes.push_back(std::move(b.changes[i]));
                    out.serials.push_back(b.serials[i]);
                } else {
                    out.changes[it->second].value = std::move(b.changes[i].value);
                    out.serials[it->second] = b.serials[i];
                }
            }
            out.whole = out.whole || b.whole;
            out.callerWaits = b.callerWaits;
            out.ticket = b.ticket;
        }
        return out;
    }

    // Commits `b` in one transaction; `afterLoss`: a batch before it was not
    // written. With `fileMutex` held.
    bool commit(Batch b, bool afterLoss) {
        if (!ensureWritable()) return false;
        if (b.generation != generation || (afterLoss && !b.whole)) {
            // Opening the file again merged its rows in, so some values of
            // the batch may be ones the file's rows replaced; or the batch
            // lacks a lost one's changes. When the game thread waits, the
            // changes as they stand now are still that moment's; a batch
            // handed over in passing is left to the next frame end.
            if (!b.callerWaits) {
                leftForNext = true;
                return false;
            }
            b = snapshot(true, true);
        }
        if (b.changes.empty()) return true;
        std::string error;
        if (!file.commit(b.changes, error)) {
            commitFailed(error, b.changes.size());
            return false;
        }
        commit_hook::committed();
        commitFaults.end();
        std::lock_guard<std::mutex> lock(mutex);
        for (std::size_t i = 0; i < b.changes.size(); ++i) {
            auto it = dirty.find(b.changes[i].key);
            if (it == dirty.end()) continue;
            if (it->second == b.serials[i]) {
                base.erase(it->first);
                dirty.erase(it);
            } else {
                base[it->first] = b.changes[i].value;  // changed again meanwhile
            }
        }
        return true;
    }

    // Takes the pending changes and gives them to the writer (started on
    // first use); the batch's ticket. Taken and handed over under one lock,
    // so batches reach the writer in the order they were taken. With
    // `skipWhenNothing`, nothing is handed over when nothing is pending and
    // the file can be written (0).
    uint64_t handOver(bool callerWaits, bool skipWhenNothing = false) {
        std::lock_guard<std::mutex> lock(queueMutex);
        return handOverLocked(callerWaits, skipWhenNothing);
    }
    // The same with `queueMutex` held.
    uint64_t handOverLocked(bool callerWaits, bool skipWhenNothing = false) {
        Batch b = snapshot(callerWaits);
        if (skipWhenNothing && b.changes.empty() && writable) return 0;
        b.ticket = ++lastTicket;
        queue.push_back(std::move(b));
        wakeWriter();
        return lastTicket;
    }

    // Starts the writer on first use and wakes it. With `queueMutex` held.
    void wakeWriter() {
        if (!writer.joinable()) writer = std::thread([this] { writeBatches(); });
        queued.notify_one();
    }

    // Waits until the batch with `ticket` (or a newer one) is written;
    // whether it is durable.
    bool waitFor(uint64_t ticket) {
        std::unique_lock<std::mutex> lock(queueMutex);
        written.wait(lock, [&] { return doneTicket >= ticket; });
        return doneOk;
    }

    // The writer thread: commits the batches handed over, all that wait in
    // one transaction. The batches are taken with `fileMutex` held, so a
    // host-thread write (`commitAlone`, which holds it too) comes either
    // before they are taken, and patches them in the queue, or after they
    // are written. Once nothing waits, it folds a long write-ahead log into
    // the file, so no commit a caller waits for does.
    void writeBatches() {
        std::unique_lock<std::mutex> lock(queueMutex);
        for (;;) {
            queued.wait(lock, [&] { return !queue.empty() || stopping || checkpointWanted; });
            if (queue.empty() && stopping) return;
            lock.unlock();
            std::unique_lock<std::mutex> fileLock(fileMutex);
            lock.lock();
            // A flush may have written them meanwhile, on its own thread.
            if (!queue.empty()) {
                std::vector<Batch> taken;
                taken.swap(queue);
                writeTaken(taken, lock);
            }
            if (queue.empty() && checkpointWanted && !stopping) {
                checkpointWanted = false;
                lock.unlock();
                foldLog();
                lock.lock();
            }
        }
    }

    // Checkpoints the write-ahead log. With `fileMutex` held.
    void foldLog() {
        if (!writable || !file.isOpen()) return;
        std::string error;
        if (!file.checkpoint(error)) {
            log("Settings store %s: its write-ahead log was not folded into the file (%s); "
                "tried again later",
                path.c_str(), error.c_str());
        }
    }

    // Commits the batches taken from the queue, in one transaction, and tells
    // the waiters. With `fileMutex` held and `queueMutex` held by `lock`
    // (released while SQLite works).
    void writeTaken(std::vector<Batch>& taken, std::unique_lock<std::mutex>& lock) {
        // Read with the batches taken: a whole batch handed over since
        // clears it and is among them.
        bool afterLoss;
        {
            std::lock_guard<std::mutex> valuesLock(mutex);
            afterLoss = lost;
        }
        lock.unlock();
        Batch b = combine(taken);
        const uint64_t ticket = b.ticket;
        leftForNext = false;
        const bool ok = commit(std::move(b), afterLoss);
        if (!ok) {
            std::lock_guard<std::mutex> valuesLock(mutex);
            lost = true;
        }
        const bool tried = !leftForNext;
        const bool logLong = ok && file.logWantsCheckpoint();
        lock.lock();
        // A flush on the caller's thread wakes the writer for it once.
        if (logLong && !checkpointWanted && !stopping) {
            checkpointWanted = true;
            wakeWriter();
        }
        // Posted before the waiters hear of it: a frame that waited for
        // the write finds the work queued.
        if (tried) postAfterWrite(ticket);
        doneTicket = ticket;
        doneOk = ok;
        written.notify_all();
    }

    // Commits every change pending and waits for it; whether it is durable.
    // The caller waits anyway, so while the writer is not at work the commit
    // runs on the caller's thread, with what the writer had not taken yet
    // written first in the same transaction: no hand-over to the writer and
    // back (two thread wake-ups, tens of microseconds on a busy machine).
    bool commitWaited() {
        std::unique_lock<std::mutex> fileLock(fileMutex, std::try_to_lock);
        if (!fileLock.owns_lock()) return waitFor(handOver(true));
        std::unique_lock<std::mutex> lock(queueMutex);
        Batch own = snapshot(true);
        own.ticket = ++lastTicket;
        std::vector<Batch> taken;
        taken.swap(queue);
        taken.push_back(std::move(own));
        writeTaken(taken, lock);
        return doneOk;
    }

    // Whether work waits that only a new hand-over lets run: given since the
    // last one, or waiting on batches all written yet not tried (left to the
    // next frame end). With `queueMutex` held.
    bool workAwaitsHandOver() const {
        return !afterWrite.empty() &&
               (afterWrite.back().first > lastTicket || doneTicket == lastTicket);
    }

    // Hands the work waiting on batches up to `ticket` to the game thread.
    // With `queueMutex` held.
    void postAfterWrite(uint64_t ticket) {
        auto it = afterWrite.begin();
        for (; it != afterWrite.end() && it->first <= ticket; ++it)
            GameThreadQueue::get().post(std::move(it->second));
        afterWrite.erase(afterWrite.begin(), it);
    }

    void stopWriter() {
        {
            std::lock_guard<std::mutex> lock(queueMutex);
            stopping = true;
            queued.notify_one();
        }
        if (writer.joinable()) writer.join();
    }

    // Whether the frame end should hand its changes over: always while the
    // file can be written, else only when its retry is due.
    bool frameRetryDue() { return writable || retryIn.fetch_sub(1) <= 1; }

    using Edit = std::function<Entry(const std::optional<Entry>&)>;

    // Commits `change` of one key alone: applied to the value the file holds
    // (a key changed in this frame keeps its last committed value in `base`),
    // written in its own transaction, and then applied to the value in
    // memory as well, so the frame's own change of the key stays pending
    // over it. A frame end taken before it and not yet written holds the
    // key's value from before the change: the change is applied there too,
    // so that commit never writes the key back below what the host was told
    // (memory and the waiting batches are changed under one lock, so a frame
    // end sees the change in exactly one of them). With `fileMutex` held.
    bool commitAlone(const std::string& key, const Edit& change) {
        if (!ensureWritable()) return false;
        std::optional<Entry> inFile;
        {
            std::lock_guard<std::mutex> lock(mutex);
            if (dirty.count(key)) {
                inFile = base[key];
            } else if (auto it = values.find(key); it != values.end()) {
                inFile = it->second;
            }
        }
        const Entry written = change(inFile);
        std::string error;
        if (!file.commit({{key, written}}, error)) {
            commitFailed(error, 1);
            return false;
        }
        commit_hook::committed();
        commitFaults.end();
        std::lock_guard<std::mutex> queueLock(queueMutex);
        std::lock_guard<std::mutex> lock(mutex);
        for (Batch& b : queue)
            for (Change& c : b.changes)
                if (c.key == key) c.value = change(c.value);
        auto it = values.find(key);
        const Entry now =
            change(it == values.end() ? std::nullopt : std::optional<Entry>(it->second));
        values[key] = now;
        ++valueChanges;
        if (dirty.count(key)) base[key] = written;
        return true;
    }

    void set(const std::string& key, Entry e) {
        std::lock_guard<std::mutex> lock(mutex);
        auto it = values.find(key);
        if (it == values.end()) {
            markChanged(key, nullptr);
            values.emplace(key, std::move(e));
            return;
        }
        if (it->second == e) return;  // nothing to write
        markChanged(key, &it->second);
        it->second = std::move(e);
    }

    void remove(const std::string& key) {
        std::lock_guard<std::mutex> lock(mutex);
        auto it = values.find(key);
        if (it == values.end()) return;
        markChanged(key, &it->second);
        values.erase(it);
    }

    // Keys whose stored number was read past the range of the type asked
    // for: each is logged once. With `mutex` held.
    mutable std::unordered_set<std::string> toldPastRange;

    // A stored number the type read cannot hold is kept as read: the game
    // gets the nearest value of that type (the clamped one) and goes on with
    // it, and the row stays in the file as stored until the game writes the
    // key itself. The row reads, so the save is not damaged and nothing is
    // salvaged; the log names the key and both values, once. With `mutex` held.
    void tellPastRange(const std::string& key, const Entry& e, const char* type,
                       const std::string& readAs) const {
        if (!toldPastRange.insert(key).second) return;
        log("Settings store %s: key \"%s\" holds %s, which %s cannot hold; read as %s (the row "
            "is kept as stored)",
            path.c_str(), key.c_str(), textOf(e).c_str(), type, readAs.c_str());
    }

    // The entry read as an integer, told when it was clamped. With `mutex` held.
    int32_t integerRead(const std::string& key, const Entry& e, int32_t def) const {
        const int32_t n = integerOf(e, def);
        if (pastInt32(e)) tellPastRange(key, e, "an int", number_text::formatInt(n));
        return n;
    }

    // Runs `read` on the key's entry, or answers `def` when the key is missing.
    template <typename T, typename F>
    T get(const std::string& key, T def, F read) const {
        std::lock_guard<std::mutex> lock(mutex);
        auto it = values.find(key);
        return it == values.end() ? def : read(it->second, def);
    }
};

SettingsStore::SettingsStore(const std::string& path) : impl_(std::make_unique<Impl>()) {
    impl_->path = path;
    std::lock_guard<std::mutex> lock(impl_->fileMutex);
    impl_->connect();
    ++valueChanges;
}

uint64_t SettingsStore::changeCount() { return valueChanges.load(); }

SettingsStore::~SettingsStore() {
    {
        // What waits on a write is for a game that goes with the store.
        std::lock_guard<std::mutex> lock(impl_->queueMutex);
        impl_->afterWrite.clear();
    }
    flush();
    impl_->stopWriter();
    std::lock_guard<std::mutex> lock(impl_->fileMutex);
    impl_->openFaults.end();
    impl_->commitFaults.end();
    impl_->file.close();
    ++valueChanges;
}

namespace {

std::mutex instanceMutex;
std::unique_ptr<SettingsStore> instance;

}  // namespace

SettingsStore* SettingsStore::getInstance() {
    std::lock_guard<std::mutex> lock(instanceMutex);
    if (!instance) {
        instance = std::make_unique<SettingsStore>(FileUtils::getInstance()->getWritablePath() +
                                                   "settings.db");
    }
    return instance.get();
}

void SettingsStore::destroyInstance() {
    std::lock_guard<std::mutex> lock(instanceMutex);
    instance.reset();
}

void SettingsStore::frameEnded() {
    std::lock_guard<std::mutex> lock(instanceMutex);
    if (!instance) return;
    // The crash test ends the process after its Nth commit: it counts one
    // commit a frame, so there the frame waits for its commit, unless the
    // test runs the queued path the game runs.
    if (commitsInStep())
        instance->commitFrame();
    else
        instance->queueFrame();
}

bool SettingsStore::commitsInStep() { return commit_hook::active() && !commit_hook::queued(); }

void SettingsStore::frameWritten() {
    std::lock_guard<std::mutex> lock(instanceMutex);
    if (instance) instance->waitUntilWritten();
}

void SettingsStore::workWritten() {
    std::lock_guard<std::mutex> lock(instanceMutex);
    if (!instance) return;
    Impl& impl = *instance->impl_;
    bool waiting;
    {
        std::lock_guard<std::mutex> queueLock(impl.queueMutex);
        // Between two frames no frame is half done: work given outside the
        // frames (a test's call, a script's step) goes over now.
        if (impl.workAwaitsHandOver()) impl.handOverLocked(false);
        waiting = !impl.afterWrite.empty();
    }
    if (waiting) instance->waitUntilWritten();
}

// Cross-type reads: bools are 1/0 and non-zero numbers are true; reals read as
// integers truncate toward zero (clamped to the int range); a string counts
// when it holds a whole number ("12", " 2.5 ", "true"/"false" for bools),
// otherwise the default answers; numbers read as strings give their shortest text.
// A number past the range of the type read reads clamped to it, told once
// (tellPastRange).
int32_t SettingsStore::getIntegerForKey(const std::string& key, int32_t def) const {
    return impl_->get(key, def,
                      [&](const Entry& e, int32_t d) { return impl_->integerRead(key, e, d); });
}

bool SettingsStore::getBoolForKey(const std::string& key, bool def) const {
    return impl_->get(key, def, [](const Entry& e, bool d) {
        switch (e.type) {
            case Type::Int:
            case Type::Bool:
                return e.i != 0;
            case Type::Float:
            case Type::Double:
                return e.d != 0;
            case Type::String: {
                if (e.s == "true") return true;
                if (e.s == "false") return false;
                const number_text::Parsed p = number_text::parse(e.s);
                return p.ok && p.whole ? p.d != 0 : d;
            }
        }
        return d;
    });
}

double SettingsStore::getDoubleForKey(const std::string& key, double def) const {
    return impl_->get(key, def, realOf);
}

float SettingsStore::getFloatForKey(const std::string& key, float def) const {
    return impl_->get(key, def, [&](const Entry& e, float d) {
        const double v = realOf(e, d);
        if (!std::isfinite(v) || std::fabs(v) <= FLT_MAX) return static_cast<float>(v);
        // Past the float range: the largest float of its sign.
        const float clamped = std::copysign(FLT_MAX, static_cast<float>(v));
        impl_->tellPastRange(key, e, "a float", number_text::formatFloat(clamped));
        return clamped;
    });
}

std::string SettingsStore::getStringForKey(const std::string& key, const std::string& def) const {
    return impl_->get(key, def, [](const Entry& e, const std::string&) { return textOf(e); });
}

void SettingsStore::setIntegerForKey(const std::string& key, int32_t value) {
    impl_->set(key, intEntry(value));
}

void SettingsStore::setBoolForKey(const std::string& key, bool value) {
    impl_->set(key, Entry{Type::Bool, value ? 1 : 0, 0, {}});
}

void SettingsStore::setFloatForKey(const std::string& key, float value) {
    impl_->set(key, Entry{Type::Float, 0, value, {}});
}

void SettingsStore::setDoubleForKey(const std::string& key, double value) {
    impl_->set(key, Entry{Type::Double, 0, value, {}});
}

void SettingsStore::setStringForKey(const std::string& key, const std::string& value) {
    impl_->set(key, Entry{Type::String, 0, 0, value});
}

bool SettingsStore::hasKey(const std::string& key) const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    return impl_->values.count(key) > 0;
}

std::optional<SettingsStore::Type> SettingsStore::typeOf(const std::string& key) const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    auto it = impl_->values.find(key);
    if (it == impl_->values.end()) return std::nullopt;
    return it->second.type;
}

void SettingsStore::deleteValueForKey(const std::string& key) { impl_->remove(key); }

bool SettingsStore::takeOne(const std::string& key) {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    auto it = impl_->values.find(key);
    if (it == impl_->values.end()) return false;
    const int32_t n = impl_->integerRead(key, it->second, 0);
    if (n <= 0) return false;
    impl_->markChanged(key, &it->second);
    it->second = intEntry(n - 1);
    return true;
}

bool SettingsStore::addIntegerDurably(const std::string& key, int32_t delta) {
    std::lock_guard<std::mutex> lock(impl_->fileMutex);
    return impl_->commitAlone(key, [delta](const std::optional<Entry>& e) {
        return intEntry(int64_t(e ? integerOf(*e, 0) : 0) + delta);
    });
}

bool SettingsStore::setBoolDurably(const std::string& key, bool value) {
    std::lock_guard<std::mutex> lock(impl_->fileMutex);
    return impl_->commitAlone(key, [value](const std::optional<Entry>&) {
        return Entry{Type::Bool, value, 0, {}};
    });
}

bool SettingsStore::flush() { return impl_->commitWaited(); }

bool SettingsStore::flushOnWriter() { return impl_->waitFor(impl_->handOver(true)); }

void SettingsStore::whenWritten(std::function<void()> then) {
    if (!then) return;
    // Nothing is handed over here: the frame's changes reach the writer
    // together at its end (or at a flush), so no commit ever holds a frame
    // half done, whatever the game does after this call in the same frame.
    std::lock_guard<std::mutex> lock(impl_->queueMutex);
    impl_->afterWrite.emplace_back(impl_->lastTicket + 1, std::move(then));
}

bool SettingsStore::commitFrame() {
    if (!impl_->frameRetryDue() && !workWaits()) return false;
    return flushOnWriter();
}

void SettingsStore::queueFrame() {
    // Work waiting to tell a host is handed over even with nothing changed
    // (an empty batch costs no transaction) and, while the file cannot be
    // written, tried at once as a flush would.
    const bool work = workWaits();
    if (impl_->frameRetryDue() || work) impl_->handOver(false, !work);
}

bool SettingsStore::workWaits() const {
    std::lock_guard<std::mutex> lock(impl_->queueMutex);
    return impl_->workAwaitsHandOver();
}

bool SettingsStore::waitUntilWritten() {
    uint64_t ticket;
    {
        std::lock_guard<std::mutex> lock(impl_->queueMutex);
        ticket = impl_->lastTicket;
    }
    return impl_->waitFor(ticket);
}

bool SettingsStore::isWritable() const { return impl_->writable; }

bool SettingsStore::isReadable() const { return impl_->readable; }

SettingsStore::WriteFault SettingsStore::writeFault() const {
    return impl_->writable ? WriteFault::None : faultAt(impl_->path);
}

bool SettingsStore::salvageMayHaveLostRows() const { return impl_->salvageMayHaveLost; }

bool SettingsStore::salvageKeptNoRows() const { return impl_->salvageKeptNone; }

std::size_t SettingsStore::pendingChanges() const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    return impl_->dirty.size();
}

const std::string& SettingsStore::path() const { return impl_->path; }

std::size_t SettingsStore::size() const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    return impl_->values.size();
}

}  // namespace engine
