// The kit's builders: the node shapes screens rely on (a button is Image + Button + press answer,
// never under 88 high; chips show amounts in the game's short form), taps through the event
// system on the press answer and the switch, the open pop of a pop-up, and the click sound.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "audio/ButtonAudio.h"
#include "audio/SoundFixture.h"
#include "core/EasyCode.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIDrawList.h"
#include "engine/ui/UIFixture.h"
#include "player/MoneyType.h"
#include "scene/ui/PanelPop.h"
#include "scene/ui/PressFeedback.h"
#include "scene/ui/UiKit.h"
#include "ui/UIWorld.h"

namespace wm::test {
namespace {

// The tests build kit widgets under the fixture's root and drive them with real pointer input at
// canvas points, which Screen turns into screen points. Canvas points run from the centre, 360 to
// each side and 640 up and down.
struct UiKitTest : UIFixture {
    UiKitTest() { EventSystem::current(); }  // taps reach the canvas through it
    // A kit button centred on the canvas, counting its clicks.
    UiKit::KitButton Button(glm::vec2 size, int* clicks) {
        // The callback keeps the bare pointer, so the counter has to outlive the button.
        return UiKit::MakeButton(root, "btnBuy", UiKit::ButtonSpec().Size(size).Label("Buy"), [clicks] { ++*clicks; });
    }
    static float Scale(const UiKit::KitButton& b) { return b.button->node()->localScale().x; }
};

TEST_F(UiKitTest, AButtonIsOneTappableNodeWithFeedbackAndNeverUnderTheTouchSize) {
    struct Case {
        glm::vec2 asked, built;
    };
    // Each side is raised to 88 on its own: 200 x 60 keeps its width and grows to 200 x 88, 40 x
    // 40 grows both ways, and sizes already above 88 come back as asked.
    const Case cases[] = {{{260, 96}, {260, 96}}, {{200, 60}, {200, 88}}, {{40, 40}, {88, 88}}, {{300, 130}, {300, 130}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.asked.x << " x " << c.asked.y);
        int clicks = 0;
        UiKit::KitButton b = Button(c.asked, &clicks);
        Node* n = b.button->node();
        EXPECT_EQ(b.face, n->GetComponent<Image>());
        EXPECT_TRUE(b.face->raycastTarget);
        EXPECT_NE(n->GetComponent<PressFeedback>(), nullptr);
        EXPECT_EQ(RectTransform::Of(n)->rect().size(), c.built);
        ASSERT_NE(b.label, nullptr);
        EXPECT_EQ(b.label->text(), "Buy");
        EXPECT_FALSE(b.label->raycastTarget) << "the label lets the tap reach the button";
        // The button's callback points at this round's counter, so the button goes before the
        // counter does, and the next round starts with its own button on the canvas.
        Engine::Get().Destroy(n);
        Frames(1);
    }
}

TEST_F(UiKitTest, ARoundButtonHasItsIconOnADiscAndKeepsItsSizeWhenSizedToItsPicture) {
    UiKit::KitButton b = UiKit::MakeIconButton(root, "btnBuyAchieve", "UI/Icon/achievement", {0, 0}, 60.0f,
                                               UiTheme::kCentre, {});
    Node* n = b.button->node();
    EXPECT_EQ(RectTransform::Of(n)->rect().size(), glm::vec2(88.0f)) << "grown to the touch size";
    EXPECT_EQ(b.face->sprite, UiTheme::kCircle);
    // A plain kit button's face is the image on its own node. Here that image has no picture and
    // the face is a separate disc, so the button must name the disc as its target for the press
    // tint to show.
    EXPECT_EQ(b.button->targetGraphic.Get(), b.face) << "the disc darkens when pressed";
    EXPECT_EQ(b.icon->sprite, "UI/Icon/achievement");
    EXPECT_FALSE(b.icon->raycastTarget);
    EXPECT_NE(n->GetComponent<PressFeedback>(), nullptr);
    // The node's own image is the tap target; it has no picture, so sizing to it changes nothing.
    Image* target = n->GetComponent<Image>();
    ASSERT_NE(target, nullptr);
    EXPECT_TRUE(target->raycastTarget);
    EXPECT_FALSE(target->HasNativeSize());
}

TEST_F(UiKitTest, ACloseButtonBesideACardSitsWhereAskedAndIsRedRoundAndTouchSized) {
    int closes = 0;
    wm::Button* close = UiKit::MakeClose(root, {-60.0f, -60.0f}, UiTheme::kTopRight, [&closes] { ++closes; });
    Node* n = close->node();
    EXPECT_EQ(n->name(), "btnClose");
    ASSERT_NE(close->targetGraphic.Get(), nullptr);
    EXPECT_EQ(close->targetGraphic.Get()->color, UiKit::Color(ButtonStyle::Danger)) << "its disc is red";
    EXPECT_EQ(RectTransform::Of(n)->rect().size(), glm::vec2(UiTheme::kCloseSize));
    // The corner lies at 360, 640 from the canvas centre, so an offset of -60, -60 puts the
    // button's centre at 300, 580. The second tap is 160 lower, outside the button as long as half
    // of kCloseSize is less than that.
    Tap(Screen({300.0f, 580.0f}));
    EXPECT_EQ(closes, 1) << "a tap on its centre, 60 in from the top-right corner";
    Tap(Screen({300.0f, 420.0f}));
    EXPECT_EQ(closes, 1) << "a tap below it misses";
}

TEST_F(UiKitTest, ASpotlightDimsAllButItsHighlightsRectAndFollowsItsPlaceAndSize) {
    int under = 0, highlighted = 0;
    // As large as the canvas and added before the highlight, this button lies beneath it and
    // counts the taps that fall through the dim.
    ButtonBox(root, "street", {0, 0}, {720, 1280})->onClick.AddListener([&under] { ++under; });
    wm::Button* ring = ButtonBox(root, "clearPos", {-150, 300}, {160, 160});
    ring->onClick.AddListener([&highlighted] { ++highlighted; });
    UiKit::AddSpotlight(ring->node());
    const char* const strips[] = {"dimTop", "dimBottom", "dimLeft", "dimRight"};
    // Counts the strips over a point: 0 is the hole and 1 the dim. A count of 2 would mean strips
    // overlap, which would darken that place twice, so the cases ask for exactly 1.
    auto dimmed = [&](glm::vec2 canvasPoint) {
        int covering = 0;
        for (const char* name : strips)
            if (RectTransform::Of(ring->node()->FindChild(name))->ContainsScreenPoint(Screen(canvasPoint))) ++covering;
        return covering;
    };
    struct Case {
        glm::vec2 at;
        int strips;
    };
    // The hole is the highlight's 160 across around (-150, 300); everything else, to the canvas
    // corners, is dim once.
    const Case cases[] = {{{-150, 300}, 0}, {{-72, 378}, 0},  {{-150, 384}, 1}, {{-66, 300}, 1},
                          {{-150, 400}, 1}, {{-150, 200}, 1}, {{-250, 300}, 1}, {{-50, 300}, 1},
                          {{-359, 639}, 1}, {{359, -639}, 1}, {{-50, 400}, 1}};
    // The hole spans -230 to -70 across and 220 to 380 up. So -72, 378 is 2 inside its corner,
    // while -150, 384 and -66, 300 are 4 outside its edges. The point -50, 400 is off the corner
    // on both axes, where two strips could meet doubled or leave a gap.
    for (const Case& c : cases) EXPECT_EQ(dimmed(c.at), c.strips) << c.at.x << ", " << c.at.y;

    Tap(Screen({-150, 300}));
    EXPECT_EQ(highlighted, 1);
    Tap(Screen({200, -400}));
    EXPECT_EQ(under, 1) << "the dim lets the tap through to what is under it";
    EXPECT_EQ(highlighted, 1);

    // The highlight is moved after the spotlight was added, so the strips can't keep the rect they
    // were built with; a frame runs before they are measured again.
    RectTransform::Of(ring->node())->SetLayout(UiTheme::kCentre, UiTheme::kCentre, {200, -400}, {160, 160});
    Frames(1);
    EXPECT_EQ(dimmed({200, -400}), 0) << "the hole moves with its highlight";
    EXPECT_EQ(dimmed({-150, 300}), 1);
    // The hole now spans 0 to 400 across and -450 to -350 up, so 390 and 410 lie 10 either side of
    // its right edge, and -440 and -460 either side of its lower one. Both x values are past the
    // canvas edge at 360: the strips are tested as rectangles, not by what shows.
    RectTransform::Of(ring->node())->SetLayout(UiTheme::kCentre, UiTheme::kCentre, {200, -400}, {400, 100});
    Frames(1);
    EXPECT_EQ(dimmed({390, -400}), 0) << "and widens with it";
    EXPECT_EQ(dimmed({200, -440}), 0);
    EXPECT_EQ(dimmed({200, -460}), 1) << "but no taller than it";
    EXPECT_EQ(dimmed({410, -400}), 1);
}

TEST_F(UiKitTest, HoldingAButtonShrinksAndDarkensItAndReleaseSpringsBackAndClicks) {
    int clicks = 0;
    UiKit::KitButton b = Button({260, 96}, &clicks);
    Frames(1);
    Input::Get().PointerDown(Screen({0, 0}));
    // Twelve frames are 0.2 s, time enough for the press to ease to within 1e-3 of kPressedScale.
    Frames(12);
    EXPECT_NEAR(Scale(b), UiTheme::kPressedScale, 1e-3f);
    EXPECT_LT(b.face->transitionTint().r, 0.9f) << "darker while held";
    Input::Get().PointerUp(Screen({0, 0}));
    Frames(12);
    // Compared as equal floats, not as near ones: the spring has to end on full size, since a
    // small remainder would leave the button slightly off after each press.
    EXPECT_FLOAT_EQ(Scale(b), 1.0f);
    EXPECT_FLOAT_EQ(b.face->transitionTint().r, 1.0f);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiKitTest, ReleasingAfterTheFingerSlidOffSpringsBackWithoutAClick) {
    int clicks = 0;
    UiKit::KitButton b = Button({260, 96}, &clicks);
    Frames(1);
    Input& in = Input::Get();
    in.PointerDown(Screen({0, 0}));
    Frames(3);
    // The finger ends 300 above the centre of a button 96 high, so the release lands far outside
    // it. The press answer must still end, though the button gets no click.
    in.PointerMove(Screen({0, 300}));
    Frames(3);
    in.PointerUp(Screen({0, 300}));
    Frames(12);
    EXPECT_FLOAT_EQ(Scale(b), 1.0f);
    EXPECT_EQ(clicks, 0);
}

TEST_F(UiKitTest, AButtonHiddenWhileHeldComesBackAtRest) {
    int clicks = 0;
    UiKit::KitButton b = Button({260, 96}, &clicks);
    Frames(1);
    Input::Get().PointerDown(Screen({0, 0}));
    Frames(3);
    // Without this the check at the end would prove nothing, as a button that never shrank is also
    // at scale 1.
    ASSERT_LT(Scale(b), 1.0f);
    b.button->node()->SetActive(false);
    // The finger lifts while the button is inactive, so the reset can't depend on the button
    // seeing the release.
    Input::Get().PointerUp(Screen({0, 0}));
    Frames(12);
    b.button->node()->SetActive(true);
    // No frame runs between showing the button and this check, so the scale must already be at
    // rest, not springing back in view.
    EXPECT_FLOAT_EQ(Scale(b), 1.0f);
    EXPECT_FALSE(b.button->node()->GetComponent<PressFeedback>()->pressed());
}

TEST_F(UiKitTest, AButtonThatCannotBeUsedDoesNotAnswerThePress) {
    int clicks = 0;
    UiKit::KitButton b = Button({260, 96}, &clicks);
    b.button->SetInteractable(false);
    Frames(1);
    Tap(Screen({0, 0}));
    Frames(10);
    EXPECT_FLOAT_EQ(Scale(b), 1.0f);
    EXPECT_EQ(clicks, 0);
}

TEST_F(UiKitTest, APriceChipShowsItsCurrencyAndTheShortFormOfItsAmount) {
    struct Case {
        int type;
        const char* icon;
        std::int64_t amount;
    };
    // The third amount is too large for 32 bits, so it would show wrongly if narrowed on its way
    // to the text. Type 7 gets the gold picture as the fallback, and its amount is below zero.
    const Case cases[] = {{Gold, "UI/Icon/gold", 999},
                          {Smile, "UI/Icon/smile", 123456},
                          {Diamond, "UI/Icon/diamond", 4'000'000'000'000LL},
                          {7, "UI/Icon/gold", -5}};
    for (const Case& c : cases) {
        UiKit::PriceChip chip = UiKit::MakePriceChip(root, "chip", c.type, {0, 0}, {200, 56});
        UiKit::SetAmount(chip.amount, c.amount);
        EXPECT_EQ(chip.icon->sprite, c.icon) << c.type;
        // The expected text comes from GetLongString itself, so this pins that the chip uses the
        // shared short form, not what that form looks like.
        EXPECT_EQ(chip.amount->text(), EasyCode::GetLongString(c.amount)) << c.amount;
        EXPECT_FALSE(chip.node->GetComponent<Image>()->raycastTarget) << "a chip is not a button";
    }
}

// The comparisons are strict, so rects that only touch do not overlap: one from 0 to 10 and one
// starting at 10 pass as apart.
bool Overlap(const wm::Rect& a, const wm::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}
// Edges may coincide here: a rect counts as inside itself.
bool Inside(const wm::Rect& in, const wm::Rect& out) {
    return in.x >= out.x && in.y >= out.y && in.x + in.width <= out.x + out.width && in.y + in.height <= out.y + out.height;
}

TEST_F(UiKitTest, APriceOnAButtonSitsUnderItsLabelInsideTheButton) {
    // The sizes include 88, the least height a kit button can have, where label and price have the
    // least room to share.
    for (glm::vec2 size : {glm::vec2(260, 96), glm::vec2(200, 88), glm::vec2(320, 130)}) {
        int clicks = 0;
        UiKit::KitButton b = UiKit::MakeButton(root, "levelUp", UiKit::ButtonSpec().Size(size).Label("Upgrade").Icon("UI/Icon/up"),
                                               [&clicks] { ++clicks; });
        // The price is added to a finished button that already has a label and an icon, so the
        // label's rect is read only after this call. The text returned is the one also stored in
        // the button's struct.
        Text* price = UiKit::AddPrice(b, Diamond);
        EXPECT_EQ(price, b.price);
        EXPECT_EQ(b.priceIcon->sprite, "UI/Icon/diamond");
        const wm::Rect button = b.face->rectTransform()->canvasRect();
        const wm::Rect label = b.label->rectTransform()->canvasRect(), amount = price->rectTransform()->canvasRect();
        const wm::Rect coin = b.priceIcon->rectTransform()->canvasRect(), icon = b.icon->rectTransform()->canvasRect();
        EXPECT_FALSE(Overlap(label, amount)) << size.y;
        EXPECT_FALSE(Overlap(coin, amount)) << size.y;
        EXPECT_FALSE(Overlap(icon, label)) << size.y;
        // Canvas y grows upward, so the smaller y is the lower line.
        EXPECT_LT(amount.y, label.y) << "the price is the lower line";
        for (const wm::Rect& r : {label, amount, coin, icon}) EXPECT_TRUE(Inside(r, button)) << size.y;
        Engine::Get().Destroy(b.button->node());
        Frames(1);
    }
}

TEST_F(UiKitTest, ASwitchFlipsOnATapAnywhereOnItAndItsKnobFollows) {
    Slider* s = UiKit::MakeSwitch(root, "openLevelSlider", {0, 0});
    std::vector<float> changes;
    s->onValueChanged.AddListener([&](float v) { changes.push_back(v); });
    Frames(1);
    const wm::Rect whole = s->rectTransform()->canvasRect();
    EXPECT_GE(whole.height, UiTheme::kMinTouch);
    // Taken while the switch is off, as the mark the knob's travel is measured from.
    const float knobOff = s->handleRect->canvasRect().center().x;
    // The left end turns it on: a tap flips, wherever it lands.
    Tap(Screen({whole.x + 8.0f, 0}));
    // A slider that followed the finger would stay at 0 for a tap at its left end and at 1 for one
    // at its right. Tapping each end while the value already matches it tells a flip from a
    // position.
    EXPECT_EQ(s->value(), 1.0f);
    EXPECT_GT(s->handleRect->canvasRect().center().x, knobOff + 30.0f) << "the knob moved right";
    Tap(Screen({whole.x + whole.width - 8.0f, 0}));
    EXPECT_EQ(s->value(), 0.0f);
    // Exactly one change is reported per tap; a press and a release that each set the value would
    // leave extra entries.
    EXPECT_EQ(changes, (std::vector<float>{1.0f, 0.0f}));
    // Set by code (the settings screen on opening) it shows the same.
    s->SetValueWithoutNotify(1.0f);
    // The fill is measured with no frame in between, so setting the value without notifying must
    // lay out the fill at once.
    EXPECT_GT(s->fillRect->canvasRect().width, 0.0f);
    s->SetValueWithoutNotify(0.0f);
    EXPECT_EQ(s->fillRect->canvasRect().width, 0.0f);
}

TEST_F(UiKitTest, MarkersAndBadgesStartHiddenAndLetTapsThrough) {
    int clicks = 0;
    UiKit::KitButton b = Button({120, 120}, &clicks);
    Node* marker = UiKit::MakeRedMarker(b.button->node(), "redPoint");
    Text* badge = UiKit::MakeBadge(b.button->node(), "count");
    EXPECT_FALSE(marker->activeSelf());
    // MakeBadge returns the text, but what is hidden is the text's parent, so a caller shows or
    // hides the badge through that parent.
    EXPECT_FALSE(badge->node()->parent()->activeSelf());
    marker->SetActive(true);
    badge->node()->parent()->SetActive(true);
    Frames(1);
    // Tap right on the marker in the corner: the button takes it.
    const glm::vec2 at = marker->GetComponent<Image>()->rectTransform()->canvasRect().center();
    Tap(Screen(at));
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiKitTest, ALightLabelsShadowFollowsItsTextAndVisibility) {
    Text* caption = UiKit::Label(root, "saleSuplus", TextStyle::Light, {0, -100}, {200, 30});
    // The shadow is a sibling named after the label, not its child. Nothing reaches it through the
    // node tree, so text, visibility and anchors have to be copied over, and each check below
    // waits a frame for that.
    Node* shadowNode = root->FindChild("saleSuplusShadow");
    ASSERT_NE(shadowNode, nullptr);
    auto* shadow = shadowNode->GetComponent<Text>();
    EXPECT_LT(shadowNode->GetSiblingIndex(), caption->node()->GetSiblingIndex()) << "drawn first, under it";
    caption->SetText("4′9″");
    Frames(1);
    EXPECT_EQ(shadow->text(), "4′9″");
    // The anchor changes just before the label is hidden and is checked only after it shows again,
    // so a move made around a hidden spell must not be lost.
    UiKit::Anchor(caption->node(), UiTheme::kBottom);
    caption->node()->SetActive(false);
    Frames(1);
    EXPECT_FALSE(shadow->enabled());
    caption->node()->SetActive(true);
    Frames(1);
    EXPECT_TRUE(shadow->enabled());
    EXPECT_EQ(shadow->rectTransform()->anchorMin(), UiTheme::kBottom) << "moves with its label";
}

struct KitPopup : ::testing::Test, UIWorld {
    ProbeScreen* screen = nullptr;
    UiKit::Panel panel;
    KitPopup() {
        Node* n = UiKit::MakeScreen(root->node(), "uiNotEnough");
        screen = n->AddComponent<ProbeScreen>();
        // The screen component is added first because the close action is built from its pointer.
        // The dim is the image on the screen's own node, while the card that pops is a separate
        // panel node.
        panel = UiKit::MakePopup(n, {560, 420}, -1, UiKit::Closes(screen));
    }
    float PanelScale() const { return panel.node->localScale().x; }
    float DimAlpha() const { return screen->node()->GetComponent<Image>()->color.a; }
};

TEST_F(KitPopup, OpeningPopsThePanelInAndFadesTheDimThenTheCloseButtonCloses) {
    ASSERT_NE(panel.close, nullptr);
    EXPECT_EQ(panel.close->node()->name(), "btnClose");
    root->Open(screen);
    Frames(1);
    EXPECT_LT(PanelScale(), 0.9f) << "starts small";
    EXPECT_LT(DimAlpha(), UiTheme::kDim.a);
    float largest = 0.0f;
    // The overshoot lies somewhere inside the pop, so the scale is sampled on each frame and the
    // peak kept; by the end of the 40 frames it has to be at rest.
    for (int i = 0; i < 40; ++i) {
        Frames(1);
        largest = std::max(largest, PanelScale());
    }
    EXPECT_GT(largest, 1.1f) << "overshoots, a board pop";
    EXPECT_FLOAT_EQ(PanelScale(), 1.0f);
    EXPECT_FLOAT_EQ(DimAlpha(), UiTheme::kDim.a);
    panel.close->onClick.Invoke();
    EXPECT_FALSE(screen->node()->activeSelf()) << "closed at once";
    EXPECT_EQ(openCount(), 0u);
    // What stays is a picture of the card shrinking away, which no tap can hit.
    Node* ghost = root->node()->FindChild("boxClosing");
    ASSERT_NE(ghost, nullptr);
    EXPECT_TRUE(ghost->activeInHierarchy());
    Frames(4);
    EXPECT_LT(ghost->localScale().x, 1.0f);
    UIDrawList list;
    list.Build();
    int drawn = 0;
    // The draw list is searched for the ghost's face: it must appear exactly once and not be open
    // to raycasts, so the fading card can't take a tap meant for what is behind it.
    for (const UIDrawItem& item : list.items()) {
        if (item.graphic->node() != ghost->FindChild("face")) continue;
        ++drawn;
        EXPECT_FALSE(item.raycastable);
    }
    EXPECT_EQ(drawn, 1) << "the picture is drawn";
    Seconds(0.5f);
    EXPECT_EQ(root->node()->FindChild("boxClosing"), nullptr) << "gone once faded";
}

TEST_F(KitPopup, ClosedMidPopItRestsAndTheNextOpenPopsAgain) {
    root->Open(screen);
    Frames(3);
    root->Close(screen);
    // Checked straight after Close with no frame run, so closing itself must put scale and dim
    // back to their resting values.
    EXPECT_FLOAT_EQ(PanelScale(), 1.0f);
    EXPECT_FLOAT_EQ(DimAlpha(), UiTheme::kDim.a);
    root->Open(screen);
    Frames(1);
    EXPECT_LT(PanelScale(), 0.9f);
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(PanelScale(), 1.0f);
}

TEST_F(KitPopup, ThePopKeepsItsPaceAtDoubleGameSpeed) {
    engine.time.timeScale = 2.0f;
    root->Open(screen);
    Frames(12);  // 0.2 s of real time: at double speed a scaled pop would be near its end
    // The distance from 1 is taken either way, since a pop that overshoots may be under or over
    // full size at this moment.
    EXPECT_GT(std::abs(PanelScale() - 1.0f), 0.02f);
}

struct KitSound : SoundFixture {};

TEST_F(KitSound, AKitButtonClicksUnlessItHasASoundOfItsOwn) {
    CreateManager();
    Node* plain = UiKit::MakeButton(&scene.root(), "btnGo", {}, {}).button->node();
    UiKit::KitButton coin = UiKit::MakeButton(&scene.root(), "btnBuy", {}, {});
    // The sound component is added after the kit has built the button, so the default click can't
    // be settled once and for all inside MakeButton.
    coin.button->node()->AddComponent<ButtonAudio>()->soundId = kCoin;
    Frames(1);
    coin.button->onClick.Invoke();
    // The button with its own sound goes first, while no click has been played yet; after the
    // plain button's turn this check could no longer tell the two apart.
    EXPECT_EQ(mgr->GetSound(kClick), nullptr) << "its own sound only";
    ASSERT_NE(mgr->GetSound(kCoin), nullptr);
    plain->GetComponent<wm::Button>()->onClick.Invoke();
    ASSERT_NE(mgr->GetSound(kClick), nullptr);
    EXPECT_TRUE(mgr->GetSound(kClick)->IsPlaying());
}

}  // namespace
}  // namespace wm::test
