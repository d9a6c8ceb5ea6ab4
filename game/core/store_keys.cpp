#include "core/store_keys.h"

#include <charconv>
#include <cstring>

namespace keys {

namespace {

// A pattern with anything else after a '%', or more "%d" than numbers.
std::string formatWithPrintf(const char* pattern, const int* numbers, int count) {
    char buf[96];
    if (count == 1)
        std::snprintf(buf, sizeof buf, pattern, numbers[0]);
    else
        std::snprintf(buf, sizeof buf, pattern, numbers[0], numbers[1]);
    return buf;
}

// Appends `pattern` from `p` on to `out`, numbers from `used` on.
std::string appendNumbers(std::string out, const char* pattern, const char* p, const int* numbers,
                          int used, int count) {
    for (; *p; ++p) {
        if (*p != '%') {
            out += *p;
            continue;
        }
        if (p[1] != 'd' || used == count) return formatWithPrintf(pattern, numbers, count);
        char digits[12];
        const auto end = std::to_chars(digits, digits + sizeof digits, numbers[used++]).ptr;
        out.append(digits, end);
        ++p;
    }
    return out;
}

}  // namespace

std::string formatNumbers(const char* pattern, const int* numbers, int count) {
    // Written into a buffer on the stack and copied out once: the key is the
    // string's only allocation (none at all when it is short).
    char out[128];
    std::size_t length = 0;
    int used = 0;
    for (const char* p = pattern; *p; ++p) {
        // 11 characters hold any int; a key longer than the buffer is
        // written the slower way from where it stands.
        if (length + 12 > sizeof out)
            return appendNumbers(std::string(out, length), pattern, p, numbers, used, count);
        if (*p != '%') {
            out[length++] = *p;
            continue;
        }
        if (p[1] != 'd' || used == count) return formatWithPrintf(pattern, numbers, count);
        length = std::to_chars(out + length, out + sizeof out, numbers[used++]).ptr - out;
        ++p;
    }
    return std::string(out, length);
}

}  // namespace keys
