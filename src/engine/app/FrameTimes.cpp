// FrameTimes: a ring of frame durations and its percentiles.
#include "engine/app/FrameTimes.h"

#include <algorithm>
#include <cmath>

namespace wm {

void FrameTimes::Add(double milliseconds) {
    if (samples_.size() < kCapacity) {
        samples_.push_back(milliseconds);
        return;
    }
    // Once full, next_ is the index of the oldest sample, so the newest replaces it.
    samples_[next_] = milliseconds;
    next_ = (next_ + 1) % kCapacity;
}

double FrameTimes::Percentile(double p) const {
    if (samples_.empty()) return 0.0;
    // Sorted as a copy, because Add relies on the ring's own order.
    std::vector<double> sorted = samples_;
    std::sort(sorted.begin(), sorted.end());
    const double clamped = std::clamp(p, 0.0, 100.0);
    const auto rank = std::size_t(std::ceil(clamped / 100.0 * double(sorted.size())));
    // Ranks count from 1: with 10 samples, p = 99 gives ceil(9.9) = 10, index 9; p = 0 gives rank
    // 0, raised to 1.
    return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}

}  // namespace wm
