// The clip synthesizer: pitch, envelope, slides, seeded noise, melodies and mixing, measured on
// the samples it makes.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/SoundSynth.h"

namespace wm {
namespace {

int RisingCrossings(const std::vector<float>& s, std::size_t from, std::size_t to) {
    int n = 0;
    for (std::size_t i = std::max<std::size_t>(from, 1); i < to && i < s.size(); ++i) n += s[i - 1] < 0.0f && s[i] >= 0.0f;
    return n;
}

float Peak(const std::vector<float>& s) {
    float p = 0.0f;
    for (float v : s) p = std::max(p, std::abs(v));
    return p;
}

TEST(SoundSynthTest, TonesHaveTheirPitchLengthAndLoudness) {
    SoundSynth synth(44100);
    for (auto wave : {SoundSynth::Wave::Sine, SoundSynth::Wave::Square, SoundSynth::Wave::Triangle, SoundSynth::Wave::Saw}) {
        SCOPED_TRACE(int(wave));
        auto tone = synth.Tone(wave, 441.0f, 1.0f, {0.01f, 0.0f, 1.0f, 0.01f}, 0.5f);
        ASSERT_EQ(tone.size(), 44100u);
        EXPECT_NEAR(RisingCrossings(tone, 0, tone.size()), 441, 2);
        EXPECT_NEAR(Peak(tone), 0.5f, 0.01f);
    }
}

TEST(SoundSynthTest, EnvelopeRisesHoldsAndFadesToSilence) {
    SoundSynth synth(44100);
    SoundSynth::Envelope e{0.1f, 0.1f, 0.5f, 0.2f};
    auto tone = synth.Tone(SoundSynth::Wave::Square, 100.0f, 1.0f, e, 1.0f);
    auto at = [&](float t) { return std::abs(tone[std::size_t(t * 44100.0f)]); };
    EXPECT_NEAR(at(0.0f), 0.0f, 1e-6f);
    EXPECT_NEAR(at(0.05f), 0.5f, 0.01f);    // half-way up the attack
    EXPECT_NEAR(at(0.15f), 0.75f, 0.01f);   // half-way down the decay
    EXPECT_NEAR(at(0.5f), 0.5f, 0.01f);     // sustained
    EXPECT_NEAR(at(0.9f), 0.25f, 0.01f);    // half-way through the release
    EXPECT_LT(std::abs(tone.back()), 0.001f);
}

TEST(SoundSynthTest, ASlideMovesThePitch) {
    SoundSynth synth(44100);
    auto sweep = synth.Tone(SoundSynth::Wave::Sine, 200.0f, 1.0f, {0, 0, 1, 0}, 1.0f, 800.0f);
    int early = RisingCrossings(sweep, 0, 4410), late = RisingCrossings(sweep, 39690, 44100);
    EXPECT_NEAR(early, 21, 2);  // about 200-260 Hz over the first tenth
    EXPECT_NEAR(late, 77, 2);   // about 740-800 Hz over the last
}

TEST(SoundSynthTest, NoiseIsSeededAndBrightnessSoftensIt) {
    SoundSynth a(44100, 5), b(44100, 5), c(44100, 6);
    SoundSynth::Envelope flat{0, 0, 1, 0};
    auto na = a.NoiseBurst(0.1f, flat, 1.0f), nb = b.NoiseBurst(0.1f, flat, 1.0f), nc = c.NoiseBurst(0.1f, flat, 1.0f);
    EXPECT_EQ(na, nb);
    EXPECT_NE(na, nc);
    auto roughness = [](const std::vector<float>& s) {
        double sum = 0;
        for (std::size_t i = 1; i < s.size(); ++i) sum += std::abs(s[i] - s[i - 1]);
        return sum / double(s.size());
    };
    EXPECT_LT(roughness(a.NoiseBurst(0.1f, flat, 1.0f, 0.05f)), roughness(na) * 0.2);
}

TEST(SoundSynthTest, MelodiesPlayNotesAndRestsInTurn) {
    SoundSynth synth(8000);
    const SoundSynth::Note notes[] = {{SoundSynth::NoteFrequency(69), 0.25f}, {0.0f, 0.25f}, {SoundSynth::NoteFrequency(81), 0.5f}};
    auto tune = synth.Melody(SoundSynth::Wave::Sine, notes, {0.001f, 0, 1, 0.001f}, 0.8f);
    ASSERT_EQ(tune.size(), 8000u);
    EXPECT_NEAR(RisingCrossings(tune, 0, 2000), 110, 2);       // 440 Hz for a quarter second
    EXPECT_EQ(Peak({tune.begin() + 2001, tune.begin() + 3999}), 0.0f);
    EXPECT_NEAR(RisingCrossings(tune, 4000, 8000), 440, 2);    // 880 Hz for half a second
    EXPECT_FLOAT_EQ(SoundSynth::NoteFrequency(57), 220.0f);
}

TEST(SoundSynthTest, MixingAddsAtAnOffsetAndClipsAndMakesAClip) {
    SoundSynth synth(8000);
    std::vector<float> bed(800, 0.7f);
    synth.MixInto(bed, std::vector<float>(800, 0.6f), 0.05f);
    ASSERT_EQ(bed.size(), 1200u);
    EXPECT_FLOAT_EQ(bed[100], 0.7f);
    EXPECT_FLOAT_EQ(bed[500], 1.0f);  // 1.3 clipped
    EXPECT_FLOAT_EQ(bed[1000], 0.6f);
    auto clip = synth.Clip("bed", bed);
    ASSERT_NE(clip, nullptr);
    EXPECT_FLOAT_EQ(clip->length(), 0.15f);
    EXPECT_EQ(clip->format(), AudioSampleFormat::Float32);
}

TEST(SoundSynthTest, StruckTonesRingDownAndEndInSilence) {
    SoundSynth synth(48000);
    const SoundSynth::Partial partials[] = {{1.0f, 1.0f, 0.1f}, {3.0f, 0.5f, 0.05f}, {40.0f, 1.0f, 0.1f}};
    auto bell = synth.Strike(1000.0f, 0.5f, partials, 0.5f);
    ASSERT_EQ(bell.size(), 24000u);
    EXPECT_EQ(bell.front(), 0.0f);
    EXPECT_EQ(bell.back(), 0.0f);  // closed exactly, so the sound never clicks at its end
    EXPECT_LE(Peak(bell), 0.75f);  // the 40 kHz partial is past Nyquist and left out
    // It rings down: each tenth of a second quieter than the last.
    float last = 2.0f;
    for (std::size_t from = 0; from + 4800 <= bell.size(); from += 4800) {
        float p = Peak({bell.begin() + long(from), bell.begin() + long(from + 4800)});
        EXPECT_LT(p, last) << from;
        last = p;
    }
    // 1 kHz fundamental: the crossings are those of the partial that lasts.
    EXPECT_NEAR(RisingCrossings(bell, 12000, 16800), 100, 3);
}

TEST(SoundSynthTest, FmWithoutDepthIsASineAndDepthBrightensIt) {
    SoundSynth synth(48000);
    const SoundSynth::Envelope flat{0.01f, 0.0f, 1.0f, 0.01f};
    auto pure = synth.FmTone(440.0f, 0.5f, {2.0f, 0.0f, 0.0f}, flat, 0.5f);
    auto sine = synth.Tone(SoundSynth::Wave::Sine, 440.0f, 0.5f, flat, 0.5f);
    ASSERT_EQ(pure.size(), sine.size());
    for (std::size_t i = 0; i < pure.size(); i += 101) EXPECT_NEAR(pure[i], sine[i], 1e-4f) << i;
    auto roughness = [](const std::vector<float>& s) {
        double sum = 0;
        for (std::size_t i = 2; i < s.size(); ++i) sum += std::abs(s[i] - 2 * s[i - 1] + s[i - 2]);
        return sum;
    };
    auto bright = synth.FmTone(440.0f, 0.5f, {2.0f, 3.0f, 3.0f}, flat, 0.5f);
    EXPECT_GT(roughness(bright), 3.0 * roughness(pure));
    EXPECT_LE(Peak(bright), 0.5f + 1e-5f);  // depth moves the phase, never the level
}

}  // namespace
}  // namespace wm
