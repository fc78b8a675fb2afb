// SoundTrack: placing, panning, echoing and wrapping sounds on a buffer.
#include "SoundTrack.h"

#include <algorithm>
#include <cmath>

namespace wm::soundgen {

// Mixes sounds into one interleaved buffer whose length is fixed here. Add and Mix turn a time
// into a start frame and ask Land where each frame goes, so wrapping and cutting are decided in
// one place. The clamps guarantee at least one frame, which Land's modulo relies on, and one or
// two channels, which Add's indexing relies on.
SoundTrack::SoundTrack(int channels, int frames, int sampleRate, bool loop)
    : channels_(std::clamp(channels, 1, 2)),
      frames_(std::max(frames, 1)),
      sampleRate_(sampleRate),
      loop_(loop),
      samples_(std::size_t(channels_) * std::size_t(frames_), 0.0f) {}

long SoundTrack::Land(long start, long f) const {
    long at = start + f;
    // The remainder of a negative number is negative in C++, so the length is added and the modulo
    // taken again: on 100 frames, 250 lands on 50 and -30 on 70.
    if (loop_) return ((at % frames_) + frames_) % frames_;
    return at >= 0 && at < frames_ ? at : -1;
}

void SoundTrack::Add(std::span<const float> sound, double atSeconds, float gain, float pan) {
    const long start = std::lround(atSeconds * double(sampleRate_));
    const float angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0f) * 0.25f * 3.14159265f;
    // The factor of root two makes the centre neutral: pan 0 gives both sides 1.0 times the gain,
    // while pan -1 gives 1.41 and 0.
    const float sides[2] = {std::cos(angle) * 1.41421356f * gain, std::sin(angle) * 1.41421356f * gain};
    for (std::size_t i = 0; i < sound.size(); ++i) {
        const long at = Land(start, long(i));
        if (at < 0) {
            // Past the end nothing more can land, but a sound that starts before zero may still
            // reach the track, so that case only skips the frame.
            if (!loop_ && start + long(i) >= frames_) break;
            continue;
        }
        if (channels_ == 1) {
            samples_[std::size_t(at)] += sound[i] * gain;
        } else {
            samples_[std::size_t(at) * 2] += sound[i] * sides[0];
            samples_[std::size_t(at) * 2 + 1] += sound[i] * sides[1];
        }
    }
}

void SoundTrack::Mix(const SoundTrack& other, double delaySeconds, float gain, bool swapSides) {
    const long start = std::lround(delaySeconds * double(sampleRate_));
    const int channels = std::min(channels_, other.channels_);
    for (long f = 0; f < long(other.frames_); ++f) {
        const long at = Land(start, f);
        if (at < 0) continue;
        for (int c = 0; c < channels; ++c) {
            const int from = swapSides && channels == 2 ? 1 - c : c;
            samples_[std::size_t(at * channels_ + c)] += other.samples_[std::size_t(f * other.channels_ + from)] * gain;
        }
    }
}

}  // namespace wm::soundgen
