#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/settings_store.h"

struct sqlite3;
struct sqlite3_stmt;

// The SQLite side of the settings store: "settings(key, type, value)" in one
// file, opened read-write in WAL mode with synchronous=FULL, read whole at
// open, written one transaction per commit.
namespace engine::settings_file {

using Type = SettingsStore::Type;

// One stored value. Int and Bool live in `i`, Float and Double in `d`.
struct Entry {
    Type type = Type::Int;
    int64_t i = 0;
    double d = 0;
    std::string s;

    bool operator==(const Entry& o) const {
        return type == o.type && i == o.i && d == o.d && s == o.s;
    }
};

using Rows = std::unordered_map<std::string, Entry>;

// A key to write: its value, or nullopt to delete it.
struct Change {
    std::string key;
    std::optional<Entry> value;
};

// The write-ahead log is folded back into the file (a checkpoint: pages
// written back, the file synced) by the store's writer thread once it holds
// this many pages and the writer has nothing else to do; the log then starts
// over from its beginning, written over in place. SQLite's own default does
// it inside whichever commit passes 1,000 pages, which that commit's caller
// waits for.
constexpr int kLogCheckpointPages = 256;
// Past this many a commit folds the log in itself, so it cannot grow without
// bound when the writer is never idle.
constexpr int kLogHardPages = 4096;

// How long a lock held by another connection is waited for, per statement.
// Short: a commit runs at the end of a frame.
constexpr int kBusyWaitMs = 50;

struct Outcome {
    // Corrupt: SQLite reports the file corrupt or not a database, or it holds
    // something else than a settings table. Failed: anything else (no space,
    // I/O, permissions, a lock, a read-only file): the file is left alone.
    enum Kind { Ok, Corrupt, Failed } kind = Ok;
    std::string reason;
    int code = 0;  // the SQLite result code of a failure
};

// A read-write connection to the store's file, used by one thread at a time
// (its caller serializes the calls).
class Connection {
public:
    Connection() = default;
    ~Connection() { close(); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Opens `path` (created when missing) and reads every row into `rows`.
    // A file that opens but cannot be written counts as Failed.
    Outcome open(const std::string& path, Rows& rows);
    // Writes the changes in one durable transaction; on failure rolls back
    // and sets `error`. A commit that leaves the log past kLogHardPages
    // checkpoints it at once.
    bool commit(const std::vector<Change>& changes, std::string& error);
    // Whether the log has grown to kLogCheckpointPages since the last
    // checkpoint (or past where the last one had to stop).
    bool logWantsCheckpoint() const { return logPages_ >= checkpointAt_; }
    // Folds the committed log into the file without waiting on another
    // connection (SQLite's passive checkpoint); false and `error` when SQLite
    // reports a failure (the log stays as it was, and is tried again later).
    bool checkpoint(std::string& error);
    void close();
    bool isOpen() const { return db_ != nullptr; }

private:
    bool step(sqlite3_stmt* st, std::string& error);
    bool write(const Change& change, std::string& error);
    static int logGrew(void* self, sqlite3*, const char*, int pages);

    // Pages in the log as the last commit left it, and where the next
    // checkpoints are due.
    int logPages_ = 0;
    int checkpointAt_ = kLogCheckpointPages;
    int hardAt_ = kLogHardPages;

    sqlite3* db_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    sqlite3_stmt* rollback_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* remove_ = nullptr;
};

// Reads the rows of a file that cannot be opened for writing (a read-only
// file or folder): read-only, or, when no write-ahead log is pending, as an
// immutable file (a read-only folder cannot hold the shared-memory index).
Outcome readOnly(const std::string& path, Rows& rows);

// For a corrupt file: copies every row SQLite can still read into a new
// file, moves the old one (and its journal files) to "<path>.corrupt-<n>"
// and puts the new one in its place. `rescued` counts the rows copied;
// `whole` tells whether SQLite read the whole table (else the rows a
// page-by-page read found were added, and some may be lost); an empty file
// lost every row it held.
bool salvage(const std::string& path, std::string& movedTo, std::size_t& rescued, bool& whole,
             std::string& error);

// Puts a new, empty store (its table made) at `path`, which must not exist:
// written beside it and renamed into place, so the path never holds a file
// cut short, even when the process ends half-way.
bool createWhole(const std::string& path, std::string& error);

// A salvage interrupted after the old file was moved aside leaves its
// complete copy in "<path>.salvage": put it in place.
void finishInterruptedSalvage(const std::string& path);

}  // namespace engine::settings_file
