// HudScene: the HUD's part of the main scene. Node names are the field names, so scripted play
// taps them by path ("UIRoot/uiMain/saleBtn", "GuideCanvas/uiGuideView/clearPos").
#include "scene/HudScene.h"

#include <string>

#include "activities/GifMgr.h"
#include "activities/UIAchievement.h"
#include "activities/UIDayGet2.h"
#include "activities/UIFirstCost.h"
#include "activities/UIGiveDiamond.h"
#include "activities/UIGiveGold.h"
#include "activities/UIGivePower.h"
#include "activities/UITableView.h"
#include "activities/UITimePackage.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "locale/TextIds.h"
#include "player/MoneyType.h"
#include "scene/art/IconArt.h"
#include "scene/ui/UiKit.h"
#include "street/CameraController.h"
#include "street/WalkerLinks.h"
#include "ui/GuideFlow.h"
#include "ui/TaskTip.h"
#include "ui/UIGuideView.h"
#include "ui/UIMain.h"
#include "ui/UIRoot.h"
#include "ui/UIScenes.h"

namespace wm {

namespace {

using K = UiTheme;

// The HUD's grid, canvas units: the top bar's two rows and the side columns' slots above the
// bottom row, so no two controls overlap on the 720 x 1280 canvas.
constexpr float kRow1 = -(K::kSafeTop + 36.0f);  // currencies and settings
constexpr float kRow2 = kRow1 - 108.0f;          // level, income, city
constexpr float kRow3 = kRow2 - 114.0f;          // day task, small store
constexpr float kSide = 84.0f;                   // side columns' centres from the screen's edges
constexpr float kBottomRow = K::kSafeBottom + 60.0f;
constexpr float kSlots[] = {236.0f, 410.0f, 584.0f};  // side slots, from the bottom
constexpr float kRound = 104.0f;                      // round HUD buttons across
constexpr float kGiftSlot = 758.0f;                   // the timed gift, over the left column

// A screen field of UIRoot: a Ref<T> or, for a side screen, a ScreenRef<T>.
template <class Field>
std::function<void()> OpensScreen(Field UIRoot::*screen) {
    return [screen] {
        if (UIRoot* root = UIRoot::Instance; root && (root->*screen)) root->Open(root->*screen);
    };
}

UiKit::KitButton Round(Node* hud, const std::string& name, const std::string& icon, glm::vec2 at, glm::vec2 anchor,
                       std::function<void()> onClick) {
    return UiKit::MakeIconButton(hud, name, icon, at, kRound, anchor, std::move(onClick));
}

void AddTopShade(Node* hud) {
    // Keeps the top bar readable over bright grass and roofs.
    Image* shade = UiKit::Picture(hud, "topShade", K::kGradient, {0.0f, -150.0f}, {K::kCanvas.x + 40.0f, 300.0f},
                                  K::kHudShade, K::kTop);
    RectTransform::Of(shade->node())->SetLayout({0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, -150.0f}, {0.0f, 300.0f});
}

void AddCurrencies(Node* hud, UIMain& main) {
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i);
        const glm::vec2 at{K::kSafeSide + 96.0f + 200.0f * float(i), kRow1};
        UiKit::PriceChip chip = UiKit::MakePriceChip(hud, "coin" + n, i, at, {188.0f, 60.0f}, K::kTopLeft, "textCoins" + n);
        chip.amount->fontSize = K::kAmountSize + 2;
        main.textCoins.emplace_back(chip.amount);
        // Flying coins land on the chip's own coin.
        main.endPos.emplace_back(UiKit::Rect(hud, "endPos" + n, at + RectTransform::Of(chip.icon->node())->anchoredPosition(),
                                             glm::vec2(0.0f), K::kTopLeft));
        main.coinSpr.emplace_back(UiKit::CurrencyIcon(i));
    }
    // The second set of labels belongs to the store strip, which this layout leaves folded away;
    // they still follow every change.
    Node* other = UiKit::Rect(hud, "otherCoins", {360.0f, kRow1 - 48.0f}, {600.0f, 40.0f}, K::kTopLeft);
    for (int i = 0; i < 3; ++i)
        main.textOther.emplace_back(UiKit::Label(other, "textOther" + std::to_string(i), TextStyle::Light,
                                                 {-200.0f + 200.0f * float(i), 0.0f}, {160.0f, 36.0f}));
    other->SetActive(false);
}

void AddLevel(Node* hud, UIMain& main) {
    // The level in a round badge, the experience bar beside it.
    UiKit::Bar exp = UiKit::MakeBar(hud, "imageProgress", {K::kSafeSide + 214.0f, kRow2 + 8.0f}, {196.0f, 30.0f},
                                    K::kExpFill, K::kTopLeft);
    main.imageProgress = exp.fill;
    main.expProgress = UiKit::AddBarLabel(exp, "expProgress");
    Image* badge = UiKit::Picture(hud, "levelPanel", K::kCircle, {K::kSafeSide + 52.0f, kRow2}, {100.0f, 100.0f},
                                  K::kWhite, K::kTopLeft);
    UiKit::Picture(badge->node(), "disc", K::kCircle, glm::vec2(0.0f), {86.0f, 86.0f}, K::kExpFill);
    main.textLevel = UiKit::Label(badge->node(), "textLevel", TextStyle::Title, {0.0f, 2.0f}, {76.0f, 60.0f});
    Text* expCaption = UiKit::Localized(hud, "expCaption", 262, TextStyle::Light,
                                        {K::kSafeSide + 214.0f, kRow2 - 30.0f}, {180.0f, 26.0f}, K::kTopLeft);
    expCaption->fontSize = 20;
    UiKit::AddBacking(expCaption);

    // Income per second on a chip, the multiplier under it.
    UiKit::PriceChip income = UiKit::MakePriceChip(hud, "income", Gold, {K::kSafeSide + 414.0f, kRow2 + 8.0f},
                                                   {190.0f, 52.0f}, K::kTopLeft, "getSecond");
    main.getSecond = income.amount;
    income.amount->SetText("0");  // until the street's first estimate
    UiKit::Label(income.node, "perSecond", TextStyle::Caption, {70.0f, 0.0f}, {44.0f, 40.0f})->SetText("/s");
    RectTransform::Of(income.amount->node())->SetSizeDelta({100.0f, 44.0f});
    RectTransform::Of(income.amount->node())->SetAnchoredPosition({-4.0f, 0.0f});
    main.earningText = UiKit::Label(hud, "earningText", TextStyle::Light, {K::kSafeSide + 414.0f, kRow2 - 34.0f},
                                    {180.0f, 28.0f}, K::kTopLeft);
    main.earningText->fontSize = 22;
    UiKit::AddBacking(main.earningText.Get());

    UiKit::KitButton city = Round(hud, "sceneBtn", "UI/Icon/city0", {-kSide + 16.0f, kRow2}, K::kTopRight,
                                  OpensScreen(&UIRoot::uiScenes));
    city.icon->node()->SetName("sceneIcon");
    main.sceneIcon = city.icon;
    // One icon per city of NEWCITY (the tables load after the scene is assembled; a test holds
    // the two counts together).
    for (int c = 0; c < IconArt::kCities; ++c) main.scenes.push_back("UI/Icon/city" + std::to_string(c));
}

void AddTaskTip(Node* hud, UIMain& main) {
    Image* card = UiKit::Sliced(hud, "leftTip", K::kPanel, {K::kSafeSide + 160.0f, kRow3}, {320.0f, 96.0f}, K::kChip,
                                K::kTopLeft);
    Node* tipNode = card->node();
    auto* tip = tipNode->AddComponent<TaskTip>();
    tip->des = UiKit::Label(tipNode, "des", TextStyle::Heading, {-5.0f, 20.0f}, {290.0f, 36.0f});
    tip->des->fontSize = 22;
    UiKit::Bar bar = UiKit::MakeBar(tipNode, "progress", {-10.0f, -20.0f}, {260.0f, 28.0f}, K::kTaskFill);
    tip->progress = bar.fill;
    tip->progressText = UiKit::AddBarLabel(bar, "progressText");
    Image* done = UiKit::Picture(tipNode, "complete", K::kCircle, {-6.0f, -6.0f}, {40.0f, 40.0f}, K::kPrimary,
                                 K::kTopRight);
    UiKit::Picture(done->node(), "tick", K::kCheck, glm::vec2(0.0f), {28.0f, 28.0f});
    tip->complete = done->node();
    tip->complete->SetActive(false);
    main.leftTip = tip;
    // The day-task reward, shown once there is one to take.
    UiKit::KitButton task = Round(hud, "taskObj", "UI/Icon/task", {K::kSafeSide + 384.0f, kRow3}, K::kTopLeft,
                                  OpensScreen(&UIRoot::uiDayGet2));
    UiKit::Anchor(UiKit::MakeRedMarker(task.button->node(), "taskRed"), K::kTopRight)->SetActive(true);
    main.taskObj = task.button->node();
    main.taskObj->SetActive(false);
}

// A boost button: its bar and caption under it, all inside the button, so hiding the button
// (a locked boost) hides its bar too.
UiKit::KitButton Boost(Node* hud, const std::string& name, const std::string& icon, float slot, glm::vec4 fill,
                       const std::string& bar, const std::string& caption, std::function<void()> onClick) {
    UiKit::KitButton b = Round(hud, name, icon, {kSide, slot}, K::kBottomLeft, std::move(onClick));
    // Over the street an empty bar reads better light than dark (a dark one looks like a shadow).
    UiKit::MakeBar(b.button->node(), bar, {0.0f, -kRound * 0.5f - 4.0f}, {96.0f, 18.0f}, fill).track->color =
        {1.0f, 1.0f, 1.0f, 0.75f};
    b.icon->rectTransform()->SetAnchoredPosition({0.0f, 6.0f});
    // Two short lines rather than one tiny one ("Doppelte Einnahmen").
    Text* text = UiKit::AddCaption(b, caption);
    text->horizontalOverflow = Text::HorizontalWrapMode::Wrap;
    text->lineSpacing = 0.9f;
    RectTransform::Of(text->node())->SetLayout(K::kCentre, K::kCentre, {0.0f, -kRound * 0.5f - 36.0f}, {150.0f, 50.0f});
    return b;
}

void AddBoosts(Node* hud, UIMain& main) {
    Ref<UIMain> self(&main);
    UiKit::KitButton sale = Boost(hud, "saleBtn", "UI/Icon/sale", kSlots[1], K::kSaleFill, "saleProgress", "saleSuplus",
                                  [self] { if (self) self->SaleBtn(); });
    main.saleProgress = sale.button->node()->FindChild("saleProgress")->GetComponent<Image>();
    main.saleSuplus = sale.label;
    UiKit::KitButton more = Boost(hud, "morePeopleBtn", "UI/Icon/morePeople", kSlots[2], K::kPeopleFill,
                                  "morePeopleProgress", "morePeopleSurplus", [self] { if (self) self->MorePeopleBtn(); });
    main.morePeopleProgress = more.button->node()->FindChild("morePeopleProgress")->GetComponent<Image>();
    main.morePeopleSurplus = more.label;
    main.lucky = Round(hud, "lucky", "UI/Icon/lucky", {kSide, kSlots[0]}, K::kBottomLeft, OpensScreen(&UIRoot::uiTableView))
                     .button->node()
                     ->GetComponent<Image>();

    main.carPeopleBtn = Round(hud, "carPeopleBtn", "UI/Icon/carPeople", {-kSide, kSlots[2]}, K::kBottomRight,
                              [self] { if (self) self->CarPeopleClick(); })
                            .button->node();
    UiKit::KitButton time = Round(hud, "btnTimePackage", "UI/Icon/timePackage", {-kSide, kSlots[1]}, K::kBottomRight,
                                  OpensScreen(&UIRoot::uiTimePackage));
    main.textTimePackage = UiKit::AddCaption(time, "textTimePackage");
    main.btnTimePackage = time.button->node();
    main.btnTimePackage->SetActive(false);
    main.saleEffect = UiKit::Rect(hud, "saleEffect", glm::vec2(0.0f), K::kCanvas);
    main.saleEffect->SetActive(false);
}

// While move mode is on, a line above the bottom buttons says what to do: light text on a dark
// pill between the side columns, two lines where a language needs them.
void AddMoveHint(Node* hud, UIMain& main) {
    Node* hint = hud->AddChild("moveHint");
    RectTransform::Of(hint)->SetLayout(K::kBottom, K::kBottom, {0.0f, kBottomRow + 240.0f}, {360.0f, 84.0f});
    Text* text = UiKit::Localized(hint, "text", kTextDragAShopOnto, TextStyle::Light, {0.0f, 0.0f}, {340.0f, 76.0f});
    text->fontSize = K::kBodySize;
    text->resizeTextMinSize = K::kCaptionSize;
    text->horizontalOverflow = Text::HorizontalWrapMode::Wrap;
    UiKit::AddBacking(text);
    hint->SetActive(false);
    main.moveHint = hint;
}

void AddButtons(Node* hud, UIMain& main) {
    Ref<UIMain> self(&main);
    Round(hud, "settingBtn", "UI/Icon/setting", {-kSide + 16.0f, kRow1}, K::kTopRight, [self] { if (self) self->Setting(); });
    UiKit::KitButton speed = Round(hud, "accelerateBtn", "UI/Icon/speed", {kSide, kBottomRow}, K::kBottomLeft, [self] {
        if (self) self->Accelerate();
    });
    main.accelerateOn = UiKit::AddOnMark(speed, "x2");
    main.moveSwitchIma = Round(hud, "moveSwitch", "UI/Icon/jiantou1", {kSide + 128.0f, kBottomRow}, K::kBottomLeft,
                               [self] { if (self) self->MoveSwitchOnClick(); })
                             .icon;
    AddMoveHint(hud, main);
    UiKit::KitButton role = Round(hud, "roleBtn", "UI/Icon/role", {-kSide, kBottomRow}, K::kBottomRight,
                                  [self] { if (self) self->Role(); });
    main.redPoint = UiKit::MakeRedMarker(role.button->node(), "redPoint");
    main.btnBuyAchieve = Round(hud, "btnBuyAchieve", "UI/Icon/achievement", {-kSide - 128.0f, kBottomRow},
                               K::kBottomRight, OpensScreen(&UIRoot::uiAchievement))
                             .button->node();
    main.achieveRed = UiKit::MakeRedMarker(main.btnBuyAchieve.Get(), "achieveRed");
    main.btnBuyCoin = Round(hud, "btnBuyCoin", "UI/Icon/buyCoin", {-kSide + 16.0f, kRow3}, K::kTopRight,
                            OpensScreen(&UIRoot::uiGiveGold))
                          .button->node();
    // The first-purchase pack, offered until it is bought.
    UiKit::KitButton first = Round(hud, "btnFirstCost", "UI/Icon/firstCost", {-kSide + 16.0f - 132.0f, kRow3},
                                   K::kTopRight, OpensScreen(&UIRoot::uiFirstCost));
    UiKit::AddCaption(first, "firstCostCaption", 234);
    main.btnFirstCost = first.button->node();
    main.btnBuyDiamondBig = Round(hud, "btnBuyDiamondBig", "UI/Icon/buyDiamond", {-kSide, kSlots[0]}, K::kBottomRight,
                                  OpensScreen(&UIRoot::uiGiveDiamond))
                                .button->node();
}

void AddBonus(Node* hud, UIMain& main) {
    Ref<UIMain> self(&main);
    const glm::vec2 at{210.0f, 170.0f};
    main.superPos = UiKit::Rect(hud, "superPos", at, glm::vec2(0.0f));
    main.bonusParent = UiKit::Rect(hud, "bonusParent", at, {132.0f, 132.0f});
    // A bright disc behind the star, and its name under it.
    UiKit::Picture(main.bonusParent.Get(), "halo", K::kCircle, glm::vec2(0.0f), {132.0f, 132.0f}, {1.0f, 0.86f, 0.35f, 0.9f});
    Node* star = UiKit::Rect(main.bonusParent.Get(), "bonus", glm::vec2(0.0f), {120.0f, 120.0f});
    main.bonus = star->AddComponent<Image>("UI/superstar/0");
    UiKit::AddPressFeedback(star->AddComponent<Button>());
    star->GetComponent<Button>()->onClick.AddListener([self] { if (self) self->SuperBack(); });
    UiKit::AddBacking(
        UiKit::Localized(main.bonusParent.Get(), "bonusName", 191, TextStyle::Light, {0.0f, -80.0f}, {180.0f, 30.0f}));
    // uiPeopleCount, the mark the street copies per capacity slot, is one of the street's templates.
}

// The timed gift over the left column: its amount on a pill across its top, the countdown
// under it; its coins fly to the gold counter.
void AddGift(Node* hud, UIMain& main) {
    UiKit::KitButton b = Round(hud, "gift", "UI/Icon/gift", {kSide, kGiftSlot}, K::kBottomLeft, {});
    auto* mgr = b.button->node()->AddComponent<GifMgr>();
    Ref<GifMgr> self(mgr);
    b.button->onClick.AddListener([self] { if (self) self->GetGift(); });
    mgr->image = b.icon;
    mgr->icon = b.icon->node();
    mgr->timeText = UiKit::AddCaption(b, "timeText");
    Image* pill = UiKit::Sliced(b.button->node(), "goldPill", K::kPill, {0.0f, kRound * 0.5f + 4.0f}, {96.0f, 34.0f},
                                K::kChip);
    mgr->goldText = UiKit::Label(pill->node(), "goldText", TextStyle::Amount, {0.0f, 1.0f}, {84.0f, 30.0f});
    mgr->goldText->fontSize = K::kBadgeSize;
    mgr->CoinStartPos = b.button->node();
    mgr->CoinEndPos = UiKit::Rect(main.endPos[Gold].Get(), "CoinEndPos", glm::vec2(0.0f), glm::vec2(0.0f));
}

UIGuideView* AddGuideView(Scene& scene) {
    Node* canvasNode = scene.CreateNode("GuideCanvas");
    canvasNode->AddComponent<Canvas>()->sortingOrder = 100;  // over every screen it points into
    Node* viewNode = UiKit::Stretch(canvasNode, "uiGuideView");
    auto* view = viewNode->AddComponent<UIGuideView>();
    // Clear but hit: while a step shows, only its highlight takes a tap.
    viewNode->AddComponent<Image>()->color = glm::vec4(0.0f);
    Node* dim = UiKit::Rect(viewNode, "bg", glm::vec2(0.0f), K::kCanvas);
    dim->AddComponent<Image>()->color = K::kDim;
    view->bg = dim;
    Ref<UIGuideView> self(view);
    // The highlight frames its target: the frame's dim band and ring are one sliced picture, and
    // the spotlight's strips dim the rest of the screen from the frame's edges outward, so the
    // ring and the hole are one shape at any size. The view sizes it to each target.
    Node* ring = UiKit::Rect(viewNode, "clearPos", glm::vec2(0.0f), {160.0f, 160.0f});
    Image* frame = ring->AddComponent<Image>(K::kGuideFrame);
    frame->type = Image::Type::Sliced;
    ring->AddComponent<Button>()->onClick.AddListener([self] { if (self) self->Btn(); });
    UiKit::AddSpotlight(ring);
    view->clearPos = ring;
    view->frameClear = K::kGuideFrameClear;
    view->frameSmallest = 3.0f * float(K::kGuideFrameBorder);  // a small target still gets a round frame
    view->bg->AddComponent<Button>()->onClick.AddListener([self] {
        // A step without a target is tapped anywhere.
        if (self && self->clearPos && !self->clearPos->activeSelf()) self->Btn();
    });
    view->iconPos = UiKit::Rect(viewNode, "iconPos", {-200.0f, -300.0f}, {200.0f, 200.0f});
    view->guideIcon = UiKit::Picture(view->iconPos.Get(), "guideIcon", "", glm::vec2(0.0f), {200.0f, 200.0f});
    // The guide speaks from a white bubble beside its face.
    UiKit::Panel bubble = UiKit::MakePanel(view->iconPos.Get(), "bubble", {236.0f, 0.0f}, {400.0f, 190.0f});
    bubble.face->raycastTarget = false;
    bubble.face->color = K::kWhite;
    view->bubble = bubble.node;
    view->tex = UiKit::Label(bubble.node, "tex", TextStyle::Body, glm::vec2(0.0f), {360.0f, 160.0f});
    view->guideNotClick = UiKit::Rect(viewNode, "guideNotClick", glm::vec2(0.0f), K::kCanvas);
    view->guideNotClick->AddComponent<Image>()->color = glm::vec4(0.0f);
    view->guideNotClick->SetActive(false);
    viewNode->SetActive(false);
    return view;
}

}  // namespace

UIMain* HudScene::Build(Scene& scene, Node* screens, UIRoot& root) {
    // First under the screens, so every screen draws over it.
    Node* hud = UiKit::Stretch(screens, "uiMain");
    hud->SetAsFirstSibling();
    auto* main = hud->AddComponent<UIMain>();
    AddTopShade(hud);
    AddCurrencies(hud, *main);
    AddLevel(hud, *main);
    AddTaskTip(hud, *main);
    AddBoosts(hud, *main);
    AddButtons(hud, *main);
    AddBonus(hud, *main);
    AddGift(hud, *main);
    root.uiMain = main;
    root.uiGuideView = AddGuideView(scene);
    // The street is framed clear of the side columns and of the top and bottom rows (the top
    // row's buttons wear captions under them).
    const float edge = kSide + kRound * 0.5f + 4.0f;
    CameraController::hudInsets = {edge, edge, kBottomRow + kRound * 0.5f + 4.0f, -kRow3 + kRound * 0.5f + 36.0f};

    WalkerLinks::openGuide = [](int step, Node* target, glm::vec2 offset, std::function<void()> tap) {
        GuideFlow::Open(step, target, false, offset, std::move(tap));
    };
    WalkerLinks::showGetSecond = [](std::int64_t value) {
        if (UIRoot* r = UIRoot::Instance; r && r->uiMain) r->uiMain->UpdateUIGetSecond(value);
    };
    return main;
}

}  // namespace wm
