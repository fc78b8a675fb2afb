// SoundController through the manager and the frame loop: fades, the finished watcher, pause.
#include <gtest/gtest.h>

#include "SoundFixture.h"
#include "engine/ui/Button.h"
#include "audio/AudioEffect.h"
#include "audio/ButtonAudio.h"

namespace wm::test {
namespace {

TEST_F(SoundFixture, FadeInRisesFromSilenceToFullVolumeOverTweenTime) {
    CreateManager();
    SoundController* star = mgr->PlaySound(kStar, {}, true);
    EXPECT_FLOAT_EQ(star->Volume(), 0.0f);
    EXPECT_TRUE(star->IsPlaying());
    Seconds(0.5);
    EXPECT_NEAR(star->Volume(), 0.8f * 0.75f, 0.02f);  // the default ease, OutQuad, is 3/4 up at half time
    Seconds(0.5);
    EXPECT_FLOAT_EQ(star->Volume(), 0.8f);
    EXPECT_FALSE(star->tweenVolume.IsAlive());
}

// The superstar's tune when its show ends: it fades to silence over tweenTime, loops on silently,
// and the next show's play restarts it at full volume.
TEST_F(SoundFixture, StopWithFadeSilencesAndTheNextPlayRestartsAtFullVolume) {
    CreateManager();
    SoundController* star = mgr->PlaySound(kStar);
    Seconds(2.0);
    mgr->StopSound(kStar, true);
    Seconds(0.5);
    EXPECT_GT(star->Volume(), 0.0f);
    EXPECT_LT(star->Volume(), 0.8f);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(star->Volume(), 0.0f);
    Seconds(10.0);
    EXPECT_TRUE(star->IsPlaying());  // it loops: silent, for good

    mgr->StopSound(kStar, true);
    Seconds(0.25);  // a fade still under way does not pull the restarted tune back down
    EXPECT_EQ(mgr->PlaySound(kStar), star);
    EXPECT_FLOAT_EQ(Time(star), 0.0f);
    EXPECT_FLOAT_EQ(star->Volume(), 0.8f);
    Seconds(1.0);
    EXPECT_FLOAT_EQ(star->Volume(), 0.8f);
}

TEST_F(SoundFixture, TweenTimeSetsTheFadeLength) {
    CreateManager();
    SoundController* star = mgr->PlaySound(kStar);
    star->tweenTime = 0.25f;
    star->FadeMin(0.2f);
    Seconds(0.25);
    EXPECT_FLOAT_EQ(star->Volume(), 0.2f);
    star->FadeMax();
    Seconds(0.25);
    EXPECT_FLOAT_EQ(star->Volume(), 0.8f);
}

struct WatchCase {
    const char* name;
    int id;
    float pauseAt;    // seconds after the play; < 0 never
    float resumeAt;   // seconds after the play; < 0 never
    float stopAt;     // seconds after the play; < 0 never
    float doneAt;     // when the callback is due; < 0 never within the run
};
void PrintTo(const WatchCase& c, std::ostream* os) { *os << c.name; }

class Watcher : public SoundFixture, public ::testing::WithParamInterface<WatchCase> {};

// The callback runs once, from the frame loop, in the frame the sound is over, never earlier.
TEST_P(Watcher, CallsBackOnceWhenTheSoundIsOver) {
    const WatchCase& c = GetParam();
    CreateManager();
    int calls = 0;
    double calledAt = -1.0;
    double start = engine.time.unscaledTime;
    SoundController* player = mgr->PlaySound(c.id, [&] {
        ++calls;
        calledAt = engine.time.unscaledTime - start;
    });
    ASSERT_NE(player, nullptr);
    Frames(1);
    EXPECT_EQ(calls, 0);
    const double frame = 1.0 / 60.0;
    for (int i = 0; i < 6 * 60; ++i) {
        double t = engine.time.unscaledTime - start;
        if (c.pauseAt >= 0 && std::abs(t - c.pauseAt) < frame / 2) player->Pause();
        if (c.resumeAt >= 0 && std::abs(t - c.resumeAt) < frame / 2) player->UnPause();
        if (c.stopAt >= 0 && std::abs(t - c.stopAt) < frame / 2) player->Stop();
        Frames(1);
    }
    if (c.doneAt < 0) {
        EXPECT_EQ(calls, 0);
        return;
    }
    EXPECT_EQ(calls, 1);
    EXPECT_GE(calledAt, c.doneAt - 1e-4);
    EXPECT_LE(calledAt, c.doneAt + frame + 0.011);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Watcher,
    ::testing::Values(WatchCase{"EndOfClip", kCoin, -1, -1, -1, 0.5f},
                      WatchCase{"PauseHoldsItBack", kCoin, 0.25f, 1.25f, -1, 1.5f},
                      WatchCase{"StopEndsIt", kCoin, -1, -1, 0.1f, 0.1f},
                      WatchCase{"StoppedWhilePaused", kCoin, 0.1f, -1, 0.3f, 0.3f},
                      WatchCase{"LoopNeverEnds", kStar, -1, -1, -1, -1},
                      WatchCase{"StoppedLoop", kStar, -1, -1, 2.0f, 2.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SoundFixture, WatcherRunsOnRealTimeAndDiesWithItsPlayer) {
    CreateManager();
    int done = 0;
    engine.time.timeScale = 0.0f;  // a paused game: the sound still ends and says so
    mgr->PlaySound(kCoin, [&] { ++done; });
    Seconds(1.0);
    EXPECT_EQ(done, 1);
    engine.time.timeScale = 1.0f;

    int removed = 0;
    SoundController* click = mgr->PlaySound(kClick, [&] { ++removed; });
    mgr->RemoveSound(kClick, click);
    Seconds(1.0);
    EXPECT_EQ(removed, 0);
    mgr->PlaySound(kGold);  // no callback at all is fine
    Seconds(1.0);
}

TEST_F(SoundFixture, RestartedPlayerCallsEachPlaysCallbackOnceAtTheEnd) {
    CreateManager();
    int first = 0, second = 0;
    SoundController* player = mgr->PlaySound(kCoin, [&] { ++first; });
    Seconds(0.25);
    EXPECT_EQ(mgr->PlaySound(kCoin, [&] { ++second; }), player);
    Seconds(0.2);
    EXPECT_EQ(first + second, 0);
    Seconds(0.4);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

// Gold paid every frame keeps the pool's first player restarting: it must not gather a watcher
// per play, and every play's callback still runs once the sounds are over.
TEST_F(SoundFixture, BurstOnABusyPoolKeepsOneWatcherPerPlayer) {
    CreateManager();
    Frames(1);
    const int pool[] = {kGold};
    mgr->Pool(pool);
    int done = 0;
    for (int i = 0; i < 300; ++i) {
        mgr->PlaySound(kGold, [&] { ++done; });
        Frames(1);
        ASSERT_LE(TweenManager::Get().delayedCallCount(), 3) << "frame " << i;
    }
    EXPECT_EQ(mgr->PoolSize(kGold), 3);
    EXPECT_LT(done, 300);
    Seconds(1.0);
    EXPECT_EQ(done, 300);
    EXPECT_EQ(TweenManager::Get().delayedCallCount(), 0);
}

TEST_F(SoundFixture, ButtonAudioPlaysItsSoundOnEveryClick) {
    CreateManager();
    Node* node = scene.CreateNode("btnBuy");
    node->SetActive(false);
    auto* button = node->AddComponent<Button>();
    node->AddComponent<ButtonAudio>()->soundId = kCoin;
    node->SetActive(true);
    Frames(1);
    button->onClick.Invoke();
    SoundController* click = mgr->GetSound(kCoin);
    ASSERT_NE(click, nullptr);
    EXPECT_TRUE(click->IsPlaying());
    Seconds(1.0);
    button->onClick.Invoke();
    EXPECT_TRUE(click->IsPlaying());
    EXPECT_EQ(mgr->PoolSize(kCoin), 1);
}

TEST_F(SoundFixture, AudioEffectOnlyCountsItsDelayDown) {
    CreateManager();
    auto* effect = scene.CreateNode("fx")->AddComponent<AudioEffect>();
    effect->delayTime = 0.5f;
    effect->soundId = kCoin;
    Frames(1);
    float before = effect->delayTime;
    EXPECT_LE(before, 0.5f);
    Seconds(1.0);
    EXPECT_NEAR(effect->delayTime, before - 1.0f, 1e-4f);  // and on below zero
    EXPECT_EQ(mgr->GetSound(kCoin), nullptr);
}

}  // namespace
}  // namespace wm::test
