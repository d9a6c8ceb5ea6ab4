#pragma once

#include <cstdint>
#include <random>

namespace engine {

// All randomness of the game: the C-library-style source and the shared
// 32-bit Mersenne-Twister. Seeding makes a run repeat its draws exactly.
// Game thread only.
class Random {
public:
    static Random& get();
    void seed(uint32_t seed);

    // Like rand(): 0..kRandMax.
    static constexpr int kRandMax = 0x7fffffff;
    int rand();
    // Uniform integer in [lo, hi] (both included), drawn from the shared engine.
    int uniformInt(int lo, int hi);
    // Uniform real in [lo, hi).
    double uniformReal(double lo, double hi);
    // The shared engine, for std distributions and shuffles.
    std::mt19937& engine() { return mt_; }
    // A seed standing in for the system's random device; deterministic after seed().
    uint32_t deviceSeed();

private:
    Random();
    std::mt19937 mt_;
    std::minstd_rand crand_;
    std::mt19937 device_;
};

}  // namespace engine
