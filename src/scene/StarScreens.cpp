// StarScreens: the superstar's picture and line over the gold on offer, the plain take button and
// the video button with its video mark (the tutorial's step 12 points at it) and the watched
// tick; the car-people picture with the video button and the diamond button.
#include "scene/StarScreens.h"

#include "activities/UICarPeople.h"
#include "activities/UISuper.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "locale/TextIds.h"
#include "player/MoneyType.h"
#include "scene/ScreenParts.h"
#include "ui/UIMain.h"

namespace wm {

namespace {

using namespace screens;

// Builds two offer screens, the superstar's and the car people's, and stores each in its root
// field. Both follow the same path: make the screen and card, put the title on the card, hang the
// other controls from the screen node, and give the component the widgets it will update. Button
// taps go to the screen's own component while it lives. The exception is the car-people close
// button, which goes through OnHud to the main screen, so refusing that offer is handled there.
void BuildSuper(UIRoot& root) {
    UiKit::Panel card;
    auto* s = Screen<UISuper>(root, "uiSuper", {0.0f, 10.0f}, {600.0f, 860.0f}, card);
    Node* n = s->node();
    UiKit::AddTitle(card, kTextSuperstar);
    // Shares the picture's centre and is 40 units wider, so a rim of 20 shows around the picture's
    // box.
    UiKit::Picture(n, "glow", UiTheme::kCircle, {0.0f, 190.0f}, {330.0f, 330.0f}, {1.0f, 0.86f, 0.35f, 0.45f});
    s->super = UiKit::Picture(n, "super", "UI/superstar/0", {0.0f, 190.0f}, {290.0f, 290.0f});
    s->super->preserveAspect = true;
    s->superDes = UiKit::Label(n, "superDes", TextStyle::Body, {0.0f, -20.0f}, {520.0f, 90.0f});
    s->superDes->horizontalOverflow = Text::HorizontalWrapMode::Wrap;
    Image* chip = UiKit::Sliced(n, "goldChip", UiTheme::kPill, {0.0f, -120.0f}, {360.0f, 72.0f}, UiTheme::kPanelInset);
    s->superBtn0 =
        AddPriceRow(chip->node(), "icon", "superBtn0", Gold, {0.0f, 0.0f}, 300.0f, 60.0f, TextStyle::Heading).amount;
    // Has to come after AddPriceRow, which sets its own amount size.
    s->superBtn0->fontSize = UiTheme::kTitleSize;

    // Two buttons 250 wide at -140 and 140 leave a gap of 30 and end at 265, inside the card's
    // half width of 300.
    const glm::vec2 size{250.0f, 130.0f};
    // GetClick takes an argument, which Call cannot pass, so the lambda holds the reference
    // itself. This button sends 0 and the video button sends 1.
    UiKit::MakeButton(n, "btnTake", UiKit::ButtonSpec().At({-140.0f, -280.0f}).Size(size).Label(kTextClaim),
                      [held = Ref<UISuper>(s)] {
                          if (held) held->GetClick(0);
                      });
    // PriceButton lifts the label to about y 26, which frees the lower half for the amount and the
    // marks, all centred at y -24.
    UiKit::KitButton video = PriceButton(
        n, "btnVideo",
        UiKit::ButtonSpec().Style(ButtonStyle::Video).At({140.0f, -280.0f}).Size(size).Label(kTextWatchToGet),
        [held = Ref<UISuper>(s)] {
            if (held) held->GetClick(1);
        });
    Node* v = video.button->node();
    s->superBtn1 = UiKit::Label(v, "superBtn1", TextStyle::Button, {20.0f, -24.0f}, {160.0f, 44.0f});
    s->doubleObj = UiKit::Picture(v, "doubleObj", "UI/Wheel/video", {-70.0f, -24.0f}, {52.0f, 52.0f})->node();
    // Takes the same spot as the video mark, so the two overlap if both are active; the tick
    // therefore starts hidden.
    Image* tick = UiKit::Picture(v, "watched", UiTheme::kCircle, {-70.0f, -24.0f}, {48.0f, 48.0f}, UiTheme::kPrimary);
    UiKit::Picture(tick->node(), "tick", UiTheme::kCheck, glm::vec2(0.0f), {32.0f, 32.0f});
    s->watched = tick->node();
    s->watched->SetActive(false);
    CloseOnCard(n, card, Call<UIBase>(s, &UIBase::Close));
    root.uiSuper = s;
}

// Looks up the root and its main screen at the moment of the tap, not when the button is built.
// The main screen may therefore be created after this one, and a tap while either is absent does
// nothing.
std::function<void()> OnHud(void (UIMain::*op)()) {
    return [op] {
        if (UIRoot* r = UIRoot::Instance; r && r->uiMain) (r->uiMain.Get()->*op)();
    };
}

void BuildCarPeople(UIRoot& root) {
    UiKit::Panel card;
    auto* s = Screen<UICarPeople>(root, "uiCarPeople", {0.0f, 10.0f}, {580.0f, 700.0f}, card);
    Node* n = s->node();
    UiKit::AddTitle(card, kTextCarPeople);
    UiKit::Picture(n, "glow", UiTheme::kCircle, {0.0f, 140.0f}, {280.0f, 280.0f}, UiTheme::kPanelInset);
    UiKit::Picture(n, "picture", "UI/Icon/carPeople", {0.0f, 140.0f}, {230.0f, 230.0f});
    UiKit::Localized(n, "line", kTextCallACarFull, TextStyle::Body, {0.0f, -40.0f}, {500.0f, 80.0f})
        ->horizontalOverflow = Text::HorizontalWrapMode::Wrap;
    const glm::vec2 size{250.0f, 130.0f};
    UiKit::MakeButton(n, "btnWatch",
                      UiKit::ButtonSpec()
                          .Style(ButtonStyle::Video)
                          .At({-135.0f, -190.0f})
                          .Size(size)
                          .Label(kTextWatchToGet)
                          .Icon("UI/Wheel/video"),
                      Call(s, &UICarPeople::Watch));
    // Built with PriceButton because the price goes under its label; the video button beside it
    // shows no amount and uses a plain kit button with an icon.
    UiKit::KitButton diamond = PriceButton(
        n, "btnDiamond",
        UiKit::ButtonSpec().Style(ButtonStyle::Secondary).At({135.0f, -190.0f}).Size(size).Label(kTextCallTheCar),
        Call(s, &UICarPeople::Diamond));
    // A dark pill under the price, so white and the shortage red both read on it.
    Image* pill = UiKit::Sliced(diamond.button->node(), "pricePill", UiTheme::kPill, {0.0f, -24.0f}, {170.0f, 48.0f},
                                {0.16f, 0.13f, 0.26f, 0.75f});
    UiKit::Picture(pill->node(), "icon", UiKit::CurrencyIcon(Diamond), {-56.0f, 0.0f}, {40.0f, 40.0f})->preserveAspect =
        true;
    // The pill reaches from -85 to 85; the icon's box starts at -76 and this one ends at 73, so a
    // wider price needs a wider pill.
    s->textDiamond = UiKit::Label(pill->node(), "textDiamond", TextStyle::Button, {18.0f, 0.0f}, {110.0f, 42.0f});
    // Refusing the offer starts the button's cool-down like taking it.
    CloseOnCard(n, card, OnHud(&UIMain::CarPeopleClickFalse));
    root.uiCarPeople = s;
}

}  // namespace

// Neither builder reads what the other made, so their order is free, but `root` must already have
// its node.
void StarScreens::Build(UIRoot& root) {
    BuildSuper(root);
    BuildCarPeople(root);
}

}  // namespace wm
