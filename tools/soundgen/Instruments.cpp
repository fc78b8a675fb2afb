// Instruments: additive, FM and filtered-noise recipes of the generator's voices.
#include "Instruments.h"

#include <cmath>

#include "engine/audio/SoundFilter.h"

namespace wm::soundgen {
namespace {

using Synth = SoundSynth;
using Filter = SoundFilter;

// Whole note numbers, one per semitone, for the voices that take a note; Bell takes a frequency
// instead, so its callers convert first.
float Hz(int note) { return Synth::NoteFrequency(note); }

// Multiplies a sound by exp(-t / decay): the fall of anything struck.
void Decay(const Synth& synth, std::vector<float>& s, float decay) {
    // The factor for one sample, multiplied up in the loop instead of calling exp for each. The
    // first sample keeps its level; after `decay` seconds 37 % is left.
    const double fall = std::exp(-1.0 / (double(decay) * synth.sampleRate()));
    double level = 1.0;
    for (float& v : s) {
        v *= float(level);
        level *= fall;
    }
}

// Mixes by plain addition, without limiting. The target grows with silence when the sound reaches
// past its end and is never cut, so a short layer leaves a longer one's tail alone.
void AddAt(std::vector<float>& into, const std::vector<float>& s, std::size_t offset) {
    if (into.size() < offset + s.size()) into.resize(offset + s.size(), 0.0f);
    for (std::size_t i = 0; i < s.size(); ++i) into[offset + i] += s[i];
}

void Add(std::vector<float>& into, const std::vector<float>& s) { AddAt(into, s, 0); }

// Ends a sound within `seconds` of its end so a cut note never clicks.
void CloseEnd(const Synth& synth, std::vector<float>& s, float seconds) {
    // Limited to the sound's own length; for an empty sound n is 0, and the loop with its division
    // is skipped.
    const auto n = std::min(s.size(), std::size_t(seconds * float(synth.sampleRate())));
    // Counts back from the last sample, which becomes exactly zero. With n = 4 the last four gains
    // are 0.75, 0.5, 0.25 and 0.
    for (std::size_t i = 0; i < n; ++i) s[s.size() - 1 - i] *= float(i) / float(n);
}

}  // namespace

// The fundamental decays over 0.28 s and the highest partial over 0.015 s, so the knock of the
// mallet gives way to a nearly pure tone.
std::vector<float> Instruments::Marimba(SoundSynth& synth, int note, float seconds, float velocity) {
    // A bar's partials sit near 1, 4 and 10 times the fundamental and die away faster than it.
    const Synth::Partial bar[] = {{1.0f, 1.0f, 0.28f}, {3.93f, 0.28f, 0.05f}, {9.9f, 0.06f, 0.015f}, {2.0f, 0.08f, 0.12f}};
    return synth.Strike(Hz(note), seconds, bar, velocity * 0.5f);
}

std::vector<float> Instruments::Bell(SoundSynth& synth, float frequency, float seconds, float velocity) {
    // The first three partials are whole multiples and give a clear pitch; the upper two are not,
    // and fade sooner, which puts the metal in the attack.
    const Synth::Partial bell[] = {{1.0f, 1.0f, 0.45f}, {2.0f, 0.5f, 0.3f}, {3.0f, 0.3f, 0.2f},
                                   {4.16f, 0.22f, 0.12f}, {5.43f, 0.12f, 0.08f}};
    return synth.Strike(frequency, seconds, bell, velocity * 0.4f);
}

std::vector<float> Instruments::ElectricPiano(SoundSynth& synth, int note, float seconds, float velocity) {
    const Synth::Envelope env{0.004f, 0.5f, 0.25f, 0.08f};
    auto body = synth.FmTone(Hz(note), seconds, {1.0f, 1.6f, 0.2f}, env, velocity * 0.4f);
    // The tine's ping on the attack.
    const Synth::Partial tine[] = {{14.0f, 0.12f, 0.02f}};
    // The ping is held to the note's own length, since Add would otherwise make a very short note
    // longer. For note 60 it sounds at 14 * 262, about 3.7 kHz.
    Add(body, synth.Strike(Hz(note), std::min(seconds, 0.1f), tine, velocity * 0.4f));
    return body;
}

std::vector<float> Instruments::Bass(SoundSynth& synth, int note, float seconds, float velocity) {
    const Synth::Envelope env{0.004f, 0.18f, 0.55f, 0.04f};
    auto s = synth.FmTone(Hz(note), seconds, {1.0f, 1.4f, 0.5f}, env, velocity * 0.6f);
    // A plain sine at the same pitch and under the same envelope firms up the fundamental beneath
    // the FM tone.
    Add(s, synth.Tone(Synth::Wave::Sine, Hz(note), seconds, env, velocity * 0.4f));
    Filter(Filter::Kind::LowPass, 900.0f, 0.7f, synth.sampleRate()).Run(s);
    // Comes after the filter, whose output need not be zero at the last sample. The other voices
    // that call CloseEnd keep the same order.
    CloseEnd(synth, s, 0.01f);
    return s;
}

std::vector<float> Instruments::Stab(SoundSynth& synth, int note, float seconds, float velocity) {
    const Synth::Envelope env{0.006f, 0.08f, 0.45f, 0.05f};
    auto s = synth.Tone(Synth::Wave::Saw, Hz(note), seconds, env, velocity * 0.3f);
    // The second saw is about 10 cents sharp: at 440 Hz it runs at 442.6 Hz, and the pair beats
    // 2.6 times a second.
    Add(s, synth.Tone(Synth::Wave::Saw, Hz(note) * 1.006f, seconds, env, velocity * 0.3f));  // a touch of chorus
    Filter(Filter::Kind::LowPass, 2400.0f, 0.9f, synth.sampleRate()).Run(s);
    CloseEnd(synth, s, 0.01f);
    return s;
}

// The release follows the length up to a limit: a 0.13 s note gets 0.052 s, while a 1.12 s chord
// gets the full 0.3 s. A fixed 0.3 s would be longer than the short note itself.
std::vector<float> Instruments::Brass(SoundSynth& synth, int note, float seconds, float velocity) {
    // The index swells with the attack as a player's breath does, then settles.
    const Synth::Envelope env{0.015f, 0.1f, 0.75f, std::min(0.3f, seconds * 0.4f)};
    auto s = synth.FmTone(Hz(note), seconds, {1.0f, 3.2f, 1.6f}, env, velocity * 0.45f);
    Filter(Filter::Kind::LowPass, 4500.0f, 0.7f, synth.sampleRate()).Run(s);
    CloseEnd(synth, s, 0.01f);
    return s;
}

std::vector<float> Instruments::Lead(SoundSynth& synth, int note, float seconds, float velocity) {
    const Synth::Envelope env{0.008f, 0.12f, 0.6f, 0.06f};
    auto s = synth.FmTone(Hz(note), seconds, {2.0f, 1.5f, 0.9f}, env, velocity * 0.5f);
    Filter(Filter::Kind::LowPass, 5000.0f, 0.7f, synth.sampleRate()).Run(s);
    CloseEnd(synth, s, 0.01f);
    return s;
}

std::vector<float> Instruments::Kick(SoundSynth& synth, float velocity) {
    const Synth::Envelope env{0.001f, 0.16f, 0.0f, 0.02f};
    // The pitch drops from 140 to 42 Hz for the thump. With no sustain the envelope is silent by
    // 0.181 s, inside the 0.2 s.
    auto s = synth.Tone(Synth::Wave::Sine, 140.0f, 0.2f, env, velocity, 42.0f);
    Add(s, synth.NoiseBurst(0.004f, {0.0005f, 0.003f, 0.0f, 0.0005f}, velocity * 0.3f, 0.6f));
    return s;
}

std::vector<float> Instruments::Snare(SoundSynth& synth, float velocity) {
    auto s = NoiseHit(synth, 0.16f, 0.05f, 1800.0f, velocity * 0.8f);
    // The drum's body lasts 0.09 s under 0.16 s of noise, so the end of the snare is noise alone.
    Add(s, synth.Tone(Synth::Wave::Triangle, 200.0f, 0.09f, {0.001f, 0.07f, 0.0f, 0.02f}, velocity * 0.5f, 160.0f));
    return s;
}

std::vector<float> Instruments::Clap(SoundSynth& synth, float velocity) {
    // Several hands a few milliseconds apart, then the room.
    const auto ms = [&](float m) { return std::size_t(m * 0.001f * float(synth.sampleRate())); };
    std::vector<float> s;
    // The hands fall at 0, 11 and 22 ms and last 12 ms, so they just overlap; the room starts at
    // 33 ms, and the clap is 173 ms long.
    for (int hand = 0; hand < 3; ++hand) AddAt(s, NoiseHit(synth, 0.012f, 0.004f, 1300.0f, velocity * 0.8f), ms(11.0f * float(hand)));
    AddAt(s, NoiseHit(synth, 0.14f, 0.045f, 1300.0f, velocity * 0.5f), ms(33.0f));
    return s;
}

std::vector<float> Instruments::Hat(SoundSynth& synth, float velocity, bool open) {
    auto s = synth.NoiseBurst(open ? 0.22f : 0.05f, {0.0005f, 0.0f, 1.0f, 0.002f}, velocity * 0.6f);
    Filter(Filter::Kind::HighPass, 7500.0f, 0.7f, synth.sampleRate()).Run(s);
    // The burst itself is flat, so this fall makes the difference between the hats: 0.07 s rings,
    // 0.012 s ticks. Both lengths leave only a few percent at the end.
    Decay(synth, s, open ? 0.07f : 0.012f);
    return s;
}

std::vector<float> Instruments::Shaker(SoundSynth& synth, float velocity) {
    // The slow 12 ms attack makes a swish rather than a hit, and the long release replaces the
    // call to Decay.
    auto s = synth.NoiseBurst(0.07f, {0.012f, 0.0f, 1.0f, 0.05f}, velocity * 0.5f);
    Filter(Filter::Kind::BandPass, 5500.0f, 1.2f, synth.sampleRate()).Run(s);
    return s;
}

std::vector<float> Instruments::NoiseHit(SoundSynth& synth, float seconds, float decay, float cutoff, float velocity) {
    // The release shrinks with very short hits: 0.008 s gets 0.0024 s instead of 0.01 s, which
    // would not fit.
    auto s = synth.NoiseBurst(seconds, {0.001f, 0.0f, 1.0f, std::min(0.01f, seconds * 0.3f)}, velocity);
    Filter(Filter::Kind::BandPass, cutoff, 0.8f, synth.sampleRate()).Run(s);
    // Applied after the filter, so any ringing of the band-pass dies away with the hit.
    Decay(synth, s, decay);
    return s;
}

}  // namespace wm::soundgen
