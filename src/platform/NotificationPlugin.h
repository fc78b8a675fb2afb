// NotificationPlugin: the host's local-notification plug-in: the manager the game's notification
// wrappers (NotificationAndroid, NotificationIOS) call. It holds and fires what is scheduled
// outside the game's frames, so a reminder comes while the game sleeps. On the desktop it is
// DesktopNotifications; with none installed every call does nothing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace wm {

// A button offered inside a notification.
struct NotificationAction {
    std::string identifier;
    std::string title;
    std::string icon;
    bool foreground = true;
    std::string handlerObject;  // the scene object told when it is pressed
    std::string handlerMethod;  // "OnAction" when a handler is given
};

// One notification as the plug-in takes it.
struct NotificationSpec {
    int id = 0;
    std::int64_t delayMs = 0;   // from now
    std::int64_t repeatMs = 0;  // 0: once
    std::string title;
    std::string message;
    std::string ticker;
    int sound = 1;
    std::string soundName;
    int vibrate = 1;
    int lights = 1;
    std::string largeIcon;
    std::string smallIcon = "notify_icon_small";
    int color = 0;       // red * 65536 + green * 256 + blue
    std::string bundle;  // the application identifier
    std::string channel = "default";
    std::vector<NotificationAction> actions;
};

struct NotificationChannel {
    std::string id, name, description;
    int importance = 3;
    std::string soundName;
    int lights = 1;
    int lightColor = 0;
    int vibrate = 1;
    std::vector<std::int64_t> vibrationPattern;
    std::string bundle;
};

class NotificationPlugin {
public:
    // The phone whose reminder the plug-in plays: NotificationAndroid's (20:00, once) or
    // NotificationIOS's (19:00, daily while away); the other wrapper leaves it alone.
    enum class Phone { Android, Ios };

    virtual ~NotificationPlugin() = default;
    virtual Phone phone() const { return Phone::Android; }

    virtual void SetNotification(const NotificationSpec& spec) = 0;
    virtual void SetRepeatingNotification(const NotificationSpec& spec) = 0;
    // Withdraws notification `id` if it has not been shown yet.
    virtual void CancelPendingNotification(int id) = 0;
    // Takes the notifications on display away.
    virtual void ClearShowingNotifications() = 0;
    virtual void CreateChannel(const NotificationChannel& channel) { (void)channel; }
    // The ids waiting to be shown, in order, and how many were shown so far (the run's report).
    virtual std::vector<int> pendingIds() const { return {}; }
    virtual int shownCount() const { return 0; }

    // The installed plug-in, or null.
    static NotificationPlugin* Current() { return current_; }
    static void SetCurrent(NotificationPlugin* plugin) { current_ = plugin; }

private:
    static inline NotificationPlugin* current_ = nullptr;
};

}  // namespace wm
