// GameData plots: the seven saved fields, clamping of bad levels, and opening the next plot.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PlayerFixture.h"
#include "engine/store/LogCapture.h"
#include "street/GroundItem.h"
#include "street/PlanMgr.h"
#include "scene/ModelLinks.h"

namespace wm::test {
namespace {

using GameDataGroundTest = PlayerFixture;

// Reads a plot straight from the store, without going through GameData. The default of -99 marks a
// key that was never written, which -1 could not do because it is a normal value for buildingId
// and uuid.
std::vector<int> Saved(int index) {
    std::string p = "groundKey" + std::to_string(index);
    std::vector<int> v;
    for (const char* f : {"groundState", "buildingId", "uuid", "buildingLevel", "pro0", "pro1", "pro2"})
        v.push_back(PlayerPrefs::GetInt(p + f, -99));
    return v;
}

// The order must match the key list in Saved, since the tests compare the two vectors directly.
std::vector<int> Fields(const GroundItem& g) {
    return {g.groundState, g.buildingId, g.uuid, g.buildingLevel, g.pro0, g.pro1, g.pro2};
}

TEST_F(GameDataGroundTest, AnUnsavedPlotReadsAsClosedAndEmpty) {
    GameData& d = Start();
    GroundItem g;
    d.GetGround(g, 6);
    EXPECT_EQ(g.groundIndex, 6);
    // Without a stored plot the building and its uuid read as -1, while the state and the levels
    // read as 0. The index comes from the argument.
    EXPECT_EQ(Fields(g), (std::vector<int>{0, -1, -1, 0, 0, 0, 0}));
}

TEST_F(GameDataGroundTest, APlotSurvivesARestartKeyByKey) {
    GroundItem g;
    g.groundIndex = 3;
    g.groundState = GroundOwned;
    g.buildingId = 5;
    g.uuid = 17;
    g.buildingLevel = 4;
    g.pro0 = 10;
    g.pro1 = 2;
    g.pro2 = 7;
    // The seven fields have different values, so two keys swapped between save and load would show
    // up.
    Start().SaveGround(g);
    EXPECT_EQ(Saved(3), Fields(g));
    GroundItem back;
    Restart().GetGround(back, 3);
    EXPECT_EQ(back.groundIndex, 3);
    EXPECT_EQ(Fields(back), Fields(g));
    // The plot's building id 5 has also raised the highest shop id on record, which started out
    // unset.
    EXPECT_EQ(PlayerPrefs::GetInt("Shop_last"), 5);
}

TEST_F(GameDataGroundTest, LevelsOutsideTheirRangeAreHeldAndWrittenBack) {
    struct Case {
        int buildingLevel, pro0, pro1, pro2;
        std::vector<int> want;
    };
    // The building level is held to 0..9 and the three pro values to 0..10. In the first row 12
    // becomes 9 and 15 becomes 10, while 3 and 10 are in range and stay. The first three numbers
    // of each result are the state, building and uuid stored below.
    const std::vector<Case> cases = {
        {12, 3, 15, 10, {2, 1, 4, 9, 3, 10, 10}},
        {9, 11, 10, 0, {2, 1, 4, 9, 10, 10, 0}},
        {-3, -1, 0, 0, {2, 1, 4, 0, 0, 0, 0}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.buildingLevel);
        PlayerPrefs::SetInt("groundKey0groundState", 2);
        PlayerPrefs::SetInt("groundKey0buildingId", 1);
        PlayerPrefs::SetInt("groundKey0uuid", 4);
        PlayerPrefs::SetInt("groundKey0buildingLevel", c.buildingLevel);
        PlayerPrefs::SetInt("groundKey0pro0", c.pro0);
        PlayerPrefs::SetInt("groundKey0pro1", c.pro1);
        PlayerPrefs::SetInt("groundKey0pro2", c.pro2);
        GroundItem g;
        LogCapture log;
        Restart().GetGround(g, 0);
        EXPECT_EQ(Fields(g), c.want);
        // The corrected values must be in the store as well, so the next load finds a plot that is
        // already in range.
        EXPECT_EQ(Saved(0), c.want);
        EXPECT_GE(log.Count(LogLevel::Warning, {"groundKey0"}), 1);
    }
}

TEST_F(GameDataGroundTest, ShopLastOnlyRises) {
    GameData& d = Start();
    PlayerPrefs::SetInt("Shop_last", 4);
    // Loading a plot compares its building id with the stored 4; lower ids, 0 and the -1 of an
    // empty plot leave it alone, and 6 further down replaces it.
    for (int id : {2, 0, -1}) {
        PlayerPrefs::SetInt("groundKey1buildingId", id);
        GroundItem g;
        d.GetGround(g, 1);
        EXPECT_EQ(PlayerPrefs::GetInt("Shop_last"), 4);
    }
    PlayerPrefs::SetInt("groundKey1buildingId", 6);
    GroundItem g;
    d.GetGround(g, 1);
    EXPECT_EQ(PlayerPrefs::GetInt("Shop_last"), 6);
}

struct Street : PlayerFixture {
    PlanMgr* plan = nullptr;
    std::vector<GroundItem*> plots;
    Street() { onStart = ModelLinks::Connect; }

    // A street of plots in the given states, each with its four state views.
    void Build(const std::vector<int>& states) {
        // Start must come first because it provides the scene and data used below. The lists
        // growPos, grounds and plots are filled in step, so one index means the same plot in each
        // of them.
        Start();
        plan = scene->CreateNode("PlanMgr")->AddComponent<PlanMgr>();
        for (int i = 0; i < int(states.size()); ++i) {
            Node* pos = scene->CreateNode("growPos" + std::to_string(i));
            plan->growPos.push_back(pos);
            Node* plotNode = scene->CreateNode("ground" + std::to_string(i));
            auto* plot = plotNode->AddComponent<GroundItem>();
            // The views have to exist before SetState, which switches them on and off.
            for (int v = 0; v < GroundItem::kStateViews; ++v) plot->other[v] = plotNode->AddChild("view" + std::to_string(v));
            // GetGround comes before SetState because it fills in the index and loads the stored
            // state, and called afterwards it would overwrite the state the test asked for.
            data->GetGround(*plot, i);
            plot->SetState(GroundState(states[i]));
            plan->grounds.push_back(plot);
            plots.push_back(plot);
        }
    }
};

TEST_F(Street, UpdateGroundOffersTheFirstClosedPlot) {
    Build({2, 2, 1, 0, 0});
    // Plot 3 is the first closed one and goes to state 1, while plot 4 waits for the next call.
    // haveGround goes up by one with each offer, from 0 to 1 and then to 2; it is not recounted
    // from the three plots already open.
    data->UpdateGround();
    EXPECT_EQ(plots[3]->groundState, 1);
    EXPECT_EQ(plots[4]->groundState, 0);
    EXPECT_TRUE(plots[3]->other[1]->activeSelf());
    EXPECT_FALSE(plots[3]->other[0]->activeSelf());
    EXPECT_EQ(PlayerPrefs::GetInt("groundKey3groundState"), 1);
    EXPECT_EQ(data->haveGround, 1);
    EXPECT_EQ(PlayerPrefs::GetInt("haveGround"), 1);

    data->UpdateGround();
    EXPECT_EQ(plots[4]->groundState, 1);
    EXPECT_EQ(data->haveGround, 2);
}

TEST_F(Street, UpdateGroundDoesNothingWhenEveryPlotIsOpen) {
    Build({2, 1});
    data->UpdateGround();
    EXPECT_EQ(plots[0]->groundState, 2);
    EXPECT_EQ(plots[1]->groundState, 1);
    EXPECT_EQ(data->haveGround, 0);
    // The key is absent and not stored as 0, so a call that finds no closed plot writes no count
    // at all.
    EXPECT_FALSE(PlayerPrefs::HasKey("haveGround"));
}

TEST_F(Street, APlotWithABuildingShowsNoStateView) {
    Build({2});
    plots[0]->buildingObj = plots[0]->node()->AddChild("building");
    // The state is set again after the building is attached, because the views are chosen inside
    // SetState and do not follow buildingObj by themselves.
    plots[0]->SetState(GroundOwned);
    for (auto& view : plots[0]->other) EXPECT_FALSE(view->activeSelf());
    EXPECT_EQ(plots[0]->groundState, 2);
}

}  // namespace
}  // namespace wm::test
