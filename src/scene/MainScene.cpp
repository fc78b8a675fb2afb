// Assembly of the main scene "UI".
#include "scene/MainScene.h"

#include "config/ProtobufMsg.h"
#include "core/LoadingHelp.h"
#include "activities/DayNightMgr.h"
#include "audio/SoundMgr.h"
#include "engine/core/Scene.h"
#include "locale/LanguageMgr.h"
#include "platform/HostCall.h"
#include "platform/IAP.h"
#include "platform/NotificationAndroid.h"
#include "platform/NotificationIOS.h"
#include "player/GameData.h"
#include "scene/HostLinks.h"
#include "scene/MainScreens.h"
#include "scene/ModelLinks.h"
#include "scene/StreetScene.h"
#include "scene/art/IconArt.h"
#include "street/EffectMgr.h"
#include "street/FPS.h"
#include "street/IncomeMgr.h"

namespace wm {

template <class T>
T* MainScene::AddManager(Scene& scene, const std::string& name) {
    return scene.CreateNode(name)->AddComponent<T>();
}

void MainScene::AddManagers(Scene& scene) {
    // Data holders, which load in their creation step: the tables first, so that everything after
    // them may read rows; then GameData (saved state), LanguageMgr and SoundMgr.
    AddManager<ProtobufMsg>(scene, "ProtobufMsg");
    // The player state's notices reach the street, the screens and the host through ModelLinks.
    ModelLinks::Connect(*AddManager<GameData>(scene, "GameData"));
    AddManager<LanguageMgr>(scene, "LanguageMgr");
    AddManager<SoundMgr>(scene, "SoundMgr");
    // Managers that only register themselves in their creation step (UIRoot, PlanMgr and the rest).
    AddManager<LoadingHelp>(scene, "LoadingHelp");
    AddManager<EffectMgr>(scene, "EffectMgr");
    AddManager<IncomeMgr>(scene, "IncomeMgr");
    AddManager<FPS>(scene, "FPS");
    AddManager<DayNightMgr>(scene, "DayNightMgr");
    // The host bridge; the host addresses it by this node's name, and the purchase plug-in as "IOS".
    HostLinks::Connect(*AddManager<HostCall>(scene, "HostCall"));
    AddManager<IAP>(scene, "IOS");
    // The evening reminder, through the host's notification plug-in, as the phone it plays asks.
    AddManager<NotificationAndroid>(scene, "NotificationAndroid");
    AddManager<NotificationIOS>(scene, "NotificationIOS");
}

bool MainScene::Build(Scene& scene) {
    // The screens name their pictures as they are built; the sprites are there in every run.
    IconArt::RegisterSprites();
    AddManagers(scene);
    MainScreens::Build(scene);
    StreetScene::Build(scene);
    return true;
}

}  // namespace wm
