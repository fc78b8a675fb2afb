// SoundMgr: start-up switches and pools, pool reuse, the music registry, stopping and pausing,
// removal, positional players, and what bad ids do.
#include <gtest/gtest.h>

#include "SoundFixture.h"
#include "engine/store/LogCapture.h"
#include "engine/store/PlayerPrefs.h"

namespace wm::test {
namespace {

struct SwitchCase {
    const char* name;
    int savedAudio;  // -1: key absent
    int savedBgm;
    bool audioOn;
    bool bgmOn;
};
void PrintTo(const SwitchCase& c, std::ostream* os) { *os << c.name; }

class SavedSwitches : public SoundFixture, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(SavedSwitches, CreationStepReadsBothSwitchesAndGatesTheTimeLine) {
    const SwitchCase& c = GetParam();
    if (c.savedAudio >= 0) PlayerPrefs::SetInt(SoundMgr::audioKey, c.savedAudio);
    if (c.savedBgm >= 0) PlayerPrefs::SetInt(SoundMgr::bgmKey, c.savedBgm);
    SoundMgr& m = CreateManager();
    EXPECT_EQ(SoundMgr::Instance, &m);
    EXPECT_EQ(m.switchAudio, c.audioOn);
    EXPECT_EQ(m.switchBGM, c.bgmOn);
    EXPECT_EQ(timeLine->enabled(), c.audioOn);
}

INSTANTIATE_TEST_SUITE_P(Cases, SavedSwitches,
                         ::testing::Values(SwitchCase{"FirstRunBothOn", -1, -1, true, true},
                                           SwitchCase{"EffectsOff", 0, 1, false, true},
                                           SwitchCase{"MusicOff", 1, 0, true, false},
                                           SwitchCase{"BothOff", 0, 0, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SoundFixture, FirstActivationPoolsTheCarSoundsUnderTheSoundNode) {
    CreateManager();
    EXPECT_EQ(mgr->PoolSize(kCarBlack), 0);  // pooled when first active, after every creation step
    Frames(1);
    for (int id : {kCarBlack, kCarMoney}) {
        ASSERT_EQ(mgr->PoolSize(id), 2) << id;
        for (auto& player : mgr->audios[id]) {
            EXPECT_EQ(player->node()->parent(), sounds);
            EXPECT_EQ(player->id, id);
            EXPECT_FALSE(player->IsPlaying());
            EXPECT_FLOAT_EQ(player->maxVolum, 0.8f);  // from the template's audio source
            EXPECT_TRUE(player->Loop());
        }
    }
    EXPECT_EQ(int(mgr->audios.size()), 2);
}

// A pooled id hands out a free player first; once all are busy the first one restarts, and the
// pool never grows.
TEST_F(SoundFixture, PoolReusesFreePlayersThenRestartsTheFirst) {
    CreateManager();
    const int pool[] = {kGold};
    mgr->Pool(pool);
    ASSERT_EQ(mgr->PoolSize(kGold), 3);
    auto& players = mgr->audios[kGold];

    EXPECT_EQ(mgr->PlaySound(kGold), players[0].Get());
    Seconds(0.1);
    EXPECT_EQ(mgr->PlaySound(kGold), players[1].Get());
    EXPECT_EQ(mgr->PlaySound(kGold), players[2].Get());
    Seconds(0.1);
    EXPECT_GT(Time(players[0].Get()), 0.15f);
    EXPECT_EQ(mgr->PlaySound(kGold), players[0].Get());  // all busy: the first restarts
    EXPECT_FLOAT_EQ(Time(players[0].Get()), 0.0f);
    EXPECT_EQ(mgr->PoolSize(kGold), 3);

    Seconds(0.35);  // players 1 and 2 have ended (0.4 s clips started 0.45 s ago), 0 has not
    EXPECT_TRUE(players[0]->IsPlaying());
    EXPECT_EQ(mgr->PlaySound(kGold), players[1].Get());
}

TEST_F(SoundFixture, UnpooledEffectRegistersOnePlayerAndRestartsItWhileBusy) {
    CreateManager();
    SoundController* first = mgr->PlaySound(kCoin);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->node()->parent(), sounds);
    EXPECT_EQ(first->node()->position(), glm::vec3(0.0f));
    Seconds(0.3);
    ASSERT_TRUE(first->IsPlaying());
    EXPECT_EQ(mgr->PlaySound(kCoin), first);
    EXPECT_FLOAT_EQ(Time(first), 0.0f);
    EXPECT_EQ(mgr->PoolSize(kCoin), 1);
    EXPECT_EQ(mgr->GetSound(kCoin), first);
    Seconds(1.0);
    EXPECT_EQ(mgr->PlaySound(kCoin), first);  // a finished player is reused too
}

TEST_F(SoundFixture, UnregisteredPlayersAreNotKept) {
    CreateManager();
    SoundController* loose = mgr->PlaySound(kCoin, {}, false, nullptr, false);
    ASSERT_NE(loose, nullptr);
    EXPECT_TRUE(loose->IsPlaying());
    EXPECT_EQ(mgr->GetSound(kCoin), nullptr);
    EXPECT_NE(mgr->PlaySound(kCoin, {}, false, nullptr, false), loose);
}

TEST_F(SoundFixture, MusicLivesInItsRegistryAndEveryPlayMakesANewPlayer) {
    CreateManager();
    SoundController* music = mgr->PlaySound(kMusic);
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->Loop());  // music loops even when its template did not say so
    EXPECT_EQ(mgr->bgmList[kMusic].Get(), music);
    EXPECT_EQ(mgr->GetSound(kMusic), nullptr);
    EXPECT_EQ(mgr->audios.count(kMusic), 0u);

    Ref<SoundController> old(music);
    SoundController* again = mgr->PlaySound(kMusic);
    EXPECT_NE(again, music);
    EXPECT_EQ(mgr->bgmList[kMusic].Get(), again);
    Frames(1);
    EXPECT_FALSE(old);  // the replaced player could no longer be stopped or muted: it is gone

    Seconds(12.0);
    EXPECT_TRUE(again->IsPlaying());
    mgr->StopBGM(kMusic);
    EXPECT_FALSE(again->IsPlaying());
    mgr->StopBGM(kClick);  // nothing registered: nothing happens
}

TEST_F(SoundFixture, PooledMusicCopiesReplaceEachOther) {
    CreateManager();
    SoundTemplates::Spec spec = SpecOf(kMusic);
    spec.poolNum = 3;
    auto templ = SoundTemplates::MakeTemplate("pooled_music", kMusic, spec);
    mgr->Pool(*templ);
    Frames(1);
    EXPECT_EQ(sounds->childCount(), 4 + 1);  // the four car players and the one music copy kept
    ASSERT_TRUE(mgr->bgmList[kMusic]);
    EXPECT_EQ(mgr->bgmList[kMusic]->node()->parent(), sounds);
}

TEST_F(SoundFixture, StopPauseAndStopOthersTouchOnlyTheirIds) {
    CreateManager();
    const int pool[] = {kGold};
    mgr->Pool(pool);
    SoundController* a = mgr->PlaySound(kGold);
    SoundController* b = mgr->PlaySound(kGold);
    SoundController* coin = mgr->PlaySound(kCoin);
    mgr->PauseSound(kGold);
    EXPECT_TRUE(a->IsPause);
    EXPECT_TRUE(b->IsPause);
    EXPECT_FALSE(mgr->audios[kGold][2]->IsPause);  // was not playing
    EXPECT_TRUE(coin->IsPlaying());

    a->UnPause();
    mgr->StopSound(kGold);  // stops the playing one and the paused one
    EXPECT_FALSE(a->IsPlaying());
    EXPECT_FALSE(b->IsPlaying());
    EXPECT_FALSE(b->IsPause);
    EXPECT_TRUE(coin->IsPlaying());

    mgr->PlaySound(kStar);
    SoundController* played = mgr->PlaySoundStopOthers(kGold, std::vector<int>{kCoin, kStar, kClick});
    EXPECT_TRUE(played->IsPlaying());
    EXPECT_FALSE(coin->IsPlaying());
    EXPECT_FALSE(mgr->GetSound(kStar)->IsPlaying());
}

TEST_F(SoundFixture, RemoveSoundAndClearPoolDestroyEffectsButMusicStays) {
    CreateManager();
    Frames(1);
    SoundController* coin = mgr->PlaySound(kCoin);
    SoundController* music = mgr->PlaySound(kMusic);
    Ref<SoundController> car(mgr->GetSound(kCarBlack));
    mgr->RemoveSound(kCoin, coin);
    EXPECT_EQ(mgr->audios.count(kCoin), 0u);  // its emptied list is dropped
    mgr->RemoveSound(kCarBlack, car.Get());
    EXPECT_EQ(mgr->PoolSize(kCarBlack), 1);
    Frames(1);
    EXPECT_FALSE(car);

    mgr->ClearPool();
    EXPECT_TRUE(mgr->audios.empty());
    Frames(1);
    EXPECT_EQ(sounds->childCount(), 1);
    EXPECT_EQ(sounds->GetChild(0), music->node());
    EXPECT_TRUE(music->IsPlaying());
}

// Positional players sit on their source and follow it; played again without a source they
// come home to the sound node and sound everywhere alike again.
TEST_F(SoundFixture, PositionalPlayersFollowTheirParentAndComeHome) {
    CreateManager();
    Frames(1);
    Node* car = scene.CreateNode("car");
    car->SetPosition({5.0f, 0.0f, -3.0f});
    SoundController* engineSound = mgr->PlaySound(kCarBlack, {}, false, car);
    ASSERT_NE(engineSound, nullptr);
    EXPECT_EQ(engineSound->node()->parent(), car);
    EXPECT_EQ(engineSound->node()->position(), car->position());
    EXPECT_FLOAT_EQ(engineSound->audio->spatialBlend, 1.0f);

    SoundController* fresh = mgr->PlaySound(kCoin, {}, false, car);
    EXPECT_EQ(fresh->node()->parent(), car);
    EXPECT_FLOAT_EQ(fresh->audio->spatialBlend, 1.0f);

    mgr->StopSound(kCoin);
    EXPECT_EQ(mgr->PlaySound(kCoin), fresh);
    EXPECT_EQ(fresh->node()->parent(), sounds);
    EXPECT_FLOAT_EQ(fresh->audio->spatialBlend, 0.0f);
}

TEST_F(SoundFixture, PlayersDestroyedWithTheirCarAreForgotten) {
    CreateManager();
    Frames(1);
    Node* car = scene.CreateNode("car");
    mgr->PlaySound(kCarMoney, {}, false, car);
    mgr->PlaySound(kCarMoney, {}, false, car);
    scene.Destroy(car);
    Frames(1);
    EXPECT_EQ(mgr->PoolSize(kCarMoney), 0);
    SoundController* next = mgr->PlaySound(kCarMoney);
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->IsPlaying());
    EXPECT_EQ(mgr->PoolSize(kCarMoney), 1);
}

TEST_F(SoundFixture, BadIdsAndMissingTemplatesPlayNothingAndSayWhy) {
    CreateManager();
    Resources::Unregister("Sound/t_17");  // a template that went missing after start-up
    LogCapture log;
    for (int id : {-1, int(kRowCount), 1000}) EXPECT_EQ(mgr->PlaySound(id), nullptr) << id;
    EXPECT_EQ(log.Count(LogLevel::Error, {"not a row of the SOUND table", "18 rows"}), 3);
    EXPECT_EQ(mgr->PlaySound(kNoTemplate), nullptr);
    EXPECT_EQ(Resources::missCount(), 1);
    const int ids[] = {kNoTemplate, -5};
    mgr->Pool(ids);
    EXPECT_EQ(mgr->PoolSize(kNoTemplate), 0);
    Frames(1);
}

TEST_F(SoundFixture, TemplateWithoutControllerIsRefused) {
    CreateManager();
    auto bare = std::make_unique<Node>("bare");
    bare->AddComponent<AudioSource>();
    Resources::Register("Sound/t_3", std::move(bare));
    LogCapture log;
    EXPECT_EQ(mgr->PlaySound(3), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error, {"has no SoundController"}), 1);
    Frames(1);
    EXPECT_EQ(sounds->childCount(), 4);  // only the car pools
}

}  // namespace
}  // namespace wm::test
