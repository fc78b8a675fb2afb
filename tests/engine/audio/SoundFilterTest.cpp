// The synthesizer's filter: each kind passes its band and cuts the rest; a looped run flows from
// its end into its start.
#include <cmath>

#include <gtest/gtest.h>

#include "engine/audio/SoundFilter.h"
#include "engine/audio/SoundLevels.h"
#include "engine/audio/SoundSynth.h"

namespace wm::test {
namespace {

constexpr int kRate = 48000;

// The level a sine of `hz` keeps through the filter, measured after it has settled.
float Gain(SoundFilter::Kind kind, float cutoff, float hz) {
    SoundSynth synth(kRate);
    auto s = synth.Tone(SoundSynth::Wave::Sine, hz, 0.5f, {0, 0, 1, 0}, 1.0f);
    SoundFilter(kind, cutoff, 0.707f, kRate).Run(s);
    return SoundLevels::Peak(std::span(s).subspan(s.size() / 2)) / 1.0f;
}

TEST(SoundFilterTest, EachKindPassesItsBandAndCutsTheRest) {
    using K = SoundFilter::Kind;
    struct Case {
        K kind;
        float cutoff, hz, least, most;
    };
    const Case cases[] = {
        {K::LowPass, 1000.0f, 100.0f, 0.97f, 1.01f},    // well below: through
        {K::LowPass, 1000.0f, 1000.0f, 0.68f, 0.73f},   // at the cutoff: -3 dB
        {K::LowPass, 1000.0f, 10000.0f, 0.0f, 0.02f},   // well above: gone
        {K::HighPass, 1000.0f, 100.0f, 0.0f, 0.02f},
        {K::HighPass, 1000.0f, 10000.0f, 0.97f, 1.01f},
        {K::BandPass, 2000.0f, 2000.0f, 0.97f, 1.01f},  // the centre at full level
        {K::BandPass, 2000.0f, 200.0f, 0.0f, 0.16f},  // a decade off at q 0.7: about 1 / 7
        {K::BandPass, 2000.0f, 20000.0f, 0.0f, 0.16f},
        {K::LowPass, 90000.0f, 1000.0f, 0.97f, 1.01f},  // a cutoff past Nyquist is held below it
    };
    for (const Case& c : cases) {
        float g = Gain(c.kind, c.cutoff, c.hz);
        EXPECT_GE(g, c.least) << int(c.kind) << " " << c.cutoff << " " << c.hz;
        EXPECT_LE(g, c.most) << int(c.kind) << " " << c.cutoff << " " << c.hz;
    }
}

TEST(SoundFilterTest, ALoopedRunIsTheSecondPassOfALoopPlayedTwice) {
    SoundSynth synth(kRate, 3);
    auto period = synth.NoiseBurst(0.1f, {0, 0, 1, 0}, 1.0f);
    auto twice = period;
    twice.insert(twice.end(), period.begin(), period.end());
    SoundFilter(SoundFilter::Kind::LowPass, 500.0f, 0.7f, kRate).Run(twice);
    auto looped = period;
    SoundFilter(SoundFilter::Kind::LowPass, 500.0f, 0.7f, kRate).RunLooped(looped);
    ASSERT_EQ(looped.size(), period.size());
    for (std::size_t i = 0; i < looped.size(); i += 97) EXPECT_FLOAT_EQ(looped[i], twice[period.size() + i]) << i;
    // A plain run starts from rest, so its start does not follow on from its end.
    auto plain = period;
    SoundFilter(SoundFilter::Kind::LowPass, 500.0f, 0.7f, kRate).Run(plain);
    EXPECT_NE(plain[0], looped[0]);
}

}  // namespace
}  // namespace wm::test
