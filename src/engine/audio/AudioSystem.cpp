// The audio system: device clock, end of clips, and the per-frame mix of playing sources.
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"

namespace wm {
namespace {

// Live systems in order of construction; the newest is the current one.
std::vector<AudioSystem*>& Live() {
    // Being local to the function, the list is built on first use, so a system constructed early
    // in the program still finds it ready.
    static std::vector<AudioSystem*> live;
    return live;
}

// NaN becomes lo. std::clamp would hand it back unchanged, since comparisons with NaN are false,
// and it would reach the device as a gain or pitch.
float Clamp(float v, float lo, float hi) { return std::isnan(v) ? lo : std::clamp(v, lo, hi); }

}  // namespace

AudioSystem::AudioSystem(Engine& engine, std::unique_ptr<AudioDevice> device)
    : engine_(engine), device_(std::move(device)) {
    if (!device_) {
        Log::Error("AudioSystem: no device given; expected one, playing on the null device");
        device_ = std::make_unique<NullAudioDevice>();
    }
    Live().push_back(this);
    engine_.AddSystem(this);
}

// Leaves the frame loop first and detaches its sources while the device still exists, since End
// releases voices through it. Erasing by value from the live list lets systems be destroyed in any
// order.
AudioSystem::~AudioSystem() {
    engine_.RemoveSystem(this);
    while (!sources_.empty()) sources_.back()->Detach();
    std::erase(Live(), this);
}

AudioSystem* AudioSystem::Current() { return Live().empty() ? nullptr : Live().back(); }

bool AudioSystem::Begin(AudioSource& source, double startSeconds) {
    // A restart gives its old voice back before asking for a new one, so it can succeed even when
    // the device is full.
    if (source.voice_) device_->Release(source.voice_);
    // A source may start at any point between two mixes, so the listener's pose is read anew for
    // the first settings.
    RefreshListener();
    VoiceSettings settings = SettingsFor(source);
    source.voice_ = device_->Start(source.clip_, startSeconds, settings);
    if (!source.voice_) {
        // A restart that found no voice is still listed from its earlier play and has to be taken
        // out. A source that was not playing has slot -1 and needs no clean-up.
        if (source.slot_ >= 0) End(source);
        return false;
    }
    source.applied_ = settings;
    if (source.slot_ < 0) {
        source.slot_ = int(sources_.size());
        source.system_ = this;
        sources_.push_back(&source);
    }
    return true;
}

// Removes in constant time by moving the last source into the gap: with A, B, C listed, ending B
// puts C in slot 1 and shortens the list to two. When the source is itself the last, the moves
// write it onto itself, so its slot is set to -1 only afterwards.
void AudioSystem::End(AudioSource& source) {
    if (source.voice_) device_->Release(source.voice_);
    source.voice_ = 0;
    if (source.slot_ >= 0) {
        AudioSource* last = sources_.back();
        sources_[std::size_t(source.slot_)] = last;
        last->slot_ = source.slot_;
        sources_.pop_back();
    }
    source.slot_ = -1;
    source.system_ = nullptr;
}

void AudioSystem::BeforeUpdate(Engine& engine) {
    if (appPaused_) return;
    device_->Advance(double(engine.time.unscaledDeltaTime));
    // Backwards, so the swap-removal of an ended source only moves one already looked at.
    for (std::size_t i = sources_.size(); i-- > 0;) {
        AudioSource* source = sources_[i];
        if (device_->Finished(source->voice_)) source->Detach();
    }
}

void AudioSystem::EndOfFrame(Engine&) {
    RefreshListener();
    for (AudioSource* source : sources_) {
        VoiceSettings settings = SettingsFor(*source);
        // applied_ holds what the device was last told, so an unchanged source costs a comparison
        // and no device call.
        if (settings == source->applied_) continue;
        device_->Apply(source->voice_, settings);
        source->applied_ = settings;
    }
}

void AudioSystem::OnPause(Engine&, bool paused) {
    appPaused_ = paused;
    device_->SetAllPaused(paused);
}

void AudioSystem::RefreshListener() {
    AudioListener* listener = AudioListener::Main();
    hasListener_ = listener != nullptr;
    if (!listener) return;
    listener_.position = listener->node()->position();
    listener_.right = listener->node()->right();
}

VoiceSettings AudioSystem::SettingsFor(const AudioSource& source) {
    VoiceSettings s;
    // Both factors are clamped before they are multiplied: volume 2 with master volume 0.5 gives
    // 0.5, not 1.
    s.gain = source.mute ? 0.0f : Clamp(source.volume, 0.0f, 1.0f) * Clamp(masterVolume, 0.0f, 1.0f);
    s.pitch = Clamp(source.pitch, 0.0f, 3.0f);
    s.loop = source.loop;
    // A source without blend or without a node skips the spatial mix and keeps the default pan.
    if (source.spatialBlend <= 0.0f || !source.node()) return s;
    if (!hasListener_) {
        if (!warnedNoListener_)
            Log::Warning("AudioSystem: no AudioListener in any scene; positional sounds play unattenuated");
        warnedNoListener_ = true;
        return s;
    }
    SpatialMix mix = AudioSpatial::Mix(listener_, source.node()->position(), source.spatialBlend, source.minDistance,
                                       source.maxDistance, source.rolloffMode);
    // Distance scales the gain already computed, so a muted source stays at 0 at any distance.
    s.gain *= mix.gain;
    s.pan = mix.pan;
    return s;
}

}  // namespace wm
