// SoundFilter: biquad coefficients after R. Bristow-Johnson's audio EQ cookbook.
#include "engine/audio/SoundFilter.h"

#include <algorithm>
#include <cmath>

namespace wm {

// The lower limit on q prevents a division by zero in SetCutoff. The one on the sample rate keeps
// the upper cutoff bound above 10 Hz, as std::clamp requires. All three fields must be set before
// SetCutoff reads them.
SoundFilter::SoundFilter(Kind kind, float cutoff, float q, int sampleRate)
    : kind_(kind), q_(std::max(q, 0.05f)), sampleRate_(std::max(sampleRate, 1000)) {
    SetCutoff(cutoff);
}

void SoundFilter::SetCutoff(float cutoff) {
    const double nyquist = 0.5 * double(sampleRate_);
    // At 48000 Hz the cutoff stays within 10..23520.
    const double f = std::clamp(double(cutoff), 10.0, nyquist * 0.98);
    const double w = 2.0 * 3.141592653589793 * f / double(sampleRate_);
    const double cosW = std::cos(w), alpha = std::sin(w) / (2.0 * double(q_));
    double b0 = 0, b1 = 0, b2 = 0;
    switch (kind_) {
        case Kind::LowPass: b0 = b2 = (1.0 - cosW) / 2.0, b1 = 1.0 - cosW; break;
        case Kind::HighPass: b0 = b2 = (1.0 + cosW) / 2.0, b1 = -(1.0 + cosW); break;
        case Kind::BandPass: b0 = alpha, b1 = 0.0, b2 = -alpha; break;  // 0 dB at the centre
    }
    const double a0 = 1.0 + alpha;
    // Dividing by a0 here spares Process a division per sample.
    b0_ = float(b0 / a0), b1_ = float(b1 / a0), b2_ = float(b2 / a0);
    a1_ = float(-2.0 * cosW / a0), a2_ = float((1.0 - alpha) / a0);
}

// The output depends on the last two inputs and outputs, so samples must come in order and
// separate sounds need separate filters.
float SoundFilter::Process(float x) {
    float y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_, x1_ = x;
    y2_ = y1_, y1_ = y;
    return y;
}

void SoundFilter::Run(std::vector<float>& samples) {
    for (float& s : samples) s = Process(s);
}

void SoundFilter::RunLooped(std::vector<float>& period) {
    // The results are dropped; this pass only fills the filter's memory with the end of the
    // period.
    for (float s : period) Process(s);
    Run(period);
}

}  // namespace wm
