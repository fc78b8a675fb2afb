// AppServices: the engine services one run of the game owns: saved state, sound, clock and seed.
#pragma once

#include <memory>
#include <string>

#include "app/AppOptions.h"

namespace wm {

class AudioSystem;
class Engine;
class SavedState;

class NotificationPlugin;

class AppServices {
public:
    // Opens the save file of `options` (or the per-user one), attaches it to the engine's frame
    // commits, starts sound on the null device when headless and sets the clock's start and the random seed.
    AppServices(Engine& engine, const AppOptions& options);
    // Commits and closes the store before the engine goes.
    ~AppServices();
    AppServices(const AppServices&) = delete;
    AppServices& operator=(const AppServices&) = delete;

    SavedState& save() { return *save_; }

private:
    // The desktop host answers adverts, purchases and events as a phone's host would.
    static void InstallHost(const AppOptions& options, const std::string& savePath);

    std::unique_ptr<SavedState> save_;
    std::unique_ptr<AudioSystem> audio_;
    // The window's reminders go to the desktop's notification service; headless runs and the
    // browser build have none.
    std::unique_ptr<NotificationPlugin> notifications_;
};

}  // namespace wm
