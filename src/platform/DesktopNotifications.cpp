// DesktopNotifications: the worker that waits for due notifications and the bus calls that show
// and close them.
#include "platform/DesktopNotifications.h"

#include <systemd/sd-bus.h>

#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"

namespace wm {

namespace {

// Shows notifications through the session bus when they fall due, on one worker thread that alone
// uses the connection while it runs. Callers edit the shared state under mutex_; Run looks at it
// afresh on each pass, handles a clear request first, then takes the earliest due entry and calls
// the bus unlocked. Time is the wall clock unless an engine attached by FollowClock has a hand-set
// one; then EndOfFrame passes the time over and waits on settled_ until the worker has caught up.
constexpr const char* kPath = "/org/freedesktop/Notifications";
constexpr const char* kInterface = "org.freedesktop.Notifications";

// Whether the bus has, or can start, the notification service.
bool HasService(sd_bus* bus) {
    sd_bus_error error = SD_BUS_ERROR_NULL;
    sd_bus_message* reply = nullptr;
    int owned = 0;
    if (sd_bus_call_method(bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "NameHasOwner",
                           &error, &reply, "s", DesktopNotifications::kService) >= 0)
        sd_bus_message_read(reply, "b", &owned);
    sd_bus_message_unref(reply);
    sd_bus_error_free(&error);
    if (owned) return true;
    // No owner now is not the end: the bus may be able to start the service on the first call to
    // it.
    bool activatable = false;
    reply = nullptr;
    if (sd_bus_call_method(bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                           "ListActivatableNames", &error, &reply, "") >= 0) {
        char** names = nullptr;
        if (sd_bus_message_read_strv(reply, &names) >= 0 && names) {
            // The caller owns the array and its strings, so the loop runs on after a match to free
            // every name.
            for (char** n = names; *n; ++n) {
                activatable = activatable || std::strcmp(*n, DesktopNotifications::kService) == 0;
                free(*n);
            }
            free(names);
        }
    }
    sd_bus_message_unref(reply);
    sd_bus_error_free(&error);
    return activatable;
}

}  // namespace

std::unique_ptr<DesktopNotifications> DesktopNotifications::Open(const std::string& appName, Phone phone) {
    sd_bus* bus = nullptr;
    if (int r = sd_bus_open_user(&bus); r < 0) {
        Log::Warning("notifications: no session bus ({}); reminders stay off", std::strerror(-r));
        return nullptr;
    }
    if (!HasService(bus)) {
        Log::Warning("notifications: the session bus has no {}; reminders stay off", kService);
        sd_bus_flush_close_unref(bus);
        return nullptr;
    }
    std::unique_ptr<DesktopNotifications> plugin(new DesktopNotifications(bus, appName));
    plugin->phone_ = phone;
    return plugin;
}

DesktopNotifications::DesktopNotifications(sd_bus* bus, std::string appName) : bus_(bus), appName_(std::move(appName)) {
    // From here on only the worker uses the bus.
    worker_ = std::thread([this] { Run(); });
}

// The order matters: leaving the engine first stops further EndOfFrame calls, and the bus closes
// only after the join because the worker may be in the middle of a call. An engine given to
// FollowClock must still exist here. Entries still pending are not shown.
DesktopNotifications::~DesktopNotifications() {
    if (engine_) engine_->RemoveSystem(this);
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
    sd_bus_flush_close_unref(bus_);
    if (Current() == this) SetCurrent(nullptr);
}

// Runs EndOfFrame at once so the worker has the engine's time without waiting for a frame to end.
void DesktopNotifications::FollowClock(Engine& engine) {
    if (engine_) engine_->RemoveSystem(this);
    engine_ = &engine;
    engine.AddSystem(this);
    EndOfFrame(engine);
}

double DesktopNotifications::WallNow() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

double DesktopNotifications::Now() const { return handClock_ ? deviceNow_ : WallNow(); }

// Call with mutex_ held. True when no clear is waiting, no bus call is running and nothing is due.
// An entry due exactly now counts as due, the same boundary Run uses, so the two agree on when
// work is left.
bool DesktopNotifications::Settled() const {
    if (clear_ || busy_) return false;
    const double now = Now();
    return std::none_of(pending_.begin(), pending_.end(), [now](const Pending& p) { return p.due <= now; });
}

void DesktopNotifications::EndOfFrame(Engine& engine) {
    const bool hand = engine.clock.mode() == LocalClock::Mode::Manual;
    std::unique_lock lock(mutex_);
    handClock_ = hand;
    deviceNow_ = engine.clock.NowSeconds();
    // On the wall clock the worker times itself and the frame goes on. On a hand-set clock there
    // is nothing to wait for if the new time made nothing due.
    if (!hand || Settled()) return;
    wake_.notify_all();
    // A bus that never answers must not hold the game for good (sd-bus gives up on a call in 25 s).
    if (!settled_.wait_for(lock, std::chrono::seconds(30), [this] { return Settled() || stop_; }))
        Log::Warning("notifications: the desktop took over 30 s to take a notification; the game goes on");
}

// Turns the delay into an absolute due time: 1500 ms asked for at second 100 is due at 101.5. A
// negative delay is due at once, and a repeat of zero or less means a single showing.
void DesktopNotifications::Schedule(const NotificationSpec& spec, std::int64_t repeatMs) {
    Pending p;
    p.id = spec.id;
    // Main thread: the engine's clock reads the same time the frames do.
    p.due =
        (engine_ ? engine_->clock.NowSeconds() : WallNow()) + double(std::max<std::int64_t>(0, spec.delayMs)) / 1000.0;
    p.repeatMs = std::max<std::int64_t>(0, repeatMs);
    p.title = spec.title;
    p.body = spec.message;
    {
        std::lock_guard lock(mutex_);
        // One pending notification per id: a new one replaces it.
        std::erase_if(pending_, [&](const Pending& q) { return q.id == p.id; });
        pending_.push_back(std::move(p));
    }
    wake_.notify_all();
}

void DesktopNotifications::SetNotification(const NotificationSpec& spec) { Schedule(spec, 0); }
void DesktopNotifications::SetRepeatingNotification(const NotificationSpec& spec) { Schedule(spec, spec.repeatMs); }

void DesktopNotifications::CancelPendingNotification(int id) {
    std::lock_guard lock(mutex_);
    std::erase_if(pending_, [id](const Pending& q) { return q.id == id; });
    // Already on its way to the screen: it must not stay there once the server has shown it.
    if (id == showingId_) showingCancelled_ = true;
}

void DesktopNotifications::ClearShowingNotifications() {
    {
        std::lock_guard lock(mutex_);
        clear_ = true;
    }
    wake_.notify_all();
}

int DesktopNotifications::pendingCount() const {
    std::lock_guard lock(mutex_);
    return int(pending_.size());
}

std::vector<int> DesktopNotifications::pendingIds() const {
    std::lock_guard lock(mutex_);
    std::vector<int> ids;
    for (const Pending& p : pending_) ids.push_back(p.id);
    std::sort(ids.begin(), ids.end());
    return ids;
}

// Counts each notification the desktop accepted, including those cancelled during the call or
// closed later.
int DesktopNotifications::shownCount() const {
    std::lock_guard lock(mutex_);
    return shownTotal_;
}

// The waits need no predicate: state is checked and the wait begun under the same lock, and each
// wake leads back to the top of the loop. Settled_ is signalled before every sleep and after every
// piece of work, so a waiting EndOfFrame sees each change.
void DesktopNotifications::Run() {
    std::unique_lock lock(mutex_);
    while (!stop_) {
        if (clear_) {
            clear_ = false;
            busy_ = true;
            std::vector<std::uint32_t> ids;
            // Taking the list leaves shown_ empty while the closing runs unlocked.
            ids.swap(shown_);
            lock.unlock();
            for (std::uint32_t id : ids) Close(id);
            lock.lock();
            busy_ = false;
            settled_.notify_all();
            continue;
        }
        auto next = std::min_element(pending_.begin(), pending_.end(),
                                     [](const Pending& a, const Pending& b) { return a.due < b.due; });
        if (next == pending_.end()) {
            settled_.notify_all();
            wake_.wait(lock);
            continue;
        }
        if (Now() < next->due) {
            settled_.notify_all();
            // A hand-set clock tells of each move; the wall clock is waited for.
            if (handClock_)
                wake_.wait(lock);
            else
                wake_.wait_until(lock, std::chrono::system_clock::time_point(
                                           std::chrono::duration_cast<std::chrono::system_clock::duration>(
                                               std::chrono::duration<double>(next->due))));
            continue;  // woken early or due: look again
        }
        // A copy, because pending_ can change once the lock is released and next would then
        // dangle.
        Pending due = *next;
        if (due.repeatMs > 0)
            next->due += double(due.repeatMs) / 1000.0;
        else
            pending_.erase(next);
        showingId_ = due.id;
        showingCancelled_ = false;
        // Set before unlocking: a single notification has already left pending_, so without it
        // Settled would report true during the call.
        busy_ = true;
        lock.unlock();
        std::uint32_t serverId = 0;
        const bool shown = Show(due, serverId);
        lock.lock();
        const bool cancelled = showingCancelled_;
        showingId_ = -1;
        if (shown) {
            ++shownTotal_;
            if (cancelled) {
                lock.unlock();
                Close(serverId);
                lock.lock();
            } else {
                // A clear requested during the call is still waiting in clear_, so the next pass
                // closes this one as well.
                shown_.push_back(serverId);
            }
        }
        busy_ = false;
        settled_.notify_all();
    }
}

bool DesktopNotifications::Show(const Pending& p, std::uint32_t& serverId) {
    sd_bus_error error = SD_BUS_ERROR_NULL;
    sd_bus_message* reply = nullptr;
    // Notify(app_name, replaces_id, app_icon, summary, body, actions, hints, expire_timeout).
    const int r = sd_bus_call_method(bus_, kService, kPath, kInterface, "Notify", &error, &reply, "susssasa{sv}i",
                                     appName_.c_str(), 0u, "", p.title.c_str(), p.body.c_str(), 0, 1, "urgency", "y",
                                     std::uint8_t(1), -1);
    bool ok = r >= 0 && sd_bus_message_read(reply, "u", &serverId) >= 0;
    // Only the first failure is logged, so a repeating reminder cannot fill the log. The call may
    // succeed and its reply still be unreadable; r is then not negative and EIO stands in.
    if (!ok && !failedOnce_) {
        failedOnce_ = true;
        Log::Warning("notifications: the desktop did not show notification {} ({})", p.id,
                     error.message ? error.message : std::strerror(r < 0 ? -r : EIO));
    }
    sd_bus_message_unref(reply);
    sd_bus_error_free(&error);
    return ok;
}

// The result is ignored: an id stays in shown_ until a clear, so its notification may already be
// gone from the screen.
void DesktopNotifications::Close(std::uint32_t serverId) {
    sd_bus_error error = SD_BUS_ERROR_NULL;
    sd_bus_call_method(bus_, kService, kPath, kInterface, "CloseNotification", &error, nullptr, "u", serverId);
    sd_bus_error_free(&error);
}

}  // namespace wm
