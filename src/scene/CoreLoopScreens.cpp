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

// Places `c`'s rect at `at` (canvas units from its parent's centre) with `size`.
template <class T> T* At(T* c, float x, float y, float w, float h) {
    RectTransform::Of(c->node())->SetLayout(glm::vec2(0.5f), glm::vec2(0.5f), {x, y}, {w, h});
    return c;
}

Node* At(Node* n, float x, float y, float w, float h) {
    RectTransform::Of(n)->SetLayout(glm::vec2(0.5f), glm::vec2(0.5f), {x, y}, {w, h});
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
    n->AddComponent<Image>()->color = glm::vec4(0.0f, 0.0f, 0.0f, 0.5f);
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
    s->tittle = At(Label(n, "tittle"), 0, 580, 400, 60);
    static const char* const kRows[UIShop2::kRows] = {"capcity", "consume", "speed", "change"};
    for (int i = 0; i < UIShop2::kRows; ++i) {
        Node* r = Child(n, std::string("items") + std::to_string(i) + "_" + kRows[i]);
        RectTransform::Of(r)->SetLayout(glm::vec2(0.5f), glm::vec2(0.5f), {0.0f, 250.0f - 150.0f * float(i)}, {720.0f, 140.0f});
        auto* item = r->AddComponent<PropertyItem>();
        item->outText = At(Label(r, "outText"), -300, 40, 100, 40);
        Image* bar = At(Picture(r, "progress", "UI/Shop/bar"), -60, 40, 300, 24);
        bar->type = Image::Type::Filled;
        bar->fillMethod = Image::FillMethod::Horizontal;
        bar->SetFillAmount(0.0f);
        item->progress = bar;
        item->progressText = At(Label(r, "progressText"), 130, 40, 80, 40);
        item->capcity = At(Label(r, "capcity"), -180, -20, 340, 40);
        item->capcityNext = At(Label(r, "capcityNext"), 60, -20, 140, 40);
        item->need = At(Label(r, "need"), 250, 60, 160, 30);
        item->change = At(Child(r, "change"), 250, 0, 160, 90);
        Ref<UIShop2> held(s);
        item->levelUp = Press(r, "levelUp", {250.0f, 0.0f}, [held, i] {
            if (held) held->LevelUp(i);
        });
        s->items.emplace_back(item);
    }
    s->guide0 = Child(n, "guide0");
    s->leftObj = Press(n, "leftObj", {-300.0f, 480.0f}, Call(s, &UIShop2::BtnLeft))->node()->GetComponent<Image>();
    s->rightObj = Press(n, "rightObj", {300.0f, 480.0f}, Call(s, &UIShop2::BtnRight))->node()->GetComponent<Image>();
    Node* dots = At(Child(n, "yellows"), 0, 320, 400, 30);
    s->yellow = "UI/Shop/yellow";
    s->yellowGray = "UI/Shop/yellowGray";
    for (int i = 0; i <= PlanMgr::buildingMax; ++i)
        s->yellows.emplace_back(At(Picture(dots, "yellow" + std::to_string(i), s->yellowGray), -180.0f + 40.0f * float(i), 0, 24, 24));
    s->seeLeft = Press(n, "seeLeft", {-150.0f, 380.0f}, Call(s, &UIShop2::SeeModelLeft))->node()->GetComponent<Image>();
    s->seeRight = Press(n, "seeRight", {150.0f, 380.0f}, Call(s, &UIShop2::SeeModelRight))->node()->GetComponent<Image>();
    s->grayIcon = At(Picture(n, "grayIcon"), 0, 440, 200, 160);
    s->question = At(Child(n, "question"), 0, 440, 60, 60);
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
    cell->textBuildingName = At(Label(t, "textBuildingName"), 0, 95, 200, 36);
    cell->imageBuilding = At(Picture(t, "imageBuilding"), 0, 10, 150, 120);
    cell->textProgress = At(Label(t, "textProgress"), 0, -90, 200, 36);
    cell->imagefull = Picture(t, "imagefull", "UI/Build/full")->node();
    cell->imagefullBG = Picture(t, "imagefullBG", "UI/Build/fullBG")->node();
    cell->imageLock = Picture(t, "imageLock", "UI/Build/lock")->node();
    cell->imageLockBG = Picture(t, "imageLockBG", "UI/Build/lockBG")->node();
    cell->score = At(Label(t, "score"), 80, 60, 60, 30);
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
    s->building = At(Picture(n, "building"), 0, 150, 300, 260);
    s->buildingName = At(Label(n, "buildingName"), 0, -60, 400, 50);
    Press(n, "btnClose", {0.0f, -400.0f}, Call<UIBase>(s, &UIBase::Close));
    root.uiGetBuilding = s;
}

void BuildLandLock(UIRoot& root) {
    auto* s = Screen<UILandLocked>(root, "uiLandLock");
    Node* n = s->node();
    s->gameobjectModel = At(Child(n, "gameobjectModel"), 0, 200, 300, 260);
    s->textDescript = At(Label(n, "textDescript"), 0, -100, 560, 80);
    s->textBuy = At(Label(n, "textBuy"), 30, -330, 200, 40);
    s->coins = {"UI/Icon/gold", "UI/Icon/smile", "UI/Icon/diamond"};
    s->icon = At(Picture(n, "icon"), -90, -330, 40, 40);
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
    s->coinType = At(Picture(n, "coinType"), -90, -330, 40, 40);
    s->need = At(Label(n, "need"), 30, -330, 200, 40);
    Press(n, "btnUnlock", {0.0f, -400.0f}, Call(s, &UIUnlock::BtnUnlock));
    CloseButton(s);
    root.uiUnlock = s;
}

void BuildSell(UIRoot& root) {
    auto* s = Screen<UISell>(root, "uiSell");
    Node* n = s->node();
    s->modelParent = At(Child(n, "modelParent"), 0, 220, 300, 260);
    s->textName = At(Label(n, "textName"), 0, 420, 400, 50);
    s->textDescript = At(Label(n, "textDescript"), 0, -80, 560, 80);
    s->textDouble = At(Label(n, "textDouble"), 150, -330, 160, 40);
    s->hourseIma = At(Picture(n, "hourseIma"), 0, 80, 160, 120);
    Press(n, "btnSell", {-150.0f, -400.0f}, Call(s, &UISell::Sell));
    Press(n, "btnWatch", {150.0f, -400.0f}, Call(s, &UISell::WatchSell));
    CloseButton(s);
    root.uiSell = s;
}

void BuildLevelUp(UIRoot& root) {
    auto* s = Screen<UILevelUp>(root, "uiLevelUp");
    Node* n = s->node();
    s->textLevel1 = At(Label(n, "textLevel1"), -150, 300, 160, 60);
    s->textLevel2 = At(Label(n, "textLevel2"), 150, 300, 160, 60);
    s->nextText = At(Label(n, "nextText"), 0, 200, 400, 40)->node();
    s->nextPeople = At(Picture(n, "nextPeople"), 0, 60, 160, 200);
    s->newObj = At(Picture(n, "newObj", "UI/LevelUp/new"), 90, 140, 80, 40)->node();
    s->textPower = At(Label(At(Child(n, "power"), 0, -80, 400, 40), "textPower"), 0, 0, 400, 40);
    s->getDiamond = At(Label(n, "getDiamond"), 0, -160, 400, 40);
    s->getDiamondDouble = At(Label(n, "getDiamondDouble"), -150, -330, 160, 40);
    Node* flow = At(Picture(n, "uiFlow", "UI/LevelUp/flow"), 0, 420, 500, 200)->node();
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
    s->incomeAll = At(Label(n, "incomeAll"), 150, -330, 200, 40);
    s->incomeDouble = At(Label(n, "incomeDouble"), -150, -330, 200, 40);
    s->offlineTime = At(Label(n, "offlineTime"), 0, 480, 500, 50);
    s->smileText = At(Label(n, "smileText"), 0, -250, 300, 40);
    Node* grid = Child(n, "grid");
    RectTransform::Of(grid)->SetLayout(glm::vec2(0.5f), glm::vec2(0.5f), {0.0f, 100.0f}, {600.0f, 0.0f});
    grid->AddComponent<GridLayoutGroup>()->cellSize = {600.0f, 80.0f};
    s->grid = grid;
    Node* rowTemplate = At(Child(n, "LoginItem"), 0, 0, 600, 80);
    rowTemplate->SetActive(false);
    auto* row = rowTemplate->AddComponent<LoginItem>();
    row->buildingName = At(Label(rowTemplate, "buildingName"), -180, 0, 220, 60);
    row->buildingLevel = At(Label(rowTemplate, "buildingLevel"), 20, 0, 100, 60);
    row->income = At(Label(rowTemplate, "income"), 200, 0, 180, 60);
    s->LoginItem = row;
    s->adBtn = Press(n, "adBtn", {-150.0f, -400.0f}, Call(s, &UIIncome::WatchGet))->node();
    s->logText = At(Label(n, "logText"), 0, -600, 600, 40);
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
