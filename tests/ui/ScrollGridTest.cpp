// The scroll grids through real drags and frames: the carousel's scale, report, coasting, glide and limits,
// the plain grids' content sizes, the endless picture carousel and the slider knob.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/tween/TweenManager.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIFixture.h"
#include "ui/EasyAutoGrid.h"
#include "ui/EasyAutoGridLoop.h"
#include "ui/EasyAutoGridNormal.h"
#include "ui/EasyAutoGridNormal2.h"
#include "ui/EventTriggerListener.h"
#include "ui/ImageSlider.h"

namespace wm::test {
namespace {

// A scroll view of `view` size at the canvas centre with `items` cells in its content's grid.
struct GridWorld : UIFixture {
    Node* view = nullptr;
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;

    void SetUp() override {
        EventSystem::current();
        TweenManager::Get();
    }
    void Build(glm::vec2 viewSize, int items, glm::vec2 cell, glm::vec2 spacing = glm::vec2(0.0f)) {
        view = Box(root, "view", {0, 0}, viewSize);
        view->AddComponent<Image>();
        scroll = view->AddComponent<ScrollRect>();
        content = RectTransform::Of(Box(view, "content", {0, 0}, viewSize));
        scroll->content = content;
        auto* grid = content->node()->AddComponent<GridLayoutGroup>();
        grid->cellSize = cell;
        grid->spacing = spacing;
        for (int i = 0; i < items; ++i)
            Box(content->node(), "item" + std::to_string(i), {0, 0}, cell)->AddComponent<Image>();
    }
    float x() const { return content->anchoredPosition().x; }
};

// Five 300-wide items in a 600 x 300 carousel: item i sits at x = 300 i - 300 in the content, so a content
// x of 300 - item x centres it (item 2 at x 0, item 0 at x 600).
struct CarouselTest : GridWorld {
    EasyAutoGrid* carousel = nullptr;
    std::vector<int> reported;

    void Make(int items) {
        Build({600, 300}, items, {300, 200});
        carousel = view->AddComponent<EasyAutoGrid>();
        carousel->Init([this](int i) { reported.push_back(i); });
    }
    float Scale(int i) const { return carousel->trans[i]->node()->localScale().x; }
    float ItemX(int i) const { return carousel->trans[i]->anchoredPosition().x; }
    // Distance of the view's centre from item i, canvas units.
    float OffCentre(int i) const { return (300.0f - x()) - ItemX(i); }
};

TEST_F(CarouselTest, ItemsShrinkPointSixPerViewportAndEachNewCentreIsReportedOnce) {
    Make(5);
    carousel->MoveToIndexHorizontal(0, true);
    Frames(1);
    EXPECT_NEAR(Scale(0), 1.0f, 1e-5f);
    EXPECT_NEAR(Scale(2), 0.6f, 1e-5f);   // one viewport away
    EXPECT_NEAR(Scale(4), 0.36f, 1e-5f);  // two
    EXPECT_TRUE(reported.empty()) << "item 0 was already the one reported";
    carousel->MoveToIndexHorizontal(3, true);
    Frames(5);
    carousel->MoveToIndexHorizontal(1, true);
    Frames(5);
    EXPECT_EQ(reported, (std::vector<int>{3, 1}));
    EXPECT_EQ(carousel->curIndex, 1);
    // The report threshold: 0.92 is passed about 0.163 viewports from the centre.
    EXPECT_GT(carousel->ScaleAt(0.16f * 600.0f), EasyAutoGrid::kCentreScale);
    EXPECT_LT(carousel->ScaleAt(0.17f * 600.0f), EasyAutoGrid::kCentreScale);
}

TEST_F(CarouselTest, AFlingCoastsWhileFastThenGlidesToTheReportedItem) {
    Make(11);  // item 5 centred at x 0; the ends at x +-1500
    Frames(1);
    Input& in = Input::Get();
    const glm::vec2 from = Screen({200, 0});
    in.PointerDown(from);
    Frames(1);
    for (int i = 1; i <= 8; ++i) {
        in.PointerMove(from - glm::vec2(25.0f * float(i), 0.0f));
        Frames(1);
    }
    in.PointerUp(from - glm::vec2(200.0f, 0.0f));
    Frames(1);
    ASSERT_GE(std::abs(scroll->velocity().x), EasyAutoGrid::kCoastSpeed) << "the fling was too slow to test";
    int coasting = 0, gliding = 0;
    float last = x();
    for (int f = 0; f < 600; ++f) {
        const bool fast = std::abs(scroll->velocity().x) >= EasyAutoGrid::kCoastSpeed;
        Frames(1);
        const float moved = std::abs(x() - last);
        last = x();
        if (fast && moved > 5.01f) ++coasting;
        if (!fast && moved > 0.0f) {
            ++gliding;
            EXPECT_LE(moved, 5.01f) << "a glide step is 300 x 1/60";
        }
        ASSERT_LE(x(), 1500.01f);
        ASSERT_GE(x(), -1500.01f);
    }
    EXPECT_GT(coasting, 5);
    EXPECT_GT(gliding, 0);
    EXPECT_EQ(scroll->velocity().x, 0.0f);
    EXPECT_LT(std::abs(OffCentre(carousel->curIndex)), EasyAutoGrid::kCentred);
    EXPECT_GT(carousel->curIndex, 5) << "dragged left, a later item comes to the middle";
    ASSERT_FALSE(reported.empty());
    EXPECT_EQ(reported.back(), carousel->curIndex);
}

TEST_F(CarouselTest, DraggingPastTheFirstItemStopsAtItWithoutOvershoot) {
    Make(3);  // items at x -150, 150, 450 would not fit; three 300 items: item 1
              // centred at 0
    Frames(1);
    Input& in = Input::Get();
    const glm::vec2 from = Screen({-200, 0});
    in.PointerDown(from);
    Frames(1);
    float most = -1e9f;
    for (int i = 1; i <= 20; ++i) {
        in.PointerMove(from + glm::vec2(40.0f * float(i), 0.0f));
        Frames(1);
        most = std::max(most, x());
    }
    in.PointerUp(from + glm::vec2(800.0f, 0.0f));
    for (int f = 0; f < 120; ++f) {
        Frames(1);
        most = std::max(most, x());
    }
    const float atFirst = 300.0f - ItemX(0);
    EXPECT_LE(most, atFirst + 0.01f);
    EXPECT_NEAR(x(), atFirst, 0.01f);
    EXPECT_EQ(carousel->curIndex, 0);
}

TEST_F(CarouselTest, TheSlideEndsOnTheItemAndReportsItOnTheWay) {
    Make(5);
    carousel->MoveToIndexHorizontal(0, true);
    Frames(1);
    carousel->MoveToIndexHorizontal(4, false);
    Frames(45);  // 0.5 s and a few frames
    EXPECT_NEAR(OffCentre(4), 0.0f, 0.01f);
    EXPECT_EQ(reported, (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(CarouselTest, AVerticalMoveCentresTheItemAsTheFrameStepDoes) {
    Build({300, 600}, 5, {200, 300});
    carousel = view->AddComponent<EasyAutoGrid>();
    carousel->dir = Direction::Vertical;
    carousel->Init([this](int i) { reported.push_back(i); });
    carousel->MoveToIndexVertical(3);
    const float y = content->anchoredPosition().y;
    Frames(3);
    // The frame step's centre, -0.5 x 600 - content y, is item 3: scale 1, nothing to glide.
    const float centre = -300.0f - content->anchoredPosition().y;
    EXPECT_NEAR(centre, carousel->trans[3]->anchoredPosition().y, 0.01f);
    EXPECT_NEAR(content->anchoredPosition().y, y, 0.01f);
    EXPECT_NEAR(carousel->trans[3]->node()->localScale().y, 1.0f, 1e-5f);
    EXPECT_TRUE(reported.empty()) << "the move sets the index first, so it is not reported";
}

// The plain grids size their content by lines of the grid, at least the viewport.
TEST_F(GridWorld, PlainGridsSizeTheirContentByLines) {
    struct Case {
        bool second;
        Direction dir;
        int items, count;
        float length;  // along the scrolling axis
    };
    // Cells 100 with spacing 10, a 300 x 300 view.
    const Case cases[] = {
        {false, Direction::Vertical, 7, 3, 330.0f},  // 3 lines, not 7 items
        {false, Direction::Horizontal, 9, 3, 330.0f},
        {false, Direction::Vertical, 2, 3, 300.0f},  // never shorter than the view
        {true, Direction::Vertical, 7, 3, 330.0f},
        {true, Direction::Horizontal, 7, 3, 330.0f},
        {true, Direction::Vertical, 12, 2, 660.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.second ? "Normal2 " : "Normal ") + std::to_string(c.items) + "/" +
                     std::to_string(c.count));
        Build({300, 300}, c.items, {100, 100}, {10, 10});
        const int axis = c.dir == Direction::Horizontal ? 0 : 1;
        if (c.second) {
            auto* g = view->AddComponent<EasyAutoGridNormal2>();
            g->dir = c.dir;
            g->fixedCount = c.count;
            g->Init();
        } else {
            auto* g = view->AddComponent<EasyAutoGridNormal>();
            g->dir = c.dir;
            g->fixedRowCount = c.count;
            g->Init();
        }
        EXPECT_NEAR(content->rect().size()[axis], c.length, 0.01f);
        EXPECT_NEAR(content->rect().size()[1 - axis], 300.0f, 0.01f);
        engine.Destroy(view);
        Frames(1);
    }
}

TEST_F(GridWorld, AListStartsAtItsTopAndJumpsToAnItem) {
    Build({300, 300}, 10, {280, 100}, {0, 10});
    auto* list = view->AddComponent<EasyAutoGridNormal2>();
    list->dir = Direction::Vertical;
    list->fixedCount = 1;
    Frames(1);  // Init when first active
    ASSERT_EQ(list->trans.size(), 10u);
    // The first row's top at the view's top.
    EXPECT_NEAR(content->anchoredPosition().y, 0.0f, 0.01f);
    EXPECT_NEAR(list->trans[0]->anchoredPosition().y, -50.0f, 0.01f);
    list->MoveToIndex(5);
    // Row 5 (centre 5 x 110 + 50 below the top) at the view's centre.
    EXPECT_NEAR(content->anchoredPosition().y, -150.0f + 600.0f, 0.01f);
}

// The endless carousel: three 300-wide slots over three pictures.
struct LoopTest : GridWorld {
    EasyAutoGridLoop* loop = nullptr;
    void SetUp() override {
        GridWorld::SetUp();
        Node* n = Box(root, "loop", {0, 0}, {300, 200});
        loop = n->AddComponent<EasyAutoGridLoop>();
        loop->itemsLoop = {"UI/Icon/gold", "UI/Icon/smile", "UI/Icon/diamond"};
        Frames(1);
    }
    // A slow drag of `dx` canvas units across the middle, then time to settle.
    int Swipe(float dx) {
        Drag(Screen({-dx * 0.5f, 0}), Screen({dx * 0.5f, 0}), 12);
        Frames(90);
        return loop->Shown();
    }
};

TEST_F(LoopTest, PicturesCycleWithoutEndInBothDirections) {
    ASSERT_EQ(loop->loopImages.size(), 3u);
    EXPECT_EQ(loop->Shown(), 0);
    EXPECT_EQ(loop->loopImages[0]->imageIndex, 2);
    EXPECT_EQ(loop->loopImages[2]->imageIndex, 1);
    std::vector<int> left, right;
    for (int i = 0; i < 4; ++i) left.push_back(Swipe(-260.0f));
    EXPECT_EQ(left, (std::vector<int>{1, 2, 0, 1}));
    for (int i = 0; i < 4; ++i) right.push_back(Swipe(260.0f));
    EXPECT_EQ(right, (std::vector<int>{0, 2, 1, 0}));
    // Resting exactly one slot apart.
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(RectTransform::Of(loop->loopImages[i]->node())->anchoredPosition().x, 300.0f * float(i - 1), 0.01f);
    // A short swipe springs back to the same picture.
    EXPECT_EQ(Swipe(-100.0f), 0);
}

TEST_F(LoopTest, FewerThanThreePicturesBuildNothing) {
    Node* n = Box(root, "short", {0, 300}, {300, 200});
    auto* two = n->AddComponent<EasyAutoGridLoop>();
    two->itemsLoop = {"UI/Icon/gold", "UI/Icon/smile"};
    Frames(1);
    EXPECT_TRUE(two->loopImages.empty());
    EXPECT_EQ(n->children().size(), 0u);
}

// A knob 100 wide in a 500-wide track placed off the canvas centre.
TEST_F(GridWorld, TheSliderKnobFollowsTheFingerWithinItsTrack) {
    Node* track = Box(root, "track", {120, -200}, {500, 60});
    Node* knob = Box(track, "knob", {0, 0}, {100, 60});
    knob->AddComponent<Image>();
    auto* slider = knob->AddComponent<ImageSlider>();
    Frames(1);
    EXPECT_NEAR(slider->xMax, 200.0f, 1e-4f);
    struct Case {
        float to;     // pointer x from the track's centre
        float knobX;  // where the knob ends
    };
    const Case cases[] = {{60.0f, 60.0f}, {900.0f, 200.0f}, {-900.0f, -200.0f}, {-35.0f, -35.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        const float at = RectTransform::Of(knob)->anchoredPosition().x;
        Drag(Screen({120.0f + at, -200.0f}), Screen({120.0f + c.to, -200.0f}), 10);
        EXPECT_NEAR(RectTransform::Of(knob)->anchoredPosition().x, c.knobX, 0.01f);
        EXPECT_NEAR(knob->localPosition().y, 0.0f, 0.01f);
    }
}

TEST_F(GridWorld, TheListenerTellsEachDelegateTheObject) {
    Node* n = Box(root, "pad", {0, 0}, {200, 200});
    n->AddComponent<Image>();
    EventTriggerListener* listener = EventTriggerListener::Get(n);
    EXPECT_EQ(EventTriggerListener::Get(n), listener) << "one relay per object";
    EXPECT_EQ(EventTriggerListener::Get(nullptr), nullptr);
    std::vector<std::string> seen;
    auto note = [&seen](const char* what) {
        return
            [&seen, what](Node* go, const PointerEventData&) { seen.push_back(std::string(what) + ":" + go->name()); };
    };
    listener->onDown = note("down");
    listener->onUp = note("up");
    listener->onClick = note("click");
    listener->onDragStart = note("start");
    listener->onDrag = note("drag");
    listener->onEndDrag = note("end");
    Tap(Screen({0, 0}));
    EXPECT_EQ(seen, (std::vector<std::string>{"down:pad", "up:pad", "click:pad"}));
    seen.clear();
    Drag(Screen({0, 0}), Screen({0, 80}), 4);
    ASSERT_GE(seen.size(), 4u);
    EXPECT_EQ(seen.front(), "down:pad");
    EXPECT_NE(std::find(seen.begin(), seen.end(), "start:pad"), seen.end());
    EXPECT_NE(std::find(seen.begin(), seen.end(), "drag:pad"), seen.end());
    EXPECT_NE(std::find(seen.begin(), seen.end(), "end:pad"), seen.end());
    EXPECT_EQ(std::find(seen.begin(), seen.end(), "click:pad"), seen.end()) << "a drag is no click";
}

}  // namespace
}  // namespace wm::test
