// NotificationIOS: the daily reminder's text, time and repeat, through the notification plug-in.
#include "platform/NotificationIOS.h"

#include <ctime>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "locale/LanguageMgr.h"
#include "platform/AppEdition.h"
#include "platform/NotificationPlugin.h"

namespace wm {

namespace {

// Turns pauses and the window going out of sight into one pending reminder. Pause events and the
// per-frame update both feed SetAway, which acts only on a change: leaving schedules through
// NotificationMessage and Send, returning goes to CleanNotification. Plug-in calls go through
// Plugin(), which gives null unless an iOS plug-in is installed, so elsewhere nothing is sent.
// Scheduling and withdrawal share kReminderId, which ties the two together.
NotificationPlugin* Plugin() {
    NotificationPlugin* plugin = NotificationPlugin::Current();
    return plugin && plugin->phone() == NotificationPlugin::Phone::Ios ? plugin : nullptr;
}

}  // namespace

void NotificationIOS::Awake() {
    RegisterInstance(this);
    // A reminder left by the last run would come while the player is in the game.
    if (NotificationPlugin* plugin = Plugin()) plugin->CancelPendingNotification(kReminderId);
}

void NotificationIOS::OnDestroy() { UnregisterInstance(this); }

void NotificationIOS::OnApplicationPause(bool paused) {
    // Kept for Update, which would otherwise see a visible window on the next frame and take the
    // player as back during a pause.
    paused_ = paused;
    SetAway(paused_ || (Engine::Exists() && Engine::Get().unseen()));
}

void NotificationIOS::Update(float) { SetAway(paused_ || (Engine::Exists() && Engine::Get().unseen())); }

void NotificationIOS::SetAway(bool away) {
    // With no matching plug-in away_ stays as it was, so a later frame can still act on the change
    // once one is installed.
    if (away == away_ || !Plugin()) return;
    away_ = away;
    if (!away) {
        CleanNotification();
        return;
    }
    if (!Engine::Exists()) return;
    const int text = Engine::Get().random.Range(kFirstText, kLastText + 1);
    const std::string message = LanguageMgr::Instance ? LanguageMgr::Instance->GetById(text) : std::string();
    NotificationMessage(message, alertHour, 0, true);
}

std::int64_t NotificationIOS::DelayMs(int h, int m, int s, int hour, int minute) {
    std::int64_t seconds =
        std::int64_t(hour) * 3600 + std::int64_t(minute) * 60 - (std::int64_t(h) * 3600 + m * 60 + s);
    // A difference of 0 also gets a whole day, so the delay is above zero: for 19:00, 18:30:00
    // gives 1800 s and 20:00:00 gives -3600 + 86400 = 82800 s.
    if (seconds <= 0) seconds += 24 * 3600;
    return seconds * 1000;
}

void NotificationIOS::Send(const std::string& message, std::int64_t delayMs, bool isRepeatDay) {
    NotificationPlugin* plugin = Plugin();
    if (!plugin) return;
    NotificationSpec spec;
    spec.id = kReminderId;
    spec.delayMs = delayMs;
    spec.title = kTitle;
    spec.message = message;
    spec.ticker = message;
    spec.bundle = AppEdition::Identifier();
    if (isRepeatDay) {
        spec.repeatMs = kDayMs;
        plugin->SetRepeatingNotification(spec);
    } else {
        plugin->SetNotification(spec);
    }
    Log::Info("notifications: the reminder is due in {} s{}", delayMs / 1000, isRepeatDay ? ", then daily" : "");
}

void NotificationIOS::NotificationMessage(const std::string& message, int hour, int minute, bool isRepeatDay) {
    if (!Engine::Exists()) return;
    const DateTime now = Engine::Get().clock.NowLocal();
    Send(message, DelayMs(now.hour, now.minute, now.second, hour, minute), isRepeatDay);
}

void NotificationIOS::NotificationMessage(const std::string& message, const DateTime& date, bool isRepeatDay) {
    if (!Engine::Exists()) return;
    std::tm tm{};
    tm.tm_year = date.year - 1900;
    tm.tm_mon = date.month - 1;
    tm.tm_mday = date.day;
    tm.tm_hour = date.hour;
    tm.tm_min = date.minute;
    tm.tm_sec = date.second;
    // A negative value has mktime work out whether summer time applies on that date.
    tm.tm_isdst = -1;
    const std::time_t at = std::mktime(&tm);
    std::int64_t delay = (std::int64_t(at) - std::int64_t(Engine::Get().clock.Now())) * 1000;
    if (delay <= 0) {
        if (!isRepeatDay) {
            Log::Info("notifications: a reminder for {} is gone by; none is set", LocalClock::Format(at));
            return;
        }
        // The remainder is zero or negative here, so the sum lies above 0 and at most at 24 h: a
        // date 25 hours gone gives -1 h + 24 h = 23 h.
        delay = delay % kDayMs + kDayMs;  // the next time of day the date names
    }
    Send(message, delay, isRepeatDay);
}

void NotificationIOS::CleanNotification() {
    if (NotificationPlugin* plugin = Plugin()) {
        plugin->CancelPendingNotification(kReminderId);
        plugin->ClearShowingNotifications();
    }
}

}  // namespace wm
