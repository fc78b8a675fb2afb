// Dice: the generator's own seeded random numbers, for where crackles fall and coins ring, so a
// sound is the same on every build.
#pragma once

#include <cstdint>

namespace wm::soundgen {

class Dice {
public:
    explicit Dice(std::uint64_t seed) : state_(seed ? seed : 0x9E3779B97F4A7C15ULL) {}
    // Uniform in [0, 1).
    float Next() {
        state_ ^= state_ >> 12;
        state_ ^= state_ << 25;
        state_ ^= state_ >> 27;
        return float(double((state_ * 0x2545F4914F6CDD1DULL) >> 11) / double(1ULL << 53));
    }
    float Between(float lo, float hi) { return lo + (hi - lo) * Next(); }

private:
    std::uint64_t state_;
};

}  // namespace wm::soundgen
