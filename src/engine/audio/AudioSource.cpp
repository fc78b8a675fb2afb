// Audio sources: play state and the calls game code makes; the system does the per-frame work.
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"

namespace wm {
namespace {

// Tracks whether a source is stopped, playing or paused and passes its calls on to the audio
// system and its device. Play asks the system for a voice through Begin, and Detach hands it back
// through End. While system_ is set, seeking and reading the time go to the device voice; without
// it, startTime_ holds the position for the next Play.
std::string NameOf(const Component& c) { return c.node() ? c.node()->Path() : std::string("(no node)"); }

}  // namespace

// The voice, system pointer, play state and start time keep their defaults, so the copy does not
// drive or release the original's voice.
AudioSource::AudioSource(const AudioSource& other)
    : Component(other),
      loop(other.loop),
      mute(other.mute),
      playOnAwake(other.playOnAwake),
      volume(other.volume),
      pitch(other.pitch),
      spatialBlend(other.spatialBlend),
      minDistance(other.minDistance),
      maxDistance(other.maxDistance),
      rolloffMode(other.rolloffMode),
      clip_(other.clip_) {}

AudioSource::~AudioSource() { Detach(); }

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    if (clip == clip_) return;
    Stop();
    clip_ = std::move(clip);
}

void AudioSource::Play() {
    if (!IsActiveAndEnabled()) {
        Log::Warning("AudioSource '{}': Play on an inactive source; expected it active and enabled", NameOf(*this));
        return;
    }
    if (!clip_) {
        Log::Error("AudioSource '{}': Play without a clip; expected a clip to be set", NameOf(*this));
        return;
    }
    AudioSystem* system = system_ ? system_ : AudioSystem::Current();
    if (!system) {
        Log::Error("AudioSource '{}': Play with no audio system running; expected one for this run", NameOf(*this));
        return;
    }
    // Reads the stored start time and clears it, so it serves a single Play: SetTime(2) on a
    // stopped 5 s clip starts the next Play at 2 s and the one after at 0.
    float start = std::exchange(startTime_, 0.0f);
    if (!system->Begin(*this, double(start))) {
        Log::Warning("AudioSource '{}': every voice of the '{}' device is busy; '{}' not played", NameOf(*this),
                     system->device().name(), clip_->name());
        state_ = State::Stopped;
        return;
    }
    state_ = State::Playing;
}

void AudioSource::Stop() {
    Detach();
    startTime_ = 0.0f;
}

void AudioSource::Detach() {
    if (system_) system_->End(*this);
    state_ = State::Stopped;
}

void AudioSource::Pause() {
    if (state_ != State::Playing) return;
    system_->device().SetPaused(voice_, true);
    state_ = State::Paused;
}

void AudioSource::UnPause() {
    if (state_ != State::Paused) return;
    system_->device().SetPaused(voice_, false);
    state_ = State::Playing;
}

float AudioSource::time() const { return system_ ? float(system_->device().Time(voice_)) : startTime_; }

void AudioSource::SetTime(float seconds) {
    if (std::isnan(seconds)) {
        Log::Error("AudioSource '{}': SetTime(NaN); expected seconds into the clip", NameOf(*this));
        return;
    }
    float length = clip_ ? clip_->length() : 0.0f;
    // With a 3 s clip, 5 becomes 3 and -1 becomes 0; without a clip the length is 0, so the result
    // is 0. NaN is refused earlier because the comparisons in clamp would let it through.
    float t = std::clamp(seconds, 0.0f, length);
    if (system_)
        system_->device().Seek(voice_, double(t));
    else
        startTime_ = t;
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip_) Play();
}

}  // namespace wm
