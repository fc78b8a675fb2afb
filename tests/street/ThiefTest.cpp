// Thieves: prowling, choosing the nearest customer with money, chasing, the 3-second robbery, the
// two ways of catching, and the first thief held by its tutorial step.
#include <functional>

#include "WalkerFixture.h"
#include "street/StreetNotices.h"
#include "ui/UIGuideView.h"
#include "ui/UIRoot.h"

namespace wm::test {
namespace {

// Drives a thief through the values of thiefCondition seen in these tests: 0 while it prowls, 1 in
// the chase, 2 during the robbery and 3 once it flees or is caught. Scene sets up the usual pair,
// with the customer slowed to 0.5 so that the thief can catch up, and the tests then step frames
// until the condition they need is reached. Both walkers are held as Ref, which turns empty when a
// walker leaves the street, so a test can check for that without touching a dead object. The
// first-thief tests skip Scene and set thiefGuide to 0 before the thief appears, because its
// waiting time is chosen then.
struct Thieves : WalkerFixture {
    // A customer ahead of a thief that looks for a victim half a second after it appears.
    void Scene(float customerX, float thiefX) {
        victim = Customer(1, customerX);
        victim->navmeshAgent->SetSpeed(0.5f);
        thief = plan->GeneratePerson(0, glm::vec3(thiefX, 0.0f, 0.0f), false);
        thief->thiefTime = 0.5f;
    }
    int Anim() const { return thief->ani->GetInteger("player"); }
    // The tests use icon 1 as the mark of a robbed customer, 2 as the button that catches at once
    // and 3 as the shield that counts as a tap.
    bool IconShown(PeopleController* p, int i) const { return p->hp->icons[i]->node()->activeSelf(); }

    Ref<PeopleController> victim;
    Ref<PeopleController> thief;
};

TEST_F(Thieves, AThiefChasesTheNearestCustomerAndEmptiesItsBudgetInThreeSeconds) {
    // At 9 units this customer is within the thief's reach of 10, and it is created before the
    // victim. Picking the first customer in the list instead of the nearest would therefore fail
    // below.
    Ref<PeopleController> far = Customer(1, kStartX - 9.0f);
    Scene(kStartX - 2.0f, kStartX);
    EXPECT_EQ(plan->thiefController.size(), 1u);
    EXPECT_TRUE(thief->isThief);

    // The thief looks for a victim after half a second, about 30 frames, so 60 leave room to
    // spare.
    ASSERT_TRUE(FramesUntil([&] { return thief->thiefCondition == 1; }, 60));
    EXPECT_EQ(thief->thiefTarget.Get(), victim.Get()) << "the nearest one";
    EXPECT_TRUE(victim->isBeThief);
    EXPECT_FALSE(far->isBeThief);

    ASSERT_TRUE(FramesUntil([&] { return thief->thiefCondition == 2; }, 60 * 5));
    EXPECT_EQ(Anim(), 3);
    EXPECT_TRUE(IconShown(thief.Get(), 2)) << "the catch button";
    EXPECT_TRUE(thief->navmeshAgent->isStopped());
    EXPECT_TRUE(victim->navmeshAgent->isStopped());
    // The victim's pose is read from its material's texture, not from an animator integer as the
    // thief's is.
    EXPECT_EQ(victim->node()->GetComponent<MeshRenderer>()->material().GetTexture("_AnimMap"), "Walker/idle_1");

    Seconds(2.9f);
    EXPECT_EQ(thief->thiefCondition, 2);
    // The budget is still whole at 2.9 s: it goes in one step when the robbery ends, not bit by
    // bit.
    EXPECT_EQ(victim->consumerSurplus, 250);
    Seconds(0.2f);
    EXPECT_EQ(thief->thiefCondition, 3);
    EXPECT_EQ(victim->consumerSurplus, 0);
    EXPECT_EQ(Anim(), 0);
    EXPECT_TRUE(IconShown(victim.Get(), 1)) << "marked robbed";
    EXPECT_FALSE(IconShown(thief.Get(), 2));
    EXPECT_FALSE(victim->navmeshAgent->isStopped());
    EXPECT_EQ(victim->node()->GetComponent<MeshRenderer>()->material().GetTexture("_AnimMap"), "Walker/walk_1");
    EXPECT_EQ(thief->toTrans.Get(), plan->endTransform.Get());
    // Twice its speed being 6, the thief moves at 3 until it flees.
    EXPECT_FLOAT_EQ(thief->navmeshAgent->speed(), 6.0f) << "flees at twice its speed";
}

TEST_F(Thieves, AThiefWithNobodyWithinTenUnitsFleesWithoutRobbing) {
    // The margin allows for movement before the search: at speed 3 the thief covers 1.5 units in
    // its half second, so the gap of 12 stays above 10.
    Scene(kStartX - 12.0f, kStartX);
    ASSERT_TRUE(FramesUntil([&] { return thief->thiefCondition != 0; }, 60));
    EXPECT_EQ(thief->thiefCondition, 3);
    EXPECT_FALSE(victim->isBeThief);
    EXPECT_EQ(thief->thiefTarget.Get(), nullptr);
}

TEST_F(Thieves, AThiefWhoseVictimLeavesTheStreetFlees) {
    Scene(kStartX - 2.0f, kStartX);
    ASSERT_TRUE(FramesUntil([&] { return thief->thiefCondition == 1; }, 60));
    // Sends the victim away in the middle of the chase. The thief must give up within two frames
    // instead of following a customer that is leaving.
    victim->ToEnd();
    Frames(2);
    EXPECT_EQ(thief->thiefCondition, 3);
    EXPECT_EQ(Anim(), 0);
}

struct CatchCase {
    const char* name;
    float robbingFor;  // seconds into the robbery when caught
    bool byTaps;
    // Twenty times the victim's budget at the catch: 20 * 250 = 5000 during the robbery, and 0
    // once the robbery has emptied it.
    std::int64_t reward;
};

class Catching : public Thieves, public ::testing::WithParamInterface<CatchCase> {};

TEST_P(Catching, ACaughtThiefPaysTwentyTimesWhatItsVictimStillHas) {
    const CatchCase& c = GetParam();
    Scene(kStartX - 2.0f, kStartX);
    ASSERT_TRUE(FramesUntil([&] { return thief->thiefCondition == 2; }, 60 * 5));
    // A robbery takes 3 s, so after 1 s it is still going on, while after 3.5 s the thief is
    // already fleeing with the money.
    Seconds(c.robbingFor);
    const std::int64_t budget = victim->consumerSurplus;
    if (c.byTaps) {
        thief->ClickThief();
        thief->ClickThief();
        EXPECT_EQ(Gold(), 0) << "two taps are not enough";
        // In the late case the condition is 3 before the first tap, so it says nothing about
        // whether two taps were too few.
        if (c.robbingFor < 3.0f) {
            EXPECT_EQ(thief->thiefCondition, 2);
        }
        thief->ClickThief();
        // Three taps bring the thief down on the spot, while the catch button below leaves it in
        // its walking animation.
        EXPECT_EQ(Anim(), 5);
        EXPECT_TRUE(thief->navmeshAgent->isStopped());
    } else {
        PointerEventData click;
        // Clicks the real button on the icon, so its connection to the thief is tested along with
        // the catch.
        thief->hp->icons[2]->node()->GetComponent<Button>()->OnPointerClick(click);
        EXPECT_EQ(Anim(), 0);
    }
    EXPECT_EQ(thief->thiefCondition, 3);
    EXPECT_EQ(Gold(), c.reward);
    // The reward is not taken from the victim, and a catch after the robbery does not refund it
    // either.
    EXPECT_EQ(victim->consumerSurplus, budget) << "the victim keeps what it had";
    EXPECT_FALSE(victim->isBeThief);
    EXPECT_TRUE(victim->needRay);
    EXPECT_FALSE(victim->navmeshAgent->isStopped());
    // A second catch pays nothing more.
    thief->BtnThief(0);
    EXPECT_EQ(Gold(), c.reward);
    if (c.byTaps) {
        // The checks at 1.9 s and 2.1 s enclose the two seconds between the third tap and the
        // thief's removal.
        Seconds(1.9f);
        EXPECT_EQ(plan->thiefController.size(), 1u);
        Seconds(0.2f);
        EXPECT_FALSE(thief) << "leaves two seconds after the third tap";
        EXPECT_TRUE(plan->thiefController.empty());
    }
}

// The names become part of the test names, where GoogleTest allows no spaces or dashes.
INSTANTIATE_TEST_SUITE_P(Ways, Catching,
                         ::testing::Values(CatchCase{"buttonDuringRobbery", 1.0f, false, 5000},
                                           CatchCase{"tapsDuringRobbery", 1.0f, true, 5000},
                                           CatchCase{"tapsAfterRobbery", 3.5f, true, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Every tap answers: from the moment he shows up, the thief wears a shield that says "tap me"
// (a tap on it counts as a tap on him), each counted tap makes him jump, and the catch is told.
TEST_F(Thieves, AThiefShowsHeCanBeTappedAnswersEachTapAndTellsTheCatch) {
    std::vector<std::int64_t> caught;
    // The handler writes to a local vector, so it must be disconnected before the test returns.
    // The plan serves as the owner by which it is removed at the end.
    StreetNotices::thiefCaught.Connect(plan, [&caught](std::int64_t gold) { caught.push_back(gold); });
    Scene(kStartX - 2.0f, kStartX);
    Frames(1);
    ASSERT_GE(thief->hp->icons.size(), 4u);
    EXPECT_TRUE(IconShown(thief.Get(), 3)) << "prowling, he already shows the shield";
    EXPECT_FALSE(IconShown(thief.Get(), 2));
    const glm::vec3 size = thief->node()->localScale();
    PointerEventData click;
    thief->hp->icons[3]->node()->GetComponent<Button>()->OnPointerClick(click);
    EXPECT_EQ(thief->clickTimes, 1) << "the shield counts as a tap on him";
    // No frame runs between the click and this check, so the jump has to show in the scale at
    // once.
    EXPECT_GT(thief->node()->localScale().y, size.y * 1.1f) << "the tap makes him jump";
    Seconds(0.5f);
    EXPECT_NEAR(thief->node()->localScale().y, size.y, 1e-4f) << "and he is back at his size";
    ASSERT_TRUE(FramesUntil([&] { return thief->thiefCondition == 2; }, 60 * 5));
    EXPECT_TRUE(IconShown(thief.Get(), 2)) << "robbing: the shield that catches at once";
    EXPECT_FALSE(IconShown(thief.Get(), 3));
    EXPECT_TRUE(caught.empty());
    // The click on the shield was the first tap, so these two make the three that a catch needs.
    thief->ClickThief();
    thief->ClickThief();
    ASSERT_EQ(caught.size(), 1u) << "the third tap catches him";
    // No gold was earned before, so the total equals the reward that the notice reports.
    EXPECT_EQ(caught.front(), Gold());
    EXPECT_GT(caught.front(), 0);
    thief->BtnThief(0);
    EXPECT_EQ(caught.size(), 1u) << "told once";
    StreetNotices::thiefCaught.DisconnectOwner(plan);
}

TEST_F(Thieves, AThiefLeavingTheStreetGivesNoSmilesNorExperience) {
    // Gives the first person row smiles to hand out. Without them the zero below would prove
    // nothing about thieves.
    tables.person.mutable_items(0)->set_praisecoin(3);
    thief = plan->GeneratePerson(0, glm::vec3(kEndX + 3.0f, 0.0f, 0.0f), false);
    ASSERT_TRUE(FramesUntil([&] { return !thief; }, 60 * 5));
    EXPECT_EQ(Smiles(), 0);
    EXPECT_EQ(data->exp, 0);
    EXPECT_TRUE(plan->thiefController.empty());
}

TEST_F(Thieves, OtherWalkersIgnoreTaps) {
    Ref<PeopleController> p = Customer(1, kStartX);
    for (int i = 0; i < 3; ++i) p->ClickThief();
    EXPECT_EQ(p->clickTimes, 0);
    EXPECT_EQ(Gold(), 0);
}

TEST_F(Thieves, TheFirstThiefWaits18SecondsAndItsRobberyHoldsUntilTheTutorialStepIsDone) {
    // With the flag at 0 the next thief counts as the first one.
    PlayerPrefs::SetInt("thiefGuide", 0);
    int step = -1;
    Node* pointedAt = nullptr;
    std::function<void()> complete;
    // Takes the place of the tutorial view and keeps the end action, so the test decides when the
    // step is done.
    WalkerLinks::openGuide = [&](int guideIndex, Node* target, glm::vec2 offset, std::function<void()> endAction) {
        step = guideIndex;
        pointedAt = target;
        EXPECT_EQ(offset, glm::vec2(0.0f, 30.0f));
        complete = std::move(endAction);
    };
    thief = plan->GeneratePerson(0, glm::vec3(kStartX, 0.0f, 0.0f), false);
    thief->navmeshAgent->SetSpeed(0.5f);  // still on the street after 18 seconds
    EXPECT_FLOAT_EQ(thief->thiefTime, 18.0f);
    Seconds(17.9f);
    EXPECT_EQ(thief->thiefCondition, 0);
    // The street has no customer yet. The victim is made for the thief when its 18 s are over, so
    // the tutorial does not depend on who happens to walk by.
    EXPECT_TRUE(plan->peoplesController.empty());
    Seconds(0.2f);

    ASSERT_EQ(plan->peoplesController.size(), 1u);
    victim = plan->peoplesController[0];
    EXPECT_EQ(victim->id, 1);
    EXPECT_TRUE(victim->isBeThief);
    EXPECT_EQ(thief->thiefCondition, 2);
    // The thief timer is held while the step shows, and finishing the step lets it go on.
    EXPECT_FALSE(PlanMgr::generateThiefStart);
    EXPECT_EQ(step, 16);
    EXPECT_EQ(pointedAt, thief->node());
    // Saved when the step opens, not when it is completed.
    EXPECT_EQ(PlayerPrefs::GetInt("thiefGuide"), 1);

    // More than three times the length of a robbery, so an unheld one would have emptied the
    // budget.
    Seconds(10.0f);
    EXPECT_EQ(thief->thiefCondition, 2) << "held while the step shows";
    EXPECT_EQ(victim->consumerSurplus, 250);

    ASSERT_TRUE(complete);
    // Finishing the step catches the thief: the reward is paid and the victim keeps its 250.
    complete();
    EXPECT_TRUE(PlanMgr::generateThiefStart);
    EXPECT_EQ(thief->thiefCondition, 3);
    EXPECT_EQ(Gold(), 20 * 250);
    EXPECT_EQ(victim->consumerSurplus, 250);
    EXPECT_FALSE(victim->isBeThief);
}

TEST_F(Thieves, TheFirstThiefRobsAsAnyOtherWhenNoTutorialCanShowIt) {
    PlayerPrefs::SetInt("thiefGuide", 0);
    thief = plan->GeneratePerson(0, glm::vec3(kStartX, 0.0f, 0.0f), false);
    thief->navmeshAgent->SetSpeed(0.5f);
    // No guide callback and no UI root are set up here, so the thief finds nothing that could show
    // its step.
    Seconds(18.1f);
    ASSERT_EQ(plan->peoplesController.size(), 1u);
    victim = plan->peoplesController[0];
    EXPECT_TRUE(PlanMgr::generateThiefStart);
    // The robbery began at 18 s, so by now, at 21.2 s, its three seconds are over. Had it been
    // held for a step that can't open, it would never end.
    Seconds(3.1f);
    EXPECT_EQ(victim->consumerSurplus, 0);
    EXPECT_EQ(thief->thiefCondition, 3);
}

TEST_F(Thieves, TheFirstThiefIsShownByTheTutorialViewAndItsStepCatchesTheThief) {
    PlayerPrefs::SetInt("thiefGuide", 0);
    // The other introductions were seen, so the once-a-second check has none to show first.
    for (const char* key : {"pickCoin", "saleGuide", "morePeopleGuide", "luckyGuide", "TimePackageFirst"})
        PlayerPrefs::SetInt(key, 1);
    auto* root = scene->CreateNode("UIRoot")->AddComponent<UIRoot>();
    Node* guideNode = scene->CreateNode("uiGuideView");
    guideNode->SetActive(false);
    auto* guide = guideNode->AddComponent<UIGuideView>();
    // The thief's step reaches the guide view through the root, so this test needs no callback of
    // its own.
    root->uiGuideView = guide;
    thief = plan->GeneratePerson(0, glm::vec3(kStartX, 0.0f, 0.0f), false);
    thief->navmeshAgent->SetSpeed(0.5f);
    Seconds(18.1f);
    EXPECT_EQ(guide->guideCur, 16);
    EXPECT_EQ(root->openList.size(), 1u);
    Seconds(5.0f);
    EXPECT_EQ(thief->thiefCondition, 2);
    // The view's button runs the end action handed over with the step, which is what catches the
    // thief.
    guide->Btn();
    EXPECT_EQ(thief->thiefCondition, 3);
    EXPECT_EQ(Gold(), 20 * 250);
    EXPECT_TRUE(PlanMgr::generateThiefStart);
}

TEST_F(Thieves, TheFirstThiefOverAnOpenScreenRobsAndKeepsItsTutorialForTheNextThief) {
    PlayerPrefs::SetInt("thiefGuide", 0);
    // The other introductions were seen, so the once-a-second check has none to show first.
    for (const char* key : {"pickCoin", "saleGuide", "morePeopleGuide", "luckyGuide", "TimePackageFirst"})
        PlayerPrefs::SetInt(key, 1);
    auto* root = scene->CreateNode("UIRoot")->AddComponent<UIRoot>();
    // Any entry in openList counts as an open screen, so a bare view on its own node is enough.
    root->openList.push_back(scene->CreateNode("someScreen")->AddComponent<UIGuideView>());
    bool guided = false;
    WalkerLinks::openGuide = [&](int, Node*, glm::vec2, std::function<void()>) { guided = true; };
    thief = plan->GeneratePerson(0, glm::vec3(kStartX, 0.0f, 0.0f), false);
    thief->navmeshAgent->SetSpeed(0.5f);
    Seconds(18.1f);
    EXPECT_FALSE(guided);
    // The flag stays 0 because the step was not shown, which leaves the tutorial due for the next
    // thief.
    EXPECT_EQ(PlayerPrefs::GetInt("thiefGuide"), 0);
    EXPECT_TRUE(PlanMgr::generateThiefStart) << "the thief timer goes on";
    Seconds(3.1f);
    EXPECT_EQ(thief->thiefCondition, 3) << "the robbery was not frozen";
}

}  // namespace
}  // namespace wm::test
