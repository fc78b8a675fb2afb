// The superstar show's music over the street's: the show's tune fades in on its stage and the
// street's music steps back to a quarter, then both return when the show ends.
#include <gtest/gtest.h>

#include "audio/SoundFixture.h"
#include "street/StreetEventLinks.h"

namespace wm::test {
namespace {

using ShowMusicTest = SoundFixture;

TEST_F(ShowMusicTest, TheStreetsMusicStepsBackWhileTheShowPlays) {
    CreateManager();
    Frames(1);
    SoundController* street = mgr->PlaySound(kMusic);
    ASSERT_NE(street, nullptr);
    const float full = street->maxVolum;
    Node* stage = scene.CreateNode("stage");
    StreetEventLinks::PlaySuperMusic(stage);
    SoundController* show = mgr->GetSound(kStar);
    ASSERT_NE(show, nullptr);
    Seconds(show->tweenTime + 0.1);
    EXPECT_NEAR(street->Volume(), 0.25f * full, 1e-3f);
    EXPECT_NEAR(show->Volume(), show->maxVolum, 1e-3f);
    EXPECT_EQ(show->audio->spatialBlend, 1.0f) << "heard from its stage";
    EXPECT_TRUE(street->IsPlaying());

    StreetEventLinks::StopSuperMusic();
    Seconds(street->tweenTime + 0.1);
    EXPECT_NEAR(street->Volume(), full, 1e-3f);
    EXPECT_NEAR(show->Volume(), 0.0f, 1e-3f);
}

TEST_F(ShowMusicTest, AShowWithoutStreetMusicPlaysAlone) {
    CreateManager();
    Frames(1);
    StreetEventLinks::PlaySuperMusic(scene.CreateNode("stage"));
    Seconds(1.1);
    ASSERT_NE(mgr->GetSound(kStar), nullptr);
    EXPECT_TRUE(mgr->GetSound(kStar)->IsPlaying());
    StreetEventLinks::StopSuperMusic();
    Seconds(1.1);
    EXPECT_EQ(Resources::missCount(), 0);
}

}  // namespace
}  // namespace wm::test
