// Taps and drags on the street: a tap opens the plot's screen, a drag of more than 20 pixels does
// not, and in move mode a building dropped on another plot trades places with what stands there.
#include "engine/ui/Text.h"
#include "street/BuildingUIController.h"
#include "street/StreetFixture.h"
#include "ui/UIBuild.h"
#include "ui/UILandLocked.h"
#include "ui/UIShop2.h"

namespace wm::test {
namespace {

// Drives the street by pointer and reads back the result: each test calls StartStreet first, sets
// plots up through Plot and Build, sends a gesture between the screen points PlotPoint gives, then
// checks the plots and the root's list of open screens.
class TouchTest : public StreetFixture {
protected:
    // Gives node names in the order of openList, skipping null entries. Comparing the whole vector
    // therefore also fails on an extra screen or a different order.
    std::vector<std::string> OpenScreens() const {
        std::vector<std::string> names;
        for (auto& s : root()->openList)
            if (s) names.push_back(s->node()->name());
        return names;
    }
};

// The limit is inclusive: exactly 20 pixels still opens the screen, 21 does not.
TEST_F(TouchTest, TwentyPixelsOfTravelIsATapAndTwentyOneIsADrag) {
    StartStreet();
    ASSERT_EQ(Plot(0).groundState, 1);
    const struct {
        float travel;
        bool opens;
    } cases[] = {{0.0f, true}, {20.0f, true}, {21.0f, false}};
    for (const auto& c : cases) {
        const glm::vec2 at = PlotPoint(0);
        // The offset is along x alone, so the distance between press and release equals c.travel
        // and can be compared with lastTouchTravel below.
        Gesture(at, at + glm::vec2(c.travel, 0.0f));
        EXPECT_EQ(OpenScreens() == std::vector<std::string>{"uiLandLock"}, c.opens) << c.travel << " pixels";
        if (c.opens) {
            EXPECT_EQ(root()->uiLandLock->clickLand, 0);
        }
        EXPECT_FLOAT_EQ(plan()->lastTouchTravel(), c.travel);
        while (!root()->openList.empty()) root()->Close(root()->openList.back().Get());
        Frames(2);
    }
}

// Four plots in different states: 0 as the street starts, 1 owned but empty, 2 with a building,
// and 5, where a tap opens nothing.
TEST_F(TouchTest, ATapOpensTheScreenOfThePlotsState) {
    StartStreet();
    Plot(1).SetState(GroundOwned);
    Build(2, 0);
    Plot(2).node()->SetActive(true);
    struct Case {
        int plot;
        std::vector<std::string> screens;
    };
    const Case cases[] = {{0, {"uiLandLock"}}, {1, {"uiBuild"}}, {2, {"uiShop2"}}, {5, {}}};
    for (const auto& c : cases) {
        const glm::vec2 at = PlotPoint(c.plot);
        Gesture(at, at, 1);
        EXPECT_EQ(OpenScreens(), c.screens) << "plot " << c.plot;
        while (!root()->openList.empty()) root()->Close(root()->openList.back().Get());
        Frames(2);
    }
    // The loop above checked only which screen opens; these taps check that it is bound to the
    // tapped plot. uiBuild has to be closed in between, since an open screen keeps further taps
    // from opening another.
    Gesture(PlotPoint(1), PlotPoint(1), 1);
    EXPECT_EQ(root()->uiBuild->curOpenItem, &Plot(1));
    root()->Close(root()->uiBuild.Get());
    Frames(1);
    Gesture(PlotPoint(2), PlotPoint(2), 1);
    EXPECT_EQ(root()->uiShop2->curOpenItem, &Plot(2));
}

TEST_F(TouchTest, WhileAScreenIsOpenTapsOpenNothingMore) {
    StartStreet();
    // Opened directly rather than by a tap, so the gesture below is the first one and meets a
    // screen already open.
    root()->uiLandLock->Init(0);
    Frames(1);
    Gesture(PlotPoint(0), PlotPoint(0), 1);
    EXPECT_EQ(OpenScreens(), std::vector<std::string>{"uiLandLock"});
}

TEST_F(TouchTest, MoveModeExchangesTwoBuildingsWithAllTheirLevels) {
    StartStreet();
    Build(0, 0, 3);
    Build(1, 1, 5);
    // The values differ between the plots, so a field left behind or copied one way only shows up
    // after the exchange.
    Plot(0).pro0 = 2, Plot(0).pro1 = 4, Plot(0).pro2 = 6;
    Plot(1).pro0 = 1;
    const int uuid0 = Plot(0).uuid, uuid1 = Plot(1).uuid;
    // Held before the drop, because the plots' own buildingObj references trade places; the checks
    // below need the original nodes to prove they were moved, not rebuilt.
    Ref<Node> building0 = Plot(0).buildingObj, building1 = Plot(1).buildingObj;
    plan()->moveSwitch = true;
    // Called after moveSwitch is set; the handles are expected to be visible from here on.
    plan()->UpdateMoveState(false);
    EXPECT_TRUE(Plot(0).moveObj->activeInHierarchy());

    Gesture(PlotPoint(0), PlotPoint(1), 8);

    EXPECT_EQ(Plot(0).buildingId, 1);
    EXPECT_EQ(Plot(0).buildingLevel, 5);
    EXPECT_EQ(Plot(0).uuid, uuid1);
    EXPECT_EQ(Plot(0).pro0, 1);
    EXPECT_EQ(Plot(0).buildingObj.Get(), building1.Get());
    EXPECT_EQ(Plot(1).buildingId, 0);
    EXPECT_EQ(Plot(1).buildingLevel, 3);
    EXPECT_EQ(Plot(1).uuid, uuid0);
    EXPECT_EQ((std::array{Plot(1).pro0, Plot(1).pro1, Plot(1).pro2}), (std::array{2, 4, 6}));
    EXPECT_EQ(Plot(1).buildingObj.Get(), building0.Get());
    EXPECT_EQ(building0->parent(), Plot(1).node());
    EXPECT_EQ(building0->localPosition(), glm::vec3(0.0f));
    ASSERT_TRUE(Plot(0).ui && Plot(1).ui);
    // The label shows one more than the stored level: buildingLevel 3 reads "4".
    EXPECT_EQ(Plot(1).ui->level->text(), "4");
    EXPECT_FALSE(plan()->moveSwitch);
    EXPECT_FALSE(Plot(1).moveObj->activeInHierarchy());
    EXPECT_TRUE(root()->openList.empty());

    // Both plots were saved as they are now.
    GroundItem saved;
    // Read into a separate item, so these checks see the stored plot and not the live one.
    data()->GetGround(saved, 1);
    EXPECT_EQ(saved.buildingId, 0);
    EXPECT_EQ(saved.uuid, uuid0);
    EXPECT_EQ(saved.pro2, 6);
    // Still one building of type 0: the exchange neither doubled nor lost it.
    EXPECT_EQ(plan()->GetBuildingTypeNum(0), 1);
}

TEST_F(TouchTest, ACarriedShopShowsThePlotItWouldLandOn) {
    StartStreet();
    Build(0, 0);
    Build(1, 1);
    plan()->moveSwitch = true;
    plan()->UpdateMoveState(false);
    ASSERT_TRUE(plan()->moveTarget);
    EXPECT_FALSE(plan()->moveTarget->activeSelf()) << "nothing carried yet";
    const glm::vec2 from = PlotPoint(0), to = PlotPoint(1);
    // Pointer events are sent one by one instead of through Gesture, because the ring must be
    // checked while the pointer is still down.
    Input::Get().PointerDown(from);
    Frames(1);
    for (int i = 1; i <= 8; ++i) {
        // Moves in eighths of the way: i = 4 is halfway, i = 8 exactly on plot 1, with a frame run
        // after each move.
        Input::Get().PointerMove(from + (to - from) * (float(i) / 8.0f));
        Frames(1);
    }
    // Carried over plot 1: its landing ring shows there; the carried shop wears its handle.
    ASSERT_TRUE(plan()->moveTarget->activeInHierarchy());
    EXPECT_LT(glm::length(plan()->moveTarget->position() - Plot(1).node()->position()), 1e-4f);
    EXPECT_TRUE(Plot(0).moveObj->activeInHierarchy());
    Input::Get().PointerUp(to);
    Frames(2);
    EXPECT_FALSE(plan()->moveTarget->activeSelf()) << "gone with the drop";
    EXPECT_EQ(Plot(1).buildingId, 0);
}

// The same drag as in the exchange test, but with moveSwitch left alone: both buildings stay, and
// the travel is too long to count as a tap.
TEST_F(TouchTest, OutsideMoveModeADropOnAnotherPlotChangesNothing) {
    StartStreet();
    Build(0, 0, 3);
    Build(1, 1, 5);
    Gesture(PlotPoint(0), PlotPoint(1), 8);
    EXPECT_EQ(Plot(0).buildingId, 0);
    EXPECT_EQ(Plot(1).buildingId, 1);
    // The building still sits at its plot's origin, with no offset left over from the drag.
    EXPECT_EQ(Plot(0).buildingObj->localPosition(), glm::vec3(0.0f));
    EXPECT_TRUE(root()->openList.empty());
}

}  // namespace
}  // namespace wm::test
