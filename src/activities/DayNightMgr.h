// DayNightMgr: the day-night clock, the light's tint and the one day task with its counters.
//
// The clock counts frame time (never the local date-time, so a clock moved backwards or forwards
// changes nothing): dayTime seconds of day, then nightTime seconds of night. Night tints the main
// light blue and releases fireflies; the end of night pays the day task through the summary
// screen UIDayGet and draws the next task. The task state is one for the whole game, so it is
// static; the lengths, the light and the night colour belong to the scene object.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "core/Singleton.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/world/Light.h"

namespace wm {

class DayNightMgr : public Component, public Singleton<DayNightMgr> {
    WM_COMPONENT(DayNightMgr)
public:
    // Day tasks by their DAILYTASKS row: what the counter of that index counts.
    enum TaskKind : int { SmileTask = 0, GoldTask = 1, ReformTask = 2 };

    // Length of the day: minutes as the scene sets it, seconds from Start on. Usually 9.
    float dayTime = 9.0f;
    // Length of the night, the same way. Usually 1.
    float nightTime = 1.0f;
    // The light whose colour carries the tint; when the scene sets none, the main light.
    Ref<Light> light;
    // Night tint (r, g, b, a in 0..1); the light's colour takes its r, g, b.
    glm::vec4 nightColor{20.0f / 255.0f, 40.0f / 255.0f, 170.0f / 255.0f, 1.0f};

    // --- the task state, one for the whole game
    // -1 before DayLoad, 0 day, 1 night.
    static inline std::int32_t dayOrNight = -1;
    // Seconds into the current day or night.
    static inline float timeCount = 0.0f;
    // DAILYTASKS row of the current task.
    static inline std::int32_t task = 0;
    // Amounts counted since the task was drawn, one per DAILYTASKS row, all kinds at once.
    static inline std::vector<std::int64_t> getCount;
    // Target of the current task, from the player's LEVEL row.
    static inline std::int64_t needCount = 0;
    // 1 once the task's reward was claimed on the day-task screen.
    static inline std::int32_t got = 0;
    // 1 from the end of a night until its summary was closed (and paid): a summary left open when
    // the game went away opens again at the next start.
    static inline std::int32_t summaryPending = 0;
    // The day reward of the pending summary, fixed when the night ended.
    static inline std::int64_t summaryReward = 0;

    // Seconds the light takes to turn to the night colour and back (its glow turns with it).
    static constexpr float kTintSeconds = 2.0f;
    // A night that should end while a screen is open is retried this many seconds later.
    static constexpr float kNightRetrySeconds = 2.0f;

    // Registers itself and listens to the street: its start, its leaving, its customers.
    void Awake() override;
    void OnDestroy() override { UnregisterInstance(this); }
    // Turns the scene's minutes into seconds.
    void Start() override;
    // The clock; stands still while a tutorial step shows.
    void Update(float dt) override;

    // Draws a new task (counters zeroed, day begins); taskId >= 0 forces that row.
    void ResetTask(std::int32_t taskId);
    // The first day of a new game: the shop-reform task, keeping the counters.
    void ResetTaskGuide2();
    // Adds count (may be negative; a counter never goes below 0) to the counter of task `kind`.
    void Get(TaskKind kind, std::int64_t count);
    // The day reward: the HUD's income per second times the level row's DailyReward.
    std::int64_t GetNumber() const;
    // Current task's counter / target; 1 or more is complete.
    float GetProgress() const;
    bool GetComplete() const { return GetProgress() >= 1.0f; }
    // "12/300" in short amounts.
    std::string GetProgressText() const;
    // The task's text with its target in place of the "_".
    std::string GetTaskDescripts() const;
    // Night end: pays db x the day reward when complete, then draws the next task.
    void GetEnd(std::int32_t db);
    // The reward the night-end summary shows and pays: the one fixed when the night ended while a
    // summary is pending, else the day reward now.
    std::int64_t SummaryReward() const;
    // The amount counted toward task kind `index` since the task was drawn; 0 for another index.
    static std::int64_t CounterOf(std::int32_t index);

    void DaySave();
    void DayLoad();
    // The reward was claimed on the day-task screen.
    void DayGot();

    // Saved-state keys.
    static constexpr std::string_view kTaskKey = "day_task";
    static constexpr std::string_view kTimeCountKey = "day_timeCount";
    static constexpr std::string_view kGetCountKey = "day_getCount_";
    static constexpr std::string_view kNightKey = "day_night";
    static constexpr std::string_view kGotKey = "day_got";
    static constexpr std::string_view kSummaryKey = "day_summary";
    static constexpr std::string_view kSummaryRewardKey = "day_summaryReward";

private:
    void EndDay();
    void EndNight();
    void TintLight(const glm::vec3& color, float glow, float seconds);
    void RefreshTaskPanel() const;
    static std::int32_t TaskRowCount();
    static std::int64_t TaskTarget(std::int32_t taskKind);
};

}  // namespace wm
