#include "engine/random.h"

#include <cmath>
#include <utility>

namespace engine {

Random& Random::get() {
    static Random r;
    return r;
}

Random::Random() {
    std::random_device rd;
    seed(rd());
}

void Random::seed(uint32_t s) {
    mt_.seed(s);
    crand_.seed(s);
    // A different stream from the shared engine, still fixed by the seed.
    device_.seed(s ^ 0x9e3779b9u);
}

int Random::rand() {
    // minstd_rand yields 1 .. 2^31-2.
    return static_cast<int>(crand_() - std::minstd_rand::min());
}

int Random::uniformInt(int lo, int hi) {
    if (hi < lo) std::swap(lo, hi);
    return std::uniform_int_distribution<int>(lo, hi)(mt_);
}

double Random::uniformReal(double lo, double hi) {
    if (!(lo < hi)) return lo;
    const double v = std::uniform_real_distribution<double>(lo, hi)(mt_);
    // Rounding can land exactly on hi; the range is half-open.
    return v < hi ? v : std::nextafter(hi, lo);
}

uint32_t Random::deviceSeed() { return static_cast<uint32_t>(device_()); }

}  // namespace engine
