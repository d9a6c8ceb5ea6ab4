#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

std::string encodeBase64(const std::vector<uint8_t>& in);
// Blanks and line breaks are allowed anywhere (plist writers wrap lines);
// nullopt on any other character outside the alphabet or a bad length.
std::optional<std::vector<uint8_t>> decodeBase64(std::string_view in);

}  // namespace engine
