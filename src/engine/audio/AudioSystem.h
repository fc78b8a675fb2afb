// AudioSystem: drives the audio device from the frame loop.
//
// Each frame, before the updates, the device advances by the real frame time and sources whose
// clip ended stop; at the end of the frame every playing source's settings and position are mixed
// (volume, mute, master volume, distance and side to the listener) and handed to the device.
// Time scale does not slow sound. While the app is paused every voice holds.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSpatial.h"
#include "engine/core/Engine.h"

namespace wm {

class AudioSource;

class AudioSystem : public EngineSystem {
public:
    SystemSlot slot() const override { return SystemSlot::Audio; }
    // Takes the device (the null device when given none) and joins the engine's frame loop.
    // Destroy before the engine.
    AudioSystem(Engine& engine, std::unique_ptr<AudioDevice> device);
    // Stops every source that still plays and frees its voice.
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // The system sources play through: the last one constructed and not yet destroyed, or null.
    static AudioSystem* Current();

    AudioDevice& device() { return *device_; }
    // Scales every sound, 0..1; the game's overall volume.
    float masterVolume = 1.0f;
    // Sources holding a voice (playing or paused).
    int voicedSources() const { return int(sources_.size()); }

    void BeforeUpdate(Engine& engine) override;
    void EndOfFrame(Engine& engine) override;
    void OnPause(Engine& engine, bool paused) override;

private:
    friend class AudioSource;
    // Starts (or restarts) the source's clip; false when the device has no voice left.
    bool Begin(AudioSource& source, double startSeconds);
    // Frees the source's voice and drops it from the list.
    void End(AudioSource& source);
    VoiceSettings SettingsFor(const AudioSource& source);
    void RefreshListener();

    Engine& engine_;
    std::unique_ptr<AudioDevice> device_;
    std::vector<AudioSource*> sources_;
    ListenerPose listener_;
    bool hasListener_ = false;
    bool warnedNoListener_ = false;
    bool appPaused_ = false;
};

}  // namespace wm
