#include "engine/settings_store.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <cstdio>
#include <unordered_set>
#include <vector>

#include "engine/file_utils.h"
#include "engine/log.h"
#include "number_text.h"

namespace engine {
namespace {

using Type = SettingsStore::Type;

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

bool pathExists(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0;
}

std::string columnText(sqlite3_stmt* st, int col) {
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st, col));
    return p ? std::string(p, static_cast<std::size_t>(sqlite3_column_bytes(st, col))) : "";
}

// Error codes that mean the file itself is bad, so keeping it would fail
// again on every start. Busy, full or out-of-memory are not the file's fault.
bool meansUnreadableFile(int rc) {
    switch (rc & 0xff) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
        case SQLITE_IOERR:
        case SQLITE_CANTOPEN:
        case SQLITE_FORMAT:
            return true;
        default:
            return false;
    }
}

struct OpenResult {
    enum Kind { Ok, Unreadable, Unavailable } kind = Ok;
    std::string reason;
};

}  // namespace

struct SettingsStore::Impl {
    std::string path;
    mutable std::mutex mutex;
    std::unordered_map<std::string, Entry> values;
    // Keys changed or deleted since the last successful flush.
    std::unordered_set<std::string> dirty;

    sqlite3* db = nullptr;
    sqlite3_stmt* begin = nullptr;
    sqlite3_stmt* commit = nullptr;
    sqlite3_stmt* rollback = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* remove = nullptr;
    std::string lastError;

    void close() {
        for (sqlite3_stmt** st : {&begin, &commit, &rollback, &upsert, &remove}) {
            sqlite3_finalize(*st);
            *st = nullptr;
        }
        if (db) sqlite3_close_v2(db);
        db = nullptr;
    }

    OpenResult failure(int rc, const std::string& what) {
        OpenResult r;
        r.kind = meansUnreadableFile(rc) && pathExists(path) ? OpenResult::Unreadable
                                                             : OpenResult::Unavailable;
        // Our own schema findings carry their whole text in `what`.
        r.reason = rc == SQLITE_FORMAT
                       ? what
                       : what + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
        close();
        values.clear();
        return r;
    }

    OpenResult open() {
        int rc =
            sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (rc != SQLITE_OK) return failure(rc, "open");
        sqlite3_extended_result_codes(db, 1);
        sqlite3_busy_timeout(db, 1000);
        // Check before writing anything, so a file moved aside is as it was found.
        if (OpenResult r = checkSchema(); r.kind != OpenResult::Ok) return r;
        // WAL + FULL: a committed flush survives the process being killed
        // (and the machine losing power) at any moment.
        rc = sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;", nullptr, nullptr,
                          nullptr);
        if (rc != SQLITE_OK) return failure(rc, "journal mode");
        rc = sqlite3_exec(db,
                          "CREATE TABLE IF NOT EXISTS settings("
                          "key TEXT PRIMARY KEY, type TEXT NOT NULL, value) WITHOUT ROWID",
                          nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) return failure(rc, "create table");
        if (OpenResult r = load(); r.kind != OpenResult::Ok) return r;
        const char* sql[] = {
            "BEGIN IMMEDIATE",
            "COMMIT",
            "ROLLBACK",
            "INSERT INTO settings(key, type, value) VALUES(?1, ?2, ?3) "
            "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value",
            "DELETE FROM settings WHERE key = ?1",
        };
        sqlite3_stmt** targets[] = {&begin, &commit, &rollback, &upsert, &remove};
        for (int k = 0; k < 5; ++k) {
            rc = sqlite3_prepare_v3(db, sql[k], -1, SQLITE_PREPARE_PERSISTENT, targets[k], nullptr);
            if (rc != SQLITE_OK) return failure(rc, "prepare");
        }
        return {};
    }

    // A file that opens but holds something else than our one table counts
    // as unreadable: it is moved aside rather than written into. Reads only.
    OpenResult checkSchema() {
        sqlite3_stmt* st = nullptr;
        int rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &st, nullptr);
        std::string check;
        if (rc == SQLITE_OK && (rc = sqlite3_step(st)) == SQLITE_ROW) check = columnText(st, 0);
        sqlite3_finalize(st);
        if (rc != SQLITE_ROW) return failure(rc, "integrity check");
        if (check != "ok") return failure(SQLITE_CORRUPT, "integrity check: " + check);

        std::vector<std::string> columns;
        rc = sqlite3_prepare_v2(db, "SELECT name FROM pragma_table_info('settings')", -1, &st,
                                nullptr);
        while (rc == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW) {
            columns.push_back(columnText(st, 0));
        }
        sqlite3_finalize(st);
        if (rc != SQLITE_OK) return failure(rc, "schema");
        if (columns == std::vector<std::string>{"key", "type", "value"}) return {};
        if (!columns.empty()) return failure(SQLITE_FORMAT, "wrong columns in table settings");

        int tables = 0;
        rc = sqlite3_prepare_v2(db, "SELECT count(*) FROM sqlite_master", -1, &st, nullptr);
        if (rc == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW) tables = sqlite3_column_int(st, 0);
        sqlite3_finalize(st);
        if (rc != SQLITE_OK) return failure(rc, "schema");
        if (tables > 0) return failure(SQLITE_FORMAT, "no table settings");
        return {};  // a new, empty file
    }

    OpenResult load() {
        sqlite3_stmt* st = nullptr;
        int rc = sqlite3_prepare_v2(db, "SELECT key, type, value FROM settings", -1, &st, nullptr);
        if (rc != SQLITE_OK) return failure(rc, "read");
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            const std::string key = columnText(st, 0);
            const std::string type = columnText(st, 1);
            Entry e;
            if (!typeFromName(type, e.type)) {
                // Left in the file untouched; the game sees the key as missing.
                log("Settings store: key \"%s\" has unknown type \"%s\"; ignored", key.c_str(),
                    type.c_str());
                continue;
            }
            switch (e.type) {
                case Type::Int:
                case Type::Bool:
                    e.i = sqlite3_column_int64(st, 2);
                    break;
                case Type::Float:
                case Type::Double:
                    e.d = sqlite3_column_double(st, 2);
                    break;
                case Type::String:
                    e.s = columnText(st, 2);
                    break;
            }
            values[key] = std::move(e);
        }
        sqlite3_finalize(st);
        if (rc != SQLITE_DONE) return failure(rc, "read");
        return {};
    }

    // Renames the file and its journal files to "<path>.corrupt-<n>[-wal|-shm]".
    bool moveAside(std::string& movedTo) {
        int n = 1;
        while (pathExists(path + ".corrupt-" + std::to_string(n))) ++n;
        movedTo = path + ".corrupt-" + std::to_string(n);
        if (std::rename(path.c_str(), movedTo.c_str()) != 0) return false;
        for (const char* suffix : {"-wal", "-shm", "-journal"}) {
            if (pathExists(path + suffix)) {
                std::rename((path + suffix).c_str(), (movedTo + suffix).c_str());
            }
        }
        return true;
    }

    void openOrStartFresh() {
        OpenResult r = open();
        if (r.kind == OpenResult::Unreadable) {
            std::string movedTo;
            if (moveAside(movedTo)) {
                log("Settings store %s is unreadable (%s); moved it to %s and started empty",
                    path.c_str(), r.reason.c_str(), movedTo.c_str());
                r = open();
            } else {
                log("Settings store %s is unreadable (%s) and cannot be moved aside", path.c_str(),
                    r.reason.c_str());
            }
        }
        if (r.kind != OpenResult::Ok) {
            log("Settings store %s cannot be opened (%s); changes stay in memory", path.c_str(),
                r.reason.c_str());
        }
    }

    bool step(sqlite3_stmt* st) {
        const int rc = sqlite3_step(st);
        if (rc != SQLITE_DONE && rc != SQLITE_ROW) lastError = sqlite3_errmsg(db);
        sqlite3_reset(st);
        sqlite3_clear_bindings(st);
        return rc == SQLITE_DONE || rc == SQLITE_ROW;
    }

    bool writeKey(const std::string& key) {
        auto it = values.find(key);
        const int keyLen = static_cast<int>(key.size());
        if (it == values.end()) {
            sqlite3_bind_text(remove, 1, key.data(), keyLen, SQLITE_STATIC);
            return step(remove);
        }
        const Entry& e = it->second;
        sqlite3_bind_text(upsert, 1, key.data(), keyLen, SQLITE_STATIC);
        sqlite3_bind_text(upsert, 2, typeName(e.type), -1, SQLITE_STATIC);
        switch (e.type) {
            case Type::Int:
            case Type::Bool:
                sqlite3_bind_int64(upsert, 3, e.i);
                break;
            case Type::Float:
            case Type::Double:
                sqlite3_bind_double(upsert, 3, e.d);
                break;
            case Type::String:
                sqlite3_bind_text(upsert, 3, e.s.data(), static_cast<int>(e.s.size()),
                                  SQLITE_STATIC);
                break;
        }
        return step(upsert);
    }

    bool flush() {
        if (dirty.empty()) return true;
        if (!db) {
            log("Settings store %s: not open, %zu change(s) kept in memory", path.c_str(),
                dirty.size());
            return false;
        }
        bool ok = step(begin);
        for (auto it = dirty.begin(); ok && it != dirty.end(); ++it) ok = writeKey(*it);
        ok = ok && step(commit);
        if (!ok) {
            log("Settings store %s: flush failed (%s); %zu change(s) kept for the next flush",
                path.c_str(), lastError.c_str(), dirty.size());
            if (!sqlite3_get_autocommit(db)) step(rollback);
            return false;
        }
        dirty.clear();
        return true;
    }

    void set(const std::string& key, Entry e) {
        std::lock_guard<std::mutex> lock(mutex);
        auto it = values.find(key);
        if (it != values.end() && it->second == e) return;  // nothing to write
        values[key] = std::move(e);
        dirty.insert(key);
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
    impl_->openOrStartFresh();
}

SettingsStore::~SettingsStore() {
    flush();
    impl_->close();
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

// Cross-type reads: bools are 1/0 and non-zero numbers are true; reals read as
// integers truncate toward zero (clamped to the int range); a string counts
// when it holds a whole number ("12", " 2.5 ", "true"/"false" for bools),
// otherwise the default answers; numbers read as strings give their shortest text.
int32_t SettingsStore::getIntegerForKey(const std::string& key, int32_t def) const {
    return impl_->get(key, def, [](const Entry& e, int32_t d) -> int32_t {
        switch (e.type) {
            case Type::Int:
            case Type::Bool:
                return number_text::clampToInt32(e.i);
            case Type::Float:
            case Type::Double:
                return number_text::clampToInt32(e.d);
            case Type::String: {
                const number_text::Parsed p = number_text::parse(e.s);
                return p.ok && p.whole ? number_text::clampToInt32(p.i) : d;
            }
        }
        return d;
    });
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
    return impl_->get(key, def, [](const Entry& e, double d) {
        switch (e.type) {
            case Type::Int:
            case Type::Bool:
                return static_cast<double>(e.i);
            case Type::Float:
            case Type::Double:
                return e.d;
            case Type::String: {
                const number_text::Parsed p = number_text::parse(e.s);
                return p.ok && p.whole ? p.d : d;
            }
        }
        return d;
    });
}

float SettingsStore::getFloatForKey(const std::string& key, float def) const {
    return static_cast<float>(getDoubleForKey(key, def));
}

std::string SettingsStore::getStringForKey(const std::string& key, const std::string& def) const {
    return impl_->get(key, def, [](const Entry& e, const std::string& d) -> std::string {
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
        return d;
    });
}

void SettingsStore::setIntegerForKey(const std::string& key, int32_t value) {
    impl_->set(key, Entry{Type::Int, value, 0, {}});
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

void SettingsStore::deleteValueForKey(const std::string& key) {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    if (impl_->values.erase(key) > 0) impl_->dirty.insert(key);
}

bool SettingsStore::flush() {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    return impl_->flush();
}

const std::string& SettingsStore::path() const { return impl_->path; }

std::size_t SettingsStore::size() const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    return impl_->values.size();
}

}  // namespace engine
