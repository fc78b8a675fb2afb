// The day-night clock, its holds, task draws, counters, texts and the saved day state, through the
// frame loop.
#include <cstdint>
#include <limits>
#include <utility>

#include <gtest/gtest.h>

#include "activities/DayNightFixture.h"
#include "engine/store/PlayerPrefs.h"
#include "scene/StreetTemplates.h"

namespace wm::test {
namespace {

// Times below are written as seconds times this rate, one frame being a 1/60 s step.
constexpr int kFps = 60;
// The clock is a single-precision timer: over nine minutes of 1/60 s steps it drifts by a few
// frames.
constexpr int kDriftFrames = 12;

// Compares each channel within 1e-4, because a tween in floats need not land exactly on its
// target. Alpha is left out: callers narrow nightColor to a vec3 first.
void ExpectColor(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-4f);
    EXPECT_NEAR(actual.g, expected.g, 1e-4f);
    EXPECT_NEAR(actual.b, expected.b, 1e-4f);
}

// Adds nothing to its base; it gives the suite its name and is the base of the firefly fixture
// further down.
class DayNightMgrTest : public DayNightFixture {};

TEST_F(DayNightMgrTest, DefaultCycleIs540SecondsOfDayThen60OfNightWithTintAndFireflies) {
    mgr->DayLoad();
    const glm::vec3 night(mgr->nightColor);
    // The cap of 600 s, 36000 frames, keeps a clock that never turns from running without end. The
    // expected count is 540 * 60 = 32400 frames, give or take the drift.
    const int dayFrames = FramesUntil([] { return DayNightMgr::dayOrNight == 1; }, 600 * kFps);
    EXPECT_NEAR(dayFrames, 540 * kFps, kDriftFrames);
    EXPECT_EQ(LiveFireflies(), 3);
    Frames(kFps);  // half way through the 2 s tint
    // Blue may not drop below its night value on the way, while red must still be clearly above
    // its own, which shows the tint is a gradual change and not a jump.
    EXPECT_GT(light->color.b, night.b - 0.01f);
    EXPECT_GT(light->color.r, night.r + 0.1f);
    Frames(kFps + 1);
    ExpectColor(light->color, night);
    EXPECT_FLOAT_EQ(light->glow, 1.0f);  // lamps and windows lit

    const int nightFrames = FramesUntil([] { return DayNightMgr::dayOrNight == 0; }, 120 * kFps);
    // The two Frames calls above already spent 2 * 60 + 1 = 121 frames of this night before the
    // count began, so they are added back before comparing with 3600.
    EXPECT_NEAR(nightFrames + 2 * kFps + 1, 60 * kFps, kDriftFrames);
    EXPECT_EQ(LiveFireflies(), 0);
    // One frame more than the two seconds of the tint, so that the tween has landed before the
    // exact colour is compared.
    Frames(2 * kFps + 1);
    ExpectColor(light->color, glm::vec3(1.0f));
    EXPECT_FLOAT_EQ(light->glow, 0.0f);
    // The list itself has to be empty at daybreak; entries left behind would add up night after
    // night.
    EXPECT_TRUE(street.lampyridaeList.empty());
}

TEST_F(DayNightMgrTest, WithoutALightOfItsOwnTheMainLightIsTinted) {
    // With no light assigned, the manager has to fall back on Light::main(), which line by line
    // below proves to be the fixture's light.
    mgr->light = nullptr;
    // Given in minutes, since the first frame has not yet converted it: 1/60 of a minute is a day
    // of one second. The same value set after that frame would count as 1/60 s.
    mgr->dayTime = 1.0f / 60.0f;
    mgr->DayLoad();
    ASSERT_LE(FramesUntil([] { return DayNightMgr::dayOrNight == 1; }, 5 * kFps), 5 * kFps);
    Frames(2 * kFps + 1);
    EXPECT_EQ(Light::main(), light);
    ExpectColor(light->color, glm::vec3(mgr->nightColor));
}

TEST_F(DayNightMgrTest, FirefliesRiseAtTheThreeStreetSpots) {
    mgr->dayTime = 1.0f / 60.0f;  // a one-second day
    mgr->DayLoad();
    ASSERT_LE(FramesUntil([] { return DayNightMgr::dayOrNight == 1; }, 5 * kFps), 5 * kFps);
    // Stops the test here on a wrong size, because the lines below index the first three entries.
    ASSERT_EQ(street.lampyridaeList.size(), 3u);
    const glm::vec3 a = street.lampyridaeList[0]->position();
    const glm::vec3 b = street.lampyridaeList[1]->position();
    const glm::vec3 c = street.lampyridaeList[2]->position();
    // Each spot is drawn along one axis over a span of five units and fixed on the others, so the
    // fixed coordinates can be compared exactly.
    EXPECT_TRUE(a.x >= -2.0f && a.x <= 3.0f && a.y == 1.0f && a.z == -3.0f) << a.x << " " << a.z;
    EXPECT_TRUE(b.x == -3.0f && b.y == 1.0f && b.z >= -2.0f && b.z <= 3.0f) << b.x << " " << b.z;
    EXPECT_TRUE(c.x >= -10.0f && c.x <= -5.0f && c.y == 1.0f && c.z == 4.0f) << c.x << " " << c.z;
    EXPECT_NE(street.lampyridaeList[0]->GetComponent<ParticleEmitter>(), nullptr);
}

TEST_F(DayNightMgrTest, ClockCountsFrameTimeEvenWhenTheLocalClockMovesBackwards) {
    ClockAt("2026-12-23 12:00:00");
    mgr->dayTime = 0.5f;  // 30 s
    mgr->DayLoad();
    Frames(10 * kFps);
    // The ten seconds already counted must survive the jump: 600 frames before it plus the rest
    // make 1800, the 30 s day. The tolerance is only 2 frames because so short a run hardly
    // drifts.
    ClockAt("2026-12-22 08:00:00");  // a day and four hours back
    const int rest = FramesUntil([] { return DayNightMgr::dayOrNight == 1; }, 60 * kFps);
    EXPECT_NEAR(10 * kFps + rest, 30 * kFps, 2);
    ClockAt("2030-01-01 00:00:00");  // and far ahead
    Frames(kFps);
    EXPECT_EQ(DayNightMgr::dayOrNight, 1);
    // One second after nightfall the count reads about 1, so it restarted at the turn and took
    // nothing from the jump to 2030.
    EXPECT_NEAR(DayNightMgr::timeCount, 1.0f, 0.05f);
}

TEST_F(DayNightMgrTest, ForcedTaskTakesItsTargetFromTheLevelRowAndZeroesTheCounters) {
    struct Case {
        int taskId;
        std::int64_t need;
    };
    for (Case c : {Case{0, kNeedSmail}, Case{1, kNeedCoins}, Case{2, kNeedLevel}}) {
        mgr->DayLoad();
        // The counter, the time and the claimed flag are made nonzero first, so that the zeros
        // checked after ResetTask can only come from the reset.
        mgr->Get(DayNightMgr::SmileTask, 7);
        DayNightMgr::timeCount = 33.0f;
        DayNightMgr::got = 1;
        mgr->ResetTask(c.taskId);
        EXPECT_EQ(DayNightMgr::task, c.taskId);
        EXPECT_EQ(DayNightMgr::needCount, c.need);
        EXPECT_EQ(DayNightMgr::getCount, (std::vector<std::int64_t>{0, 0, 0}));
        EXPECT_EQ(DayNightMgr::timeCount, 0.0f);
        EXPECT_EQ(DayNightMgr::dayOrNight, 0);
        EXPECT_EQ(DayNightMgr::got, 0);
    }
}

TEST_F(DayNightMgrTest, DrawnTasksCoverEveryRowAndAreReproducibleFromTheSeed) {
    // Reseeding at the start of each call puts the generator in the same state, so two calls must
    // give the same 60 tasks. An id of -1 asks ResetTask to draw, where 0 to 2 force a task.
    auto draws = [&] {
        engine.random.Seed(42);
        std::vector<int> seen;
        for (int i = 0; i < 60; ++i) {
            mgr->ResetTask(-1);
            seen.push_back(DayNightMgr::task);
        }
        return seen;
    };
    const std::vector<int> first = draws();
    EXPECT_EQ(first, draws());
    // The seed is fixed, so whether all three kinds turn up within 60 draws cannot change from run
    // to run. A change in how tasks are drawn may call for another look at this list.
    for (int kind : {0, 1, 2}) EXPECT_NE(std::find(first.begin(), first.end(), kind), first.end()) << kind;
    for (int t : first) EXPECT_TRUE(t >= 0 && t <= 2) << t;
}

TEST_F(DayNightMgrTest, FirstGameTaskIsTheReformTaskAndKeepsTheCounters) {
    mgr->DayLoad();
    mgr->ResetTask(0);
    // Progress made before the guide's switch has to count afterwards: one reform out of a target
    // of two gives the 0.5 below. Unlike ResetTask, ResetTaskGuide2 clears only the time and
    // leaves the counters alone.
    mgr->Get(DayNightMgr::SmileTask, 4);
    mgr->Get(DayNightMgr::ReformTask, 1);
    DayNightMgr::timeCount = 100.0f;
    mgr->ResetTaskGuide2();
    EXPECT_EQ(DayNightMgr::task, 2);
    EXPECT_EQ(DayNightMgr::needCount, kNeedLevel);
    EXPECT_EQ(DayNightMgr::getCount, (std::vector<std::int64_t>{4, 0, 1}));
    EXPECT_EQ(DayNightMgr::timeCount, 0.0f);
    EXPECT_FLOAT_EQ(mgr->GetProgress(), 0.5f);
}

TEST_F(DayNightMgrTest, CountersAddHoldAtZeroSaturateAndIgnoreUnknownKinds) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    struct Step {
        int index;
        std::int64_t count;
        std::int64_t expected;  // counter `index` afterwards
    };
    mgr->DayLoad();
    mgr->ResetTask(0);
    // The steps build on each other, so their order matters. Counter 0 goes 0 + 5 = 5, then 5 - 12
    // = -7 held at 0, then 3. Counter 1 is filled to the int64 maximum, where a plain addition of
    // 10 would be a signed overflow.
    for (Step s :
         {Step{0, 5, 5}, Step{0, -12, 0}, Step{0, 3, 3}, Step{1, kMax, kMax}, Step{1, 10, kMax}, Step{2, 1, 1}}) {
        mgr->Get(DayNightMgr::TaskKind(s.index), s.count);
        EXPECT_EQ(DayNightMgr::getCount[std::size_t(s.index)], s.expected) << s.index << " += " << s.count;
    }
    // The first values past either end of 0 to 2. Each must log one warning and leave all three
    // counters as they were, instead of indexing outside the vector.
    mgr->Get(DayNightMgr::TaskKind(3), 9);
    mgr->Get(DayNightMgr::TaskKind(-1), 9);
    EXPECT_EQ(DayNightMgr::getCount, (std::vector<std::int64_t>{3, kMax, 1}));
    EXPECT_EQ(log.Count(LogLevel::Warning, {"no day-task counter"}), 2);
}

TEST_F(DayNightMgrTest, OnlyTheCurrentTasksCounterDecidesCompletion) {
    mgr->DayLoad();
    mgr->ResetTask(1);
    // Far more than any target, but on counters the gold task does not look at, so completion has
    // to stay false until gold itself reaches the need.
    mgr->Get(DayNightMgr::SmileTask, 1'000'000);
    mgr->Get(DayNightMgr::ReformTask, 50);
    mgr->Get(DayNightMgr::GoldTask, kNeedCoins - 1);
    EXPECT_FALSE(mgr->GetComplete());
    // Amounts below a thousand are written out and from a thousand on shortened to one decimal, so
    // one missing coin reads 999 against 1.0K.
    EXPECT_EQ(mgr->GetProgressText(), "999/1.0K");
    mgr->Get(DayNightMgr::GoldTask, 1);
    EXPECT_FLOAT_EQ(mgr->GetProgress(), 1.0f);
    EXPECT_TRUE(mgr->GetComplete());
    EXPECT_EQ(mgr->GetProgressText(), "1.0K/1.0K");
}

TEST_F(DayNightMgrTest, NightEndWithoutACompleteTaskDrawsANewTask) {
    mgr->DayLoad();
    mgr->ResetTask(0);
    // One smile short of the target, the closest an unfinished task can get. The gold added next
    // belongs to no current task and must be cleared as well.
    mgr->Get(DayNightMgr::SmileTask, kNeedSmail - 1);
    mgr->Get(DayNightMgr::GoldTask, 500);
    mgr->GetEnd(2);
    EXPECT_EQ(DayNightMgr::getCount, (std::vector<std::int64_t>{0, 0, 0}));
    EXPECT_EQ(DayNightMgr::dayOrNight, 0);
}

TEST_F(DayNightMgrTest, SavedDayComesBackUnderItsKeysAndANightLoadsTintedAtOnce) {
    mgr->DayLoad();
    // Has to come before the values below, because ResetTask zeroes the counters, the time and the
    // night flag.
    mgr->ResetTask(1);
    mgr->Get(DayNightMgr::SmileTask, 12);
    // Too large for 32 bits, which is why the counters are saved as strings and not through
    // SetInt.
    mgr->Get(DayNightMgr::GoldTask, 9'876'543'210LL);
    mgr->Get(DayNightMgr::ReformTask, 3);
    DayNightMgr::dayOrNight = 1;
    DayNightMgr::timeCount = 41.5f;
    mgr->DayGot();  // saves
    EXPECT_EQ(PlayerPrefs::GetInt("day_task"), 1);
    EXPECT_EQ(PlayerPrefs::GetString("day_getCount_1"), "9876543210");
    EXPECT_EQ(PlayerPrefs::GetInt("day_night"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("day_got"), 1);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("day_timeCount"), 41.5f);

    // Overwrites the day in memory, and the white light hides the tint, so everything checked
    // below must come from the load. It also requires that ResetTask alone leaves the saved day
    // untouched; otherwise task 0 would come back.
    mgr->ResetTask(0);
    light->color = glm::vec3(1.0f);
    mgr->DayLoad();
    EXPECT_EQ(DayNightMgr::task, 1);
    EXPECT_EQ(DayNightMgr::needCount, kNeedCoins);
    EXPECT_EQ(DayNightMgr::getCount, (std::vector<std::int64_t>{12, 9'876'543'210LL, 3}));
    EXPECT_EQ(DayNightMgr::dayOrNight, 1);
    EXPECT_FLOAT_EQ(DayNightMgr::timeCount, 41.5f);
    EXPECT_EQ(DayNightMgr::got, 1);
    // No frame runs between the load and this check, so the tint has to be set directly and not
    // started as a tween.
    ExpectColor(light->color, glm::vec3(mgr->nightColor));
}

// The street's own firefly template, as the game builds it, over the fixture's bare emitter.
class DayNightFirefliesTest : public DayNightMgrTest {
protected:
    // Replaces the emitter the base fixture provided. The template hangs under an inactive node,
    // so it serves only as a source for copies and does not emit on its own.
    DayNightFirefliesTest() {
        Node* templates = scene.CreateNode("templates");
        templates->SetActive(false);
        street.effectLampyridae = StreetTemplates::BuildFireflies(templates);
    }
    // Living specks of every firefly emitter, and how far apart the farthest two of them are.
    std::pair<std::size_t, float> Specks() const {
        std::size_t count = 0;
        // The bounds start inside out, so the first speck sets both corners. Without any speck
        // they would give a huge length, hence the zero returned for an empty count.
        glm::vec3 lo(1e9f), hi(-1e9f);
        for (const auto& f : street.lampyridaeList)
            if (const auto* emitter = f ? f->GetComponent<ParticleEmitter>() : nullptr)
                for (const Particle& p : emitter->particles()) {
                    ++count;
                    lo = glm::min(lo, p.position);
                    hi = glm::max(hi, p.position);
                }
        // The spread is the diagonal of the box around all specks, which is never less than the
        // distance between the farthest two.
        return {count, count ? glm::length(hi - lo) : 0.0f};
    }
};

TEST_F(DayNightFirefliesTest, ASaveLoadedAtNightIsLitWithFirefliesThatLastTheWholeNight) {
    mgr->nightTime = 5.0f;  // minutes, so the night outlasts the check
    Frames(1);              // Start: minutes into seconds
    PlayerPrefs::SetInt("day_night", 1);
    // The night is 300 s long. Ten saved seconds, one frame and four checked minutes come to about
    // 250 s, so it is still night at the last check.
    PlayerPrefs::SetFloat("day_timeCount", 10.0f);
    mgr->DayLoad();
    ExpectColor(light->color, glm::vec3(mgr->nightColor));
    EXPECT_FLOAT_EQ(light->glow, 1.0f);
    EXPECT_EQ(LiveFireflies(), 3);
    Frames(1);
    EXPECT_GT(Specks().first, 0u) << "fireflies show from the first frame";
    for (int minute = 1; minute <= 4; ++minute) {
        Frames(60 * kFps);
        ASSERT_EQ(DayNightMgr::dayOrNight, 1);
        EXPECT_EQ(LiveFireflies(), 3) << "minute " << minute;
        const auto [count, spread] = Specks();
        EXPECT_GE(count, 30u) << "minute " << minute;
        // Drifting over the street, not three clumps.
        EXPECT_GT(spread, 6.0f) << "minute " << minute;
    }
    // The light's tween at the next night start keeps one set, not two.
    mgr->DayLoad();
    EXPECT_EQ(street.lampyridaeList.size(), 3u);
}

TEST_F(DayNightMgrTest, CorruptSavedDayLoadsAsASaneDay) {
    // Each value breaks a different rule: a task outside 0 to 2, a counter that is no number, a
    // negative counter, a negative time and two flags that are neither 0 nor 1. Bad values fall
    // back to zero or a valid task, except the claimed flag, where 3 is read as claimed.
    PlayerPrefs::SetInt("day_task", 9);
    PlayerPrefs::SetString("day_getCount_0", "lots");
    PlayerPrefs::SetString("day_getCount_1", "-40");
    PlayerPrefs::SetFloat("day_timeCount", -30.0f);
    PlayerPrefs::SetInt("day_night", 7);
    PlayerPrefs::SetInt("day_got", 3);
    mgr->DayLoad();
    EXPECT_TRUE(DayNightMgr::task >= 0 && DayNightMgr::task <= 2);
    EXPECT_EQ(DayNightMgr::getCount, (std::vector<std::int64_t>{0, 0, 0}));
    EXPECT_EQ(DayNightMgr::timeCount, 0.0f);
    EXPECT_EQ(DayNightMgr::dayOrNight, 0);
    EXPECT_EQ(DayNightMgr::got, 1);
    EXPECT_GE(log.Count(LogLevel::Warning), 4);
    // Proves that the clock still works after the repair. Had the -30 s been kept, a one-second
    // day would need 31 s to end and miss the limit of five.
    mgr->dayTime = 1.0f / 60.0f;
    EXPECT_LE(FramesUntil([] { return DayNightMgr::dayOrNight == 1; }, 5 * kFps), 5 * kFps);
}

TEST_F(DayNightMgrTest, SavingBeforeTheDayIsLoadedKeepsTheSavedDay) {
    PlayerPrefs::SetInt("day_task", 2);
    PlayerPrefs::SetString("day_getCount_2", "5");
    // The value -1 means no day is loaded. DaySave must then write nothing, or the blank state in
    // memory would replace the player's saved task and counters.
    DayNightMgr::dayOrNight = -1;
    mgr->DaySave();
    EXPECT_EQ(PlayerPrefs::GetInt("day_task"), 2);
    EXPECT_EQ(PlayerPrefs::GetString("day_getCount_2"), "5");
    Frames(10);
    EXPECT_EQ(DayNightMgr::dayOrNight, -1);  // nothing runs before the load
}

}  // namespace
}  // namespace wm::test
