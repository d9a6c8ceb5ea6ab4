// Reads SQLite's file format directly (the database header, b-tree pages,
// cell pointer arrays, varints, records, overflow chains and the free list)
// to find settings rows on the pages that are still sound when SQLite itself
// cannot walk the tree.
#include "settings_page_scan.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <set>
#include <utility>
#include <vector>

#include "engine/utf8.h"

namespace engine::settings_file {
namespace {

constexpr char kMagic[] = "SQLite format 3";  // and its terminating zero: 16 bytes
constexpr std::size_t kHeaderBytes = 100;
constexpr uint32_t kMinPage = 512;
constexpr uint32_t kMaxPage = 65536;

enum PageType : uint8_t {
    kIndexInterior = 0x02,
    kTableInterior = 0x05,
    kIndexLeaf = 0x0A,
    kTableLeaf = 0x0D,
};

uint32_t be16(const uint8_t* p) { return uint32_t(p[0]) << 8 | p[1]; }
uint32_t be32(const uint8_t* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

// A varint at p (at most 9 bytes, not past end); the bytes it took, 0 when
// it runs past end.
int varint(const uint8_t* p, const uint8_t* end, uint64_t& v) {
    v = 0;
    for (int i = 0; i < 9; ++i) {
        if (p + i >= end) return 0;
        if (i == 8) {
            v = (v << 8) | p[i];
            return 9;
        }
        v = (v << 7) | (p[i] & 0x7f);
        if (!(p[i] & 0x80)) return i + 1;
    }
    return 0;
}

// The page size a header names, 0 when it names none.
uint32_t headerPageSize(const uint8_t* h) {
    const uint32_t raw = be16(h + 16);
    const uint32_t size = raw == 1 ? kMaxPage : raw;
    if (size < kMinPage || size > kMaxPage || (size & (size - 1))) return 0;
    return size;
}

bool soundHeader(const std::string& file) {
    return file.size() >= kHeaderBytes && std::memcmp(file.data(), kMagic, 16) == 0 &&
           headerPageSize(reinterpret_cast<const uint8_t*>(file.data())) != 0;
}

bool validKey(const std::string& key) {
    if (key.empty()) return false;
    for (std::size_t i = 0; i < key.size();) {
        const auto c = static_cast<unsigned char>(key[i]);
        if (c < 0x20 || c == 0x7f) return false;
        std::size_t n = 1;
        if (utf8::decode(key, i, n) == utf8::kReplacement && n == 1) return false;
        i += n;
    }
    return true;
}

// The columns of a record, or false when it does not parse exactly.
bool parseRecord(const std::string& payload, std::vector<Cell>& cols) {
    const auto* p = reinterpret_cast<const uint8_t*>(payload.data());
    const uint8_t* end = p + payload.size();
    uint64_t headerSize = 0;
    int n = varint(p, end, headerSize);
    if (!n || headerSize < uint64_t(n) || headerSize > payload.size()) return false;
    const uint8_t* type = p + n;
    const uint8_t* headerEnd = p + headerSize;
    const uint8_t* body = headerEnd;
    cols.clear();
    while (type < headerEnd) {
        uint64_t serial = 0;
        const int used = varint(type, headerEnd, serial);
        if (!used) return false;
        type += used;
        static constexpr std::array<int, 10> kIntBytes{0, 1, 2, 3, 4, 6, 8, 8, 0, 0};
        const uint64_t size = serial < 10   ? uint64_t(kIntBytes[serial])
                              : serial < 12 ? ~uint64_t{0}
                                            : (serial - 12) / 2;
        if (size > uint64_t(end - body)) return false;
        Cell c;
        if (serial == 0) {
            c.kind = Cell::Null;
        } else if (serial <= 6 || serial == 8 || serial == 9) {
            c.kind = Cell::Int;
            if (serial >= 8) {
                c.i = serial - 8;
            } else {
                uint64_t v = (body[0] & 0x80) ? ~uint64_t{0} : 0;
                for (uint64_t k = 0; k < size; ++k) v = (v << 8) | body[k];
                c.i = static_cast<int64_t>(v);
            }
        } else if (serial == 7) {
            c.kind = Cell::Real;
            uint64_t v = 0;
            for (int k = 0; k < 8; ++k) v = (v << 8) | body[k];
            std::memcpy(&c.d, &v, sizeof v);
        } else {
            c.kind = serial % 2 ? Cell::Text : Cell::Blob;
            c.bytes.assign(reinterpret_cast<const char*>(body), std::size_t(size));
        }
        body += size;
        cols.push_back(std::move(c));
    }
    return type == headerEnd && body == end;
}

class Scanner {
public:
    Scanner(const std::string& file, uint32_t pageSize, bool useHeader)
        : file_(file), pageSize_(pageSize) {
        count_ = uint32_t(file.size() / pageSize);
        const uint8_t* first = page(1);
        if (useHeader && first) {
            // Bytes a page keeps for extensions at its end.
            usable_ = first[20] <= pageSize - 480 ? pageSize - first[20] : pageSize;
            // The size the header records is current when its two change
            // counters agree; pages past it are not part of the database
            // (and pages past the file's end are gone).
            const uint32_t recorded = be32(first + 28);
            if (recorded && be32(first + 24) == be32(first + 92))
                count_ = std::min(count_, recorded);
            readFreeList(first);
        } else {
            usable_ = pageSize;
        }
    }

    PageScan run() {
        PageScan out;
        out.pageSize = pageSize_;
        out.freePages = free_.size();
        for (uint32_t n = 1; n <= count_; ++n) {
            if (free_.count(n)) continue;
            const uint8_t* p = page(n);
            if (!p) continue;
            ++out.pages;
            if (readPage(n, p)) ++out.recordPages;
        }
        // A key on several pages: the copy on a page the tree points to wins,
        // then the one on the highest page (deterministic; and SQLite takes
        // new pages from the file's end when nothing is free).
        for (auto& [key, copies] : copies_) {
            ScannedRow* best = nullptr;
            for (ScannedRow& r : copies) {
                r.inTree = children_.count(r.page) > 0 || r.page == root_;
                auto rank = [](const ScannedRow& x) { return std::make_pair(x.inTree, x.page); };
                if (!best || rank(r) > rank(*best)) best = &r;
            }
            if (copies.size() > 1) {
                ++out.duplicates;
                for (const ScannedRow& r : copies) {
                    if (!(r.type == best->type) || !(r.value == best->value)) {
                        ++out.conflicts;
                        break;
                    }
                }
            }
            out.rows.emplace(key, *best);
        }
        return out;
    }

private:
    const uint8_t* page(uint32_t n) const {
        if (n == 0 || n > count_) return nullptr;
        const std::size_t at = std::size_t(n - 1) * pageSize_;
        if (at + pageSize_ > file_.size()) return nullptr;
        return reinterpret_cast<const uint8_t*>(file_.data()) + at;
    }

    void readFreeList(const uint8_t* first) {
        uint32_t trunk = be32(first + 32);
        std::set<uint32_t> seen;
        while (trunk && trunk <= count_ && seen.insert(trunk).second) {
            free_.insert(trunk);
            const uint8_t* t = page(trunk);
            if (!t) break;
            const uint32_t leaves = be32(t + 4);
            if (leaves > usable_ / 4 - 2) break;
            for (uint32_t k = 0; k < leaves; ++k) {
                const uint32_t leaf = be32(t + 8 + 4 * k);
                if (leaf && leaf <= count_) free_.insert(leaf);
            }
            trunk = be32(t);
        }
    }

    // The payload of a cell of `size` bytes whose first `local` bytes lie at
    // p (followed by the first overflow page's number when it spills).
    bool payload(const uint8_t* p, const uint8_t* end, uint64_t size, uint64_t local,
                 std::string& out) {
        if (local > uint64_t(end - p)) return false;
        out.assign(reinterpret_cast<const char*>(p), std::size_t(local));
        if (local == size) return true;
        if (end - p - std::ptrdiff_t(local) < 4) return false;
        uint32_t next = be32(p + local);
        std::set<uint32_t> seen;
        const uint32_t room = usable_ - 4;
        while (out.size() < size) {
            if (!next || !seen.insert(next).second || free_.count(next)) return false;
            const uint8_t* o = page(next);
            if (!o) return false;
            const std::size_t take = std::size_t(std::min<uint64_t>(room, size - out.size()));
            out.append(reinterpret_cast<const char*>(o + 4), take);
            next = be32(o);
        }
        return next == 0;
    }

    // Reads the records of page n; true when it parsed as a b-tree page.
    bool readPage(uint32_t n, const uint8_t* p) {
        const uint32_t h = n == 1 ? kHeaderBytes : 0;
        const uint8_t type = p[h];
        const bool interior = type == kIndexInterior || type == kTableInterior;
        if (type != kIndexInterior && type != kTableInterior && type != kIndexLeaf &&
            type != kTableLeaf)
            return false;
        const uint32_t cells = be16(p + h + 3);
        const uint32_t pointers = h + (interior ? 12 : 8);
        if (pointers + 2 * cells > usable_) return false;
        const uint8_t* end = p + usable_;
        if (interior) {
            const uint32_t right = be32(p + h + 8);
            if (right && right <= count_) children_.insert(right);
        }
        const uint64_t u = usable_;
        const uint64_t maxLocal = type == kTableLeaf ? u - 35 : (u - 12) * 64 / 255 - 23;
        const uint64_t minLocal = (u - 12) * 32 / 255 - 23;
        bool any = cells == 0;
        for (uint32_t k = 0; k < cells; ++k) {
            const uint32_t at = be16(p + pointers + 2 * k);
            if (at < pointers + 2 * cells || at >= usable_) continue;
            const uint8_t* c = p + at;
            if (interior) {
                if (end - c < 4) continue;
                const uint32_t child = be32(c);
                if (child && child <= count_) children_.insert(child);
                c += 4;
                any = true;
                if (type == kTableInterior) continue;
            }
            uint64_t size = 0, rowid = 0;
            int used = varint(c, end, size);
            if (!used) continue;
            c += used;
            if (type == kTableLeaf) {
                used = varint(c, end, rowid);
                if (!used) continue;
                c += used;
            }
            if (size > uint64_t(count_) * usable_) continue;
            uint64_t local = size;
            if (size > maxLocal) {
                const uint64_t k2 = minLocal + (size - minLocal) % (u - 4);
                local = k2 <= maxLocal ? k2 : minLocal;
            }
            std::string bytes;
            std::vector<Cell> cols;
            if (!payload(c, end, size, local, bytes) || !parseRecord(bytes, cols)) continue;
            any = true;
            keep(n, cols);
        }
        return any;
    }

    void keep(uint32_t n, std::vector<Cell>& cols) {
        if (cols.size() < 3) return;
        // The schema's row of the settings table names its root page.
        if (cols.size() >= 4 && cols[0].kind == Cell::Text && cols[0].bytes == "table" &&
            cols[1].kind == Cell::Text && cols[1].bytes == "settings" &&
            cols[3].kind == Cell::Int && cols[3].i > 0 && cols[3].i <= count_)
            root_ = uint32_t(cols[3].i);
        if (cols[0].kind != Cell::Text || !validKey(cols[0].bytes) || !fits(cols[1], cols[2]))
            return;
        ScannedRow row;
        row.type = std::move(cols[1]);
        row.value = std::move(cols[2]);
        row.page = n;
        copies_[cols[0].bytes].push_back(std::move(row));
    }

    const std::string& file_;
    uint32_t pageSize_;
    uint32_t usable_ = 0;
    uint32_t count_ = 0;
    uint32_t root_ = 0;
    std::set<uint32_t> free_;
    std::set<uint32_t> children_;
    std::map<std::string, std::vector<ScannedRow>> copies_;
};

std::string readAtMost(const std::string& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return {};
    const std::streamoff size = in.tellg();
    if (size <= 0) return {};
    std::string bytes(std::min<std::size_t>(std::size_t(size), kMaxScanBytes), '\0');
    in.seekg(0);
    in.read(bytes.data(), std::streamsize(bytes.size()));
    bytes.resize(std::size_t(std::max<std::streamsize>(in.gcount(), 0)));
    return bytes;
}

}  // namespace

bool fits(const Cell& type, const Cell& value) {
    if (type.kind != Cell::Text) return false;
    const std::string& name = type.bytes;
    if (name == "int" || name == "bool") return value.kind == Cell::Int;
    if (name == "float" || name == "double")
        return value.kind == Cell::Real || value.kind == Cell::Int;
    return name == "string" && value.kind == Cell::Text;
}

PageScan scanPages(const std::string& file) {
    if (soundHeader(file)) {
        const uint32_t size = headerPageSize(reinterpret_cast<const uint8_t*>(file.data()));
        return Scanner(file, size, true).run();
    }
    // No usable header: the size at which most records parse (at a wrong
    // size the cell pointers of most pages land outside them or inside other
    // cells).
    PageScan best;
    for (uint32_t size = kMinPage; size <= kMaxPage; size *= 2) {
        PageScan scan = Scanner(file, size, false).run();
        if (scan.rows.size() > best.rows.size() || !best.pageSize) best = std::move(scan);
    }
    best.pageSizeGuessed = true;
    return best;
}

PageScan scanFile(const std::string& path) { return scanPages(readAtMost(path)); }

}  // namespace engine::settings_file
