// SoundLevels: peak, RMS, normalising and 16-bit conversion.
#include "engine/audio/SoundLevels.h"

#include <algorithm>
#include <cmath>

namespace wm {

// Returns 0 for no samples. NaN samples are passed over, because std::max keeps its first argument
// when the comparison fails.
float SoundLevels::Peak(std::span<const float> samples) {
    float peak = 0.0f;
    for (float s : samples) peak = std::max(peak, std::abs(s));
    return peak;
}

float SoundLevels::Rms(std::span<const float> samples) {
    if (samples.empty()) return 0.0f;
    // Summed in double, so small squares are not lost in a long sound.
    double sum = 0.0;
    for (float s : samples) sum += double(s) * double(s);
    return float(std::sqrt(sum / double(samples.size())));
}

// Half of full scale gives about -6.02. Zero and below give minus infinity.
float SoundLevels::ToDecibels(float level) { return level > 0.0f ? 20.0f * std::log10(level) : -INFINITY; }

float SoundLevels::FromDecibels(float decibels) { return std::pow(10.0f, decibels / 20.0f); }

void SoundLevels::NormalizePeak(std::vector<float>& samples, float decibels) {
    const float peak = Peak(samples);
    if (!(peak > 0.0f) || !std::isfinite(peak)) return;
    // A peak of 0.5 brought to -3 dB needs a gain of about 0.708 / 0.5 = 1.416.
    const float gain = FromDecibels(decibels) / peak;
    for (float& s : samples) s *= gain;
}

std::vector<std::int16_t> SoundLevels::ToPcm16(std::span<const float> samples) {
    std::vector<std::int16_t> out(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // NaN becomes silence, because clamping would let it through to the integer conversion.
        float s = std::isnan(samples[i]) ? 0.0f : std::clamp(samples[i], -1.0f, 1.0f);
        // Scaling by 32767 keeps both directions equal: -1 becomes -32767, and 0.5 becomes 16384.
        out[i] = std::int16_t(std::lround(s * 32767.0f));
    }
    return out;
}

}  // namespace wm
