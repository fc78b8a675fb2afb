// The camera's pan limits: the lower one follows the opened plots and uncovers exactly them.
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
    // Three seconds leave the easing time to settle before the position is compared.
    Seconds(3);
    EXPECT_NEAR(CameraNode()->localPosition().y, -5.6f, 0.01f);
    Gesture({360, 1200}, {360, 100}, 30);
    Seconds(3);
    EXPECT_NEAR(CameraNode()->localPosition().y, 2.0f, 0.01f);
    // A drag to the right moves the camera left, where the sideways limit is -2.
    Gesture({100, 640}, {700, 640}, 30);
    Seconds(3);
    EXPECT_NEAR(CameraNode()->localPosition().x, -2.0f, 0.01f);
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
    // With true the camera is there before a frame has run; with false, below, it needs time to
    // arrive.
    EXPECT_EQ(CameraNode()->localPosition(), glm::vec3(0.0f, 2.0f - 8.0f, -60.0f));
    camera()->MoveToIndex(0, false);
    Seconds(1.2);
    EXPECT_NEAR(CameraNode()->localPosition().y, 2.0f, 1e-3f);
}

}  // namespace
}  // namespace wm::test
