// SoundTrack: a fixed-length mono or stereo buffer that sounds are placed on by time, the mixing
// desk of the sound generator. A looping track wraps what runs past its end round to its start,
// so a note ringing over the seam carries on into the next pass and the loop has no click.
#pragma once

#include <span>
#include <vector>

namespace wm::soundgen {

class SoundTrack {
public:
    // Channels 1 or 2; frames at `sampleRate` Hz.
    SoundTrack(int channels, int frames, int sampleRate, bool loop);

    // Adds a mono sound from `atSeconds` on, scaled by `gain`; on a stereo track `pan` (-1 left,
    // +1 right) places it with equal power. Past the end it wraps on a loop and is cut otherwise.
    void Add(std::span<const float> sound, double atSeconds, float gain = 1.0f, float pan = 0.0f);
    // Adds another track of the same shape, `delaySeconds` later (an echo), its sides swapped
    // when `swapSides` (a ping-pong echo).
    void Mix(const SoundTrack& other, double delaySeconds = 0.0, float gain = 1.0f, bool swapSides = false);
    // Scales each frame by fn(seconds): a swell, a throb.
    template <class Fn> void Shape(Fn&& fn) {
        for (int f = 0; f < frames_; ++f) {
            const float g = fn(double(f) / double(sampleRate_));
            for (int c = 0; c < channels_; ++c) samples_[std::size_t(f * channels_ + c)] *= g;
        }
    }

    int channels() const { return channels_; }
    int frames() const { return frames_; }
    int sampleRate() const { return sampleRate_; }
    bool loop() const { return loop_; }
    double seconds() const { return double(frames_) / double(sampleRate_); }
    // Interleaved, left first.
    std::vector<float>& samples() { return samples_; }
    const std::vector<float>& samples() const { return samples_; }

private:
    // The frame a sound's frame `f` lands on when it starts at `start`; -1 when cut.
    long Land(long start, long f) const;

    int channels_;
    int frames_;
    int sampleRate_;
    bool loop_;
    std::vector<float> samples_;
};

}  // namespace wm::soundgen
