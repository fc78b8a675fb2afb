// Screens with a subject: Init keeps the subject and asks the screen manager to open the screen.
#include <gtest/gtest.h>

#include "UIWorld.h"
#include "activities/UIRoleSingle.h"
#include "activities/UIReward.h"
#include "street/GroundItem.h"
#include "ui/UIBuild.h"
#include "ui/UIGetBuilding.h"
#include "ui/UILandLocked.h"
#include "ui/UILevelUp.h"
#include "ui/UISell.h"
#include "ui/UIShop2.h"
#include "ui/UIUnlock.h"

namespace wm::test {
namespace {

using ScreenInitTest = UIWorldTest;

// Calls Init on screens that stand inactive under UIRoot, then compares the stored subject,
// UIRoot's openList, the node's active state and the captured log. Place sets such a screen up:
// the node is switched off before the component goes on, so a node found active later was
// activated through Init. UIShop2 takes a plot index where UIBuild and UISell take the plot
// itself. For UIGetBuilding and UIReward, Init stores the callbacks and leaves openList alone.
template <class T> T* Place(UIRoot* root, const char* name) {
    Node* n = root->node()->AddChild(name);
    n->SetActive(false);
    return n->AddComponent<T>();
}

TEST_F(ScreenInitTest, InitStoresTheSubjectAndOpens) {
    GroundItem* plot = scene.CreateNode("plot")->AddComponent<GroundItem>();

    auto* build = Place<UIBuild>(root, "uiBuild");
    build->Init(plot);
    EXPECT_EQ(build->curOpenItem, plot);

    auto* land = Place<UILandLocked>(root, "uiLandLock");
    land->Init(3);
    EXPECT_EQ(land->clickLand, 3);

    auto* sell = Place<UISell>(root, "uiSell");
    sell->Init(plot);
    EXPECT_EQ(sell->sellItem, plot);

    auto* unlock = Place<UIUnlock>(root, "uiUnlock");
    unlock->Init(4);
    EXPECT_EQ(unlock->landId, 4);

    bool ran = false;
    auto* levelUp = Place<UILevelUp>(root, "uiLevelUp");
    levelUp->Init(2, 5, [&] { ran = true; });
    EXPECT_EQ(levelUp->startLevel, 2);
    EXPECT_EQ(levelUp->endLevel, 5);
    // ASSERT, so that an empty callback ends the test before the call below.
    ASSERT_TRUE(levelUp->endAction);
    levelUp->endAction();
    EXPECT_TRUE(ran);

    auto* card = Place<UIRoleSingle>(root, "uiRoleSingle");
    card->Init(1);

    // Nothing is closed in between, so openList holds the screens in the order of the Init calls.
    // The size check keeps the loop inside the list.
    const UIBase* expected[] = {build, land, sell, unlock, levelUp, card};
    ASSERT_EQ(openCount(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(root->openList[i], expected[i]);
        EXPECT_TRUE(expected[i]->node()->activeSelf());
    }
}

TEST_F(ScreenInitTest, TheUpgradeScreenOpensOnAPlotOfTheStreet) {
    auto* plan = scene.CreateNode("PlanMgr")->AddComponent<PlanMgr>();
    for (int i = 0; i < 3; ++i) plan->grounds.emplace_back(scene.CreateNode("plot")->AddComponent<GroundItem>());
    auto* shop = Place<UIShop2>(root, "uiShop2");
    shop->Init(2);
    EXPECT_EQ(shop->curOpenItem, plan->grounds[2].Get());
    EXPECT_EQ(openCount(), 1u);

    LogCapture log;
    // With three plots, 3 is one past the last index and -1 lies before the first. Each call logs
    // one line and leaves plot 2 as the subject.
    shop->Init(3);
    shop->Init(-1);
    EXPECT_EQ(shop->curOpenItem, plan->grounds[2].Get());
    EXPECT_EQ(openCount(), 1u) << "no plot, no screen";
    EXPECT_EQ(log.lines.size(), 2u);
}

TEST_F(ScreenInitTest, NoticesThatOthersBringOnScreenOnlyKeepTheirActions) {
    int calls = 0;
    auto* notice = Place<UIGetBuilding>(root, "uiGetBuilding");
    // Zeroed first, so the 2.0 found below must come from Init.
    notice->delay = 0.0f;
    notice->Init(3, [&] { ++calls; });
    EXPECT_EQ(notice->delay, 2.0f);
    ASSERT_TRUE(notice->endAction);

    auto* reward = Place<UIReward>(root, "uiReward");
    reward->Init(1, [&] { ++calls; }, [&] { calls += 10; });
    ASSERT_TRUE(reward->endAction && reward->getBuilding);
    reward->endAction();
    reward->getBuilding();
    // 1 from endAction plus 10 from getBuilding: both ran once, by hand, and neither Init ran a
    // callback.
    EXPECT_EQ(calls, 11);
    EXPECT_EQ(openCount(), 0u);
    EXPECT_FALSE(notice->node()->activeSelf());
    EXPECT_FALSE(reward->node()->activeSelf());
}

TEST_F(ScreenInitTest, WithoutAScreenManagerInitLogsAndStaysShut) {
    auto* build = Place<UIBuild>(root, "uiBuild");
    UIRoot::Instance = nullptr;
    LogCapture log;
    build->Init(nullptr);
    EXPECT_FALSE(build->node()->activeSelf());
    EXPECT_EQ(log.lines.size(), 1u);
    // Instance is static and is put back before the fixture is torn down.
    UIRoot::Instance = root;
}

}  // namespace
}  // namespace wm::test
