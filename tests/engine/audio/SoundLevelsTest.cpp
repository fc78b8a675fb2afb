// Levels: peak, RMS and decibels of known signals; normalising; 16-bit conversion never beyond
// full scale.
#include <cmath>

#include <gtest/gtest.h>

#include "engine/audio/SoundLevels.h"
#include "engine/audio/SoundSynth.h"

namespace wm::test {
namespace {

// Checks the level functions against values worked out by hand: a sine's peak and RMS, decibel
// conversion both ways, in-place normalising, and float to 16-bit conversion.
TEST(SoundLevelsTest, PeakRmsAndDecibelsOfASine) {
    SoundSynth synth(48000);
    // 480 Hz at 48000 Hz is 100 samples a period, so the second holds 480 whole periods and the
    // RMS comes to amplitude / sqrt(2).
    auto sine = synth.Tone(SoundSynth::Wave::Sine, 480.0f, 1.0f, {0, 0, 1, 0}, 0.5f);
    EXPECT_NEAR(SoundLevels::Peak(sine), 0.5f, 1e-4f);
    EXPECT_NEAR(SoundLevels::Rms(sine), 0.5f / std::sqrt(2.0f), 1e-4f);
    EXPECT_NEAR(SoundLevels::ToDecibels(0.5f), -6.02f, 0.01f);
    EXPECT_NEAR(SoundLevels::FromDecibels(-3.0f), 0.708f, 0.001f);
    EXPECT_EQ(SoundLevels::ToDecibels(0.0f), -INFINITY);
    EXPECT_EQ(SoundLevels::Rms({}), 0.0f);
}

TEST(SoundLevelsTest, NormalizingSetsThePeakAndLeavesSilenceAlone) {
    std::vector<float> s = {0.1f, -0.4f, 0.2f};
    SoundLevels::NormalizePeak(s, -3.0f);
    EXPECT_NEAR(SoundLevels::Peak(s), SoundLevels::FromDecibels(-3.0f), 1e-6f);
    EXPECT_NEAR(s[0] / s[1], -0.25f, 1e-6f);  // the shape is kept
    std::vector<float> silence(10, 0.0f);
    SoundLevels::NormalizePeak(silence, -3.0f);
    EXPECT_EQ(SoundLevels::Peak(silence), 0.0f);
}

TEST(SoundLevelsTest, SixteenBitSamplesRoundAndClampAtFullScale) {
    // Full scale is 32767 on both sides, so -1 gives -32767, not -32768. 0.5 * 32767 = 16383.5
    // rounds to 16384, and NAN becomes 0.
    const std::vector<float> in = {0.0f, 1.0f, -1.0f, 1.7f, -3.0f, 0.5f, NAN, 1.0f / 32767.0f};
    const std::vector<std::int16_t> out = SoundLevels::ToPcm16(in);
    EXPECT_EQ(out, (std::vector<std::int16_t>{0, 32767, -32767, 32767, -32767, 16384, 0, 1}));
}

}  // namespace
}  // namespace wm::test
