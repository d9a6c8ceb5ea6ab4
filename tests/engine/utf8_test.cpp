/*
 * Checks that code points of one to four bytes survive encoding and decoding, that malformed bytes
 * read as the replacement character, and that truncation stops between code points.
 */
#include "engine/utf8.h"

#include <gtest/gtest.h>

namespace {

using engine::utf8::kReplacement;

TEST(Utf8, RoundTripsEveryLength) {
    for (char32_t cp : {U'A', U'\u00e9', U'\u20ac', U'\U0001F600'}) {
        std::string s;
        engine::utf8::append(s, cp);
        std::size_t len = 0;
        EXPECT_EQ(engine::utf8::decode(s, 0, len), cp);
        EXPECT_EQ(len, s.size());
    }
}

TEST(Utf8, MalformedBytesReadAsReplacementOneByteAtATime) {
    struct Case {
        const char* bytes;
        const char* what;
    };
    const Case cases[] = {
        {"\x80", "lone continuation"},
        {"\xC3", "truncated"},
        {"\xC0\xAF", "overlong"},
        {"\xED\xA0\x80", "surrogate"},
        {"\xF4\x90\x80\x80", "above U+10FFFF"},
        {"\xE2\x28\xA1", "bad continuation"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::size_t len = 0;
        EXPECT_EQ(engine::utf8::decode(c.bytes, 0, len), kReplacement);
        // A length of 1, not 0, lets a reading loop move on past the bad byte.
        EXPECT_EQ(len, 1u);
    }
}

TEST(Utf8, NoCodePointAppendsTheReplacement) {
    std::string s;
    engine::utf8::append(s, 0xD800);
    engine::utf8::append(s, 0x110000);
    EXPECT_EQ(s, "\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST(Utf8, TruncateNeverCutsACodePoint) {
    const std::string s = "a\xc3\xa9\xe2\x82\xac";  // a, é (2 bytes), € (3 bytes)
    // Indexed by the byte limit. A limit of 2 would split é, so 1 byte stays; 4 and 5 would split
    // €, so 3 stay; 7 exceeds the string and keeps all 6.
    const std::size_t expected[] = {0, 1, 1, 3, 3, 3, 6, 6};
    for (std::size_t max = 0; max < 8; ++max)
        EXPECT_EQ(engine::utf8::truncate(s, max).size(), expected[max]) << max;
}

}  // namespace
