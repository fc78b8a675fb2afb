// OggFile: decoding with stb_vorbis.
#include "engine/audio/OggFile.h"

#include <climits>
#include <cstdlib>

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

namespace wm {

// Decodes a whole Vorbis stream from memory in one call, checks its layout, and copies the samples
// into a vector so that the decoder's malloc'd buffer can be freed before returning.
std::optional<WavData> OggFile::Decode(std::span<const std::uint8_t> bytes, std::string& error) {
    // The decoder takes its length as an int, so a larger size would wrap in the cast below.
    if (bytes.size() > std::size_t(INT_MAX)) {
        error = "file too large";
        return std::nullopt;
    }
    int channels = 0, frequency = 0;
    short* samples = nullptr;
    const int frames = stb_vorbis_decode_memory(bytes.data(), int(bytes.size()), &channels, &frequency, &samples);
    if (frames < 0 || !samples) {
        error = "not an Ogg Vorbis stream, or a damaged one";
        std::free(samples);
        return std::nullopt;
    }
    if (channels < 1 || channels > 2 || frequency <= 0) {
        error = "Vorbis with " + std::to_string(channels) + " channels at " + std::to_string(frequency) +
                " Hz; only mono or stereo is played";
        std::free(samples);
        return std::nullopt;
    }
    WavData data;
    data.channels = channels;
    data.frequency = frequency;
    // The decoder counts frames per channel: 1000 stereo frames are 2000 interleaved samples.
    data.samples.assign(samples, samples + std::size_t(frames) * std::size_t(channels));
    std::free(samples);
    return data;
}

}  // namespace wm
