// NotificationIOS: the evening reminder as the other phone platform asks for it. When the player
// leaves the game (paused, or the window minimised or hidden) it picks one of the texts 275 to
// 278 at random and asks the plug-in for a reminder at `alertHour` (19:00), repeated each day
// while the player stays away; coming back withdraws it and clears what is on display. It acts
// only when the plug-in plays this phone's reminder (NotificationPlugin::Phone::Ios).
#pragma once

#include <cstdint>
#include <string>

#include "core/Singleton.h"
#include "engine/core/Component.h"
#include "engine/core/LocalClock.h"

namespace wm {

class NotificationIOS : public Component, public Singleton<NotificationIOS> {
    WM_COMPONENT(NotificationIOS)
public:
    static constexpr int alertHour = 19;
    static constexpr int kReminderId = 1;
    static constexpr const char* kTitle = "Wendlemark";
    static constexpr int kFirstText = 275, kLastText = 278;
    static constexpr std::int64_t kDayMs = 24LL * 3600 * 1000;

    NotificationIOS() = default;
    NotificationIOS(const NotificationIOS& other) : Component(other), Singleton<NotificationIOS>() {}

    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void Update(float dt) override;

    // Milliseconds from h:m:s to the next hour:minute:00, later today or else tomorrow.
    static std::int64_t DelayMs(int h, int m, int s, int hour, int minute);
    // A reminder with `message` at the next hour:minute, and every day after with `isRepeatDay`.
    static void NotificationMessage(const std::string& message, int hour, int minute, bool isRepeatDay);
    // A reminder at `date` (local time); a date gone by is told with none, or with `isRepeatDay`
    // moved on by whole days to the next time of day it names.
    static void NotificationMessage(const std::string& message, const DateTime& date, bool isRepeatDay);
    // Withdraws the reminder and takes what is on display away.
    static void CleanNotification();

    bool away() const { return away_; }

private:
    static void Send(const std::string& message, std::int64_t delayMs, bool isRepeatDay);
    void SetAway(bool away);
    bool paused_ = false;
    bool away_ = false;
};

}  // namespace wm
