// Base64 as property lists store <data>.
#include "base64.h"

#include <cstring>

namespace engine {
namespace {

constexpr char kBase64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}  // namespace

std::string encodeBase64(const std::vector<uint8_t>& in) {
    std::string out;
    // Every started group of 3 bytes becomes 4 characters, so the count is rounded up: 4 bytes
    // reserve (4 + 2) / 3 * 4 = 8.
    out.reserve((in.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < in.size(); i += 3) {
        // Bytes past the end count as zero. The single byte 77 gives the sextets 19 and 16,
        // written "TQ==".
        const uint32_t n = (uint32_t(in[i]) << 16) |
                           (i + 1 < in.size() ? uint32_t(in[i + 1]) << 8 : 0) |
                           (i + 2 < in.size() ? uint32_t(in[i + 2]) : 0);
        out += kBase64[(n >> 18) & 63];
        out += kBase64[(n >> 12) & 63];
        out += i + 1 < in.size() ? kBase64[(n >> 6) & 63] : '=';
        out += i + 2 < in.size() ? kBase64[n & 63] : '=';
    }
    return out;
}

std::optional<std::vector<uint8_t>> decodeBase64(std::string_view in) {
    std::vector<uint8_t> out;
    uint32_t bits = 0;
    int count = 0;
    bool padded = false;
    for (char c : in) {
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') continue;
        if (c == '=') {
            padded = true;
            continue;
        }
        // strchr would also find the table's closing NUL, so a NUL in the input is ruled out
        // first.
        const char* p = c ? std::strchr(kBase64, c) : nullptr;
        if (!p || padded) return std::nullopt;
        bits = (bits << 6) | uint32_t(p - kBase64);
        if (++count == 4) {
            out.push_back(uint8_t(bits >> 16));
            out.push_back(uint8_t(bits >> 8));
            out.push_back(uint8_t(bits));
            bits = 0;
            count = 0;
        }
    }
    // A lone last character carries 6 bits, too few for a byte.
    if (count == 1) return std::nullopt;
    // Two characters hold 12 bits, of which the low 4 are filler: "TQ" gives 1232, and 1232 >> 4
    // is 77.
    if (count == 2) out.push_back(uint8_t(bits >> 4));
    if (count == 3) {
        out.push_back(uint8_t(bits >> 10));
        out.push_back(uint8_t(bits >> 2));
    }
    return out;
}

}  // namespace engine
