// Score: notes in beats, written the way a tune is hummed, and played onto a track at a tempo.
//
//   auto tune = Score::Phrase("E5:.5 G5:.5 C6:1 r:1 ...");  // note:beats, r is a rest
//   Score::Play(track, 120.0f, tune, [&](int note, float seconds, float velocity) { ... });
#pragma once

#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "SoundTrack.h"

namespace wm::soundgen {

struct ScoreNote {
    float beat = 0.0f;   // from the start of the piece
    int note = 60;       // MIDI
    float beats = 1.0f;  // how long it is held
    float velocity = 0.8f;
};

class Score {
public:
    // Makes a note's sound: (MIDI note, seconds held, velocity).
    using Voice = std::function<std::vector<float>(int note, float seconds, float velocity)>;

    // Notes one after another from `startBeat`: "C5:1" (name, sharp '#' or flat 'b', octave, then
    // beats), "r:.5" a rest. Text that does not read as a note ends the build (the tune is ours).
    static std::vector<ScoreNote> Phrase(std::string_view text, float startBeat = 0.0f, float velocity = 0.8f);
    // MIDI number of a note name such as "C4" (60), "F#5" or "Bb3"; -1 when it is not one.
    static int NoteNumber(std::string_view name);
    // Every note shifted by `semitones`.
    static std::vector<ScoreNote> Transpose(std::vector<ScoreNote> notes, int semitones);

    // Places each note's sound on the track at its beat, at `bpm` beats a minute.
    static void Play(SoundTrack& track, float bpm, std::span<const ScoreNote> notes, const Voice& voice,
                     float gain = 1.0f, float pan = 0.0f);
    static double Seconds(float bpm, float beats) { return double(beats) * 60.0 / double(bpm); }
};

}  // namespace wm::soundgen
