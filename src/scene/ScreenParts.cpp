// ScreenParts: the shared pieces of the core loop's screens.
#include "scene/ScreenParts.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/world/Material.h"
#include "ui/EasyAutoGridNormal2.h"

namespace wm::screens {

// Supplies the pieces that screen builders place on their screens: close buttons, title ribbons,
// price rows, badges and scrolling wells. Each builder creates nodes under the parent it is given
// and hands back what the caller will fill or keep; nothing is remembered between calls.
// CloseOnCard and FieldTitle put controls beside the card rather than inside it, so they turn the
// card's own position into screen coordinates. That works while the card has a fixed size and a
// centred pivot: the shop card at (0, -20), sized 680 by 1180, has its corner at (340, 570).
glm::vec2 CardTopRight(const UiKit::Panel& card) {
    const RectTransform* rt = RectTransform::Of(card.node);
    return rt->anchoredPosition() + rt->sizeDelta() * 0.5f;
}

// The centre is pulled 22 units in from the corner on both axes, so a corner at (340, 570) puts
// the button at (318, 548).
Button* CloseOnCard(Node* screen, const UiKit::Panel& card, std::function<void()> action) {
    return UiKit::MakeClose(screen, CardTopRight(card) - glm::vec2(22.0f), UiTheme::kCentre, std::move(action));
}

Text* FieldTitle(Node* screen, UiKit::Panel& card, const std::string& name) {
    const RectTransform* rt = RectTransform::Of(card.node);
    // The ribbon is centred, so the close button's width is taken off both sides to keep clear of
    // the one at the right; wide cards stop at 480.
    const float width = std::min(480.0f, rt->sizeDelta().x - 2.0f * UiTheme::kCloseSize - 20.0f);
    UiKit::Sliced(card.node, "ribbon", UiTheme::kRibbonSprite, {0.0f, -8.0f}, {width, UiTheme::kTitleHeight},
                  UiTheme::kRibbon, UiTheme::kTop);
    // The label is the card's sibling, so the card's position has to be added. For the shop card
    // this gives y = -20 + 590 - 4 = 566.
    const glm::vec2 at{rt->anchoredPosition().x, rt->anchoredPosition().y + rt->sizeDelta().y * 0.5f - 4.0f};
    return UiKit::Label(screen, name, TextStyle::Title, at, {width - 90.0f, UiTheme::kTitleHeight - 30.0f});
}

// Lays the row out from its left end. With at.x 0, width 148 and height 44, the icon is 44 wide
// and centred at -52, the text runs from -24 to 74, and its label is centred at 25 with width 98.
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
    // Replaces the size that came with the style; a caller wanting another size must set it after
    // this call, as BuildSuper does.
    row.amount->fontSize = UiTheme::kAmountSize;
    return row;
}

UiKit::KitButton PriceButton(Node* parent, const std::string& name, const UiKit::ButtonSpec& spec,
                             std::function<void()> action) {
    UiKit::KitButton b = UiKit::MakeButton(parent, name, spec, std::move(action));
    // A spec without a label leaves nothing to move. Otherwise only height and vertical place
    // change: a button 130 high gets its label at y 26, about 44 high, and the caller fills the
    // space below.
    if (b.label) {
        RectTransform* rt = RectTransform::Of(b.label->node());
        rt->SetLayout(UiTheme::kCentre, UiTheme::kCentre, {rt->anchoredPosition().x, spec.size.y * 0.2f},
                      {rt->sizeDelta().x, spec.size.y * 0.34f});
    }
    return b;
}

// The word is a child of the pill, so switching the returned node off hides both. Its box is 18
// narrower and 8 lower than the pill, which keeps the text off the rounded ends.
Node* WordBadge(Node* parent, const std::string& name, int textId, glm::vec2 at, glm::vec2 size, glm::vec4 color) {
    Image* pill = UiKit::Sliced(parent, name, UiTheme::kPill, at, size, color);
    UiKit::Localized(pill->node(), "label", textId, TextStyle::Button, {0.0f, 1.0f}, size - glm::vec2(18.0f, 8.0f))
        ->fontSize = UiTheme::kCaptionSize;
    return pill->node();
}

Node* LockBadge(Node* parent, const std::string& name, glm::vec2 at, float diameter) {
    Image* disc = UiKit::Picture(parent, name, UiTheme::kCircle, at, glm::vec2(diameter), UiTheme::kInk);
    UiKit::Picture(disc->node(), "lock", UiTheme::kLock, glm::vec2(0.0f), glm::vec2(diameter * 0.6f));
    return disc->node();
}

Image* ArrowButton(Node* parent, const std::string& name, const char* sign, glm::vec2 at, float width, ButtonStyle style,
                   std::function<void()> action) {
    const auto spec = UiKit::ButtonSpec().Style(style).At(at).Size({width, UiTheme::kButtonHeight}).Label(sign);
    return UiKit::MakeButton(parent, name, spec, std::move(action)).face;
}

// Each call makes a separate material, so changing one screen's copy leaves the others alone.
std::shared_ptr<Material> GrayMaterial() { return std::make_shared<Material>("UI/gray", glm::vec4(0.5f, 0.5f, 0.5f, 1.0f)); }

Node* AddScrollList(Node* n, glm::vec2 at, glm::vec2 size, glm::vec2 cellSize, glm::vec2 spacing, int columns,
                    float contentHeight) {
    Image* well = UiKit::Sliced(n, "list", UiTheme::kPanel, at, size, UiTheme::kPanelInset);
    well->raycastTarget = true;  // the drag that scrolls starts on it
    Node* view = well->node();
    view->AddComponent<RectMask2D>();
    // Gaps lie only between columns: three cells of 180 with gaps of 12 need 564. Expects at least
    // one column.
    const float width = cellSize.x * float(columns) + spacing.x * float(columns - 1);
    Node* grid = UiKit::Rect(view, "grid", glm::vec2(0.0f), {width, contentHeight}, UiTheme::kTop);
    // With the pivot on the top edge, a later change of height extends the grid downward and
    // leaves its first row in place.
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

// Differs from AddScrollList in that the column count goes to the EasyAutoGridNormal2, not to a
// layout constraint, and the grid starts at the well's size. Both grid and list are returned
// because the caller needs one to add cells and the other to lay them out.
GridList AddGridList(Node* parent, const std::string& name, glm::vec2 at, glm::vec2 size, glm::vec2 cellSize,
                     glm::vec2 spacing, int columns) {
    Image* well = UiKit::Sliced(parent, name, UiTheme::kPanel, at, size, UiTheme::kPanelInset);
    well->raycastTarget = true;  // the drag that scrolls starts on it
    Node* view = well->node();
    view->AddComponent<RectMask2D>();
    Node* grid = UiKit::Rect(view, "grid", glm::vec2(0.0f), size, UiTheme::kTop);
    auto* layout = grid->AddComponent<GridLayoutGroup>();
    layout->cellSize = cellSize;
    layout->spacing = spacing;
    layout->padding.top = spacing.y;
    view->AddComponent<ScrollRect>()->content = RectTransform::Of(grid);
    auto* list = view->AddComponent<EasyAutoGridNormal2>();
    list->dir = Direction::Vertical;
    list->fixedCount = columns;
    return {grid, list};
}

}  // namespace wm::screens
