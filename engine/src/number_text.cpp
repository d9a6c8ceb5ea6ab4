/*
 * Turns numbers into text and text into numbers, with clamping where a value does not fit. parse()
 * tries an integer first and falls back to a double; on success it fills both forms, and
 * clampToInt64() supplies the integer one in the second case.
 */
#include "number_text.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace engine::number_text {

std::string formatInt(int64_t v) { return std::to_string(v); }

namespace {

// Plain digits for the numbers a player sees (coins, scores, timers); an
// exponent only for the very large or very small.
template <typename T>
std::string shortest(T v) {
    char buf[512];
    const T mag = v < 0 ? -v : v;
    const bool plain = mag == 0 || (mag >= T(1e-5) && mag < T(1e15));
    auto res = plain ? std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed)
                     : std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
}

}  // namespace

std::string formatDouble(double v) { return shortest(v); }

// Stays in float, so 0.1f gives 0.1; widened to double it would give 0.10000000149011612.
std::string formatFloat(float v) { return shortest(v); }

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

bool onlyBlanks(const char* p, const char* end) {
    for (; p != end; ++p) {
        if (!isBlank(*p)) return false;
    }
    return true;
}

}  // namespace

Parsed parse(std::string_view text) {
    Parsed out;
    const char* p = text.data();
    const char* end = p + text.size();
    while (p != end && isBlank(*p)) ++p;
    // from_chars takes '-' but not '+'.
    if (p != end && *p == '+' && p + 1 != end && *(p + 1) != '-') ++p;

    // Trying int64_t first keeps large values exact, as a double holds all whole numbers only up
    // to 2^53. "12.5" reads 12, stops at the point and goes on to the double; "12abc" gives 12
    // with whole false; a row of twenty nines does not fit and also goes on to the double.
    int64_t i = 0;
    auto ir = std::from_chars(p, end, i);
    const bool intRead = ir.ec == std::errc() && ir.ptr != p;
    const bool moreNumber = ir.ptr != end && (*ir.ptr == '.' || *ir.ptr == 'e' || *ir.ptr == 'E');
    if (intRead && !moreNumber) {
        out.ok = true;
        out.integral = true;
        out.i = i;
        out.d = static_cast<double>(i);
        out.whole = onlyBlanks(ir.ptr, end);
        return out;
    }
    double d = 0;
    auto dr = std::from_chars(p, end, d, std::chars_format::general);
    if (dr.ptr == p) return out;  // not a number at all
    if (dr.ec == std::errc::result_out_of_range) {
        // from_chars leaves d untouched on overflow; keep the sign's infinity.
        d = (*p == '-') ? -std::numeric_limits<double>::infinity()
                        : std::numeric_limits<double>::infinity();
    }
    out.ok = true;
    out.d = d;
    out.i = clampToInt64(d);
    out.whole = onlyBlanks(dr.ptr, end);
    return out;
}

// The range checks must come before the cast, which is undefined for a double outside int64_t. In
// range it cuts toward zero, so -2.9 gives -2.
int64_t clampToInt64(double v) {
    if (std::isnan(v)) return 0;
    // 2^63 is exactly representable; anything at or above it overflows.
    if (v >= 9223372036854775808.0) return std::numeric_limits<int64_t>::max();
    // -2^63 itself fits, so only values below it are clamped.
    if (v < -9223372036854775808.0) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(v);
}

int32_t clampToInt32(double v) { return clampToInt32(clampToInt64(v)); }

int32_t clampToInt32(int64_t v) {
    if (v > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (v < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(v);
}

}  // namespace engine::number_text
