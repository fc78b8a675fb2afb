// What holds the day-night clock: a tutorial step stops it, an open screen delays the morning,
// and the morning opens the night-end summary and counts the day.
#include <gtest/gtest.h>

#include "activities/DayNightFixture.h"
#include "activities/UIDayGet.h"
#include "activities/UISetting.h"
#include "engine/store/PlayerPrefs.h"
#include "player/GameData.h"
#include "platform/HostCall.h"
#include "player/MoneyType.h"
#include "ui/UIGuideView.h"
#include "ui/UIMain.h"
#include "ui/UIRoot.h"
#include "scene/ModelLinks.h"

namespace wm::test {
namespace {

// Turns seconds into frame counts, so 3 * kFps is three seconds of stepped frames.
constexpr int kFps = 60;

// Records the analytics events the game sends.
class HostProbe : public HostCall {
    WM_COMPONENT(HostProbe)
public:
    // Action and label pairs in the order they were sent; a case clears them before the call it
    // checks.
    std::vector<std::pair<std::string, std::string>> events;
    void TrelkSendEvent(const std::string& action, const std::string& label) override {
        events.emplace_back(action, label);
    }
};

class DayNightHoldTest : public DayNightFixture {
protected:
    DayNightHoldTest() {
        // Every introduction was seen: the tables here open every feature, and a step would hold
        // the clock on its own.
        for (const char* key : {"pickCoin", "garbageGuide", "saleGuide", "morePeopleGuide", "superGuide", "firstTask",
                                "thiefGuide", "luckyGuide", "TimePackageFirst"})
            PlayerPrefs::SetInt(key, 1);
        Node* ui = scene.CreateNode("UIRoot");
        root = ui->AddComponent<UIRoot>();
        player = scene.CreateNode("GameData")->AddComponent<GameData>();
        ModelLinks::Connect(*player);
        root->uiDayGet = AddScreen<UIDayGet>(ui, "uiDayGet");
        root->uiGuideView = AddScreen<UIGuideView>(ui, "uiGuideView");
        other = AddScreen<UISetting>(ui, "uiSetting");
        // The HUD is added without AddScreen, which would leave its node inactive.
        root->uiMain = ui->AddChild("uiMain")->AddComponent<UIMain>();
        host = scene.CreateNode("HostCall")->AddComponent<HostProbe>();
        // Both lengths are in minutes, so 1/60 is one second. They are set before DayLoad, and a
        // whole cycle lasts seven seconds.
        mgr->dayTime = 1.0f / 60.0f;    // a one-second day
        mgr->nightTime = 6.0f / 60.0f;  // a six-second night
        Frames(1);
        mgr->DayLoad();
    }
    // The screen starts with its node inactive, so it counts as closed until the manager opens it.
    // The node belongs to the scene tree and the returned pointer does not own it.
    template <class T> T* AddScreen(Node* ui, const char* name) {
        Node* n = ui->AddChild(name);
        auto* screen = n->AddComponent<T>();
        n->SetActive(false);
        return screen;
    }
    bool SummaryOpen() const {
        // Asks the manager's list, as the summary is opened by the game code and not by the test.
        for (const auto& s : root->openList)
            if (s == static_cast<UIBase*>(root->uiDayGet.Get())) return true;
        return false;
    }

    UIRoot* root = nullptr;
    GameData* player = nullptr;
    UISetting* other = nullptr;
    HostProbe* host = nullptr;
};

TEST_F(DayNightHoldTest, NightEndPaysTheDayRewardTimesTheVideoFactorOnlyForACompleteTask) {
    // The factor 7 times the level row's day reward of 300 gives 2100, and the video factor 2
    // doubles it to 4200. With 999 of 1000 counted nothing is paid, even with factor 2.
    root->uiMain->getSecondNum = 7;  // day reward 7 x 300
    struct Case {
        std::int64_t counted;  // of the gold task's 1000
        int db;
        std::int64_t paid;
        bool event;
    };
    for (Case c : {Case{1000, 1, 2100, false}, Case{1000, 2, 4200, true}, Case{999, 2, 0, false}}) {
        // Clears the counts first, so each case starts from zero and not from the one before it.
        mgr->ResetTask(1);
        mgr->Get(DayNightMgr::GoldTask, c.counted);
        EXPECT_EQ(mgr->GetNumber(), 2100);
        const std::int64_t before = player->GetMoney(Gold);
        host->events.clear();
        mgr->GetEnd(c.db);
        EXPECT_EQ(player->GetMoney(Gold) - before, c.paid) << c.counted << " x" << c.db;
        using Event = std::pair<std::string, std::string>;
        // The event goes out just for the doubled payment, with the paid amount as its label; the
        // plain payment and the unpaid case send none.
        const std::vector<Event> expected = c.event ? std::vector<Event>{{"daynight_collect", "4200"}} : std::vector<Event>{};
        EXPECT_EQ(host->events, expected);
        EXPECT_EQ(DayNightMgr::getCount, (std::vector<std::int64_t>{0, 0, 0}));  // a new task either way
    }
}

TEST_F(DayNightHoldTest, MorningOpensTheSummaryAndCountsTheDay) {
    const int day = player->saleDay;
    // FramesUntil returns the limit plus one when the condition never held, so this stops the test
    // if night does not come.
    ASSERT_LE(FramesUntil([] { return DayNightMgr::dayOrNight == 1; }, 3 * kFps), 3 * kFps);
    EXPECT_FALSE(SummaryOpen());
    const int night = FramesUntil([] { return DayNightMgr::dayOrNight == 0; }, 10 * kFps);
    // Six seconds are 360 frames; two frames of slack cover the rounding at the change.
    EXPECT_NEAR(night, 6 * kFps, 2);
    EXPECT_TRUE(SummaryOpen());
    EXPECT_EQ(player->saleDay, day + 1);
    // The new day count must also be in the stored preferences, not just in memory.
    EXPECT_EQ(PlayerPrefs::GetInt("saleDay"), day + 1);
}

TEST_F(DayNightHoldTest, AnOpenScreenKeepsItNightAndTheMorningComesWithinTwoSecondsOfItsClose) {
    ASSERT_LE(FramesUntil([] { return DayNightMgr::dayOrNight == 1; }, 3 * kFps), 3 * kFps);
    // Five of the night's six seconds pass before the screen opens, so the morning falls due while
    // it is open.
    Frames(5 * kFps);
    root->Open(other);
    // Twenty seconds run far past the end of the night, yet it stays night and the three fireflies
    // stay alive.
    Frames(20 * kFps);
    EXPECT_EQ(DayNightMgr::dayOrNight, 1);
    EXPECT_EQ(LiveFireflies(), 3);
    root->Close(other, false, false);
    // The waiting morning may take up to two seconds after the close, 120 frames plus one for the
    // step that notices it.
    const int late = FramesUntil([] { return DayNightMgr::dayOrNight == 0; }, 5 * kFps);
    EXPECT_LE(late, 2 * kFps + 1);
    EXPECT_TRUE(SummaryOpen());
    EXPECT_EQ(LiveFireflies(), 0);
}

TEST_F(DayNightHoldTest, ATutorialStepStopsTheClock) {
    root->uiGuideView->guideCur = 3;
    // Thirty seconds would hold more than four cycles of seven seconds, so a running clock could
    // not still read exactly 0.
    Frames(30 * kFps);
    EXPECT_EQ(DayNightMgr::dayOrNight, 0);
    EXPECT_EQ(DayNightMgr::timeCount, 0.0f);
    // With -1 no step is active; the clock starts from 0 and the one-second day ends within the
    // two seconds allowed.
    root->uiGuideView->guideCur = -1;
    EXPECT_LE(FramesUntil([] { return DayNightMgr::dayOrNight == 1; }, 3 * kFps), 2 * kFps);
}

}  // namespace
}  // namespace wm::test
