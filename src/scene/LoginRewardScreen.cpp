// LoginRewardScreen: the login reward's day cells (four over three), the reward
// on offer, and the claim and video buttons.
#include "activities/LoginRewardItem.h"
#include "activities/UILoginReward.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "locale/TextIds.h"
#include "player/MoneyType.h"
#include "scene/ScreenParts.h"
#include "scene/SideScreens.h"

namespace wm::screens {
namespace {

constexpr int kCells = 7;
constexpr glm::vec2 kCellSize{132.0f, 168.0f};
constexpr float kCellGap = 12.0f;

// One day: its card, the day on top, the reward's icon and its amount under it.
LoginRewardItem* AddCell(Node* n, int day, glm::vec2 at) {
    Image* bg = UiKit::Sliced(n, "day" + std::to_string(day), "UI/Login/noGet", at, kCellSize, UiTheme::kWhite);
    Node* c = bg->node();
    auto* cell = c->AddComponent<LoginRewardItem>();
    cell->bg = bg;
    cell->days = UiKit::Label(c, "days", TextStyle::Heading, {0.0f, 56.0f}, {116.0f, 38.0f});
    cell->days->fontSize = UiTheme::kCaptionSize;
    cell->diamond = UiKit::Picture(c, "diamond", UiKit::CurrencyIcon(Gold), {0.0f, 2.0f}, {72.0f, 72.0f});
    cell->number = UiKit::Label(c, "number", TextStyle::Amount, {0.0f, -54.0f}, {116.0f, 40.0f});
    return cell;
}

void AddCells(UILoginReward* s, Node* n) {
    for (int i = 0; i < kCells; ++i) {
        const int row = i < 4 ? 0 : 1;
        const int inRow = row == 0 ? 4 : 3;
        const int col = row == 0 ? i : i - 4;
        const float x = (float(col) - float(inRow - 1) * 0.5f) * (kCellSize.x + kCellGap);
        s->loginsItem.emplace_back(AddCell(n, i, {x, 250.0f - float(row) * (kCellSize.y + kCellGap)}));
    }
}

}  // namespace

void BuildLoginReward(UIRoot& root) {
    UiKit::Panel card;
    auto* s = Screen<UILoginReward>(root, "uiLoginReward", {0.0f, 0.0f}, {640.0f, 1060.0f}, card);
    Node* n = s->node();
    UiKit::AddTitle(card, kTextDailyLogin);
    CloseOnCard(n, card, Call(s, &UILoginReward::CloseLogin));
    s->days = UiKit::Label(n, "days", TextStyle::Heading, {0.0f, 410.0f}, {480.0f, 52.0f});
    AddCells(s, n);

    // What today's claim pays, in a well under the cells.
    UiKit::Sliced(n, "rewardWell", UiTheme::kPanel, {0.0f, -130.0f}, {560.0f, 150.0f}, UiTheme::kPanelInset);
    s->desIma = UiKit::Picture(n, "desIma", UiKit::CurrencyIcon(Gold), {-200.0f, -130.0f}, {96.0f, 96.0f});
    s->des = UiKit::Label(n, "des", TextStyle::Heading, {60.0f, -130.0f}, {380.0f, 110.0f});
    s->des->horizontalOverflow = Text::HorizontalWrapMode::Wrap;
    UiKit::Localized(n, "comeBack", kTextComeBackTomorrowFor, TextStyle::Caption, {0.0f, -250.0f}, {540.0f, 40.0f});

    const glm::vec2 size{270.0f, 150.0f};
    UiKit::KitButton watch = PriceButton(
        n, "btnWatch",
        UiKit::ButtonSpec().Style(ButtonStyle::Video).At({-145.0f, -390.0f}).Size(size).Label(kTextWatchVideo),
        Call(s, &UILoginReward::GetWatch));
    // Both claims pay the same: the amount, whose currency the line above names.
    s->watchDiamondNum =
        UiKit::Label(watch.button->node(), "watchDiamondNum", TextStyle::Button, {0.0f, -22.0f}, {220.0f, 44.0f});
    s->watchDiamondNum->fontSize = UiTheme::kAmountSize;
    UiKit::MakeButton(n, "btnGet", UiKit::ButtonSpec().At({145.0f, -390.0f}).Size(size).Label(kTextClaim),
                      Call(s, &UILoginReward::Get));
    root.uiLoginReward = s;
}

}  // namespace wm::screens
