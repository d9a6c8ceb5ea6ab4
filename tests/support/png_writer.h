#pragma once

#include <cstdint>
#include <string>

#include "support/zip_writer.h"

namespace test_support {

// What is wrong with a picture made by pngBytes; each one a decoder finds
// only past the header, which stays sound.
enum class PngFault {
    None,
    HeaderOnly,   // the signature and the header, nothing after
    BadFilter,    // a row's filter byte no decoder knows, every checksum right
    BadChecksum,  // a pixel byte changed after the chunk's checksum was taken
    ShortPixels,  // the compressed data ends a row early
};

// A w x h RGBA picture (every pixel opaque orange) as PNG bytes, its pixel
// data in stored deflate blocks so a fault can be put exactly where wanted.
inline std::string pngBytes(int w, int h, PngFault fault = PngFault::None) {
    auto be32 = [](std::string& s, std::uint32_t v) {
        for (int shift = 24; shift >= 0; shift -= 8) s += static_cast<char>((v >> shift) & 0xff);
    };
    auto chunk = [&](std::string& out, const char* type, const std::string& data, bool spoil) {
        be32(out, static_cast<std::uint32_t>(data.size()));
        const std::string body = std::string(type, 4) + data;
        const std::uint32_t crc = ZipWriter::crc32(body);
        out += spoil ? body.substr(0, body.size() - 1) + char(body.back() ^ 0x55) : body;
        be32(out, crc);
    };
    std::string out = "\x89PNG\r\n\x1a\n";
    std::string header;
    be32(header, static_cast<std::uint32_t>(w));
    be32(header, static_cast<std::uint32_t>(h));
    header += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, no interlace
    chunk(out, "IHDR", header, false);
    if (fault == PngFault::HeaderOnly) return out;

    std::string raw;
    for (int y = 0; y < h; ++y) {
        raw += static_cast<char>(fault == PngFault::BadFilter && y == h - 1 ? 9 : 0);
        for (int x = 0; x < w; ++x) raw += std::string("\xff\x80\x20\xff", 4);
    }
    if (fault == PngFault::ShortPixels) raw.resize(raw.size() - (1 + 4 * w));
    // One stored block (raw stays far below 65,535 bytes for test pictures).
    std::string z = "\x78\x01";
    const auto n = static_cast<std::uint16_t>(raw.size());
    z += '\x01';
    z += static_cast<char>(n & 0xff), z += static_cast<char>(n >> 8);
    z += static_cast<char>(~n & 0xff), z += static_cast<char>((~n >> 8) & 0xff);
    z += raw;
    std::uint32_t a = 1, b = 0;
    for (unsigned char c : raw) a = (a + c) % 65521, b = (b + a) % 65521;
    be32(z, (b << 16) | a);
    chunk(out, "IDAT", z, fault == PngFault::BadChecksum);
    chunk(out, "IEND", "", false);
    return out;
}

}  // namespace test_support
