/*
 * Walks the chunks of a RIFF file, noting the byte rate in "fmt " and dividing the size of "data"
 * by it. The format chunk has to come first: a data chunk met before it gives 0.
 */
#include "wav_length.h"

#include <algorithm>
#include <cstdint>
#include <fstream>

namespace engine {
namespace {

// Built byte by byte, so the host's byte order and alignment do not matter.
uint32_t little32(const unsigned char* b) {
    return uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
}

// Enough for the chunks a WAVE file puts before its data (fmt, fact, LIST, ...).
constexpr int kMaxChunks = 64;

}  // namespace

float wavSeconds(const std::string& path) {
    if (path.empty()) return 0;
    // Opened at the end, so tellg() gives the file size before the rewind.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    const std::streamoff fileBytes = in ? std::streamoff(in.tellg()) : 0;
    in.seekg(0);
    unsigned char head[12];
    if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return 0;
    if (std::string(reinterpret_cast<char*>(head), 4) != "RIFF" ||
        std::string(reinterpret_cast<char*>(head) + 8, 4) != "WAVE")
        return 0;
    uint32_t byteRate = 0;
    for (int i = 0; i < kMaxChunks; ++i) {
        unsigned char chunk[8];
        if (!in.read(reinterpret_cast<char*>(chunk), sizeof chunk)) return 0;
        const std::string id(reinterpret_cast<char*>(chunk), 4);
        const uint32_t size = little32(chunk + 4);
        if (id == "data") {
            // A cut-off file plays what it holds.
            const std::streamoff held = std::min<std::streamoff>(size, fileBytes - in.tellg());
            // 88200 bytes at 44100 bytes per second give 2 seconds.
            return byteRate > 0 && held > 0 ? float(double(held) / byteRate) : 0;
        }
        // A chunk of 5 bytes is followed by a padding byte, so 6 are skipped.
        std::streamoff skip = std::streamoff(size) + (size & 1);  // chunks are word aligned
        if (id == "fmt " && size >= 12) {
            unsigned char fmt[12];
            if (!in.read(reinterpret_cast<char*>(fmt), sizeof fmt)) return 0;
            byteRate = little32(fmt + 8);
            // These bytes are already read; a 16-byte format chunk leaves 4 to skip.
            skip -= sizeof fmt;
        }
        if (!in.seekg(skip, std::ios::cur)) return 0;
    }
    return 0;
}

}  // namespace engine
