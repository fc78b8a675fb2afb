// The timed gift through the frame loop: its countdown from a first start,
// across a restart and with the clock moved back, readiness, and the tap that
// pays once and starts the wait again.
#include <gtest/gtest.h>

#include <string>

#include "activities/GifMgr.h"
#include "core/CoreFixture.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/GameData.h"
#include "player/MoneyType.h"

namespace wm::test {
namespace {

// Converts the seconds used below into frames; the local clock moves along with them.
constexpr int kFps = 60;

class GifMgrTest : public CoreFixture {
protected:
    // A fixed start makes the saved times and countdowns below exact strings.
    GifMgrTest() { ClockAt("2026-12-23 10:00:00"); }

    // The HUD icon as the scene builds it: the countdown, the amount, the picture
    // and the gold counter the coins fly to.
    GifMgr* MakeGift() {
        // Made once and kept, since one test may build several gifts in a row and they share the
        // same wallet.
        if (!data) data = scene.CreateNode("GameData")->AddComponent<GameData>();
        Node* icon = scene.CreateNode("gift");
        auto* gift = icon->AddComponent<GifMgr>();
        gift->timeText = icon->AddChild("timeText")->AddComponent<Text>();
        gift->goldText = icon->AddChild("goldText")->AddComponent<Text>();
        gift->image = icon->AddChild("icon")->AddComponent<Image>();
        gift->CoinStartPos = icon;
        gift->CoinEndPos = scene.CreateNode("coinCounter")->AddChild("CoinEndPos");
        // One frame lets the gift start, which reads or writes its saved time and fills in the
        // countdown.
        Frames(1);
        return gift;
    }
    void Seconds(int s) { Frames(s * kFps); }
    // Folds visibility into the text, so a single comparison tells a running countdown from a
    // hidden one even if old text is left in the label.
    std::string Countdown(const GifMgr* gift) const {
        return gift->timeText->node()->activeSelf() ? gift->timeText->text() : "<hidden>";
    }
    std::int64_t Gold() const { return data->GetMoney(MoneyType::Gold); }

    GameData* data = nullptr;
};

TEST_F(GifMgrTest, AFirstStartCountsDownFifteenMinutesInWholeMinutesAndSecondsThenTurnsReady) {
    GifMgr* gift = MakeGift();
    EXPECT_EQ(PlayerPrefs::GetString(GifMgr::giftKey, ""), "2026-12-23 10:00:00");
    EXPECT_EQ(Countdown(gift), "15:00");
    EXPECT_EQ(gift->goldText->text(), "500");
    int previous = 15 * 60;
    // Runs up to second 899 and requires exactly one second less each time, so a skipped or
    // repeated value fails. For example, "14:59" parses to 14 * 60 + 59 = 899. The size check
    // comes first because the parsing relies on the mm:ss layout.
    for (int s = 1; s < 900; ++s) {
        Seconds(1);
        const std::string shown = Countdown(gift);
        ASSERT_EQ(shown.size(), 5u) << "after " << s << " s";
        const int left = std::stoi(shown.substr(0, 2)) * 60 + std::stoi(shown.substr(3));
        ASSERT_LT(std::stoi(shown.substr(3)), 60) << shown;
        ASSERT_EQ(left, previous - 1) << "after " << s << " s";
        previous = left;
        ASSERT_FALSE(gift->canGetGift);
    }
    EXPECT_EQ(previous, 1);
    Seconds(1);
    EXPECT_TRUE(gift->canGetGift);
    EXPECT_EQ(Countdown(gift), "<hidden>");
}

TEST_F(GifMgrTest, ARestartGoesOnFromTheSavedTimeAndAClockSetBackStartsTheWaitAgain) {
    struct Case {
        const char* saved;
        const char* shown;
        const char* keptAs;
    };
    // At 10:00 a wait begun at 09:55 has ten minutes left, and one begun at 09:40 is over. A start
    // in the future or an unreadable one is replaced by the current time.
    const Case cases[] = {
        {"2026-12-23 09:55:00", "10:00", "2026-12-23 09:55:00"},     // five minutes gone
        {"2026-12-23 09:40:00", "<hidden>", "2026-12-23 09:40:00"},  // ready at once
        {"2026-12-23 11:00:00", "15:00", "2026-12-23 10:00:00"},     // an hour in the future
        {"not a time", "15:00", "2026-12-23 10:00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        // Set again for each case because the frames of the previous one moved the clock on.
        ClockAt("2026-12-23 10:00:00");
        PlayerPrefs::SetString(GifMgr::giftKey, c.saved);
        GifMgr* gift = MakeGift();
        EXPECT_EQ(Countdown(gift), c.shown);
        EXPECT_EQ(PlayerPrefs::GetString(GifMgr::giftKey, ""), c.keptAs);
        // Removes the old icon before the next one is built; otherwise two gifts would work on the
        // same saved key.
        engine.Destroy(gift->node());
        Frames(1);
    }
}

TEST_F(GifMgrTest, TheClockMovedBackWhileWaitingNeverShowsMoreThanFifteenMinutes) {
    GifMgr* gift = MakeGift();
    Seconds(120);
    EXPECT_EQ(Countdown(gift), "13:00");
    // The wait began at 10:00, so at 09:00 plain subtraction would leave 75 minutes. It has to
    // start again from the new time, and the full 900 s below then make it ready.
    ClockAt("2026-12-23 09:00:00");
    Frames(1);
    EXPECT_EQ(Countdown(gift), "15:00");
    Seconds(900);
    EXPECT_TRUE(gift->canGetGift);
}

TEST_F(GifMgrTest, TappingTheReadyGiftPaysOnceBurstsTwentyCoinsAndStartsTheWaitAgain) {
    GifMgr* gift = MakeGift();
    gift->GetGift();  // not ready yet
    EXPECT_EQ(Gold(), 0);
    EXPECT_FALSE(gift->giving());
    Seconds(900);
    ASSERT_TRUE(gift->canGetGift);

    gift->GetGift();
    gift->GetGift();  // a second tap during the burst
    EXPECT_EQ(Gold(), 500);
    // The new wait starts at the tap: 10:00:00 plus the 900 s waited.
    EXPECT_EQ(PlayerPrefs::GetString(GifMgr::giftKey, ""), "2026-12-23 10:15:00");
    EXPECT_EQ(PlayerPrefs::GetString("Gold", ""), "500");  // saved at once
    Frames(kFps / 4);
    // Three children belong to the icon itself, as MakeGift adds them; at least five more must be
    // coins already on their way.
    EXPECT_GE(gift->node()->childCount(), 3 + 5) << "coins fly out of the icon";
    Frames(kFps / 4);
    Seconds(1);
    EXPECT_FALSE(gift->image->enabled());
    EXPECT_EQ(Countdown(gift), "<hidden>");
    Seconds(3);
    EXPECT_FALSE(gift->giving());
    EXPECT_TRUE(gift->image->enabled());
    EXPECT_EQ(gift->node()->childCount(), 3) << "every coin has landed";
    // Half a second, one second and three more have passed since the tap, 4.5 s in all. In whole
    // seconds that is 4, so 15:00 has come down to 14:56.
    EXPECT_EQ(Countdown(gift), "14:56") << "the wait runs from the tap";
    gift->GetGift();
    EXPECT_EQ(Gold(), 500);
}

}  // namespace
}  // namespace wm::test
