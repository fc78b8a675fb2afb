// RectTransform under canvas scaling: anchor layout, pivots, parent resizes, outside moves,
// copies, and screen changes between frames.
#include <gtest/gtest.h>

#include "UIFixture.h"

namespace wm::test {
namespace {

// Compares two rects edge by edge within 0.01, enough for values such as 100 times the square root
// of 2, and labels a failure with the case. The tests use it on the same RectTransform in several
// spaces: rect() around the node's own pivot, canvasRect() in canvas units from the centre, and
// screenRect() in pixels from the bottom-left corner. A changed screen size or match value is
// followed by a stepped frame before it is checked. Changes to anchors, sizes and parents are read
// back without one.
void ExpectRect(const Rect& got, const Rect& want, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, 0.01f) << what;
    EXPECT_NEAR(got.y, want.y, 0.01f) << what;
    EXPECT_NEAR(got.width, want.width, 0.01f) << what;
    EXPECT_NEAR(got.height, want.height, 0.01f) << what;
}

// A screen, a match value and a placement with the pixel rect they must give. Match 0 scales by
// width, 1 by height, and values between blend the two.
struct LayoutCase {
    const char* name;
    int screenWidth, screenHeight;
    float match;
    RectSpec spec;
    Rect screen;  // expected, pixels from the bottom-left corner
};

// Expected rects worked out by hand: canvas size = screen / scale, origin at the screen centre.
const LayoutCase kLayoutCases[] = {
    {"centred point at scale 1", 720, 1280, 0.0f, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}},
     {310, 615, 100, 50}},
    {"top-left corner at scale 1.5", 1080, 1920, 0.0f, {{0, 1}, {0, 1}, {0, 1}, {10, -20}, {100, 50}},
     {15, 1815, 150, 75}},
    {"stretched with a 20 unit margin", 1080, 1920, 0.0f, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40}},
     {30, 30, 1020, 1860}},
    {"bottom bar matching height", 1440, 1280, 1.0f, {{0, 0}, {1, 0}, {0.5f, 0}, {0, 20}, {0, 100}},
     {0, 20, 1440, 100}},
    {"right edge matching width on a wide screen", 1440, 1280, 0.0f,
     {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-10, 0}, {200, 100}}, {1020, 540, 400, 200}},
    {"bottom-left pivot halfway between width and height", 1440, 1280, 0.5f,
     {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {100, 100}}, {720, 640, 141.421f, 141.421f}},
};

struct RectLayoutTest : UIFixture {};

// The reference size is 720 x 1280. A 1440 x 1280 screen has scale 2 by width and 1 by height; at
// match 0.5 that is sqrt(2 * 1), so 100 units become 141.421 pixels. For the top-left case at
// scale 1.5, x is 10 * 1.5 = 15 and y is 1920 - 30 - 75 = 1815.
TEST_F(RectLayoutTest, AnchorsPivotAndSizeUnderCanvasScaling) {
    for (const LayoutCase& c : kLayoutCases) {
        engine.screenWidth = c.screenWidth;
        engine.screenHeight = c.screenHeight;
        canvas->matchWidthOrHeight = c.match;
        Node* n = root->AddChild(c.name);
        RectTransform* rt = Place(n, c.spec);
        engine.StepFixed();
        ExpectRect(rt->screenRect(), c.screen, c.name);
        glm::vec3 pivot = n->position();
        // The pivot as a fraction of the expected rect: for the top-left case (15, 1815) + (0, 1)
        // * (150, 75) = (15, 1890).
        glm::vec2 wantPivot = c.screen.min() + c.spec.pivot * c.screen.size();
        EXPECT_NEAR(pivot.x, wantPivot.x, 0.01f) << c.name << ": the node sits at the pivot";
        EXPECT_NEAR(pivot.y, wantPivot.y, 0.01f) << c.name;
        engine.Destroy(n);
    }
}

// At scale 1.5 the canvas still measures 720 x 1280 units. The child's left edge is -360 + 10 =
// -350, and its top is 640 - 20 = 620, so its bottom is 570.
TEST_F(RectLayoutTest, CanvasSpaceIsCanvasUnitsFromTheCentre) {
    engine.screenWidth = 1080;
    engine.screenHeight = 1920;
    engine.StepFixed();
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.5f);
    ExpectRect(canvas->rectTransform()->rect(), {-360, -640, 720, 1280}, "canvas rect");
    RectTransform* rt = Place(root->AddChild("corner"), {{0, 1}, {0, 1}, {0, 1}, {10, -20}, {100, 50}});
    ExpectRect(rt->canvasRect(), {-350, 570, 100, 50}, "canvas rect of a child");
    EXPECT_EQ(canvas->ScreenToCanvasPoint({540, 960}), glm::vec2(0, 0));
    EXPECT_EQ(canvas->CanvasToScreenPoint({-360, -640}), glm::vec2(0, 0));
}

// The bar is 100 units high at the top edge: y is 1280 - 100 = 1180 at first. At scale 2 it is 200
// pixels high and starts at 2560 - 200 = 2360.
TEST_F(RectLayoutTest, AScreenChangeBetweenFramesRescalesTheCanvas) {
    RectTransform* bar = Place(root->AddChild("bar"), {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 100}});
    ExpectRect(bar->screenRect(), {0, 1180, 720, 100}, "before");
    engine.screenWidth = 1440;
    engine.screenHeight = 2560;
    engine.StepFixed();
    ExpectRect(bar->screenRect(), {0, 2360, 1440, 200}, "after the window doubled");
}

// The close button's pivot is its top-right corner, 10 units in from the panel's. A panel 400 wide
// puts it at x 200 - 10 = 190, one 600 wide at 290, while its anchored position stays the same.
TEST_F(RectLayoutTest, ChildrenFollowAParentResizeAtOnce) {
    Node* panel = Box(root, "panel", {0, 0}, {400, 300});
    Node* close = panel->AddChild("close");
    Place(close, {{1, 1}, {1, 1}, {1, 1}, {-10, -10}, {50, 50}});
    Node* fill = panel->AddChild("fill");
    RectTransform* fillRect = Place(fill, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}});
    EXPECT_EQ(glm::vec2(close->position()), Screen({190, 140}));
    RectTransform::Of(panel)->SetSizeDelta({600, 300});
    EXPECT_EQ(glm::vec2(close->position()), Screen({290, 140})) << "no frame needed";
    EXPECT_EQ(fillRect->rect().width, 580.0f);
    EXPECT_EQ(RectTransform::Of(close)->anchoredPosition(), glm::vec2(-10, -10));
}

// Local positions count from the panel's centre and anchored ones from its top-right corner at
// (200, 150), so (150, 100) reads back as (-50, -50). After the resize the corner is (250, 200)
// and the badge moves to (200, 150) to keep that distance.
TEST_F(RectLayoutTest, MovingTheNodeDirectlyIsReadBackAsAnchoredPosition) {
    Node* panel = Box(root, "panel", {0, 0}, {400, 300});
    Node* badge = panel->AddChild("badge");
    RectTransform* rt = Place(badge, {{1, 1}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {40, 40}});
    badge->SetLocalPosition({150, 100, 0});  // what a move tween does
    EXPECT_EQ(rt->anchoredPosition(), glm::vec2(-50, -50));
    RectTransform::Of(panel)->SetSizeDelta({500, 400});
    EXPECT_EQ(glm::vec2(badge->localPosition()), glm::vec2(200, 150)) << "stays 50 units in from the corner";
    badge->SetPosition({Screen({0, 0}), 0});
    EXPECT_EQ(rt->anchoredPosition(), glm::vec2(-250, -200));
}

// The template is placed while it has no parent, so anchors and offsets have to survive until the
// copy gets one. The panel's top-left corner is (-100, 250); 10 in and 10 down puts the 30 high
// row at x -90 with its bottom at 240 - 30 = 210.
TEST_F(RectLayoutTest, ACopyKeepsItsPlacementInItsNewParent) {
    Node templ("row");
    RectTransform* t = Place(&templ, {{0, 1}, {0, 1}, {0, 1}, {10, -10}, {80, 30}});
    Node* label = templ.AddChild("label");
    Place(label, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    EXPECT_EQ(t->anchoredPosition(), glm::vec2(10, -10));
    Node* panel = Box(root, "panel", {100, 100}, {400, 300});
    Node* copy = scene.Instantiate(templ, panel);
    ExpectRect(RectTransform::Of(copy)->canvasRect(), {-90, 210, 80, 30}, "row at the panel's top-left");
    ExpectRect(RectTransform::Of(copy->FindChild("label"))->canvasRect(), {-90, 210, 80, 30}, "label fills the row");
}

// With false the offset (5, 5) is kept and measured from the new parent's corner at (100, -100),
// giving (105, -95). With true the rect stays put and the offset is worked out again from the
// corner at (-300, -100), giving (405, 5).
TEST_F(RectLayoutTest, AReparentedNodeKeepsItsAnchoredPositionOrItsPlace) {
    Node* left = Box(root, "left", {-200, 0}, {200, 200});
    Node* right = Box(root, "right", {200, 0}, {200, 200});
    Node* item = left->AddChild("item");
    RectTransform* rt = Place(item, {{0, 0}, {0, 0}, {0, 0}, {5, 5}, {20, 20}});
    item->SetParent(right, false);
    ExpectRect(rt->canvasRect(), {105, -95, 20, 20}, "same anchored position in the new parent");
    item->SetParent(left, true);
    ExpectRect(rt->canvasRect(), {105, -95, 20, 20}, "worldPositionStays keeps it in place");
    EXPECT_EQ(rt->anchoredPosition(), glm::vec2(405, 5));
}

TEST_F(RectLayoutTest, OffsetsAndEdgeInsets) {
    Node* panel = Box(root, "panel", {0, 0}, {400, 300});
    RectTransform* rt = Place(panel->AddChild("inner"), {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    rt->SetOffsetMin({10, 20});
    rt->SetOffsetMax({-30, -40});
    // The insets leave 400 - 10 - 30 = 360 by 300 - 20 - 40 = 240. rect() is measured from the
    // centre pivot, hence -180 and -120.
    ExpectRect(rt->rect(), {-180, -120, 360, 240}, "insets from each edge");
    EXPECT_EQ(rt->offsetMin(), glm::vec2(10, 20));
    EXPECT_EQ(rt->offsetMax(), glm::vec2(-30, -40));
    // Changes only the vertical axis: the top is 150 - 5 = 145 and the bottom 95, while the left
    // edge and width stay as the offsets set them.
    rt->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 5, 50);
    ExpectRect(rt->canvasRect(), {-190, 95, 360, 50}, "pinned 5 below the top edge");
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
    EXPECT_EQ(rt->rect().width, 100.0f);
}

// The box reaches 100 sideways and 50 up. A quarter turn swaps these, so (90, 0) falls outside and
// (0, 90) inside. At half scale it reaches only 50 sideways, and the point (40, 20) maps back to
// (80, 40) in the box's own units.
TEST_F(RectLayoutTest, PointsInRectsFollowRotationAndScale) {
    Node* box = Box(root, "box", {0, 0}, {200, 100});
    RectTransform* rt = RectTransform::Of(box);
    EXPECT_TRUE(rt->ContainsScreenPoint(Screen({90, 0})));
    box->SetLocalEulerAngles({0, 0, 90});
    EXPECT_FALSE(rt->ContainsScreenPoint(Screen({90, 0})));
    EXPECT_TRUE(rt->ContainsScreenPoint(Screen({0, 90})));
    box->SetLocalEulerAngles({0, 0, 0});
    box->SetLocalScale({0.5f, 0.5f, 1});
    EXPECT_FALSE(rt->ContainsScreenPoint(Screen({90, 0})));
    EXPECT_EQ(rt->ScreenPointToLocalPoint(Screen({40, 20})), glm::vec2(80, 40));
}

// Counts the size-change notices its node's rect sends.
class SizeProbe : public UIBehaviour {
    WM_COMPONENT(SizeProbe)
public:
    int calls = 0;
    glm::vec2 lastSize{0.0f};
    void OnRectTransformDimensionsChange() override {
        ++calls;
        // Reads the rect from inside the notice, so the new size must already be in place when the
        // notice is sent.
        lastSize = rectTransform()->rect().size();
    }
};

TEST_F(RectLayoutTest, ComponentsHearOfSizeChangesOnlyWhenTheSizeChanges) {
    Node* parent = Box(root, "parent", {0, 0}, {200, 100});
    Node* child = parent->AddChild("child");
    Place(child, {{0, 0}, {1, 1}, glm::vec2(0.5f), {0, 0}, {0, 0}});
    auto* probe = child->AddComponent<SizeProbe>();
    // Reading the rect settles the layout first, so a notice from the setup is not counted against
    // the moves below.
    child->GetComponent<RectTransform>()->rect();
    int start = probe->calls;

    parent->GetComponent<RectTransform>()->SetAnchoredPosition({30, 40});
    child->SetLocalPosition({5, 5, 0});
    child->GetComponent<RectTransform>()->rect();
    EXPECT_EQ(probe->calls, start) << "moves are not size changes";

    parent->GetComponent<RectTransform>()->SetSizeDelta({300, 100});
    EXPECT_EQ(probe->calls, start + 1) << "a stretched child resizes with its parent, at once";
    EXPECT_EQ(probe->lastSize, glm::vec2(300, 100));
    // The child is stretched, so its size delta adds to the parent's width: 300 - 20 = 280.
    child->GetComponent<RectTransform>()->SetSizeDelta({-20, 0});
    EXPECT_EQ(probe->calls, start + 2);
    EXPECT_EQ(probe->lastSize, glm::vec2(280, 100));
}

}  // namespace
}  // namespace wm::test
