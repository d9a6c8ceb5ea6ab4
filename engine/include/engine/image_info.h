#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// What the engine needs of a picture: its size in pixels. Pixels themselves
// are decoded by the host when it draws, so headless runs never pay for it.
struct ImageInfo {
    enum class Format { Png, Jpeg };
    Format format = Format::Png;
    int width = 0;
    int height = 0;
};

// How far into a file the header search goes (a JPEG's frame header may
// follow metadata segments of up to 64 KB each).
constexpr std::size_t kMaxHeaderBytes = 1024 * 1024;
// The widest or tallest picture the game loads: the host decodes a picture
// whole, and 8192 x 8192 is already 256 MB of pixels.
constexpr int kMaxPictureSide = 8192;

// Reads the size from a PNG (IHDR) or JPEG (start-of-frame) header. Null for
// anything else or a truncated header.
std::optional<ImageInfo> readImageInfo(const std::vector<uint8_t>& bytes);
// The same for a file given by absolute path; null when it cannot be read.
std::optional<ImageInfo> readImageInfoFromFile(const std::string& path);
// The size of a picture fit to be decoded whole: a file of at most
// kMaxWholeFileBytes, a PNG or JPEG, at most kMaxPictureSide each way.
// Anything else is null, with a log line naming `who` and why.
std::optional<ImageInfo> readLoadablePicture(const std::string& path, const char* who);

}  // namespace engine
