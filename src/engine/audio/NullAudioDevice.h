// NullAudioDevice: plays nothing but keeps every voice's clock exactly, for headless runs and tests.
#pragma once

#include <vector>

#include "engine/audio/AudioDevice.h"

namespace wm {

class NullAudioDevice : public AudioDevice {
public:
    // Voices that can play at once; normal 64.
    explicit NullAudioDevice(int maxVoices = 64);

    std::string_view name() const override { return "null"; }
    bool audible() const override { return false; }
    VoiceId Start(std::shared_ptr<const AudioClip> clip, double startSeconds, const VoiceSettings& settings) override;
    void Release(VoiceId voice) override;
    void SetPaused(VoiceId voice, bool paused) override;
    void Apply(VoiceId voice, const VoiceSettings& settings) override;
    void Seek(VoiceId voice, double seconds) override;
    double Time(VoiceId voice) const override;
    bool Finished(VoiceId voice) const override;
    // Playing voices move on by seconds times pitch; a clip ends at its length or wraps when looping.
    void Advance(double unscaledSeconds) override;
    void SetAllPaused(bool paused) override { allPaused_ = paused; }
    int activeVoices() const override { return active_; }

    // What a voice was last told, for tests; null for a dead id.
    const VoiceSettings* settings(VoiceId voice) const;

    // Frame times carry float rounding; a clip within this of its end has ended. Seconds.
    static constexpr double kEndSlack = 1e-6;

private:
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        VoiceSettings settings;
        double time = 0.0;
        std::uint16_t generation = 0;
        bool used = false;
        bool paused = false;
        bool finished = false;
    };
    Voice* Find(VoiceId voice);
    const Voice* Find(VoiceId voice) const;
    static void Move(Voice& v, double seconds);

    std::vector<Voice> voices_;
    int active_ = 0;
    bool allPaused_ = false;
};

}  // namespace wm
