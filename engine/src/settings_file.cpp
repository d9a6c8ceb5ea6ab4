#include "settings_file.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "engine/log.h"
#include "settings_sql.h"

namespace engine::settings_file {
namespace {

// The type names as they appear in the "type" column.
struct TypeName {
    Type type;
    const char* name;
};
constexpr TypeName kTypeNames[] = {
    {Type::Int, "int"},       {Type::Bool, "bool"},     {Type::Float, "float"},
    {Type::Double, "double"}, {Type::String, "string"},
};

const char* typeName(Type t) {
    for (const TypeName& tn : kTypeNames) {
        if (tn.type == t) return tn.name;
    }
    return "";
}

bool typeFromName(const std::string& name, Type& out) {
    for (const TypeName& tn : kTypeNames) {
        if (name == tn.name) {
            out = tn.type;
            return true;
        }
    }
    return false;
}

bool meansCorrupt(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

Outcome failure(sqlite3* db, int rc, const std::string& what) {
    Outcome o;
    o.kind = meansCorrupt(rc) ? Outcome::Corrupt : Outcome::Failed;
    o.reason = what + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
    o.code = rc;
    return o;
}

Outcome notOurs(const std::string& why) { return {Outcome::Corrupt, why}; }

// Whether the file holds our table (false for a new, empty file). A file
// that holds something else, or a table without our columns, is not a store
// to write into. Reads only, so a file moved aside is as it was found.
Outcome checkSchema(sqlite3* db, bool& hasTable) {
    hasTable = false;
    std::string check;
    int rc = sql::each(db, "PRAGMA quick_check", [&](sqlite3_stmt* st) {
        if (check.empty()) check = sql::text(st, 0);
    });
    if (rc != SQLITE_OK) return failure(db, rc, "integrity check");
    if (check != "ok") return {Outcome::Corrupt, "integrity check: " + check};

    bool key = false, type = false, value = false;
    int columns = 0;
    rc = sql::each(db, "SELECT name FROM pragma_table_info('settings')", [&](sqlite3_stmt* st) {
        const std::string name = sql::text(st, 0);
        key = key || name == "key";
        type = type || name == "type";
        value = value || name == "value";
        ++columns;
    });
    if (rc != SQLITE_OK) return failure(db, rc, "schema");
    // Extra columns are someone else's business: the rows still read.
    if (key && type && value) {
        hasTable = true;
        return {};
    }
    if (columns > 0) return notOurs("table settings lacks the key, type and value columns");

    int tables = 0;
    rc = sql::each(db, "SELECT count(*) FROM sqlite_master",
                   [&](sqlite3_stmt* st) { tables = sqlite3_column_int(st, 0); });
    if (rc != SQLITE_OK) return failure(db, rc, "schema");
    if (tables > 0) return notOurs("no table settings");
    // No table at all: a new file, unless one was there (every change of the
    // tables bumps the schema cookie; a file that never held one reads 0).
    // The store makes its table as it makes the file, so one that was
    // dropped took the player's rows with it.
    int schemaChanges = 0;
    rc = sql::each(db, "PRAGMA schema_version",
                   [&](sqlite3_stmt* st) { schemaChanges = sqlite3_column_int(st, 0); });
    if (rc != SQLITE_OK) return failure(db, rc, "schema");
    if (schemaChanges > 0) return notOurs("no table settings: it was dropped");
    return {};
}

const char* kindName(const Cell& c) {
    switch (c.kind) {
        case Cell::Int:
            return "a whole number";
        case Cell::Real:
            return "a real number";
        case Cell::Text:
            return "text";
        case Cell::Blob:
            return "bytes";
        case Cell::Null:
            break;
    }
    return "no value";
}

// Reads every row whose value reads as its type into `rows`; the keys of the
// others (a type the store does not know, a value of another kind) are
// logged and named in `unreadable`, their rows left in the file.
Outcome load(sqlite3* db, Rows& rows, std::string& unreadable) {
    rows.clear();
    unreadable.clear();
    const int rc = sql::each(db, "SELECT key, type, value FROM settings", [&](sqlite3_stmt* st) {
        const std::string key = sql::text(st, 0);
        const Cell type = sql::cell(sqlite3_column_value(st, 1));
        const Cell value = sql::cell(sqlite3_column_value(st, 2));
        Entry e;
        if (!fits(type, value) || !typeFromName(type.bytes, e.type)) {
            const std::string typeText = type.kind == Cell::Text ? type.bytes : kindName(type);
            log("Settings store: key \"%s\" of type \"%s\" holds %s, which cannot be read as it",
                key.c_str(), typeText.c_str(), kindName(value));
            unreadable += (unreadable.empty() ? "key \"" : ", key \"") + key + "\" of type \"" +
                          typeText + "\" holds " + kindName(value);
            return;
        }
        switch (e.type) {
            case Type::Int:
            case Type::Bool:
                e.i = value.i;
                break;
            case Type::Float:
            case Type::Double:
                e.d = value.kind == Cell::Int ? double(value.i) : value.d;
                break;
            case Type::String:
                e.s = value.bytes;
                break;
        }
        rows[key] = std::move(e);
    });
    if (rc != SQLITE_OK) {
        rows.clear();
        return failure(db, rc, "read");
    }
    return {};
}

// Checks the schema and reads the rows over a connection just opened.
// `unreadable` names the rows that could not be read (see load).
Outcome checkAndLoad(sqlite3* db, Rows& rows, std::string& unreadable) {
    bool hasTable = false;
    unreadable.clear();
    if (Outcome o = checkSchema(db, hasTable); o.kind != Outcome::Ok) return o;
    if (!hasTable) {
        rows.clear();
        return {};
    }
    return load(db, rows, unreadable);
}

bool fileHasBytes(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && st.st_size > 0;
}

Outcome readOnlyWith(const std::string& name, int flags, Rows& rows) {
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(name.c_str(), &db, flags, nullptr);
    Outcome o = rc == SQLITE_OK ? Outcome{} : failure(db, rc, "open");
    if (rc == SQLITE_OK) {
        sqlite3_extended_result_codes(db, 1);
        sqlite3_busy_timeout(db, kBusyWaitMs);
        // A file that cannot be written cannot be mended either: what reads
        // is the progress until it can.
        std::string unreadable;
        o = checkAndLoad(db, rows, unreadable);
    }
    sqlite3_close_v2(db);
    return o;
}

// A read of a read-only file leaves its write-ahead log and index behind with
// the file's read-only mode. Once the file can be written they must be too,
// or every commit fails as "readonly": they take the file's mode. Whether
// both can be written now (or are not there).
bool sideFilesWritable(const std::string& path) {
    struct stat db;
    if (::stat(path.c_str(), &db) != 0 || ::access(path.c_str(), W_OK) != 0) return true;
    bool writable = true;
    for (const char* suffix : {"-wal", "-shm"}) {
        const std::string side = path + suffix;
        if (::access(side.c_str(), F_OK) != 0 || ::access(side.c_str(), W_OK) == 0) continue;
        if (::chmod(side.c_str(), db.st_mode & 07777) != 0 || ::access(side.c_str(), W_OK) != 0)
            writable = false;
    }
    return writable;
}

}  // namespace

Outcome Connection::open(const std::string& path, Rows& rows) {
    close();
    if (!sideFilesWritable(path)) return {Outcome::Failed, "its write-ahead log is read-only"};
    // SQLite takes an empty file for a new database. The store never leaves
    // one (a new file is put in place whole, its table made), so an empty file
    // where a store is expected is a save whose bytes were lost.
    struct stat st;
    if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size == 0)
        return notOurs("the file is empty");
    if (::stat(path.c_str(), &st) != 0 && errno == ENOENT) {
        // Failing, SQLite's own create below reports why.
        std::string ignored;
        createWhole(path, ignored);
    }
    // No mutex of SQLite's own around each call: the store uses its
    // connection from one thread at a time (under its file lock).
    int rc =
        sqlite3_open_v2(path.c_str(), &db_,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    Outcome o;
    if (rc != SQLITE_OK) {
        o = failure(db_, rc, "open");
    } else {
        sqlite3_extended_result_codes(db_, 1);
        sqlite3_busy_timeout(db_, kBusyWaitMs);
        // A row that cannot be read is a damaged save: mended (the file kept
        // aside) before anything is written over it.
        std::string unreadable;
        o = checkAndLoad(db_, rows, unreadable);
        if (o.kind == Outcome::Ok && !unreadable.empty()) o = notOurs(unreadable);
    }
    if (o.kind == Outcome::Ok && sqlite3_db_readonly(db_, "main") == 1) {
        o = {Outcome::Failed, "the file is read-only"};
    }
    // WAL + FULL: a committed transaction survives the process being killed
    // (and the machine losing power) at any moment.
    if (o.kind == Outcome::Ok) {
        rc = sqlite3_exec(db_, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;", nullptr,
                          nullptr, nullptr);
        if (rc != SQLITE_OK) o = failure(db_, rc, "journal mode");
    }
    // The log is checkpointed by the store (see kLogCheckpointPages), not
    // inside the commit that fills it: the hook, which takes the place of
    // SQLite's automatic checkpoint, only counts the log's pages.
    if (o.kind == Outcome::Ok) {
        logPages_ = 0;
        checkpointAt_ = kLogCheckpointPages;
        hardAt_ = kLogHardPages;
        sqlite3_wal_hook(db_, &Connection::logGrew, this);
    }
    if (o.kind == Outcome::Ok) {
        rc = sqlite3_exec(db_,
                          "CREATE TABLE IF NOT EXISTS settings("
                          "key TEXT PRIMARY KEY, type TEXT NOT NULL, value) WITHOUT ROWID",
                          nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) o = failure(db_, rc, "create table");
    }
    const char* statements[] = {
        "BEGIN IMMEDIATE",
        "COMMIT",
        "ROLLBACK",
        ("INSERT INTO settings(key, type, value) VALUES(?1, ?2, ?3) "
         "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value"),
        "DELETE FROM settings WHERE key = ?1",
    };
    sqlite3_stmt** targets[] = {&begin_, &commit_, &rollback_, &upsert_, &remove_};
    for (int k = 0; k < 5 && o.kind == Outcome::Ok; ++k) {
        rc = sqlite3_prepare_v3(db_, statements[k], -1, SQLITE_PREPARE_PERSISTENT, targets[k],
                                nullptr);
        if (rc != SQLITE_OK) o = failure(db_, rc, "prepare");
    }
    if (o.kind != Outcome::Ok) {
        rows.clear();
        close();
    }
    return o;
}

void Connection::close() {
    for (sqlite3_stmt** st : {&begin_, &commit_, &rollback_, &upsert_, &remove_}) {
        sqlite3_finalize(*st);
        *st = nullptr;
    }
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

bool Connection::step(sqlite3_stmt* st, std::string& error) {
    const int rc = sqlite3_step(st);
    const bool ok = rc == SQLITE_DONE || rc == SQLITE_ROW;
    if (!ok) error = sqlite3_errmsg(db_);
    // The bindings stay: every write binds all of its statement's values.
    sqlite3_reset(st);
    return ok;
}

bool Connection::write(const Change& change, std::string& error) {
    const int keyLen = static_cast<int>(change.key.size());
    if (!change.value) {
        sqlite3_bind_text(remove_, 1, change.key.data(), keyLen, SQLITE_STATIC);
        return step(remove_, error);
    }
    const Entry& e = *change.value;
    sqlite3_bind_text(upsert_, 1, change.key.data(), keyLen, SQLITE_STATIC);
    sqlite3_bind_text(upsert_, 2, typeName(e.type), -1, SQLITE_STATIC);
    switch (e.type) {
        case Type::Int:
        case Type::Bool:
            sqlite3_bind_int64(upsert_, 3, e.i);
            break;
        case Type::Float:
        case Type::Double:
            sqlite3_bind_double(upsert_, 3, e.d);
            break;
        case Type::String:
            sqlite3_bind_text(upsert_, 3, e.s.data(), static_cast<int>(e.s.size()), SQLITE_STATIC);
            break;
    }
    return step(upsert_, error);
}

bool Connection::commit(const std::vector<Change>& changes, std::string& error) {
    if (!db_) {
        error = "not open";
        return false;
    }
    bool ok;
    if (changes.size() == 1) {
        // One statement is a transaction of its own, as durable as one
        // between BEGIN and COMMIT (and rolled back alike when it fails),
        // without running those two statements.
        ok = write(changes.front(), error);
    } else {
        ok = step(begin_, error);
        for (auto it = changes.begin(); ok && it != changes.end(); ++it) ok = write(*it, error);
        ok = ok && step(commit_, error);
    }
    if (!ok && !sqlite3_get_autocommit(db_)) {
        std::string ignored;
        step(rollback_, ignored);
    }
    if (ok && logPages_ >= hardAt_) {
        // The commit is durable either way: a failed checkpoint only leaves
        // the log longer.
        std::string ignored;
        checkpoint(ignored);
    }
    return ok;
}

int Connection::logGrew(void* self, sqlite3*, const char*, int pages) {
    static_cast<Connection*>(self)->logPages_ = pages;
    return SQLITE_OK;
}

bool Connection::checkpoint(std::string& error) {
    if (!db_) {
        error = "not open";
        return false;
    }
    int inLog = 0, folded = 0;
    const int rc =
        sqlite3_wal_checkpoint_v2(db_, "main", SQLITE_CHECKPOINT_PASSIVE, &inLog, &folded);
    if (rc != SQLITE_OK && (rc & 0xff) != SQLITE_BUSY) {
        error = sqlite3_errmsg(db_);
        // Not tried again at every commit: once the log has grown as much again.
        checkpointAt_ = logPages_ + kLogCheckpointPages;
        hardAt_ = logPages_ + kLogHardPages;
        return false;
    }
    if (rc == SQLITE_OK && inLog >= 0 && folded == inLog) {
        // All in the file: the next commit starts the log over.
        logPages_ = 0;
        checkpointAt_ = kLogCheckpointPages;
        hardAt_ = kLogHardPages;
    } else {
        // Another connection still reads older pages (or checkpoints itself):
        // what it holds stays in the log until a later checkpoint.
        checkpointAt_ = logPages_ + kLogCheckpointPages;
        hardAt_ = logPages_ + kLogHardPages;
    }
    return true;
}

Outcome readOnly(const std::string& path, Rows& rows) {
    Outcome o = readOnlyWith(path, SQLITE_OPEN_READONLY, rows);
    if (o.kind == Outcome::Ok) return o;
    // A lock means someone writes the file now: its bytes may be half-way.
    const int primary = o.code & 0xff;
    const bool locked = primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
    if (locked || fileHasBytes(path + "-wal")) return o;
    Outcome immutable = readOnlyWith(sql::fileUri(path) + "?mode=ro&immutable=1",
                                     SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, rows);
    return immutable.kind == Outcome::Ok ? immutable : o;
}

}  // namespace engine::settings_file
