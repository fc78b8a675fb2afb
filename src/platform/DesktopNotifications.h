// DesktopNotifications: the desktop host's notification plug-in. It speaks the desktop's standard
// notification service (org.freedesktop.Notifications on the session bus) through sd-bus: a
// scheduled notification waits on a worker thread of its own, so it is shown when due even while
// the game's frames are held (a paused window), and is withdrawn if cancelled first. With no
// session bus or no notification service it says so in one log line and does nothing.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "platform/NotificationPlugin.h"

struct sd_bus;

namespace wm {

class DesktopNotifications : public NotificationPlugin, public EngineSystem {
public:
    static constexpr const char* kService = "org.freedesktop.Notifications";

    // Connects to the session bus ($DBUS_SESSION_BUS_ADDRESS, else the user's bus) under the
    // application name `appName`. Null, with one log line, when there is no bus or no service.
    static std::unique_ptr<DesktopNotifications> Open(const std::string& appName, Phone phone = Phone::Android);
    ~DesktopNotifications() override;
    DesktopNotifications(const DesktopNotifications&) = delete;
    DesktopNotifications& operator=(const DesktopNotifications&) = delete;

    void SetNotification(const NotificationSpec& spec) override;
    void SetRepeatingNotification(const NotificationSpec& spec) override;
    // Withdraws `id` if it is pending, and closes it as soon as it is up if it is being shown.
    void CancelPendingNotification(int id) override;
    void ClearShowingNotifications() override;
    Phone phone() const override { return phone_; }

    // Notifications fall due by `engine`'s clock from now on (by the wall clock until then).
    void FollowClock(Engine& engine);
    // End of each frame: with the clock set by hand, its time reaches the worker, and the frame
    // waits (usually well under a millisecond; at most 30 s) until what fell due is on the bus.
    void EndOfFrame(Engine& engine) override;

    // Notifications waiting to be shown, and shown so far (for the log and tests).
    int pendingCount() const;
    std::vector<int> pendingIds() const override;
    int shownCount() const override;

private:
    struct Pending {
        int id = 0;
        double due = 0.0;  // device clock, seconds since the epoch
        std::int64_t repeatMs = 0;
        std::string title, body;
    };
    DesktopNotifications(sd_bus* bus, std::string appName);
    void Schedule(const NotificationSpec& spec, std::int64_t repeatMs);
    void Run();
    // Worker thread only: the bus calls.
    bool Show(const Pending& p, std::uint32_t& serverId);
    void Close(std::uint32_t serverId);
    // The device clock's time; under the lock on the worker.
    double Now() const;
    static double WallNow();
    // Nothing is due or asked for and the worker is not at the bus; under the lock.
    bool Settled() const;

    sd_bus* bus_ = nullptr;
    std::string appName_;
    Phone phone_ = Phone::Android;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable settled_;  // the worker finished a turn
    Engine* engine_ = nullptr;
    bool handClock_ = false;  // the engine's clock is set by hand: deviceNow_ is its time
    double deviceNow_ = 0.0;
    bool busy_ = false;  // the worker is at the bus
    std::vector<Pending> pending_;
    std::vector<std::uint32_t> shown_;  // server ids on display
    // The notification the worker is asking the server to show, and whether it was cancelled
    // meanwhile: then it is closed as soon as the server has given its id.
    int showingId_ = -1;
    bool showingCancelled_ = false;
    int shownTotal_ = 0;
    bool clear_ = false;
    bool stop_ = false;
    bool failedOnce_ = false;
    std::thread worker_;
};

}  // namespace wm
