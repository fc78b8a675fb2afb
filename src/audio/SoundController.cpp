// SoundController: play, stop, pause and fades over one audio source.
#include "audio/SoundController.h"

#include <memory>
#include <utility>

#include "audio/SoundMgr.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/tween/TweenManager.h"

namespace wm {

// Drives one AudioSource through start, pause, stop and volume fades, and detects the end of a
// sound by polling. Play ends any running fade, lets Init restore the full volume, sets the mute
// from the matching switch, starts the source and hands the callback to Watch. One repeating check
// then waits until the sound neither plays nor is paused before it runs the gathered callbacks. A
// copy begins uninitialised, so its own Init looks up the AudioSource of its own node.
SoundController::SoundController(const SoundController& other)
    : Component(other),
      poolNum(other.poolNum),
      id(other.id),
      maxVolum(other.maxVolum),
      tweenTime(other.tweenTime),
      isBGM(other.isBGM),
      isLoop(other.isLoop) {}

bool SoundController::Init() {
    // Done once, since fades and positional play change volume and blend later; reading them again
    // could take a half-faded volume for the full one.
    if (!initialized_) {
        audio = node()->GetComponent<AudioSource>();
        if (!audio) {
            Log::Error("SoundController '{}' (sound {}): no AudioSource on its node; it stays silent",
                       node()->Path(), id);
            return false;
        }
        initialized_ = true;
        maxVolum = audio->volume;
        homeBlend_ = audio->spatialBlend;
        if (isBGM || isLoop) audio->loop = true;
    }
    if (!audio) return false;
    audio->volume = maxVolum;
    return true;
}

void SoundController::Play(TweenCallback action, bool fade) {
    // A fade still running from an earlier Stop(true) would pull the new sound back down.
    tweenVolume.Kill();
    if (Init()) {
        const SoundMgr* mgr = SoundMgr::Instance;
        bool switchOn = !mgr || (isBGM ? mgr->switchBGM : mgr->switchAudio);
        // Muted rather than skipped, so the sound still runs its length and the callback keeps its
        // usual time. Without a manager the switch counts as on.
        audio->mute = !switchOn;
        if (audio->isPlaying()) audio->Stop();
        IsPause = false;
        if (fade) {
            audio->volume = 0.0f;
            FadeMax();
        }
        audio->Play();
    }
    // Outside the Init test, so without an AudioSource the callback still runs, at the first
    // check.
    Watch(std::move(action));
}

void SoundController::Watch(TweenCallback action) {
    // A restart keeps the earlier callbacks: play with A, then with B before the end, and both run
    // once the second play ends.
    if (action) pending_.push_back(std::move(action));
    if (watcher_.IsAlive()) return;
    // Unscaled, as the sound itself is: a paused game clock does not hold a sound's end back.
    watcher_ = TweenManager::Get().InvokeRepeating(this, kWatchInterval, kWatchInterval, [this] { CheckFinished(); },
                                                   true);
}

void SoundController::CheckFinished() {
    if (IsPlaying() || IsPause) return;
    watcher_.Cancel();
    // A callback may play this sound again, which starts a fresh wait.
    std::vector<TweenCallback> actions = std::move(pending_);
    pending_.clear();
    for (TweenCallback& action : actions) action();
}

void SoundController::Stop(bool fade) {
    if (fade) {
        FadeMin(0.0f);
        return;
    }
    tweenVolume.Kill();
    // With the flag down, the next check takes the sound as ended, so an immediate stop also runs
    // the waiting callbacks.
    IsPause = false;
    if (audio) audio->Stop();
}

void SoundController::Pause() {
    IsPause = true;
    if (audio) audio->Pause();
}

void SoundController::UnPause() {
    IsPause = false;
    if (audio) audio->UnPause();
}

void SoundController::FadeMax() { FadeTo(maxVolum); }

void SoundController::FadeMin(float min) { FadeTo(min); }

void SoundController::FadeTo(float target) {
    tweenVolume.Kill();
    if (!audio) return;
    tweenVolume = TweenManager::Get()
                      .To<float>([this] { return Volume(); }, [this](float v) { SetVolume(v); }, target, tweenTime)
                      .SetLink(this)
                      .SetIgnoreTimeScale();
}

bool SoundController::Loop() const { return audio && audio->loop; }

void SoundController::SetLoop(bool loop) {
    if (audio) audio->loop = loop;
}

bool SoundController::IsPlaying() const { return audio && audio->isPlaying(); }

bool SoundController::IsMute() const { return audio && audio->mute; }

void SoundController::SetMute(bool mute) {
    if (audio) audio->mute = mute;
}

float SoundController::Volume() const { return audio ? audio->volume : 0.0f; }

void SoundController::SetVolume(float volume) {
    if (audio) audio->volume = volume;
}

}  // namespace wm
