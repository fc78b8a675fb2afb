// DayNightLinks: where the day-night manager reaches the rest of the game (tutorial, screens, HUD,
// player state, street). Kept in one place so the clock and the task logic read plainly.
#pragma once

#include <cstdint>

namespace wm {

class DayNightLinks {
public:
    // A tutorial step is showing: the clock stands still.
    static bool GuideShowing();
    // Some screen is open: the night does not end over it.
    static bool AnyScreenOpen();
    // The player's day counter saleDay + 1, saved.
    static void NextSaleDay();
    // Opens the night-end summary UIDayGet.
    static void OpenSummary();
    // Fireflies out at night, gone by day.
    static void NightBegins();
    static void DayBegins();
    // Row of LEVEL for the player's level, within the table; -1 when the table is empty.
    static std::int32_t PlayerLevelRow();
    // The HUD's kept income per second.
    static std::int64_t IncomePerSecond();
    // The HUD's task panel.
    static void ShowTaskPanel(bool shown);
    static void RefreshTaskPanel();
    // Gold for a complete task at night end, its pop-up, analytics and the interstitial.
    static void PayNightReward(std::int64_t amount, std::int32_t db);
};

}  // namespace wm
