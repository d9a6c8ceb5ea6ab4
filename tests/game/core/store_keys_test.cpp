#include "core/store_keys.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <string>

namespace {

// The keys on players' devices were written by snprintf: the same names, number for number.
TEST(StoreKeys, NumbersFillThePatternAsPrintfDid) {
    struct Case {
        const char* pattern;
        int a, b;  // b only where the pattern takes two numbers
    };
    const Case cases[] = {
        {"HsetTruckStatus_%d", 7, 0},
        {"ItemLevel_%d_%d", 35, 502},
        {"Truck_%d_InitOnce", 1, 0},
        {"QorTruck%d_%d.pvr.ccz", 3, 1},
        {"Negative_%d", -12, 0},
        {"Big%d_%d", INT_MAX, INT_MIN},
        {"%d", 0, 0},
        {"NoNumber", 5, 0},
        {"Percent%%_%d", 4, 0},
        {"Padded_%03d", 9, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        char want[96];
        std::snprintf(want, sizeof want, c.pattern, c.a, c.b);
        EXPECT_EQ(keys::format(c.pattern, c.a, c.b), want);
        if (std::string(c.pattern).find("%d_%d") != std::string::npos) continue;
        std::snprintf(want, sizeof want, c.pattern, c.a);
        EXPECT_EQ(keys::format(c.pattern, c.a), want);
    }
    // A name longer than any key in use is written whole.
    const std::string longName(200, 'k');
    EXPECT_EQ(keys::format((longName + "_%d_%d").c_str(), 7, -12), longName + "_7_-12");
    EXPECT_EQ(keys::format(("%d" + longName + "%d").c_str(), INT_MIN, 3),
              std::to_string(INT_MIN) + longName + "3");
}

}  // namespace
