// ScrollRect through drags and frames: elastic return against unrestricted and clamped movement,
// coasting that decays, StopMovement, normalized position, and taps on rows inside it.
#include <gtest/gtest.h>

#include "UIFixture.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"

namespace wm::test {
namespace {

// A 300 x 300 vertical list view at the canvas centre; its content, 900 tall, starts top-aligned.
struct ScrollRectTest : UIFixture {
    ScrollRect* view = nullptr;
    RectTransform* content = nullptr;

    void SetUp() override {
        EventSystem::current();
        Node* n = Box(root, "scroll", {0, 0}, {300, 300});
        n->AddComponent<Image>();
        n->AddComponent<RectMask2D>();
        view = n->AddComponent<ScrollRect>();
        view->horizontal = false;
        content = Place(n->AddChild("content"), {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 900}});
        view->content = content;
    }
    float y() const { return content->anchoredPosition().y; }
    // Drag with the pointer held still for a frame before release, so no fling is left.
    void SlowDrag(glm::vec2 from, glm::vec2 to) {
        Input& in = Input::Get();
        in.PointerDown(from);
        Frames(1);
        for (int i = 1; i <= 10; ++i) {
            in.PointerMove(from + (to - from) * (float(i) / 10.0f));
            Frames(1);
        }
        Frames(30);
        in.PointerUp(to);
        Frames(1);
    }
};

TEST_F(ScrollRectTest, DraggingMovesTheContentWithThePointer) {
    view->inertia = false;
    SlowDrag(Screen({0, 0}), Screen({0, 200}));
    // The drag starts at the first move past the threshold (20 units up) and follows from there.
    EXPECT_NEAR(y(), 180.0f, 0.01f);
    EXPECT_NEAR(view->verticalNormalizedPosition(), 1.0f - 180.0f / 600.0f, 1e-4f);
}

TEST_F(ScrollRectTest, ElasticContentSpringsBackUnrestrictedStaysAndClampedStops) {
    struct Case {
        ScrollRect::MovementType type;
        float whileHeldBelow, whileHeldAbove;  // bounds of y just before release
        float settled;
    };
    const Case cases[] = {
        {ScrollRect::MovementType::Elastic, -89.0f, -1.0f, 0.0f},
        {ScrollRect::MovementType::Unrestricted, -90.01f, -89.99f, -90.0f},
        {ScrollRect::MovementType::Clamped, -0.01f, 0.01f, 0.0f},
    };
    for (const Case& c : cases) {
        view->movementType = c.type;
        view->inertia = false;
        Input& in = Input::Get();
        in.PointerDown(Screen({0, 0}));
        Frames(1);
        for (int i = 1; i <= 10; ++i) {
            in.PointerMove(Screen({0, -10.0f * float(i)}));  // the drag starts after 10, so 90 units of pull
            Frames(1);
        }
        float held = y();
        EXPECT_GT(held, c.whileHeldBelow) << int(c.type);
        EXPECT_LT(held, c.whileHeldAbove) << int(c.type) << ": elastic gives less than the pull";
        in.PointerUp(Screen({0, -100}));
        Frames(90);
        EXPECT_NEAR(y(), c.settled, 0.5f) << int(c.type);
        content->SetAnchoredPosition({0, 0});
        Frames(1);
    }
}

TEST_F(ScrollRectTest, CoastingSlowsByTheDecelerationRateAndStopMovementHalts) {
    view->movementType = ScrollRect::MovementType::Unrestricted;
    view->SetVelocity({0, 500});
    Frames(60);
    EXPECT_NEAR(view->velocity().y, 500.0f * view->decelerationRate, 1.0f) << "speed left after one second";
    float moved = y();
    EXPECT_GT(moved, 200.0f);
    Frames(1);
    EXPECT_GT(y(), moved) << "still coasting";
    view->StopMovement();
    float stopped = y();
    Frames(10);
    EXPECT_EQ(view->velocity(), glm::vec2(0));
    EXPECT_EQ(y(), stopped);
}

TEST_F(ScrollRectTest, AFlingKeepsGoingAfterReleaseAndComesToRest) {
    Drag(Screen({0, -100}), Screen({0, 100}), 4);  // 50 units a frame
    float released = y();
    EXPECT_GT(view->velocity().y, 500.0f);
    Frames(10);
    EXPECT_GT(y(), released);
    Frames(600);
    EXPECT_EQ(view->velocity(), glm::vec2(0));
    EXPECT_NEAR(y(), 600.0f, 0.5f) << "an elastic view comes to rest at its far end";
}

TEST_F(ScrollRectTest, NormalizedPositionAndItsEvent) {
    std::vector<float> seen;
    view->onValueChanged.AddListener([&seen](glm::vec2 v) { seen.push_back(v.y); });
    Frames(1);
    EXPECT_EQ(view->verticalNormalizedPosition(), 1.0f) << "1 is the top";
    view->SetVerticalNormalizedPosition(0.0f);
    EXPECT_NEAR(y(), 600.0f, 1e-3f);
    Frames(1);
    view->SetNormalizedPosition({0.0f, 0.5f});
    EXPECT_NEAR(y(), 300.0f, 1e-3f);
    Frames(1);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_NEAR(seen[0], 0.0f, 1e-4f);
    EXPECT_NEAR(seen[1], 0.5f, 1e-4f);
}

TEST_F(ScrollRectTest, RowsCanBeTappedButDraggingOnThemScrolls) {
    int clicks = 0;
    Button* row = ButtonBox(content->node(), "row", {0, 0}, {300, 100});
    Place(row->node(), {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 100}});  // the first row, at the view's top
    row->onClick.AddListener([&clicks] { ++clicks; });
    Tap(Screen({0, 100}));
    EXPECT_EQ(clicks, 1);
    view->inertia = false;
    SlowDrag(Screen({0, 100}), Screen({0, 140}));
    EXPECT_EQ(clicks, 1) << "the view took the drag";
    EXPECT_NEAR(y(), 28.0f, 0.01f) << "from the third 4-unit step, past the 10 pixel threshold";
    EXPECT_FALSE(row->isPointerDown()) << "the row's press was let go when the drag began";
    // The row, scrolled above the viewport to 300..400, is masked: a tap there reaches nothing.
    content->SetAnchoredPosition({0, 250});
    Frames(1);
    EXPECT_TRUE(EventSystem::current().RaycastAll(Screen({0, 350})).empty());
}

}  // namespace
}  // namespace wm::test
