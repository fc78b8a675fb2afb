// The desktop host answering rewarded videos and interstitials the way a phone's host does:
// countdown overlays, early closes, adverts consumed and reloaded through the bridge's
// countdowns, no adverts at all, and the analytics lines it writes.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>

#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "fixtures/PopupWorld.h"
#include "platform/DesktopHost.h"

namespace wm::test {
namespace {

// Drives rewarded videos, interstitials and the store and rating sheets through the game's `host`
// bridge, with `desktop` as the platform side that answers. A request opens an overlay, stepped
// engine time runs its countdown, and the outcome is read from the `rewards` and `failures`
// counters, from `desktop->showing()` and from the analytics file. Using up an advert starts a
// reload countdown, so a test that wants a second one must first step past 20 seconds. The
// constructor installs a host with adverts ready and no automatic answers; tests that need other
// options install again before their first request.
struct DesktopHostTest : PopupWorld {
    DesktopHost* desktop = nullptr;
    int rewards = 0;
    int failures = 0;
    DesktopHostTest() { Install(true, false); }
    // Both the `desktop` pointer and the analytics path are set on every install, so after a
    // repeat call the tests talk to the current host and its lines still land in the fixture's
    // folder.
    void Install(bool adsReady, bool autoAnswer) {
        DesktopHostOptions o;
        o.adsReady = adsReady;
        o.autoAnswer = autoAnswer;
        o.videoSeconds = 3.0f;
        desktop = DesktopHost::Install(o);
        desktop->analytics.path = folder.File("analytics.jsonl");
    }
    void Request() {
        host->RewardVedio([this] { ++rewards; }, [this] { ++failures; });
    }
    std::vector<std::string> Lines() {
        // Events are written off the game thread, so without the flush a line just sent could be
        // missing from the file. If no file exists yet the stream fails to open and the result is
        // empty, which lets a test check that nothing was reported.
        desktop->analytics.Flush();
        std::ifstream in(desktop->analytics.path);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
};

TEST_F(DesktopHostTest, AVideoWatchedToTheEndRewardsAndTheNextOneComesAfterTheReload) {
    engine.clock.SetText("2026-05-01 10:00:00");
    Request();
    ASSERT_EQ(desktop->showing(), DesktopHost::Kind::Reward);
    EXPECT_TRUE(desktop->overlay()->activeSelf());
    // The video lasts 3 seconds: 2.9 is just short of the end and the next 0.2 brings the total to
    // 3.1, so the reward is pinned to the end of the countdown.
    Seconds(2.9);
    EXPECT_EQ(rewards, 0);
    Seconds(0.2);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(desktop->showing(), DesktopHost::Kind::None);
    EXPECT_FALSE(desktop->overlay()->activeSelf());
    ASSERT_EQ(Lines().size(), 1u);
    // The engine clock moves with the stepped frames: set to 10:00:00, it reads 10:00:03 when the
    // video ends.
    EXPECT_EQ(Lines()[0], R"({"time":"2026-05-01 10:00:03","action":"RewardWatchSuccess","label":"true"})");
    // The advert was used up; the bridge's 20-second countdown loads the next.
    EXPECT_TRUE(host->isTickReward);
    Request();
    EXPECT_EQ(tip->textTip->text(), En(163));
    Seconds(20.1);
    EXPECT_TRUE(desktop->rewardLoaded());
    Request();
    EXPECT_EQ(desktop->showing(), DesktopHost::Kind::Reward);
}

TEST_F(DesktopHostTest, ClosingAVideoEarlyIsAFailure) {
    Request();
    Seconds(1.0);
    // Closed at 1 of 3 seconds, the video takes the failure callback and is still logged, with the
    // label "false".
    desktop->CloseAdvert();
    Frames(1);
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(failures, 1);
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_NE(Lines()[0].find(R"("action":"RewardWatchSuccess","label":"false")"), std::string::npos);
}

TEST_F(DesktopHostTest, WithoutAdvertsNoVideoIsEverReady) {
    Install(false, true);
    Request();
    EXPECT_EQ(desktop->showing(), DesktopHost::Kind::None);
    EXPECT_EQ(tip->textTip->text(), En(163));
    host->ReloadReward();
    // Longer than the 20-second reload, so the countdown has had time to finish and still leaves
    // no advert loaded.
    Seconds(21.0);
    Request();
    EXPECT_EQ(rewards, 0);
    EXPECT_FALSE(desktop->rewardLoaded());
}

TEST_F(DesktopHostTest, HeadlessTheVideoAnswersAfterItsSecondsOfPlay) {
    Install(true, true);
    Request();
    Seconds(3.1);
    EXPECT_EQ(rewards, 1);
}

TEST_F(DesktopHostTest, ASkippedInterstitialIsNotReportedAndAWatchedOneIs) {
    data->level = 5;
    host->InterstitialVedio();
    ASSERT_EQ(desktop->showing(), DesktopHost::Kind::Inter);
    desktop->CloseAdvert();
    Frames(1);
    // Unlike a rewarded video, which logs "false" when closed early, a skipped interstitial leaves
    // no line at all. The single line found further down therefore belongs to the second, watched
    // one.
    EXPECT_TRUE(Lines().empty());
    Seconds(20.1);  // the interstitial reload
    ASSERT_TRUE(desktop->interLoaded());
    host->InterstitialVedio();
    Seconds(DesktopHost::kInterSeconds + 0.1f);
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_NE(Lines()[0].find(R"("action":"InterWatchSuccess","label":"true")"), std::string::npos);
}

TEST_F(DesktopHostTest, TheInterstitialRightAfterARewardedVideoIsSkipped) {
    data->level = 5;
    Request();
    Seconds(3.1);
    host->InterstitialVedio();
    EXPECT_EQ(desktop->showing(), DesktopHost::Kind::None);
    EXPECT_FALSE(host->interFree);
}

TEST_F(DesktopHostTest, EventLabelsAreEscapedSoEveryLineStaysOneJsonObject) {
    engine.clock.SetText("2026-05-01 10:00:00");
    // The label holds a quote, a backslash and a real newline. Written raw, the newline would
    // split the record and `Lines()` would return two entries.
    host->TrelkSendEvent("odd", "say \"hi\"\\\nnext");
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_EQ(Lines()[0], R"({"time":"2026-05-01 10:00:00","action":"odd","label":"say \"hi\"\\\nnext"})");
}

TEST_F(DesktopHostTest, EveryPointOfTheStoreSheetsButtonsPressesThatButton) {
    desktop->Call("hostPayForProduct", {std::string("wendlemark.pack"), false});
    ASSERT_EQ(desktop->showing(), DesktopHost::Kind::Store);
    Frames(1);
    Node* panel = desktop->overlay()->Find("Panel");
    ASSERT_NE(panel, nullptr);
    for (const char* name : {"Ok", "Cancel"}) {
        Node* button = panel->FindChild(name);
        ASSERT_NE(button, nullptr) << name;
        const Rect r = RectTransform::Of(button)->screenRect();
        // Its left and right ends, its middle: a label wider than the button once took the taps of its neighbour.
        for (float u : {0.05f, 0.5f, 0.95f}) {
            // Samples run along the button's mid-height: for one 100 wide starting at x = 200 they
            // fall at 205, 250 and 295.
            const glm::vec2 at(r.x + r.width * u, r.y + r.height * 0.5f);
            const auto hits = EventSystem::current().RaycastAll(at);
            ASSERT_FALSE(hits.empty()) << name << " at " << u;
            Node* hit = hits.front().node.Get();
            // The front hit is the one that counts, and it may be the button itself or a direct
            // child such as its label.
            EXPECT_TRUE(hit == button || hit->parent() == button) << name << " at " << u << " hits " << hit->Path();
        }
    }
}

// WCAG's contrast ratio of two opaque colours: 1 (none) to 21 (black on white).
double Contrast(glm::vec4 a, glm::vec4 b) {
    const auto lum = [](glm::vec4 c) {
        // Undoes the sRGB curve for a channel in 0..1, with a straight segment near black. Alpha
        // is ignored, hence opaque colours only.
        const auto ch = [](float v) { return v <= 0.03928f ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * ch(c.r) + 0.7152 * ch(c.g) + 0.0722 * ch(c.b);
    };
    const double la = lum(a), lb = lum(b);
    // Taking the larger luminance on top makes the argument order irrelevant. White on black gives
    // 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST_F(DesktopHostTest, EverySheetsTextReadsOnItsBackgroundAndALoneButtonSitsInTheMiddle) {
    struct Case {
        const char* what;
        std::function<void()> open;
        bool ok, cancel;
        std::function<void()> close;
    };
    AppEdition::SetIdentifier(AppEdition::kSecondEdition);
    data->level = 5;
    const Case cases[] = {
        {"rewarded video", [this] { Request(); }, false, true, [this] { desktop->CloseAdvert(); }},
        {"interstitial", [this] { host->InterstitialVedio(); }, false, true, [this] { desktop->CloseAdvert(); }},
        {"store sheet",
         [this] {
             desktop->Call("hostPayForProduct", {std::string("wendlemark.pack"), false});
         },
         true, true, [this] { desktop->CancelProduct(); }},
        {"rating sheet",
         [this] {
             host->RequestNice();
             requestNice->Go();
         },
         true, true, [this] { desktop->RateLater(); }},
    };
    for (const Case& c : cases) {
        c.open();
        ASSERT_NE(desktop->showing(), DesktopHost::Kind::None) << c.what;
        Frames(1);
        Node* panel = desktop->overlay()->Find("Panel");
        ASSERT_NE(panel, nullptr);
        const glm::vec4 back = panel->GetComponent<Image>()->color;
        for (const char* name : {"Title", "Detail", "Countdown"}) {
            const Text* text = panel->FindChild(name)->GetComponent<Text>();
            if (text->text().empty()) continue;
            EXPECT_GE(Contrast(text->color, back), 7.0) << c.what << ": " << name << " \"" << text->text() << "\"";
        }
        const Rect whole = RectTransform::Of(panel)->screenRect();
        const float middle = whole.x + whole.width * 0.5f;
        std::vector<float> centres;
        for (const char* name : {"Ok", "Cancel"}) {
            Node* button = panel->FindChild(name);
            if (!button->activeSelf()) continue;
            const Text* label = button->FindChild("Label")->GetComponent<Text>();
            EXPECT_GE(Contrast(label->color, button->GetComponent<Image>()->color), 7.0) << c.what << ": " << name;
            const Rect r = RectTransform::Of(button)->screenRect();
            // Stored as a signed offset from the panel's middle, so a centred button gives 0 and
            // an even pair cancels out.
            centres.push_back(r.x + r.width * 0.5f - middle);
        }
        // Hidden buttons were skipped above, so this compares how many are visible: 1 for an
        // advert, 2 for a sheet. It also guards the indexing below.
        ASSERT_EQ(centres.size(), std::size_t(c.ok) + std::size_t(c.cancel)) << c.what;
        if (centres.size() == 1) {
            EXPECT_NEAR(centres[0], 0.0f, 0.5f) << c.what << ": its one button is off the middle";
        } else {
            EXPECT_NEAR(centres[0] + centres[1], 0.0f, 0.5f) << c.what << ": the buttons are not even about the middle";
            // Offsets of -140 and 140 would pass: their sum is 0 and they lie 280 apart.
            EXPECT_GT(std::abs(centres[0] - centres[1]), 260.0f) << c.what << ": the buttons overlap";
        }
        c.close();
        Frames(1);
        Seconds(20.1);  // the adverts reload
    }
}

TEST_F(DesktopHostTest, TheRatingSheetShowsAndEitherButtonClosesIt) {
    AppEdition::SetIdentifier(AppEdition::kSecondEdition);
    host->RequestNice();
    requestNice->Go();
    EXPECT_EQ(desktop->showing(), DesktopHost::Kind::Rating);
    // The sheet is expected to be gone as soon as this call returns, with no frame stepped in
    // between.
    desktop->RateLater();
    EXPECT_EQ(desktop->showing(), DesktopHost::Kind::None);
}

}  // namespace
}  // namespace wm::test
