// Registration of the game's scenes.
#include "scene/GameScenes.h"

#include "engine/core/Engine.h"
#include "scene/LaunchScene.h"
#include "scene/MainScene.h"

namespace wm {

void RegisterGameScenes(Engine& engine) {
    engine.RegisterScene(LaunchScene::kName, &LaunchScene::Build);
    engine.RegisterScene(MainScene::kName, &MainScene::Build);
}

// The launch scene is asked for by the same kName it was registered under, so RegisterGameScenes
// has to run first.
void StartGame(Engine& engine) { engine.LoadScene(LaunchScene::kName); }

}  // namespace wm
