// EffectDesigns: recipes of the short sounds. Times are seconds from the start of the sound.
#include "EffectDesigns.h"

#include <cmath>

#include "Dice.h"
#include "Instruments.h"
#include "engine/audio/SoundFilter.h"

namespace wm::soundgen {
namespace {

using Synth = SoundSynth;
using Filter = SoundFilter;
using In = Instruments;

// Notes are numbered as in MIDI, one step per semitone: 83 is B5, 88 is E6, and adding 12 doubles
// the frequency.
float Hz(int note) { return Synth::NoteFrequency(note); }

// A metal clink: a coin's inharmonic partials, short.
std::vector<float> Clink(Synth& synth, float frequency, float seconds, float velocity) {
    // Ratio to the base frequency, loudness, decay in seconds. At 2200 Hz the second partial lies
    // at 6072 Hz; the ratios are not whole numbers, which makes the ear hear metal rather than a
    // note.
    const Synth::Partial metal[] = {{1.0f, 1.0f, 0.07f}, {2.76f, 0.5f, 0.045f}, {5.4f, 0.25f, 0.025f}, {8.93f, 0.1f, 0.015f}};
    return synth.Strike(frequency, seconds, metal, velocity * 0.4f);
}

// A soft, pure blip (sine and a little octave), for quiet interface sounds.
std::vector<float> Blip(Synth& synth, float frequency, float seconds, float decay, float velocity) {
    // The octave dies twice as fast as the base, so the blip starts with a little edge and ends as
    // a plain sine.
    const Synth::Partial soft[] = {{1.0f, 1.0f, decay}, {2.0f, 0.15f, decay * 0.5f}};
    return synth.Strike(frequency, seconds, soft, velocity * 0.5f);
}

// Noise through a band-pass whose centre glides from `from` to `to` Hz, under an envelope.
std::vector<float> SweptNoise(Synth& synth, float seconds, float from, float to, const Synth::Envelope& env,
                              float velocity) {
    auto s = synth.NoiseBurst(seconds, env, velocity);
    Filter band(Filter::Kind::BandPass, from, 1.4f, synth.sampleRate());
    for (std::size_t i = 0; i < s.size(); ++i) {
        const float along = float(i) / float(s.size());
        // The glide is even in pitch, not in Hz: from 500 to 3500 the halfway point is 500 *
        // sqrt(7), about 1323 Hz. Both ends must be above zero for the ratio and the power to
        // work.
        band.SetCutoff(from * std::pow(to / from, along));
        s[i] = band.Process(s[i]);
    }
    return s;
}

// High glitter: tiny bell pings at random high pitches between `from` and `to` seconds.
void Sparkle(Synth& synth, SoundTrack& track, Dice& dice, float from, float to, int count, float velocity) {
    const int notes[] = {96, 98, 100, 103, 105, 108};
    for (int i = 0; i < count; ++i) {
        // The span is cut into count equal slots with one ping at a random place in its own slot,
        // so pings never bunch up or leave a long hole. With 0.42 to 1.0 and 8 pings a slot is
        // 0.0725 s. A ping rings for 0.25 s, so the last may sound that long after `to`.
        const float at = from + (to - from) * (float(i) + dice.Next()) / float(count);
        // The remainder keeps the index in range if the float product is rounded up to 6. The
        // draws go time, note, loudness; changing their order changes the sound made from the same
        // seed.
        const int note = notes[int(dice.Next() * 6.0f) % 6];
        track.Add(In::Bell(synth, Hz(note), 0.25f, velocity * dice.Between(0.4f, 1.0f)), at);
    }
}

}  // namespace

void EffectDesigns::Click(SoundSynth& synth, SoundTrack& track) {
    // Starts 2 ms after the noise, which gives the tap its edge.
    track.Add(Blip(synth, 1900.0f, 0.05f, 0.008f, 1.0f), 0.002);
    track.Add(In::NoiseHit(synth, 0.01f, 0.002f, 4000.0f, 0.3f), 0.0);
}

void EffectDesigns::Close(SoundSynth& synth, SoundTrack& track) {
    track.Add(Blip(synth, Hz(88), 0.09f, 0.035f, 0.9f), 0.0);
    // Seven semitones below the first note, and 0.03 s before that one ends, so the two run
    // together.
    track.Add(Blip(synth, Hz(81), 0.13f, 0.04f, 0.8f), 0.06);
}

void EffectDesigns::Coin(SoundSynth& synth, SoundTrack& track) {
    // B5 cut short, then E6 ringing: the coin of every arcade.
    track.Add(In::Bell(synth, Hz(83), 0.075f, 0.9f), 0.0);
    // Starts at the moment the first note's 0.075 s are over; the two times must change together.
    track.Add(In::Bell(synth, Hz(88), 0.27f, 1.0f), 0.075);
}

void EffectDesigns::Gold(SoundSynth& synth, SoundTrack& track) {
    track.Add(Clink(synth, 2200.0f, 0.2f, 0.8f), 0.0);
    track.Add(Clink(synth, 2900.0f, 0.2f, 0.5f), 0.05);
    track.Add(In::Bell(synth, Hz(100), 0.32f, 0.35f), 0.07);
}

void EffectDesigns::Buy(SoundSynth& synth, SoundTrack& track) {
    // The till's drawer, a coin on the counter, then the ring.
    track.Add(In::NoiseHit(synth, 0.08f, 0.025f, 600.0f, 0.8f), 0.0);
    track.Add(synth.Tone(Synth::Wave::Sine, 170.0f, 0.09f, {0.001f, 0.07f, 0.0f, 0.02f}, 0.5f, 90.0f), 0.0);
    track.Add(Clink(synth, 2400.0f, 0.15f, 0.6f), 0.05);
    // A C major chord; the C on top follows 0.05 s later and ends at nearly the same time, 0.59 s
    // against 0.58 s.
    for (int note : {84, 88, 91}) track.Add(In::Bell(synth, Hz(note), 0.46f, 0.6f), 0.12);
    track.Add(In::Bell(synth, Hz(96), 0.42f, 0.4f), 0.17);
}

void EffectDesigns::Popup(SoundSynth& synth, SoundTrack& track) {
    // Attack 0.15 and release 0.11 fill the 0.26 s exactly, so the whoosh swells and falls without
    // a hold. The pop at 0.2 s lands in its fall.
    track.Add(SweptNoise(synth, 0.26f, 500.0f, 3500.0f, {0.15f, 0.0f, 1.0f, 0.11f}, 0.9f), 0.0);
    track.Add(synth.Tone(Synth::Wave::Sine, 300.0f, 0.18f, {0.06f, 0.05f, 0.6f, 0.07f}, 0.25f, 720.0f), 0.04);
    track.Add(Blip(synth, 1250.0f, 0.07f, 0.015f, 0.7f), 0.2);
}

void EffectDesigns::GiftCoin(SoundSynth& synth, SoundTrack& track) {
    // Coins tumbling in: quick bright notes of a pentatonic scale, fading, the last one ringing.
    const int notes[] = {91, 88, 96, 93, 100, 96, 103};
    for (int i = 0; i < 7; ++i) {
        const float at = 0.035f * float(i);
        // The last coin starts at 0.21 s and gets the 0.29 s left, so the cascade ends at 0.5 s
        // whatever the spacing.
        const float ring = i == 6 ? 0.5f - at : 0.14f;
        track.Add(In::Bell(synth, Hz(notes[i]), ring, 1.0f - 0.06f * float(i)), at);
        track.Add(Clink(synth, 2600.0f + 180.0f * float(i % 3), 0.08f, 0.35f), at);
    }
}

void EffectDesigns::LevelUp(SoundSynth& synth, SoundTrack& track) {
    Dice dice(6);
    const int arpeggio[] = {72, 76, 79, 84};
    // The notes come every 0.09 s, so the chord at 0.36 s falls where a fifth note would. Each
    // lasts 0.13 s and overlaps the next by 0.04 s.
    for (int i = 0; i < 4; ++i) track.Add(In::Brass(synth, arpeggio[i], 0.13f, 0.8f + 0.05f * float(i)), 0.09 * i);
    // The held chord, and a drum under it.
    for (int note : {72, 84, 88, 91}) track.Add(In::Brass(synth, note, 1.12f, 0.75f), 0.36);
    track.Add(In::Kick(synth, 0.8f), 0.36);
    Sparkle(synth, track, dice, 0.42f, 1.0f, 8, 0.5f);
}

void EffectDesigns::Reward(SoundSynth& synth, SoundTrack& track) {
    Dice dice(7);
    const int arpeggio[] = {79, 83, 86, 91, 95, 98};
    for (int i = 0; i < 6; ++i) track.Add(In::Bell(synth, Hz(arpeggio[i]), 0.5f, 0.9f), 0.05 * i);
    for (int note : {79, 83, 86, 91}) track.Add(In::Bell(synth, Hz(note), 0.85f, 0.55f), 0.33);
    // Glitter: bright noise shimmering at 12 Hz, under tiny bell pings.
    auto glitter = synth.NoiseBurst(0.85f, {0.1f, 0.2f, 0.5f, 0.4f}, 0.12f);
    // Filtered before the shimmer, so that the filter works on steady noise and the gain below
    // swings what is left between silence and full level.
    Filter(Filter::Kind::HighPass, 8000.0f, 0.7f, synth.sampleRate()).Run(glitter);
    for (std::size_t i = 0; i < glitter.size(); ++i)
        glitter[i] *= 0.5f + 0.5f * float(std::sin(2.0 * 3.14159265 * 12.0 * double(i) / synth.sampleRate()));
    track.Add(glitter, 0.3);
    Sparkle(synth, track, dice, 0.35f, 0.95f, 7, 0.4f);
}

void EffectDesigns::BuildingLevelUp(SoundSynth& synth, SoundTrack& track) {
    Dice dice(9);
    for (double at : {0.0, 0.16}) {  // the hammer
        track.Add(In::NoiseHit(synth, 0.08f, 0.02f, 900.0f, 0.9f), at);
        track.Add(synth.Tone(Synth::Wave::Sine, 240.0f, 0.08f, {0.001f, 0.06f, 0.0f, 0.02f}, 0.6f, 150.0f), at);
    }
    const int rise[] = {79, 84, 88};
    // The notes climb at 0.36, 0.46 and 0.56 s, after the second knock has ended at 0.24 s; the
    // bell chord follows at 0.68 s.
    for (int i = 0; i < 3; ++i) track.Add(In::Marimba(synth, rise[i], 0.35f, 0.9f), 0.36 + 0.1 * i);
    for (int note : {79, 84, 88, 91}) track.Add(In::Bell(synth, Hz(note), 0.7f, 0.6f), 0.68);
    Sparkle(synth, track, dice, 0.7f, 1.2f, 6, 0.4f);
}

void EffectDesigns::Fireworks(SoundSynth& synth, SoundTrack& track) {
    Dice dice(10);
    // The rocket's whistle and hiss on its way up.
    track.Add(synth.Tone(Synth::Wave::Sine, 900.0f, 0.55f, {0.1f, 0.0f, 1.0f, 0.08f}, 0.18f, 2300.0f), 0.0);
    // As long as the whistle, so both stop at 0.55 s and leave a short gap before the bang at 0.6
    // s.
    track.Add(SweptNoise(synth, 0.55f, 2000.0f, 6000.0f, {0.3f, 0.0f, 1.0f, 0.1f}, 0.35f), 0.0);
    // Two bangs: dull noise falling away with a low thump.
    for (auto [at, size] : {std::pair{0.6, 1.0f}, std::pair{1.05, 0.6f}}) {
        auto bang = synth.NoiseBurst(0.6f, {0.002f, 0.0f, 1.0f, 0.4f}, size, 0.12f);
        // Falls to 37 % after 0.16 s and to about 2 % by the end of the 0.6 s, so the burst's own
        // release has little left to close.
        for (std::size_t i = 0; i < bang.size(); ++i) bang[i] *= float(std::exp(-double(i) / (0.16 * synth.sampleRate())));
        track.Add(bang, at);
        track.Add(synth.Tone(Synth::Wave::Sine, 90.0f, 0.3f, {0.002f, 0.25f, 0.0f, 0.05f}, size * 0.6f, 38.0f), at);
    }
    // Crackle: sparse tiny pops, thinning out.
    for (int i = 0; i < 90; ++i) {
        // One draw sets both place and loudness, so late pops are also faint. Squaring it crowds
        // them towards the start: a draw of 0.5 lands at 1.0 s, so about half of the pops fall in
        // the first 0.3 s of the 1.2 s.
        const float along = dice.Next();
        const float at = 0.7f + 1.2f * along * along;
        auto pop = synth.NoiseBurst(0.003f, {0.0003f, 0.0f, 1.0f, 0.001f}, dice.Between(0.15f, 0.5f) * (1.0f - along * 0.6f));
        Filter(Filter::Kind::HighPass, 3000.0f, 0.7f, synth.sampleRate()).Run(pop);
        track.Add(pop, at);
    }
}

void EffectDesigns::ThiefCaught(SoundSynth& synth, SoundTrack& track) {
    track.Add(synth.Tone(Synth::Wave::Sine, 420.0f, 0.2f, {0.001f, 0.16f, 0.0f, 0.03f}, 0.9f, 90.0f), 0.0);
    track.Add(In::NoiseHit(synth, 0.05f, 0.012f, 1500.0f, 0.6f), 0.0);
    // Ta-da.
    track.Add(In::Brass(synth, 84, 0.12f, 0.7f), 0.24);
    // The chord enters at 0.36 s, just as the short first note ends.
    for (int note : {88, 91, 96}) track.Add(In::Brass(synth, note, 0.4f, 0.55f), 0.36);
    track.Add(In::Bell(synth, Hz(103), 0.4f, 0.4f), 0.38);
}

void EffectDesigns::Garbage(SoundSynth& synth, SoundTrack& track) {
    Dice dice(13);
    for (int i = 0; i < 7; ++i)  // crinkling bag
        track.Add(In::NoiseHit(synth, 0.03f, 0.008f, dice.Between(1800.0f, 3500.0f), dice.Between(0.3f, 0.7f)), 0.017 * i);
    // The bloop rises out of the rustle, whose last crinkle starts at 0.102 s and ends at 0.132 s.
    track.Add(synth.Tone(Synth::Wave::Sine, 300.0f, 0.11f, {0.005f, 0.05f, 0.6f, 0.04f}, 0.6f, 760.0f), 0.13);
    track.Add(In::Bell(synth, Hz(91), 0.16f, 0.6f), 0.23);
}

void EffectDesigns::Wheel(SoundSynth& synth, SoundTrack& track) {
    // A peg every few hundredths of a second at first, slowing to a stop.
    const float stop = float(track.seconds()) - 0.2f;
    int peg = 0;
    for (float at = 0.01f; at < stop; ++peg) {
        const float along = at / stop;
        track.Add(Blip(synth, peg % 2 ? 2300.0f : 2500.0f, 0.035f, 0.006f, 0.9f), at);
        track.Add(In::NoiseHit(synth, 0.008f, 0.002f, 5000.0f, 0.4f), at);
        // The gap grows with the square of the progress: 0.045 s at the start, 0.12 s halfway,
        // close to 0.345 s at the end. The constant part keeps the loop moving forward.
        at += 0.045f + 0.3f * along * along;
    }
}

void EffectDesigns::Unlock(SoundSynth& synth, SoundTrack& track) {
    track.Add(Clink(synth, 3000.0f, 0.04f, 0.8f), 0.0);
    track.Add(In::NoiseHit(synth, 0.015f, 0.004f, 4000.0f, 0.5f), 0.0);
    track.Add(Clink(synth, 1700.0f, 0.06f, 0.8f), 0.07);
    track.Add(In::NoiseHit(synth, 0.02f, 0.006f, 2200.0f, 0.6f), 0.07);
    const int run[] = {84, 86, 88, 91, 93, 96};
    // Steps of 0.05 s from 0.15 to 0.4 s, so the closing chord at 0.45 s keeps the beat of the
    // run.
    for (int i = 0; i < 6; ++i) track.Add(In::Bell(synth, Hz(run[i]), 0.3f, 0.7f), 0.15 + 0.05 * i);
    for (int note : {84, 88, 91, 96}) track.Add(In::Bell(synth, Hz(note), 0.54f, 0.5f), 0.45);
}

}  // namespace wm::soundgen
