// MainScreens: the screens the street and the HUD open.
#include "scene/MainScreens.h"

#include "activities/UILoginReward.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "scene/PopupScreens.h"
#include "ui/UIBuild.h"
#include "ui/UIGuideView.h"
#include "ui/UIIncome.h"
#include "ui/UILandLocked.h"
#include "ui/UIMain.h"
#include "ui/UIRoot.h"
#include "ui/UIScenes.h"
#include "ui/UISell.h"
#include "ui/UIShop2.h"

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
    // The HUD is always shown and never blocks the street by itself.
    root->uiMain = AddScreen<UIMain>(rootNode, "uiMain", true);
    root->uiBuild = AddScreen<UIBuild>(rootNode, "uiBuild");
    root->uiShop2 = AddScreen<UIShop2>(rootNode, "uiShop2");
    root->uiLandLock = AddScreen<UILandLocked>(rootNode, "uiLandLock");
    root->uiSell = AddScreen<UISell>(rootNode, "uiSell");
    root->uiIncome = AddScreen<UIIncome>(rootNode, "uiIncome");
    root->uiLoginReward = AddScreen<UILoginReward>(rootNode, "uiLoginReward");
    root->uiScenes = AddScreen<UIScenes>(rootNode, "uiScenes");
    root->uiGuideView = AddScreen<UIGuideView>(rootNode, "uiGuideView");
    for (Node* screen : {root->uiBuild->node(), root->uiShop2->node(), root->uiLandLock->node(),
                         root->uiSell->node(), root->uiIncome->node(), root->uiLoginReward->node(),
                         root->uiScenes->node(), root->uiGuideView->node()})
        screen->AddComponent<Image>()->color = glm::vec4(0.0f, 0.0f, 0.0f, 0.5f);
    // Every screen but the HUD and the guide closes by its own button; the guide by its highlight.
    for (UIBase* screen : std::initializer_list<UIBase*>{root->uiBuild.Get(), root->uiShop2.Get(), root->uiLandLock.Get(),
                                                        root->uiSell.Get(), root->uiIncome.Get(),
                                                        root->uiLoginReward.Get(), root->uiScenes.Get()}) {
        Ref<UIBase> target(screen);
        AddButton(screen->node(), "btnClose", {0.0f, -500.0f})->onClick.AddListener([target] {
            if (target && UIRoot::Instance) UIRoot::Instance->Close(target.Get());
        });
    }
    Ref<UILandLocked> land(root->uiLandLock.Get());
    AddButton(land->node(), "btnBuy", {0.0f, -200.0f})->onClick.AddListener([land] {
        if (land) land->Buy();
    });
    Ref<UIGuideView> guide(root->uiGuideView.Get());
    AddButton(guide->node(), "btnGuide", {0.0f, 0.0f})->onClick.AddListener([guide] {
        if (guide) guide->Btn();
    });
    Node* blocker = root->uiGuideView->node()->AddChild("guideNotClick");
    blocker->SetActive(false);
    root->uiGuideView->guideNotClick = blocker;
    PopupScreens::Build(*root);
}

}  // namespace wm
