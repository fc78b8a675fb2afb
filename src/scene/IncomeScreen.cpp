// IncomeScreen: the offline income list with its smile coins and the plain or doubled claim.
#include "scene/ScreenParts.h"

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/MoneyType.h"
#include "ui/LoginItem.h"
#include "ui/UIIncome.h"

namespace wm::screens {
namespace {

// Lays out the offline income card once and leaves the changing values to UIIncome: widgets it
// must fill go into its fields, and the two claim buttons are bound to its WatchGet and Get. The
// list and its hidden sample row take their size from the one constant below, so a cell and its
// row stay equal when it changes.
constexpr glm::vec2 kIncomeRowSize{540.0f, 64.0f};

void AddIncomeRowTemplate(UIIncome* s, Node* n) {
    Image* face = UiKit::Sliced(n, "LoginItem", UiTheme::kPanel, glm::vec2(0.0f), kIncomeRowSize, UiTheme::kWhite);
    Node* t = face->node();
    // Inactive, so the sample itself is not drawn; it hangs on the screen node and not in the
    // grid, so it takes no place in the list.
    t->SetActive(false);
    auto* row = t->AddComponent<LoginItem>();
    const float left = -kIncomeRowSize.x * 0.5f;
    // Positions are centres: with left at -270 the 240 wide name is centred on -130 and spans -250
    // to -10, just short of the level pill, which starts at -8.
    row->buildingName = UiKit::Label(t, "buildingName", TextStyle::Heading, {left + 20.0f + 120.0f, 0.0f}, {240.0f, 44.0f});
    row->buildingName->alignment = TextAnchor::MiddleLeft;
    row->buildingName->fontSize = UiTheme::kBodySize;
    UiKit::Sliced(t, "levelBg", UiTheme::kPill, {30.0f, 0.0f}, {76.0f, 40.0f}, UiTheme::kExpFill);
    row->buildingLevel = UiKit::Label(t, "buildingLevel", TextStyle::Badge, {30.0f, 1.0f}, {64.0f, 34.0f});
    row->income = AddPriceRow(t, "icon", "income", Gold, {-left - 100.0f, 0.0f}, 170.0f, 40.0f, TextStyle::Amount).amount;
    s->LoginItem = row;
}

}  // namespace

void BuildIncome(UIRoot& root) {
    UiKit::Panel card;
    auto* s = Screen<UIIncome>(root, "uiIncome", {0.0f, -10.0f}, {640.0f, 1180.0f}, card);
    Node* n = s->node();
    UiKit::AddTitle(card, kTextEarnings);
    s->offlineTime = UiKit::Label(n, "offlineTime", TextStyle::Heading, {0.0f, 470.0f}, {520.0f, 50.0f});
    // A 540 wide row leaves 20 free on each side of the 580 wide list.
    s->grid = AddScrollList(n, {0.0f, 70.0f}, {580.0f, 720.0f}, kIncomeRowSize, {0.0f, 8.0f}, 1, 0.0f);
    AddIncomeRowTemplate(s, n);
    UiKit::Sliced(n, "smileChip", UiTheme::kPill, {0.0f, -340.0f}, {300.0f, 60.0f}, UiTheme::kPanelInset);
    s->smileText = AddPriceRow(n, "smileIcon", "smileText", Smile, {0.0f, -340.0f}, 220.0f, 48.0f, TextStyle::Amount)
                       .amount;
    // Reserved by the screen; kept under the card's foot, empty.
    s->logText = UiKit::Label(n, "logText", TextStyle::Caption, {0.0f, -600.0f}, {560.0f, 30.0f});

    const glm::vec2 size{270.0f, 150.0f};
    UiKit::KitButton twice = PriceButton(
        n, "adBtn", UiKit::ButtonSpec().Style(ButtonStyle::Video).At({-145.0f, -480.0f}).Size(size).Label(kTextClaimX2),
        Call(s, &UIIncome::WatchGet));
    // The row is a child of the button, so its offset counts from the button's centre and it moves
    // with it.
    s->incomeDouble = AddPriceRow(twice.button->node(), "icon", "incomeDouble", Gold, {0.0f, -22.0f}, 190.0f, 44.0f,
                                  TextStyle::Button)
                          .amount;
    s->adBtn = twice.button->node();
    UiKit::KitButton get = PriceButton(n, "btnGet", UiKit::ButtonSpec().At({145.0f, -480.0f}).Size(size).Label(kTextClaim),
                                       Call(s, &UIIncome::Get));
    s->incomeAll = AddPriceRow(get.button->node(), "icon", "incomeAll", Gold, {0.0f, -22.0f}, 190.0f, 44.0f,
                               TextStyle::Button)
                       .amount;
    // Set last, when the widget fields above are filled.
    root.uiIncome = s;
}

}  // namespace wm::screens
