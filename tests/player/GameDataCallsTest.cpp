// What the player state asks of the street, the screens and the host, in order: the money
// refreshes by kind, the periodic save, level-ups, role grants, plot offers and video counts.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PlayerFixture.h"
#include "Recorders.h"
#include "player/MoneySource.h"
#include "scene/GM.h"
#include "scene/ModelLinks.h"
#include "ui/UIRoot.h"

namespace wm::test {
namespace {

// All recorders write into the one journal through a pointer, so the order of calls across
// different objects can be compared as a single list.
struct GameDataCallsTest : PlayerFixture {
    Journal journal;
    UIRoot* root = nullptr;
    PlanRecorder* plan = nullptr;
    RewardRecorder* reward = nullptr;
    GameDataCallsTest() { onStart = ModelLinks::Connect; }

    // Screens are added with active set to false, so they count as closed until something opens
    // them. The node's state is set before the component is attached, and the journal pointer is
    // filled in before the recorder is handed back.
    template <class T> T* Add(const char* name, bool active = true) {
        Node* n = scene->CreateNode(name);
        n->SetActive(active);
        auto* c = n->AddComponent<T>();
        c->journal = &journal;
        return c;
    }
    // The main scene with every listener in place; the journal starts empty.
    void Wire() {
        // Start has to run first, since Add and the UIRoot line create their nodes in its scene.
        // Calling Wire again replaces plan, root and reward, so pointers kept from an earlier call
        // must not be used.
        Start();
        Add<HostRecorder>("HostCall");
        plan = Add<PlanRecorder>("PlanMgr");
        plan->playerCamera = Add<CameraRecorder>("Camera");
        root = scene->CreateNode("UIRoot")->AddComponent<UIRoot>();
        root->uiMain = Add<HudRecorder>("uiMain");
        root->uiBuild = Add<BuildRecorder>("uiBuild", false);
        root->uiShop2 = Add<ShopRecorder>("uiShop2", false);
        root->uiLandLock = Add<LandRecorder>("uiLandLock", false);
        root->uiGiveGold = Add<GiveGoldRecorder>("uiGiveGold", false);
        root->uiGivePower = Add<GivePowerRecorder>("uiGivePower", false);
        root->uiRole = Add<RoleRecorder>("uiRole", false);
        root->uiAchievement = Add<AchieveRecorder>("uiAchievement", false);
        reward = Add<RewardRecorder>("uiReward", false);
        root->uiReward = reward;
        journal.clear();
    }
};

// What every saved change of money refreshes after the kind's own screens.
const Journal kEveryKind = {"PlanMgr.UpdateCanLevelUp", "UIAchievement.UpdateAchieveCanGet", "UIMain.UpdateRedPoint"};

// The head is taken by value, so shared constants such as kEveryKind stay unchanged and calls can
// be nested.
Journal Then(Journal head, const Journal& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

TEST_F(GameDataCallsTest, ASavedChangeOfMoneyRefreshesTheScreensOfItsKind) {
    struct Case {
        int type;
        Journal own;
    };
    const std::vector<Case> cases = {
        {Gold, {"UIBuild.UpdateColor"}},
        {Smile, {"UIRole.UpdateUIRole"}},
        {Diamond, {"PlanMgr.UpdateLockUI", "UIGiveGold.UpdateColor", "UIGivePower.UpdateColor", "UILandLocked.UpdateColor"}},
    };
    Wire();
    for (auto& c : cases) {
        SCOPED_TRACE(MoneyTypeName(c.type));
        // The balance is set directly, which records nothing, and the save of 7 then has to report
        // 5 as the old amount and 12 as the new one.
        data->money[c.type] = 5;
        journal.clear();
        data->SaveMoney(c.type, 7, MoneySource::Developer);
        std::string tween = "UIMain.UpdateTween " + std::to_string(c.type) + " 5 12";
        EXPECT_EQ(journal, Then(Then({tween}, c.own), kEveryKind));
    }
}

TEST_F(GameDataCallsTest, TheCounterGetsTheOldAmountAs32Bits) {
    Wire();
    // Cutting 2^32 + 1000 to its low 32 bits leaves 1000. The new amount is passed whole,
    // 4294967296 + 1001 = 4294968297, so the two numbers in the entry do not differ by the 1 that
    // was added.
    data->money[Gold] = 4294967296 + 1000;  // 2^32 + 1000
    data->SaveMoney(Gold, 1, MoneySource::Developer);
    ASSERT_FALSE(journal.empty());
    EXPECT_EQ(journal.front(), "UIMain.UpdateTween 0 1000 4294968297");
}

TEST_F(GameDataCallsTest, MoneyNotSaveRefreshesNothing) {
    Wire();
    // No frame runs in this test, so a save made by the frame loop cannot add entries to the
    // journal.
    data->MoneyNotSave(Gold, 10, MoneySource::Developer);
    data->MoneyNotSave(Diamond, -3, MoneySource::Developer);
    EXPECT_TRUE(journal.empty());
}

TEST_F(GameDataCallsTest, ThePeriodicSaveRefreshesOncePerCurrency) {
    Wire();
    // One frame lets the components start, and what they record is dropped before the period is
    // cut short.
    Frames(1);
    journal.clear();
    // With 0.01 seconds left, the next frame ends the save period.
    data->saveTime = 0.01f;
    Frames(1);
    const Journal tick = {"PlanMgr.UpdateGuideWhileCloseUI", "PlanMgr.UpdateWoodEffect", "UIShop2.UpdateColor"};
    Journal want;
    // The periodic save treats the currencies one after another, in the order gold, smile,
    // diamond. Each gets its full refresh followed by the three tick entries, so the tick appears
    // three times. Old and new amounts are both 0 because no money was earned.
    want = Then(want, Then(Then({"UIMain.UpdateTween 0 0 0", "UIBuild.UpdateColor"}, kEveryKind), tick));
    want = Then(want, Then(Then({"UIMain.UpdateTween 1 0 0", "UIRole.UpdateUIRole"}, kEveryKind), tick));
    want = Then(want, Then(Then({"UIMain.UpdateTween 2 0 0", "PlanMgr.UpdateLockUI", "UIGiveGold.UpdateColor",
                                 "UIGivePower.UpdateColor", "UILandLocked.UpdateColor"},
                                kEveryKind),
                           tick));
    EXPECT_EQ(journal, want);
    journal.clear();
    // These frames lie inside the new period with no money pending, so a refresh here would mean
    // the work is being done per frame.
    Frames(30);
    EXPECT_TRUE(journal.empty());
}

TEST_F(GameDataCallsTest, EachLevelGainedIsAnnouncedAndTheHudReadsOnceAtTheEnd) {
    Levels({10, 20, 30, 40});
    // The rows are indexed by the level reached: row 1 grants role 3 and row 2 grants role 1,
    // which a fresh player already has, so the second level shows no card.
    tables.level.mutable_items(1)->set_openguestproperty(3);
    tables.level.mutable_items(2)->set_openguestproperty(1);  // already owned
    Wire();
    // 35 pays 10 and then 20, which leaves 5 at level 2. The event carries the level plus one, so
    // reaching level 1 is reported as PlayerLevel 2.
    data->GetExp(35);
    const Journal gained = {"PlanMgr.UpdateLockUI", "PlanMgr.UpdateGuideWhileCloseUI", "UIMain.UpdateShowBtn"};
    Journal want = Then(gained, {"Host.TrelkSendEvent PlayerLevel 2", "UIReward.Init 3"});
    want = Then(want, Then(gained, {"Host.TrelkSendEvent PlayerLevel 3", "UIMain.UIInit"}));
    EXPECT_EQ(journal, want);
}

TEST_F(GameDataCallsTest, AGrantedRoleShowsItsCardOnlyWhileNoScreenIsOpen) {
    Levels({10, 10, 10, 10});
    // Row i grants role i + 1. Roles 0 and 1 are owned from the start, so level 1 with role 2 is
    // the first real grant.
    for (int i = 0; i < 4; ++i) tables.level.mutable_items(i)->set_openguestproperty(i + 1);
    Wire();
    data->GetExp(10);  // level 1 grants role 2
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "UIReward.Init 2"), 1);
    ASSERT_EQ(root->openList.size(), 1u);
    EXPECT_EQ(root->openList[0].Get(), reward);

    journal.clear();
    // The reward screen from the first grant is still in openList, so role 3 is added to the list
    // and saved under its key, but no second card is initialised and the list keeps one entry.
    data->GetExp(10);  // level 2 grants role 3 while the card is still open
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "UIReward.Init 3"), 0);
    EXPECT_EQ(data->roles, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(PlayerPrefs::GetInt("Role3"), 1);
    EXPECT_EQ(root->openList.size(), 1u);
}

TEST_F(GameDataCallsTest, VideoCountsOfFiveTenAndFifteenAreReported) {
    Wire();
    // The count runs one past 15 to show that a report goes out on the exact counts and is not
    // repeated on the next save. The number is set directly, as saving it is what triggers the
    // event.
    for (int watched = 1; watched <= 16; ++watched) {
        data->watchTimes = watched;
        data->SaveWatchTimes();
    }
    EXPECT_EQ(journal, (Journal{"Host.TrelkSendEvent 5ads 1", "Host.TrelkSendEvent 10ads 1",
                                "Host.TrelkSendEvent 15ads 1"}));
}

TEST_F(GameDataCallsTest, OfferingAPlotRefreshesTheStreetAndAsksForARatingOnTheThirdOpenPlot) {
    struct Case {
        std::vector<int> states;
        int offered;
        bool rating;
    };
    // State 2 is owned, 1 is on offer and 0 is closed. The index offered is that of the first
    // closed plot, so {2, 2, 1, 0, 0} offers plot 3, the one case that ends with a rating request.
    const std::vector<Case> cases = {
        {{1, 0, 0, 0, 0}, 1, false},
        {{2, 1, 0, 0, 0}, 2, false},
        {{2, 2, 1, 0, 0}, 3, true},
        {{2, 2, 2, 1, 0}, 4, false},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.offered);
        // Wiring again for each case gives it a new PlanMgr whose lists of plots and positions are
        // empty.
        Wire();
        for (int i = 0; i < int(c.states.size()); ++i) {
            auto* plot = scene->CreateNode("ground")->AddComponent<GroundItem>();
            plot->groundIndex = i;
            plot->groundState = GroundState(c.states[i]);
            plan->grounds.push_back(plot);
            // One growPos is added per plot, so both lists share the same index.
            plan->growPos.push_back(scene->CreateNode("growPos"));
        }
        data->UpdateGround();
        std::string index = std::to_string(c.offered);
        Journal want = {"PlanMgr.GenerateUILock " + index, "Camera.UpdateLimit", "PlanMgr.UpdateEndPos",
                        "Host.TrelkSendEvent asset_unlock " + index};
        // The request comes after the unlock event, so it is appended last; comparing whole
        // journals also proves its absence in the other cases.
        if (c.rating) want.push_back("Host.RequestNice");
        EXPECT_EQ(journal, want);
    }
}

TEST_F(GameDataCallsTest, TheDeveloperCommandsReachTheHudAndTheCamera) {
    Levels({10, 20});
    Wire();
    auto* gm = scene->CreateNode("GM")->AddComponent<GM>();
    gm->Move(4);
    // 3 experience is short of the first threshold of 10, so no level-up entries appear and the
    // HUD is merely read again.
    gm->EXP(3);
    EXPECT_EQ(journal, (Journal{"Camera.MoveToIndex 4 false", "UIMain.UIInit", "UIMain.UIInit"}));
}

}  // namespace
}  // namespace wm::test
