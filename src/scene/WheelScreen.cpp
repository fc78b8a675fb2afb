// WheelScreen: the wheel with its prizes on the sectors, the pointer and the bulbs around it, the
// multiplier above it, and under it the spin count, the spin button (a video mark while no spin
// is stored) and the paid spin with the diamonds held.
#include "scene/WheelScreen.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

#include "activities/Simple.h"
#include "activities/UITableView.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "locale/TextIds.h"
#include "player/MoneyType.h"
#include "scene/ScreenParts.h"

namespace wm {

namespace {

using namespace screens;

constexpr glm::vec2 kWheelAt{0.0f, 110.0f};
constexpr float kWheel = 540.0f;
constexpr float kPrizeRadius = 170.0f;

// Where sector r's prize sits on the disc: r x 60 degrees clockwise from the top.
glm::vec2 SectorPoint(int r, float radius) {
    const float a = glm::radians(60.0f * float(r));
    return {radius * std::sin(a), radius * std::cos(a)};
}

// The prize of sector r, turned to read outward from the hub: a bonus badge for even sectors,
// a gold coin for odd ones, and the amount under it.
Text* Prize(Node* wheel, int r) {
    Node* holder = UiKit::Rect(wheel, "prize" + std::to_string(r), SectorPoint(r, kPrizeRadius), {150.0f, 130.0f});
    holder->SetLocalEulerAngles({0.0f, 0.0f, -60.0f * float(r)});
    const bool bonus = r % 2 == 0;
    UiKit::Picture(holder, "icon", bonus ? "UI/Icon/sale" : UiKit::CurrencyIcon(Gold), {0.0f, 26.0f},
                   glm::vec2(bonus ? 70.0f : 60.0f))
        ->preserveAspect = true;
    Text* amount =
        UiKit::Label(holder, bonus ? "earText" : "goldText", TextStyle::Title, {0.0f, -30.0f}, {140.0f, 48.0f});
    amount->fontSize = UiTheme::kHeadingSize;
    if (bonus)
        amount->node()->SetName("earText" + std::to_string(r / 2));
    else
        amount->node()->SetName("goldText" + std::to_string(r / 2));
    return amount;
}

void AddWheel(Node* n, UITableView* s) {
    Node* lights = UiKit::Picture(n, "simple", "UI/Wheel/lights0", kWheelAt, glm::vec2(kWheel + 70.0f))->node();
    auto* bulbs = lights->AddComponent<Simple>();
    bulbs->sprite = {"UI/Wheel/lights0", "UI/Wheel/lights1"};
    bulbs->timeSpace = 0.12f;
    s->simple = lights;
    // The lit bulbs keep the frame's size: Simple sets the picture's native size.
    Image* disc = UiKit::Picture(n, "turn", "UI/Wheel/disc", kWheelAt, glm::vec2(kWheel));
    Node* wheel = disc->node();
    s->turn = wheel;
    Node* anchors = UiKit::Rect(wheel, "sectorAnchors", glm::vec2(0.0f), glm::vec2(kWheel));
    for (int r = 0; r < UITableView::kSectors; ++r) {
        UiKit::Rect(anchors, "sector" + std::to_string(r), SectorPoint(r, kPrizeRadius), glm::vec2(0.0f));
        Text* prize = Prize(wheel, r);
        if (r % 2 == 0)
            s->earText.emplace_back(prize);
        else
            s->goldText.emplace_back(prize);
    }
    s->sectorAnchors = anchors;
    UiKit::Picture(n, "pointer", "UI/Wheel/pointer", kWheelAt + glm::vec2(0.0f, kWheel * 0.5f + 6.0f), {84.0f, 84.0f});
}

void AddMultiplier(Node* n, UITableView* s) {
    Image* chip =
        UiKit::Sliced(n, "earningChip", UiTheme::kPill, {0.0f, 445.0f}, {460.0f, 60.0f}, UiTheme::kPanelInset);
    s->earningX = UiKit::Label(chip->node(), "earningX", TextStyle::Heading, {20.0f, 0.0f}, {380.0f, 50.0f});
    s->earningStatic = UiKit::Rect(chip->node(), "earningStatic", {-196.0f, 0.0f}, glm::vec2(0.0f));
    UiKit::Picture(chip->node(), "earningIcon", "UI/Icon/sale", {-196.0f, 0.0f}, {56.0f, 56.0f});
    s->earningDesText = UiKit::Label(n, "earningDesText", TextStyle::Caption, {0.0f, -210.0f}, {560.0f, 34.0f});
    // The bonus won flies from its sector to the multiplier.
    s->earningCoin = UiKit::Picture(n, "earningCoin", "UI/Icon/sale", kWheelAt, {90.0f, 90.0f})->node();
    s->earningCoin->SetActive(false);
}

void AddButtons(Node* n, UITableView* s) {
    s->times = UiKit::Label(n, "times", TextStyle::Heading, {-150.0f, -270.0f}, {260.0f, 44.0f});
    UiKit::Localized(n, "timesCaption", kTextSpinsLeft, TextStyle::Caption, {-150.0f, -306.0f}, {260.0f, 30.0f});
    UiKit::KitButton spin = UiKit::MakeButton(
        n, "btnSpin",
        UiKit::ButtonSpec().Style(ButtonStyle::Video).At({-150.0f, -400.0f}).Size({270.0f, 130.0f}).Label(kTextSpin),
        Call(s, &UITableView::WatchTween));
    s->vedioGo = spin.label->node();
    s->vedioIma =
        UiKit::Picture(spin.button->node(), "vedioIma", "UI/Wheel/video", {-80.0f, 4.0f}, {64.0f, 64.0f})->node();

    Image* chip =
        UiKit::Sliced(n, "smileChip", UiTheme::kPill, {150.0f, -288.0f}, {240.0f, 60.0f}, UiTheme::kPanelInset);
    s->smile =
        AddPriceRow(chip->node(), "icon", "smile", Diamond, {0.0f, 0.0f}, 190.0f, 50.0f, TextStyle::Amount).amount;
    UiKit::KitButton paid = PriceButton(
        n, "btnPaid",
        UiKit::ButtonSpec().Style(ButtonStyle::Secondary).At({150.0f, -400.0f}).Size({270.0f, 130.0f}).Label(kTextSpin),
        Call(s, &UITableView::SmileTurn));
    s->smileNeed =
        AddPriceRow(paid.button->node(), "icon", "smileNeed", Diamond, {0.0f, -22.0f}, 180.0f, 44.0f, TextStyle::Button)
            .amount;
}

}  // namespace

void WheelScreen::Build(UIRoot& root) {
    UiKit::Panel card;
    auto* s = Screen<UITableView>(root, "uiTableView", {0.0f, -10.0f}, {680.0f, 1120.0f}, card);
    Node* n = s->node();
    UiKit::AddTitle(card, kTextLuckyWheel);
    AddWheel(n, s);
    AddMultiplier(n, s);
    AddButtons(n, s);
    CloseOnCard(n, card, Call<UIBase>(s, &UIBase::Close));
    root.uiTableView = s;
}

}  // namespace wm
