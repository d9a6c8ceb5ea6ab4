/*
 * Checks that the shared random source repeats after reseeding and keeps its draws in range. Every
 * test seeds it first, because its state carries over from one test to the next.
 */
#include "engine/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

using engine::Random;

namespace {

// One draw from each source, so a test sees all of them repeat.
std::vector<double> drawAll(Random& r) {
    std::vector<double> out;
    for (int i = 0; i < 20; ++i) {
        out.push_back(r.rand());
        out.push_back(r.uniformInt(-1000, 1000));
        out.push_back(r.uniformReal(0, 1));
        out.push_back(r.deviceSeed());
        out.push_back(static_cast<double>(r.engine()()));
    }
    return out;
}

}  // namespace

TEST(RandomTest, SameSeedSameDraws) {
    Random& r = Random::get();
    r.seed(42);
    const std::vector<double> first = drawAll(r);
    r.seed(7);
    // Drawing from another seed in between shows that reseeding discards all earlier state.
    const std::vector<double> other = drawAll(r);
    r.seed(42);
    EXPECT_EQ(drawAll(r), first);
    EXPECT_NE(other, first);
}

TEST(RandomTest, SourcesAreDistinctStreams) {
    Random& r = Random::get();
    r.seed(5);
    const uint32_t device = r.deviceSeed();
    r.seed(5);
    // Both are first draws after seed 5, so they would match if the device seed were simply the
    // engine's next output.
    EXPECT_NE(device, static_cast<uint32_t>(r.engine()()));
}

TEST(RandomTest, DrawsStayInTheirBounds) {
    Random& r = Random::get();
    r.seed(99);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = r.uniformInt(3, 7);
        ASSERT_GE(v, 3);
        ASSERT_LE(v, 7);
        seen.insert(v);
        const double d = r.uniformReal(1.5, 2.0);
        ASSERT_GE(d, 1.5);
        ASSERT_LT(d, 2.0);
        const int c = r.rand();
        ASSERT_GE(c, 0);
        ASSERT_LE(c, Random::kRandMax);
    }
    // With 2000 draws over five values, missing one by chance is practically impossible.
    EXPECT_EQ(seen, (std::set<int>{3, 4, 5, 6, 7}));  // both ends included
    EXPECT_EQ(r.uniformInt(5, 5), 5);
    // An empty half-open range gives its lower bound.
    EXPECT_EQ(r.uniformReal(2.0, 2.0), 2.0);
}
