/*
 * Converts between code points and UTF-8 bytes, with kReplacement standing for whatever is
 * invalid. decode() reports a length of at least 1 even on bad input, so loops such as the one in
 * truncate() advance.
 */
#include "engine/utf8.h"

namespace engine::utf8 {

void append(std::string& out, char32_t cp) {
    // Surrogates and values past the Unicode range have no valid UTF-8 form.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp < 0xE000)) cp = kReplacement;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        // U+20AC takes this branch and becomes E2 82 AC.
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// `i` must be less than s.size(). On failure `length` stays 1, so the caller tries again at the
// very next byte.
char32_t decode(std::string_view s, std::size_t i, std::size_t& length) {
    length = 1;
    const auto c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) return c;
    std::size_t len = (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    if (len == 0 || i + len > s.size()) return kReplacement;
    // Keeps the payload bits of the lead byte: for three bytes the mask is 0x0F.
    char32_t v = c & (0xFF >> (len + 1));
    for (std::size_t k = 1; k < len; ++k) {
        const auto cc = static_cast<unsigned char>(s[i + k]);
        if ((cc & 0xC0) != 0x80) return kReplacement;
        v = (v << 6) | (cc & 0x3F);
    }
    // The smallest value each length may carry. C0 80 decodes to 0, below 0x80, and is refused as
    // overlong.
    static constexpr char32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
    if (v < kMin[len] || v > 0x10FFFF || (v >= 0xD800 && v < 0xE000)) return kReplacement;
    length = len;
    return v;
}

// Cuts between characters: "a" followed by a three-byte character, limited to 3 bytes, leaves just
// "a".
std::string_view truncate(std::string_view s, std::size_t maxBytes) {
    if (s.size() <= maxBytes) return s;
    std::size_t end = 0;
    while (end < s.size()) {
        std::size_t length = 0;
        decode(s, end, length);
        if (end + length > maxBytes) break;
        end += length;
    }
    return s.substr(0, end);
}

}  // namespace engine::utf8
