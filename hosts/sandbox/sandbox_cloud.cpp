/*
 * Keeps cloud documents, leaderboard records and team chats in three SQLite tables, in a file or
 * in memory. The public operations share one connection behind one mutex: they lock, prepare a
 * statement, bind, step and copy the rows out, so no statement outlives its call. Writes that must
 * hold together run between BEGIN IMMEDIATE and COMMIT, or ROLLBACK after a failed step. Database
 * errors come back as false, nullopt or an empty result, not as exceptions.
 */
#include "sandbox/sandbox_cloud.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <map>

#include "engine/log.h"

namespace bridge {
namespace {

// How long SQLite waits for another process to release its lock before it gives up with a busy
// error. The mutex stays held meanwhile, so other threads wait too.
constexpr int kBusyMilliseconds = 5000;

// One prepared statement, finalized on every way out.
class Statement {
public:
    // A failed prepare leaves a null statement, which is why callers test the object before they
    // bind or step.
    Statement(sqlite3* db, const char* sql) {
        if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK) stmt_ = nullptr;
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    explicit operator bool() const { return stmt_ != nullptr; }
    Statement& text(int i, const std::string& s) {
        // SQLITE_TRANSIENT makes SQLite copy the bytes, so the string may go away before step().
        // Parameters count from 1, while the column readers below count from 0.
        sqlite3_bind_text(stmt_, i, s.c_str(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Statement& integer(int i, sqlite3_int64 v) {
        sqlite3_bind_int64(stmt_, i, v);
        return *this;
    }
    int step() { return sqlite3_step(stmt_); }
    void reset() {
        // A statement must be reset before it can be bound again, and a reset alone keeps the old
        // bindings.
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
    }
    std::string columnText(int i) {
        // SQLite's pointer is good until the next step, so the text is returned as a copy; a NULL
        // column reads as "".
        const unsigned char* t = sqlite3_column_text(stmt_, i);
        return t ? reinterpret_cast<const char*>(t) : "";
    }
    int columnInt(int i) { return sqlite3_column_int(stmt_, i); }

private:
    sqlite3_stmt* stmt_ = nullptr;
};

}  // namespace

// Starts on a database in memory, so the object works before open() is given a file.
SandboxCloud::SandboxCloud() {
    std::string error;
    open(":memory:", error);
}

SandboxCloud::~SandboxCloud() { sqlite3_close(db_); }

// Takes no lock itself, because callers already hold mutex_. The message is allocated by SQLite
// and has to go back through sqlite3_free.
bool SandboxCloud::exec(const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    engine::log("Sandbox cloud: %s", message ? message : "error");
    sqlite3_free(message);
    return false;
}

bool SandboxCloud::open(const std::string& path, std::string& error) {
    std::lock_guard<std::mutex> lock(mutex_);
    sqlite3* db = nullptr;
    // Opened into a local handle, so a path that can't be opened leaves the current database in
    // use.
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) {
        error = "cannot open the cloud file " + path;
        // SQLite usually hands out a handle even when opening fails, and it must be closed as
        // well.
        sqlite3_close(db);
        return false;
    }
    // The old connection can go now: statements live within locked methods, so none is open on it.
    // On the first call it is null, which SQLite accepts.
    sqlite3_close(db_);
    db_ = db;
    sqlite3_busy_timeout(db_, kBusyMilliseconds);
    // A write is one WAL append and one sync; two processes (two devices)
    // share the file as before. A file in memory keeps its own journal.
    exec("PRAGMA journal_mode=WAL");
    exec("PRAGMA synchronous=FULL");
    // IF NOT EXISTS lets a file from an earlier run open with its data. The primary key is what
    // the ON CONFLICT clause of the write relies on, and position keeps the order in which keys
    // were first written.
    if (!exec("CREATE TABLE IF NOT EXISTS documents(account TEXT NOT NULL, document TEXT NOT "
              "NULL, key TEXT NOT NULL, position INTEGER NOT NULL, value INTEGER NOT NULL, "
              "PRIMARY KEY(account, document, key))")) {
        error = "cannot set up the cloud file " + path;
        return false;
    }
    if (!exec("CREATE TABLE IF NOT EXISTS records(kind TEXT NOT NULL, id TEXT NOT NULL, "
              "field TEXT NOT NULL, value TEXT NOT NULL, PRIMARY KEY(kind, id, field))") ||
        !exec("CREATE TABLE IF NOT EXISTS chats(team TEXT NOT NULL, key TEXT NOT NULL, "
              "sender TEXT NOT NULL, text TEXT NOT NULL, PRIMARY KEY(team, key))")) {
        error = "cannot set up the records of " + path;
        return false;
    }
    return true;
}

std::optional<SandboxCloud::Document> SandboxCloud::read(const std::string& account,
                                                         const std::string& document,
                                                         const std::vector<std::string>& keys) {
    std::lock_guard<std::mutex> lock(mutex_);
    Statement q(db_,
                "SELECT key, value FROM documents WHERE account = ?1 AND document = ?2 "
                "ORDER BY position");
    if (!q) return std::nullopt;
    q.text(1, account).text(2, document);
    Document all;
    while (q.step() == SQLITE_ROW) all.emplace_back(q.columnText(0), q.columnInt(1));
    // A document exists through its rows, so no rows means no document.
    if (all.empty()) return std::nullopt;
    if (keys.empty()) return all;
    // In the order asked for, as a host answers a keyed read.
    std::map<std::string, int> byKey(all.begin(), all.end());
    // Keys the document lacks are skipped. Asking {a: 1, b: 2} for "b" and "x" gives {b: 2};
    // asking for "x" alone gives an empty document, not nullopt.
    Document asked;
    for (const std::string& k : keys)
        if (auto it = byKey.find(k); it != byKey.end()) asked.emplace_back(k, it->second);
    return asked;
}

std::vector<std::pair<std::string, SandboxCloud::Document>> SandboxCloud::readAll(
    const std::string& account) {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<std::pair<std::string, Document>> out;
    Statement q(db_,
                "SELECT document, key, value FROM documents WHERE account = ?1 "
                "ORDER BY document, position");
    if (!q) return out;
    q.text(1, account);
    while (q.step() == SQLITE_ROW) {
        std::string name = q.columnText(0);
        // The rows come sorted by document, so a new name starts a new entry and one pass groups
        // them all. records() groups by id in the same way.
        if (out.empty() || out.back().first != name) out.emplace_back(name, Document{});
        out.back().second.emplace_back(q.columnText(1), q.columnInt(2));
    }
    return out;
}

bool SandboxCloud::write(const std::string& account, const std::string& document,
                         const std::vector<std::string>& keys, const std::vector<int>& values) {
    return writeAll(account, {{document, keys, values}});
}

bool SandboxCloud::writeAll(const std::string& account,
                            const std::vector<DocumentWrite>& documents) {
    std::lock_guard<std::mutex> lock(mutex_);
    // IMMEDIATE takes the write lock at the start, so any wait for another process happens here
    // and the positions read below can't change before they are used.
    if (!exec("BEGIN IMMEDIATE")) return false;
    bool ok = true;
    // Stops at the first document that fails; the rollback then also takes back the ones before
    // it.
    for (std::size_t d = 0; ok && d < documents.size(); ++d)
        ok = writeLocked(account, documents[d]);
    exec(ok ? "COMMIT" : "ROLLBACK");
    return ok;
}

// The caller holds the mutex and has a transaction open. The first statement finds the next free
// position, which is 0 for a new document since COALESCE turns the missing maximum into -1.
bool SandboxCloud::writeLocked(const std::string& account, const DocumentWrite& write) {
    Statement next(db_,
                   "SELECT COALESCE(MAX(position), -1) + 1 FROM documents WHERE account = ?1 AND "
                   "document = ?2");
    Statement put(db_,
                  "INSERT INTO documents(account, document, key, position, value) "
                  "VALUES(?1, ?2, ?3, ?4, ?5) ON CONFLICT(account, document, key) DO UPDATE SET "
                  "value = excluded.value");
    bool ok = next && put;
    int position = 0;
    if (ok) {
        next.text(1, account).text(2, write.document);
        ok = next.step() == SQLITE_ROW;
        position = next.columnInt(0);
    }
    // Keys without a value, or values without a key, are ignored.
    const std::size_t n = std::min(write.keys.size(), write.values.size());
    for (std::size_t i = 0; ok && i < n; ++i) {
        put.text(1, account).text(2, write.document).text(3, write.keys[i]);
        // An existing key keeps its position, as the conflict clause updates the value alone. With
        // a at 0 and b at 1, writing b and c starts from 2: b stays at 1 and c gets 3. The gap
        // does no harm because positions are used for sorting.
        put.integer(4, position + int(i)).integer(5, write.values[i]);
        ok = put.step() == SQLITE_DONE;
        put.reset();
    }
    return ok;
}

bool SandboxCloud::remove(const std::string& account) {
    std::lock_guard<std::mutex> lock(mutex_);
    Statement del(db_, "DELETE FROM documents WHERE account = ?1");
    if (!del) return false;
    del.text(1, account);
    // Deleting no rows also ends in SQLITE_DONE, so an unknown account gives true.
    return del.step() == SQLITE_DONE;
}

std::vector<std::pair<std::string, SandboxCloud::Fields>> SandboxCloud::records(
    const std::string& kind) {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<std::pair<std::string, Fields>> out;
    Statement q(db_, "SELECT id, field, value FROM records WHERE kind = ?1 ORDER BY id, field");
    if (!q) return out;
    q.text(1, kind);
    while (q.step() == SQLITE_ROW) {
        std::string id = q.columnText(0);
        if (out.empty() || out.back().first != id) out.emplace_back(id, Fields{});
        out.back().second[q.columnText(1)] = q.columnText(2);
    }
    return out;
}

std::optional<SandboxCloud::Fields> SandboxCloud::record(const std::string& kind,
                                                         const std::string& id) {
    std::lock_guard<std::mutex> lock(mutex_);
    Statement q(db_, "SELECT field, value FROM records WHERE kind = ?1 AND id = ?2");
    if (!q) return std::nullopt;
    q.text(1, kind).text(2, id);
    Fields fields;
    while (q.step() == SQLITE_ROW) fields[q.columnText(0)] = q.columnText(1);
    // A record is its fields, so one without any counts as absent.
    if (fields.empty()) return std::nullopt;
    return fields;
}

bool SandboxCloud::putRecord(const std::string& kind, const std::string& id,
                             const std::vector<std::string>& names,
                             const std::vector<std::string>& values, bool replace) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!exec("BEGIN IMMEDIATE")) return false;
    bool ok = true;
    // Replacing deletes the old fields in the same transaction; otherwise the new ones are merged
    // in. Writing {a} over {a, b} leaves a alone in the first case and both in the second.
    if (replace) {
        Statement del(db_, "DELETE FROM records WHERE kind = ?1 AND id = ?2");
        ok = del && del.text(1, kind).text(2, id).step() == SQLITE_DONE;
    }
    Statement put(db_,
                  "INSERT INTO records(kind, id, field, value) VALUES(?1, ?2, ?3, ?4) "
                  "ON CONFLICT(kind, id, field) DO UPDATE SET value = excluded.value");
    ok = ok && put;
    const std::size_t n = std::min(names.size(), values.size());
    for (std::size_t i = 0; ok && i < n; ++i) {
        put.text(1, kind).text(2, id).text(3, names[i]).text(4, values[i]);
        ok = put.step() == SQLITE_DONE;
        put.reset();
    }
    exec(ok ? "COMMIT" : "ROLLBACK");
    return ok;
}

bool SandboxCloud::removeRecord(const std::string& kind, const std::string& id) {
    std::lock_guard<std::mutex> lock(mutex_);
    Statement del(db_, "DELETE FROM records WHERE kind = ?1 AND id = ?2");
    return del && del.text(1, kind).text(2, id).step() == SQLITE_DONE;
}

bool SandboxCloud::clearRecords() {
    std::lock_guard<std::mutex> lock(mutex_);
    return exec("DELETE FROM records") && exec("DELETE FROM chats");
}

std::vector<SandboxCloud::ChatLine> SandboxCloud::chat(const std::string& team) {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<ChatLine> out;
    // Keys begin with a zero-padded time, so sorting them as text puts lines from addChat in the
    // order of their time.
    Statement q(db_, "SELECT key, sender, text FROM chats WHERE team = ?1 ORDER BY key");
    if (!q) return out;
    q.text(1, team);
    while (q.step() == SQLITE_ROW)
        out.push_back({q.columnText(0), q.columnText(1), q.columnText(2)});
    return out;
}

std::string SandboxCloud::addChat(const std::string& team, const std::string& sender,
                                  const std::string& text, int64_t sentAt) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!exec("BEGIN IMMEDIATE")) return "";
    // Counted inside the write transaction, so another process can't add a line between the count
    // and the insert.
    Statement count(db_, "SELECT COUNT(*) FROM chats WHERE team = ?1");
    Statement put(db_, "INSERT INTO chats(team, key, sender, text) VALUES(?1, ?2, ?3, ?4)");
    std::string key;
    bool ok = count && put && count.text(1, team).step() == SQLITE_ROW;
    if (ok) {
        char buf[40];
        // The key is the send time and the line's number in the team: at 1700000000 with three
        // lines stored it is "1700000000.000004". Padding makes text order match number order, and
        // a negative time counts as 0.
        std::snprintf(buf, sizeof buf, "%010lld.%06d",
                      static_cast<long long>(std::max<int64_t>(0, sentAt)), count.columnInt(0) + 1);
        key = buf;
        // A plain INSERT, so a key the team already has makes it fail and roll back instead of
        // overwriting a line; the caller then gets "".
        ok = put.text(1, team).text(2, key).text(3, sender).text(4, text).step() == SQLITE_DONE;
    }
    exec(ok ? "COMMIT" : "ROLLBACK");
    return ok ? key : "";
}

bool SandboxCloud::putChat(const std::string& team, const ChatLine& line) {
    std::lock_guard<std::mutex> lock(mutex_);
    // A key the team already has gets the new sender and text in place; otherwise the line is
    // added under the key given.
    Statement put(db_,
                  "INSERT INTO chats(team, key, sender, text) VALUES(?1, ?2, ?3, ?4) "
                  "ON CONFLICT(team, key) DO UPDATE SET sender = excluded.sender, "
                  "text = excluded.text");
    return put &&
           put.text(1, team).text(2, line.key).text(3, line.sender).text(4, line.text).step() ==
               SQLITE_DONE;
}

bool SandboxCloud::copyChat(const std::string& from, const std::string& to) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Copied lines keep their keys and so their order. The source team keeps its lines, and a line
    // of the target with the same key is overwritten.
    Statement copy(db_,
                   "INSERT OR REPLACE INTO chats(team, key, sender, text) "
                   "SELECT ?2, key, sender, text FROM chats WHERE team = ?1");
    return copy && copy.text(1, from).text(2, to).step() == SQLITE_DONE;
}

bool SandboxCloud::removeChat(const std::string& team) {
    std::lock_guard<std::mutex> lock(mutex_);
    Statement del(db_, "DELETE FROM chats WHERE team = ?1");
    return del && del.text(1, team).step() == SQLITE_DONE;
}

bool SandboxCloud::removeChatKeys(const std::string& team, const std::string& entry,
                                  const std::vector<std::string>& keys) {
    std::lock_guard<std::mutex> lock(mutex_);
    for (const std::string& key : keys) {
        // The sender has to match as well, so a key that belongs to another sender's line is left
        // alone and still counts as success. A database error stops the loop, with the earlier
        // deletes already made.
        Statement del(db_, "DELETE FROM chats WHERE team = ?1 AND sender = ?2 AND key = ?3");
        if (!del || del.text(1, team).text(2, entry).text(3, key).step() != SQLITE_DONE)
            return false;
    }
    return true;
}

}  // namespace bridge
