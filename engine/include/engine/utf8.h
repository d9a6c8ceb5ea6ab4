#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::utf8 {

// The replacement character that stands for a malformed sequence.
constexpr char32_t kReplacement = 0xFFFD;

// Appends the UTF-8 bytes of a code point; a value that is no code point
// (a surrogate, above U+10FFFF) appends U+FFFD.
void append(std::string& out, char32_t cp);

// Decodes the code point that starts at `s[i]` and sets `length` to the bytes
// it takes. A malformed, overlong or truncated sequence reads as U+FFFD with
// length 1, so decoding resynchronises on the next byte.
char32_t decode(std::string_view s, std::size_t i, std::size_t& length);

// The longest start of `s` of at most `maxBytes` bytes that does not cut a
// code point in two.
std::string_view truncate(std::string_view s, std::size_t maxBytes);

}  // namespace engine::utf8
