// CoreLoopScreens: the core loop's screens built from the UI kit. Each screen is a dimmed
// full-screen node holding its card, "box"; the screen's fields are the card's neighbours (or,
// for the prices, children of the button they are paid with), named after the fields, so scripted
// taps and the tutorial reach them by path ("UIRoot/uiLandLock/btnBuy").
#include "scene/CoreLoopScreens.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/world/Material.h"
#include "player/MoneyType.h"
#include "scene/ui/UiKit.h"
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

// Texts of the language table the layouts show as they stand.
constexpr int kTextUpgrade = 68;
constexpr int kTextSell = 69;
constexpr int kTextBuyLand = 73;
constexpr int kTextBuild = 74;
constexpr int kTextLocked = 76;
constexpr int kTextFull = 77;
constexpr int kTextNew = 78;
constexpr int kTextOk = 86;
constexpr int kTextClaim = 88;
constexpr int kTextClaimTwice = 89;
constexpr int kTextWatchVideo = 90;
constexpr int kTextLevelUp = 95;
constexpr int kTextEarnings = 243;
constexpr int kTextFree = 248;
constexpr int kTextNewShop = 265;
constexpr int kTextLandForSale = 267;
constexpr int kTextUnlockLand = 268;

// A screen of the manager: its dimmed node under the root, the screen component and its card.
template <class T> T* Screen(UIRoot& root, const std::string& name, glm::vec2 cardAt, glm::vec2 cardSize,
                             UiKit::Panel& card) {
    Node* n = UiKit::MakeScreen(root.node(), name);
    T* screen = n->AddComponent<T>();
    card = UiKit::MakePanel(n, "box", cardAt, cardSize);
    // The controls are the card's neighbours, so only the dim fades in; the card does not pop.
    UiKit::PopOnOpen(n, nullptr);
    return screen;
}

glm::vec2 CardTopRight(const UiKit::Panel& card) {
    const RectTransform* rt = RectTransform::Of(card.node);
    return rt->anchoredPosition() + rt->sizeDelta() * 0.5f;
}

// The round close button over the card's top-right corner, a neighbour of the card.
Button* CloseOnCard(Node* screen, const UiKit::Panel& card, std::function<void()> action) {
    return UiKit::MakeClose(screen, CardTopRight(card) - glm::vec2(22.0f), UiTheme::kCentre, std::move(action));
}

// A title ribbon on the card whose text is a field of the screen (a name the screen sets): the
// ribbon belongs to the card, the label is the screen's child `name` laid over it.
Text* FieldTitle(Node* screen, UiKit::Panel& card, const std::string& name) {
    const RectTransform* rt = RectTransform::Of(card.node);
    const float width = std::min(480.0f, rt->sizeDelta().x - 2.0f * UiTheme::kCloseSize - 20.0f);
    UiKit::Sliced(card.node, "ribbon", UiTheme::kRibbonSprite, {0.0f, -8.0f}, {width, UiTheme::kTitleHeight},
                  UiTheme::kRibbon, UiTheme::kTop);
    const glm::vec2 at{rt->anchoredPosition().x, rt->anchoredPosition().y + rt->sizeDelta().y * 0.5f - 4.0f};
    return UiKit::Label(screen, name, TextStyle::Title, at, {width - 90.0f, UiTheme::kTitleHeight - 30.0f});
}

// A currency icon and an amount side by side, centred at `at` in `holder` (a button's price row,
// a chip's content): the icon at the row's left end, the amount centred in the rest.
struct PriceRow {
    Image* icon = nullptr;
    Text* amount = nullptr;
};
PriceRow AddPriceRow(Node* holder, const std::string& iconName, const std::string& amountName, int moneyType,
                     glm::vec2 at, float width, float height, TextStyle style) {
    PriceRow row;
    const float iconSize = std::min(height, 44.0f);
    const float left = at.x - width * 0.5f;
    row.icon = UiKit::Picture(holder, iconName, UiKit::CurrencyIcon(moneyType), {left + iconSize * 0.5f, at.y},
                              glm::vec2(iconSize));
    row.icon->preserveAspect = true;
    const float textLeft = left + iconSize + 6.0f, right = at.x + width * 0.5f;
    row.amount = UiKit::Label(holder, amountName, style, {(textLeft + right) * 0.5f, at.y}, {right - textLeft, height});
    row.amount->fontSize = UiTheme::kAmountSize;
    return row;
}

// A button whose label sits in its upper half over a price row in its lower half.
UiKit::KitButton PriceButton(Node* parent, const std::string& name, const UiKit::ButtonSpec& spec,
                             std::function<void()> action) {
    UiKit::KitButton b = UiKit::MakeButton(parent, name, spec, std::move(action));
    if (b.label) {
        RectTransform* rt = RectTransform::Of(b.label->node());
        rt->SetLayout(UiTheme::kCentre, UiTheme::kCentre, {rt->anchoredPosition().x, spec.size.y * 0.2f},
                      {rt->sizeDelta().x, spec.size.y * 0.34f});
    }
    return b;
}

// A badge pill with a localized word, hidden or shown by the screen (New, Free, Full).
Node* WordBadge(Node* parent, const std::string& name, int textId, glm::vec2 at, glm::vec2 size, glm::vec4 color) {
    Image* pill = UiKit::Sliced(parent, name, UiTheme::kPill, at, size, color);
    UiKit::Localized(pill->node(), "label", textId, TextStyle::Button, {0.0f, 1.0f}, size - glm::vec2(18.0f, 8.0f))
        ->fontSize = UiTheme::kCaptionSize;
    return pill->node();
}

// A white disc with the kit's lock on it.
Node* LockBadge(Node* parent, const std::string& name, glm::vec2 at, float diameter) {
    Image* disc = UiKit::Picture(parent, name, UiTheme::kCircle, at, glm::vec2(diameter), UiTheme::kInk);
    UiKit::Picture(disc->node(), "lock", UiTheme::kLock, glm::vec2(0.0f), glm::vec2(diameter * 0.6f));
    return disc->node();
}

// A kit button showing only a short sign ("<", ">"); its face is what the screen greys.
Image* ArrowButton(Node* parent, const std::string& name, const char* sign, glm::vec2 at, float width, ButtonStyle style,
                   std::function<void()> action) {
    const auto spec = UiKit::ButtonSpec().Style(style).At(at).Size({width, UiTheme::kButtonHeight}).Label(sign);
    return UiKit::MakeButton(parent, name, spec, std::move(action)).face;
}

template <class T> std::function<void()> Call(T* screen, void (T::*op)()) {
    Ref<T> held(screen);
    return [held, op] {
        if (T* s = held.Get()) (s->*op)();
    };
}

std::shared_ptr<Material> GrayMaterial() { return std::make_shared<Material>("UI/gray", glm::vec4(0.5f, 0.5f, 0.5f, 1.0f)); }

// --- upgrade screen

constexpr float kShopPreviewY = 385.0f;
constexpr glm::vec2 kShopRowSize{620.0f, 150.0f};
constexpr float kShopRowTop = 145.0f, kShopRowStep = 165.0f;
constexpr glm::vec2 kLevelUpAt{200.0f, 0.0f}, kLevelUpSize{188.0f, 112.0f};

void AddPreview(UIShop2* s, Node* n) {
    UiKit::Sliced(n, "previewWell", UiTheme::kPanel, {0.0f, kShopPreviewY - 15.0f}, {460.0f, 270.0f}, UiTheme::kPanelInset);
    s->effectNode = UiKit::Rect(n, "effectNode", {0.0f, kShopPreviewY}, {10.0f, 10.0f});
    s->grayIcon = UiKit::Picture(n, "grayIcon", "", {0.0f, kShopPreviewY + 10.0f}, {220.0f, 176.0f});
    s->grayIcon->preserveAspect = true;
    Image* question = UiKit::Picture(n, "question", "UI/Icon/question", {0.0f, kShopPreviewY + 10.0f}, {80.0f, 80.0f});
    s->question = question->node();
    s->seeLeft = ArrowButton(n, "seeLeft", "<", {-170.0f, kShopPreviewY + 10.0f}, 88.0f, ButtonStyle::Secondary,
                             Call(s, &UIShop2::SeeModelLeft));
    s->seeRight = ArrowButton(n, "seeRight", ">", {170.0f, kShopPreviewY + 10.0f}, 88.0f, ButtonStyle::Secondary,
                              Call(s, &UIShop2::SeeModelRight));
    // One dot per reform level the preview can show, under the picture.
    Node* dots = UiKit::Rect(n, "yellows", {0.0f, kShopPreviewY - 115.0f}, {400.0f, 30.0f});
    s->yellow = "UI/Shop/yellow";
    s->yellowGray = "UI/Shop/yellowGray";
    const float step = 34.0f, first = -step * float(PlanMgr::buildingMax) * 0.5f;
    for (int i = 0; i <= PlanMgr::buildingMax; ++i)
        s->yellows.emplace_back(UiKit::Picture(dots, "yellow" + std::to_string(i), s->yellowGray,
                                               {first + step * float(i), 0.0f}, {22.0f, 22.0f}));
}

// One property row: level pill and value on top, the bar with its percentage, the next step's
// gain, and at the right the upgrade button showing its price (greyed at Max or above the limit,
// with a lock while the shop level must be raised first).
void AddPropertyRow(UIShop2* s, Node* n, int i) {
    static const char* const kRows[UIShop2::kRows] = {"capcity", "consume", "speed", "change"};
    static const glm::vec4 kFills[UIShop2::kRows] = {UiTheme::kPeopleFill, UiTheme::kSaleFill, UiTheme::kTaskFill,
                                                     UiTheme::kExpFill};
    const float y = kShopRowTop - kShopRowStep * float(i);
    Image* face = UiKit::Sliced(n, std::string("items") + std::to_string(i) + "_" + kRows[i], UiTheme::kPanel,
                                {0.0f, y}, kShopRowSize, UiTheme::kPanelInset);
    Node* r = face->node();
    auto* item = r->AddComponent<PropertyItem>();
    const float left = -kShopRowSize.x * 0.5f + 20.0f;
    UiKit::Sliced(r, "levelPill", UiTheme::kPill, {left + 55.0f, 36.0f}, {110.0f, 46.0f}, kFills[i]);
    item->outText = UiKit::Label(r, "outText", TextStyle::Button, {left + 55.0f, 37.0f}, {96.0f, 40.0f});
    item->outText->fontSize = UiTheme::kCaptionSize;
    item->capcity = UiKit::Label(r, "capcity", TextStyle::Heading, {left + 245.0f, 36.0f}, {260.0f, 44.0f});
    item->capcity->alignment = TextAnchor::MiddleLeft;
    item->capcity->fontSize = UiTheme::kBodySize;
    const float barWidth = 370.0f;
    UiKit::Bar bar = UiKit::MakeBar(r, "progress", {left + barWidth * 0.5f, -12.0f}, {barWidth, 30.0f}, kFills[i]);
    item->progress = bar.fill;
    item->progressText = UiKit::AddBarLabel(bar, "progressText");
    item->capcityNext = UiKit::Label(r, "capcityNext", TextStyle::Caption, {left + barWidth * 0.5f, -50.0f},
                                     {barWidth, 30.0f});
    item->capcityNext->alignment = TextAnchor::MiddleLeft;

    Ref<UIShop2> held(s);
    UiKit::KitButton b = UiKit::MakeButton(r, "levelUp", UiKit::ButtonSpec().At(kLevelUpAt).Size(kLevelUpSize),
                                           [held, i] {
                                               if (held) held->LevelUp(i);
                                           });
    item->levelUp = b.button;
    Node* button = b.button->node();
    UiKit::Localized(button, "label", kTextUpgrade, TextStyle::Button, {0.0f, 28.0f}, {kLevelUpSize.x - 30.0f, 36.0f})
        ->fontSize = UiTheme::kCaptionSize;
    PriceRow price = AddPriceRow(button, "needIcon", "need", Gold, {0.0f, -14.0f}, kLevelUpSize.x - 40.0f, 44.0f,
                                 TextStyle::Button);
    item->need = price.amount;
    item->needIcon = price.icon->node();
    item->change = LockBadge(r, "change", kLevelUpAt + glm::vec2(-kLevelUpSize.x * 0.5f, kLevelUpSize.y * 0.5f), 48.0f);
    s->items.emplace_back(item);
}

void BuildShop2(UIRoot& root) {
    UiKit::Panel card;
    auto* s = Screen<UIShop2>(root, "uiShop2", {0.0f, -20.0f}, {680.0f, 1180.0f}, card);
    Node* n = s->node();
    s->gray = GrayMaterial();
    s->tittle = FieldTitle(n, card, "tittle");
    AddPreview(s, n);
    for (int i = 0; i < UIShop2::kRows; ++i) AddPropertyRow(s, n, i);
    // The tutorial points at the shop-level row's button.
    const float changeY = kShopRowTop - kShopRowStep * float(UIShop2::kRows - 1);
    s->guide0 = UiKit::Rect(n, "guide0", kLevelUpAt + glm::vec2(0.0f, changeY), kLevelUpSize);
    CloseOnCard(n, card, Call<UIBase>(s, &UIBase::Close));
    // The foot: the previous and the next building either side of the sale.
    s->leftObj = ArrowButton(n, "leftObj", "<", {-220.0f, -530.0f}, 150.0f, ButtonStyle::Secondary,
                             Call(s, &UIShop2::BtnLeft));
    s->rightObj = ArrowButton(n, "rightObj", ">", {220.0f, -530.0f}, 150.0f, ButtonStyle::Secondary,
                              Call(s, &UIShop2::BtnRight));
    UiKit::MakeButton(n, "btnSell", UiKit::ButtonSpec().Style(ButtonStyle::Danger).At({0.0f, -530.0f})
                                        .Size({240.0f, UiTheme::kButtonHeight}).Label(kTextSell),
                      Call(s, &UIShop2::Sell));
    root.uiShop2 = s;
}

// --- build list

constexpr glm::vec2 kCellSize{160.0f, 232.0f};
constexpr glm::vec2 kCellSpacing{8.0f, 10.0f};
constexpr int kCellColumns = 4;

// A card of the build list: name on top, the shop's picture, its score, and its price at the
// foot; the full, lock, new and free markers lie over it, hidden until the list shows them.
Node* BuildCellTemplate(Node* parent) {
    Image* face = UiKit::Sliced(parent, "buildingItem", UiTheme::kPanel, glm::vec2(0.0f), kCellSize, UiTheme::kWhite);
    face->raycastTarget = true;
    Node* t = face->node();
    t->SetActive(false);
    auto* cell = t->AddComponent<BuildItem>();
    cell->buttonClick = t->AddComponent<Button>();
    UiKit::AddPressFeedback(cell->buttonClick.Get());
    const float top = kCellSize.y * 0.5f, bottom = -kCellSize.y * 0.5f;
    cell->textBuildingName = UiKit::Label(t, "textBuildingName", TextStyle::Heading, {0.0f, top - 26.0f},
                                          {kCellSize.x - 16.0f, 40.0f});
    cell->textBuildingName->fontSize = UiTheme::kCaptionSize;
    cell->imageBuilding = UiKit::Picture(t, "imageBuilding", "", {0.0f, 6.0f}, {150.0f, 120.0f});
    cell->imageBuilding->preserveAspect = true;
    Image* scorePill = UiKit::Sliced(t, "scoreBg", UiTheme::kPill, {kCellSize.x * 0.5f - 32.0f, top - 64.0f},
                                     {56.0f, 30.0f}, UiTheme::kExpFill);
    cell->score = UiKit::Label(scorePill->node(), "score", TextStyle::Badge, {0.0f, 1.0f}, {48.0f, 28.0f});
    Image* priceBg = UiKit::Sliced(t, "priceBg", UiTheme::kPill, {0.0f, bottom + 30.0f}, {kCellSize.x - 16.0f, 44.0f},
                                   UiTheme::kPanelInset);
    cell->textProgress = AddPriceRow(priceBg->node(), "icon", "textProgress", Gold, {0.0f, 0.0f},
                                     kCellSize.x - 40.0f, 38.0f, TextStyle::Amount)
                             .amount;
    // Limit reached: the card greys over and says so.
    cell->imagefullBG = UiKit::Sliced(t, "imagefullBG", UiTheme::kPanel, glm::vec2(0.0f), kCellSize,
                                      {1.0f, 1.0f, 1.0f, 0.6f})->node();
    cell->imagefull = WordBadge(t, "imagefull", kTextFull, {0.0f, 6.0f}, {130.0f, 48.0f}, UiTheme::kDanger);
    cell->imageLockBG = UiKit::Sliced(t, "imageLockBG", UiTheme::kPanel, glm::vec2(0.0f), kCellSize, UiTheme::kDim)->node();
    cell->imageLock = LockBadge(t, "imageLock", {0.0f, 6.0f}, 84.0f);
    cell->news = WordBadge(t, "news", kTextNew, {-kCellSize.x * 0.5f + 30.0f, top - 6.0f}, {72.0f, 34.0f},
                           UiTheme::kDanger);
    cell->free = WordBadge(t, "free", kTextFree, {0.0f, bottom + 30.0f}, {kCellSize.x - 16.0f, 44.0f}, UiTheme::kPrimary);
    for (Node* marker : {cell->imagefullBG.Get(), cell->imagefull.Get(), cell->imageLockBG.Get(), cell->imageLock.Get(),
                         cell->news.Get(), cell->free.Get()})
        marker->SetActive(false);
    return t;
}

// The card stands low: the tutorial's guide speaks from above it while pointing at the first
// shop. Four columns show every kind at once.
void BuildBuild(UIRoot& root) {
    UiKit::Panel card;
    auto* s = Screen<UIBuild>(root, "uiBuild", {0.0f, -180.0f}, {700.0f, 860.0f}, card);
    Node* n = s->node();
    UiKit::AddTitle(card, kTextBuild);
    s->buildingItem = BuildCellTemplate(n);
    const glm::vec2 gridSize{kCellSize.x * kCellColumns + kCellSpacing.x * (kCellColumns - 1), 736.0f};
    const glm::vec2 gridAt{0.0f, -200.0f};
    UiKit::Sliced(n, "list", UiTheme::kPanel, gridAt, gridSize + glm::vec2(20.0f), UiTheme::kPanelInset);
    Node* grid = UiKit::Rect(n, "grid", gridAt, gridSize);
    auto* layout = grid->AddComponent<GridLayoutGroup>();
    layout->cellSize = kCellSize;
    layout->spacing = kCellSpacing;
    layout->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    layout->constraintCount = kCellColumns;
    layout->childAlignment = TextAnchor::UpperCenter;
    s->grid = grid;
    // The tutorial points at the first card, the shop it builds.
    const glm::vec2 firstCell = gridAt + glm::vec2(-gridSize.x * 0.5f + kCellSize.x * 0.5f, gridSize.y * 0.5f - kCellSize.y * 0.5f);
    s->guide = UiKit::Rect(n, "guide", firstCell, kCellSize);
    CloseOnCard(n, card, UiKit::Closes(s));
    root.uiBuild = s;
}

// --- announcements and land

void BuildGetBuilding(UIRoot& root) {
    UiKit::Panel card;
    auto* s = Screen<UIGetBuilding>(root, "uiGetBuilding", {0.0f, 20.0f}, {580.0f, 660.0f}, card);
    Node* n = s->node();
    UiKit::AddTitle(card, kTextNewShop);
    UiKit::Picture(n, "glow", UiTheme::kCircle, {0.0f, 110.0f}, {320.0f, 320.0f}, {1.0f, 0.86f, 0.35f, 0.45f});
    s->building = UiKit::Picture(n, "building", "", {0.0f, 110.0f}, {300.0f, 240.0f});
    s->building->preserveAspect = true;
    s->buildingName = UiKit::Label(n, "buildingName", TextStyle::Heading, {0.0f, -80.0f}, {480.0f, 56.0f});
    s->buildingName->fontSize = UiTheme::kTitleSize;
    UiKit::MakeButton(n, "btnClose", UiKit::ButtonSpec().At({0.0f, -200.0f}).Size({300.0f, UiTheme::kButtonHeight})
                                         .Label(kTextOk),
                      Call<UIBase>(s, &UIBase::Close));
    root.uiGetBuilding = s;
}

// The buy button of a plot: its label over a white chip with the price, so the price (red when
// short) reads on the button; the tutorial's land step points at the chip.
void BuildLandLock(UIRoot& root) {
    UiKit::Panel card;
    auto* s = Screen<UILandLocked>(root, "uiLandLock", {0.0f, 0.0f}, {600.0f, 780.0f}, card);
    Node* n = s->node();
    UiKit::AddTitle(card, kTextBuyLand);
    UiKit::Sliced(n, "modelWell", UiTheme::kPanel, {0.0f, 150.0f}, {460.0f, 260.0f}, UiTheme::kPanelInset);
    s->gameobjectModel = UiKit::Rect(n, "gameobjectModel", {0.0f, 150.0f}, {300.0f, 240.0f});
    LockBadge(n, "lockPicture", {0.0f, 150.0f}, 150.0f);
    s->textDescript = UiKit::Label(n, "textDescript", TextStyle::Body, {0.0f, -60.0f}, {500.0f, 100.0f});
    const glm::vec2 buySize{400.0f, 160.0f};
    UiKit::KitButton buy = PriceButton(n, "btnBuy", UiKit::ButtonSpec().At({0.0f, -250.0f}).Size(buySize)
                                                        .Label(kTextUnlockLand),
                                       Call(s, &UILandLocked::Buy));
    Image* chip = UiKit::Sliced(buy.button->node(), "priceChip", UiTheme::kPill, {0.0f, -26.0f}, {300.0f, 60.0f},
                                UiTheme::kChip);
    PriceRow price = AddPriceRow(chip->node(), "icon", "textBuy", Gold, {0.0f, 0.0f}, 240.0f, 48.0f, TextStyle::Amount);
    s->coins = {UiKit::CurrencyIcon(Gold), UiKit::CurrencyIcon(Smile), UiKit::CurrencyIcon(Diamond)};
    s->icon = price.icon;
    s->textBuy = price.amount;
    CloseOnCard(n, card, UiKit::Closes(s));
    root.uiLandLock = s;
}

void BuildUnlock(UIRoot& root) {
    UiKit::Panel card;
    auto* s = Screen<UIUnlock>(root, "uiUnlock", {0.0f, 0.0f}, {560.0f, 620.0f}, card);
    Node* n = s->node();
    UiKit::AddTitle(card, kTextLandForSale);
    LockBadge(n, "lockPicture", {0.0f, 90.0f}, 170.0f);
    s->gold = UiKit::CurrencyIcon(Gold);
    s->smile = UiKit::CurrencyIcon(Smile);
    s->diamond = UiKit::CurrencyIcon(Diamond);
    const glm::vec2 size{380.0f, 150.0f};
    UiKit::KitButton b = PriceButton(n, "btnUnlock", UiKit::ButtonSpec().At({0.0f, -160.0f}).Size(size).Label(kTextUnlockLand),
                                     Call(s, &UIUnlock::BtnUnlock));
    // The price turns white or red with what the player has: a dark chip keeps both readable.
    Image* chip = UiKit::Sliced(b.button->node(), "priceChip", UiTheme::kPill, {0.0f, -24.0f}, {280.0f, 58.0f},
                                {0.16f, 0.13f, 0.26f, 0.85f});
    PriceRow price = AddPriceRow(chip->node(), "coinType", "need", Gold, {0.0f, 0.0f}, 220.0f, 46.0f, TextStyle::Button);
    s->coinType = price.icon;
    s->need = price.amount;
    CloseOnCard(n, card, UiKit::Closes(s));
    root.uiUnlock = s;
}

void BuildSell(UIRoot& root) {
    UiKit::Panel card;
    auto* s = Screen<UISell>(root, "uiSell", {0.0f, 0.0f}, {620.0f, 900.0f}, card);
    Node* n = s->node();
    s->textName = FieldTitle(n, card, "textName");
    UiKit::Sliced(n, "modelWell", UiTheme::kPanel, {0.0f, 190.0f}, {480.0f, 320.0f}, UiTheme::kPanelInset);
    s->hourseIma = UiKit::Picture(n, "hourseIma", "", {0.0f, 190.0f}, {300.0f, 240.0f});
    s->hourseIma->preserveAspect = true;
    s->modelParent = UiKit::Rect(n, "modelParent", {0.0f, 190.0f}, {300.0f, 240.0f});
    s->textDescript = UiKit::Label(n, "textDescript", TextStyle::Body, {0.0f, -60.0f}, {520.0f, 110.0f});
    const glm::vec2 size{250.0f, 150.0f};
    UiKit::MakeButton(n, "btnSell", UiKit::ButtonSpec().Style(ButtonStyle::Danger).At({-140.0f, -280.0f}).Size(size)
                                        .Label(kTextSell),
                      Call(s, &UISell::Sell));
    // The video sale pays three times as much; its amount rides on the button.
    UiKit::KitButton watch = PriceButton(n, "btnWatch", UiKit::ButtonSpec().Style(ButtonStyle::Video)
                                                            .At({140.0f, -280.0f}).Size(size).Label(kTextWatchVideo),
                                         Call(s, &UISell::WatchSell));
    s->textDouble = AddPriceRow(watch.button->node(), "icon", "textDouble", Gold, {0.0f, -22.0f}, 180.0f, 44.0f,
                                TextStyle::Button)
                        .amount;
    CloseOnCard(n, card, UiKit::Closes(s));
    root.uiSell = s;
}

// --- level-up and offline income

// A level in a coloured disc (old and new level of the level-up screen).
Text* LevelDisc(Node* n, const std::string& name, glm::vec2 at, float diameter, glm::vec4 color) {
    UiKit::Picture(n, name + "Disc", UiTheme::kCircle, at, glm::vec2(diameter), color);
    Text* level = UiKit::Label(n, name, TextStyle::Title, at, glm::vec2(diameter - 24.0f, 60.0f));
    return level;
}

void BuildLevelUp(UIRoot& root) {
    UiKit::Panel card;
    Node* n = UiKit::MakeScreen(root.node(), "uiLevelUp");
    auto* s = n->AddComponent<UILevelUp>();
    // The celebration plays behind the card's top, so its rays show around the ribbon.
    Node* flow = UiKit::Picture(n, "uiFlow", "UI/LevelUp/flow", {0.0f, 420.0f}, {680.0f, 300.0f})->node();
    flow->AddComponent<FlowAnimation>();
    s->uiFlow = flow;
    card = UiKit::MakePanel(n, "box", {0.0f, -20.0f}, {600.0f, 920.0f});
    UiKit::PopOnOpen(n, nullptr);
    UiKit::AddTitle(card, kTextLevelUp);

    s->textLevel1 = LevelDisc(n, "textLevel1", {-160.0f, 290.0f}, 130.0f, UiTheme::kMuted);
    UiKit::Label(n, "arrow", TextStyle::Heading, {0.0f, 290.0f}, {80.0f, 60.0f})->SetText(">");
    s->textLevel2 = LevelDisc(n, "textLevel2", {160.0f, 290.0f}, 160.0f, UiTheme::kPrimary);

    // What the new level brings: the role, or a question mark and the next role's power.
    UiKit::Sliced(n, "roleWell", UiTheme::kPanel, {0.0f, 30.0f}, {500.0f, 330.0f}, UiTheme::kPanelInset);
    s->nextPeople = UiKit::Picture(n, "nextPeople", "", {0.0f, 45.0f}, {160.0f, 200.0f});
    s->newObj = WordBadge(n, "newObj", kTextNew, {150.0f, 160.0f}, {96.0f, 40.0f}, UiTheme::kDanger);
    s->nextText = UiKit::Localized(n, "nextText", kTextLocked, TextStyle::Caption, {0.0f, 168.0f}, {300.0f, 32.0f})->node();
    Image* power = UiKit::Sliced(n, "power", UiTheme::kPill, {0.0f, -97.0f}, {420.0f, 48.0f}, UiTheme::kWhite);
    s->textPower = UiKit::Label(power->node(), "textPower", TextStyle::Amount, {0.0f, 0.0f}, {390.0f, 40.0f});
    s->textPower->fontSize = UiTheme::kCaptionSize + 2;

    // The award: a diamond chip.
    Image* award = UiKit::Sliced(n, "awardChip", UiTheme::kPill, {0.0f, -190.0f}, {420.0f, 64.0f}, UiTheme::kWhite);
    UiKit::Picture(award->node(), "icon", UiKit::CurrencyIcon(Diamond), {-210.0f + 34.0f, 0.0f}, {60.0f, 60.0f})
        ->preserveAspect = true;
    s->getDiamond = UiKit::Label(n, "getDiamond", TextStyle::Amount, {24.0f, -190.0f}, {320.0f, 52.0f});

    const glm::vec2 size{250.0f, 140.0f};
    UiKit::KitButton twice = PriceButton(n, "btnDouble", UiKit::ButtonSpec().Style(ButtonStyle::Video)
                                                             .At({-140.0f, -340.0f}).Size(size).Label(kTextClaimTwice),
                                         Call(s, &UILevelUp::WatchClose));
    s->getDiamondDouble = AddPriceRow(twice.button->node(), "icon", "getDiamondDouble", Diamond, {0.0f, -20.0f}, 160.0f,
                                      44.0f, TextStyle::Button)
                              .amount;
    s->btnDouble = twice.button->node();
    s->btnGet = UiKit::MakeButton(n, "btnGet", UiKit::ButtonSpec().At({140.0f, -340.0f}).Size(size).Label(kTextClaim),
                                  Call<UIBase>(s, &UIBase::Close))
                    .button->node();
    s->btnGetLevel2 = UiKit::MakeButton(n, "btnGetLevel2", UiKit::ButtonSpec().At({0.0f, -340.0f}).Size({320.0f, 120.0f})
                                                               .Label(kTextClaim),
                                        Call<UIBase>(s, &UIBase::Close))
                          .button->node();
    root.uiLevelUp = s;
}

constexpr glm::vec2 kIncomeRowSize{540.0f, 64.0f};

// A scrolling well whose content is the grid the screen fills, rows growing down from the
// well's top; `contentHeight` is the grid's height before the screen stretches it.
Node* AddScrollList(Node* n, glm::vec2 at, glm::vec2 size, glm::vec2 cellSize, glm::vec2 spacing, int columns,
                    float contentHeight) {
    Image* well = UiKit::Sliced(n, "list", UiTheme::kPanel, at, size, UiTheme::kPanelInset);
    well->raycastTarget = true;  // the drag that scrolls starts on it
    Node* view = well->node();
    view->AddComponent<RectMask2D>();
    const float width = cellSize.x * float(columns) + spacing.x * float(columns - 1);
    Node* grid = UiKit::Rect(view, "grid", glm::vec2(0.0f), {width, contentHeight}, UiTheme::kTop);
    RectTransform::Of(grid)->SetPivot({0.5f, 1.0f});
    auto* layout = grid->AddComponent<GridLayoutGroup>();
    layout->cellSize = cellSize;
    layout->spacing = spacing;
    // A gap over the first row as wide as those between rows, so n rows fill n row pitches.
    layout->padding.top = spacing.y;
    layout->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    layout->constraintCount = columns;
    layout->childAlignment = TextAnchor::UpperCenter;
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->content = RectTransform::Of(grid);
    scroll->horizontal = false;
    return grid;
}

void AddIncomeRowTemplate(UIIncome* s, Node* n) {
    Image* face = UiKit::Sliced(n, "LoginItem", UiTheme::kPanel, glm::vec2(0.0f), kIncomeRowSize, UiTheme::kWhite);
    Node* t = face->node();
    t->SetActive(false);
    auto* row = t->AddComponent<LoginItem>();
    const float left = -kIncomeRowSize.x * 0.5f;
    row->buildingName = UiKit::Label(t, "buildingName", TextStyle::Heading, {left + 20.0f + 120.0f, 0.0f}, {240.0f, 44.0f});
    row->buildingName->alignment = TextAnchor::MiddleLeft;
    row->buildingName->fontSize = UiTheme::kBodySize;
    UiKit::Sliced(t, "levelBg", UiTheme::kPill, {30.0f, 0.0f}, {76.0f, 40.0f}, UiTheme::kExpFill);
    row->buildingLevel = UiKit::Label(t, "buildingLevel", TextStyle::Badge, {30.0f, 1.0f}, {64.0f, 34.0f});
    row->income = AddPriceRow(t, "icon", "income", Gold, {-left - 100.0f, 0.0f}, 170.0f, 40.0f, TextStyle::Amount).amount;
    s->LoginItem = row;
}

void BuildIncome(UIRoot& root) {
    UiKit::Panel card;
    auto* s = Screen<UIIncome>(root, "uiIncome", {0.0f, -10.0f}, {640.0f, 1180.0f}, card);
    Node* n = s->node();
    UiKit::AddTitle(card, kTextEarnings);
    s->offlineTime = UiKit::Label(n, "offlineTime", TextStyle::Heading, {0.0f, 470.0f}, {520.0f, 50.0f});
    s->grid = AddScrollList(n, {0.0f, 70.0f}, {580.0f, 720.0f}, kIncomeRowSize, {0.0f, 8.0f}, 1, 0.0f);
    AddIncomeRowTemplate(s, n);
    UiKit::Sliced(n, "smileChip", UiTheme::kPill, {0.0f, -340.0f}, {300.0f, 60.0f}, UiTheme::kPanelInset);
    s->smileText = AddPriceRow(n, "smileIcon", "smileText", Smile, {0.0f, -340.0f}, 220.0f, 48.0f, TextStyle::Amount)
                       .amount;
    // Reserved by the screen; kept under the card's foot, empty.
    s->logText = UiKit::Label(n, "logText", TextStyle::Caption, {0.0f, -600.0f}, {560.0f, 30.0f});

    const glm::vec2 size{270.0f, 150.0f};
    UiKit::KitButton twice = PriceButton(n, "adBtn", UiKit::ButtonSpec().Style(ButtonStyle::Video)
                                                         .At({-145.0f, -480.0f}).Size(size).Label(kTextClaimTwice),
                                         Call(s, &UIIncome::WatchGet));
    s->incomeDouble = AddPriceRow(twice.button->node(), "icon", "incomeDouble", Gold, {0.0f, -22.0f}, 190.0f, 44.0f,
                                  TextStyle::Button)
                          .amount;
    s->adBtn = twice.button->node();
    UiKit::KitButton get = PriceButton(n, "btnGet", UiKit::ButtonSpec().At({145.0f, -480.0f}).Size(size).Label(kTextClaim),
                                       Call(s, &UIIncome::Get));
    s->incomeAll = AddPriceRow(get.button->node(), "icon", "incomeAll", Gold, {0.0f, -22.0f}, 190.0f, 44.0f,
                               TextStyle::Button)
                       .amount;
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
