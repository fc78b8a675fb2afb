// The camera's pan limits: the lower one follows the opened plots and uncovers exactly them; across
// the street they reach far enough that the outermost plots pan clear of the HUD's button columns,
// and the opening view frames the first plots inside them.
#include "engine/world/BoxCollider.h"
#include "scene/StreetLayout.h"
#include "street/StreetFixture.h"

namespace wm::test {
namespace {

class CameraLimitTest : public StreetFixture {
protected:
    Node* CameraNode() const { return Camera::main()->node(); }
};

TEST_F(CameraLimitTest, TheLowerLimitDropsByTwoPointEightPerThreePlotsBeyondSix) {
    StartStreet();
    // Whole threes beyond six count: 14 plots give (14 - 6) / 3 = 2 steps, and 2 x 2.8 = 5.6.
    // Thirty plots would give 8 steps and 22.4, but the limit stops at 21.0.
    const struct {
        int opened;
        float limit;
    } cases[] = {{1, 0.0f}, {8, 0.0f}, {9, -2.8f}, {11, -2.8f}, {12, -5.6f}, {14, -5.6f}, {29, -19.6f}, {30, -21.0f}};
    for (const auto& c : cases) {
        OpenPlots(c.opened);
        EXPECT_NEAR(camera()->verticalLimit().x, c.limit, 1e-4f) << c.opened << " plots";
    }
}

TEST_F(CameraLimitTest, ADragCannotTakeTheCameraPastTheLimit) {
    StartStreet();
    OpenPlots(12);
    // A long drag upward pans down the street; the camera eases to the limit and stays there.
    Gesture({360, 100}, {360, 1200}, 30);
    Seconds(3);
    EXPECT_NEAR(CameraNode()->localPosition().y, -5.6f, 0.01f);
    Gesture({360, 1200}, {360, 100}, 30);
    Seconds(3);
    EXPECT_NEAR(CameraNode()->localPosition().y, 2.0f, 0.01f);
    Gesture({100, 640}, {700, 640}, 30);
    Seconds(3);
    EXPECT_LE(camera()->xLimit().x, -2.0f);
    EXPECT_NEAR(CameraNode()->localPosition().x, camera()->xLimit().x, 0.01f);
}

TEST_F(CameraLimitTest, AtTheLimitTheLastOpenedPlotShowsAndTheNextOneDoesNot) {
    StartStreet();
    // Up to 29 these are the counts just before the limit drops again: 8 plots still give 0, 9
    // give -2.8. There the last opened plot lies closest to the lower edge.
    for (int opened : {8, 11, 14, 17, 20, 23, 26, 29, 30}) {
        OpenPlots(opened);
        // The camera is put straight on its limit, so no easing is involved.
        CameraNode()->SetLocalPosition({0.0f, camera()->verticalLimit().x, -StreetLayout::kCameraDistance});
        const float last = Screen(Plot(opened - 1).node()->position()).y;
        EXPECT_GT(last, 0.0f) << opened << " plots: plot " << opened - 1 << " stays below the screen";
        // With 30 opened the last index is 29 and there is no next plot to look up.
        if (opened < 30) {
            const float next = Screen(Plot(opened).node()->position()).y;
            EXPECT_LT(next, 0.0f) << opened << " plots: plot " << opened << " shows already";
        }
    }
}

TEST_F(CameraLimitTest, AScriptedMoveStepsEightUnitsAlongTheStreet) {
    StartStreet();
    camera()->MoveToIndex(1, true);
    EXPECT_EQ(CameraNode()->localPosition(), glm::vec3(camera()->homeX(), 2.0f - 8.0f, -60.0f));
    camera()->MoveToIndex(0, false);
    Seconds(1.2);
    EXPECT_NEAR(CameraNode()->localPosition().y, 2.0f, 1e-3f);
}

// The screen bounds of plot i's box (its shop included) through the street camera.
Rect PlotRect(GroundItem& plot) {
    const BoxCollider* box = plot.node()->GetComponent<BoxCollider>();
    glm::vec2 lo(1e9f), hi(-1e9f);
    for (int i = 0; i < 8; ++i) {
        const glm::vec3 corner =
            box->center() + box->size() * 0.5f * glm::vec3(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
        const glm::vec2 s(
            Camera::main()->WorldToScreenPoint(glm::vec3(plot.node()->localToWorld() * glm::vec4(corner, 1.0f))));
        lo = glm::min(lo, s);
        hi = glm::max(hi, s);
    }
    return Rect::MinMax(lo, hi);
}

TEST_F(CameraLimitTest, TheOpeningViewFramesPlotZeroClearOfTheHudAndEachSideLimitUncoversTheOutermostPlots) {
    StartStreet();
    const Rect free = camera()->FreeArea();
    ASSERT_GT(free.x, 100.0f) << "the HUD's left column is left out of the street's frame";
    ASSERT_LT(free.max().x, 620.0f) << "and its right column";
    // The first plot sat half off the right edge at the old opening view.
    const Rect first = PlotRect(Plot(0));
    EXPECT_GE(first.x, free.x) << "plot 0 [" << first.x << ", " << first.max().x << "]";
    EXPECT_LE(first.max().x, free.max().x) << "plot 0 [" << first.x << ", " << first.max().x << "]";
    EXPECT_GT(first.max().y, 0.0f);
    EXPECT_LT(first.y, 1280.0f);

    for (int opened : {6, 12, 30}) {
        OpenPlots(opened);
        // At each side limit the plots furthest that way stand whole in the free part.
        for (const bool left : {true, false}) {
            const float x = left ? camera()->xLimit().x : camera()->xLimit().y;
            float edge = left ? 1e9f : -1e9f;
            for (const float y : {camera()->verticalLimit().y, camera()->verticalLimit().x}) {
                CameraNode()->SetLocalPosition({x, y, -StreetLayout::kCameraDistance});
                for (int i = 0; i < opened; ++i) {
                    const Rect r = PlotRect(Plot(i));
                    edge = left ? std::min(edge, r.x) : std::max(edge, r.max().x);
                }
            }
            if (left)
                EXPECT_GE(edge, free.x - 6.0f) << opened << " plots, left limit " << x;
            else
                EXPECT_LE(edge, free.max().x + 6.0f) << opened << " plots, right limit " << x;
        }
    }
}

}  // namespace
}  // namespace wm::test
