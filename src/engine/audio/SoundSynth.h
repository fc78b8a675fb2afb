// SoundSynth: makes the game's sound clips from code: tones with an envelope and an optional
// pitch slide, struck additive tones, FM tones, noise bursts, simple melodies, mixed and
// sequenced into mono float clips.
//
//   SoundSynth synth;
//   auto coin = synth.Tone(SoundSynth::Wave::Square, 988, 0.08f, {}, 0.4f);
//   SoundSynth::Append(coin, synth.Tone(SoundSynth::Wave::Square, 1319, 0.25f, {}, 0.4f));
//   Resources::Register("Sound/coin", synth.Clip("coin", coin));
//
// Times are seconds, frequencies Hz, volumes 0..1. Noise comes from the synth's own seeded
// source, so the same code makes the same clips on every build.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace wm {

class SoundSynth {
public:
    enum class Wave { Sine, Square, Triangle, Saw, Noise };
    // Attack, decay and release in seconds; sustain is the level held between decay and release.
    struct Envelope {
        float attack = 0.005f;
        float decay = 0.05f;
        float sustain = 0.7f;
        float release = 0.05f;
    };
    // One partial of a struck tone: a multiple of the base frequency, its loudness, and the
    // seconds it takes to fade to 1/e (a third) of that.
    struct Partial {
        float ratio = 1.0f;
        float amplitude = 1.0f;
        float decay = 0.3f;
    };
    // Two-operator FM: a sine modulator at frequency x ratio moves the carrier's phase by an index
    // (depth in radians) that glides from `index` to `indexEnd` over the tone: bright to mellow.
    struct Fm {
        float ratio = 1.0f;
        float index = 1.0f;
        float indexEnd = 1.0f;
    };
    // A frequency of 0 is a rest.
    struct Note {
        float frequency = 440.0f;
        float seconds = 0.2f;
    };

    // Sample rate in Hz; 44100 normally.
    explicit SoundSynth(int sampleRate = 44100, std::uint64_t seed = 1);

    // `seconds` long, release included. slideTo > 0 glides the pitch there over the tone.
    std::vector<float> Tone(Wave wave, float frequency, float seconds, const Envelope& envelope, float volume,
                            float slideTo = 0.0f);
    // A bell, chime, marimba or pluck: partials ringing down at their own pace. It rises over
    // kStrikeAttack and closes to silence over the last kStrikeRelease seconds, so it ends at 0.
    std::vector<float> Strike(float frequency, float seconds, std::span<const Partial> partials, float volume);
    // An FM tone under an envelope; slideTo > 0 glides the pitch there as Tone does.
    std::vector<float> FmTone(float frequency, float seconds, const Fm& fm, const Envelope& envelope, float volume,
                              float slideTo = 0.0f);
    // White noise softened by a one-pole low-pass: brightness 1 is raw hiss, 0.05 a dull thud.
    std::vector<float> NoiseBurst(float seconds, const Envelope& envelope, float volume, float brightness = 1.0f);
    // Notes one after another, each with the envelope.
    std::vector<float> Melody(Wave wave, std::span<const Note> notes, const Envelope& envelope, float volume);

    // Adds `sound` into `into` from `atSeconds` on (growing it as needed), clamped to -1..1.
    void MixInto(std::vector<float>& into, const std::vector<float>& sound, float atSeconds) const;
    static void Append(std::vector<float>& into, const std::vector<float>& sound);
    // Equal temperament, A4 (note 69) = 440 Hz.
    static float NoteFrequency(int midiNote);

    std::shared_ptr<AudioClip> Clip(std::string name, std::vector<float> samples) const;
    int sampleRate() const { return sampleRate_; }
    // The envelope's level 0..1 at `t` seconds into a sound `length` seconds long.
    static float Level(const Envelope& e, float t, float length);

    static constexpr float kStrikeAttack = 0.002f;
    static constexpr float kStrikeRelease = 0.005f;

private:
    float Oscillator(Wave wave, double phase);
    float NextNoise();

    int sampleRate_;
    std::uint64_t state_;
};

}  // namespace wm
