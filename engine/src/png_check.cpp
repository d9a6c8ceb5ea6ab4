#include "png_check.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <memory>
#include <vector>

#include "engine/image_info.h"

namespace engine {
namespace {

// libpng reports a fault by jumping back to the setjmp of the call that met
// it; the message is kept for the caller's log line.
void onError(png_structp png, png_const_charp message) {
    if (auto* text = static_cast<std::string*>(png_get_error_ptr(png))) *text = message;
    png_longjmp(png, 1);
}
void onWarning(png_structp, png_const_charp) {}

struct FileCloser {
    void operator()(FILE* f) const { std::fclose(f); }
};

// Owned outside the function that calls setjmp, so nothing it changes is
// lost when libpng jumps back.
struct RowBuffer {
    std::vector<png_byte> row;
};

bool readAll(png_structp png, png_infop info, RowBuffer& buffer, std::string& fault) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_info(png, info);
    const png_uint_32 w = png_get_image_width(png, info), h = png_get_image_height(png, info);
    if (w == 0 || h == 0 || w > png_uint_32(kMaxPictureSide) || h > png_uint_32(kMaxPictureSide)) {
        fault = "a picture of " + std::to_string(w) + " x " + std::to_string(h) + " pixels";
        return false;
    }
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    buffer.row.resize(png_get_rowbytes(png, info));
    for (int pass = 0; pass < passes; ++pass)
        for (png_uint_32 y = 0; y < h; ++y) png_read_row(png, buffer.row.data(), nullptr);
    png_read_end(png, nullptr);
    return true;
}

}  // namespace

std::string pngDecodeFault(const std::string& path) {
    std::unique_ptr<FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file) return "cannot be read";
    std::string fault;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &fault, onError, onWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    RowBuffer buffer;
    bool ok = false;
    if (info) {
        png_init_io(png, file.get());
        ok = readAll(png, info, buffer, fault);
    }
    png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    if (ok) return "";
    return fault.empty() ? "does not decode" : fault;
}

}  // namespace engine
