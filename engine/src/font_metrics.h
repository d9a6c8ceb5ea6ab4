#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <utility>

namespace engine {

// Glyph advances and vertical metrics of font files, read with FreeType
// without hinting, in font units. Unhinted metrics scale exactly with the
// size, so one cache entry per font serves every size a label tries while
// shrinking, and relayout never loads a glyph twice.
class FontMetrics {
public:
    struct Font {
        float unitsPerEm = 1;
        float ascender = 0;   // font units, up from the baseline
        float descender = 0;  // font units, negative below the baseline
        float height = 0;     // baseline-to-baseline distance in font units
        // Advance in font units, loaded on first use.
        float advance(char32_t codepoint);
        // How far the glyph's ink reaches above (first) and below (second,
        // negative under it) the baseline, in font units; 0, 0 for one that
        // draws nothing.
        std::pair<float, float> ink(char32_t codepoint);

        struct Impl;
        std::unique_ptr<Impl> impl;
        std::unordered_map<char32_t, float> advances;
        std::unordered_map<char32_t, std::pair<float, float>> inks;
        ~Font();
    };

    static FontMetrics& instance();
    // The font at an absolute path; null (logged once) when FreeType cannot
    // open it as a scalable font.
    Font* font(const std::string& path);

private:
    FontMetrics();
    ~FontMetrics();
    struct Library;
    std::unique_ptr<Library> library_;
    std::unordered_map<std::string, std::unique_ptr<Font>> fonts_;
};

}  // namespace engine
