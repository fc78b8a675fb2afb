// SoundFilter: a two-pole (biquad) filter for shaping synthesized sound: low-pass to soften,
// high-pass to thin, band-pass to pick a band out of noise (hats, whooshes, crackle).
//
//   SoundFilter hiss(SoundFilter::Kind::HighPass, 6000.0f, 0.7f, 48000);
//   hiss.Run(noise);
#pragma once

#include <vector>

namespace wm {

class SoundFilter {
public:
    enum class Kind { LowPass, HighPass, BandPass };

    // Cutoff (or band centre) in Hz, kept below the Nyquist frequency; q about 0.7 is flat, higher
    // rings at the cutoff. Sample rate in Hz, normally 48000.
    SoundFilter(Kind kind, float cutoff, float q, int sampleRate);

    // Moves the cutoff and keeps the filter's memory, for sweeps.
    void SetCutoff(float cutoff);
    float Process(float x);
    // Filters the samples in place.
    void Run(std::vector<float>& samples);
    // Filters one period of a looping sound as if it had played forever: the period runs twice and
    // the second pass is kept, so the end flows into the start without a step.
    void RunLooped(std::vector<float>& period);

private:
    Kind kind_;
    float q_;
    int sampleRate_;
    float b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    float x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

}  // namespace wm
