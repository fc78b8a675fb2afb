// RoleScreens: layouts of the role shop (uiRole), the role book (uiRoleMgr),
// the role card (uiRoleSingle) and the new-role card (uiReward). Node names are
// the screens' field names, so scripted taps reach them by path
// ("UIRoot/uiRoleMgr/left/cell/levelUp").
#include "scene/RoleScreens.h"

#include "activities/RoleCell.h"
#include "activities/RoleIdleItem.h"
#include "activities/RoleItem.h"
#include "activities/UIReward.h"
#include "activities/UIRole.h"
#include "activities/UIRoleMgr.h"
#include "activities/UIRoleSingle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "locale/TextIds.h"
#include "player/MoneyType.h"
#include "scene/ScreenParts.h"

namespace wm {

namespace {

using namespace screens;

// Builds four role screens as node trees from the shared UI kit and hands each to the UIRoot
// through its field. Each builder attaches the screen's component, then stores the texts, images
// and buttons it creates in that component's fields, which is how the screen reaches them later.
// Lists get a scrolling grid plus one inactive template node for their entries. Taps are bound
// here as callbacks where an action is given. Sizes and positions are fixed numbers, so changing
// one box usually means checking its neighbours.
constexpr glm::vec2 kRowSize{600.0f, 190.0f};
constexpr glm::vec2 kEntrySize{140.0f, 196.0f};
// Four entries of 140 with three gaps of 10 take 590, which fits the book list's width of 620; a
// fifth column would not.
constexpr int kEntryColumns = 4;

// A role shop row: picture, name, power and favourite shop at the left; the
// price button, the unlock condition or the owned mark at the right.
Node* RoleRowTemplate(Node* parent) {
    // The template is switched off as soon as its face exists, so the pattern itself stays out of
    // sight. The RoleItem component is the row's index of widgets: a new widget that must change
    // per role needs a field there too.
    Image* face = UiKit::Sliced(parent, "role", UiTheme::kPanel, glm::vec2(0.0f), kRowSize, UiTheme::kWhite);
    Node* t = face->node();
    t->SetActive(false);
    auto* row = t->AddComponent<RoleItem>();
    // Positions are measured from the row's centre, so the left edge is -300. The portrait disc is
    // centred at -216 and spans -291 to -141, just clear of the texts that begin at -130.
    const float left = -kRowSize.x * 0.5f;
    UiKit::Picture(t, "portraitBg", UiTheme::kCircle, {left + 84.0f, 0.0f}, {150.0f, 150.0f}, UiTheme::kPanelInset);
    row->imageRole = UiKit::Picture(t, "imageRole", "", {left + 84.0f, 0.0f}, {140.0f, 160.0f});
    // Keeps a figure's shape instead of stretching it to the box: one of 160 by 200, the size
    // PictureCatalog registers, would be drawn 128 by 160 here.
    row->imageRole->preserveAspect = true;
    const float textX = -30.0f;  // left-aligned from just right of the picture
    row->textRoleType = UiKit::Label(t, "textRoleType", TextStyle::Heading, {textX, 56.0f}, {200.0f, 44.0f});
    row->capacityDes = UiKit::Label(t, "capacityDes", TextStyle::Caption, {textX, 14.0f}, {200.0f, 30.0f});
    row->textRolePower = UiKit::Label(t, "textRolePower", TextStyle::Amount, {textX, -20.0f}, {200.0f, 36.0f});
    row->littleDouble = UiKit::Picture(t, "littleDouble", "", {left + 192.0f, -62.0f}, {44.0f, 44.0f});
    row->littleDouble->preserveAspect = true;
    // The favourite shop fills the space between its icon and the price button, on two lines when
    // the shop's name is long ("Любимый магазин: Цветочный магазин"), never under the button.
    row->textBuilding = UiKit::Label(t, "textBuilding", TextStyle::Caption, {2.0f, -64.0f}, {164.0f, 50.0f});
    // The box spans x from -80 to 84: it starts after the icon, which ends at -86, and stops
    // before the lock panel, which begins at 90.
    row->textBuilding->horizontalOverflow = Text::HorizontalWrapMode::Wrap;
    row->textBuilding->lineSpacing = 0.9f;
    // Lets a long name shrink to size 12 when two lines at the normal size would not fit the 50
    // units of height.
    row->textBuilding->resizeTextMinSize = 12;
    // The boxes are placed by their centres, so left alignment is what makes the first three texts
    // share one edge at -130 whatever their length.
    for (Text* text :
         {row->textRoleType.Get(), row->capacityDes.Get(), row->textRolePower.Get(), row->textBuilding.Get()})
        text->alignment = TextAnchor::MiddleLeft;

    // The price button, the lock panel and the owned tick share this centre, x = 190, and would
    // cover one another if shown together. Nothing here hides any of them, so the choice is left
    // to whoever fills the row.
    const float right = kRowSize.x * 0.5f - 110.0f;
    // No tap action is given here; the button is handed over through buttonBuy.
    UiKit::KitButton buy =
        PriceButton(t, "buttonBuy", UiKit::ButtonSpec().At({right, 0.0f}).Size({190.0f, 130.0f}).Label(kTextBuy), {});
    row->textParameter = AddPriceRow(buy.button->node(), "icon", "textParameter", Smile, {0.0f, -22.0f}, 140.0f, 44.0f,
                                     TextStyle::Button)
                             .amount;
    row->buttonBuy = buy.button;
    Image* lock = UiKit::Sliced(t, "condition", UiTheme::kPanel, {right, 0.0f}, {200.0f, 150.0f}, UiTheme::kPanelInset);
    LockBadge(lock->node(), "lock", {0.0f, 38.0f}, 52.0f);
    // The text is a child of the lock panel, so its position is relative to that panel and it
    // appears and disappears with it.
    row->textUnlock = UiKit::Label(lock->node(), "textUnlock", TextStyle::Caption, {0.0f, -22.0f}, {184.0f, 84.0f});
    row->textUnlock->horizontalOverflow = Text::HorizontalWrapMode::Wrap;
    row->condition = lock->node();
    Image* owned = UiKit::Picture(t, "haveNot", UiTheme::kCircle, {right, 0.0f}, {96.0f, 96.0f}, UiTheme::kPrimary);
    UiKit::Picture(owned->node(), "tick", UiTheme::kCheck, glm::vec2(0.0f), {60.0f, 60.0f});
    row->haveNot = owned->node();
    return t;
}

// The coin chip and the tiers button form a strip at y = 440, and the list fills the card below
// it. The button's lower edge is at 396 and the list's top at 380, so a taller strip needs a
// shorter list.
void BuildRoleShop(UIRoot& root) {
    UiKit::Panel card;
    auto* s = Screen<UIRole>(root, "uiRole", {0.0f, -30.0f}, {660.0f, 1120.0f}, card);
    Node* n = s->node();
    s->textRole = FieldTitle(n, card, "textRole");
    UiKit::Sliced(n, "coinChip", UiTheme::kPill, {-150.0f, 440.0f}, {260.0f, 64.0f}, UiTheme::kPanelInset);
    s->textCoin =
        AddPriceRow(n, "coinIcon", "textCoin", Smile, {-150.0f, 440.0f}, 210.0f, 52.0f, TextStyle::Amount).amount;
    // The role book and the customer tiers.
    UiKit::MakeButton(n, "btnRoleMgr",
                      UiKit::ButtonSpec()
                          .Style(ButtonStyle::Secondary)
                          .At({150.0f, 440.0f})
                          .Size({270.0f, 88.0f})
                          .Label(kTextCustomerTiers),
                      [] {
                          // The role book is looked up when the tap comes, not captured now,
                          // because BuildRoleMgr runs after this builder and uiRoleMgr is not set
                          // yet. Without a root or a book the tap does nothing.
                          UIRoot* r = UIRoot::Instance;
                          if (r && r->uiRoleMgr) r->Open(r->uiRoleMgr);
                      });
    s->grid = AddScrollList(n, {0.0f, -100.0f}, {630.0f, 960.0f}, kRowSize, {0.0f, 10.0f}, 1, 0.0f);
    // The row template hangs on the screen rather than in this grid, so it is not counted as one
    // of the list's entries.
    s->role = RoleRowTemplate(n);
    CloseOnCard(n, card, Call<UIBase>(s, &UIBase::Close));
    root.uiRole = s;
}

// The tier panel's one cell: the tier, its share of all tiers, customers per
// wave, the next tier's gain and its price on the button.
RoleCell* TierCell(Node* left, UIRoleMgr* s) {
    Image* face = UiKit::Sliced(left, "cell", UiTheme::kPanel, {0.0f, 60.0f}, {580.0f, 560.0f}, UiTheme::kPanelInset);
    Node* c = face->node();
    auto* cell = c->AddComponent<RoleCell>();
    UiKit::Picture(c, "crowd", "UI/Icon/morePeople", {0.0f, 170.0f}, {150.0f, 150.0f});
    Image* badge = UiKit::Sliced(c, "tierBadge", UiTheme::kPill, {0.0f, 70.0f}, {180.0f, 56.0f}, UiTheme::kExpFill);
    cell->outText = UiKit::Label(badge->node(), "outText", TextStyle::Badge, {0.0f, 1.0f}, {160.0f, 48.0f});
    cell->outText->fontSize = UiTheme::kAmountSize;
    UiKit::Bar bar = UiKit::MakeBar(c, "progress", {0.0f, 10.0f}, {460.0f, 40.0f}, UiTheme::kPeopleFill);
    cell->progress = bar.fill;
    cell->progressText = UiKit::AddBarLabel(bar, "progressText");
    cell->des0 = UiKit::Label(c, "des0", TextStyle::Heading, {0.0f, -56.0f}, {520.0f, 44.0f});
    cell->des1 = UiKit::Label(c, "des1", TextStyle::Body, {0.0f, -106.0f}, {520.0f, 40.0f});
    cell->des2 = UiKit::Label(c, "des2", TextStyle::Caption, {0.0f, -146.0f}, {520.0f, 30.0f});
    // The button's callback outlives this function, so it holds a Ref and tests it before the
    // call; an empty one makes the tap do nothing.
    Ref<UIRoleMgr> self(s);
    UiKit::KitButton up = PriceButton(
        c, "levelUp", UiKit::ButtonSpec().At({0.0f, -210.0f}).Size({300.0f, 130.0f}).Label(kTextUpgrade), [self] {
            if (self) self->RoleLevelUp(UIRoleMgr::kTierCell);
        });
    cell->gold =
        AddPriceRow(up.button->node(), "icon", "gold", Gold, {0.0f, -22.0f}, 220.0f, 44.0f, TextStyle::Button).amount;
    cell->levelUp = up.button;
    return cell;
}

// A book entry: the role's picture (black while undiscovered, with a question
// mark), its name and power.
Node* BookEntryTemplate(Node* parent) {
    Image* face = UiKit::Sliced(parent, "roleNewItem", UiTheme::kPanel, glm::vec2(0.0f), kEntrySize, UiTheme::kWhite);
    // The face has to receive taps for the Button on the same node to react over the whole entry.
    face->raycastTarget = true;
    Node* t = face->node();
    t->SetActive(false);
    UiKit::AddPressFeedback(t->AddComponent<Button>());
    auto* entry = t->AddComponent<RoleIdleItem>();
    entry->roleIcon = UiKit::Picture(t, "roleIcon", "", {0.0f, 20.0f}, {120.0f, 120.0f});
    entry->roleIcon->preserveAspect = true;
    // The mark shares the picture's centre and is created after it, so it is drawn on top. Only
    // its node is kept, since the screen needs to show or hide it, not change its text.
    entry->question = UiKit::Label(t, "question", TextStyle::Title, {0.0f, 20.0f}, {80.0f, 80.0f})->node();
    entry->question->GetComponent<Text>()->SetText("?");
    entry->roleName = UiKit::Label(t, "roleName", TextStyle::Heading, {0.0f, -58.0f}, {128.0f, 32.0f});
    entry->roleName->fontSize = UiTheme::kCaptionSize;
    entry->rolePower = UiKit::Label(t, "rolePower", TextStyle::Caption, {0.0f, -84.0f}, {128.0f, 24.0f});
    return t;
}

// A tab: the kit's button face whose sprite the screen swaps between
// `normalSpr` and `downSpr`.
Image* Tab(Node* n, const std::string& name, int textId, float x, std::function<void()> action) {
    // The screen gets the face image back rather than the button, because it swaps the sprite; the
    // tap action is already bound by then.
    UiKit::KitButton tab = UiKit::MakeButton(
        n, name, UiKit::ButtonSpec().Style(ButtonStyle::Secondary).At({x, 420.0f}).Size({270.0f, 96.0f}).Label(textId),
        std::move(action));
    return tab.face;
}

void BuildRoleMgr(UIRoot& root) {
    UiKit::Panel card;
    auto* s = Screen<UIRoleMgr>(root, "uiRoleMgr", {0.0f, -30.0f}, {660.0f, 1120.0f}, card);
    Node* n = s->node();
    UiKit::AddTitle(card, kTextRoles);
    s->gray = GrayMaterial();
    s->normalSpr = UiTheme::kPill;
    s->downSpr = UiTheme::kButton;
    s->leftIma = Tab(n, "leftIma", kTextCustomerTiers, -140.0f, Call(s, &UIRoleMgr::Role));
    s->rightIma = Tab(n, "rightIma", kTextRoleBook, 140.0f, Call(s, &UIRoleMgr::Book));

    // The left and right pages have the same place and size, so one must be hidden while the other
    // shows. Their top edge, 360, stays below the tabs, which end at 372.
    s->left = UiKit::Rect(n, "left", {0.0f, -80.0f}, {620.0f, 880.0f});
    // Only index 2 holds a cell. Code that walks roleCells must expect empty refs at 0 and 1.
    s->roleCells = {Ref<RoleCell>(), Ref<RoleCell>(), Ref<RoleCell>(TierCell(s->left.Get(), s))};

    s->right = UiKit::Rect(n, "right", {0.0f, -80.0f}, {620.0f, 880.0f});
    s->roleNode =
        AddScrollList(s->right.Get(), {0.0f, 0.0f}, {620.0f, 860.0f}, kEntrySize, {10.0f, 10.0f}, kEntryColumns, 0.0f);
    // The list helper is given no name, so the node is renamed after its field to be found by path
    // like the others.
    s->roleNode->SetName("roleNode");
    s->roleNewItem = BookEntryTemplate(n);
    CloseOnCard(n, card, UiKit::Closes(s));
    root.uiRoleMgr = s;
}

// Assembled by hand instead of through Screen, because the component needs the panel itself as
// cardNode. The widgets are children of that panel, so they move with it when it pops open.
// Closing goes through CloseCard rather than the plain close used by the shop.
void BuildRoleSingle(UIRoot& root) {
    Node* n = UiKit::MakeScreen(root.node(), "uiRoleSingle");
    auto* s = n->AddComponent<UIRoleSingle>();
    UiKit::Panel card = UiKit::MakePanel(n, "node", {0.0f, 0.0f}, {520.0f, 660.0f});
    UiKit::PopOnOpen(n, card.node);
    s->cardNode = card.node;
    Node* c = card.node;
    UiKit::Picture(c, "glow", UiTheme::kCircle, {0.0f, 150.0f}, {260.0f, 260.0f}, UiTheme::kPanelInset);
    s->roleIcon = UiKit::Picture(c, "roleIcon", "", {0.0f, 150.0f}, {220.0f, 250.0f});
    s->roleIcon->preserveAspect = true;
    s->roleName = UiKit::Label(c, "roleName", TextStyle::Heading, {0.0f, -10.0f}, {440.0f, 56.0f});
    s->roleName->fontSize = UiTheme::kTitleSize;
    s->power = UiKit::Label(c, "power", TextStyle::Amount, {0.0f, -70.0f}, {440.0f, 44.0f});
    // The shop picture ends at x = -85 and its description starts at -75; the description wraps,
    // so a long one grows downwards instead of running off the card.
    s->roleHourse = UiKit::Picture(c, "roleHourse", "", {-150.0f, -190.0f}, {130.0f, 130.0f});
    s->roleHourse->preserveAspect = true;
    s->hourseDes = UiKit::Label(c, "hourseDes", TextStyle::Body, {70.0f, -190.0f}, {290.0f, 80.0f});
    s->hourseDes->horizontalOverflow = Text::HorizontalWrapMode::Wrap;
    UiKit::AddClose(card, Call(s, &UIRoleSingle::CloseCard));
    root.uiRoleSingle = s;
}

void BuildReward(UIRoot& root) {
    UiKit::Panel card;
    auto* s = Screen<UIReward>(root, "uiReward", {0.0f, 20.0f}, {580.0f, 760.0f}, card);
    Node* n = s->node();
    UiKit::AddTitle(card, kTextNewRole);
    UiKit::Picture(n, "glow", UiTheme::kCircle, {0.0f, 160.0f}, {330.0f, 330.0f}, {1.0f, 0.86f, 0.35f, 0.45f});
    s->model = UiKit::Picture(n, "model", "", {0.0f, 160.0f}, {260.0f, 300.0f});
    s->model->preserveAspect = true;
    s->textUnlock = UiKit::Label(n, "textUnlock", TextStyle::Heading, {0.0f, -40.0f}, {480.0f, 56.0f});
    s->textUnlock->fontSize = UiTheme::kTitleSize;
    s->textComplete = UiKit::Label(n, "textComplete", TextStyle::Body, {0.0f, -100.0f}, {480.0f, 44.0f});
    // Name and value are placed relative to the chip: the name spans -200 to -20 and the value -15
    // to 195, inside the chip's half width of 210.
    Image* chip = UiKit::Sliced(n, "powerChip", UiTheme::kPill, {0.0f, -165.0f}, {420.0f, 60.0f}, UiTheme::kPanelInset);
    UiKit::Localized(chip->node(), "powerName", kTextPower, TextStyle::Caption, {-110.0f, 0.0f}, {180.0f, 44.0f});
    s->textCostPower = UiKit::Label(chip->node(), "textCostPower", TextStyle::Amount, {90.0f, 0.0f}, {210.0f, 48.0f});
    // Unlike the other three builders, this one binds no close action; the OK button and its Sure
    // call are the way out it provides.
    s->buttonSure =
        UiKit::MakeButton(n, "buttonSure", UiKit::ButtonSpec().At({0.0f, -270.0f}).Size({300.0f, 96.0f}).Label(kTextOK),
                          Call(s, &UIReward::Sure))
            .button;
    root.uiReward = s;
}

}  // namespace

// Meant to run once per root: each builder adds new nodes and overwrites its field in the root, so
// a second run would leave the first set of nodes behind. The order also sets the stacking, with
// later screens above earlier ones.
void RoleScreens::Build(UIRoot& root) {
    BuildRoleShop(root);
    BuildRoleMgr(root);
    BuildRoleSingle(root);
    BuildReward(root);
}

}  // namespace wm
