// StoreScreens: layouts of the store screens, built from the UI kit. Pack entries carry the node names the
// screens read: "icon_power/lb_number" (what a pack holds) and "btn_buy/lb_number" (its price).
#include "scene/StoreScreens.h"

#include <string>
#include <utility>

#include "activities/UIFirstCost.h"
#include "activities/UIGiveDiamond.h"
#include "activities/UIGiveGold.h"
#include "activities/UIGivePower.h"
#include "activities/UITimePackage.h"
#include "activities/UIWatchGet.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "locale/LabelLocal.h"
#include "locale/TextIds.h"
#include "platform/HostCall.h"
#include "player/MoneyType.h"
#include "scene/ScreenParts.h"
#include "scene/ui/UiKit.h"
#include "ui/EasyAutoGridNormal2.h"
#include "ui/UIRoot.h"

namespace wm {

namespace {

constexpr glm::vec2 kCard{640.0f, 960.0f};
constexpr glm::vec2 kCell{180.0f, 250.0f};
constexpr glm::vec2 kCellGap{12.0f, 14.0f};

// The gold and smile-coin packs: what each holds and its price in diamonds.
struct Pack {
    int amount, price;
};
constexpr Pack kGoldPacks[] = {{20000, 10},    {150000, 50},     {500000, 100},
                               {3000000, 300}, {20000000, 1000}, {100000000, 3000}};
constexpr Pack kSmilePacks[] = {{100, 10}, {600, 50}, {1500, 100}, {4000, 220}, {10000, 500}, {30000, 1200}};

UIBase* Store(UIRoot& root, int type) {
    switch (type) {
        case Gold:
            return root.uiGiveGold.Get();
        case Smile:
            return root.uiGivePower.Get();
        default:
            return root.uiGiveDiamond.Get();
    }
}

// A tab's tap: the store shown closes as its own close button would (telling what was bought there), and
// the store of `type` opens.
void SwitchStore(int type) {
    UIRoot* root = UIRoot::Instance;
    if (!root) return;
    UIBase* to = Store(*root, type);
    for (int t : {Gold, Smile, Diamond})
        if (UIBase* s = Store(*root, t); s && s != to && s->node()->activeSelf()) s->Close();
    if (to && !to->node()->activeSelf()) root->Open(to);
}

// The three stores' tabs: the currency icons across the card's top; the open store's is lit.
void AddTabs(Node* card, int current) {
    const int order[3] = {Diamond, Gold, Smile};
    for (int i = 0; i < 3; ++i) {
        const int type = order[i];
        const auto spec = UiKit::ButtonSpec()
                              .At({-180.0f + 180.0f * float(i), 350.0f})
                              .Size({164.0f, 88.0f})
                              .Style(type == current ? ButtonStyle::Primary : ButtonStyle::Muted)
                              .Icon(UiKit::CurrencyIcon(type));
        UiKit::MakeButton(card, "tab" + std::string(MoneyTypeName(type)), spec, [type] { SwitchStore(type); });
    }
}

// An entry of a store's grid: a white card, the currency picture with what it holds under it, and the buy
// button; a priced entry's button label is its price ("lb_number").
struct Entry {
    Node* node = nullptr;
    Text* amount = nullptr;
    UiKit::KitButton buy;
};
Entry MakeEntry(Node* grid, const std::string& name, int holds, UiKit::ButtonSpec spec, bool priced,
                std::function<void()> action) {
    Entry e;
    e.node = UiKit::Sliced(grid, name, UiTheme::kPanel, glm::vec2(0.0f), kCell, UiTheme::kWhite)->node();
    Image* icon = UiKit::Picture(e.node, "icon_power", UiKit::CurrencyIcon(holds), {0.0f, 64.0f}, {100.0f, 100.0f});
    e.amount = UiKit::Label(icon->node(), "lb_number", TextStyle::Heading, {0.0f, -74.0f}, {168.0f, 44.0f});
    e.buy = UiKit::MakeButton(e.node, "btn_buy", spec.At({0.0f, -72.0f}).Size({164.0f, 88.0f}), std::move(action));
    if (priced && e.buy.label) e.buy.label->node()->SetName("lb_number");
    return e;
}

// A store card with its tabs, its close button and the scrolling grid of entries.
template <class T>
T* StoreCard(UIRoot& root, const std::string& name, int titleId, int currency, screens::GridList& list) {
    UiKit::Panel card;
    T* s = UiKit::MakePopupScreen<T>(root.node(), name, kCard, titleId, false, &card);
    Ref<T> held(s);
    UiKit::AddClose(card, [held] {
        if (held) held->Close();
    });
    AddTabs(card.node, currency);
    list = screens::AddGridList(card.node, "list", {0.0f, -90.0f}, {596.0f, 700.0f}, kCell, kCellGap, 3);
    return s;
}

void BuildGiveDiamond(UIRoot& root) {
    screens::GridList list;
    auto* s = StoreCard<UIGiveDiamond>(root, "uiGiveDiamond", kTextDiamondPacks, Diamond, list);
    s->grid = list.grid;
    Ref<UIGiveDiamond> held(s);
    // One entry per diamond row of IAP, in row order (row 10 on is the two packs of their own).
    for (int i = 0; i < HostCall::kTimePackageRow; ++i) {
        const bool free = i == UIGiveDiamond::kFreeRow;
        // The free entry's button says so; a video gives its diamonds.
        auto spec =
            UiKit::ButtonSpec().Style(free ? ButtonStyle::Video : ButtonStyle::Primary).Label(free ? kTextFree : -1);
        if (!free) spec.Label(std::string(" "));
        Entry e = MakeEntry(list.grid, "item" + std::to_string(i), Diamond, spec, !free, [held, i] {
            if (held) held->Buy(i);
        });
        if (i == HostCall::kTimePackageRow - 1)
            screens::WordBadge(e.node, "best", kTextBestValue, {0.0f, 108.0f}, {150.0f, 40.0f}, UiTheme::kDanger);
    }
    root.uiGiveDiamond = s;
}

template <class T, std::size_t N>
T* BuildPacks(UIRoot& root, const std::string& name, int titleId, int currency, const Pack (&packs)[N]) {
    screens::GridList list;
    T* s = StoreCard<T>(root, name, titleId, currency, list);
    for (std::size_t i = 0; i < N; ++i) {
        const auto spec = UiKit::ButtonSpec().Icon(UiKit::CurrencyIcon(Diamond)).Label(std::to_string(packs[i].price));
        Entry e = MakeEntry(list.grid, "pack" + std::to_string(i), currency, spec, true, {});
        e.amount->SetText(std::to_string(packs[i].amount));
        s->gridButton.emplace_back(e.buy.button);
    }
    return s;
}

void BuildWatchGet(UIRoot& root) {
    UiKit::Panel panel;
    auto* s = UiKit::MakePopupScreen<UIWatchGet>(root.node(), "uiWatchGet", {560.0f, 600.0f}, kTextFreeDiamonds, true,
                                                 &panel);
    UiKit::Picture(panel.node, "glow", UiTheme::kCircle, {0.0f, 110.0f}, {200.0f, 200.0f}, {0.6f, 0.85f, 1.0f, 0.45f});
    UiKit::Picture(panel.node, "icon", UiKit::CurrencyIcon(Diamond), {0.0f, 110.0f}, {150.0f, 150.0f});
    s->diamond = UiKit::Label(panel.node, "diamond", TextStyle::Heading, {0.0f, -10.0f}, {300.0f, 60.0f});
    s->diamond->fontSize = UiTheme::kTitleSize;
    UiKit::Localized(panel.node, "text", kTextWatchAVideoTo, TextStyle::Body, {0.0f, -90.0f}, {480.0f, 80.0f});
    Ref<UIWatchGet> held(s);
    UiKit::MakeButton(
        panel.node, "btnWatch",
        UiKit::ButtonSpec().At({0.0f, -200.0f}).Size({320.0f, 96.0f}).Style(ButtonStyle::Video).Label(kTextWatchVideo),
        [held] {
            if (held) held->WatchDiamond();
        });
    root.uiWatchGet = s;
}

// A currency chip with a label naming what it is for, in a row of the time package's card.
Text* ContentRow(Node* card, const std::string& name, int moneyType, float y) {
    UiKit::PriceChip chip =
        UiKit::MakePriceChip(card, name + "Chip", moneyType, {0.0f, y}, {360.0f, 76.0f}, UiTheme::kCentre, name);
    chip.amount->fontSize = UiTheme::kHeadingSize;
    return chip.amount;
}

void BuildTimePackage(UIRoot& root) {
    Node* n = UiKit::MakeScreen(root.node(), "uiTimePackage");
    auto* s = n->AddComponent<UITimePackage>();
    UiKit::Panel card = UiKit::MakePanel(n, "box", {0.0f, -20.0f}, {600.0f, 880.0f});
    UiKit::PopOnOpen(n, card.node);
    Ref<UITimePackage> held(s);
    screens::CloseOnCard(n, card, [held] {
        if (held) held->Close();
    });
    // The box glows on a ring of light; its animation is on the box picture itself.
    UiKit::Picture(card.node, "glow", UiTheme::kCircle, {0.0f, 220.0f}, {300.0f, 300.0f}, {1.0f, 0.86f, 0.35f, 0.45f});
    s->box = UiKit::Picture(card.node, "boxPicture", "UI/Icon/timePackage", {0.0f, 220.0f}, {240.0f, 240.0f})->node();
    s->coin = ContentRow(card.node, "coin", Gold, 20.0f);
    s->diamonds = ContentRow(card.node, "diamonds", Diamond, -70.0f);
    UiKit::ListRow bonus = UiKit::MakeRow(card.node, "bonusRow", {0.0f, -170.0f}, {520.0f, 90.0f}, {}, 140.0f);
    bonus.title->node()->AddComponent<LabelLocal>()->languageId = kTextBonusIncomeForGood;
    bonus.subtitle->node()->SetActive(false);
    RectTransform::Of(bonus.title->node())
        ->SetLayout(UiTheme::kCentre, UiTheme::kCentre, {-70.0f, 0.0f}, {340.0f, 60.0f});
    Image* plus =
        UiKit::Sliced(bonus.action, "plus", UiTheme::kPill, glm::vec2(0.0f), {120.0f, 56.0f}, UiTheme::kPrimary);
    UiKit::Label(plus->node(), "value", TextStyle::Button, glm::vec2(0.0f), {110.0f, 48.0f})->SetText("x+0.2");
    // The usual price over the price asked.
    s->sell = UiKit::Label(card.node, "sell", TextStyle::Caption, {0.0f, -252.0f}, {480.0f, 44.0f});
    s->sell->fontSize = UiTheme::kBodySize;
    UiKit::KitButton buy = UiKit::MakeButton(
        card.node, "sellBtn", UiKit::ButtonSpec().At({0.0f, -346.0f}).Size({320.0f, 104.0f}).Label(std::string(" ")),
        [held] {
            if (held) held->BuyPackage();
        });
    s->sellBtn = buy.label;
    // The title drops in over the card's top edge after the card has popped in.
    Image* ribbon =
        UiKit::Sliced(n, "title", UiTheme::kPill, {0.0f, UITimePackage::kTitleY}, {460.0f, 96.0f}, UiTheme::kRibbon);
    UiKit::Localized(ribbon->node(), "text", kTextTimePackage, TextStyle::Title, {0.0f, 2.0f}, {420.0f, 80.0f});
    s->title = ribbon->node();
    root.uiTimePackage = s;
}

void BuildFirstCost(UIRoot& root) {
    UiKit::Panel panel;
    auto* s = UiKit::MakePopupScreen<UIFirstCost>(root.node(), "uiFirstCost", {600.0f, 780.0f}, kTextFirstPurchasePack,
                                                  true, &panel);
    UiKit::Picture(panel.node, "glow", UiTheme::kCircle, {0.0f, 200.0f}, {300.0f, 300.0f}, {1.0f, 0.86f, 0.35f, 0.45f});
    s->hotpop = UiKit::Picture(panel.node, "hotpop", "", {0.0f, 200.0f}, {260.0f, 260.0f});
    screens::WordBadge(panel.node, "free", kTextFree, {130.0f, 310.0f}, {130.0f, 48.0f}, UiTheme::kDanger);
    UiKit::ListRow earn = UiKit::MakeRow(panel.node, "earnRow", {0.0f, -20.0f}, {520.0f, 96.0f}, {}, 140.0f);
    earn.title->node()->AddComponent<LabelLocal>()->languageId = kTextEarningBonus;
    earn.subtitle->node()->SetActive(false);
    RectTransform::Of(earn.title->node())
        ->SetLayout(UiTheme::kCentre, UiTheme::kCentre, {-70.0f, 0.0f}, {340.0f, 60.0f});
    Image* twice = UiKit::Sliced(earn.action, "x2", UiTheme::kPill, glm::vec2(0.0f), {110.0f, 60.0f}, UiTheme::kVideo);
    UiKit::Label(twice->node(), "value", TextStyle::Button, glm::vec2(0.0f), {100.0f, 52.0f})->SetText("x2");
    s->timeCount = UiKit::Label(panel.node, "timeCount", TextStyle::Caption, {0.0f, -130.0f}, {520.0f, 44.0f});
    Ref<UIFirstCost> held(s);
    UiKit::KitButton buy = UiKit::MakeButton(
        panel.node, "btnFirstCost",
        UiKit::ButtonSpec().At({0.0f, -250.0f}).Size({320.0f, 104.0f}).Label(std::string(" ")), [held] {
            if (held) held->BtnFirstCost();
        });
    s->price = buy.label;
    root.uiFirstCost = s;
}

}  // namespace

void StoreScreens::Build(UIRoot& root) {
    BuildGiveDiamond(root);
    root.uiGiveGold = BuildPacks<UIGiveGold>(root, "uiGiveGold", kTextGoldPacks, Gold, kGoldPacks);
    root.uiGivePower = BuildPacks<UIGivePower>(root, "uiGivePower", kTextSmileCoinPacks, Smile, kSmilePacks);
    BuildWatchGet(root);
    BuildTimePackage(root);
    BuildFirstCost(root);
}

}  // namespace wm
