// A day of a played street in the window, played by scripts/window_days.txt through the window's
// own events: the login card claimed, the finished day task taken through tutorial steps 14 and
// 15, an achievement completing and claimed, the timed gift collected, then dusk, night, and the
// morning's summary claimed, with the HUD's trophy and task buttons opening their screens and
// the back key closing them, in English, Russian and Thai. Its screenshots stay in
// window_play/<test>/ of the build folder.
#include "activities/DayNightMgr.h"
#include "activities/GifMgr.h"
#include "app/WindowPlay.h"
#include "engine/core/LocalClock.h"

namespace wm {
namespace {

using namespace test;

// The lifetime-gold achievement (ACHIEVE row 9): the customers' first payments complete it.
constexpr int kGoldAchievement = 8;
// The day task of gold (DAILYTASKS row 1).
constexpr int kGoldTask = 1;
constexpr int kShownLevel = 12;
// Game seconds from the start to dusk, and before the start that the last timed gift was taken.
constexpr float kSecondsToDusk = 55.0f;
constexpr int kGiftTakenBefore = 880;

class WindowDaysTest : public WindowPlay, public ::testing::WithParamInterface<const char*> {
protected:
    // A played street at level 12 on the first start of a day, its gold task 100 short, its
    // lifetime gold 2000 short of the achievement, the timed gift 20 s from ready, dusk 55 s away.
    void Preset() const {
        PresetPlayedStreet(kShownLevel, 4, 2, {"firstTask"});
        SaveRecords::SetAmount("Gold", 20000);
        SaveRecords::SetAmount("Diamond", 50);
        SaveRecords::SetAmount("Smile", 300);
        const std::int64_t target = std::stoll(tables_.achieve.items(kGoldAchievement).parameter());
        SaveRecords::SetAmount("GoldReally", target - 2000);
        // The achievements the street has met already were claimed before.
        SaveRecords::SetInt(SavedKey("Achieve", 1), 2);
        SaveRecords::SetInt(SavedKey("Achieve", 21), 2);
        SaveRecords::SetInt(std::string(DayNightMgr::kTaskKey), kGoldTask);
        const std::int64_t need = tables_.level.items(kShownLevel - 1).needcoins();
        SaveRecords::SetText(std::string(DayNightMgr::kGetCountKey) + std::to_string(kGoldTask),
                             std::to_string(need - 100));
        SaveRecords::SetFloat(std::string(DayNightMgr::kTimeCountKey), 540.0f - kSecondsToDusk);
        const auto now = LocalClock::Parse(kClock);
        ASSERT_TRUE(now.has_value());
        SaveRecords::SetText("GetGiftKey_", LocalClock::Format(*now - kGiftTakenBefore));
    }
};

// The day reward is income per second times the level's factor, and income per second is an
// estimate that moves a little as customers come and go: the gold gained is within a tenth of it.
void ExpectAbout(const std::string& before, const std::string& after, std::int64_t reward, const char* what) {
    const long long gained = Number(after, "gold") - Number(before, "gold");
    EXPECT_GE(gained, reward * 9 / 10) << what << "\n" << before << "\n" << after;
    EXPECT_LE(gained, reward * 11 / 10) << what << "\n" << before << "\n" << after;
}

TEST_P(WindowDaysTest, ADayPassesIntoNightAndBackWithItsRewardsClaimedByTaps) {
    AppOptions options = SkippingTheGuide();
    options.lang = GetParam();
    WindowedResult run = Play("window_days.txt", options, {}, [this] { Preset(); });
    ASSERT_EQ(run.exitCode, 0) << run.failure << "\n" << printed_;
    const auto lines = StateLines(printed_);
    ASSERT_EQ(lines.size(), 14u) << printed_;

    // The login card of day 1, claimed: DAILYBONUS row 1 pays its gold.
    const auto& bonus = tables_.dailybonus.items(0);
    ASSERT_EQ(bonus.type(), 0) << "the first day's bonus is gold";
    EXPECT_EQ(Field(lines[0], "open_screens"), "[\"uiLoginReward\"]");
    EXPECT_EQ(Field(lines[1], "open_screens"), "[]");
    ExpectPaidOnce(lines[0], lines[1], bonus.capcity(), "login reward");
    EXPECT_EQ(SaveRecords::GetInt("LoginRewardGetTimes"), 1);

    // Step 14 led to the day-task screen with step 15 on its double button; its tap paid twice
    // the day reward and marked the task claimed.
    EXPECT_EQ(Field(lines[2], "open_screens"), "[\"uiDayGet2\",\"uiGuideView\"]");
    EXPECT_EQ(Number(lines[2], "guide"), 15);
    EXPECT_EQ(Number(lines[3], "guide"), -1);
    EXPECT_EQ(Field(lines[3], "open_screens"), "[]");
    EXPECT_EQ(SaveRecords::GetInt("firstTask"), 1);
    const std::int64_t dayReward =
        Number(lines[2], "income_per_second") * tables_.level.items(kShownLevel - 1).dailyreward();
    ASSERT_GT(dayReward, 0);
    ExpectAbout(lines[2], lines[3], 2 * dayReward, "doubled day task");

    // The lifetime-gold achievement was not met before the day task's gold, and was after it; its
    // row paid its diamonds, and the closing pop-up showed the sum.
    const std::string gold = "[" + std::to_string(kGoldAchievement) + "]";
    EXPECT_EQ(Field(lines[2], "achievements_ready"), "[]");
    EXPECT_EQ(Field(lines[3], "achievements_ready"), gold);
    EXPECT_EQ(Field(lines[5], "achievements_ready"), "[]");
    EXPECT_EQ(Field(lines[4], "open_screens"), "[\"uiAchievement\"]");
    const long long diamonds = tables_.achieve.items(kGoldAchievement).diamonds();
    EXPECT_EQ(Number(lines[5], "diamond") - Number(lines[4], "diamond"), diamonds);
    EXPECT_NE(Field(lines[6], "open_screens"), "[]") << "the pop-up with the sum";
    EXPECT_EQ(GameData::Instance->achieveList[kGoldAchievement], 2);

    // The ready gift paid its gold once and started its countdown again.
    EXPECT_EQ(Field(lines[7], "open_screens"), "[]") << "the pop-up closed by itself";
    ExpectPaidOnce(lines[7], lines[8], 500, "timed gift");

    // Night fell at dusk and the light went blue; the morning's summary paid the day reward again
    // (the task was complete) and drew a new task.
    EXPECT_EQ(Number(lines[8], "night"), 0);
    EXPECT_EQ(Number(lines[9], "night"), 1);
    EXPECT_EQ(Field(lines[10], "open_screens"), "[\"uiDayGet\"]");
    EXPECT_EQ(Number(lines[10], "night"), 0);
    EXPECT_EQ(Number(lines[10], "day"), Number(lines[9], "day") + 1);
    ExpectAbout(lines[10], lines[11],
                Number(lines[10], "income_per_second") * tables_.level.items(kShownLevel - 1).dailyreward(), "summary");
    EXPECT_EQ(DayNightMgr::got, 0) << "a new task";
    EXPECT_EQ(DayNightMgr::summaryPending, 0);
    EXPECT_EQ(Field(lines[11], "open_screens"), "[]");

    // The HUD's task button opens the new task's screen; back closes it.
    EXPECT_EQ(Field(lines[12], "open_screens"), "[\"uiDayGet2\"]");
    EXPECT_EQ(Field(lines[13], "open_screens"), "[]");

    const auto day = Shot("08_gift_taken.png"), night = Shot("09_night.png"), morning = Shot("11_morning.png");
    ASSERT_TRUE(day && night && morning);
    EXPECT_LT(MeanBrightness(*night), 0.8 * MeanBrightness(*day)) << "the night tint";
    EXPECT_GT(Measure(*morning).grass, 0.1) << "the street in daylight again";
    EXPECT_LT(Measure(*night).grass, 0.02) << "no daylit grass at night";
    ASSERT_NE(game_->renderer(), nullptr);
    EXPECT_EQ(game_->renderer()->stats().missingGlyphs, 0) << "boxes drawn in the last frame";
    for (const char* name :
         {"01_login_reward.png", "02_task_guide.png", "03_day_task.png", "04_achievement_done.png",
          "05_achievements.png", "06_achievement_sum.png", "07_gift_ready.png", "10_summary.png", "12_new_task.png"})
        EXPECT_NE(Shot(name), nullptr) << name;
}

// English, and the two languages whose texts run longest.
INSTANTIATE_TEST_SUITE_P(Languages, WindowDaysTest, ::testing::Values("en", "russian", "thailand"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace wm
