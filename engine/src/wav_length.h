#pragma once

#include <string>

namespace engine {

// Seconds of sound in a RIFF WAVE file (its data bytes over the byte rate its
// format chunk gives), or 0 when `path` cannot be read or is no such file.
// Only the chunk headers are read, so a long file costs no more than a short.
float wavSeconds(const std::string& path);

}  // namespace engine
