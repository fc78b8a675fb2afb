// AudioSource: plays a clip from a node: play, stop, pause, loop, volume, mute, pitch and how
// positional it is. The audio system moves its clock and mixes it into the device each frame.
#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSpatial.h"
#include "engine/core/Component.h"

namespace wm {

class AudioSystem;

class AudioSource : public Component {
    WM_COMPONENT(AudioSource)
public:
    AudioSource() = default;
    // A copy (Instantiate) takes the clip and settings; it is not playing.
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

    // --- settings, read at the end of every frame (changes made during a frame apply at its end)
    bool loop = false;
    // Silences without stopping: the clip's time runs on.
    bool mute = false;
    // Plays each time the source becomes active and enabled.
    bool playOnAwake = false;
    // 0..1, clamped; 1 is the clip as recorded.
    float volume = 1.0f;
    // Playback speed 0..3, clamped; 1 normal, 2 twice as fast (and the clip ends in half the time).
    float pitch = 1.0f;
    // 0 plays the same everywhere, 1 fades and pans fully by position relative to the listener.
    float spatialBlend = 0.0f;
    // World units: full loudness within minDistance; the fade stops at maxDistance. Normal 1 and 500.
    float minDistance = 1.0f;
    float maxDistance = 500.0f;
    AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;

    const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
    // Changing the clip stops what is playing.
    void SetClip(std::shared_ptr<const AudioClip> clip);

    // Starts the clip from the beginning (or from a time set while stopped); restarts a playing one.
    void Play();
    // Stops and rewinds to 0.
    void Stop();
    // Holds playback where it is; UnPause goes on from there.
    void Pause();
    void UnPause();
    // True while the clip plays: false when stopped, paused, or once a non-looping clip has ended.
    bool isPlaying() const { return state_ == State::Playing; }
    bool isPaused() const { return state_ == State::Paused; }
    // Seconds into the clip; 0 when stopped. Setting it while playing seeks, clamped to the clip.
    float time() const;
    void SetTime(float seconds);
    // The device voice while playing or paused, 0 otherwise.
    VoiceId voice() const { return voice_; }

    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void OnDestroy() override { Stop(); }

private:
    friend class AudioSystem;
    enum class State : std::uint8_t { Stopped, Playing, Paused };

    // Called by the system when the device finished this source's clip, or when the system goes.
    void Detach();

    std::shared_ptr<const AudioClip> clip_;
    AudioSystem* system_ = nullptr;  // set while the source holds a voice
    VoiceId voice_ = 0;
    State state_ = State::Stopped;
    float startTime_ = 0.0f;
    VoiceSettings applied_;
    int slot_ = -1;  // index in the system's list of voiced sources
};

}  // namespace wm
