// Assembly of the main scene "UI".
#include "scene/MainScene.h"

#include "config/ProtobufMsg.h"
#include "core/LoadingHelp.h"
#include "engine/core/Scene.h"

namespace wm {

template <class T>
T* MainScene::AddManager(Scene& scene, const std::string& name) {
    return scene.CreateNode(name)->AddComponent<T>();
}

void MainScene::AddManagers(Scene& scene) {
    // Data holders: they load in their creation step.
    AddManager<ProtobufMsg>(scene, "ProtobufMsg");
    // Services that only register themselves.
    AddManager<LoadingHelp>(scene, "LoadingHelp");
}

bool MainScene::Build(Scene& scene) {
    AddManagers(scene);
    return true;
}

}  // namespace wm
