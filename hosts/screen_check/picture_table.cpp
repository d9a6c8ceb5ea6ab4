// The pictures.tsv the asset generator writes, read into a table of what
// the checks know of each picture.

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
    if (std::sscanf(text.c_str(), "%dx%d %n", &cols, &rows, &used) != 2 || cols <= 0 || rows <= 0 ||
        used <= 0)
        return false;
    const std::size_t digits = std::size_t(cols + 3) / 4;
    const std::string hex = text.substr(std::size_t(used));
    if (hex.size() != digits * std::size_t(rows)) return false;
    std::vector<bool> cells;
    cells.reserve(std::size_t(cols * rows));
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < cols; ++x) {
            const char c = hex[std::size_t(y) * digits + std::size_t(x / 4)];
            const int v = std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
                          : c >= 'a' && c <= 'f'                      ? c - 'a' + 10
                                                                      : -1;
            if (v < 0) return false;
            cells.push_back((v >> (3 - x % 4)) & 1);
        }
    info.cellCols = cols;
    info.cellRows = rows;
    info.opaqueCells = std::move(cells);
    return true;
}

}  // namespace

bool PictureInfo::opaqueCellAt(float x, float y) const {
    if (opaqueCells.empty() || size.width <= 0 || size.height <= 0 || x < 0 || y < 0 ||
        x >= size.width || y >= size.height)
        return false;
    const int cx = std::min(cellCols - 1, int(x / size.width * float(cellCols)));
    const int cy = std::min(cellRows - 1, int(y / size.height * float(cellRows)));
    return opaqueCells[std::size_t(cy * cellCols + cx)];
}

bool PictureTable::loadFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) return false;
    int lineNo = 0;
    for (std::string line; std::getline(in, line);) {
        ++lineNo;
        if (line.empty()) continue;
        std::vector<std::string> cols;
        std::stringstream split(line);
        for (std::string col; std::getline(split, col, '\t');) cols.push_back(col);
        PictureInfo info;
        float w = 0, h = 0;
        if (cols.size() < 4 || cols.size() > 12 ||
            std::sscanf(cols[2].c_str(), "%f %f", &w, &h) != 2) {
            log("screen check: %s:%d is not 'name, tap, size, opaque rects'", path.c_str(), lineNo);
            continue;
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
                if (cell.size() != 8 || std::sscanf(cell.c_str(), "%8x", &v) != 1) break;
                info.colours.emplace_back(uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(v >> 8),
                                          uint8_t(v));
            }
            if (info.colours.size() !=
                std::size_t(PictureInfo::kColourGrid * PictureInfo::kColourGrid)) {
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
                info.ink = Color4B(uint8_t(l >> 16), uint8_t(l >> 8), uint8_t(l), 255);
                if (std::sscanf(outline, "%6x", &o) == 1)
                    info.inkOutline = Color4B(uint8_t(o >> 16), uint8_t(o >> 8), uint8_t(o), 255);
            }
        }
        if (float capital = 0; cols.size() > 9 && std::sscanf(cols[9].c_str(), "%f", &capital) == 1)
            info.capital = capital;
        info.clearOnPurpose = cols.size() > 10 && cols[10] == "through";
        if (cols.size() > 11 && cols[11] != "-" && !readOpaqueCells(cols[11], info))
            log("screen check: %s:%d: the opaque cells are not 'COLSxROWS HEX'", path.c_str(),
                lineNo);
        pictures_[cols[0]] = std::move(info);
    }
    return true;
}

const PictureInfo* PictureTable::find(const std::string& name) const {
    const auto it = pictures_.find(name);
    return it == pictures_.end() ? nullptr : &it->second;
}

ShownName PictureTable::shownNames() const {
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
