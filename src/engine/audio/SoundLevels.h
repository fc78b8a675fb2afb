// SoundLevels: measuring and setting the level of synthesized sound, and turning it into the
// 16-bit samples the game ships.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace wm {

class SoundLevels {
public:
    // Largest magnitude, 0..; 1 is full scale.
    static float Peak(std::span<const float> samples);
    // Root mean square, 0..1 for sound within full scale.
    static float Rms(std::span<const float> samples);
    // Decibels relative to full scale: 20 log10(level); -3 dBFS is about 0.708.
    static float ToDecibels(float level);
    static float FromDecibels(float decibels);
    // Scales the samples so that their peak sits at `decibels` (normally -3 for effects); silence
    // stays silent.
    static void NormalizePeak(std::vector<float>& samples, float decibels);
    // Rounds to 16 bits, clamping anything beyond full scale to ±32767.
    static std::vector<std::int16_t> ToPcm16(std::span<const float> samples);
};

}  // namespace wm
