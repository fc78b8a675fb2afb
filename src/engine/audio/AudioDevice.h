// AudioDevice: what plays the sound. Sources reach it only through the audio system, which hands
// it one voice per playing source and the voice's final mix every frame. The null device keeps
// time headless; the SDL2_mixer device implements the same calls.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace wm {

// A playing clip on the device; 0 is no voice. Ids are never reused while a source could hold one.
using VoiceId = std::uint32_t;

// Everything a device needs to render a voice, already combined by the audio system.
struct VoiceSettings {
    float gain = 1.0f;   // 0..1: volume, mute, distance and master volume together
    float pan = 0.0f;    // -1 full left, 0 centre, +1 full right
    float pitch = 1.0f;  // playback speed, 0..3; 1 is normal
    bool loop = false;
    bool operator==(const VoiceSettings&) const = default;
};

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual std::string_view name() const = 0;
    // Whether anything is heard: false for the null device, which only keeps time, so callers
    // need not load samples for it.
    virtual bool audible() const = 0;
    // Converts a clip to the device's own format ahead of its first play, so that first play
    // costs a frame nothing; start-up work. Nothing to do by default.
    virtual void Prepare(const std::shared_ptr<const AudioClip>& clip) { (void)clip; }

    // Starts `clip` at `startSeconds` on a new voice; 0 when every voice is busy.
    virtual VoiceId Start(std::shared_ptr<const AudioClip> clip, double startSeconds,
                          const VoiceSettings& settings) = 0;
    // Stops the voice and frees it; the id is dead afterwards.
    virtual void Release(VoiceId voice) = 0;
    virtual void SetPaused(VoiceId voice, bool paused) = 0;
    virtual void Apply(VoiceId voice, const VoiceSettings& settings) = 0;
    virtual void Seek(VoiceId voice, double seconds) = 0;
    // Seconds into the clip.
    virtual double Time(VoiceId voice) const = 0;
    // True once a non-looping voice has played to the end (it stays allocated until released).
    virtual bool Finished(VoiceId voice) const = 0;

    // Once a frame, with the real (unscaled) seconds since the last frame.
    virtual void Advance(double unscaledSeconds) = 0;
    // Holds every voice while the app is in the background.
    virtual void SetAllPaused(bool paused) = 0;
    virtual int activeVoices() const = 0;
};

}  // namespace wm
