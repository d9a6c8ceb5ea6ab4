#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

// The key of the encrypted texture sheets is not built into the program: a
// build or the host may store its own under keys::kTextureSheetKey. Until
// then the project's default applies.
constexpr const char* kDefaultTextureSheetKey = "6a3f91c2-0d7be458-b3129fa6-47e0c85d";

using TextureSheetKey = std::array<uint32_t, 4>;

// Four hex words of 1 to 8 digits joined by '-'; anything else is nullopt.
std::optional<TextureSheetKey> parseTextureSheetKey(const std::string& text);

// The stored key, or the default (with a log line) when the stored text is
// malformed.
TextureSheetKey loadTextureSheetKey();

// Hands the key to the texture loader, part 0 to 3.
void applyTextureSheetKey();
