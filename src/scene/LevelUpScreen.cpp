// LevelUpScreen: the level-up celebration with the old and new level, the next role and the award.
#include "scene/ScreenParts.h"

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/MoneyType.h"
#include "ui/FlowAnimation.h"
#include "ui/UILevelUp.h"

namespace wm::screens {
namespace {

// A level in a coloured disc (old and new level of the level-up screen).
Text* LevelDisc(Node* n, const std::string& name, glm::vec2 at, float diameter, glm::vec4 color) {
    // Added before the label so that the number lies on top of the disc. The label is 24 narrower
    // than the disc: a diameter of 130 leaves 106 for the digits.
    UiKit::Picture(n, name + "Disc", UiTheme::kCircle, at, glm::vec2(diameter), color);
    Text* level = UiKit::Label(n, name, TextStyle::Title, at, glm::vec2(diameter - 24.0f, 60.0f));
    return level;
}

}  // namespace

// Puts the screen together by hand instead of through Screen, because the flow picture has to be
// added before the card to end up behind it.
void BuildLevelUp(UIRoot& root) {
    UiKit::Panel card;
    Node* n = UiKit::MakeScreen(root.node(), "uiLevelUp");
    auto* s = n->AddComponent<UILevelUp>();
    // The celebration plays behind the card's top, so its rays show around the ribbon.
    Node* flow = UiKit::Picture(n, "uiFlow", "UI/LevelUp/flow", {0.0f, 420.0f}, {680.0f, 300.0f})->node();
    flow->AddComponent<FlowAnimation>();
    s->uiFlow = flow;
    // The card's top edge is at -20 + 460 = 440, while the flow picture reaches up to 570, so 130
    // of it shows above the card.
    card = UiKit::MakePanel(n, "box", {0.0f, -20.0f}, {600.0f, 920.0f});
    UiKit::PopOnOpen(n, nullptr);
    UiKit::AddTitle(card, kTextLevelUp);

    s->textLevel1 = LevelDisc(n, "textLevel1", {-160.0f, 290.0f}, 130.0f, UiTheme::kMuted);
    UiKit::Label(n, "arrow", TextStyle::Heading, {0.0f, 290.0f}, {80.0f, 60.0f})->SetText(">");
    // The new level gets the larger disc, 160 against 130, and the primary colour against the
    // muted one.
    s->textLevel2 = LevelDisc(n, "textLevel2", {160.0f, 290.0f}, 160.0f, UiTheme::kPrimary);

    // What the new level brings: the role, or a question mark and the next role's power.
    UiKit::Sliced(n, "roleWell", UiTheme::kPanel, {0.0f, 30.0f}, {500.0f, 330.0f}, UiTheme::kPanelInset);
    s->nextPeople = UiKit::Picture(n, "nextPeople", "", {0.0f, 45.0f}, {160.0f, 200.0f});
    s->newObj = WordBadge(n, "newObj", kTextNew, {150.0f, 160.0f}, {96.0f, 40.0f}, UiTheme::kDanger);
    // Kept as a node, since its words come from the text id and the screen has only to show or
    // hide it.
    s->nextText = UiKit::Localized(n, "nextText", kTextLocked, TextStyle::Caption, {0.0f, 168.0f}, {300.0f, 32.0f})->node();
    Image* power = UiKit::Sliced(n, "power", UiTheme::kPill, {0.0f, -97.0f}, {420.0f, 48.0f}, UiTheme::kWhite);
    s->textPower = UiKit::Label(power->node(), "textPower", TextStyle::Amount, {0.0f, 0.0f}, {390.0f, 40.0f});
    s->textPower->fontSize = UiTheme::kCaptionSize + 2;

    // The award: a diamond chip.
    Image* award = UiKit::Sliced(n, "awardChip", UiTheme::kPill, {0.0f, -190.0f}, {420.0f, 64.0f}, UiTheme::kWhite);
    // The chip is 420 wide, so -210 is its left edge; the icon's centre at -176 puts its own left
    // edge 4 inside the chip.
    UiKit::Picture(award->node(), "icon", UiKit::CurrencyIcon(Diamond), {-210.0f + 34.0f, 0.0f}, {60.0f, 60.0f})
        ->preserveAspect = true;
    // Added to the screen and not to the chip, so its height repeats the chip's -190: move both
    // together. It starts at -136, 10 to the right of the icon.
    s->getDiamond = UiKit::Label(n, "getDiamond", TextStyle::Amount, {24.0f, -190.0f}, {320.0f, 52.0f});

    const glm::vec2 size{250.0f, 140.0f};
    UiKit::KitButton twice =
        PriceButton(n, "btnDouble",
                    UiKit::ButtonSpec().Style(ButtonStyle::Video).At({-140.0f, -340.0f}).Size(size).Label(kTextClaimX2),
                    Call(s, &UILevelUp::WatchClose));
    s->getDiamondDouble = AddPriceRow(twice.button->node(), "icon", "getDiamondDouble", Diamond, {0.0f, -20.0f}, 160.0f,
                                      44.0f, TextStyle::Button)
                              .amount;
    s->btnDouble = twice.button->node();
    // Close is a member of UIBase while s is a UILevelUp, hence the base type spelled out for
    // Call.
    s->btnGet = UiKit::MakeButton(n, "btnGet", UiKit::ButtonSpec().At({140.0f, -340.0f}).Size(size).Label(kTextClaim),
                                  Call<UIBase>(s, &UIBase::Close))
                    .button->node();
    // Centred and 320 wide, it spans -160 to 160 and overlaps both buttons above, so it stands in
    // for the pair and is not meant to show beside it. All three are kept as nodes, so that the
    // screen can switch between them.
    s->btnGetLevel2 = UiKit::MakeButton(n, "btnGetLevel2", UiKit::ButtonSpec().At({0.0f, -340.0f}).Size({320.0f, 120.0f})
                                                               .Label(kTextClaim),
                                        Call<UIBase>(s, &UIBase::Close))
                          .button->node();
    root.uiLevelUp = s;
}

}  // namespace wm::screens
