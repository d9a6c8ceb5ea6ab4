/*
 * Checks how a Value of one type reads as another, what the container accessors give on a value of
 * another type, that copies share no contents, and when two values are equal. Reading as the wrong
 * type is not an error in these cases: it gives a converted, clamped or empty result.
 */
#include "engine/value.h"

#include <gtest/gtest.h>

#include <limits>

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

// Text reads as its leading number, so "12abc" gives 12. Reals are cut toward zero: -1.75 gives
// -1. The bool is not taken from the int, as 0.1 reads as 0 but true, and "true" is true though
// its number is 0. An integer beyond int stops at 2147483647.
TEST(ValueTest, LenientConversions) {
    struct Case {
        const char* what;
        Value v;
        int asInt;
        bool asBool;
        double asDouble;
        std::string asString;
    };
    const Case cases[] = {
        {"null", Value(), 0, false, 0, ""},
        {"true", Value(true), 1, true, 1, "true"},
        {"false", Value(false), 0, false, 0, "false"},
        {"int", Value(12), 12, true, 12, "12"},
        {"zero", Value(0), 0, false, 0, "0"},
        {"real", Value(2.5), 2, true, 2.5, "2.5"},
        {"whole real", Value(3.0), 3, true, 3, "3"},
        {"small real", Value(0.1), 0, true, 0.1, "0.1"},
        {"negative real", Value(-1.75), -1, true, -1.75, "-1.75"},
        {"float", Value(0.1f), 0, true, static_cast<double>(0.1f), "0.10000000149011612"},
        {"string int", Value("12"), 12, true, 12, "12"},
        {"string real", Value("2.5"), 2, true, 2.5, "2.5"},
        {"string exponent", Value("1e3"), 1000, true, 1000, "1e3"},
        {"string with tail", Value("12abc"), 12, true, 12, "12abc"},
        {"string true", Value("true"), 0, true, 0, "true"},
        {"string one", Value("1"), 1, true, 1, "1"},
        {"string zero", Value("0"), 0, false, 0, "0"},
        {"string word", Value("abc"), 0, false, 0, "abc"},
        {"int64 beyond int", Value(int64_t{5000000000}), 2147483647, true, 5e9, "5000000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.v.asInt(), c.asInt);
        EXPECT_EQ(c.v.asBool(), c.asBool);
        EXPECT_EQ(c.v.asDouble(), c.asDouble);
        EXPECT_EQ(c.v.asString(), c.asString);
    }
}

// The float reading goes to infinity with the sign kept, while the int reading of the same 1e300
// stops at the largest int.
TEST(ValueTest, DoublesBeyondAFloatReadAsInfinity) {
    EXPECT_EQ(Value(1e300).asFloat(), std::numeric_limits<float>::infinity());
    EXPECT_EQ(Value("-1e39").asFloat(), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(Value(2.5).asFloat(), 2.5f);
    EXPECT_EQ(Value(1e300).asInt(), std::numeric_limits<int>::max());
}

TEST(ValueTest, ContainersOfOtherTypesAreEmpty) {
    const Value s("x");
    EXPECT_TRUE(s.asValueVector().empty());
    EXPECT_TRUE(s.asValueMap().empty());
    EXPECT_TRUE(s.asData().empty());
    // Non-const, so the accessor that allows changes is used; the push must not turn the number
    // into a list.
    Value n(3);
    n.asValueVector().push_back(Value(1));  // goes nowhere
    EXPECT_EQ(n, Value(3));
    EXPECT_TRUE(Value().asValueMap().empty());
}

// Changes the copy and then reads the original, which would show the change if the two shared one
// container.
TEST(ValueTest, CopiesAreIndependent) {
    Value list(ValueVector{Value(1), Value(2)});
    Value copy = list;
    copy.asValueVector().push_back(Value(3));
    EXPECT_EQ(list.asValueVector().size(), 2u);
    EXPECT_EQ(copy.asValueVector().size(), 3u);

    Value map(ValueMap{{"a", Value(1)}});
    Value mapCopy = map;
    mapCopy.asValueMap()["a"] = Value(9);
    EXPECT_EQ(map.asValueMap().at("a"), Value(1));
    EXPECT_EQ(mapCopy.asValueMap().at("a"), Value(9));
}

TEST(ValueTest, EqualityIsDeepAndTyped) {
    EXPECT_EQ(Value(ValueMap{{"k", Value(ValueVector{Value("x")})}}),
              Value(ValueMap{{"k", Value(ValueVector{Value("x")})}}));
    EXPECT_NE(Value(ValueMap{{"k", Value(ValueVector{Value("x")})}}),
              Value(ValueMap{{"k", Value(ValueVector{Value("y")})}}));
    // The type counts as well as the number, although both sides read as 1 through asInt.
    EXPECT_NE(Value(1), Value(1.0));
    EXPECT_NE(Value(1), Value("1"));
    EXPECT_EQ(Value(), Value());
}
