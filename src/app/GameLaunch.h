// How the app starts the game: where the assets are, the scenes, the launch.
#pragma once

#include <string>

#include "app/AppOptions.h"

namespace wm {

class Engine;

// The folder "assets" beside the running executable (where the build puts the compiled tables).
std::string DefaultAssetsFolder();
// Points the streaming-assets folder at --assets (or DefaultAssetsFolder()), marks the first-run
// guide as seen for --skip-tutorial (the save must be open), registers the game's scenes and
// starts the launch scene with the next frame.
void LaunchGame(Engine& engine, const AppOptions& options);

}  // namespace wm
