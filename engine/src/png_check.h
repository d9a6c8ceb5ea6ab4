#pragma once

#include <string>

namespace engine {

// Decodes the PNG at `path` whole, one row at a time (a row's memory, not the
// picture's), and checks every checksum. "" when it decodes, else why not.
// A picture whose header alone is sound can still fail here: a cut or
// corrupted body is found only by decoding it.
std::string pngDecodeFault(const std::string& path);

}  // namespace engine
