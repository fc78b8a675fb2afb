// NotificationAndroid: when the reminder is scheduled and withdrawn, and the plug-in's operations.
#include "platform/NotificationAndroid.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "locale/LanguageMgr.h"
#include "locale/TextIds.h"
#include "platform/AppEdition.h"

namespace wm {

// Schedules one reminder when the player leaves the game and withdraws it on return, and offers
// general operations for sending, repeating and cancelling notifications. OnApplicationPause and
// Update both feed SetAway, which acts only when the away state changes: leaving leads to
// ScheduleReminder, coming back to Resumed. The sending overloads turn time spans into
// milliseconds, build a NotificationSpec and hand it to the current plug-in. With no plug-in they
// still return the id but nothing is scheduled.
NotificationAndroid::Action::Action(std::string identifier, std::string title, const Component* handler)
    : Identifier(std::move(identifier)), Title(std::move(title)) {
    // The node's name is taken once, here, so the handler has to keep that name to be found by it.
    // Without a handler both fields keep their defaults.
    if (handler) {
        GameObject = handler->node()->name();
        HandlerMethod = "OnAction";
    }
}

namespace {

// The plug-in plays this phone's reminder (or there is none, and every call does nothing).
bool Mine() {
    // Guards the automatic reminder only; the public send and cancel operations do not check the
    // phone.
    const NotificationPlugin* plugin = NotificationPlugin::Current();
    return !plugin || plugin->phone() == NotificationPlugin::Phone::Android;
}

}  // namespace

void NotificationAndroid::Awake() {
    RegisterInstance(this);
    // A reminder still pending from the last run would come while the player is in the game.
    if (Mine()) CancelNotification(kReminderId);
}

void NotificationAndroid::OnDestroy() { UnregisterInstance(this); }

void NotificationAndroid::OnApplicationPause(bool paused) {
    // Remembered because Update works out the away state again: without it, a frame run during a
    // pause with the engine not unseen would count as a return and cancel the reminder.
    paused_ = paused;
    SetAway(paused_ || (Engine::Exists() && Engine::Get().unseen()));
}

// Polling catches changes of unseen() that come without a pause callback. Frames with no change
// end at the first test in SetAway.
void NotificationAndroid::Update(float) { SetAway(paused_ || (Engine::Exists() && Engine::Get().unseen())); }

void NotificationAndroid::SetAway(bool away) {
    // Being paused and unseen together is one absence, so the reminder is scheduled once and
    // withdrawn only when both have ended. When the plug-in plays another phone, away_ is left as
    // it was.
    if (away == away_ || !Mine()) return;
    away_ = away;
    if (away)
        ScheduleReminder();
    else
        Resumed();
}

// Time left today until the full alert hour, in milliseconds. With an alert hour of 20, 18:30:15
// gives (2 * 3600 - 30 * 60 - 15) * 1000 = 5385000.
std::int64_t NotificationAndroid::ReminderDelayMs(int h, int m, int s) {
    // From the alert hour on the answer is -1, with no roll-over to the next day. Any earlier time
    // leaves at least one second (59:59 of the hour before gives 1000), so a negative value can
    // only mean "too late today".
    if (h >= alertHourAndroid) return -1;
    return (std::int64_t(alertHourAndroid - h) * 3600 - std::int64_t(m) * 60 - s) * 1000;
}

void NotificationAndroid::ScheduleReminder() {
    if (!Engine::Exists()) return;
    // Local time, because the alert hour is an hour of the player's day.
    const DateTime now = Engine::Get().clock.NowLocal();
    const std::int64_t delay = ReminderDelayMs(now.hour, now.minute, now.second);
    if (delay < 0) return;
    // Without a LanguageMgr the reminder still goes out, with its title and an empty message.
    const std::string message =
        LanguageMgr::Instance ? LanguageMgr::Instance->GetById(kTextYourShopsHaveEarned) : std::string();
    SendNotification(kReminderId, delay, kTitle, message, Color{kRed, kGreen, kBlue});
    Log::Info("notifications: the evening reminder is due in {} s", delay / 1000);
}

void NotificationAndroid::Resumed() {
    // Withdrawn by the id it was scheduled under, so a reminder set at a morning pause cannot come
    // while the player is in the game.
    CancelNotification(kReminderId);
    // The cancel above concerns one id; this clears what the plug-in is showing, whichever id it
    // was sent under.
    ClearNotifications();
}

// --- the plug-in's operations

NotificationSpec NotificationAndroid::Spec(int id, std::int64_t delayMs, const std::string& title,
                                           const std::string& message, Color color) {
    // Fields common to single and repeating notifications. Whatever is not set here keeps the
    // NotificationSpec default unless the caller fills it in.
    NotificationSpec spec;
    spec.id = id;
    spec.delayMs = delayMs;
    spec.title = title;
    spec.message = message;
    spec.ticker = message;
    spec.color = ToInt(color);
    spec.bundle = AppEdition::Identifier();
    return spec;
}

int NotificationAndroid::SendNotification(int id, std::int64_t delayMs, const std::string& title,
                                          const std::string& message, Color color, bool sound, bool vibrate,
                                          bool lights, const std::string& bigIcon, const std::string& soundName,
                                          const std::string& channel, const std::vector<Action>& actions) {
    NotificationPlugin* plugin = NotificationPlugin::Current();
    // The id comes back even when nothing was scheduled, so the return value does not tell whether
    // a notification will appear.
    if (!plugin) return id;
    NotificationSpec spec = Spec(id, delayMs, title, message, color);
    spec.sound = sound ? 1 : 0;
    spec.soundName = soundName;
    spec.vibrate = vibrate ? 1 : 0;
    spec.lights = lights ? 1 : 0;
    spec.largeIcon = bigIcon;
    spec.channel = channel;
    spec.actions = PopulateActions(actions);
    plugin->SetNotification(spec);
    return id;
}

// Widened to 64 bits before multiplying: 30 days are 2592000 s, and the 2592000000 ms they make
// would not fit in a 32-bit int.
std::int64_t NotificationAndroid::WholeSecondsMs(TimeSpan span) { return std::int64_t(span.count()) * 1000; }

int NotificationAndroid::SendNotification(TimeSpan delay, const std::string& title, const std::string& message,
                                          Color color) {
    // The caller needs the returned id to cancel this notification later. Without an engine there
    // is no random source, so each such notification gets id 0.
    const int id = Engine::Exists() ? Engine::Get().random.Range(0, 1 << 30) : 0;
    return SendNotification(id, WholeSecondsMs(delay), title, message, color);
}

int NotificationAndroid::SendNotification(int id, TimeSpan delay, const std::string& title, const std::string& message,
                                          Color color) {
    return SendNotification(id, WholeSecondsMs(delay), title, message, color);
}

int NotificationAndroid::SendRepeatingNotification(int id, std::int64_t delayMs, std::int64_t timeoutMs,
                                                   const std::string& title, const std::string& message, Color color) {
    NotificationPlugin* plugin = NotificationPlugin::Current();
    if (!plugin) return id;
    NotificationSpec spec = Spec(id, delayMs, title, message, color);
    // timeoutMs is the interval between repeats, while delayMs sets the first showing. Sound,
    // vibration, lights, icon, channel and actions are not offered here and stay at the spec's
    // defaults.
    spec.repeatMs = timeoutMs;
    plugin->SetRepeatingNotification(spec);
    return id;
}

int NotificationAndroid::SendRepeatingNotification(TimeSpan delay, TimeSpan timeout, const std::string& title,
                                                   const std::string& message, Color color) {
    const int id = Engine::Exists() ? Engine::Get().random.Range(0, 1 << 30) : 0;
    return SendRepeatingNotification(id, WholeSecondsMs(delay), WholeSecondsMs(timeout), title, message, color);
}

int NotificationAndroid::SendRepeatingNotification(int id, TimeSpan delay, TimeSpan timeout, const std::string& title,
                                                   const std::string& message, Color color) {
    // Both spans are in seconds and must be converted alike, since the plug-in takes the delay and
    // the interval in milliseconds.
    return SendRepeatingNotification(id, WholeSecondsMs(delay), WholeSecondsMs(timeout), title, message, color);
}

void NotificationAndroid::CancelNotification(int id) {
    if (NotificationPlugin* plugin = NotificationPlugin::Current()) plugin->CancelPendingNotification(id);
}

void NotificationAndroid::ClearNotifications() {
    if (NotificationPlugin* plugin = NotificationPlugin::Current()) plugin->ClearShowingNotifications();
}

void NotificationAndroid::CreateChannel(const NotificationChannel& channel) {
    if (NotificationPlugin* plugin = NotificationPlugin::Current()) plugin->CreateChannel(channel);
}

// The values are matched by position, so their order must follow the field order of
// NotificationAction; reordering that struct means changing this list too. No actions give an
// empty list.
std::vector<NotificationAction> NotificationAndroid::PopulateActions(const std::vector<Action>& actions) {
    std::vector<NotificationAction> out;
    for (const Action& a : actions)
        out.push_back({a.Identifier, a.Title, a.Icon, a.Foreground, a.GameObject, a.HandlerMethod});
    return out;
}

}  // namespace wm
