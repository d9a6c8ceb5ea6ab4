#include "font_metrics.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/log.h"

namespace engine {
namespace {

// A font file read where FreeType asks, in place of FreeType's own stream,
// which maps the file whole: the glyphs a label measures are spread over it,
// so three fonts of 0.7 MB each stayed resident in full. Read, FreeType keeps
// the tables it needs (some tens of KB) and the glyphs it loads one at a time.
unsigned long readAt(FT_Stream stream, unsigned long offset, unsigned char* buffer,
                     unsigned long count) {
    if (count == 0) return offset <= stream->size ? 0 : 1;  // a seek: nonzero fails
    const ssize_t got = pread(int(stream->descriptor.value), buffer, count, off_t(offset));
    return got > 0 ? static_cast<unsigned long>(got) : 0;
}

void closeFile(FT_Stream stream) { close(int(stream->descriptor.value)); }

}  // namespace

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
    FT_StreamRec stream{};  // the face's file, closed with the face
    FT_Face face = nullptr;

    // Opens the face of the file at path, or leaves it null.
    bool open(FT_Library ft, const std::string& path) {
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        struct stat info {};
        if (fd < 0) return false;
        if (fstat(fd, &info) != 0) {
            close(fd);
            return false;
        }
        stream.descriptor.value = fd;
        stream.size = static_cast<unsigned long>(info.st_size);
        stream.read = readAt;
        stream.close = closeFile;  // FreeType closes it, also when the open fails
        FT_Open_Args args{};
        args.flags = FT_OPEN_STREAM;
        args.stream = &stream;
        return FT_Open_Face(ft, &args, 0, &face) == 0;
    }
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
    auto impl = std::make_unique<Font::Impl>();
    if (library_->ft && !path.empty() && impl->open(library_->ft, path)) {
        FT_Face face = impl->face;
        if (FT_IS_SCALABLE(face) && face->units_per_EM > 0) {
            font = std::make_unique<Font>();
            font->impl = std::move(impl);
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
