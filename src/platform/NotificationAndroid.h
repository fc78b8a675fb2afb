// NotificationAndroid: the evening reminder. When the player leaves the game before 20:00 (the app
// paused, or its window minimised or hidden) it asks the notification plug-in for one reminder
// at 20:00 that day; when the player comes back it withdraws it and clears what is on display.
// The operations wrap the plug-in's manager; with no plug-in they do nothing (sends still return
// the id).
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "engine/core/Component.h"
#include "locale/TextIds.h"
#include "platform/NotificationPlugin.h"

namespace wm {

class NotificationAndroid : public Component, public Singleton<NotificationAndroid> {
    WM_COMPONENT(NotificationAndroid)
public:
    // The local hour of the reminder.
    static constexpr int alertHourAndroid = 20;
    // The plug-in's manager and action classes, as the host knows them.
    static constexpr const char* fullClassName = "net.agasper.unitynotification.UnityNotificationManager";
    static constexpr const char* actionClassName = "net.agasper.unitynotification.NotificationAction";

    // The reminder.
    static constexpr int kReminderId = 1;
    static constexpr const char* kTitle = "Wendlemark";
    static constexpr int kRed = 255, kGreen = 68, kBlue = 68;

    struct Color {
        int r = 0, g = 0, b = 0;
    };

    // A button offered inside a notification (the reminder offers none).
    struct Action {
        std::string Identifier;
        std::string Title;
        std::string Icon;
        bool Foreground = true;
        std::string GameObject;
        std::string HandlerMethod;
        Action(std::string identifier, std::string title, const Component* handler);
    };

    using TimeSpan = std::chrono::duration<double>;

    NotificationAndroid() = default;
    NotificationAndroid(const NotificationAndroid& other) : Component(other), Singleton<NotificationAndroid>() {}

    // Becomes Instance and withdraws a reminder a previous run left pending.
    void Awake() override;
    void OnDestroy() override;
    // The app paused or resumed.
    void OnApplicationPause(bool paused) override;
    // Notices the window going out of sight (minimised, hidden) and coming back.
    void Update(float dt) override;

    // Milliseconds from h:m:s to 20:00:00 that day; -1 at 20:00 or later (no reminder).
    static std::int64_t ReminderDelayMs(int h, int m, int s);
    // Schedules the reminder from the local clock's now, if it is before 20:00.
    void ScheduleReminder();
    // The player is back: the reminder is withdrawn and what is on display cleared.
    void Resumed();

    // --- the plug-in's operations
    static int SendNotification(int id, std::int64_t delayMs, const std::string& title, const std::string& message,
                                Color color, bool sound = true, bool vibrate = true, bool lights = true,
                                const std::string& bigIcon = "", const std::string& soundName = "",
                                const std::string& channel = "default", const std::vector<Action>& actions = {});
    static int SendNotification(TimeSpan delay, const std::string& title, const std::string& message, Color color);
    static int SendNotification(int id, TimeSpan delay, const std::string& title, const std::string& message,
                                Color color);
    static int SendRepeatingNotification(int id, std::int64_t delayMs, std::int64_t timeoutMs, const std::string& title,
                                         const std::string& message, Color color);
    static int SendRepeatingNotification(TimeSpan delay, TimeSpan timeout, const std::string& title,
                                         const std::string& message, Color color);
    static int SendRepeatingNotification(int id, TimeSpan delay, TimeSpan timeout, const std::string& title,
                                         const std::string& message, Color color);
    static void CancelNotification(int id);
    static void ClearNotifications();
    static void CreateChannel(const NotificationChannel& channel);
    static int ToInt(Color color) { return color.r * 65536 + color.g * 256 + color.b; }
    static std::vector<NotificationAction> PopulateActions(const std::vector<Action>& actions);

    bool away() const { return away_; }

private:
    static std::int64_t WholeSecondsMs(TimeSpan span);
    static NotificationSpec Spec(int id, std::int64_t delayMs, const std::string& title, const std::string& message,
                                 Color color);
    void SetAway(bool away);
    bool paused_ = false;
    bool away_ = false;
};

}  // namespace wm
