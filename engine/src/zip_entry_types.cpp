/*
 * Finds a zip's central directory from the end of the file and walks its entries until one made on
 * Unix has a type outside the allowed set. The end record gives the directory's size and offset,
 * and a zip64 record replaces both when its locator is present. Sizes and offsets come from the
 * file itself, so they are checked against the real lengths before the bytes they point to are
 * used.
 */
#include "zip_entry_types.h"

#include <cstdint>
#include <fstream>
#include <vector>

namespace engine {
namespace {

constexpr std::uint32_t kEndOfDirectory = 0x06054b50;
constexpr std::uint32_t kZip64Locator = 0x07064b50;
constexpr std::uint32_t kZip64EndOfDirectory = 0x06064b50;
constexpr std::uint32_t kDirectoryEntry = 0x02014b50;
constexpr std::size_t kEndRecordBytes = 22;
constexpr std::size_t kLongestComment = 0xffff;
constexpr std::size_t kEntryHeaderBytes = 46;
constexpr std::uint64_t kMaxDirectoryBytes = 64u << 20;
constexpr unsigned kMadeOnUnix = 3;

// Little-endian read, last byte first: 50 4b 05 06 gives 0x06054b50. It checks no bounds, so the
// caller must know that at + bytes fits.
std::uint64_t le(const std::vector<unsigned char>& b, std::size_t at, int bytes) {
    std::uint64_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | b[at + i];
    return v;
}

bool readAt(std::ifstream& in, std::uint64_t offset, std::size_t size,
            std::vector<unsigned char>& out) {
    out.assign(size, 0);
    // A stream left in a failed state would ignore the seek.
    in.clear();
    in.seekg(static_cast<std::streamoff>(offset));
    return in.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(size)) &&
           static_cast<std::size_t>(in.gcount()) == size;
}

bool allowedType(std::uint32_t mode) {
    // The top four mode bits hold the type; 0 means that none was recorded.
    const std::uint32_t type = mode & 0170000;
    return type == 0 || type == 0100000 || type == 040000 || type == 0120000;
}

}  // namespace

std::string zipEntryOfSpecialType(const std::string& archivePath, std::size_t maxEntries) {
    std::ifstream in(archivePath, std::ios::binary | std::ios::ate);
    if (!in) return "";
    const std::uint64_t fileSize = static_cast<std::uint64_t>(in.tellg());
    if (fileSize < kEndRecordBytes) return "";
    const std::size_t tail = static_cast<std::size_t>(
        std::min<std::uint64_t>(fileSize, kEndRecordBytes + kLongestComment));
    std::vector<unsigned char> end;
    if (!readAt(in, fileSize - tail, tail, end)) return "";
    // The last end record, as the readers take it.
    std::size_t at = tail - kEndRecordBytes + 1;
    // Steps back from the last place a whole record fits, at = tail - 22, so the le calls below
    // stay inside the buffer.
    do {
        --at;
    } while (at > 0 && le(end, at, 4) != kEndOfDirectory);
    if (le(end, at, 4) != kEndOfDirectory) return "";
    std::uint64_t dirSize = le(end, at + 12, 4);
    std::uint64_t dirOffset = le(end, at + 16, 4);
    // The locator is 20 bytes long and sits right before the end record.
    if (at >= 20 && le(end, at - 20, 4) == kZip64Locator) {
        std::vector<unsigned char> rec;
        if (!readAt(in, le(end, at - 20 + 8, 8), 56, rec) || le(rec, 0, 4) != kZip64EndOfDirectory)
            return "";
        dirSize = le(rec, 40, 8);
        dirOffset = le(rec, 48, 8);
    }
    // Subtracting avoids the wrap that dirOffset + dirSize could have with 64-bit values.
    if (dirSize > kMaxDirectoryBytes || dirOffset > fileSize || dirSize > fileSize - dirOffset)
        return "";
    std::vector<unsigned char> dir;
    if (!readAt(in, dirOffset, static_cast<std::size_t>(dirSize), dir)) return "";
    std::size_t pos = 0;
    for (std::size_t n = 0; n <= maxEntries && pos + kEntryHeaderBytes <= dir.size(); ++n) {
        if (le(dir, pos, 4) != kDirectoryEntry) break;
        const unsigned madeOn = static_cast<unsigned>(le(dir, pos + 4, 2) >> 8);
        const std::size_t nameLength = le(dir, pos + 28, 2);
        const std::size_t rest = nameLength + le(dir, pos + 30, 2) + le(dir, pos + 32, 2);
        // The upper half of the attributes is the Unix mode: 0x11a40000 gives 010644, a FIFO,
        // which is refused.
        const std::uint32_t mode = static_cast<std::uint32_t>(le(dir, pos + 38, 4) >> 16);
        if (pos + kEntryHeaderBytes + rest > dir.size()) break;
        if (madeOn == kMadeOnUnix && !allowedType(mode)) {
            const std::string name(
                dir.begin() + static_cast<std::ptrdiff_t>(pos + kEntryHeaderBytes),
                dir.begin() + static_cast<std::ptrdiff_t>(pos + kEntryHeaderBytes + nameLength));
            return name.empty() ? std::string("(no name)") : name;
        }
        pos += kEntryHeaderBytes + rest;
    }
    return "";
}

}  // namespace engine
