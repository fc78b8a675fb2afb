// ShopScreen: the upgrade screen: the shop's model preview with its reform dots, four
// property rows with their upgrade buttons, the previous/next building and the sale.
#include "scene/ScreenParts.h"

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/MoneyType.h"
#include "street/PlanMgr.h"
#include "ui/PropertyItem.h"
#include "ui/UIShop2.h"

namespace wm::screens {
namespace {

// Builds the upgrade screen and connects it to UIShop2. BuildShop2 makes the screen and its card,
// then AddPreview and AddPropertyRow create the widgets and store them in the component's fields,
// and the finished screen goes into the root. Everything but the title ribbon hangs from the
// screen node, not the card, so the coordinates here are measured from the screen's centre. Taps
// travel back to UIShop2 through references that do nothing once the screen is gone.
constexpr float kShopPreviewY = 385.0f;
constexpr glm::vec2 kShopRowSize{620.0f, 150.0f};
// Rows are centred at 145, -20, -185 and -350; a step of 165 with rows 150 high leaves a gap of
// 15.
constexpr float kShopRowTop = 145.0f, kShopRowStep = 165.0f;
// Shared by the row's button, its lock badge and the tutorial's target, so moving the button moves
// all three.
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
    // There are buildingMax + 1 dots, so the first sits half of buildingMax steps left of centre.
    // If buildingMax were 4, the dots would stand at -68, -34, 0, 34 and 68.
    const float step = 34.0f, first = -step * float(PlanMgr::buildingMax) * 0.5f;
    for (int i = 0; i <= PlanMgr::buildingMax; ++i)
        s->yellows.emplace_back(UiKit::Picture(dots, "yellow" + std::to_string(i), s->yellowGray,
                                               {first + step * float(i), 0.0f}, {22.0f, 22.0f}));
}

// One property row: level pill and value on top, the bar with its percentage, the next step's
// gain, and at the right the upgrade button showing its price (greyed at Max or above the limit,
// with a lock while the shop level must be raised first).
void AddPropertyRow(UIShop2* s, Node* n, int i) {
    // The position in this table is the row number that is later passed to LevelUp, and kFills
    // follows the same order; reorder them together.
    static const char* const kRows[UIShop2::kRows] = {"capcity", "consume", "speed", "change"};
    static const glm::vec4 kFills[UIShop2::kRows] = {UiTheme::kPeopleFill, UiTheme::kSaleFill, UiTheme::kTaskFill,
                                                     UiTheme::kExpFill};
    const float y = kShopRowTop - kShopRowStep * float(i);
    Image* face = UiKit::Sliced(n, std::string("items") + std::to_string(i) + "_" + kRows[i], UiTheme::kPanel,
                                {0.0f, y}, kShopRowSize, UiTheme::kPanelInset);
    Node* r = face->node();
    auto* item = r->AddComponent<PropertyItem>();
    // The row's inner left edge, -310 + 20 = -290. The pill, the texts and the bar take their x
    // from it, so they stay aligned if the row's width changes.
    const float left = -kShopRowSize.x * 0.5f + 20.0f;
    UiKit::Sliced(r, "levelPill", UiTheme::kPill, {left + 55.0f, 36.0f}, {110.0f, 46.0f}, kFills[i]);
    item->outText = UiKit::Label(r, "outText", TextStyle::Button, {left + 55.0f, 37.0f}, {96.0f, 40.0f});
    item->outText->fontSize = UiTheme::kCaptionSize;
    item->capcity = UiKit::Label(r, "capcity", TextStyle::Heading, {left + 245.0f, 36.0f}, {260.0f, 44.0f});
    item->capcity->alignment = TextAnchor::MiddleLeft;
    item->capcity->fontSize = UiTheme::kBodySize;
    // The bar spans -290 to 80 and the upgrade button begins at 106, so a longer bar has only 26
    // units to grow into.
    const float barWidth = 370.0f;
    UiKit::Bar bar = UiKit::MakeBar(r, "progress", {left + barWidth * 0.5f, -12.0f}, {barWidth, 30.0f}, kFills[i]);
    item->progress = bar.fill;
    item->progressText = UiKit::AddBarLabel(bar, "progressText");
    item->capacityNext =
        UiKit::Label(r, "capcityNext", TextStyle::Caption, {left + barWidth * 0.5f, -50.0f}, {barWidth, 30.0f});
    item->capacityNext->alignment = TextAnchor::MiddleLeft;

    // Call binds methods without arguments, and LevelUp needs the row number, so the reference is
    // captured by hand here.
    Ref<UIShop2> held(s);
    UiKit::KitButton b = UiKit::MakeButton(r, "levelUp", UiKit::ButtonSpec().At(kLevelUpAt).Size(kLevelUpSize),
                                           [held, i] {
                                               if (held) held->LevelUp(i);
                                           });
    item->levelUp = b.button;
    Node* button = b.button->node();
    // The spec carries no label, so the word is added separately above the price. It covers y 10
    // to 46 and the price row -36 to 8, which keeps them apart inside a button 112 high.
    UiKit::Localized(button, "label", kTextUpgrade, TextStyle::Button, {0.0f, 28.0f}, {kLevelUpSize.x - 30.0f, 36.0f})
        ->fontSize = UiTheme::kCaptionSize;
    PriceRow price = AddPriceRow(button, "needIcon", "need", Gold, {0.0f, -14.0f}, kLevelUpSize.x - 40.0f, 44.0f,
                                 TextStyle::Button);
    item->need = price.amount;
    item->needIcon = price.icon->node();
    // Centred on the button's top-left corner, (106, 56) in the row. It is a child of the row, so
    // its position must include the button's own.
    item->change = LockBadge(r, "change", kLevelUpAt + glm::vec2(-kLevelUpSize.x * 0.5f, kLevelUpSize.y * 0.5f), 48.0f);
    // Appended in row order, so items[i] is the row whose button calls LevelUp(i).
    s->items.emplace_back(item);
}

}  // namespace

void BuildShop2(UIRoot& root) {
    UiKit::Panel card;
    auto* s = Screen<UIShop2>(root, "uiShop2", {0.0f, -20.0f}, {680.0f, 1180.0f}, card);
    Node* n = s->node();
    s->gray = GrayMaterial();
    // Needs the card that Screen has just filled in, since the ribbon is sized and placed from it.
    s->tittle = FieldTitle(n, card, "tittle");
    AddPreview(s, n);
    for (int i = 0; i < UIShop2::kRows; ++i) AddPropertyRow(s, n, i);
    // The tutorial points at the shop-level row's button.
    const float changeY = kShopRowTop - kShopRowStep * float(UIShop2::kRows - 1);
    // The button's position is relative to its row while this node belongs to the screen, so the
    // last row's y of -350 is added, giving (200, -350).
    s->guide0 = UiKit::Rect(n, "guide0", kLevelUpAt + glm::vec2(0.0f, changeY), kLevelUpSize);
    // The type is spelled out because Close belongs to UIBase; deduced from both arguments, it
    // would come out as UIShop2 and UIBase at once and not compile.
    CloseOnCard(n, card, Call<UIBase>(s, &UIBase::Close));
    // The foot: the previous and the next building either side of the sale.
    s->leftObj = ArrowButton(n, "leftObj", "<", {-220.0f, -530.0f}, 150.0f, ButtonStyle::Secondary,
                             Call(s, &UIShop2::BtnLeft));
    s->rightObj = ArrowButton(n, "rightObj", ">", {220.0f, -530.0f}, 150.0f, ButtonStyle::Secondary,
                              Call(s, &UIShop2::BtnRight));
    // Spans -120 to 120, while the arrows' inner edges are at -145 and 145, leaving 25 units on
    // either side.
    UiKit::MakeButton(n, "btnSell", UiKit::ButtonSpec().Style(ButtonStyle::Danger).At({0.0f, -530.0f})
                                        .Size({240.0f, UiTheme::kButtonHeight}).Label(kTextSell),
                      Call(s, &UIShop2::Sell));
    root.uiShop2 = s;
}

}  // namespace wm::screens
