// AudioClip: a named sound with its length and, once loaded for a real device, its PCM samples.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace wm {

enum class AudioSampleFormat : std::uint8_t { None, Int16, Float32 };

class AudioClip {
public:
    // A clip known only by its length, which is all headless runs need. Seconds; a negative or
    // non-finite length is logged and read as 0.
    AudioClip(std::string name, float lengthSeconds);

    // Interleaved PCM, left sample first in stereo. Channels 1 or 2; frequency in Hz (normally
    // 44100 or 48000). Bad input is logged and gives null.
    static std::shared_ptr<AudioClip> FromPcm16(std::string name, int channels, int frequency,
                                                std::vector<std::int16_t> samples);
    static std::shared_ptr<AudioClip> FromFloat(std::string name, int channels, int frequency,
                                                std::vector<float> samples);

    const std::string& name() const { return name_; }
    // Seconds.
    float length() const { return length_; }
    bool hasSamples() const { return format_ != AudioSampleFormat::None; }
    AudioSampleFormat format() const { return format_; }
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }
    // Sample frames per channel (length times frequency).
    int samples() const { return frames_; }
    std::span<const std::int16_t> pcm16() const { return pcm16_; }
    std::span<const float> pcmFloat() const { return pcmFloat_; }

private:
    static bool Check(const std::string& name, int channels, int frequency, std::size_t count);
    void SetLayout(int channels, int frequency, std::size_t count);

    std::string name_;
    float length_ = 0.0f;
    AudioSampleFormat format_ = AudioSampleFormat::None;
    int channels_ = 0;
    int frequency_ = 0;
    int frames_ = 0;
    std::vector<std::int16_t> pcm16_;
    std::vector<float> pcmFloat_;
};

}  // namespace wm
