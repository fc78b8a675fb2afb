// Instruments: the voices the generator's music and effects are played on, each a short mono
// sound made with the synthesizer. Pitches are MIDI note numbers (60 is middle C) or Hz;
// `velocity` 0..1 is how hard the note is played; lengths are seconds.
#pragma once

#include <vector>

#include "engine/audio/SoundSynth.h"

namespace wm::soundgen {

class Instruments {
public:
    // Melodic voices.
    static std::vector<float> Marimba(SoundSynth& synth, int note, float seconds, float velocity);
    static std::vector<float> Bell(SoundSynth& synth, float frequency, float seconds, float velocity);
    static std::vector<float> ElectricPiano(SoundSynth& synth, int note, float seconds, float velocity);
    static std::vector<float> Bass(SoundSynth& synth, int note, float seconds, float velocity);
    // A short bright chord-stab voice (saw through a low-pass), for disco offbeats.
    static std::vector<float> Stab(SoundSynth& synth, int note, float seconds, float velocity);
    // A bright FM brass note for fanfares.
    static std::vector<float> Brass(SoundSynth& synth, int note, float seconds, float velocity);
    // A hollow, square-like FM lead.
    static std::vector<float> Lead(SoundSynth& synth, int note, float seconds, float velocity);

    // Drums.
    static std::vector<float> Kick(SoundSynth& synth, float velocity);
    static std::vector<float> Snare(SoundSynth& synth, float velocity);
    static std::vector<float> Clap(SoundSynth& synth, float velocity);
    static std::vector<float> Hat(SoundSynth& synth, float velocity, bool open);
    static std::vector<float> Shaker(SoundSynth& synth, float velocity);

    // Filtered noise, bright (`cutoff` high) or dull, `seconds` long with a quick rise and a
    // fall over `decay` seconds: the stuff of whooshes, rustles and bangs.
    static std::vector<float> NoiseHit(SoundSynth& synth, float seconds, float decay, float cutoff, float velocity);
};

}  // namespace wm::soundgen
