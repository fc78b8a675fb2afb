// MainScreens: the screens the street and the HUD open.
#include "scene/MainScreens.h"

#include "activities/SideScreenLinks.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "scene/CityScreen.h"
#include "scene/CoreLoopScreens.h"
#include "scene/HudScene.h"
#include "scene/PopupScreens.h"
#include "scene/RoleScreens.h"
#include "scene/SideScreens.h"
#include "scene/StarScreens.h"
#include "scene/StoreScreens.h"
#include "scene/WheelScreen.h"
#include "scene/ui/UiKit.h"
#include "ui/UIRoot.h"

namespace wm {

namespace {

}  // namespace

void MainScreens::Build(Scene& scene) {
    // Taps reach buttons through the engine's UI event system; bring it up with the screens, so
    // a screen opened before the first tap on the street (a guide step) still takes clicks.
    EventSystem::current();
    Node* rootNode = scene.CreateNode("UIRoot");
    rootNode->AddComponent<Canvas>();
    auto* root = rootNode->AddComponent<UIRoot>();
    // The side activities' answers to the screens below them, before any screen is built.
    SideScreenLinks::Connect(*root);
    // The upgrade, build, land, sell, level-up and offline income screens, with their buttons.
    CoreLoopScreens::Build(*root);
    RoleScreens::Build(*root);
    WheelScreen::Build(*root);
    StarScreens::Build(*root);
    // The login reward, the day task and its night-end summary, and the achievements.
    SideScreens::Build(*root);
    // Every screen but the HUD and the guide closes by its own button; the guide by its highlight.
    CityScreen::Build(*root);
    // The HUD (always shown, never blocking the street by itself) and the tutorial overlay.
    HudScene::Build(scene, rootNode, *root);
    // The stores before the pop-ups, so their notices show over them.
    StoreScreens::Build(*root);
    PopupScreens::Build(*root);
}

}  // namespace wm
