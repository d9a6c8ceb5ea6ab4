#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

// Balances and counters saturate at the int range: a huge reward or a
// corrupt stored value never wraps a count round to its other sign.
inline int saturate(int64_t v) {
    return static_cast<int>(
        std::clamp<int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
