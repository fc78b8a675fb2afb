// BuildScreens: the build list of every shop kind and the new-building notice.
#include "scene/ScreenParts.h"

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/MoneyType.h"
#include "ui/BuildItem.h"
#include "ui/UIBuild.h"
#include "ui/UIGetBuilding.h"

namespace wm::screens {
namespace {

// Builds two popups: the grid of shops to build and the notice for a newly unlocked shop.
// BuildBuild prepares one hidden card as a template, a grid that lays out cards of the same size,
// and a marker over the first cell for the tutorial. The layout is worked out from the cell size,
// spacing and column count here, so a change to one of them moves the grid and the marker
// together. Each builder stores its screen in UIRoot once the parts are wired.
constexpr glm::vec2 kCellSize{160.0f, 232.0f};
constexpr glm::vec2 kCellSpacing{8.0f, 10.0f};
constexpr int kCellColumns = 4;

// A card of the build list: name on top, the shop's picture, its score, and its price at the
// foot; the full, lock, new and free markers lie over it, hidden until the list shows them.
Node* BuildCellTemplate(Node* parent) {
    Image* face = UiKit::Sliced(parent, "buildingItem", UiTheme::kPanel, glm::vec2(0.0f), kCellSize, UiTheme::kWhite);
    // The button sits on this same node, so the face has to receive the pointer for a tap anywhere
    // on the card to count.
    face->raycastTarget = true;
    Node* t = face->node();
    t->SetActive(false);
    auto* cell = t->AddComponent<BuildItem>();
    cell->buttonClick = t->AddComponent<Button>();
    UiKit::AddPressFeedback(cell->buttonClick.Get());
    // Positions are measured from the card's centre, so its edges lie at 116 and -116.
    const float top = kCellSize.y * 0.5f, bottom = -kCellSize.y * 0.5f;
    cell->textBuildingName = UiKit::Label(t, "textBuildingName", TextStyle::Heading, {0.0f, top - 26.0f},
                                          {kCellSize.x - 16.0f, 40.0f});
    cell->textBuildingName->fontSize = UiTheme::kCaptionSize;
    cell->imageBuilding = UiKit::Picture(t, "imageBuilding", "", {0.0f, 6.0f}, {150.0f, 120.0f});
    // Shop pictures of other proportions fit inside the 150 by 120 box without being stretched.
    cell->imageBuilding->preserveAspect = true;
    // The pill is centred at x 48 and is 56 wide, so it ends at 76, 4 units inside the card's
    // right edge.
    Image* scorePill = UiKit::Sliced(t, "scoreBg", UiTheme::kPill, {kCellSize.x * 0.5f - 32.0f, top - 64.0f},
                                     {56.0f, 30.0f}, UiTheme::kExpFill);
    cell->score = UiKit::Label(scorePill->node(), "score", TextStyle::Badge, {0.0f, 1.0f}, {48.0f, 28.0f});
    Image* priceBg = UiKit::Sliced(t, "priceBg", UiTheme::kPill, {0.0f, bottom + 30.0f}, {kCellSize.x - 16.0f, 44.0f},
                                   UiTheme::kPanelInset);
    // textProgress holds the price: it is the amount label of the gold row at the card's foot.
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
    // Has the same place and size as priceBg, so a free shop's badge covers its price completely.
    cell->free = WordBadge(t, "free", kTextFree, {0.0f, bottom + 30.0f}, {kCellSize.x - 16.0f, 44.0f}, UiTheme::kPrimary);
    // A marker added to the card must be listed here as well, or it starts out visible on the
    // template.
    for (Node* marker : {cell->imagefullBG.Get(), cell->imagefull.Get(), cell->imageLockBG.Get(), cell->imageLock.Get(),
                         cell->news.Get(), cell->free.Get()})
        marker->SetActive(false);
    return t;
}

}  // namespace

// The card stands low: the tutorial's guide speaks from above it while pointing at the first
// shop. Four columns show every kind at once.
void BuildBuild(UIRoot& root) {
    UiKit::Panel card;
    auto* s = Screen<UIBuild>(root, "uiBuild", {0.0f, -180.0f}, {700.0f, 860.0f}, card);
    Node* n = s->node();
    UiKit::AddTitle(card, kTextBuild);
    s->buildingItem = BuildCellTemplate(n);
    // The width is 4 * 160 + 3 * 8 = 664, inside the 700 wide card. In height, three rows need 3 *
    // 232 + 2 * 10 = 716 of the 736 units, so up to 12 cards fit; a fourth row would run out of
    // the grid, which does not scroll.
    const glm::vec2 gridSize{kCellSize.x * kCellColumns + kCellSpacing.x * (kCellColumns - 1), 736.0f};
    const glm::vec2 gridAt{0.0f, -200.0f};
    // The inset is a sibling behind the grid, 10 units larger on each side. As a child of the grid
    // it would be laid out as if it were a card.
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
    // The marker lands at (-252, 52): -332 + 80 across, and -200 + 368 - 116 up. This takes the
    // first card to sit in the grid's upper left corner, so a change to the alignment or added
    // padding needs a change here too.
    s->guide = UiKit::Rect(n, "guide", firstCell, kCellSize);
    CloseOnCard(n, card, UiKit::Closes(s));
    root.uiBuild = s;
}


void BuildGetBuilding(UIRoot& root) {
    UiKit::Panel card;
    auto* s = Screen<UIGetBuilding>(root, "uiGetBuilding", {0.0f, 20.0f}, {580.0f, 660.0f}, card);
    Node* n = s->node();
    UiKit::AddTitle(card, kTextNewShopUnlocked);
    // The disc is 320 across and shares its centre with the 300 by 240 picture, so it shows as a
    // halo around the shop.
    UiKit::Picture(n, "glow", UiTheme::kCircle, {0.0f, 110.0f}, {320.0f, 320.0f}, {1.0f, 0.86f, 0.35f, 0.45f});
    s->building = UiKit::Picture(n, "building", "", {0.0f, 110.0f}, {300.0f, 240.0f});
    s->building->preserveAspect = true;
    s->buildingName = UiKit::Label(n, "buildingName", TextStyle::Heading, {0.0f, -80.0f}, {480.0f, 56.0f});
    s->buildingName->fontSize = UiTheme::kTitleSize;
    // Close belongs to UIBase, so the base is named as the template argument while s is the
    // derived screen. This notice wires up no other way to close, unlike the build list with its
    // CloseOnCard.
    UiKit::MakeButton(n, "btnClose",
                      UiKit::ButtonSpec().At({0.0f, -200.0f}).Size({300.0f, UiTheme::kButtonHeight}).Label(kTextOK),
                      Call<UIBase>(s, &UIBase::Close));
    root.uiGetBuilding = s;
}

}  // namespace wm::screens
