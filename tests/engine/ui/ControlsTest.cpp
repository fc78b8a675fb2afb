// Controls through taps and drags: button clicks and states, slider clamping and dragging,
// dropdown choosing and closing.
#include <gtest/gtest.h>

#include <functional>

#include "UIFixture.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace wm::test {
namespace {

// Builds controls on a canvas, plays pointer input into them, and checks values, colours,
// callbacks and layout. Positions are canvas points with (0, 0) in the middle and y upwards;
// Screen() turns them into the positions that Tap, Drag and Input take. Tests that feed Input
// directly run Frames() before they check, since the controls react during a frame. DropdownTest
// adds a ready dropdown above a plain button. The last two tests cover copied controls and native
// image sizes, without pointer input.
struct ControlsTest : UIFixture {
    EventSystem& events = EventSystem::current();
};

// One press and release on a fresh button. The setup runs after the button and its listener exist
// and before the pointer goes down.
struct ClickCase {
    const char* name;
    std::function<void(Button&)> setup;
    glm::vec2 press, release;  // canvas points; the button covers (-50..50, -25..25)
    int clicks;
};

TEST_F(ControlsTest, AButtonClicksOnlyWhenInteractableLiveAndReleasedOverIt) {
    auto nothing = [](Button&) {};
    // The button reaches 50 units to each side, so x = 200 is well outside it. The slip to (6, 4)
    // moves about 7.2 units, ends over the button, and must still count as a click.
    const ClickCase cases[] = {
        {"tap", nothing, {0, 0}, {0, 0}, 1},
        {"small slip stays a tap", nothing, {0, 0}, {6, 4}, 1},
        {"released elsewhere", nothing, {0, 0}, {200, 0}, 0},
        {"pressed elsewhere", nothing, {200, 0}, {0, 0}, 0},
        {"not interactable", [](Button& b) { b.SetInteractable(false); }, {0, 0}, {0, 0}, 0},
        {"group not interactable",
         [](Button& b) { b.node()->parent()->AddComponent<CanvasGroup>()->SetInteractable(false); }, {0, 0}, {0, 0}, 0},
        {"node inactive", [](Button& b) { b.node()->SetActive(false); }, {0, 0}, {0, 0}, 0},
        {"component disabled", [](Button& b) { b.SetEnabled(false); }, {0, 0}, {0, 0}, 0},
        {"label on top passes the tap on",
         [this](Button& b) { ImageBox(b.node(), "label", {0, 0}, {80, 20}); }, {0, 0}, {0, 0}, 1},
    };
    for (const ClickCase& c : cases) {
        // Each case gets its own panel as the button's parent, so a CanvasGroup or label added by
        // the setup goes away with it.
        Node* panel = Box(root, "panel", {0, 0}, {720, 1280});
        Button* button = ButtonBox(panel, "button", {0, 0}, {100, 50});
        int clicks = 0;
        button->onClick.AddListener([&clicks] { ++clicks; });
        c.setup(*button);
        Drag(Screen(c.press), Screen(c.release), 1);
        EXPECT_EQ(clicks, c.clicks) << c.name;
        engine.Destroy(panel);
        // A frame lets the destroy take effect before the next case puts its panel in the same
        // place.
        Frames(1);
    }
}

TEST_F(ControlsTest, ListenersAddRemoveAndClear) {
    Button* button = ButtonBox(root, "button", {0, 0}, {100, 50});
    std::vector<std::string> calls;
    // The id is declared before the listener because the lambda captures it by reference. By the
    // time a tap runs the lambda, AddListener has returned and the variable holds the real id.
    int once = 0;
    once = button->onClick.AddListener([&] {
        calls.push_back("once");
        button->onClick.RemoveListener(once);
    });
    int keep = button->onClick.AddListener([&] { calls.push_back("keep"); });
    Tap(Screen({0, 0}));
    Tap(Screen({0, 0}));
    // The first listener removes itself while the event is calling its listeners. The one after it
    // must still run in that same tap, so the first tap gives "once" and "keep", the second just
    // "keep".
    EXPECT_EQ(calls, (std::vector<std::string>{"once", "keep", "keep"}));
    EXPECT_EQ(button->onClick.listenerCount(), 1);
    button->onClick.RemoveListener(keep);
    button->onClick.AddListener([&] { calls.push_back("new"); });
    button->onClick.RemoveAllListeners();
    Tap(Screen({0, 0}));
    // The third tap adds nothing: "keep" was removed by its id and "new" by RemoveAllListeners, so
    // the count stays at three.
    EXPECT_EQ(calls.size(), 3u);
}

TEST_F(ControlsTest, PressHoverAndDisabledStatesTintTheTarget) {
    Button* button = ButtonBox(root, "button", {0, 0}, {100, 50});
    Graphic* image = button->node()->GetComponent<Image>();
    Input& in = Input::Get();
    in.PointerMove(Screen({0, 0}));
    Frames(1);
    EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Highlighted);
    in.PointerDown(Screen({0, 0}));
    Frames(1);
    EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Pressed);
    // The tint is compared after a single frame, so the pressed colour has to be fully there by
    // then.
    EXPECT_EQ(image->transitionTint(), button->colors.pressedColor);
    in.PointerUp(Screen({0, 0}));
    Frames(1);
    EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Normal) << "a lifted finger hovers nothing";
    EXPECT_EQ(image->transitionTint(), button->colors.normalColor);
    // The group sits on the button's parent. The button's own interactable flag is not touched,
    // yet its state must follow the group at the next frame.
    CanvasGroup* group = root->AddComponent<CanvasGroup>();
    group->SetInteractable(false);
    Frames(1);
    EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Disabled);
    EXPECT_EQ(image->drawColor(), button->colors.disabledColor) << "white image times the disabled tint";
}

struct SliderCase {
    float min, max;
    bool whole;
    float set;
    float want;
};

TEST_F(ControlsTest, SliderClampsRoundsAndReportsChangesOnly) {
    // Whole numbers round to the nearest, with halves away from zero: 3.4 gives 3, 3.6 gives 4,
    // 9.5 gives 10. The case of -2.5 giving -3 is the one that tells this apart from rounding
    // halves up or to even, which would both give -2.
    const SliderCase cases[] = {
        {0, 1, false, 0.5f, 0.5f}, {0, 1, false, 2.0f, 1.0f},  {0, 1, false, -1.0f, 0.0f},
        {0, 10, true, 3.4f, 3.0f}, {0, 10, true, 3.6f, 4.0f},  {5, 10, false, 0.0f, 5.0f},
        {0, 10, true, 9.5f, 10.0f}, {-4, 4, true, -2.5f, -3.0f},
    };
    for (const SliderCase& c : cases) {
        Slider* slider = Box(root, "slider", {0, 0}, {200, 20})->AddComponent<Slider>();
        // The maximum goes first. A new slider runs from 0 to 1, as the pointer test below relies
        // on, so setting a minimum of 5 first would put it above the maximum.
        slider->SetMaxValue(c.max);
        slider->SetMinValue(c.min);
        slider->SetWholeNumbers(c.whole);
        std::vector<float> seen;
        // Added after the range is set, so changes made by the range setters are not counted.
        slider->onValueChanged.AddListener([&seen](float v) { seen.push_back(v); });
        slider->SetValue(c.set);
        slider->SetValue(c.set);
        EXPECT_EQ(slider->value(), c.want) << c.min << ".." << c.max << " set " << c.set;
        // At most one, not exactly one: if the clamped value is the one the slider already holds,
        // there is no change to report.
        EXPECT_LE(seen.size(), 1u) << "the same value twice reports once";
        engine.Destroy(slider->node());
    }
    Slider* slider = Box(root, "slider", {0, 0}, {200, 20})->AddComponent<Slider>();
    slider->SetMaxValue(10);
    slider->SetValue(8);
    std::vector<float> seen;
    slider->onValueChanged.AddListener([&seen](float v) { seen.push_back(v); });
    // The silent 9 must not appear in the list. The new maximum of 5 then pulls 9 down to 5, which
    // is reported, and (5 - 0) / (5 - 0) puts the slider at its full end.
    slider->SetValueWithoutNotify(9);
    slider->SetMaxValue(5);
    EXPECT_EQ(seen, (std::vector<float>{5.0f})) << "a smaller range pulls the value in and says so";
    EXPECT_EQ(slider->normalizedValue(), 1.0f);
}

TEST_F(ControlsTest, SliderFollowsThePointerAndMovesItsFillAndHandle) {
    Node* track = Box(root, "slider", {0, 0}, {200, 20});
    track->AddComponent<Image>();
    Slider* slider = track->AddComponent<Slider>();
    Node* area = track->AddChild("Fill Area");
    // The area covers the whole track, so the fill and the handle have the full 200 units to
    // travel.
    Place(area, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    slider->fillRect = Place(area->AddChild("Fill"), {{0, 0}, {0, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    slider->handleRect = Place(area->AddChild("Handle"), {{0, 0}, {0, 1}, {0.5f, 0.5f}, {0, 0}, {20, 0}});
    slider->handleRect->node()->AddComponent<Image>();
    std::vector<float> seen;
    slider->onValueChanged.AddListener([&seen](float v) { seen.push_back(v); });
    Input& in = Input::Get();
    in.PointerDown(Screen({-50, 0}));
    Frames(1);
    // The track runs from x -100 to 100, so a press at -50 is 50 of 200 units along, which is
    // 0.25.
    EXPECT_FLOAT_EQ(slider->value(), 0.25f) << "a press sets the value where it lands";
    in.PointerMove(Screen({60, 5}));
    Frames(1);
    // At x 60 the pointer is 160 of 200 units along, which is 0.8. The 5 units of vertical
    // movement do not matter.
    EXPECT_FLOAT_EQ(slider->value(), 0.8f) << "drags from the first move, no threshold";
    // Past the right end at 100, so the value stops at 1. Move and release arrive before the same
    // frame, and the final position must still count, with one report for it.
    in.PointerMove(Screen({300, 0}));
    in.PointerUp(Screen({300, 0}));
    Frames(2);
    EXPECT_EQ(slider->value(), 1.0f);
    EXPECT_EQ(seen, (std::vector<float>{0.25f, 0.8f, 1.0f}));
    EXPECT_EQ(slider->fillRect->canvasRect().width, 200.0f);
    EXPECT_EQ(slider->handleRect->canvasRect().center(), glm::vec2(100, 0));
    slider->SetValue(0.5f);
    // Half of the 200-unit track. Setting the value from code moves the fill just as dragging
    // does.
    EXPECT_EQ(slider->fillRect->canvasRect().width, 100.0f);
}

// Holds a dropdown with three options and records what it reports. A test that expects no choice
// checks that changes stays empty, and one that expects no click-through checks underClicks.
struct DropdownTest : ControlsTest {
    Node* under = nullptr;
    int underClicks = 0;
    Dropdown* dropdown = nullptr;
    Text* caption = nullptr;
    std::vector<int> changes;

    // The dropdown covers y 170 to 230 and the button y -20 to 180, so the open list, which hangs
    // from 170 down to -10, lies entirely over the button. A tap that falls through the list would
    // raise underClicks.
    void SetUp() override {
        // A button lies where the open list will appear, to show the list is on top of it.
        Button* b = ButtonBox(root, "under", {0, 80}, {300, 200});
        b->onClick.AddListener([this] { ++underClicks; });
        under = b->node();
        Node* n = Box(root, "language", {0, 200}, {300, 60});
        n->AddComponent<Image>();
        dropdown = n->AddComponent<Dropdown>();
        caption = n->AddChild("Label")->AddComponent<Text>();
        dropdown->captionText = caption;
        dropdown->AddOptions({"English", "Deutsch", "Tiếng Việt"});
        dropdown->onValueChanged.AddListener([this](int v) { changes.push_back(v); });
    }
};

TEST_F(DropdownTest, TappingAnOptionChoosesItAndCloses) {
    EXPECT_EQ(caption->text(), "English");
    Tap(Screen({0, 200}));
    ASSERT_TRUE(dropdown->IsExpanded());
    EXPECT_EQ(dropdown->listNode()->childCount(), 3);
    // Items hang below the dropdown, 60 units each: centres at y 140, 80, 20.
    std::vector<RaycastResult> hits = events.RaycastAll(Screen({0, 80}));
    ASSERT_FALSE(hits.empty());
    // The first hit is the topmost one. At y 80 the middle item, the button and more lie on top of
    // each other, and the item must win.
    EXPECT_EQ(hits.front().node->name(), "Item 1: Deutsch");
    Tap(Screen({0, 80}));
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(dropdown->value(), 1);
    EXPECT_EQ(caption->text(), "Deutsch");
    EXPECT_EQ(changes, (std::vector<int>{1}));
    EXPECT_EQ(underClicks, 0);
    // The list counts as closed at once, but its nodes are looked for after one more frame, when
    // the destroy has taken effect.
    Frames(1);
    EXPECT_EQ(root->FindChild("Blocker"), nullptr) << "the list and its blocker are destroyed";
}

TEST_F(DropdownTest, TappingElsewhereClosesWithoutChoosingOrClickingThrough) {
    Tap(Screen({0, 200}));
    ASSERT_TRUE(dropdown->IsExpanded());
    // Far below the list and the dropdown. The tap must close the list and leave the value at 0
    // without a report.
    Tap(Screen({0, -400}));
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(dropdown->value(), 0);
    EXPECT_TRUE(changes.empty());
    // The same point chose "Deutsch" in the test above while the list was open. Now it must reach
    // the button.
    Tap(Screen({0, 80}));
    EXPECT_EQ(underClicks, 1) << "closed, the button below is reachable again";
}

TEST_F(DropdownTest, ValueIsClampedToTheOptions) {
    dropdown->SetValue(7);
    // With three options the last index is 2, so 7 becomes 2 and the caption and the report both
    // use the clamped value.
    EXPECT_EQ(dropdown->value(), 2);
    EXPECT_EQ(caption->text(), "Tiếng Việt");
    dropdown->SetValueWithoutNotify(0);
    // Still just the one report from SetValue: going back to 0 was silent.
    EXPECT_EQ(changes, (std::vector<int>{2}));
    dropdown->ClearOptions();
    EXPECT_EQ(caption->text(), "");
    dropdown->SetInteractable(false);
    Tap(Screen({0, 200}));
    EXPECT_FALSE(dropdown->IsExpanded()) << "a disabled dropdown stays shut";
}

TEST_F(DropdownTest, AListThatWouldLeaveTheCanvasOpensAboveTheDropdown) {
    // 60 units from the canvas's bottom edge: three items of 60 do not fit below it.
    Node* n = Box(root, "low", {0, -580}, {300, 60});
    n->AddComponent<Image>();
    auto* low = n->AddComponent<Dropdown>();
    low->AddOptions({"one", "two", "three"});
    Tap(Screen({0, -580}));
    ASSERT_TRUE(low->IsExpanded());
    for (const auto& item : low->listNode()->children()) {
        const auto corners = RectTransform::Of(item.get())->GetWorldCorners();
        // World corners count y from the canvas's bottom, so 640 is added to a canvas y: the
        // dropdown's top edge at -550 becomes 90, with half a unit of tolerance. Corner 0 is the
        // lower left, corner 1 the upper left.
        EXPECT_GE(corners[0].y, 640.0f - 550.0f - 0.5f) << item->name() << " starts at the dropdown's top edge or above";
        EXPECT_LE(corners[1].y, 1280.0f) << item->name();
    }
    // In order downwards from the top: centres at y -370, -430, -490.
    Tap(Screen({0, -430}));
    EXPECT_FALSE(low->IsExpanded());
    // The second item from the top is still index 1, so opening upwards does not reverse the
    // order.
    EXPECT_EQ(low->value(), 1);
}

TEST_F(DropdownTest, ATemplateGivesTheListItsLook) {
    Node* templ = dropdown->node()->AddChild("Template");
    // The template hangs from the dropdown's bottom edge at y 170, is as wide as the dropdown, and
    // is 150 high.
    Place(templ, {{0, 0}, {1, 0}, {0.5f, 1}, {0, 0}, {0, 150}});
    templ->AddComponent<Image>();
    Node* content = templ->AddChild("Content");
    Place(content, {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 50}});
    Node* item = content->AddChild("Item");
    Place(item, {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 50}});
    item->AddComponent<Image>();
    item->AddChild("Item Label")->AddComponent<Text>()->raycastTarget = false;
    // The template stays in the tree as a hidden model. The list that opens is a separate node,
    // found through listNode().
    templ->SetActive(false);
    dropdown->listTemplate = RectTransform::Of(templ);
    Tap(Screen({0, 200}));
    ASSERT_TRUE(dropdown->IsExpanded());
    Node* list = dropdown->listNode();
    // The items are made beside the template's own item, so here they sit under "Content" and not
    // directly under the list as they do without a template.
    Node* shown = list->Find("Content/Item 2: Tiếng Việt");
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->GetComponentInChildren<Text>()->text(), "Tiếng Việt");
    // The content starts out 50 high for one item and must grow to 3 * 50 = 150 for three.
    EXPECT_EQ(RectTransform::Of(list->FindChild("Content"))->rect().height, 150.0f);
    // From the top at y 170, rows of 50 have their centres 25, 75 and 125 lower. The third is at y
    // 45, which is index 2.
    Tap(Screen({0, 170 - 125}));
    EXPECT_EQ(dropdown->value(), 2);
}

// A long list over a card opens in the middle of the canvas, wherever its dropdown sits, and
// marks the option already chosen.
TEST_F(DropdownTest, ACentredListOpensMidCanvasAndMarksTheChosenOption) {
    Node* n = Box(root, "right", {150, -300}, {200, 60});
    n->AddComponent<Image>();
    auto* side = n->AddComponent<Dropdown>();
    side->AddOptions({"one", "two", "three", "four"});
    // Set silently before the list is built, so the checkmark has to come from the current value
    // and not from a tap.
    side->SetValueWithoutNotify(2);
    Node* templ = n->AddChild("Template");
    // Placed from the dropdown's middle with an offset of (0, 300), the list would be centred at x
    // 150. With centreList on it must end up at x 0.
    Place(templ, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 300}, {320, 400}});
    templ->AddComponent<Image>();
    Node* item = templ->AddChild("Item");
    Place(item, {{0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, -50}, {300, 100}});
    item->AddComponent<Image>();
    item->AddChild("Item Label")->AddComponent<Text>()->raycastTarget = false;
    item->AddChild("Item Checkmark")->AddComponent<Image>()->raycastTarget = false;
    templ->SetActive(false);
    side->listTemplate = RectTransform::Of(templ);
    side->centreList = true;
    Tap(Screen({150, -300}));
    ASSERT_TRUE(side->IsExpanded());
    const Rect shown = RectTransform::Of(side->listNode())->canvasRect();
    EXPECT_NEAR(shown.center().x, 0.0f, 0.5f);
    EXPECT_NEAR(shown.center().y, 0.0f, 0.5f);
    // The checkmark must be active in row 2 and inactive in the other three, so the copies cannot
    // simply keep the template's state.
    for (int i = 0; i < 4; ++i) {
        Node* row =
            side->listNode()->FindChild("Item " + std::to_string(i) + ": " + side->options[std::size_t(i)].text);
        ASSERT_NE(row, nullptr) << i;
        EXPECT_EQ(row->FindChild("Item Checkmark")->activeSelf(), i == 2) << "row " << i;
    }
    // Rows from the list's top edge (canvas y 200) down: the second row's centre is at y 50.
    Tap(Screen({0, 50}));
    EXPECT_EQ(side->value(), 1);
}

TEST_F(ControlsTest, InstantiatedCopiesPointIntoThemselvesAndStartWithoutListeners) {
    // The template is a plain local node outside the scene, and its controls point at its own
    // children. A copy that kept those pointers would refer to the template's nodes, which are
    // gone when this function ends.
    Node templ("row");
    Place(&templ, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 100}});
    Image* face = templ.AddChild("face")->AddComponent<Image>();
    Button* button = templ.AddComponent<Button>();
    button->targetGraphic = face;
    button->onClick.AddListener([] {});
    ScrollRect* scroll = templ.AddComponent<ScrollRect>();
    scroll->content = RectTransform::Of(templ.AddChild("content"));
    // The viewport is the template's root itself, not a child, so the copy has to turn a pointer
    // to the root into a pointer to its own root.
    scroll->viewport = RectTransform::Of(&templ);
    Slider* slider = templ.AddChild("slider")->AddComponent<Slider>();
    slider->fillRect = RectTransform::Of(slider->node()->AddChild("fill"));
    slider->handleRect = RectTransform::Of(slider->node()->AddChild("handle"));
    Dropdown* dropdown = templ.AddChild("dropdown")->AddComponent<Dropdown>();
    dropdown->captionText = dropdown->node()->AddChild("label")->AddComponent<Text>();

    // From here each reference is compared with the node of the same name inside the copy,
    // covering the button, scroll area, slider and dropdown.
    Node* copy = scene.Instantiate(templ, root);
    auto* b = copy->GetComponent<Button>();
    EXPECT_EQ(b->targetGraphic.Get(), copy->FindChild("face")->GetComponent<Image>());
    EXPECT_EQ(b->onClick.listenerCount(), 0) << "listeners belong to the object they were added to";
    auto* s = copy->GetComponent<ScrollRect>();
    EXPECT_EQ(s->content->node(), copy->FindChild("content"));
    EXPECT_EQ(s->viewport->node(), copy);
    auto* sl = copy->FindChild("slider")->GetComponent<Slider>();
    // Two levels down: the slider sits on a child, and its fill and handle on children of that
    // child, so references must be carried over at any depth used here.
    EXPECT_EQ(sl->fillRect->node(), copy->Find("slider/fill"));
    EXPECT_EQ(sl->handleRect->node(), copy->Find("slider/handle"));
    auto* d = copy->FindChild("dropdown")->GetComponent<Dropdown>();
    EXPECT_EQ(d->captionText->node(), copy->Find("dropdown/label"));
}

// Native sizes are the registered Sprites' own: a sprite nobody registered has none, and asking
// for it is not a resource miss.
TEST_F(UIFixture, AnImageTakesItsNativeSizeFromTheRegisteredSprite) {
    auto sprite = std::make_shared<Sprite>();
    sprite->nativeSize = {96.0f, 48.0f};
    Resources::Register("UI/Test/badge", std::shared_ptr<const Sprite>(sprite));
    // Taken before the image asks for anything, so the comparison at the end covers both the known
    // and the unknown name.
    const std::int64_t misses = Resources::missCount();
    Image* image = ImageBox(root, "badge", {10, 20}, {30, 30});
    Node* n = image->node();
    image->sprite = "UI/Test/badge";
    ASSERT_TRUE(image->HasNativeSize());
    image->SetNativeSize();
    // The box was made 30 by 30. SetNativeSize() must replace that with the sprite's 96 by 48.
    EXPECT_EQ(RectTransform::Of(n)->sizeDelta(), glm::vec2(96.0f, 48.0f));
    image->sprite = "UI/Test/unknown";
    EXPECT_FALSE(image->HasNativeSize());
    EXPECT_EQ(Resources::missCount(), misses);
    // The registry is shared by the whole program, so the entry is taken out again to keep it from
    // reaching other tests.
    Resources::Unregister("UI/Test/badge");
}

}  // namespace
}  // namespace wm::test
