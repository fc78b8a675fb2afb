// SoundSynth: oscillators, envelopes, noise and mixing.
#include "engine/audio/SoundSynth.h"

#include <algorithm>
#include <cmath>

namespace wm {
namespace {
constexpr double kTwoPi = 6.283185307179586;
}

// The generator would stay at zero for ever if it started there, so seed 0 is replaced by a fixed
// constant. Equal seeds followed by equal calls give equal noise.
SoundSynth::SoundSynth(int sampleRate, std::uint64_t seed)
    : sampleRate_(std::clamp(sampleRate, 8000, 192000)), state_(seed ? seed : 0x9E3779B97F4A7C15ULL) {}

float SoundSynth::NextNoise() {
    // xorshift64*: fast, and the same sequence everywhere.
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    // The multiplication scrambles the output alone; the stored state stays as the shifts left it.
    std::uint64_t r = state_ * 0x2545F4914F6CDD1DULL;
    // The top 53 bits fill a double exactly, giving 0..1, which is then stretched to -1..1.
    return float(double(r >> 11) / double(1ULL << 53)) * 2.0f - 1.0f;
}

// Rises to 1, falls to the sustain level, then fades to 0 at the end of the sound. With attack
// 0.1, decay 0.2 and sustain 0.5, the level at 0.2 s is 1 - 0.5 * 0.5 = 0.75. An attack or decay
// of 0 fails its comparison and is never divided by.
float SoundSynth::Level(const Envelope& e, float t, float length) {
    float level = e.sustain;
    if (t < e.attack)
        level = t / e.attack;
    else if (t < e.attack + e.decay)
        level = 1.0f - (1.0f - e.sustain) * (t - e.attack) / e.decay;
    // A release longer than the sound starts at 0 and so overlaps the attack. The fade multiplies
    // the level reached so far, which avoids a jump when it begins.
    float releaseStart = std::max(0.0f, length - e.release);
    if (e.release > 0.0f && t >= releaseStart) level *= std::max(0.0f, 1.0f - (t - releaseStart) / e.release);
    return std::clamp(level, 0.0f, 1.0f);
}

// Phase is counted in cycles, and its whole part is dropped. The triangle runs from -1 at 0 to 1
// at 0.5 and back. Noise ignores the phase and takes the generator's next value, so it changes
// what later noise calls return.
float SoundSynth::Oscillator(Wave wave, double phase) {
    double p = phase - std::floor(phase);
    switch (wave) {
        case Wave::Sine: return float(std::sin(kTwoPi * p));
        case Wave::Square: return p < 0.5 ? 1.0f : -1.0f;
        case Wave::Triangle: return float(p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p);
        case Wave::Saw: return float(2.0 * p - 1.0);
        case Wave::Noise: return NextNoise();
    }
    return 0.0f;
}

std::vector<float> SoundSynth::Tone(Wave wave, float frequency, float seconds, const Envelope& envelope, float volume,
                                    float slideTo) {
    // Zero or negative seconds give an empty sound, and the loop that divides by seconds is not
    // entered.
    auto count = std::size_t(std::max(0.0f, seconds) * float(sampleRate_));
    std::vector<float> out(count);
    double phase = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        float t = float(i) / float(sampleRate_);
        float f = slideTo > 0.0f ? frequency + (slideTo - frequency) * (t / seconds) : frequency;
        out[i] = Oscillator(wave, phase) * Level(envelope, t, seconds) * volume;
        // Phase is added up sample by sample instead of computed as frequency times time, so a
        // sliding pitch stays continuous.
        phase += double(f) / double(sampleRate_);
    }
    return out;
}

// Adds up sine partials that each fade at their own speed, then shapes both ends of the sum. The
// result is not clamped, so several strong partials can exceed full scale.
std::vector<float> SoundSynth::Strike(float frequency, float seconds, std::span<const Partial> partials, float volume) {
    auto count = std::size_t(std::max(0.0f, seconds) * float(sampleRate_));
    std::vector<float> out(count);
    for (const Partial& p : partials) {
        const double step = double(frequency) * double(p.ratio) / double(sampleRate_);
        // Above the Nyquist frequency a partial would fold back as a wrong, low pitch.
        if (step >= 0.5 || p.decay <= 0.0f) continue;
        // The factor per sample that brings a partial to 1/e, about 0.368, after its decay time.
        // Multiplying by it avoids an exponential for each sample.
        const double fall = std::exp(-1.0 / (double(p.decay) * double(sampleRate_)));
        double level = double(p.amplitude) * double(volume), phase = 0.0;
        for (std::size_t i = 0; i < count; ++i) {
            out[i] += float(std::sin(kTwoPi * phase) * level);
            phase += step;
            // Keeping the phase within one cycle preserves its precision over long sounds.
            phase -= std::floor(phase);
            level *= fall;
        }
    }
    // Edges counted in samples, so the first and the last sample are exactly silent.
    const double rise = std::max(1.0, double(kStrikeAttack) * sampleRate_);
    // At least one sample, so the division is valid and the factor is still exactly 0 on the last
    // sample.
    const double close = std::max(1.0, double(kStrikeRelease) * sampleRate_);
    for (std::size_t i = 0; i < count; ++i)
        out[i] *= float(std::min(1.0, double(i) / rise) * std::min(1.0, double(count - 1 - i) / close));
    return out;
}

// A second sine pushes the carrier's phase back and forth, which adds overtones; a larger index
// adds more of them. The index moves evenly from its start to its end value, so the timbre can
// change during the tone.
std::vector<float> SoundSynth::FmTone(float frequency, float seconds, const Fm& fm, const Envelope& envelope,
                                      float volume, float slideTo) {
    auto count = std::size_t(std::max(0.0f, seconds) * float(sampleRate_));
    std::vector<float> out(count);
    double carrier = 0.0, modulator = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        float t = float(i) / float(sampleRate_), along = seconds > 0.0f ? t / seconds : 0.0f;
        float f = slideTo > 0.0f ? frequency + (slideTo - frequency) * along : frequency;
        float index = fm.index + (fm.indexEnd - fm.index) * along;
        // The index is in radians while phases are in cycles, hence the division: index 2 shifts
        // the phase by up to about 0.32 cycles.
        double phase = carrier + double(index) * std::sin(kTwoPi * modulator) / kTwoPi;
        out[i] = float(std::sin(kTwoPi * phase)) * Level(envelope, t, seconds) * volume;
        carrier += double(f) / double(sampleRate_);
        // The modulator follows the sliding frequency, so its ratio to the carrier holds
        // throughout.
        modulator += double(f) * double(fm.ratio) / double(sampleRate_);
        carrier -= std::floor(carrier);
        modulator -= std::floor(modulator);
    }
    return out;
}

std::vector<float> SoundSynth::NoiseBurst(float seconds, const Envelope& envelope, float volume, float brightness) {
    auto count = std::size_t(std::max(0.0f, seconds) * float(sampleRate_));
    std::vector<float> out(count);
    // The step of a simple low-pass filter. At 1 the noise passes practically unchanged, and
    // smaller values make it duller and quieter. At 0 the output would never leave silence, hence
    // the lower limit.
    float a = std::clamp(brightness, 0.001f, 1.0f), y = 0.0f;
    for (std::size_t i = 0; i < count; ++i) {
        y += a * (NextNoise() - y);
        out[i] = y * Level(envelope, float(i) / float(sampleRate_), seconds) * volume;
    }
    return out;
}

// Plays the notes one after another, each with a full envelope and a phase starting at 0. A
// frequency of 0 or less is a rest, written as silence of the note's length.
std::vector<float> SoundSynth::Melody(Wave wave, std::span<const Note> notes, const Envelope& envelope, float volume) {
    std::vector<float> out;
    for (const Note& n : notes) {
        if (n.frequency > 0.0f)
            Append(out, Tone(wave, n.frequency, n.seconds, envelope, volume));
        else
            out.resize(out.size() + std::size_t(n.seconds * float(sampleRate_)), 0.0f);
    }
    return out;
}

void SoundSynth::MixInto(std::vector<float>& into, const std::vector<float>& sound, float atSeconds) const {
    auto start = std::size_t(std::max(0.0f, atSeconds) * float(sampleRate_));
    if (into.size() < start + sound.size()) into.resize(start + sound.size(), 0.0f);
    for (std::size_t i = 0; i < sound.size(); ++i) into[start + i] = std::clamp(into[start + i] + sound[i], -1.0f, 1.0f);
}

// The two must be different vectors, because insert may not read from the vector it is growing.
void SoundSynth::Append(std::vector<float>& into, const std::vector<float>& sound) {
    into.insert(into.end(), sound.begin(), sound.end());
}

// Note 69 is 440 Hz, and twelve steps double or halve it: 81 gives 880 and 57 gives 220.
float SoundSynth::NoteFrequency(int midiNote) { return 440.0f * std::pow(2.0f, float(midiNote - 69) / 12.0f); }

// The samples are taken by value and moved on, so a caller that moves its buffer in avoids a copy
// here.
std::shared_ptr<AudioClip> SoundSynth::Clip(std::string name, std::vector<float> samples) const {
    return AudioClip::FromFloat(std::move(name), 1, sampleRate_, std::move(samples));
}

}  // namespace wm
