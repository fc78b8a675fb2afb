// Audio clips: length-only clips and PCM clips with their layout checked once.
#include "engine/audio/AudioClip.h"

#include <cmath>

#include "engine/core/Log.h"

namespace wm {

// Builds clips in two ways: the constructor takes a length alone, and the two factories build on
// it with a zero length, then overwrite that from the PCM layout. Each factory runs Check first,
// so SetLayout can divide by channels and frequency without meeting zero. A rejected length leaves
// length_ at 0, while a rejected layout yields no clip.
AudioClip::AudioClip(std::string name, float lengthSeconds) : name_(std::move(name)) {
    if (!std::isfinite(lengthSeconds) || lengthSeconds < 0.0f) {
        Log::Error("AudioClip '{}': length {} s; expected a finite length >= 0", name_, lengthSeconds);
        return;
    }
    length_ = lengthSeconds;
}

bool AudioClip::Check(const std::string& name, int channels, int frequency, std::size_t count) {
    if (channels != 1 && channels != 2) {
        Log::Error("AudioClip '{}': {} channels; expected 1 (mono) or 2 (stereo)", name, channels);
        return false;
    }
    if (frequency <= 0) {
        Log::Error("AudioClip '{}': frequency {} Hz; expected a positive rate such as 44100", name, frequency);
        return false;
    }
    // A stereo buffer of 5 samples leaves a remainder of 1 and is refused; an empty buffer passes
    // and becomes a zero-length clip that still reports hasSamples().
    if (count % std::size_t(channels) != 0) {
        Log::Error("AudioClip '{}': {} samples do not fill whole {}-channel frames", name, count, channels);
        return false;
    }
    return true;
}

void AudioClip::SetLayout(int channels, int frequency, std::size_t count) {
    channels_ = channels;
    frequency_ = frequency;
    // Two channels at 44100 Hz with 88200 samples give 44100 frames, hence 1 second.
    frames_ = int(count / std::size_t(channels));
    length_ = float(double(frames_) / double(frequency));
}

std::shared_ptr<AudioClip> AudioClip::FromPcm16(std::string name, int channels, int frequency,
                                                std::vector<std::int16_t> samples) {
    if (!Check(name, channels, frequency, samples.size())) return nullptr;
    auto clip = std::make_shared<AudioClip>(std::move(name), 0.0f);
    clip->SetLayout(channels, frequency, samples.size());
    clip->format_ = AudioSampleFormat::Int16;
    clip->pcm16_ = std::move(samples);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromFloat(std::string name, int channels, int frequency,
                                                std::vector<float> samples) {
    if (!Check(name, channels, frequency, samples.size())) return nullptr;
    auto clip = std::make_shared<AudioClip>(std::move(name), 0.0f);
    clip->SetLayout(channels, frequency, samples.size());
    clip->format_ = AudioSampleFormat::Float32;
    clip->pcmFloat_ = std::move(samples);
    return clip;
}

}  // namespace wm
