// Start of the game for the app.
#include "app/GameLaunch.h"

#include <filesystem>
#include <system_error>

#include "engine/core/Engine.h"
#include "engine/resources/StreamingAssets.h"
#include "player/SaveRecord.h"
#include "scene/GameScenes.h"

namespace wm {

std::string DefaultAssetsFolder() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string("assets") : (exe.parent_path() / "assets").string();
}

void LaunchGame(Engine& engine, const AppOptions& options) {
    // The first-run guide reads this key when the street starts.
    if (options.skipTutorial) SaveRecords::SetInt("GameGuide", 1);
    StreamingAssets::SetFolder(options.assetsDir.empty() ? DefaultAssetsFolder() : options.assetsDir);
    RegisterGameScenes(engine);
    StartGame(engine);
}

}  // namespace wm
