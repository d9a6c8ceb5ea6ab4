// The pictures.tsv the asset generator writes, indexed into a table of what
// the checks know of each picture, each row read when first asked for.

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/log.h"
#include "screen_check/scene_reading.h"

namespace screen_check {

using engine::log;

namespace {

// "COLSxROWS HEX": each row's cells as bits, the first the highest, in
// ceil(COLS / 4) hex digits.
bool readOpaqueCells(const std::string& text, PictureInfo& info) {
    int cols = 0, rows = 0, used = 0;
    // The trailing %n is not counted in sscanf's result, so a good header gives 2. It sets used to
    // where the hex starts, past any blanks, and used stays 0 when the text ends before the header
    // is fully matched.
    if (std::sscanf(text.c_str(), "%dx%d %n", &cols, &rows, &used) != 2 || cols <= 0 || rows <= 0 ||
        used <= 0)
        return false;
    // Each row starts on a fresh digit: 10 columns take (10 + 3) / 4 = 3 digits, and the last two
    // bits of the third are padding.
    const std::size_t digits = std::size_t(cols + 3) / 4;
    const std::string hex = text.substr(std::size_t(used));
    // The exact length keeps each index into hex below within bounds; one extra trailing character
    // rejects the whole grid.
    if (hex.size() != digits * std::size_t(rows)) return false;
    std::vector<bool> cells;
    cells.reserve(std::size_t(cols * rows));
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < cols; ++x) {
            const char c = hex[std::size_t(y) * digits + std::size_t(x / 4)];
            // Only lowercase hex is taken; an uppercase digit gives -1 and rejects the grid.
            const int v = std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
                          : c >= 'a' && c <= 'f'                      ? c - 'a' + 10
                                                                      : -1;
            if (v < 0) return false;
            // Column 0 of a digit is its bit 3, column 3 its bit 0: 'a' (1010) gives opaque,
            // clear, opaque, clear.
            cells.push_back((v >> (3 - x % 4)) & 1);
        }
    // Stored only once each digit has been read, so a rejected grid leaves info's cells as they
    // were.
    info.cellCols = cols;
    info.cellRows = rows;
    info.opaqueCells = std::move(cells);
    return true;
}

// One line of the file: its name and what it says of the picture; false
// when it is not a row. Its faults are logged where `told` (as the file is
// first read, not again when a row is read once more).
bool readRow(const std::string& line, const std::string& path, int lineNo, bool told,
             std::string& name, PictureInfo& info) {
    std::vector<std::string> cols;
    std::stringstream split(line);
    for (std::string col; std::getline(split, col, '\t');) cols.push_back(col);
    float w = 0, h = 0;
    // The first four columns are required; the later ones are each guarded by the column count, so
    // a shorter row keeps the defaults for them.
    if (cols.size() < 4 || cols.size() > 12 || std::sscanf(cols[2].c_str(), "%f %f", &w, &h) != 2) {
        if (told)
            log("screen check: %s:%d is not 'name, tap, size, opaque rects'", path.c_str(), lineNo);
        return false;
    }
    info.tapTarget = cols[1] == "tap";
    info.modal = cols[1] == "modal";
    info.size = Size(w, h);
    std::stringstream rects(cols[3] == "-" ? std::string() : cols[3]);
    for (std::string r; std::getline(rects, r, ';');) {
        float x = 0, y = 0, rw = 0, rh = 0;
        if (std::sscanf(r.c_str(), "%f %f %f %f", &x, &y, &rw, &rh) == 4)
            info.opaque.emplace_back(x, y, rw, rh);
    }
    info.defaultLook = cols.size() > 4 && cols[4] == "default";
    if (cols.size() > 5) {
        std::stringstream cells(cols[5]);
        for (std::string cell; std::getline(cells, cell, ',');) {
            unsigned v = 0;
            // A malformed cell ends the reading, which leaves the count short, and the check below
            // then drops the whole grid rather than keeping colours in the wrong places. The bytes
            // run red, green, blue, alpha: ff000080 is red at alpha 128.
            if (cell.size() != 8 || std::sscanf(cell.c_str(), "%8x", &v) != 1) break;
            info.colours.emplace_back(uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(v >> 8),
                                      uint8_t(v));
        }
        if (info.colours.size() !=
            std::size_t(PictureInfo::kColourGrid * PictureInfo::kColourGrid)) {
            if (told)
                log("screen check: %s:%d: the colour grid is not %d cells", path.c_str(), lineNo,
                    PictureInfo::kColourGrid * PictureInfo::kColourGrid);
            info.colours.clear();
        }
    }
    if (cols.size() > 6 && cols[6] != "-") info.shows = cols[6];
    if (float x = 0, y = 0, cw = 0, ch = 0;
        cols.size() > 7 && std::sscanf(cols[7].c_str(), "%f %f %f %f", &x, &y, &cw, &ch) == 4)
        info.caption = Rect(x, y, cw, ch);
    if (cols.size() > 8) {
        char letters[8] = {}, outline[8] = {};
        unsigned l = 0, o = 0;
        if (std::sscanf(cols[8].c_str(), "%7s %7s", letters, outline) == 2 &&
            std::sscanf(letters, "%6x", &l) == 1) {
            // Alpha 255 marks the ink as known: checkCaptionSeeThrough skips a name whose ink has
            // alpha 0. The outline is set apart from it, so a second word that is not hex still
            // leaves the letters' colour usable.
            info.ink = Color4B(uint8_t(l >> 16), uint8_t(l >> 8), uint8_t(l), 255);
            if (std::sscanf(outline, "%6x", &o) == 1)
                info.inkOutline = Color4B(uint8_t(o >> 16), uint8_t(o >> 8), uint8_t(o), 255);
        }
    }
    if (float capital = 0; cols.size() > 9 && std::sscanf(cols[9].c_str(), "%f", &capital) == 1)
        info.capital = capital;
    info.clearOnPurpose = cols.size() > 10 && cols[10] == "through";
    // Bad cells do not reject the row. The reading stands before the test of told because it fills
    // info, which must also happen on the silent second read.
    if (cols.size() > 11 && cols[11] != "-" && !readOpaqueCells(cols[11], info) && told)
        log("screen check: %s:%d: the opaque cells are not 'COLSxROWS HEX'", path.c_str(), lineNo);
    name = cols[0];
    return true;
}

int64_t modifiedNs(const struct stat& st) {
    return int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
}

}  // namespace

// Takes a point in the picture's own units with y counted down from its top, as hidesAt passes it.
// The right and bottom edges are outside.
bool PictureInfo::opaqueCellAt(float x, float y) const {
    if (opaqueCells.empty() || size.width <= 0 || size.height <= 0 || x < 0 || y < 0 ||
        x >= size.width || y >= size.height)
        return false;
    // With 8 columns over a width of 100, x = 60 gives 4.8, so column 4. The min holds a point
    // just inside the far edge to the last column should the division round up.
    const int cx = std::min(cellCols - 1, int(x / size.width * float(cellCols)));
    const int cy = std::min(cellRows - 1, int(y / size.height * float(cellRows)));
    return opaqueCells[std::size_t(cy * cellCols + cx)];
}

// Indexes a file without keeping its pictures. It may be called for several files: a later row
// replaces an earlier one of the same name, whichever file it came from.
bool PictureTable::loadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    struct stat st {};
    if (!in || ::stat(path.c_str(), &st) != 0) return false;
    // Row offsets are kept in 32 bits, so a larger file could not be addressed.
    if (st.st_size > int64_t(UINT32_MAX)) {
        log("screen check: %s is too large to index", path.c_str());
        return false;
    }
    const auto file = uint32_t(files_.size());
    files_.push_back(File{path, int64_t(st.st_size), modifiedNs(st)});
    int lineNo = 0;
    uint32_t offset = 0;
    std::string name;
    for (std::string line; std::getline(in, line);) {
        ++lineNo;
        const uint32_t at = offset;
        // The 1 is the newline getline removes. Binary mode keeps a carriage return in the line,
        // so offsets match the bytes on disk: after a 20-byte first line the second starts at 21.
        offset += uint32_t(line.size()) + 1;
        PictureInfo info;
        // The parsed info is discarded here; this pass only validates the row, logs its faults and
        // gets its name.
        if (line.empty() || !readRow(line, path, lineNo, true, name, info)) continue;
        // find looks in these two maps before the rows, so an old entry would hide the new row.
        // Pointers find gave out earlier for this name end here.
        read_.erase(name);
        added_.erase(name);
        rows_.push_back(Row{uint32_t(names_.size()), uint32_t(name.size()), file, at});
        names_ += name;
    }
    // Sorted by name, the last row of a name kept (stable: rows in file order).
    std::stable_sort(rows_.begin(), rows_.end(),
                     [this](const Row& a, const Row& b) { return nameOf(a) < nameOf(b); });
    std::vector<Row> kept;
    kept.reserve(rows_.size());
    for (const Row& row : rows_) {
        // Equal names are adjacent after the sort with the newest last, so overwriting keeps the
        // newest.
        if (!kept.empty() && nameOf(kept.back()) == nameOf(row))
            kept.back() = row;
        else
            kept.push_back(row);
    }
    rows_ = std::move(kept);
    return true;
}

const PictureInfo* PictureTable::find(const std::string& name) const {
    if (const auto it = added_.find(name); it != added_.end()) return &it->second;
    if (const auto it = read_.find(name); it != read_.end()) return &it->second;
    const auto row =
        std::lower_bound(rows_.begin(), rows_.end(), std::string_view(name),
                         [this](const Row& r, std::string_view n) { return nameOf(r) < n; });
    if (row == rows_.end() || nameOf(*row) != name) return nullptr;
    const File& file = files_[row->file];
    struct stat st {};
    // An offset holds only for the file as it was indexed, so a changed size or time means the row
    // can no longer be trusted to start there.
    if (::stat(file.path.c_str(), &st) != 0 || int64_t(st.st_size) != file.size ||
        modifiedNs(st) != file.modified) {
        if (!file.changedTold)
            log("screen check: %s changed since it was read; the pictures not read from it yet "
                "are unknown (%s first)",
                file.path.c_str(), name.c_str());
        file.changedTold = true;
        return nullptr;
    }
    std::ifstream in(file.path, std::ios::binary);
    in.seekg(std::streamoff(row->offset));
    std::string line, rowName;
    PictureInfo info;
    if (!std::getline(in, line) || !readRow(line, file.path, 0, false, rowName, info) ||
        rowName != name)
        return nullptr;
    // Kept so that the next find of this name needs no disk access, even after the file changes.
    return &read_.emplace(name, std::move(info)).first->second;
}

ShownName PictureTable::shownNames() const {
    // Captures the table itself, so the returned function must not outlive it.
    return [this](const std::string& frame) -> const std::string* {
        const PictureInfo* info = pictureNamed(frame, *this);
        return info && !info->shows.empty() ? &info->shows : nullptr;
    };
}

HeldName PictureTable::heldNames(std::function<std::string(const Node*)> heldPicture) const {
    return [shows = shownNames(), heldPicture = std::move(heldPicture)](const Node* n) {
        const std::string* shown = shows(heldPicture(n));
        return shown ? *shown : std::string();
    };
}

}  // namespace screen_check
