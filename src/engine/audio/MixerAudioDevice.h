// MixerAudioDevice: plays voices through SDL2_mixer, one mixer channel per voice, with gain and
// pan per channel. Clip clocks are kept exactly as the null device keeps them, so game logic
// sees the same times with or without a sound card; the mixer only makes them heard.
//
// Pitch is applied when a voice starts (the clip is resampled once per pitch step of 0.05 and
// cached); a pitch change while a voice plays takes effect on its next start.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/audio/NullAudioDevice.h"

struct Mix_Chunk;

namespace wm {

class MixerAudioDevice : public AudioDevice {
public:
    // Opens the default sound output; null after one logged line when none opens (CI, servers).
    static std::unique_ptr<MixerAudioDevice> Open(int maxVoices = 32);
    ~MixerAudioDevice() override;

    std::string_view name() const override { return "SDL2_mixer"; }
    bool audible() const override { return true; }
    // Resamples the clip to the device's rate and stereo at normal pitch, as its first play would.
    void Prepare(const std::shared_ptr<const AudioClip>& clip) override;
    VoiceId Start(std::shared_ptr<const AudioClip> clip, double startSeconds, const VoiceSettings& settings) override;
    void Release(VoiceId voice) override;
    void SetPaused(VoiceId voice, bool paused) override;
    void Apply(VoiceId voice, const VoiceSettings& settings) override;
    void Seek(VoiceId voice, double seconds) override;
    double Time(VoiceId voice) const override { return clocks_.Time(voice); }
    bool Finished(VoiceId voice) const override { return clocks_.Finished(voice); }
    void Advance(double unscaledSeconds) override;
    void SetAllPaused(bool paused) override;
    int activeVoices() const override { return clocks_.activeVoices(); }

    int frequency() const { return frequency_; }

private:
    struct Sound {
        std::vector<std::int16_t> pcm;  // interleaved stereo at the device rate
    };
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        const Sound* sound = nullptr;
        Mix_Chunk* chunk = nullptr;  // plays from the start offset; owned
        int channel = -1;
        bool loop = false;
        bool tail = false;    // playing the part after a looped start offset
        bool paused = false;  // paused on its own, not only with everything
    };
    MixerAudioDevice(int frequency, int channels);
    const Sound* SoundFor(const std::shared_ptr<const AudioClip>& clip, float pitch);
    void Play(Voice& voice, double fromSeconds, bool loop);
    void StopChannel(Voice& voice);
    void Mix(const Voice& voice, const VoiceSettings& settings);

    NullAudioDevice clocks_;
    int frequency_;
    std::unordered_map<VoiceId, Voice> voices_;
    std::map<std::pair<const AudioClip*, int>, Sound> sounds_;
    std::vector<std::shared_ptr<const AudioClip>> keepAlive_;
};

}  // namespace wm
