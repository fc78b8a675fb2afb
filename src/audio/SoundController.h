// SoundController: one reusable sound object: plays its AudioSource with fades, the player's
// switches and a finished callback.
#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/tween/DelayedCall.h"
#include "engine/tween/Tween.h"

namespace wm {

class SoundController : public Component {
    WM_COMPONENT(SoundController)
public:
    // The player of this sound; taken from the same node by the first Init.
    Ref<AudioSource> audio;
    // Copies SoundMgr::Pool makes of this template.
    int poolNum = 1;
    // Row of the SOUND table this template plays.
    int id = 0;
    // Full volume, 0..1; the first Init replaces it with the volume set on the audio source.
    float maxVolum = 1.0f;
    // Seconds a fade takes; usually 1.
    float tweenTime = 1.0f;
    // Music: kept in SoundMgr's music registry and follows the music switch.
    bool isBGM = false;
    bool isLoop = false;
    // The fade running on this sound, if any.
    Tween tweenVolume;
    // Set by Pause, cleared by UnPause (and by Play and an immediate Stop, which end a pause).
    bool IsPause = false;

    // Seconds between two looks of the finished watcher.
    static constexpr float kWatchInterval = 0.01f;

    SoundController() = default;
    // A copy (a pooled or played instance) takes the template's settings; what it plays, its
    // fade and its watchers belong to the original.
    SoundController(const SoundController& other);

    // First call: takes the node's AudioSource, keeps its volume as maxVolum and loops music and
    // looping sounds. Every call: volume back to maxVolum. False without an AudioSource.
    bool Init();

    // Starts from the beginning (a playing sound restarts), muted when its switch is off; with
    // `fade` it starts silent and fades in over tweenTime. `action` runs once, from the frame loop,
    // when the sound is neither playing nor paused any more.
    void Play(TweenCallback action = {}, bool fade = false);
    // With `fade` the volume falls to 0 over tweenTime and the sound plays on silently;
    // without, it stops at once.
    void Stop(bool fade = false);
    void Pause();
    void UnPause();
    // Fades from the current volume to maxVolum over tweenTime, replacing a running fade.
    void FadeMax();
    // The same toward `min` (0..1).
    void FadeMin(float min);

    // --- over the audio source (false / 0 before the first Init)
    bool Loop() const;
    void SetLoop(bool loop);
    bool IsPlaying() const;
    bool IsMute() const;
    void SetMute(bool mute);
    float Volume() const;
    void SetVolume(float volume);

    // The audio source's spatial blend as the template set it (read by the first Init), which a
    // player gets back when it leaves a positional parent.
    float homeBlend() const { return homeBlend_; }

private:
    void FadeTo(float target);
    void Watch(TweenCallback action);
    void CheckFinished();

    bool initialized_ = false;
    // One watcher per player, however often it restarts: a busy pool restarted every frame would
    // otherwise gather a watcher per play. Each play's callback waits here for the end.
    DelayedCall watcher_;
    std::vector<TweenCallback> pending_;
    float homeBlend_ = 0.0f;
};

}  // namespace wm
