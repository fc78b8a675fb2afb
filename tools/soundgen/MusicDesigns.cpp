// MusicDesigns: the chord charts, tunes and grooves of the two loops.
#include "MusicDesigns.h"

#include <vector>

#include "Instruments.h"
#include "Score.h"

namespace wm::soundgen {
namespace {

using In = Instruments;

struct Chord {
    int root;               // bass note, MIDI
    std::vector<int> keys;  // the voicing the chords play
};

// The notes of a rhythm pattern, repeated every bar: each (beat in the bar, beats held) plays
// every key of that bar's chord (or only its root, for the bass).
struct Hit {
    float beat;
    float beats;
    int octave = 0;  // semitones added (the bass's octave jumps)
    float velocity = 0.8f;
};

std::vector<ScoreNote> Comp(const std::vector<Chord>& chart, const std::vector<Hit>& bar, bool rootOnly) {
    std::vector<ScoreNote> notes;
    for (std::size_t b = 0; b < chart.size(); ++b)
        for (const Hit& h : bar) {
            const float beat = 4.0f * float(b) + h.beat;
            if (rootOnly)
                notes.push_back({beat, chart[b].root + h.octave, h.beats, h.velocity});
            else
                for (int key : chart[b].keys) notes.push_back({beat, key + h.octave, h.beats, h.velocity});
        }
    return notes;
}

// A drum hit every `step` beats from `offset`, through the whole piece.
template <class Drum> void Pattern(SoundTrack& track, float bpm, float step, float offset, Drum drum, float gain,
                                   float pan) {
    const double beats = track.seconds() * double(bpm) / 60.0;
    for (double b = offset; b < beats - 1e-6; b += step) track.Add(drum(b), Score::Seconds(bpm, float(b)), gain, pan);
}

// The lead on its own track, then into the mix with a ping-pong echo `echoBeats` behind.
void LeadWithEcho(SoundTrack& track, float bpm, const std::vector<ScoreNote>& tune, const Score::Voice& voice, float gain,
                  float pan, float echoBeats) {
    SoundTrack lead(track.channels(), track.frames(), track.sampleRate(), true);
    Score::Play(lead, bpm, tune, voice, gain, pan);
    track.Mix(lead);
    track.Mix(lead, Score::Seconds(bpm, echoBeats), 0.28f, true);
    track.Mix(lead, Score::Seconds(bpm, 2.0f * echoBeats), 0.12f, false);
}

// Street chords, bar by bar: C Am F G, C Am F G, F G Em Am, F G C G7.
const std::vector<Chord>& StreetChart() {
    static const std::vector<Chord> chart = [] {
        const Chord C{36, {60, 64, 67}}, Am{45, {57, 60, 64}}, F{41, {57, 60, 65}}, G{43, {55, 59, 62}},
            Em{40, {55, 59, 64}}, G7{43, {55, 59, 62, 65}};
        return std::vector<Chord>{C, Am, F, G, C, Am, F, G, F, G, Em, Am, F, G, C, G7};
    }();
    return chart;
}

constexpr const char* kStreetTune =
    "E5:.5 G5:.5 C6:1 G5:.5 E5:.5 G5:1 "
    "A5:1 C6:.5 A5:.5 E5:1.5 r:.5 "
    "F5:.5 A5:.5 C6:1 A5:.5 F5:.5 A5:1 "
    "G5:1.5 F5:.5 E5:.5 D5:1.5 "
    "E5:.5 G5:.5 C6:1 D6:.5 E6:1.5 "
    "D6:.5 C6:.5 A5:1 E5:1 G5:1 "
    "A5:1 G5:.5 F5:.5 A5:1 C6:1 "
    "B5:1.5 A5:.5 G5:2 "
    "A5:.5 A5:.5 C6:.5 A5:.5 G5:1 F5:1 "
    "G5:.5 G5:.5 B5:.5 G5:.5 D6:2 "
    "E6:1 D6:.5 B5:.5 G5:1 B5:1 "
    "C6:1.5 B5:.5 A5:2 "
    "F5:.5 A5:.5 C6:.5 F6:1.5 E6:.5 D6:.5 "
    "D6:1 B5:.5 G5:.5 D6:.5 E6:.5 F6:1 "
    "E6:1.5 D6:.5 C6:2 "
    "r:2 G5:.5 A5:.5 B5:.5 D5:.5";

// Superstar chords: Am Am D D twice, then F G Em Am, F G E E.
const std::vector<Chord>& SuperstarChart() {
    static const std::vector<Chord> chart = [] {
        const Chord Am{45, {57, 60, 64, 67}}, D{38, {54, 57, 60, 64}}, F{41, {53, 57, 60, 64}}, G{43, {55, 59, 62}},
            Em{40, {55, 59, 62, 64}}, E{40, {56, 59, 62, 64}};
        return std::vector<Chord>{Am, Am, D, D, Am, Am, D, D, F, G, Em, Am, F, G, E, E};
    }();
    return chart;
}

constexpr const char* kSuperstarHook = "A5:.5 r:.25 C6:.25 A5:.5 G5:.5 A5:.25 r:.25 C6:.5 D6:.5 E6:.5 "
                                       "E6:1 D6:.5 C6:.5 A5:1.5 r:.5 "
                                       "A5:.5 r:.25 C6:.25 A5:.5 F#5:.5 A5:.25 r:.25 C6:.5 D6:.5 F#6:.5 ";
constexpr const char* kSuperstarTune =
    "E6:1 D6:.5 C6:.5 D6:1.5 r:.5 "
    "HOOK"
    "E6:1 D6:.5 C6:.5 D6:.5 E6:.5 G6:1 "
    "C6:.5 A5:.5 C6:.5 F6:1 E6:.5 D6:1 "
    "D6:.5 B5:.5 D6:.5 G6:1 F6:.5 E6:1 "
    "E6:.5 D6:.5 B5:1 G5:1 B5:1 "
    "C6:1 B5:.5 A5:2.5 "
    "A5:.5 C6:.5 F6:1 E6:.5 C6:.5 A5:1 "
    "B5:.5 D6:.5 G6:1 F6:.5 D6:.5 B5:1 "
    "G#5:1 B5:1 D6:1 E6:1 "
    "E6:2 D6:.5 B5:.5 G#5:1";

std::string SuperstarTune() {
    std::string tune = std::string(kSuperstarHook) + kSuperstarTune;
    tune.replace(tune.find("HOOK"), 4, kSuperstarHook);
    return tune;
}

}  // namespace

void MusicDesigns::Street(SoundSynth& synth, SoundTrack& track) {
    constexpr float bpm = 120.0f;
    const auto& chart = StreetChart();
    auto marimba = [&](int note, float seconds, float velocity) {
        return In::Marimba(synth, note, std::max(seconds, 0.5f), velocity);
    };
    LeadWithEcho(track, bpm, Score::Phrase(kStreetTune), marimba, 0.9f, 0.2f, 1.5f);
    // A bell an octave up doubles the second half's tune quietly, for lift.
    auto bell = [&](int note, float seconds, float velocity) {
        return In::Bell(synth, SoundSynth::NoteFrequency(note), std::max(seconds, 0.4f), velocity);
    };
    std::vector<ScoreNote> upper;
    for (const ScoreNote& n : Score::Phrase(kStreetTune))
        if (n.beat >= 32.0f) upper.push_back({n.beat, n.note + 12, n.beats, 0.5f});
    Score::Play(track, bpm, upper, bell, 0.25f, -0.4f);

    auto piano = [&](int note, float seconds, float velocity) {
        return In::ElectricPiano(synth, note, seconds, velocity);
    };
    Score::Play(track, bpm, Comp(chart, {{0.0f, 1.0f}, {1.5f, 0.5f, 0, 0.6f}, {2.5f, 1.5f, 0, 0.7f}}, false), piano,
                0.4f, -0.3f);
    auto bass = [&](int note, float seconds, float velocity) { return In::Bass(synth, note, seconds, velocity); };
    const std::vector<Hit> walk = {{0.0f, 0.9f, 0, 0.9f}, {1.5f, 0.45f, 0, 0.6f}, {2.0f, 0.9f, 7, 0.8f},
                                   {3.0f, 0.45f, 12, 0.6f}, {3.5f, 0.45f, 7, 0.6f}};
    Score::Play(track, bpm, Comp(chart, walk, true), bass, 0.7f, 0.0f);

    Pattern(track, bpm, 2.0f, 0.0f, [&](double) { return In::Kick(synth, 0.8f); }, 0.7f, 0.0f);
    Pattern(track, bpm, 8.0f, 6.5f, [&](double) { return In::Kick(synth, 0.5f); }, 0.7f, 0.0f);
    Pattern(track, bpm, 2.0f, 1.0f, [&](double) { return In::Snare(synth, 0.6f); }, 0.3f, 0.1f);
    Pattern(track, bpm, 0.5f, 0.0f, [&](double b) { return In::Shaker(synth, int(b * 2.0) % 2 ? 0.9f : 0.5f); }, 0.2f,
            0.45f);
    Pattern(track, bpm, 1.0f, 0.5f, [&](double) { return In::Hat(synth, 0.5f, false); }, 0.18f, -0.35f);
}

void MusicDesigns::Superstar(SoundSynth& synth, SoundTrack& track) {
    constexpr float bpm = 128.0f;
    const auto& chart = SuperstarChart();
    auto lead = [&](int note, float seconds, float velocity) { return In::Lead(synth, note, seconds, velocity); };
    const std::vector<ScoreNote> tune = Score::Phrase(SuperstarTune());
    LeadWithEcho(track, bpm, Score::Transpose(tune, -12), lead, 0.75f, 0.2f, 0.75f);
    auto brass = [&](int note, float seconds, float velocity) { return In::Brass(synth, note, seconds, velocity); };
    std::vector<ScoreNote> answer;  // brass doubles the second half's tune
    for (const ScoreNote& n : tune)
        if (n.beat >= 32.0f) answer.push_back({n.beat, n.note, n.beats, 0.6f});
    Score::Play(track, bpm, answer, brass, 0.35f, -0.25f);

    auto stab = [&](int note, float seconds, float velocity) { return In::Stab(synth, note, seconds, velocity); };
    Score::Play(track, bpm, Comp(chart, {{0.5f, 0.35f}, {1.5f, 0.35f}, {2.5f, 0.35f}, {3.5f, 0.35f}}, false), stab,
                0.35f, -0.25f);
    auto bass = [&](int note, float seconds, float velocity) { return In::Bass(synth, note, seconds, velocity); };
    std::vector<Hit> octaves;
    for (int e = 0; e < 8; ++e) octaves.push_back({0.5f * float(e), 0.45f, e % 2 ? 12 : 0, e % 2 ? 0.7f : 0.9f});
    Score::Play(track, bpm, Comp(chart, octaves, true), bass, 0.75f, 0.0f);

    Pattern(track, bpm, 1.0f, 0.0f, [&](double) { return In::Kick(synth, 0.95f); }, 0.8f, 0.0f);
    Pattern(track, bpm, 2.0f, 1.0f, [&](double) { return In::Clap(synth, 0.8f); }, 0.45f, 0.0f);
    Pattern(track, bpm, 1.0f, 0.5f, [&](double) { return In::Hat(synth, 0.7f, true); }, 0.22f, 0.3f);
    Pattern(track, bpm, 0.25f, 0.0f, [&](double b) { return In::Hat(synth, int(b * 4.0) % 2 ? 0.35f : 0.6f, false); },
            0.14f, -0.3f);
    // A snare roll building over the last two beats into the top of the loop.
    for (int i = 0; i < 8; ++i)
        track.Add(In::Snare(synth, 0.3f + 0.08f * float(i)), Score::Seconds(bpm, 62.0f + 0.25f * float(i)), 0.35f, 0.1f);
}

}  // namespace wm::soundgen
