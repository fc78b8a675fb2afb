// Audio sources on the null device: clip clocks, end of clips, loop, pause, mute, stop, destroy.
#include <gtest/gtest.h>

#include "AudioFixture.h"
#include "engine/store/LogCapture.h"

namespace wm::test {
namespace {

using AudioSourceTest = AudioFixture;

// Drives sources through Play, Pause, Stop and seeking, and moves their clocks only by stepping
// the engine. Results are read on two sides: the source's own state and time, and the voices and
// settings held by the null device. Most frame lengths are quarters of a second, which float holds
// exactly, so the expected times can be added up by hand.
TEST_F(AudioSourceTest, AClipStopsPlayingExactlyAtItsLength) {
    struct Case {
        float length, frame, pitch;
        int framesToEnd;
    };
    const Case cases[] = {
        {1.0f, 0.25f, 1.0f, 4},           // exact quarters
        {0.5f, 1.0f / 60.0f, 1.0f, 30},   // 60 Hz frames
        {0.3f, 0.1f, 1.0f, 3},            // frame times that float cannot hold exactly
        {1.0f, 0.25f, 2.0f, 2},           // double speed ends in half the time
        {2.0f, 1.0f / 30.0f, 0.5f, 120},  // half speed
    };
    for (auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.length << " s at " << c.frame << " s frames, pitch " << c.pitch);
        AudioSource* source = Source(Clip(c.length));
        source->pitch = c.pitch;
        source->Play();
        EXPECT_EQ(source->time(), 0.0f);
        // Stops one frame short of the end, so a clip that ends early fails here and one that ends
        // late fails after the next step.
        for (int f = 1; f < c.framesToEnd; ++f) {
            engine.Step(c.frame);
            ASSERT_TRUE(source->isPlaying()) << "frame " << f;
            EXPECT_NEAR(source->time(), f * c.frame * c.pitch, 1e-5);
        }
        // Rounding matters here: three frames of 0.1f add up to about 0.3000000045 in double, just
        // under 0.3f at about 0.3000000119. Without some tolerance the clip would need a fourth
        // frame.
        engine.Step(c.frame);
        EXPECT_FALSE(source->isPlaying());
        EXPECT_EQ(source->time(), 0.0f);
        EXPECT_EQ(device->activeVoices(), 0);
        engine.Destroy(source->node());
    }
}

TEST_F(AudioSourceTest, SoundRunsOnRealTimeWhateverTheTimeScale) {
    AudioSource* source = Source(Clip(1.0f));
    source->Play();
    // Scaled time now stands still, yet two frames of 0.25 s must still move the sound to 0.5 s.
    engine.time.timeScale = 0.0f;
    Frames(2, 0.25f);
    EXPECT_NEAR(source->time(), 0.5f, 1e-6);
}

TEST_F(AudioSourceTest, ALoopKeepsPlayingAndWrapsItsTime) {
    AudioSource* source = Source(Clip(1.0f));
    source->loop = true;
    source->Play();
    // 4 x 0.3 = 1.2 s, one turn of the 1 s clip plus 0.2 s.
    Frames(4, 0.3f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.2f, 1e-5);
    Frames(6, 0.3f);  // 3 s: three whole turns
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.0f, 1e-5);
    // Switched off, the loop plays out its current turn and ends.
    source->loop = false;
    // From 0.0 this reaches 0.9 s, still inside the turn; the next frame would reach 1.2 s and so
    // ends it.
    Frames(3, 0.3f);
    EXPECT_TRUE(source->isPlaying());
    engine.Step(0.3f);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, PauseHoldsTheTimeAndUnPauseGoesOn) {
    AudioSource* source = Source(Clip(1.0f));
    source->Play();
    Frames(2, 0.25f);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(source->isPaused());
    // 1.25 s pass, more than the whole clip, so a clock that still ran would have ended the sound.
    Frames(5, 0.25f);
    EXPECT_NEAR(source->time(), 0.5f, 1e-6);
    EXPECT_EQ(device->activeVoices(), 1);  // a paused source keeps its voice
    source->UnPause();
    engine.Step(0.25f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.75f, 1e-6);
    // 0.75 + 0.25 reaches the length exactly; the paused frames add nothing.
    engine.Step(0.25f);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, MuteSilencesButTheTimeRunsOn) {
    AudioSource* source = Source(Clip(1.0f));
    source->Play();
    engine.Step(0.25f);
    source->mute = true;
    Frames(2, 0.25f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.75f, 1e-6);
    EXPECT_EQ(device->settings(source->voice())->gain, 0.0f);
    source->mute = false;
    // A step of no length passes the new mute state on to the voice without moving the clock.
    engine.Step(0.0f);
    EXPECT_EQ(device->settings(source->voice())->gain, 1.0f);
    engine.Step(0.25f);
    EXPECT_FALSE(source->isPlaying());  // muting did not shift the end
}

TEST_F(AudioSourceTest, StopRewindsAndPlayStartsOver) {
    AudioSource* source = Source(Clip(1.0f));
    source->Play();
    Frames(2, 0.25f);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0f);
    EXPECT_EQ(device->activeVoices(), 0);
    source->Play();
    engine.Step(0.25f);
    EXPECT_NEAR(source->time(), 0.25f, 1e-6);
    source->Play();  // a restart
    EXPECT_EQ(source->time(), 0.0f);
    EXPECT_EQ(device->activeVoices(), 1);
    // A time set while stopped is where the next Play starts.
    source->Stop();
    // Stop has rewound to 0, so the seek must come after it; Play then keeps 0.5 and one frame
    // gives 0.75.
    source->SetTime(0.5f);
    source->Play();
    engine.Step(0.25f);
    EXPECT_NEAR(source->time(), 0.75f, 1e-6);
    source->SetTime(0.9f);  // seeking while playing
    // 0.9 + 0.25 = 1.15 s is past the end, which shows that the seek moved the playing voice too.
    engine.Step(0.25f);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, ADestroyedOrDeactivatedSourceStopsAndFreesItsVoice) {
    AudioSource* doomed = Source(Clip(5.0f), "doomed");
    AudioSource* hidden = Source(Clip(5.0f), "hidden");
    AudioSource* kept = Source(Clip(5.0f), "kept");
    for (auto* s : {doomed, hidden, kept}) s->Play();
    EXPECT_EQ(device->activeVoices(), 3);
    // The Ref turns false when its source is destroyed. The raw pointer does not, so doomed must
    // not be used after the next step.
    Ref<AudioSource> doomedRef(doomed);
    engine.Destroy(doomed->node());
    EXPECT_TRUE(doomed->isPlaying());  // destroys take effect at the end of the frame
    engine.Step(0.25f);
    EXPECT_FALSE(doomedRef);
    EXPECT_EQ(device->activeVoices(), 2);
    // Unlike Destroy, this works at once: the voice is free with no step in between.
    hidden->node()->SetActive(false);
    EXPECT_FALSE(hidden->isPlaying());
    EXPECT_EQ(device->activeVoices(), 1);
    // The system's own count must agree with the device's, or a source would still be booked on a
    // freed voice.
    EXPECT_EQ(audio->voicedSources(), 1);
    engine.Step(0.25f);
    EXPECT_TRUE(kept->isPlaying());
    EXPECT_NEAR(kept->time(), 0.5f, 1e-6);
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsEachInstanceButNotTheTemplate) {
    // The template stands outside the scene, so setting playOnAwake on it starts nothing.
    Node templ("coin");
    auto* original = templ.AddComponent<AudioSource>();
    original->SetClip(Clip(1.0f, "coin"));
    original->playOnAwake = true;
    original->loop = true;
    original->volume = 0.5f;
    EXPECT_FALSE(original->isPlaying());
    // The copy plays as soon as Instantiate returns, before any step, and takes the one voice in
    // use.
    Node* copy = scene.Instantiate(templ);
    auto* played = copy->GetComponent<AudioSource>();
    EXPECT_TRUE(played->isPlaying());
    EXPECT_TRUE(played->loop);
    EXPECT_EQ(played->volume, 0.5f);
    EXPECT_EQ(played->clip()->name(), "coin");
    EXPECT_FALSE(original->isPlaying());
    EXPECT_EQ(device->activeVoices(), 1);
}

TEST_F(AudioSourceTest, TheAppInTheBackgroundHoldsEverySound) {
    AudioSource* source = Source(Clip(1.0f));
    source->Play();
    engine.Step(0.25f);
    engine.Pause(true);
    // These 0.75 s would carry the sound from 0.25 to its end at 1.0 if the engine's pause did not
    // hold it.
    Frames(3, 0.25f);
    EXPECT_NEAR(source->time(), 0.25f, 1e-6);
    engine.Pause(false);
    engine.Step(0.25f);
    EXPECT_NEAR(source->time(), 0.5f, 1e-6);
}

TEST_F(AudioSourceTest, BadPlaysAreLoggedAndPlayNothing) {
    // One capture serves the whole test, so each count also looks for the name of its source.
    LogCapture log;
    AudioSource* noClip = Source(nullptr, "noClip");
    noClip->Play();
    EXPECT_FALSE(noClip->isPlaying());
    EXPECT_EQ(log.Count(LogLevel::Error, {"'noClip'", "without a clip"}), 1) << log.Dump();
    AudioSource* inactive = Source(Clip(1.0f), "inactive");
    inactive->node()->SetActive(false);
    inactive->Play();
    EXPECT_FALSE(inactive->isPlaying());
    EXPECT_EQ(log.Count(LogLevel::Warning, {"'inactive'", "inactive source"}), 1) << log.Dump();
    // A single voice makes the second Play fail. The new system is built before the assignment
    // destroys the old one, so the old one's teardown must leave the new one working, or first
    // could not play.
    audio = MakeSystem(1);
    AudioSource* first = Source(Clip(1.0f), "first");
    AudioSource* second = Source(Clip(1.0f), "second");
    first->Play();
    second->Play();
    EXPECT_TRUE(first->isPlaying());
    EXPECT_FALSE(second->isPlaying());
    EXPECT_EQ(log.Count(LogLevel::Warning, {"'second'", "busy"}), 1) << log.Dump();
}

TEST_F(AudioSourceTest, SourcesOutliveTheirAudioSystemSafely) {
    AudioSource* source = Source(Clip(1.0f));
    source->Play();
    // Ends the system while a voice is in use. The device went with it, so from here on the test
    // asks only the source.
    audio.reset();
    EXPECT_FALSE(source->isPlaying());
    LogCapture log;
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(log.Count(LogLevel::Error, {"no audio system"}), 1) << log.Dump();
    // Has no check of its own: it only has to return with no system to talk to.
    source->Stop();
}

}  // namespace
}  // namespace wm::test
