// The effects and music switches (saved, applied to playing sounds at once and to the others when
// they next start) and muting around a video advertisement.
#include <gtest/gtest.h>

#include "SoundFixture.h"
#include "engine/store/PlayerPrefs.h"

namespace wm::test {
namespace {

TEST_F(SoundFixture, EffectsOffMutesNewEffectsAndOnUnmutesOnlyThosePlaying) {
    CreateManager();
    mgr->MuteAudio();
    ASSERT_FALSE(mgr->switchAudio);
    EXPECT_FALSE(timeLine->enabled());
    SoundController* coin = mgr->PlaySound(kCoin);
    SoundController* star = mgr->PlaySound(kStar);
    SoundController* music = mgr->PlaySound(kMusic);
    Frames(1);
    EXPECT_TRUE(coin->IsMute());
    EXPECT_FLOAT_EQ(Voice(coin)->gain, 0.0f);  // the device hears silence, the clip runs on
    EXPECT_FALSE(music->IsMute());
    EXPECT_GT(Voice(music)->gain, 0.0f);

    Seconds(1.0);  // the coin has ended, the star's tune loops on
    ASSERT_FALSE(coin->IsPlaying());
    mgr->MuteAudio();
    EXPECT_TRUE(mgr->switchAudio);
    EXPECT_TRUE(timeLine->enabled());
    EXPECT_FALSE(star->IsMute());
    EXPECT_TRUE(coin->IsMute());  // not playing: it takes the switch when it next starts
    EXPECT_EQ(mgr->PlaySound(kCoin), coin);
    EXPECT_FALSE(coin->IsMute());
}

TEST_F(SoundFixture, MusicSwitchMutesPlayingMusicOnlyAndNewMusicFollowsIt) {
    CreateManager();
    SoundController* music = mgr->PlaySound(kMusic);
    SoundController* coin = mgr->PlaySound(kCoin);
    mgr->MuteBGM();
    EXPECT_FALSE(mgr->switchBGM);
    EXPECT_TRUE(music->IsMute());
    EXPECT_FALSE(coin->IsMute());
    EXPECT_TRUE(timeLine->enabled());  // the time line follows the effects switch only
    SoundController* next = mgr->PlaySound(kMusic);
    EXPECT_TRUE(next->IsMute());
    mgr->MuteBGM();
    EXPECT_FALSE(next->IsMute());
}

TEST_F(SoundFixture, SwitchesAreSavedAndTheNextLaunchStartsWithThem) {
    CreateManager();
    mgr->MuteAudio();
    mgr->MuteBGM();
    mgr->MuteBGM();
    Frames(1);
    Relaunch();
    EXPECT_EQ(PlayerPrefs::GetInt(SoundMgr::audioKey, -1), 0);
    EXPECT_EQ(PlayerPrefs::GetInt(SoundMgr::bgmKey, -1), 1);

    scene.Unload();
    CreateManager();
    EXPECT_FALSE(mgr->switchAudio);
    EXPECT_TRUE(mgr->switchBGM);
    EXPECT_FALSE(timeLine->enabled());
    EXPECT_TRUE(mgr->PlaySound(kClick)->IsMute());
    EXPECT_FALSE(mgr->PlaySound(kMusic)->IsMute());
}

struct VideoCase {
    const char* name;
    bool audioOn;
    bool bgmOn;
};
void PrintTo(const VideoCase& c, std::ostream* os) { *os << c.name; }

class VideoMute : public SoundFixture, public ::testing::WithParamInterface<VideoCase> {};

// A video silences what is switched on and gives it back afterwards; what is switched off stays
// muted all along.
TEST_P(VideoMute, MutesAndUnmutesOnlyWhatIsSwitchedOn) {
    const VideoCase& c = GetParam();
    CreateManager();
    if (!c.audioOn) mgr->MuteAudio();
    if (!c.bgmOn) mgr->MuteBGM();
    SoundController* music = mgr->PlaySound(kMusic);
    SoundController* star = mgr->PlaySound(kStar);
    ASSERT_EQ(music->IsMute(), !c.bgmOn);
    ASSERT_EQ(star->IsMute(), !c.audioOn);

    mgr->WatchVedioStart();
    Frames(1);
    EXPECT_TRUE(music->IsMute());
    EXPECT_TRUE(star->IsMute());
    EXPECT_FLOAT_EQ(Voice(music)->gain, 0.0f);
    EXPECT_FLOAT_EQ(Voice(star)->gain, 0.0f);

    mgr->WatchVedioEnd();
    Frames(1);
    EXPECT_EQ(music->IsMute(), !c.bgmOn);
    EXPECT_EQ(star->IsMute(), !c.audioOn);
    EXPECT_EQ(mgr->switchAudio, c.audioOn);  // a video never flips a switch
    EXPECT_EQ(mgr->switchBGM, c.bgmOn);
}

INSTANTIATE_TEST_SUITE_P(Cases, VideoMute,
                         ::testing::Values(VideoCase{"BothOn", true, true}, VideoCase{"MusicOnEffectsOff", false, true},
                                           VideoCase{"EffectsOnMusicOff", true, false},
                                           VideoCase{"BothOff", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SoundFixture, VideoLeavesSoundsThatAreNotPlayingAlone) {
    CreateManager();
    SoundController* coin = mgr->PlaySound(kCoin);
    Seconds(1.0);
    ASSERT_FALSE(coin->IsPlaying());
    mgr->WatchVedioStart();
    EXPECT_FALSE(coin->IsMute());
    mgr->WatchVedioEnd();
    EXPECT_FALSE(coin->IsMute());
}

}  // namespace
}  // namespace wm::test
