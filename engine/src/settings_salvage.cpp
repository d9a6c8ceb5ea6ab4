// Salvage of a corrupt settings file. A damaged page stops a plain scan of
// the table at the first bad spot, but the rows on every sound page are
// still reachable by seeking past it: the key space is searched in ranges,
// each read upward from its start and downward from its end, and the part
// between two bad spots is split in the middle until every sound page has
// been read (or a fixed number of probes has been spent). When SQLite's
// reads stop anywhere (a damaged header, first page or tail stops them all),
// the file is also read page by page (settings_page_scan.h) and the rows
// found there that SQLite did not read are kept too.
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <deque>
#include <map>
#include <optional>
#include <vector>

#include "engine/log.h"
#include "settings_file.h"
#include "settings_page_scan.h"
#include "settings_sql.h"

namespace engine::settings_file {
namespace {

constexpr int kMaxProbes = 4000;
constexpr int kMaxDepth = 128;

// A row as it was read, as it stands (kept when its value reads as its type).
struct RawRow {
    Cell type;
    Cell value;
};
using RawRows = std::map<std::string, RawRow>;

void bindCell(sqlite3_stmt* st, int index, const Cell& c) {
    switch (c.kind) {
        case Cell::Int:
            sqlite3_bind_int64(st, index, c.i);
            break;
        case Cell::Real:
            sqlite3_bind_double(st, index, c.d);
            break;
        case Cell::Text:
            sqlite3_bind_text(st, index, c.bytes.data(), int(c.bytes.size()), SQLITE_STATIC);
            break;
        case Cell::Blob:
            sqlite3_bind_blob(st, index, c.bytes.data(), int(c.bytes.size()), SQLITE_STATIC);
            break;
        case Cell::Null:
            sqlite3_bind_null(st, index);
            break;
    }
}

// Keys still to read: after `lo` (from it when loIncluded; from the first key
// when absent) and before `hi` (to the last key when absent).
struct Range {
    std::optional<std::string> lo;
    bool loIncluded = false;
    std::optional<std::string> hi;
    int depth = 0;
};

// The byte string halfway between a and b (b absent: above every string),
// read as base-256 fractions; nullopt when none lies strictly between.
std::optional<std::string> midpoint(const std::string& a, const std::optional<std::string>& b) {
    const std::size_t n = std::max(a.size(), b ? b->size() : 0) + 1;
    auto digit = [](const std::string& s, std::size_t i) {
        return i < s.size() ? static_cast<unsigned char>(s[i]) : 0;
    };
    std::vector<int> sum(n + 1, 0);
    sum[0] = b ? 0 : 1;
    for (std::size_t i = 0; i < n; ++i) sum[i + 1] = digit(a, i) + (b ? digit(*b, i) : 0);
    for (std::size_t i = n; i > 0; --i) {
        if (sum[i] >= 256) {
            sum[i] -= 256;
            ++sum[i - 1];
        }
    }
    std::string mid;
    int carry = sum[0] % 2;
    for (std::size_t i = 1; i <= n; ++i) {
        const int v = carry * 256 + sum[i];
        mid += static_cast<char>(v / 2);
        carry = v % 2;
    }
    while (!mid.empty() && mid.back() == '\0') mid.pop_back();
    if (!(a < mid) || (b && !(mid < *b))) return std::nullopt;
    return mid;
}

class Reader {
public:
    explicit Reader(sqlite3* db) : db_(db) {}

    enum class Scan { Done, Stopped, Unusable };

    // Reads the range's rows in one direction until its end (Done) or the
    // first unreadable spot (Stopped). The query bounds only the start: a
    // damaged key may sort far from where it lies, and SQLite ends a bounded
    // scan at the first key past the bound, so the far end is checked here
    // and only a run of keys past it ends the range. `last` is the last key
    // read that a seek finds again, a sound place to cut the range; `seen`
    // the last key read inside the range, a hint of where keys lie.
    Scan scan(const Range& r, bool up, std::optional<std::string>& last,
              std::optional<std::string>& seen) {
        ++probes;
        std::string query = "SELECT key, type, value FROM settings";
        if (up && r.lo) query += r.loIncluded ? " WHERE key >= ?1" : " WHERE key > ?1";
        if (!up && r.hi) query += " WHERE key < ?1";
        query += up ? " ORDER BY key" : " ORDER BY key DESC";
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db_, query.c_str(), -1, &st, nullptr) != SQLITE_OK) {
            sqlite3_finalize(st);
            return Scan::Unusable;
        }
        const std::optional<std::string>& from = up ? r.lo : r.hi;
        if (from) sqlite3_bind_text(st, 1, from->data(), int(from->size()), SQLITE_STATIC);
        auto beyond = [&](const std::string& key) {
            if (up) return r.hi && key >= *r.hi;
            return r.lo && (key < *r.lo || (key == *r.lo && !r.loIncluded));
        };
        std::deque<std::string> recent;
        std::size_t pastTheEnd = 0;
        int rc;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            std::string key = sql::text(st, 0);
            if (beyond(key)) {
                if (++pastTheEnd >= kRunPastTheEnd) break;
            } else {
                pastTheEnd = 0;
                recent.push_back(key);
                if (recent.size() > kRecentKeys) recent.pop_front();
            }
            if (rows.count(key)) continue;
            rows.emplace(std::move(key), RawRow{sql::cell(sqlite3_column_value(st, 1)),
                                                sql::cell(sqlite3_column_value(st, 2))});
        }
        sqlite3_finalize(st);
        if (rc == SQLITE_DONE || rc == SQLITE_ROW) return Scan::Done;
        if (!recent.empty()) seen = recent.back();
        if (rc == SQLITE_DONE) return Scan::Done;
        for (auto it = recent.rbegin(); it != recent.rend(); ++it) {
            if (seekFinds(*it)) {
                last = *it;
                break;
            }
        }
        return Scan::Stopped;
    }

    RawRows rows;
    int probes = 0;

private:
    static constexpr std::size_t kRecentKeys = 8;
    static constexpr std::size_t kRunPastTheEnd = 8;

    bool seekFinds(const std::string& key) {
        ++probes;
        sqlite3_stmt* st = nullptr;
        bool found = false;
        if (sqlite3_prepare_v2(db_, "SELECT 1 FROM settings WHERE key = ?1", -1, &st, nullptr) ==
            SQLITE_OK) {
            sqlite3_bind_text(st, 1, key.data(), int(key.size()), SQLITE_STATIC);
            found = sqlite3_step(st) == SQLITE_ROW;
        }
        sqlite3_finalize(st);
        return found;
    }

    sqlite3* db_;
};

// The rows SQLite reads; `complete` when its reads never stopped.
RawRows readWhatRemains(const std::string& path, bool& complete) {
    complete = false;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close_v2(db);
        return {};
    }
    bool stopped = false;
    sqlite3_busy_timeout(db, kBusyWaitMs);
    Reader reader(db);
    std::deque<Range> queue(1);
    while (!queue.empty() && reader.probes < kMaxProbes) {
        Range r = std::move(queue.front());
        queue.pop_front();
        std::optional<std::string> up, upSeen;
        const Reader::Scan first = reader.scan(r, true, up, upSeen);
        if (first == Reader::Scan::Unusable) {
            stopped = true;
            break;
        }
        if (first == Reader::Scan::Done) continue;
        stopped = true;
        if (up) {
            r.lo = up;
            r.loIncluded = false;
        }
        std::optional<std::string> down, downSeen;
        if (reader.scan(r, false, down, downSeen) != Reader::Scan::Stopped) continue;
        if (down) r.hi = down;
        if (r.depth >= kMaxDepth) continue;
        // Split between the keys last seen from either side when there are
        // such (the key space is far wider than the keys in it), else in
        // the middle of the range.
        const std::string lo = r.lo.value_or("");
        std::optional<std::string> mid;
        if (upSeen && downSeen && lo < *upSeen && *upSeen < *downSeen &&
            (!r.hi || *downSeen < *r.hi))
            mid = midpoint(*upSeen, downSeen);
        else if (downSeen && lo < *downSeen && (!r.hi || *downSeen < *r.hi))
            mid = midpoint(lo, downSeen);
        else if (upSeen && lo < *upSeen && (!r.hi || *upSeen < *r.hi))
            mid = midpoint(*upSeen, r.hi);
        if (!mid) mid = midpoint(lo, r.hi);
        if (!mid) continue;
        Range left = r, right = r;
        left.hi = mid;
        right.lo = mid;
        right.loIncluded = true;
        ++left.depth;
        ++right.depth;
        queue.push_back(std::move(left));
        queue.push_back(std::move(right));
    }
    complete = !stopped && queue.empty();
    sqlite3_close_v2(db);
    return std::move(reader.rows);
}

// Adds the rows a page-by-page read finds that SQLite did not read; the
// rows SQLite read come from the tree itself and stay as they are.
void addScannedRows(const std::string& path, RawRows& rows) {
    const PageScan scan = scanFile(path);
    std::size_t added = 0;
    for (const auto& [key, row] : scan.rows) {
        if (rows.emplace(key, RawRow{row.type, row.value}).second) ++added;
    }
    log("Settings salvage: a page-by-page read of %s (pages of %u bytes%s) found %zu rows on "
        "%zu of %zu pages, %zu not read before; %zu keys on more than one page (%zu with "
        "different values), %zu free pages not read",
        path.c_str(), scan.pageSize, scan.pageSizeGuessed ? ", size guessed" : "", scan.rows.size(),
        scan.recordPages, scan.pages, added, scan.duplicates, scan.conflicts, scan.freePages);
}

bool pathExists(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0;
}

// Makes renames in the file's folder durable.
void syncFolder(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    const std::string dir = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Writes the rows to a new file in one durable transaction (rollback
// journal, so the finished file is one file to rename).
bool writeCopy(const std::string& file, const RawRows& rows, std::string& error) {
    std::remove(file.c_str());
    std::remove((file + "-journal").c_str());
    sqlite3* db = nullptr;
    int rc =
        sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_exec(db,
                          "PRAGMA journal_mode=DELETE; PRAGMA synchronous=FULL; BEGIN;"
                          "CREATE TABLE settings(key TEXT PRIMARY KEY, type TEXT NOT NULL, value)"
                          " WITHOUT ROWID",
                          nullptr, nullptr, nullptr);
    }
    sqlite3_stmt* insert = nullptr;
    if (rc == SQLITE_OK) {
        rc = sqlite3_prepare_v2(db, "INSERT OR IGNORE INTO settings VALUES(?1, ?2, ?3)", -1,
                                &insert, nullptr);
    }
    for (auto it = rows.begin(); rc == SQLITE_OK && it != rows.end(); ++it) {
        sqlite3_bind_text(insert, 1, it->first.data(), int(it->first.size()), SQLITE_STATIC);
        bindCell(insert, 2, it->second.type);
        bindCell(insert, 3, it->second.value);
        rc = sqlite3_step(insert) == SQLITE_DONE ? SQLITE_OK : sqlite3_errcode(db);
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    if (rc == SQLITE_OK) rc = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) error = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    sqlite3_close_v2(db);
    if (rc != SQLITE_OK) std::remove(file.c_str());
    return rc == SQLITE_OK;
}

// Whether a journal file holds pages of its file: a write-ahead log with a
// frame after its 32-byte header, a rollback journal with any bytes.
bool holdsPages(const std::string& journal, bool log) {
    struct stat st;
    return ::lstat(journal.c_str(), &st) == 0 && st.st_size > (log ? 32 : 0);
}

// Moves the file to "<path>.corrupt-<n>", the first number none of whose
// names is taken. A journal that holds pages goes with it (first: a log
// left beside another file would be replayed into it); the shared-memory
// index (rebuilt from the log) and an empty journal are removed. Nothing is
// moved while a journal stays under the old name.
bool moveAside(const std::string& path, std::string& movedTo) {
    static constexpr const char* kJournals[] = {"-wal", "-journal", "-shm"};
    const auto taken = [](const std::string& name) {
        if (pathExists(name)) return true;
        for (const char* suffix : kJournals)
            if (pathExists(name + suffix)) return true;
        return false;
    };
    int n = 1;
    while (taken(path + ".corrupt-" + std::to_string(n))) ++n;
    movedTo = path + ".corrupt-" + std::to_string(n);
    for (const char* suffix : kJournals) {
        const std::string journal = path + suffix;
        if (!pathExists(journal)) continue;
        const bool keep = std::string(suffix) != "-shm" && holdsPages(journal, suffix[1] == 'w');
        if (keep ? std::rename(journal.c_str(), (movedTo + suffix).c_str()) != 0
                 : std::remove(journal.c_str()) != 0)
            return false;
    }
    return std::rename(path.c_str(), movedTo.c_str()) == 0;
}

}  // namespace

bool salvage(const std::string& path, std::string& movedTo, std::size_t& rescued, bool& whole,
             std::string& error) {
    bool complete = false;
    RawRows rows = readWhatRemains(path, complete);
    // A row whose value cannot be read as its type stays only in the file
    // kept aside: the store would find the copy damaged again.
    const std::size_t read = rows.size();
    std::erase_if(rows, [](const auto& row) { return !fits(row.second.type, row.second.value); });
    struct stat st;
    const bool empty = ::stat(path.c_str(), &st) == 0 && st.st_size == 0;
    whole = complete && !empty && rows.size() == read;
    if (!complete) addScannedRows(path, rows);
    rescued = rows.size();
    const std::string copy = path + ".salvage";
    if (!writeCopy(copy, rows, error)) return false;
    if (!moveAside(path, movedTo)) {
        error = "cannot move it aside";
        std::remove(copy.c_str());
        return false;
    }
    if (std::rename(copy.c_str(), path.c_str()) != 0) {
        error = "cannot put the salvaged copy in place";
        return false;
    }
    syncFolder(path);
    return true;
}

bool createWhole(const std::string& path, std::string& error) {
    // The salvage's copy: a start cut short after writing it puts it in place.
    const std::string copy = path + ".salvage";
    if (!writeCopy(copy, {}, error)) return false;
    // A link never replaces a file another process made meanwhile; a file
    // system without links takes the rename.
    bool placed = ::link(copy.c_str(), path.c_str()) == 0;
    if (!placed && errno == EEXIST) {
        std::remove(copy.c_str());
        return true;
    }
    if (placed)
        std::remove(copy.c_str());
    else
        placed = std::rename(copy.c_str(), path.c_str()) == 0;
    if (!placed) {
        error = "cannot put the new file in place";
        std::remove(copy.c_str());
        return false;
    }
    syncFolder(path);
    return true;
}

void finishInterruptedSalvage(const std::string& path) {
    const std::string copy = path + ".salvage";
    if (pathExists(path) || !pathExists(copy)) return;
    if (std::rename(copy.c_str(), path.c_str()) == 0) syncFolder(path);
}

}  // namespace engine::settings_file
