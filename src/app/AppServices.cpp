// Engine services of one run, set up from the command line.
#include "app/AppServices.h"

#include <chrono>
#include <filesystem>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/store/SavedState.h"
#include "platform/AnalyticsLog.h"
#include "platform/AppEdition.h"
#include "platform/DesktopHost.h"
#ifndef __EMSCRIPTEN__
#include "platform/DesktopNotifications.h"
#endif
#include "platform/NotificationPlugin.h"

namespace wm {

AppServices::AppServices(Engine& engine, const AppOptions& options) {
    const std::string savePath = SavedState::ResolvePath(options.savePath);
    // The log file sits beside the save, so a player's report carries both. In the browser the
    // console is the log: a file there would be copied into the page's storage at every flush.
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(savePath).parent_path(), ec);
#ifndef __EMSCRIPTEN__
    Log::SetFile((std::filesystem::path(savePath).parent_path() / "wendlemark.log").string());
#endif

    save_ = std::make_unique<SavedState>(savePath);
    save_->Attach(engine);

    // The engine's clock starts at the real time and moves with frame time; --clock moves its start.
    if (!options.clockText.empty()) engine.clock.SetText(options.clockText);
    const std::uint64_t seed =
        options.seedGiven ? options.seed : std::uint64_t(std::chrono::system_clock::now().time_since_epoch().count());
    engine.random.Seed(seed);

    // Headless, clips keep exact time on the null device; the window brings its own mixer device.
    if (options.headless) audio_ = std::make_unique<AudioSystem>(engine, std::make_unique<NullAudioDevice>());

    AppEdition::SetIdentifier(options.appId);
    InstallHost(options, savePath);
#ifndef __EMSCRIPTEN__
    if (!options.headless) {
        std::unique_ptr<DesktopNotifications> desktop = DesktopNotifications::Open(
            "Wendlemark", options.phone == "ios" ? NotificationPlugin::Phone::Ios : NotificationPlugin::Phone::Android);
        // Reminders fall due by the game's clock, as a phone's by the phone's.
        if (desktop) desktop->FollowClock(engine);
        notifications_ = std::move(desktop);
        NotificationPlugin::SetCurrent(notifications_.get());
    }
#endif
}

void AppServices::InstallHost(const AppOptions& options, const std::string& savePath) {
    DesktopHostOptions host;
    host.adsReady = options.ads != "none";
    host.store = options.store == "fail"     ? DesktopHostOptions::Store::Fail
                 : options.store == "cancel" ? DesktopHostOptions::Store::Cancel
                                             : DesktopHostOptions::Store::Ok;
    host.videoSeconds = options.videoSeconds;
    host.autoAnswer = options.headless;
    if (DesktopHost* installed = DesktopHost::Install(host)) {
#ifdef __EMSCRIPTEN__
        (void)savePath;  // the browser's analytics go to its console
#else
        installed->analytics.path = (std::filesystem::path(savePath).parent_path() / AnalyticsLog::kFileName).string();
#endif
    }
}

AppServices::~AppServices() {
    NotificationPlugin::SetCurrent(nullptr);
    notifications_.reset();
    audio_.reset();
    if (save_) {
        save_->Commit();
        save_->Detach();
    }
    Log::SetFile("");
}

}  // namespace wm
