// Music around adverts: the second edition mutes it for a rewarded video and brings it back with
// the result; the host's SoundSwitch does the same in both editions for exactly "true"/"false".
#include <gtest/gtest.h>

#include "audio/SoundFixture.h"
#include "platform/AppEdition.h"
#include "platform/HostActivity.h"
#include "platform/HostCall.h"
#include "platform/HostMessageQueue.h"
#include "scene/HostLinks.h"

namespace wm::test {
namespace {

// Says yes to every question, so a rewarded video counts as ready and RewardVedio goes ahead.
struct SilentHost : HostActivity {
    void Call(const std::string&, const HostArgs&) override {}
    bool CallBool(const std::string&, const HostArgs&) override { return true; }
};

struct VideoSoundTest : SoundFixture {
    SilentHost phone;
    HostCall* host = nullptr;
    SoundController* music = nullptr;
    VideoSoundTest() {
        CreateManager();
        HostActivity::SetCurrent(&phone);
        host = scene.CreateNode("HostCall")->AddComponent<HostCall>();
        // Connects the bridge's notices to the rest of the scene; the bridge itself only announces
        // them.
        HostLinks::Connect(*host);
        music = mgr->PlaySound(kMusic);
        Frames(1);
    }
    // Both settings are global. The host pointer must be cleared before the phone member is
    // destroyed, and the edition would otherwise stay set for later tests.
    ~VideoSoundTest() override {
        HostActivity::SetCurrent(nullptr);
        AppEdition::SetIdentifier({});
    }
    // Takes the route of a message from the platform: it is queued by object and method name, and
    // the frame that follows delivers it.
    void Send(const std::string& method, const std::string& arg = {}) {
        HostMessageQueue::Get()->Send("HostCall", method, arg);
        Frames(1);
    }
};

TEST_F(VideoSoundTest, OnlyTheSecondEditionMutesMusicForTheVideoAndUnmutesItWithTheResult) {
    struct Case {
        std::string_view edition;
        bool mutedDuringVideo;
    };
    // Both editions use the same playing music, so each round must end unmuted for the next one to
    // start from sound.
    for (const Case c : {Case{AppEdition::kFirstEdition, false}, Case{AppEdition::kSecondEdition, true}}) {
        SCOPED_TRACE(c.edition);
        AppEdition::SetIdentifier(c.edition);
        ASSERT_TRUE(music->IsPlaying());
        host->RewardVedio([] {});
        Frames(1);
        EXPECT_EQ(music->IsMute(), c.mutedDuringVideo);
        Send("RewardSuccessAndroid");
        EXPECT_FALSE(music->IsMute());
    }
}

// Each inexact text is sent when acting on it would show: "True" while the music is heard, and "0"
// while it is muted. The state therefore changes at "true" and "false" alone.
TEST_F(VideoSoundTest, TheSoundSwitchTakesOnlyExactTexts) {
    Send("SoundSwitch", "True");
    EXPECT_FALSE(music->IsMute());
    Send("SoundSwitch", "true");
    EXPECT_TRUE(music->IsMute());
    Send("SoundSwitch", "0");
    EXPECT_TRUE(music->IsMute());
    Send("SoundSwitch", "false");
    EXPECT_FALSE(music->IsMute());
}

}  // namespace
}  // namespace wm::test
