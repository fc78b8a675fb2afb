// EngineDesigns: engines built only from parts that repeat exactly over the loop: firing
// harmonics whose frequencies are whole multiples of 1 / loop length, an engine speed that wobbles
// a whole number of times per loop, and noise filtered as a loop.
#include "EngineDesigns.h"

#include <cmath>
#include <vector>

#include "Dice.h"
#include "engine/audio/SoundFilter.h"

namespace wm::soundgen {
namespace {

constexpr double kTwoPi = 6.283185307179586;

struct Engine {
    double firing;      // Hz; rounded to a whole number of cycles per loop
    int harmonics;      // how many multiples of the firing rate sound
    double rolloff;     // each harmonic n at 1 / n^rolloff
    double wobble;      // share of the firing rate the engine speed swings by
    int wobbles;        // swings per loop
    float bodyCutoff;   // Hz, low-pass over the harmonics
    float lowCut;       // Hz, high-pass: a phone's speaker plays nothing below a few hundred Hz,
                        // and a fundamental it cannot play would only use up the headroom
    float rattleBand;   // Hz, centre of the noise that rides each firing
    float rattle;       // its loudness
    float whine;        // loudness of a turbo at 8x the firing rate; 0 for none
    std::uint64_t seed;
};

void Render(SoundSynth& synth, SoundTrack& track, const Engine& e) {
    const int rate = track.sampleRate();
    const double period = track.seconds();
    // A firing rate with whole cycles per loop, so every harmonic meets itself at the seam.
    const double firing = std::round(e.firing * period) / period;
    Dice dice(e.seed);
    std::vector<double> phases(std::size_t(e.harmonics) + 1);
    for (double& p : phases) p = dice.Next();

    std::vector<float> body(std::size_t(track.frames())), pulse(body.size());
    for (std::size_t i = 0; i < body.size(); ++i) {
        const double t = double(i) / rate;
        // Cycles of the engine so far: the wobble's integral adds whole cycles over the loop.
        const double swing = kTwoPi * e.wobbles * t / period;
        const double cycles = firing * t + firing * e.wobble * period / (kTwoPi * e.wobbles) * (1.0 - std::cos(swing));
        double v = 0.0;
        for (int n = 1; n <= e.harmonics; ++n)
            v += std::sin(kTwoPi * (n * cycles + phases[std::size_t(n)])) / std::pow(double(n), e.rolloff);
        if (e.whine > 0.0f) v += e.whine * std::sin(kTwoPi * (8.0 * cycles + phases[0]));
        body[i] = float(v);
        // Each firing's burst of mechanical noise.
        const double f = 0.5 + 0.5 * std::cos(kTwoPi * cycles);
        pulse[i] = float(f * f * f);
    }
    SoundFilter(SoundFilter::Kind::LowPass, e.bodyCutoff, 0.8f, rate).RunLooped(body);
    SoundFilter(SoundFilter::Kind::HighPass, e.lowCut, 0.7f, rate).RunLooped(body);

    std::vector<float> rattle = synth.NoiseBurst(float(period), {0.0f, 0.0f, 1.0f, 0.0f}, 1.0f);
    rattle.resize(body.size(), 0.0f);
    SoundFilter(SoundFilter::Kind::BandPass, e.rattleBand, 1.0f, rate).RunLooped(rattle);
    for (std::size_t i = 0; i < body.size(); ++i) body[i] += rattle[i] * pulse[i] * e.rattle;
    track.Add(body, 0.0);
}

}  // namespace

void EngineDesigns::MoneyVan(SoundSynth& synth, SoundTrack& track) {
    Render(synth, track, {29.0, 28, 0.7, 0.025, 2, 650.0f, 80.0f, 420.0f, 6.0f, 0.0f, 15});
}

void EngineDesigns::BlackCar(SoundSynth& synth, SoundTrack& track) {
    Render(synth, track, {64.0, 16, 0.8, 0.015, 1, 1500.0f, 170.0f, 900.0f, 2.5f, 0.15f, 16});
}

}  // namespace wm::soundgen
