// FrameTimes: nearest-rank percentiles of the kept frames, and only the newest kept.
#include "engine/app/FrameTimes.h"

#include <gtest/gtest.h>

namespace wm {
namespace {

TEST(FrameTimesTest, PercentilesAreNearestRankOfTheFramesKept) {
    FrameTimes times;
    EXPECT_EQ(times.Median(), 0.0) << "no frame yet";
    // 1..100 in a shuffled order: the p-th percentile of n = 100 is the value p itself.
    for (int i = 0; i < 100; ++i) times.Add(double((i * 37) % 100 + 1));
    struct Case {
        double p, expected;
    };
    for (const Case& c : {Case{0, 1}, Case{1, 1}, Case{50, 50}, Case{99, 99}, Case{99.5, 100}, Case{100, 100},
                          Case{150, 100}, Case{-5, 1}})
        EXPECT_EQ(times.Percentile(c.p), c.expected) << "p = " << c.p;
}

TEST(FrameTimesTest, AFullRingForgetsTheOldestFrames) {
    FrameTimes times;
    // A slow start (200 ms frames) followed by a whole ring of 10 ms frames leaves no trace of it.
    for (int i = 0; i < 100; ++i) times.Add(200.0);
    for (std::size_t i = 0; i < FrameTimes::kCapacity; ++i) times.Add(10.0);
    EXPECT_EQ(times.count(), FrameTimes::kCapacity);
    EXPECT_EQ(times.Percentile(100.0), 10.0);
    times.Add(30.0);
    EXPECT_EQ(times.count(), FrameTimes::kCapacity);
    EXPECT_EQ(times.Percentile(100.0), 30.0);
    EXPECT_EQ(times.Median(), 10.0);
}

}  // namespace
}  // namespace wm
