#include "core/store_keys.h"

#include <charconv>
#include <cstring>

namespace keys {

std::string formatNumbers(const char* pattern, const int* numbers, int count) {
    std::string out;
    out.reserve(std::strlen(pattern) + 8);
    int used = 0;
    for (const char* p = pattern; *p; ++p) {
        if (*p != '%') {
            out += *p;
            continue;
        }
        if (p[1] != 'd' || used == count) {
            char buf[96];
            if (count == 1)
                std::snprintf(buf, sizeof buf, pattern, numbers[0]);
            else
                std::snprintf(buf, sizeof buf, pattern, numbers[0], numbers[1]);
            return buf;
        }
        char digits[12];
        const auto end = std::to_chars(digits, digits + sizeof digits, numbers[used++]).ptr;
        out.append(digits, end);
        ++p;
    }
    return out;
}

}  // namespace keys
