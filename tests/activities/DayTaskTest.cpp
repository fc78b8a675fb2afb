// The day task's screens in the assembled HUD and screens: the night-end summary paid with and
// without the double, the next task drawn after it, a night that ends over an open screen, the
// summary kept across a quit, the day-task claim and its video double, and tutorial step 15.
#include <gtest/gtest.h>

#include "SideScreensFixture.h"
#include "activities/DayNightMgr.h"
#include "activities/UIDayGet.h"
#include "activities/UIDayGet2.h"
#include "activities/UILoginReward.h"
#include "ui/UIGuideView.h"
#include "ui/UIMain.h"

namespace wm::test {
namespace {

constexpr std::int64_t kIncome = 10;  // the HUD's income per second
// Equals 3000, shown as 3.0K. The 300 repeats the dailyreward set on the level rows in the
// fixture, so the two have to be changed together.
constexpr std::int64_t kReward = kIncome * 300;

struct DayTaskTest : SideScreensFixture {
    DayTaskTest() {
        // The rows hold text ids, in the order of the task kinds. In the texts an underscore marks
        // where a value goes: with a need of 2, text 67 reads "Reform shops 2 times".
        for (int des : {65, 66, 67}) tables.dailytasks.add_items()->set_des(des);
        Text(65, "Collect _ smiles");
        Text(67, "Reform shops _ times");
        Text(149, "Day _ is over! Gold earned today: _");
        Text(153, " gold");
        Text(154, "Task: ");
        Text(155, "Reward: ");
        Text(156, "Complete!");
        Text(157, "In progress");
        // Every level gets the same targets and reward, so the expected numbers do not depend on
        // the level a test is at.
        for (auto& row : *tables.level.mutable_items()) {
            row.set_needsmail(20);
            row.set_needcoins(1000);
            row.set_needlevel(2);
            row.set_dailyreward(300);
        }
        WithHud();  // the tutorial's own case unmarks the day-task step
        mgr = scene->CreateNode("DayNight")->AddComponent<DayNightMgr>();
        // Lets the manager start before the day is loaded; from then on its nightTime is in
        // seconds, which EndOfNight relies on.
        Frames(1);
        mgr->DayLoad();
        root->uiMain->UpdateUIGetSecond(kIncome);
    }
    // The day state is static and outlives the fixture. Without this, a loaded day or a summary
    // still owed would leak into the next test.
    ~DayTaskTest() override {
        DayNightMgr::dayOrNight = -1;
        DayNightMgr::summaryPending = 0;
    }

    UIDayGet* summary() const { return root->uiDayGet.Get(); }
    UIDayGet2* task() const { return root->uiDayGet2.Get(); }
    // Adds the whole target at once, which completes the task whatever its counter already holds.
    void CompleteTask() { mgr->Get(DayNightMgr::TaskKind(mgr->task), mgr->needCount); }
    void ForceTask(int kind) { mgr->ResetTask(kind); }
    // Runs the clock to the end of the night.
    void EndOfNight() {
        // Starts 0.01 s before the end, less than one frame of 1/60 s, so the first frame already
        // crosses it and the second leaves room for what follows.
        DayNightMgr::dayOrNight = 1;
        DayNightMgr::timeCount = mgr->nightTime - 0.01f;
        Frames(2);
    }
    // What a restart does with the day state: the manager's copy is gone, the saved one is read.
    void Restart() {
        while (!root->openList.empty()) root->Close(root->openList.back().Get(), false, false);
        // Marks the day as not loaded and drops the counters after the screens are closed, so
        // DayLoad can only restore what was really saved.
        DayNightMgr::dayOrNight = -1;
        DayNightMgr::getCount.clear();
        mgr->DayLoad();
    }

    DayNightMgr* mgr = nullptr;
};

TEST_F(DayTaskTest, TheSummaryPaysTheDayRewardOnceOrTwiceAfterAVideoAndDrawsTheNextTask) {
    // Both rounds run in one fixture and the gold adds up, which is why the payment is measured as
    // a difference from the amount before the night.
    for (bool doubled : {false, true}) {
        SCOPED_TRACE(doubled);
        ForceTask(DayNightMgr::ReformTask);
        CompleteTask();
        // The current task is the reform task, so this gold does not affect completion; it only
        // feeds the "earned today" line, where 1234 is shortened to 1.2K.
        mgr->Get(DayNightMgr::GoldTask, 1234);
        const std::int64_t before = Money(MoneyType::Gold);
        EndOfNight();
        ASSERT_TRUE(IsOpen(summary()));
        EXPECT_EQ(TextOf("uiDayGet/day"), "Day " + std::to_string(data->saleDay) + " is over! Gold earned today: 1.2K");
        EXPECT_EQ(TextOf("uiDayGet/des"), "Task: Reform shops 2 times");
        EXPECT_EQ(TextOf("uiDayGet/reward"), "Reward: 3.0K gold");
        EXPECT_EQ(TextOf("uiDayGet/receive2/rewardDouble"), "6.0K");
        EXPECT_EQ(TextOf("uiDayGet/isComplete"), "Complete!");
        EXPECT_FALSE(Find("uiDayGet/closeObj")->activeSelf());
        if (doubled) {
            Tap("uiDayGet/receive2");
            // Reports a finished video. The button has to disappear with it, so the reward cannot
            // be doubled a second time: 2 * 3000 = 6000.
            VideoEnds(true);
            EXPECT_FALSE(Find("uiDayGet/receive2")->activeSelf());
        }
        Tap("uiDayGet/receive");
        EXPECT_FALSE(IsOpen(summary()));
        EXPECT_EQ(Money(MoneyType::Gold) - before, doubled ? 2 * kReward : kReward);
        EXPECT_EQ(root->uiMoney->textTip->text(), doubled ? "6.0K" : "3.0K");
        EXPECT_EQ(root->uiMoney->effect1->activeSelf(), doubled);
        // Interstitials keep their own spacing; the first claim asks for one.
        if (!doubled) {
            EXPECT_EQ(phone.Count("showInter"), 1);
        }
        // Compares two truths, so it checks both directions: the event is the last one after a
        // doubled claim and is not after a plain one.
        EXPECT_EQ(phone.LastEvent() == "daynight_collect 6000", doubled);
        EXPECT_EQ(mgr->CounterOf(DayNightMgr::GoldTask), 0) << "a new task counts from 0";
        EXPECT_EQ(DayNightMgr::dayOrNight, 0);
        while (!root->openList.empty()) root->Close(root->openList.back().Get());
    }
}

TEST_F(DayTaskTest, AnUnfinishedTasksSummaryPaysNothingAndStillDrawsANewTask) {
    ForceTask(DayNightMgr::SmileTask);
    // Five smiles of the twenty needed. An unfinished task swaps the buttons: the close button
    // shows and the claim button is hidden.
    mgr->Get(DayNightMgr::SmileTask, 5);
    EndOfNight();
    ASSERT_TRUE(IsOpen(summary()));
    EXPECT_TRUE(Find("uiDayGet/closeObj")->activeSelf());
    EXPECT_FALSE(Find("uiDayGet/receive")->activeSelf());
    EXPECT_EQ(TextOf("uiDayGet/isComplete"), "In progress");
    Tap("uiDayGet/closeObj");
    EXPECT_EQ(Money(MoneyType::Gold), 0);
    EXPECT_EQ(mgr->CounterOf(DayNightMgr::SmileTask), 0);
}

TEST_F(DayTaskTest, ANightEndingOverAnOpenScreenWaitsAndTheSummaryOpensWithinTwoSecondsOfItsClose) {
    root->Open(root->uiLoginReward);
    EndOfNight();
    // Long enough that a summary merely delayed by a few seconds would have appeared. The day must
    // not turn either, or the night would end without its summary.
    Seconds(30.0f);
    EXPECT_EQ(DayNightMgr::dayOrNight, 1) << "still night behind the screen";
    EXPECT_FALSE(IsOpen(summary()));
    root->Close(root->uiLoginReward);
    // The summary may take up to two seconds to notice the free street; the extra 0.05 s covers
    // the frames at the edge.
    Seconds(2.05f);
    EXPECT_TRUE(IsOpen(summary()));
    EXPECT_EQ(DayNightMgr::dayOrNight, 0);
}

TEST_F(DayTaskTest, QuittingWithTheSummaryOpenShowsItAgainAtTheNextStartAndPaysOnce) {
    ForceTask(DayNightMgr::ReformTask);
    CompleteTask();
    EndOfNight();
    ASSERT_TRUE(IsOpen(summary()));
    // Taken while the summary is open, so that the restart can be shown not to count the same
    // night as another day sold.
    const int day = data->saleDay;
    Restart();  // quit with the summary open
    ASSERT_TRUE(IsOpen(summary())) << "the night's summary is still owed";
    EXPECT_EQ(data->saleDay, day);
    EXPECT_EQ(TextOf("uiDayGet/reward"), "Reward: 3.0K gold");
    Tap("uiDayGet/receive");
    EXPECT_EQ(Money(MoneyType::Gold), kReward);
    // A second restart after the claim: the payment must have cleared the saved debt, or each
    // start would pay another 3000.
    Restart();
    EXPECT_FALSE(IsOpen(summary()));
    EXPECT_EQ(Money(MoneyType::Gold), kReward);
    EXPECT_EQ(mgr->CounterOf(DayNightMgr::ReformTask), 0) << "the next start carries the new task";
}

TEST_F(DayTaskTest, TheDayTaskScreenClaimsOnceAndTheSummaryPaysAgainAtNightEnd) {
    ForceTask(DayNightMgr::ReformTask);
    Tap("uiMain/taskObj");
    ASSERT_TRUE(IsOpen(task()));
    EXPECT_TRUE(Find("uiDayGet2/closeObj")->activeSelf()) << "not complete yet";
    EXPECT_FALSE(Find("uiDayGet2/getObj")->activeSelf());
    Tap("uiDayGet2/closeObj");
    CompleteTask();
    Tap("uiMain/taskObj");
    EXPECT_EQ(TextOf("uiDayGet2/des"), "Reform shops 2 times");
    EXPECT_EQ(TextOf("uiDayGet2/desProgress"), "2/2");
    EXPECT_EQ(TextOf("uiDayGet2/desReward"), "Reward: 3.0K gold");
    Tap("uiDayGet2/doubleObj");
    VideoEnds(true);
    // The same success reported twice must leave the reward at 6000 and not raise it to 12000.
    VideoEnds(true);
    EXPECT_EQ(task()->money, 2 * kReward);
    Tap("uiDayGet2/getObj");
    EXPECT_EQ(Money(MoneyType::Gold), 2 * kReward);
    EXPECT_FALSE(IsOpen(task()));
    EXPECT_FALSE(Find("uiMain/taskObj")->activeSelf());
    EXPECT_EQ(DayNightMgr::got, 1);
    EXPECT_EQ(phone.LastEvent(), "dayTask Get");
    root->Open(task());
    task()->Get();  // however it was opened again, a claimed task pays nothing more
    EXPECT_EQ(Money(MoneyType::Gold), 2 * kReward);
    root->Close(task());
    while (!root->openList.empty()) root->Close(root->openList.back().Get());

    // The claim on the task screen and the night's summary are separate payments: 6000 doubled
    // plus 3000 plain makes 9000, even though the task was already marked as claimed.
    EndOfNight();
    Tap("uiDayGet/receive");
    EXPECT_EQ(Money(MoneyType::Gold), 3 * kReward);
}

TEST_F(DayTaskTest, TutorialStep15PaysTheDoubledRewardWithoutAVideo) {
    // Reopens the day-task step, which the fixture's HUD setup leaves marked as done.
    PlayerPrefs::SetInt("firstTask", 0);
    ForceTask(DayNightMgr::ReformTask);
    CompleteTask();
    plan->UpdateGuideWhileCloseUI();
    UIGuideView* guide = root->uiGuideView.Get();
    ASSERT_EQ(guide->guideCur, 14);
    // The first press opens the task screen and moves from step 14 to 15; the second one claims
    // and ends the guide, which then stands at -1.
    guide->Btn();
    ASSERT_TRUE(IsOpen(task()));
    ASSERT_EQ(guide->guideCur, 15);
    guide->Btn();
    EXPECT_EQ(guide->guideCur, -1);
    EXPECT_FALSE(IsOpen(task()));
    // Doubled although no video was reported. The tutorial's claim also skips the doubled effect
    // and the interstitial, as the checks below show.
    EXPECT_EQ(Money(MoneyType::Gold), 2 * kReward);
    EXPECT_EQ(DayNightMgr::got, 1);
    EXPECT_FALSE(root->uiMoney->effect1->activeSelf());
    EXPECT_EQ(phone.Count("showInter"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("firstTask", 0), 1);
}

}  // namespace
}  // namespace wm::test
