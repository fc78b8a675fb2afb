// Score: reading hummed phrases and playing notes by beat.
#include "Score.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace wm::soundgen {
namespace {

// Turns a line of note:beats words into timed notes, and timed notes into sound. Phrase cuts the
// text at spaces and carries a running beat, NoteNumber converts each name, and Play asks the
// voice for every note's samples and adds them to the track. A word that does not parse ends the
// process here with exit code 2, so Phrase needs no error result.
[[noreturn]] void Unreadable(std::string_view text) {
    std::fprintf(stderr, "soundgen: cannot read the note '%.*s'\n", int(text.size()), text.data());
    std::exit(2);
}

}  // namespace

int Score::NoteNumber(std::string_view name) {
    // Semitones above C, since octave numbers change at C: A4 is 12 * 5 + 9 = 69.
    static constexpr int kSteps[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return -1;
    int pitch = kSteps[name[0] - 'A'];
    std::size_t at = 1;
    if (name[at] == '#' || name[at] == 'b') pitch += name[at++] == '#' ? 1 : -1;
    int octave = 0;
    auto [end, ec] = std::from_chars(name.data() + at, name.data() + name.size(), octave);
    // The octave has to use up the rest of the name, so "C4x" and a bare "C#" both give -1.
    if (ec != std::errc() || end != name.data() + name.size()) return -1;
    return 12 * (octave + 1) + pitch;
}

std::vector<ScoreNote> Score::Phrase(std::string_view text, float startBeat, float velocity) {
    std::vector<ScoreNote> notes;
    float beat = startBeat;
    while (!text.empty()) {
        std::size_t space = text.find(' ');
        std::string_view word = text.substr(0, space);
        text = space == std::string_view::npos ? std::string_view() : text.substr(space + 1);
        if (word.empty()) continue;
        std::size_t colon = word.find(':');
        if (colon == std::string_view::npos) Unreadable(word);
        // strtof needs a terminated string, which a view into the text is not.
        std::string length(word.substr(colon + 1));
        char* rest = nullptr;
        float beats = std::strtof(length.c_str(), &rest);
        // Written as !(beats > 0) so that NaN is refused along with zero and negative lengths.
        if (rest == length.c_str() || *rest != '\0' || !(beats > 0.0f)) Unreadable(word);
        std::string_view name = word.substr(0, colon);
        if (name != "r") {
            int note = NoteNumber(name);
            if (note < 0) Unreadable(word);
            notes.push_back({beat, note, beats, velocity});
        }
        // Rests move the beat too: in "C5:1 r:.5 E5:1" the E5 starts at 1.5.
        beat += beats;
    }
    return notes;
}

std::vector<ScoreNote> Score::Transpose(std::vector<ScoreNote> notes, int semitones) {
    for (ScoreNote& n : notes) n.note += semitones;
    return notes;
}

void Score::Play(SoundTrack& track, float bpm, std::span<const ScoreNote> notes, const Voice& voice, float gain,
                 float pan) {
    for (const ScoreNote& n : notes)
        track.Add(voice(n.note, float(Seconds(bpm, n.beats)), n.velocity), Seconds(bpm, n.beat), gain, pan);
}

}  // namespace wm::soundgen
