// AchievementScreen: the achievements list in a scrolling well, and its row template: medal, title,
// description, progress bar, diamond reward, claim button and the claimed mark.
#include "activities/AchieveItem.h"
#include "activities/UIAchievement.h"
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

// Builds the achievements popup and the single row its list is made from. BuildAchievement creates
// the screen with its scrolling grid, then AddRowTemplate attaches a hidden AchieveItem to the
// screen and records its parts in that component's fields. The screen is put into UIRoot last,
// when its fields are filled. kRowSize sizes both the template and the grid's cells, so the two
// stay in step.
constexpr glm::vec2 kRowSize{590.0f, 150.0f};
constexpr float kRight = 200.0f;  // centre of the row's right-hand column
// The middle column, from just right of the medal to just left of the claim button.
constexpr float kMiddle = -26.0f;
// Centred on -26, the column runs from -164 to 112. The medal's disc ends at -172 and the claim
// button starts at 120, which leaves 8 units on each side.
constexpr float kMiddleWidth = 276.0f;

Text* RowLabel(Node* t, const std::string& name, TextStyle style, float y, int size) {
    Text* label = UiKit::Label(t, name, style, {kMiddle, y}, {kMiddleWidth, 40.0f});
    label->alignment = TextAnchor::MiddleLeft;
    label->fontSize = size;
    return label;
}

void AddRowTemplate(UIAchievement* s, Node* n) {
    // The parent is the screen's node and not the grid, so the template takes up no cell in the
    // list.
    Image* face = UiKit::Sliced(n, "AchieveItem", UiTheme::kPanel, glm::vec2(0.0f), kRowSize, UiTheme::kWhite);
    Node* t = face->node();
    // Kept inactive so that the template does not show as a row of its own.
    t->SetActive(false);
    auto* row = t->AddComponent<AchieveItem>();
    UiKit::Picture(t, "medalDisc", UiTheme::kCircle, {-228.0f, 0.0f}, {112.0f, 112.0f}, UiTheme::kPanelInset);
    row->icon = UiKit::Picture(t, "icon", "UI/achievement/0", {-228.0f, 0.0f}, {96.0f, 96.0f});
    row->tittle = RowLabel(t, "tittle", TextStyle::Heading, 42.0f, UiTheme::kBodySize);
    row->tittleDes = RowLabel(t, "tittleDes", TextStyle::Caption, 2.0f, UiTheme::kCaptionSize);

    Node* bar = UiKit::Rect(t, "progressGroup", {kMiddle, -42.0f}, {kMiddleWidth, 30.0f});
    UiKit::Bar fill = UiKit::MakeBar(bar, "progress", glm::vec2(0.0f), {kMiddleWidth, 30.0f}, UiTheme::kTaskFill);
    row->progress = fill.fill;
    row->progressText = UiKit::AddBarLabel(fill, "progressText");

    // The reward, the claim button and the claimed mark are all centred on the same point, so
    // showing two of them at once makes them overlap.
    Node* reward = UiKit::Rect(t, "rewardGroup", {kRight, 0.0f}, {160.0f, 60.0f});
    UiKit::PriceChip chip =
        UiKit::MakePriceChip(reward, "chip", Diamond, glm::vec2(0.0f), {150.0f, 56.0f}, UiTheme::kCentre, "diamond");
    row->diamond = chip.amount;

    // The click handler is empty here; row->get keeps the button within reach of the row's own
    // component.
    row->get =
        UiKit::MakeButton(t, "get", UiKit::ButtonSpec().At({kRight, 0.0f}).Size({160.0f, 96.0f}).Label(kTextClaim), {})
            .button;
    row->finish = WordBadge(t, "finish", kTextCompleted, {kRight, 0.0f}, {160.0f, 56.0f}, UiTheme::kPrimary);
    s->achieveItem = t;
}

}  // namespace

void BuildAchievement(UIRoot& root) {
    UiKit::Panel card;
    auto* s = Screen<UIAchievement>(root, "uiAchievement", {0.0f, -10.0f}, {660.0f, 1160.0f}, card);
    Node* n = s->node();
    UiKit::AddTitle(card, kTextAchievements);
    CloseOnCard(n, card, Call(s, &UIAchievement::CloseAchieve));
    // The list spans y from 470 down to -550 in a card that reaches 580 each way, leaving 110
    // units at the top for the title.
    s->grid = AddGridList(n, "list", {0.0f, -40.0f}, {620.0f, 1020.0f}, kRowSize, {0.0f, 10.0f}, 1).grid;
    s->gray = GrayMaterial();
    AddRowTemplate(s, n);
    root.uiAchievement = s;
}

}  // namespace wm::screens
