#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Number <-> text as the stored files and settings want it: locale-free, the
// shortest text that reads back to the same number ("0.1", not "0.100000").
namespace engine::number_text {

std::string formatInt(int64_t v);
std::string formatDouble(double v);
std::string formatFloat(float v);

struct Parsed {
    bool ok = false;        // some number was read at the start
    bool whole = false;     // ... and only blanks follow it
    bool integral = false;  // written without fraction or exponent
    int64_t i = 0;          // the value, truncated toward zero and clamped
    double d = 0;
};
// Reads a decimal number after optional blanks and sign ("12", "-3.5", "1e3").
Parsed parse(std::string_view text);

// Float-to-integer casts that clamp instead of being undefined; NaN gives 0.
int64_t clampToInt64(double v);
int32_t clampToInt32(double v);
int32_t clampToInt32(int64_t v);

}  // namespace engine::number_text
