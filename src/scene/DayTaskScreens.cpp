// DayTaskScreens: the night-end summary and the day-task screen: the task, its bar and result, the
// reward, and the plain, doubled and close buttons.
#include "activities/UIDayGet.h"
#include "activities/UIDayGet2.h"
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

// Two of these sit at x = -140 and 140, so they span -270 to -10 and 10 to 270: a 20-unit gap,
// inside the 620-wide card's edges at -310 and 310.
constexpr glm::vec2 kButtonSize{260.0f, 150.0f};

// The task's bar with its count over it, and the complete / in-progress line under it.
Image* TaskBar(Node* n, float y, const std::string& countName, Ref<Text>& count, Ref<Text>& result) {
    // Everything hangs off `y`, the bar's centre: with y = 115 the bar spans 93 to 137 and the
    // result line, centred at 53, spans 30 to 76, clear of it.
    UiKit::Bar bar = UiKit::MakeBar(n, "progress", {0.0f, y}, {480.0f, 44.0f}, UiTheme::kTaskFill);
    count = UiKit::AddBarLabel(bar, countName);
    result = UiKit::Label(n, "isComplete", TextStyle::Heading, {0.0f, y - 62.0f}, {480.0f, 46.0f});
    return bar.fill;
}

// The doubling video button with its doubled amount, and the plain claim beside it.
Text* ClaimButtons(Node* n, float y, const std::string& doubleName, const std::string& getName,
                   const std::string& amountName, std::function<void()> twice, std::function<void()> once,
                   Node*& doubleNode, Node*& getNode) {
    UiKit::KitButton video = PriceButton(
        n, doubleName,
        UiKit::ButtonSpec().Style(ButtonStyle::Video).At({-140.0f, y}).Size(kButtonSize).Label(kTextClaimX2),
        std::move(twice));
    // The amount row is a child of the video button, so it shows and hides with it.
    Text* amount =
        AddPriceRow(video.button->node(), "icon", amountName, Gold, {0.0f, -22.0f}, 190.0f, 44.0f, TextStyle::Button)
            .amount;
    doubleNode = video.button->node();
    getNode = UiKit::MakeButton(n, getName, UiKit::ButtonSpec().At({140.0f, y}).Size(kButtonSize).Label(kTextClaim),
                                std::move(once))
                  .button->node();
    return amount;
}

void BuildDayGet(UIRoot& root) {
    UiKit::Panel card;
    auto* s = Screen<UIDayGet>(root, "uiDayGet", {0.0f, 0.0f}, {620.0f, 840.0f}, card);
    Node* n = s->node();
    UiKit::AddTitle(card, kTextANewDayBegins);
    s->day = UiKit::Label(n, "day", TextStyle::Body, {0.0f, 305.0f}, {540.0f, 110.0f});
    s->day->horizontalOverflow = Text::HorizontalWrapMode::Wrap;
    // Created before the task's texts and bar so that they draw over it; it is centred on the bar
    // and spans -10 to 240.
    UiKit::Sliced(n, "taskWell", UiTheme::kPanel, {0.0f, 115.0f}, {560.0f, 250.0f}, UiTheme::kPanelInset);
    s->des = UiKit::Label(n, "des", TextStyle::Heading, {0.0f, 195.0f}, {520.0f, 56.0f});
    s->progress = TaskBar(n, 115.0f, "progressText", s->progressText, s->isComplete);
    s->reward = UiKit::Label(n, "reward", TextStyle::Amount, {0.0f, -65.0f}, {520.0f, 50.0f});

    Node* twice = nullptr;
    Node* once = nullptr;
    // ClaimButtons fills `twice` and `once`, so the fields and the red marker below can be set
    // only after it returns. Watch goes on the video button, Receive on the plain one.
    s->rewardDouble = ClaimButtons(n, -255.0f, "receive2", "receive", "rewardDouble", Call(s, &UIDayGet::Watch),
                                   Call(s, &UIDayGet::Receive), twice, once);
    s->receive2 = twice;
    s->receive = once;
    s->red = UiKit::Anchor(UiKit::MakeRedMarker(once, "red"), UiTheme::kTopRight);
    // The OK button is centred on the claim buttons' row and spans -150 to 150, overlapping both,
    // so the layout does not allow for showing it together with them. It runs Receive, like the
    // plain claim.
    s->closeObj =
        UiKit::MakeButton(
            n, "closeObj",
            UiKit::ButtonSpec().Style(ButtonStyle::Secondary).At({0.0f, -255.0f}).Size({300.0f, 110.0f}).Label(kTextOK),
            Call(s, &UIDayGet::Receive))
            .button->node();
    root.uiDayGet = s;
}

void BuildDayGet2(UIRoot& root) {
    UiKit::Panel card;
    auto* s = Screen<UIDayGet2>(root, "uiDayGet2", {0.0f, 0.0f}, {620.0f, 720.0f}, card);
    Node* n = s->node();
    UiKit::AddTitle(card, kTextDayTask);
    // The card's close control and the OK button below share CloseTask, whereas OK on the uiDayGet
    // screen runs Receive.
    CloseOnCard(n, card, Call(s, &UIDayGet2::CloseTask));
    UiKit::Sliced(n, "taskWell", UiTheme::kPanel, {0.0f, 140.0f}, {560.0f, 250.0f}, UiTheme::kPanelInset);
    s->des = UiKit::Label(n, "des", TextStyle::Heading, {0.0f, 220.0f}, {520.0f, 56.0f});
    s->progress = TaskBar(n, 140.0f, "desProgress", s->desProgress, s->isComplete);
    s->desReward = UiKit::Label(n, "desReward", TextStyle::Amount, {0.0f, -35.0f}, {520.0f, 50.0f});

    Node* twice = nullptr;
    Node* once = nullptr;
    // Same contract as in BuildDayGet: the video button runs Double, the plain one Get, and the
    // two nodes are set only once the call returns.
    s->desRewardDouble = ClaimButtons(n, -220.0f, "doubleObj", "getObj", "desRewardDouble", Call(s, &UIDayGet2::Double),
                                      Call(s, &UIDayGet2::Get), twice, once);
    s->doubleObj = twice;
    s->getObj = once;
    s->red = UiKit::Anchor(UiKit::MakeRedMarker(once, "red"), UiTheme::kTopRight);
    s->closeObj =
        UiKit::MakeButton(
            n, "closeObj",
            UiKit::ButtonSpec().Style(ButtonStyle::Secondary).At({0.0f, -220.0f}).Size({300.0f, 110.0f}).Label(kTextOK),
            Call(s, &UIDayGet2::CloseTask))
            .button->node();
    root.uiDayGet2 = s;
}

}  // namespace

// The builders above are local to this file, so other code gets both screens through here; each
// builder sets its own field of `root`.
void BuildDayTasks(UIRoot& root) {
    BuildDayGet(root);
    BuildDayGet2(root);
}

}  // namespace wm::screens
