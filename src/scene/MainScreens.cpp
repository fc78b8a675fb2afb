// MainScreens: the screens the street and the HUD open.
#include "scene/MainScreens.h"

#include "activities/UILoginReward.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "scene/CoreLoopScreens.h"
#include "scene/HudScene.h"
#include "scene/PopupScreens.h"
#include "ui/UIRoot.h"
#include "ui/UIScenes.h"

namespace wm {

namespace {

// A full-screen panel; a shown screen's back covers the street so taps do not fall through.
template <class T>
T* AddScreen(Node* root, const char* name, bool active = false) {
    Node* n = root->AddChild(name);
    RectTransform::Of(n)->SetLayout(glm::vec2(0.0f), glm::vec2(1.0f), glm::vec2(0.0f), glm::vec2(0.0f));
    T* screen = n->AddComponent<T>();
    n->SetActive(active);
    return screen;
}

Button* AddButton(Node* screen, const char* name, glm::vec2 position) {
    Node* n = screen->AddChild(name);
    RectTransform::Of(n)->SetLayout(glm::vec2(0.5f), glm::vec2(0.5f), position, glm::vec2(240.0f, 96.0f));
    n->AddComponent<Image>();
    return n->AddComponent<Button>();
}

}  // namespace

void MainScreens::Build(Scene& scene) {
    // Taps reach buttons through the engine's UI event system; bring it up with the screens, so
    // a screen opened before the first tap on the street (a guide step) still takes clicks.
    EventSystem::current();
    Node* rootNode = scene.CreateNode("UIRoot");
    rootNode->AddComponent<Canvas>();
    auto* root = rootNode->AddComponent<UIRoot>();
    // The upgrade, build, land, sell, level-up and offline income screens, with their buttons.
    CoreLoopScreens::Build(*root);
    root->uiLoginReward = AddScreen<UILoginReward>(rootNode, "uiLoginReward");
    root->uiScenes = AddScreen<UIScenes>(rootNode, "uiScenes");
    for (Node* screen : {root->uiLoginReward->node(), root->uiScenes->node()})
        screen->AddComponent<Image>()->color = glm::vec4(0.0f, 0.0f, 0.0f, 0.5f);
    // Every screen but the HUD and the guide closes by its own button; the guide by its highlight.
    for (UIBase* screen : std::initializer_list<UIBase*>{root->uiLoginReward.Get(), root->uiScenes.Get()}) {
        Ref<UIBase> target(screen);
        AddButton(screen->node(), "btnClose", {0.0f, -500.0f})->onClick.AddListener([target] {
            if (target && UIRoot::Instance) UIRoot::Instance->Close(target.Get());
        });
    }
    // The HUD (always shown, never blocking the street by itself) and the tutorial overlay.
    HudScene::Build(scene, rootNode, *root);
    PopupScreens::Build(*root);
}

}  // namespace wm
