// WavFile: RIFF WAVE files of 16-bit PCM, the format the game's sounds ship in, written by the
// sound generator at build time and read back at start-up.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace wm {

struct WavData {
    int channels = 1;     // 1 mono, 2 stereo
    int frequency = 0;    // Hz, normally 48000
    std::vector<std::int16_t> samples;  // interleaved, left first in stereo

    // Sample frames per channel.
    std::size_t frames() const { return channels > 0 ? samples.size() / std::size_t(channels) : 0; }
    bool operator==(const WavData&) const = default;
};

class WavFile {
public:
    // The bytes of a canonical 44-byte-header file; channels 1 or 2 and a positive frequency.
    static std::vector<std::uint8_t> Encode(const WavData& data);
    // Reads 16-bit PCM mono or stereo, skipping chunks it does not need. Anything else (another
    // sample format, a truncated or inconsistent file) gives nothing and says why in `error`.
    static std::optional<WavData> Decode(std::span<const std::uint8_t> bytes, std::string& error);
};

}  // namespace wm
