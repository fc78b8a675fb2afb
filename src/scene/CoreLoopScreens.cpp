// CoreLoopScreens: node trees and button wiring of the core loop's screens.
#include "scene/CoreLoopScreens.h"

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/Material.h"
#include "street/PlanMgr.h"
#include "ui/BuildItem.h"
#include "ui/FlowAnimation.h"
#include "ui/LoginItem.h"
#include "ui/PropertyItem.h"
#include "ui/UIBuild.h"
#include "ui/UIGetBuilding.h"
#include "ui/UIIncome.h"
#include "ui/UILandLocked.h"
#include "ui/UILevelUp.h"
#include "ui/UIRoot.h"
#include "ui/UISell.h"
#include "ui/UIShop2.h"
#include "ui/UIUnlock.h"

namespace wm {

namespace {

Node* Child(Node* parent, const std::string& name) {
    Node* n = parent->AddChild(name);
    RectTransform::Of(n);
    return n;
}

// Texts and pictures let taps through to the buttons under them.
Text* Label(Node* parent, const std::string& name) {
    auto* text = Child(parent, name)->AddComponent<Text>();
    text->raycastTarget = false;
    return text;
}

Image* Picture(Node* parent, const std::string& name, const std::string& sprite = {}) {
    auto* image = Child(parent, name)->AddComponent<Image>(sprite);
    image->raycastTarget = false;
    return image;
}

// A button at `at` (canvas units from its parent's centre), 160 x 90.
Button* Press(Node* parent, const std::string& name, glm::vec2 at, std::function<void()> action) {
    Node* n = Child(parent, name);
    RectTransform::Of(n)->SetLayout(glm::vec2(0.5f), glm::vec2(0.5f), at, glm::vec2(160.0f, 90.0f));
    n->AddComponent<Image>("UI/Common/button");
    auto* button = n->AddComponent<Button>();
    button->onClick.AddListener(std::move(action));
    return button;
}

// A full-screen panel, inactive until the manager opens it.
template <class T> T* Screen(UIRoot& root, const std::string& name) {
    Node* n = Child(root.node(), name);
    RectTransform::Of(n)->SetLayout(glm::vec2(0.0f), glm::vec2(1.0f), glm::vec2(0.0f), glm::vec2(0.0f));
    // A shown screen's back covers the street so taps do not fall through.
    n->AddComponent<Image>("UI/Common/panel")->color = glm::vec4(0.0f, 0.0f, 0.0f, 0.5f);
    n->SetActive(false);
    return n->AddComponent<T>();
}

// The plain close control of a screen without a close operation of its own.
void CloseButton(UIBase* screen) {
    Ref<UIBase> held(screen);
    Press(screen->node(), "btnClose", {300.0f, 580.0f}, [held] {
        if (UIRoot* root = UIRoot::Instance; root && held) root->Close(held.Get());
    });
}

template <class T> std::function<void()> Call(T* screen, void (T::*op)()) {
    Ref<T> held(screen);
    return [held, op] {
        if (T* s = held.Get()) (s->*op)();
    };
}

std::shared_ptr<Material> GrayMaterial() { return std::make_shared<Material>("UI/gray", glm::vec4(0.5f, 0.5f, 0.5f, 1.0f)); }

void BuildShop2(UIRoot& root) {
    auto* s = Screen<UIShop2>(root, "uiShop2");
    Node* n = s->node();
    s->gray = GrayMaterial();
    s->effectNode = Child(n, "effectNode");
    s->tittle = Label(n, "tittle");
    static const char* const kRows[UIShop2::kRows] = {"capcity", "consume", "speed", "change"};
    for (int i = 0; i < UIShop2::kRows; ++i) {
        Node* r = Child(n, std::string("items") + std::to_string(i) + "_" + kRows[i]);
        RectTransform::Of(r)->SetLayout(glm::vec2(0.5f), glm::vec2(0.5f), {0.0f, 250.0f - 150.0f * float(i)}, {720.0f, 140.0f});
        auto* item = r->AddComponent<PropertyItem>();
        item->outText = Label(r, "outText");
        Image* bar = Picture(r, "progress", "UI/Shop/bar");
        bar->type = Image::Type::Filled;
        bar->fillMethod = Image::FillMethod::Horizontal;
        bar->SetFillAmount(0.0f);
        item->progress = bar;
        item->progressText = Label(r, "progressText");
        item->capcity = Label(r, "capcity");
        item->capcityNext = Label(r, "capcityNext");
        item->need = Label(r, "need");
        item->change = Child(r, "change");
        Ref<UIShop2> held(s);
        item->levelUp = Press(r, "levelUp", {250.0f, 0.0f}, [held, i] {
            if (held) held->LevelUp(i);
        });
        s->items.emplace_back(item);
    }
    s->guide0 = Child(n, "guide0");
    s->leftObj = Press(n, "leftObj", {-300.0f, 480.0f}, Call(s, &UIShop2::BtnLeft))->node()->GetComponent<Image>();
    s->rightObj = Press(n, "rightObj", {300.0f, 480.0f}, Call(s, &UIShop2::BtnRight))->node()->GetComponent<Image>();
    Node* dots = Child(n, "yellows");
    s->yellow = "UI/Shop/yellow";
    s->yellowGray = "UI/Shop/yellowGray";
    for (int i = 0; i <= PlanMgr::buildingMax; ++i) s->yellows.emplace_back(Picture(dots, "yellow" + std::to_string(i), s->yellowGray));
    s->seeLeft = Press(n, "seeLeft", {-150.0f, 380.0f}, Call(s, &UIShop2::SeeModelLeft))->node()->GetComponent<Image>();
    s->seeRight = Press(n, "seeRight", {150.0f, 380.0f}, Call(s, &UIShop2::SeeModelRight))->node()->GetComponent<Image>();
    s->grayIcon = Picture(n, "grayIcon");
    s->question = Child(n, "question");
    s->question->AddComponent<Image>("UI/Icon/question")->raycastTarget = false;
    Press(n, "btnClose", {300.0f, 580.0f}, Call<UIBase>(s, &UIBase::Close));
    Press(n, "btnSell", {-300.0f, -560.0f}, Call(s, &UIShop2::Sell));
    root.uiShop2 = s;
}

Node* BuildCellTemplate(Node* parent) {
    Node* t = Child(parent, "buildingItem");
    t->SetActive(false);
    auto* cell = t->AddComponent<BuildItem>();
    t->AddComponent<Image>("UI/Build/cell");
    cell->buttonClick = t->AddComponent<Button>();
    cell->textBuildingName = Label(t, "textBuildingName");
    cell->imageBuilding = Picture(t, "imageBuilding");
    cell->textProgress = Label(t, "textProgress");
    cell->imagefull = Picture(t, "imagefull", "UI/Build/full")->node();
    cell->imagefullBG = Picture(t, "imagefullBG", "UI/Build/fullBG")->node();
    cell->imageLock = Picture(t, "imageLock", "UI/Build/lock")->node();
    cell->imageLockBG = Picture(t, "imageLockBG", "UI/Build/lockBG")->node();
    cell->score = Label(t, "score");
    cell->news = Picture(t, "news", "UI/Build/new")->node();
    cell->free = Picture(t, "free", "UI/Build/free")->node();
    return t;
}

void BuildBuild(UIRoot& root) {
    auto* s = Screen<UIBuild>(root, "uiBuild");
    Node* n = s->node();
    s->buildingItem = BuildCellTemplate(n);
    Node* grid = Child(n, "grid");
    RectTransform::Of(grid)->SetLayout(glm::vec2(0.5f), glm::vec2(0.5f), {0.0f, -40.0f}, {720.0f, 1000.0f});
    grid->AddComponent<GridLayoutGroup>()->cellSize = {230.0f, 240.0f};
    s->grid = grid;
    s->guide = Child(n, "guide");
    CloseButton(s);
    root.uiBuild = s;
}

void BuildGetBuilding(UIRoot& root) {
    auto* s = Screen<UIGetBuilding>(root, "uiGetBuilding");
    Node* n = s->node();
    s->building = Picture(n, "building");
    s->buildingName = Label(n, "buildingName");
    Press(n, "btnClose", {0.0f, -400.0f}, Call<UIBase>(s, &UIBase::Close));
    root.uiGetBuilding = s;
}

void BuildLandLock(UIRoot& root) {
    auto* s = Screen<UILandLocked>(root, "uiLandLock");
    Node* n = s->node();
    s->gameobjectModel = Child(n, "gameobjectModel");
    s->textDescript = Label(n, "textDescript");
    s->textBuy = Label(n, "textBuy");
    s->coins = {"UI/Icon/gold", "UI/Icon/smile", "UI/Icon/diamond"};
    s->icon = Picture(n, "icon");
    Press(n, "btnBuy", {0.0f, -400.0f}, Call(s, &UILandLocked::Buy));
    CloseButton(s);
    root.uiLandLock = s;
}

void BuildUnlock(UIRoot& root) {
    auto* s = Screen<UIUnlock>(root, "uiUnlock");
    Node* n = s->node();
    s->gold = "UI/Icon/gold";
    s->smile = "UI/Icon/smile";
    s->diamond = "UI/Icon/diamond";
    s->coinType = Picture(n, "coinType");
    s->need = Label(n, "need");
    Press(n, "btnUnlock", {0.0f, -400.0f}, Call(s, &UIUnlock::BtnUnlock));
    CloseButton(s);
    root.uiUnlock = s;
}

void BuildSell(UIRoot& root) {
    auto* s = Screen<UISell>(root, "uiSell");
    Node* n = s->node();
    s->modelParent = Child(n, "modelParent");
    s->textName = Label(n, "textName");
    s->textDescript = Label(n, "textDescript");
    s->textDouble = Label(n, "textDouble");
    s->hourseIma = Picture(n, "hourseIma");
    Press(n, "btnSell", {-150.0f, -400.0f}, Call(s, &UISell::Sell));
    Press(n, "btnWatch", {150.0f, -400.0f}, Call(s, &UISell::WatchSell));
    CloseButton(s);
    root.uiSell = s;
}

void BuildLevelUp(UIRoot& root) {
    auto* s = Screen<UILevelUp>(root, "uiLevelUp");
    Node* n = s->node();
    s->textLevel1 = Label(n, "textLevel1");
    s->textLevel2 = Label(n, "textLevel2");
    s->nextText = Label(n, "nextText")->node();
    s->nextPeople = Picture(n, "nextPeople");
    s->newObj = Picture(n, "newObj", "UI/LevelUp/new")->node();
    s->textPower = Label(Child(n, "power"), "textPower");
    s->getDiamond = Label(n, "getDiamond");
    s->getDiamondDouble = Label(n, "getDiamondDouble");
    Node* flow = Picture(n, "uiFlow", "UI/LevelUp/flow")->node();
    flow->AddComponent<FlowAnimation>();
    s->uiFlow = flow;
    s->btnDouble = Press(n, "btnDouble", {-150.0f, -400.0f}, Call(s, &UILevelUp::WatchClose))->node();
    s->btnGet = Press(n, "btnGet", {150.0f, -400.0f}, Call<UIBase>(s, &UIBase::Close))->node();
    s->btnGetLevel2 = Press(n, "btnGetLevel2", {0.0f, -400.0f}, Call<UIBase>(s, &UIBase::Close))->node();
    root.uiLevelUp = s;
}

void BuildIncome(UIRoot& root) {
    auto* s = Screen<UIIncome>(root, "uiIncome");
    Node* n = s->node();
    s->incomeAll = Label(n, "incomeAll");
    s->incomeDouble = Label(n, "incomeDouble");
    s->offlineTime = Label(n, "offlineTime");
    s->smileText = Label(n, "smileText");
    Node* grid = Child(n, "grid");
    RectTransform::Of(grid)->SetLayout(glm::vec2(0.5f), glm::vec2(0.5f), {0.0f, 100.0f}, {600.0f, 0.0f});
    grid->AddComponent<GridLayoutGroup>()->cellSize = {600.0f, 80.0f};
    s->grid = grid;
    Node* rowTemplate = Child(n, "LoginItem");
    rowTemplate->SetActive(false);
    auto* row = rowTemplate->AddComponent<LoginItem>();
    row->buildingName = Label(rowTemplate, "buildingName");
    row->buildingLevel = Label(rowTemplate, "buildingLevel");
    row->income = Label(rowTemplate, "income");
    s->LoginItem = row;
    s->adBtn = Press(n, "adBtn", {-150.0f, -400.0f}, Call(s, &UIIncome::WatchGet))->node();
    s->logText = Label(n, "logText");
    Press(n, "btnGet", {150.0f, -400.0f}, Call(s, &UIIncome::Get));
    root.uiIncome = s;
}

}  // namespace

void CoreLoopScreens::Build(UIRoot& root) {
    BuildShop2(root);
    BuildBuild(root);
    BuildGetBuilding(root);
    BuildLandLock(root);
    BuildUnlock(root);
    BuildSell(root);
    BuildLevelUp(root);
    BuildIncome(root);
}

}  // namespace wm
