// Seeded random numbers with engine-independent distributions, so results match on every platform.
#include "engine/core/Random.h"

namespace wm {

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    auto span = std::uint64_t(std::int64_t(maxExclusive) - std::int64_t(minInclusive));
    // Rejection sampling: no modulo bias, and no reliance on the standard library's distributions.
    std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    std::uint64_t x;
    do x = engine_();
    while (x >= limit);
    return int(std::int64_t(minInclusive) + std::int64_t(x % span));
}

float Random::Range(float minInclusive, float maxInclusive) {
    double unit = double(engine_() >> 11) * (1.0 / 9007199254740991.0);  // [0, 1]
    return float(double(minInclusive) + (double(maxInclusive) - double(minInclusive)) * unit);
}

}  // namespace wm
