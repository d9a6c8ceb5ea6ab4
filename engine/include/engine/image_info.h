#pragma once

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

// Reads the size from a PNG (IHDR) or JPEG (start-of-frame) header. Null for
// anything else or a truncated header.
std::optional<ImageInfo> readImageInfo(const std::vector<uint8_t>& bytes);
// The same for a file given by absolute path; null when it cannot be read.
std::optional<ImageInfo> readImageInfoFromFile(const std::string& path);

}  // namespace engine
