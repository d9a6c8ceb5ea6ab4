#include "engine/image_info.h"

#include <algorithm>
#include <fstream>

#include "engine/file_utils.h"
#include "engine/log.h"

namespace engine {
namespace {

uint32_t be32(const uint8_t* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}
uint16_t be16(const uint8_t* p) { return uint16_t((p[0] << 8) | p[1]); }

std::optional<ImageInfo> readPng(const std::vector<uint8_t>& b) {
    static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // Signature, chunk length, "IHDR", width, height.
    if (b.size() < 24) return std::nullopt;
    for (int i = 0; i < 8; ++i)
        if (b[i] != kSignature[i]) return std::nullopt;
    if (b[12] != 'I' || b[13] != 'H' || b[14] != 'D' || b[15] != 'R') return std::nullopt;
    uint32_t w = be32(&b[16]), h = be32(&b[20]);
    if (w == 0 || h == 0 || w > 0x7fffffff || h > 0x7fffffff) return std::nullopt;
    return ImageInfo{ImageInfo::Format::Png, int(w), int(h)};
}

// Start-of-frame markers carry the size; C4 (Huffman tables), C8 (reserved)
// and CC (arithmetic conditioning) share the range but do not.
bool isStartOfFrame(uint8_t marker) {
    return marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
}

std::optional<ImageInfo> readJpeg(const std::vector<uint8_t>& b) {
    if (b.size() < 4 || b[0] != 0xff || b[1] != 0xd8) return std::nullopt;
    std::size_t i = 2;
    while (i + 4 <= b.size()) {
        if (b[i] != 0xff) return std::nullopt;
        uint8_t marker = b[i + 1];
        if (marker == 0xff) {  // fill byte
            ++i;
            continue;
        }
        if (marker == 0xd8 || marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7)) {
            i += 2;  // markers without a length
            continue;
        }
        if (marker == 0xd9 || marker == 0xda) return std::nullopt;  // end or scan before a frame
        uint16_t len = be16(&b[i + 2]);
        if (len < 2) return std::nullopt;
        if (isStartOfFrame(marker)) {
            // length, precision, height, width
            if (i + 9 > b.size()) return std::nullopt;
            int h = be16(&b[i + 5]), w = be16(&b[i + 7]);
            if (w == 0 || h == 0) return std::nullopt;
            return ImageInfo{ImageInfo::Format::Jpeg, w, h};
        }
        i += 2 + len;
    }
    return std::nullopt;
}

}  // namespace

std::optional<ImageInfo> readImageInfo(const std::vector<uint8_t>& bytes) {
    if (auto png = readPng(bytes)) return png;
    return readJpeg(bytes);
}

std::optional<ImageInfo> readImageInfoFromFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    // A PNG's size is in its first 24 bytes; a JPEG's frame header may follow
    // large metadata segments, so read on in blocks until one is found.
    // The search stops at kMaxHeaderBytes, and at once when the file starts as
    // neither picture: a large file that is no picture is never read whole.
    // The first block is small: it holds a PNG's header and most JPEGs'.
    std::vector<uint8_t> bytes;
    constexpr std::size_t kFirstBlock = 4 * 1024, kBlock = 64 * 1024;
    while (in && bytes.size() < kMaxHeaderBytes) {
        std::size_t old = bytes.size();
        const std::size_t block = std::min(old == 0 ? kFirstBlock : kBlock, kMaxHeaderBytes - old);
        bytes.resize(old + block);
        in.read(reinterpret_cast<char*>(bytes.data() + old), std::streamsize(block));
        bytes.resize(old + static_cast<std::size_t>(in.gcount()));
        if (auto info = readImageInfo(bytes)) return info;
        if (bytes.size() >= 24 && bytes[0] == 0x89) return std::nullopt;  // a broken PNG
        if (bytes.size() >= 2 && (bytes[0] != 0xff || bytes[1] != 0xd8)) return std::nullopt;
    }
    return std::nullopt;
}

std::optional<ImageInfo> readLoadablePicture(const std::string& path, const char* who) {
    if (!isFileReadableWhole(path, who)) return std::nullopt;
    auto info = readImageInfoFromFile(path);
    if (!info) {
        log("%s: '%s' is not a PNG or JPEG picture", who, path.c_str());
        return std::nullopt;
    }
    if (info->width > kMaxPictureSide || info->height > kMaxPictureSide) {
        log("%s: '%s' is %d x %d pixels, over the %d a side may have; not loaded", who,
            path.c_str(), info->width, info->height, kMaxPictureSide);
        return std::nullopt;
    }
    return info;
}

}  // namespace engine
