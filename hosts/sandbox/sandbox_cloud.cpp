#include "sandbox/sandbox_cloud.h"

#include <sqlite3.h>

#include <algorithm>
#include <map>

#include "engine/log.h"

namespace bridge {
namespace {

constexpr int kBusyMilliseconds = 5000;

// One prepared statement, finalized on every way out.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) {
        if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK) stmt_ = nullptr;
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    explicit operator bool() const { return stmt_ != nullptr; }
    Statement& text(int i, const std::string& s) {
        sqlite3_bind_text(stmt_, i, s.c_str(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Statement& integer(int i, sqlite3_int64 v) {
        sqlite3_bind_int64(stmt_, i, v);
        return *this;
    }
    int step() { return sqlite3_step(stmt_); }
    void reset() {
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
    }
    std::string columnText(int i) {
        const unsigned char* t = sqlite3_column_text(stmt_, i);
        return t ? reinterpret_cast<const char*>(t) : "";
    }
    int columnInt(int i) { return sqlite3_column_int(stmt_, i); }

private:
    sqlite3_stmt* stmt_ = nullptr;
};

}  // namespace

SandboxCloud::SandboxCloud() {
    std::string error;
    open(":memory:", error);
}

SandboxCloud::~SandboxCloud() { sqlite3_close(db_); }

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
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) {
        error = "cannot open the cloud file " + path;
        sqlite3_close(db);
        return false;
    }
    sqlite3_close(db_);
    db_ = db;
    sqlite3_busy_timeout(db_, kBusyMilliseconds);
    if (!exec("CREATE TABLE IF NOT EXISTS documents(account TEXT NOT NULL, document TEXT NOT "
              "NULL, key TEXT NOT NULL, position INTEGER NOT NULL, value INTEGER NOT NULL, "
              "PRIMARY KEY(account, document, key))")) {
        error = "cannot set up the cloud file " + path;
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
    if (all.empty()) return std::nullopt;
    if (keys.empty()) return all;
    // In the order asked for, as a host answers a keyed read.
    std::map<std::string, int> byKey(all.begin(), all.end());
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
        if (out.empty() || out.back().first != name) out.emplace_back(name, Document{});
        out.back().second.emplace_back(q.columnText(1), q.columnInt(2));
    }
    return out;
}

bool SandboxCloud::write(const std::string& account, const std::string& document,
                         const std::vector<std::string>& keys, const std::vector<int>& values) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!exec("BEGIN IMMEDIATE")) return false;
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
        next.text(1, account).text(2, document);
        ok = next.step() == SQLITE_ROW;
        position = next.columnInt(0);
    }
    const std::size_t n = std::min(keys.size(), values.size());
    for (std::size_t i = 0; ok && i < n; ++i) {
        put.text(1, account).text(2, document).text(3, keys[i]).integer(4, position + int(i));
        put.integer(5, values[i]);
        ok = put.step() == SQLITE_DONE;
        put.reset();
    }
    exec(ok ? "COMMIT" : "ROLLBACK");
    return ok;
}

bool SandboxCloud::remove(const std::string& account) {
    std::lock_guard<std::mutex> lock(mutex_);
    Statement del(db_, "DELETE FROM documents WHERE account = ?1");
    if (!del) return false;
    del.text(1, account);
    return del.step() == SQLITE_DONE;
}

}  // namespace bridge
