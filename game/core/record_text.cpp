/*
 * Cleans text, numbers and ids from online records, so that callers get bounded values whatever
 * the input. Each function works alone and reports bad input through its result: a replaced
 * character, a clamped number or false.
 */
#include "core/record_text.h"

#include <algorithm>
#include <charconv>

#include "engine/utf8.h"

namespace bridge {

std::string cleanRecordText(std::string_view text, std::size_t maxBytes) {
    std::string out;
    out.reserve(std::min(text.size(), maxBytes));
    for (std::size_t i = 0; i < text.size();) {
        std::size_t length = 1;
        const char32_t cp = engine::utf8::decode(text, i, length);
        i += length;
        if ((cp < 0x20 && cp != '\n' && cp != '\t') || cp == 0x7f) continue;
        std::string letter;
        engine::utf8::append(letter, cp);
        // Measured on the re-encoded letter, as U+FFFD takes three bytes even where it replaces
        // one.
        if (out.size() + letter.size() > maxBytes) break;
        out += letter;
    }
    return out;
}

int recordNumber(const FieldRecord& record, const std::string& field, int lo, int hi) {
    auto it = record.find(field);
    if (it == record.end()) return std::clamp(0, lo, hi);
    const std::string& text = it->second;
    long long value = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    // Read as the C library reads a decimal: leading blanks, one sign, digits.
    while (first != last && (*first == ' ' || (*first >= '\t' && *first <= '\r'))) ++first;
    // from_chars accepts a minus but no plus. "+7" gives 7, while "+-7" keeps its plus, fails to
    // parse and gives 0.
    if (first != last && *first == '+' && last - first > 1 && first[1] != '-') ++first;
    const auto [end, ec] = std::from_chars(first, last, value);
    if (end == first) value = 0;
    // On overflow from_chars leaves value untouched, so the sign picks the bound.
    if (ec == std::errc::result_out_of_range) value = *first == '-' ? lo : hi;
    return static_cast<int>(std::clamp<long long>(value, lo, hi));
}

bool isValidRecordId(std::string_view id) {
    if (id.empty() || id.size() > kMaxRecordIdBytes) return false;
    return std::all_of(id.begin(), id.end(),
                       [](char c) { return c > ' ' && c < 0x7f && c != ','; });
}

}  // namespace bridge
