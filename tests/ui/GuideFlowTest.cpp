// The tutorial through the real main scene: the first-run chain from a fresh save, the order of
// the introductions with several locks open, and what an open screen holds back.
#include <gtest/gtest.h>

#include "activities/DayNightMgr.h"
#include "activities/UIDayGet2.h"
#include "activities/UITableView.h"
#include "activities/UITimePackage.h"
#include "config/ProtobufMsg.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/world/Camera.h"
#include "locale/TextIds.h"
#include "player/MoneyType.h"
#include "street/CameraController.h"
#include "ui/GuideFlow.h"
#include "ui/HudFixture.h"
#include "ui/UIBuild.h"
#include "ui/UILandLocked.h"
#include "ui/UILevelUp.h"
#include "ui/UISell.h"
#include "ui/UIShop2.h"

namespace wm::test {
namespace {

// Plays the tutorial in the main scene: a test prepares the save, starts the street, taps the
// highlight and checks which step shows next. Steps appear in two ways, at once as the result of a
// tap or a closing screen, or after a wait of about a second while no screen is open. Saved keys
// record which introductions were shown, so tests write them before the start to choose what is
// still to come. The guide is itself a screen on the open list, which is why both its step number
// and its place on that list are checked.
class GuideFlowTest : public HudFixture {
protected:
    // Screens the main scene does not hold yet, added the way the scene adds screens.
    template <class T> T* AddScreen(const char* name) {
        Node* n = root()->node()->AddChild(name);
        auto* screen = n->AddComponent<T>();
        // The screen starts closed. The caller still has to store it in the matching field of the
        // UI root, through which the game opens it.
        n->SetActive(false);
        return screen;
    }
    void ExpectStep(int step, const char* why) {
        EXPECT_EQ(guide().guideCur, step) << why;
        EXPECT_TRUE(IsOpen(&guide())) << why;
    }
};

TEST_F(GuideFlowTest, AFreshSaveLeadsFromTheDimmedScreenToTheFirstReform) {
    StartStreet(false);
    const auto& tables = *ProtobufMsg::Instance;
    const std::int64_t start = tables.house.items(0).reformgold() + tables.house.items(0).needgold() +
                               tables.site.items(0).number();
    EXPECT_EQ(data()->GetMoney(Gold), start);
    EXPECT_EQ(data()->GetMoney(Diamond), 10);
    ExpectStep(0, "the first start dims the screen");
    EXPECT_TRUE(guide().bg->activeSelf());
    EXPECT_FALSE(guide().clearPos->activeSelf());

    TapGuide();
    ExpectStep(1, "plot 0");
    EXPECT_FALSE(guide().bg->activeSelf());
    TapGuide();
    ExpectStep(2, "the land screen's price");
    EXPECT_TRUE(IsOpen(root()->uiLandLock.Get()));
    EXPECT_EQ(root()->openList.back().Get(), &guide()) << "the step shows over the land screen";
    TapGuide();
    ExpectStep(3, "plot 0 again, now owned");
    EXPECT_FALSE(IsOpen(root()->uiLandLock.Get()));
    EXPECT_EQ(Plot(0).groundState, 2);
    EXPECT_EQ(data()->GetMoney(Gold), start - tables.site.items(0).number());
    TapGuide();
    ExpectStep(4, "the build screen's first kind");
    EXPECT_TRUE(IsOpen(root()->uiBuild.Get()));
    TapGuide();
    ExpectStep(5, "the first building ever bought points at it");
    EXPECT_EQ(Plot(0).buildingId, 0);
    EXPECT_FALSE(IsOpen(root()->uiBuild.Get()));
    EXPECT_EQ(PlayerPrefs::GetInt("firstLevel"), 1);
    EXPECT_EQ(guide().tinkerUp, glm::vec2(0.0f, 30.0f));
    TapGuide();
    ExpectStep(6, "the upgrade screen's reform row");
    EXPECT_TRUE(IsOpen(root()->uiShop2.Get()));
    TapGuide();
    EXPECT_EQ(guide().guideCur, -1);
    EXPECT_EQ(Plot(0).buildingLevel, 1);
    EXPECT_EQ(data()->GetMoney(Gold), 0);
    // The guide's last word over the dimmed screen says what to aim for next; a tap anywhere puts
    // it away and leaves the upgrade screen as the step left it.
    EXPECT_TRUE(IsOpen(&guide())) << "the closing word shows";
    EXPECT_TRUE(guide().bg->activeSelf());
    EXPECT_FALSE(guide().clearPos->activeSelf());
    EXPECT_EQ(guide().tex->text(), Localized(kTextWellDoneYourShop));
    guide().bg->GetComponent<Button>()->onClick.Invoke();
    Frames(1);
    EXPECT_FALSE(IsOpen(&guide()));
    EXPECT_TRUE(IsOpen(root()->uiShop2.Get()));
}

TEST_F(GuideFlowTest, ASecondStartGrantsNothingAndShowsNoStep) {
    // Marks the first start as done, so the starting money and the dimmed screen are skipped.
    PlayerPrefs::SetInt("FirstGame", 1);
    StartStreet(false);
    Seconds(2);
    EXPECT_EQ(guide().guideCur, -1);
    EXPECT_EQ(data()->GetMoney(Gold), 0);
    EXPECT_EQ(data()->GetMoney(Diamond), 0);
}

TEST_F(GuideFlowTest, IntroductionsComeOnePerCheckInOrderThenTheLevelUps) {
    PlayerPrefs::SetInt("levelKey", 29);  // shown level 30: past every feature lock of the shipped data
    AppEdition::SetIdentifier(AppEdition::kSecondEdition);  // the edition with a time package
    StartStreet();
    auto* wheel = AddScreen<UITableView>("uiTableView");
    auto* timePackage = AddScreen<UITimePackage>("uiTimePackage");
    auto* levelUp = AddScreen<UILevelUp>("uiLevelUp");
    root()->uiTableView = wheel;
    root()->uiTimePackage = timePackage;
    root()->uiLevelUp = levelUp;
    // While the day's login reward is open, a sale offer waits on a shop and garbage lies down;
    // neither can show its own step over the screen.
    Build(0, 0);
    Plot(0).couldClick = true;
    plan()->saleState = 0;
    plan()->GenerateGarbage();
    ASSERT_EQ(plan()->garbage.lying.size(), 1u);
    ASSERT_FALSE(root()->openList.empty());
    CloseOpenScreens();  // the last close looks for the first introduction
    ExpectStep(8, "the waiting sale offer");
    EXPECT_EQ(PlayerPrefs::GetInt("pickCoin"), 1);
    EXPECT_EQ(plan()->saleState, 2);
    TapGuide();
    EXPECT_TRUE(Plot(0).isDouble) << "the tap takes the offer";

    Seconds(1.1);
    ExpectStep(9, "the garbage");
    TapGuide();
    Seconds(1.0);
    EXPECT_TRUE(plan()->garbage.lying.empty()) << "the tap picks it up";

    Seconds(0.1);
    ExpectStep(10, "the sale button");
    EXPECT_EQ(PlayerPrefs::GetInt("saleGuide"), 1);
    TapGuide();
    EXPECT_TRUE(PlanMgr::allDouble) << "the step's tap starts a sale without a video";

    Seconds(1.1);
    ExpectStep(13, "the car of customers");
    TapGuide();
    EXPECT_FALSE(hud().carPeopleBtn->activeSelf());
    EXPECT_TRUE(hud().isCarPeople);

    Seconds(1.1);
    ExpectStep(19, "the lucky wheel");
    TapGuide();
    EXPECT_TRUE(IsOpen(wheel));
    ExpectStep(20, "the wheel's free spin");
    TapGuide();
    EXPECT_EQ(guide().guideCur, -1);

    // The wheel's close asks for the next step: the time package, offered once, opens instead.
    data()->listLevelUp = {10};
    root()->Close(wheel);
    EXPECT_TRUE(IsOpen(timePackage));
    EXPECT_EQ(PlayerPrefs::GetInt("TimePackageFirst"), 1);
    EXPECT_FALSE(IsOpen(levelUp));
    root()->Close(timePackage);
    EXPECT_TRUE(IsOpen(levelUp)) << "nothing left to introduce: the queued level-ups show";
    EXPECT_EQ(levelUp->startLevel, 9);
    EXPECT_EQ(levelUp->endLevel, 10);
    EXPECT_TRUE(data()->listLevelUp.empty());
}

TEST_F(GuideFlowTest, WithNoWaitingSaleOfferItsRuleIsPassedOverWithoutSpendingItsKey) {
    PlayerPrefs::SetInt("levelKey", 29);  // past every feature lock
    StartStreet();
    CloseOpenScreens();
    ExpectStep(10, "the sale button comes first");
    // The key stays 0, so a later sale offer can still be introduced.
    EXPECT_EQ(PlayerPrefs::GetInt("pickCoin"), 0);
}

TEST_F(GuideFlowTest, AnOpenScreenHoldsTheIntroductionUntilItCloses) {
    PlayerPrefs::SetInt("levelKey", 29);  // past every feature lock
    StartStreet();
    // Opened before the login reward closes, so that the list does not become empty in between; an
    // empty list would bring up the introduction at once.
    root()->Open(root()->uiSell.Get());
    // The start's own screens (the login reward) close; the sell screen stays.
    for (const auto& s : std::vector<Ref<UIBase>>(root()->openList))
        if (s.Get() != root()->uiSell.Get()) root()->Close(s.Get());
    ASSERT_EQ(root()->openList.size(), 1u);
    // Long enough for several of the regular looks, each of which has to be held back by the open
    // screen.
    Seconds(3);
    EXPECT_EQ(guide().guideCur, -1);
    EXPECT_EQ(PlayerPrefs::GetInt("saleGuide"), 0);
    root()->Close(root()->uiSell.Get());
    // No frame runs between the close and this check.
    ExpectStep(10, "the close of the last screen looks for the next step at once");
}

TEST_F(GuideFlowTest, AWorldTargetIsFramedWholeWhereTheCameraShowsIt) {
    StartStreet(false);
    TapGuide();
    ASSERT_EQ(guide().guideCur, 1);
    // The ring frames the plot's whole box as the camera shows it, inside the screen, and the
    // guide's bubble keeps off it.
    const GuideFrame f = guide().Framing();
    const Rect plot = GuideFrame::TargetRect(Plot(0).node(), false, 0.0f, 1.0f);
    const glm::vec2 centre(Camera::main()->WorldToScreenPoint(Plot(0).node()->position()));
    EXPECT_TRUE(f.ring.Contains(centre));
    EXPECT_TRUE(GuideFrame::Inside(plot, f.ring))
        << "ring " << f.ring.x << "," << f.ring.y << " " << f.ring.width << "x" << f.ring.height;
    EXPECT_TRUE(GuideFrame::Inside(f.ring, f.view));
    const Rect free = camera()->FreeArea();
    EXPECT_TRUE(GuideFrame::Inside(plot, free))
        << "clear of the HUD's columns and rows: plot " << plot.x << "," << plot.y << " " << plot.width << "x"
        << plot.height << " in " << free.x << "," << free.y << " " << free.width << "x" << free.height;
    EXPECT_FALSE(GuideFrame::Overlap(f.bubble, f.ring));
    EXPECT_TRUE(GuideFrame::Inside(f.hole, f.ring) && GuideFrame::Inside(f.ring, f.hole))
        << "the spotlight's hole is the ring's own rect";
    EXPECT_EQ(guide().tex->text(), Localized(ProtobufMsg::Instance->guide.items(1).desc()));
    EXPECT_EQ(guide().guideIcon->sprite, "UI/Icon/" + ProtobufMsg::Instance->guide.items(1).face());
}

TEST_F(GuideFlowTest, TheFirstFinishedDayTaskIsIntroducedAndItsKeyIsWrittenAtTheTap) {
    for (const char* key : {"saleGuide", "morePeopleGuide", "luckyGuide", "TimePackageFirst"}) PlayerPrefs::SetInt(key, 1);
    PlayerPrefs::SetInt("levelKey", 9);
    StartStreet();
    auto* task = AddScreen<UIDayGet2>("uiDayGet2");
    task->doubleObj = task->node()->AddChild("doubleObj");
    root()->uiDayGet2 = task;
    CloseOpenScreens();
    EXPECT_EQ(guide().guideCur, -1);
    for (int counter = 0; counter < 3; ++counter)
        DayNightMgr::Instance->Get(DayNightMgr::TaskKind(counter), 1000000000);
    ASSERT_GE(DayNightMgr::Instance->GetProgress(), 1.0f);
    Seconds(1.1);
    ExpectStep(14, "the HUD's task marker");
    EXPECT_EQ(PlayerPrefs::GetInt("firstTask"), 0) << "written at the tap, not when shown";
    TapGuide();
    EXPECT_EQ(PlayerPrefs::GetInt("firstTask"), 1);
    EXPECT_TRUE(IsOpen(task));
    ExpectStep(15, "the day-task screen's double button");
}

TEST_F(GuideFlowTest, TheFirstNewBuildingNoticePointsAtThePlotOnOfferOnce) {
    StartStreet();
    CloseOpenScreens();
    ASSERT_EQ(Plot(1).groundState, 0);
    Plot(1).SetState(GroundForSale);
    Plot(0).SetState(GroundOwned);
    ASSERT_TRUE(GuideFlow::NextGround());
    ExpectStep(7, "the first plot on offer");
    TapGuide();
    EXPECT_TRUE(IsOpen(root()->uiLandLock.Get()));
    EXPECT_EQ(root()->uiLandLock->clickLand, 1);
    root()->Close(root()->uiLandLock.Get());
    EXPECT_FALSE(GuideFlow::NextGround()) << "shown once";
}

}  // namespace
}  // namespace wm::test
