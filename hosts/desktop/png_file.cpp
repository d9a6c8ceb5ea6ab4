#include "png_file.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <vector>

namespace host {
namespace {

// libpng reports a fault by jumping back to the setjmp of the call that met
// it; warnings (a bad checksum of an ancillary chunk and the like) are not
// faults and are not shown.
void onPngError(png_structp png, png_const_charp message) {
    if (auto* text = static_cast<std::string*>(png_get_error_ptr(png))) *text = message;
    png_longjmp(png, 1);
}
void onPngWarning(png_structp, png_const_charp) {}

// How the rows are read into a four-byte pixel format: libpng's R, G, B(, A)
// order, or B and R swapped, with a filler byte where the picture has no alpha.
struct Layout {
    Uint32 format = SDL_PIXELFORMAT_UNKNOWN;
    bool bgr = false;
};

// The texture format SDL_CreateTextureFromSurface would choose for what
// SDL_image decodes (RGBA32 or RGB24): the same format when the renderer has
// it, else the renderer's first format with (or without) alpha. Only the
// four-byte orders libpng can write are used; others are left to SDL_image.
Layout layoutFor(SDL_Renderer* renderer, bool alpha) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0) return {};
    Uint32 chosen = SDL_PIXELFORMAT_UNKNOWN;
    if (alpha)
        for (Uint32 i = 0; i < info.num_texture_formats; ++i)
            if (info.texture_formats[i] == SDL_PIXELFORMAT_RGBA32) chosen = SDL_PIXELFORMAT_RGBA32;
    for (Uint32 i = 0; i < info.num_texture_formats && chosen == SDL_PIXELFORMAT_UNKNOWN; ++i) {
        const Uint32 f = info.texture_formats[i];
        if (!SDL_ISPIXELFORMAT_FOURCC(f) && bool(SDL_ISPIXELFORMAT_ALPHA(f)) == alpha) chosen = f;
    }
    // Byte order in memory, little-endian: ABGR8888 and XBGR8888 (BGR888) are
    // R, G, B, A/X; ARGB8888 and XRGB8888 (RGB888) are B, G, R, A/X.
    if (SDL_BYTEORDER != SDL_LIL_ENDIAN) return {};
    switch (chosen) {
        case SDL_PIXELFORMAT_ABGR8888:
        case SDL_PIXELFORMAT_BGR888:
            return {chosen, false};
        case SDL_PIXELFORMAT_ARGB8888:
        case SDL_PIXELFORMAT_RGB888:
            return {chosen, true};
        default:
            return {};
    }
}

// What a read owns, kept outside the function that calls setjmp so that
// nothing it changes is lost when libpng jumps back.
struct PngRead {
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    bool locked = false;
    std::vector<Uint8> pixels;  // renderers other than the software one: the rows, then uploaded
    std::vector<png_bytep> rows;
    int w = 0, h = 0;
};

// Whether the header just read names a picture these readers take: 8-bit
// RGB or RGBA with no transparent colour and, where read a row at a time,
// not interlaced.
bool isPlain8BitRgb(png_structp png, png_infop info, bool rowByRow) {
    const int type = png_get_color_type(png, info);
    return png_get_bit_depth(png, info) == 8 && !png_get_valid(png, info, PNG_INFO_tRNS) &&
           (!rowByRow || png_get_interlace_type(png, info) == PNG_INTERLACE_NONE) &&
           (type == PNG_COLOR_TYPE_RGB || type == PNG_COLOR_TYPE_RGB_ALPHA) &&
           png_get_image_width(png, info) <= 0x7fffffff &&
           png_get_image_height(png, info) <= 0x7fffffff;
}

// Decodes into state.texture; false when the picture is not one this reads.
bool readRows(png_structp png, png_infop info, PngRead& state) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_info(png, info);
    const png_uint_32 w = png_get_image_width(png, info), h = png_get_image_height(png, info);
    const int type = png_get_color_type(png, info);
    if (!isPlain8BitRgb(png, info, false)) return false;
    const Layout layout = layoutFor(state.renderer, type == PNG_COLOR_TYPE_RGB_ALPHA);
    if (layout.format == SDL_PIXELFORMAT_UNKNOWN) return false;
    if (layout.bgr) png_set_bgr(png);
    if (type == PNG_COLOR_TYPE_RGB) png_set_filler(png, 0xff, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);

    // The software renderer's texture is a surface the rows can be read into
    // at once; the others keep a texture on the GPU, filled from one buffer.
    SDL_RendererInfo about{};
    SDL_GetRendererInfo(state.renderer, &about);
    const bool direct = about.flags & SDL_RENDERER_SOFTWARE;
    state.texture = SDL_CreateTexture(
        state.renderer, layout.format,
        direct ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC, int(w), int(h));
    if (!state.texture) return false;
    Uint8* base = nullptr;
    int pitch = int(w) * 4;
    if (direct) {
        void* pixels = nullptr;
        if (SDL_LockTexture(state.texture, nullptr, &pixels, &pitch) != 0) return false;
        state.locked = true;
        base = static_cast<Uint8*>(pixels);
    } else {
        state.pixels.resize(std::size_t(pitch) * h);
        base = state.pixels.data();
    }
    state.rows.resize(h);
    for (png_uint_32 y = 0; y < h; ++y) state.rows[y] = base + std::size_t(y) * pitch;
    png_read_image(png, state.rows.data());
    png_read_end(png, nullptr);
    state.w = int(w);
    state.h = int(h);
    return direct || SDL_UpdateTexture(state.texture, nullptr, base, pitch) == 0;
}

// What a read of parts owns, outside the function that calls setjmp.
struct PartsRead {
    SDL_Renderer* renderer = nullptr;
    const std::vector<SDL_Rect>* parts = nullptr;
    std::vector<SDL_Texture*> textures;
    std::vector<Uint8*> pixels;  // each part's locked texture
    std::vector<int> pitches;
    std::vector<png_byte> row;
};

void unlockParts(PartsRead& state) {
    for (std::size_t i = 0; i < state.pixels.size(); ++i)
        if (state.pixels[i]) SDL_UnlockTexture(state.textures[i]);
    state.pixels.clear();
}

// Decodes the parts into state.textures; false when the picture is not one
// this reads or a part is not inside it.
bool readParts(png_structp png, png_infop info, PartsRead& state) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_info(png, info);
    const png_uint_32 w = png_get_image_width(png, info), h = png_get_image_height(png, info);
    const int type = png_get_color_type(png, info);
    if (!isPlain8BitRgb(png, info, true)) return false;
    for (const SDL_Rect& r : *state.parts)
        if (r.x < 0 || r.y < 0 || r.w <= 0 || r.h <= 0 || png_uint_32(r.x + r.w) > w ||
            png_uint_32(r.y + r.h) > h)
            return false;
    const Layout layout = layoutFor(state.renderer, type == PNG_COLOR_TYPE_RGB_ALPHA);
    if (layout.format == SDL_PIXELFORMAT_UNKNOWN) return false;
    if (layout.bgr) png_set_bgr(png);
    if (type == PNG_COLOR_TYPE_RGB) png_set_filler(png, 0xff, PNG_FILLER_AFTER);
    png_read_update_info(png, info);
    for (const SDL_Rect& r : *state.parts) {
        SDL_Texture* t =
            SDL_CreateTexture(state.renderer, layout.format, SDL_TEXTUREACCESS_STREAMING, r.w, r.h);
        if (!t) return false;
        state.textures.push_back(t);
        void* pixels = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(t, nullptr, &pixels, &pitch) != 0) return false;
        state.pixels.push_back(static_cast<Uint8*>(pixels));
        state.pitches.push_back(pitch);
    }
    // Rows below the lowest part are not decoded.
    int end = 0;
    for (const SDL_Rect& r : *state.parts) end = std::max(end, r.y + r.h);
    state.row.resize(std::size_t(w) * 4);
    for (int y = 0; y < end; ++y) {
        png_read_row(png, state.row.data(), nullptr);
        for (std::size_t i = 0; i < state.parts->size(); ++i) {
            const SDL_Rect& r = (*state.parts)[i];
            if (y < r.y || y >= r.y + r.h) continue;
            std::copy_n(state.row.data() + std::size_t(r.x) * 4, std::size_t(r.w) * 4,
                        state.pixels[i] + std::size_t(y - r.y) * std::size_t(state.pitches[i]));
        }
    }
    return true;
}

// The least alpha, one row held at a time; -1 when the picture is not one
// this reads.
int leastAlphaOfRows(png_structp png, png_infop info, std::vector<png_byte>& row) {
    if (setjmp(png_jmpbuf(png))) return -1;
    png_read_info(png, info);
    const png_uint_32 w = png_get_image_width(png, info), h = png_get_image_height(png, info);
    const int type = png_get_color_type(png, info);
    if (!isPlain8BitRgb(png, info, true)) return -1;
    if (type == PNG_COLOR_TYPE_RGB) return 255;
    row.resize(std::size_t(w) * 4);
    int least = 255;
    for (png_uint_32 y = 0; y < h && least > 0; ++y) {
        png_read_row(png, row.data(), nullptr);
        for (png_uint_32 x = 0; x < w; ++x) least = std::min<int>(least, row[x * 4 + 3]);
    }
    return least;
}

bool writeRows(png_structp png, png_infop info, SDL_Surface* surface) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_IHDR(png, info, png_uint_32(surface->w), png_uint_32(surface->h), 8,
                 PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_set_bgr(png);  // ARGB8888 is B, G, R, A in memory
    const auto* pixels = static_cast<const Uint8*>(surface->pixels);
    for (int y = 0; y < surface->h; ++y)
        png_write_row(png, pixels + std::size_t(y) * std::size_t(surface->pitch));
    png_write_end(png, nullptr);
    return true;
}

// Opens the file and libpng's read of it, and gives what `read` makes of
// them; `none` when the file or libpng's structures cannot be had.
template <class T, class Read>
T readPng(const std::string& path, T none, Read read) {
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return none;
    png_structp png =
        png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, onPngError, onPngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    T made = none;
    if (info) {
        png_init_io(png, file);
        made = read(png, info);
    }
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(file);
    return made;
}

}  // namespace

SDL_Texture* loadPngTexture(SDL_Renderer* renderer, const std::string& path, int& w, int& h) {
    PngRead state;
    state.renderer = renderer;
    const bool ok = readPng(path, false, [&state](png_structp png, png_infop info) {
        return readRows(png, info, state);
    });
    if (state.locked) SDL_UnlockTexture(state.texture);
    if (!ok) {
        if (state.texture) SDL_DestroyTexture(state.texture);
        return nullptr;
    }
    w = state.w;
    h = state.h;
    return state.texture;
}

bool loadPngParts(SDL_Renderer* renderer, const std::string& path,
                  const std::vector<SDL_Rect>& parts, std::vector<SDL_Texture*>& textures) {
    PartsRead state;
    state.renderer = renderer;
    state.parts = &parts;
    const bool ok = readPng(path, false, [&state](png_structp png, png_infop info) {
        return readParts(png, info, state);
    });
    unlockParts(state);
    if (!ok) {
        for (SDL_Texture* t : state.textures) SDL_DestroyTexture(t);
        return false;
    }
    textures = std::move(state.textures);
    return true;
}

int pngLeastAlpha(const std::string& path) {
    std::vector<png_byte> row;
    return readPng(path, -1, [&row](png_structp png, png_infop info) {
        return leastAlphaOfRows(png, info, row);
    });
}

bool savePng(SDL_Surface* surface, const std::string& path, std::string& error) {
    if (!surface || surface->format->format != SDL_PIXELFORMAT_ARGB8888 ||
        SDL_BYTEORDER != SDL_LIL_ENDIAN) {
        error = "cannot write " + path + ": not a little-endian ARGB8888 surface";
        return false;
    }
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        error = "cannot write " + path;
        return false;
    }
    std::string why;
    png_structp png =
        png_create_write_struct(PNG_LIBPNG_VER_STRING, &why, onPngError, onPngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    bool ok = false;
    if (info) {
        png_init_io(png, file);
        ok = writeRows(png, info, surface);
    }
    png_destroy_write_struct(&png, &info);
    ok = std::fclose(file) == 0 && ok;
    if (!ok) error = "cannot write " + path + (why.empty() ? "" : ": " + why);
    return ok;
}

}  // namespace host
