// The SDL2_mixer device on SDL's silent "dummy" output: voices keep exact clocks, end, loop and
// pause; with no usable output it says so in one line and opens nothing.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/MixerAudioDevice.h"
#include "engine/audio/SoundSynth.h"
#include "engine/store/LogCapture.h"

namespace wm {
namespace {

// Plays short synthesized tones on the mixer device and compares its voice clocks with times
// worked out by hand. Advance is told how many seconds to move, so the checks need no waiting. The
// driver is picked through an environment variable, which has to be set before Open and is cleared
// again for later tests.
std::shared_ptr<const AudioClip> Beep(float seconds) {
    SoundSynth synth(22050);
    return synth.Clip("beep", synth.Tone(SoundSynth::Wave::Sine, 660.0f, seconds, {}, 0.5f));
}

TEST(MixerAudioDeviceTest, VoicesPlayToTheirEndLoopAndPause) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto device = MixerAudioDevice::Open();
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(device->name(), "SDL2_mixer");
    EXPECT_TRUE(device->audible());
    VoiceSettings once;
    VoiceId a = device->Start(Beep(0.5f), 0.0, once);
    ASSERT_NE(a, 0u);
    VoiceSettings looped;
    looped.loop = true;
    looped.pitch = 2.0f;
    VoiceId b = device->Start(Beep(0.5f), 0.1, looped);
    ASSERT_NE(b, 0u);
    EXPECT_EQ(device->activeVoices(), 2);

    device->Advance(0.25);
    EXPECT_NEAR(device->Time(a), 0.25, 1e-9);
    EXPECT_NEAR(device->Time(b), 0.1, 1e-9) << "0.1 + 0.5 s of clip at double speed wraps to 0.1";
    device->SetPaused(a, true);
    // Only a is held; b runs on by 0.2 s of clip at double speed.
    device->Advance(0.1);
    EXPECT_NEAR(device->Time(a), 0.25, 1e-9);
    device->SetPaused(a, false);
    // a reaches 0.25 + 0.3 = 0.55 s, past its 0.5 s end, while b loops and so never finishes.
    device->Advance(0.3);
    EXPECT_TRUE(device->Finished(a));
    EXPECT_FALSE(device->Finished(b));
    device->Release(a);
    device->Release(b);
    EXPECT_EQ(device->activeVoices(), 0);
    unsetenv("SDL_AUDIODRIVER");
}

TEST(MixerAudioDeviceTest, NoOutputIsOneLineAndNoDevice) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    test::LogCapture log;
    EXPECT_EQ(MixerAudioDevice::Open(), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Warning, {"no audio device"}), 1) << log.Dump();
    // Counts every captured line, so a second message of any wording fails the test.
    EXPECT_EQ(log.lines.size(), 1u) << log.Dump();
    unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace wm
