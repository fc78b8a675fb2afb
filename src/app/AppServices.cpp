// Engine services of one run, set up from the command line.
#include "app/AppServices.h"

#include <chrono>
#include <filesystem>

#include "core/AppEdition.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/store/SavedState.h"

namespace wm {

AppServices::AppServices(Engine& engine, const AppOptions& options) {
    const std::string savePath = SavedState::ResolvePath(options.savePath);
    // The log file sits beside the save, so a player's report carries both.
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(savePath).parent_path(), ec);
    Log::SetFile((std::filesystem::path(savePath).parent_path() / "wendlemark.log").string());

    save_ = std::make_unique<SavedState>(savePath);
    save_->Attach(engine);

    // The engine's clock starts at the real time and moves with frame time; --clock moves its start.
    if (!options.clockText.empty()) engine.clock.SetText(options.clockText);
    const std::uint64_t seed =
        options.seedGiven ? options.seed
                          : std::uint64_t(std::chrono::system_clock::now().time_since_epoch().count());
    engine.random.Seed(seed);
    AppEdition::SetIdentifier(options.appId);

    // The window brings a real device; until then, and always headless, clips keep exact time on
    // the null device.
    audio_ = std::make_unique<AudioSystem>(engine, std::make_unique<NullAudioDevice>());
}

AppServices::~AppServices() {
    audio_.reset();
    if (save_) {
        save_->Commit();
        save_->Detach();
    }
    Log::SetFile("");
}

}  // namespace wm
