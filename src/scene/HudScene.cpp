// HudScene: the HUD's part of the main scene. Node names are the field names, so scripted play
// taps them by path ("UIRoot/uiMain/saleBtn", "GuideCanvas/uiGuideView/clearPos").
#include "scene/HudScene.h"

#include <string>

#include "activities/TaskTip.h"
#include "activities/UIAchievement.h"
#include "activities/UIDayGet2.h"
#include "activities/UIGiveDiamond.h"
#include "activities/UIGiveGold.h"
#include "activities/UITableView.h"
#include "activities/UITimePackage.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "street/GuideFlow.h"
#include "street/WalkerLinks.h"
#include "ui/UIGuideView.h"
#include "ui/UIMain.h"
#include "ui/UIRoot.h"

namespace wm {

namespace {

// Anchors of the HUD's corners; positions are canvas units from the anchor.
constexpr glm::vec2 kTopLeft{0.0f, 1.0f};
constexpr glm::vec2 kTopRight{1.0f, 1.0f};
constexpr glm::vec2 kBottomLeft{0.0f, 0.0f};
constexpr glm::vec2 kBottomRight{1.0f, 0.0f};
constexpr glm::vec2 kCentre{0.5f, 0.5f};

Node* Rect(Node* parent, const std::string& name, glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    Node* n = parent->AddChild(name);
    RectTransform::Of(n)->SetLayout(anchor, anchor, position, size);
    return n;
}

Image* AddImage(Node* parent, const std::string& name, glm::vec2 anchor, glm::vec2 position, glm::vec2 size,
                const std::string& sprite) {
    auto* image = Rect(parent, name, anchor, position, size)->AddComponent<Image>();
    image->sprite = sprite;
    return image;
}

Image* AddBar(Node* parent, const std::string& name, glm::vec2 position, glm::vec2 size, float fill) {
    Image* bar = AddImage(parent, name, kCentre, position, size, "UI/Icon/bar");
    bar->type = Image::Type::Filled;
    bar->fillMethod = Image::FillMethod::Horizontal;
    bar->SetFillAmount(fill);
    return bar;
}

Text* AddText(Node* parent, const std::string& name, glm::vec2 anchor, glm::vec2 position, glm::vec2 size,
              int fontSize = 28) {
    auto* text = Rect(parent, name, anchor, position, size)->AddComponent<Text>();
    text->fontSize = fontSize;
    text->alignment = TextAnchor::MiddleCenter;
    text->horizontalOverflow = Text::HorizontalWrapMode::Overflow;
    return text;
}

template <class Fn> Node* AddButton(Node* parent, const std::string& name, glm::vec2 anchor, glm::vec2 position,
                                    glm::vec2 size, const std::string& sprite, Fn onClick) {
    Image* image = AddImage(parent, name, anchor, position, size, sprite);
    image->node()->AddComponent<Button>()->onClick.AddListener(std::move(onClick));
    return image->node();
}

Node* AddMarker(Node* parent, const std::string& name) {
    Node* n = AddImage(parent, name, kTopRight, {-8.0f, -8.0f}, {22.0f, 22.0f}, "UI/Icon/red")->node();
    n->GetComponent<Image>()->raycastTarget = false;
    n->SetActive(false);
    return n;
}

// A HUD button that opens one screen of the manager.
template <class T> Node* AddScreenButton(Node* parent, const std::string& name, glm::vec2 anchor, glm::vec2 position,
                                         const std::string& sprite, Ref<T> UIRoot::*screen) {
    return AddButton(parent, name, anchor, position, {96.0f, 96.0f}, sprite, [screen] {
        if (UIRoot* root = UIRoot::Instance; root && (root->*screen)) root->Open(root->*screen);
    });
}

void AddCurrencies(Node* hud, UIMain& main) {
    static const char* kCoinSprites[] = {"UI/Icon/gold", "UI/Icon/smile", "UI/Icon/diamond"};
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i);
        const glm::vec2 at{150.0f + 200.0f * float(i), -40.0f};
        AddImage(hud, "coinIcon" + n, kTopLeft, at - glm::vec2(70.0f, 0.0f), {48.0f, 48.0f}, kCoinSprites[i]);
        main.textCoins.emplace_back(AddText(hud, "textCoins" + n, kTopLeft, at + glm::vec2(20.0f, 0.0f), {140.0f, 44.0f}));
        main.endPos.emplace_back(Rect(hud, "endPos" + n, kTopLeft, at - glm::vec2(70.0f, 0.0f), {0.0f, 0.0f}));
        main.coinSpr.emplace_back(kCoinSprites[i]);
    }
    // The second set sits on the store strip under the top bar.
    Node* other = Rect(hud, "otherCoins", kTopLeft, {360.0f, -96.0f}, {600.0f, 40.0f});
    for (int i = 0; i < 3; ++i)
        main.textOther.emplace_back(
            AddText(other, "textOther" + std::to_string(i), kCentre, {-200.0f + 200.0f * float(i), 0.0f}, {160.0f, 36.0f}, 22));
}

void AddLevel(Node* hud, UIMain& main) {
    Node* panel = AddImage(hud, "levelPanel", kTopLeft, {90.0f, -150.0f}, {160.0f, 64.0f}, "UI/Icon/panel")->node();
    main.textLevel = AddText(panel, "textLevel", kCentre, {-50.0f, 0.0f}, {50.0f, 50.0f}, 32);
    main.imageProgress = AddBar(panel, "imageProgress", {30.0f, 0.0f}, {100.0f, 18.0f}, 0.0f);
    main.expProgress = AddText(panel, "expProgress", kCentre, {30.0f, -24.0f}, {120.0f, 24.0f}, 18);
    main.getSecond = AddText(hud, "getSecond", kTopLeft, {260.0f, -150.0f}, {140.0f, 40.0f});
    main.earningText = AddText(hud, "earningText", kTopLeft, {440.0f, -150.0f}, {200.0f, 40.0f}, 24);
    main.sceneIcon = AddImage(hud, "sceneIcon", kTopRight, {-60.0f, -150.0f}, {80.0f, 80.0f}, "UI/Icon/city0");
    for (int c = 0; c < 3; ++c) main.scenes.push_back("UI/Icon/city" + std::to_string(c));
}

void AddTaskTip(Node* hud, UIMain& main) {
    Node* tipNode = AddImage(hud, "leftTip", kTopLeft, {140.0f, -240.0f}, {260.0f, 90.0f}, "UI/Icon/panel")->node();
    auto* tip = tipNode->AddComponent<TaskTip>();
    tip->des = AddText(tipNode, "des", kCentre, {0.0f, 20.0f}, {240.0f, 36.0f}, 20);
    tip->progress = AddBar(tipNode, "progress", {0.0f, -12.0f}, {220.0f, 16.0f}, 0.0f);
    tip->progressText = AddText(tipNode, "progressText", kCentre, {0.0f, -34.0f}, {220.0f, 24.0f}, 18);
    tip->complete = AddImage(tipNode, "complete", kTopRight, {-12.0f, -12.0f}, {32.0f, 32.0f}, "UI/Icon/complete")->node();
    tip->complete->SetActive(false);
    main.leftTip = tip;
    main.taskObj = AddScreenButton(hud, "taskObj", kTopLeft, {300.0f, -240.0f}, "UI/Icon/task", &UIRoot::uiDayGet2);
    main.taskObj->SetActive(false);
}

void AddBoosts(Node* hud, UIMain& main) {
    Ref<UIMain> self(&main);
    Node* sale = AddButton(hud, "saleBtn", kBottomLeft, {80.0f, 320.0f}, {110.0f, 110.0f}, "UI/Icon/sale",
                           [self] { if (self) self->SaleBtn(); });
    main.saleProgress = AddBar(sale, "saleProgress", {0.0f, -46.0f}, {100.0f, 14.0f}, 0.0f);
    main.saleSuplus = AddText(sale, "saleSuplus", kCentre, {0.0f, -70.0f}, {140.0f, 28.0f}, 20);
    Node* more = AddButton(hud, "morePeopleBtn", kBottomLeft, {80.0f, 190.0f}, {110.0f, 110.0f}, "UI/Icon/morePeople",
                           [self] { if (self) self->MorePeopleBtn(); });
    main.morePeopleProgress = AddBar(more, "morePeopleProgress", {0.0f, -46.0f}, {100.0f, 14.0f}, 0.0f);
    main.morePeopleSurplus = AddText(more, "morePeopleSurplus", kCentre, {0.0f, -70.0f}, {140.0f, 28.0f}, 20);
    main.carPeopleBtn = AddButton(hud, "carPeopleBtn", kBottomRight, {-80.0f, 450.0f}, {110.0f, 110.0f},
                                  "UI/Icon/carPeople", [self] { if (self) self->CarPeopleClick(); });
    main.btnTimePackage = AddScreenButton(hud, "btnTimePackage", kBottomRight, {-80.0f, 320.0f}, "UI/Icon/timePackage",
                                          &UIRoot::uiTimePackage);
    main.textTimePackage = AddText(main.btnTimePackage.Get(), "textTimePackage", kCentre, {0.0f, -60.0f}, {140.0f, 28.0f}, 20);
    main.btnTimePackage->SetActive(false);
    main.lucky = AddScreenButton(hud, "lucky", kBottomLeft, {80.0f, 450.0f}, "UI/Icon/lucky", &UIRoot::uiTableView)
                     ->GetComponent<Image>();
    main.saleEffect = Rect(hud, "saleEffect", kCentre, {0.0f, 0.0f}, {720.0f, 1280.0f});
    main.saleEffect->SetActive(false);
}

void AddButtons(Node* hud, UIMain& main) {
    Ref<UIMain> self(&main);
    Node* role = AddButton(hud, "roleBtn", kBottomRight, {-80.0f, 80.0f}, {110.0f, 110.0f}, "UI/Icon/role",
                           [self] { if (self) self->Role(); });
    main.redPoint = AddMarker(role, "redPoint");
    AddButton(hud, "settingBtn", kTopRight, {-50.0f, -40.0f}, {64.0f, 64.0f}, "UI/Icon/setting",
              [self] { if (self) self->Setting(); });
    AddButton(hud, "accelerateBtn", kBottomLeft, {80.0f, 80.0f}, {96.0f, 96.0f}, "UI/Icon/speed",
              [self] { if (self) self->Accelerate(); });
    main.moveSwitchIma = AddButton(hud, "moveSwitch", kBottomRight, {-200.0f, 80.0f}, {96.0f, 96.0f}, "UI/Icon/jiantou1",
                                   [self] { if (self) self->MoveSwitchOnCilck(); })
                             ->GetComponent<Image>();
    main.btnBuyCoin = AddScreenButton(hud, "btnBuyCoin", kTopRight, {-140.0f, -96.0f}, "UI/Icon/buyCoin", &UIRoot::uiGiveGold);
    main.btnBuyDiamondBig =
        AddScreenButton(hud, "btnBuyDiamondBig", kBottomRight, {-80.0f, 190.0f}, "UI/Icon/buyDiamond", &UIRoot::uiGiveDiamond);
    main.btnBuyAchieve =
        AddScreenButton(hud, "btnBuyAchieve", kBottomRight, {-320.0f, 80.0f}, "UI/Icon/achievement", &UIRoot::uiAchievement);
    main.achieveRed = AddMarker(main.btnBuyAchieve.Get(), "achieveRed");
}

void AddBonus(Node* hud, UIMain& main) {
    Ref<UIMain> self(&main);
    main.superPos = Rect(hud, "superPos", kCentre, {240.0f, 200.0f}, {0.0f, 0.0f});
    main.bonusParent = Rect(hud, "bonusParent", kCentre, {240.0f, 200.0f}, {120.0f, 120.0f});
    main.bonus = AddButton(main.bonusParent.Get(), "bonus", kCentre, {0.0f, 0.0f}, {120.0f, 120.0f}, "UI/superstar/0",
                           [self] { if (self) self->SuperBack(); })
                     ->GetComponent<Image>();
    // uiPeopleCount, the mark the street copies per capacity slot, is one of the street's templates.
}

UIGuideView* AddGuideView(Scene& scene) {
    Node* canvasNode = scene.CreateNode("GuideCanvas");
    canvasNode->AddComponent<Canvas>()->sortingOrder = 100;  // over every screen it points into
    Node* viewNode = canvasNode->AddChild("uiGuideView");
    RectTransform::Of(viewNode)->SetLayout({0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    auto* view = viewNode->AddComponent<UIGuideView>();
    // Clear but hit: while a step shows, only its highlight takes a tap.
    viewNode->AddComponent<Image>()->color = {0.0f, 0.0f, 0.0f, 0.0f};
    Image* dim = AddImage(viewNode, "bg", kCentre, {0.0f, 0.0f}, {720.0f, 1280.0f}, "");
    dim->color = {0.0f, 0.0f, 0.0f, 0.6f};
    view->bg = dim->node();
    Ref<UIGuideView> self(view);
    view->clearPos = AddButton(viewNode, "clearPos", kCentre, {0.0f, 0.0f}, {160.0f, 160.0f}, "UI/Icon/guideRing",
                               [self] { if (self) self->Btn(); });
    view->bg->AddComponent<Button>()->onClick.AddListener([self] {
        // A step without a target is tapped anywhere.
        if (self && self->clearPos && !self->clearPos->activeSelf()) self->Btn();
    });
    view->iconPos = Rect(viewNode, "iconPos", kCentre, {-200.0f, -300.0f}, {200.0f, 200.0f});
    view->guideIcon = AddImage(view->iconPos.Get(), "guideIcon", kCentre, {0.0f, 0.0f}, {200.0f, 200.0f}, "");
    view->tex = AddText(view->iconPos.Get(), "tex", kCentre, {220.0f, 0.0f}, {360.0f, 160.0f}, 26);
    view->tex->horizontalOverflow = Text::HorizontalWrapMode::Wrap;
    view->guideNotClick = Rect(viewNode, "guideNotClick", kCentre, {0.0f, 0.0f}, {720.0f, 1280.0f});
    view->guideNotClick->AddComponent<Image>()->color = {0.0f, 0.0f, 0.0f, 0.0f};
    view->guideNotClick->SetActive(false);
    viewNode->SetActive(false);
    return view;
}

}  // namespace

UIMain* HudScene::Build(Scene& scene, Node* screens, UIRoot& root) {
    // First under the screens, so every screen draws over it.
    Node* hud = screens->AddChild("uiMain");
    hud->SetAsFirstSibling();
    RectTransform::Of(hud)->SetLayout({0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    auto* main = hud->AddComponent<UIMain>();
    AddCurrencies(hud, *main);
    AddLevel(hud, *main);
    AddTaskTip(hud, *main);
    AddBoosts(hud, *main);
    AddButtons(hud, *main);
    AddBonus(hud, *main);
    root.uiMain = main;
    root.uiGuideView = AddGuideView(scene);

    WalkerLinks::openGuide = [](int step, Node* target, glm::vec2 offset, std::function<void()> tap) {
        GuideFlow::Open(step, target, false, offset, std::move(tap));
    };
    WalkerLinks::showGetSecond = [](std::int64_t value) {
        if (UIRoot* r = UIRoot::Instance; r && r->uiMain) r->uiMain->UpdateUIGetSecond(value);
    };
    return main;
}

}  // namespace wm
