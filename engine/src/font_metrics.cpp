#include "font_metrics.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include "engine/log.h"

namespace engine {

struct FontMetrics::Library {
    FT_Library ft = nullptr;
    Library() {
        if (FT_Init_FreeType(&ft) != 0) {
            log("FontMetrics: FreeType failed to start");
            ft = nullptr;
        }
    }
    ~Library() {
        if (ft) FT_Done_FreeType(ft);
    }
};

struct FontMetrics::Font::Impl {
    FT_Face face = nullptr;
};

FontMetrics::Font::~Font() {
    if (impl && impl->face) FT_Done_Face(impl->face);
}

float FontMetrics::Font::advance(char32_t codepoint) {
    if (auto it = advances.find(codepoint); it != advances.end()) return it->second;
    FT_Fixed units = 0;
    FT_UInt glyph = FT_Get_Char_Index(impl->face, codepoint);
    // Missing glyphs draw as the font's .notdef glyph (index 0) and take its width.
    if (FT_Get_Advance(impl->face, glyph, FT_LOAD_NO_SCALE, &units) != 0) units = 0;
    float value = float(units);
    advances.emplace(codepoint, value);
    return value;
}

std::pair<float, float> FontMetrics::Font::ink(char32_t codepoint) {
    if (auto it = inks.find(codepoint); it != inks.end()) return it->second;
    std::pair<float, float> value{0, 0};
    FT_UInt glyph = FT_Get_Char_Index(impl->face, codepoint);
    if (FT_Load_Glyph(impl->face, glyph, FT_LOAD_NO_SCALE) == 0) {
        const FT_Glyph_Metrics& m = impl->face->glyph->metrics;
        if (m.height > 0) value = {float(m.horiBearingY), float(m.horiBearingY - m.height)};
    }
    inks.emplace(codepoint, value);
    return value;
}

FontMetrics::FontMetrics() : library_(std::make_unique<Library>()) {}
FontMetrics::~FontMetrics() {
    fonts_.clear();  // faces before the library
}

FontMetrics& FontMetrics::instance() {
    static FontMetrics metrics;
    return metrics;
}

FontMetrics::Font* FontMetrics::font(const std::string& path) {
    if (auto it = fonts_.find(path); it != fonts_.end()) return it->second.get();
    std::unique_ptr<Font> font;
    FT_Face face = nullptr;
    if (library_->ft && !path.empty() && FT_New_Face(library_->ft, path.c_str(), 0, &face) == 0) {
        if (FT_IS_SCALABLE(face) && face->units_per_EM > 0) {
            font = std::make_unique<Font>();
            font->impl = std::make_unique<Font::Impl>();
            font->impl->face = face;
            font->unitsPerEm = float(face->units_per_EM);
            font->ascender = float(face->ascender);
            font->descender = float(face->descender);
            font->height = float(face->height);
        } else {
            FT_Done_Face(face);
        }
    }
    if (!font && !path.empty()) log("FontMetrics: cannot read font '%s'", path.c_str());
    Font* result = font.get();
    fonts_.emplace(path, std::move(font));  // failures are remembered too
    return result;
}

}  // namespace engine
