// Walkers across a restart: up to 30 customers are saved with role and position, cars and
// thieves are left out, and the next start brings each customer back with a full budget.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PlayerFixture.h"
#include "engine/store/LogCapture.h"
#include "street/PeopleController.h"
#include "street/PlanMgr.h"
#include "scene/ModelLinks.h"

namespace wm::test {
namespace {

// The templates belong to the fixture and not to a scene, so they outlive a restart. The street
// manager gets plain pointers to them, while plan itself points into the current scene and is set
// again by StartStreet.
struct Walkers : PlayerFixture {
    PlanMgr* plan = nullptr;
    std::vector<std::unique_ptr<Node>> templates;

    // Roles and their powers are filled in before a test starts the game. Template i stands for
    // role i, so the order of this loop matters.
    Walkers() {
        onStart = ModelLinks::Connect;
        Roles({0, 40, 90, 150});
        Open0().set_peoplemulti(1.5f);
        for (int role = 0; role < 4; ++role) {
            templates.push_back(std::make_unique<Node>("people" + std::to_string(role)));
            templates.back()->AddComponent<PeopleController>();
        }
    }
    // A main scene with the street manager and its walker templates.
    void StartStreet() {
        // Needed after each Start or Restart, because the nodes are created in the current scene.
        // It must also run before GetPlaying, which puts the walkers it restores into this
        // manager.
        plan = scene->CreateNode("PlanMgr")->AddComponent<PlanMgr>();
        plan->peopleNode = scene->CreateNode("peopleNode");
        plan->endTransform = scene->CreateNode("end0");
        for (auto& t : templates) plan->peoples.push_back(t.get());
    }
    // Cars drive the street with role 0 in the customers' list.
    void Car(glm::vec3 pos) {
        Node* car = scene->CreateNode("car");
        car->SetPosition(pos);
        auto* p = car->AddComponent<PeopleController>();
        p->isCar = true;
        // The car is put into the list by hand, so it takes up a place among the customers just as
        // a generated walker would.
        plan->peoplesController.push_back(p);
    }
};

// The coordinates are multiples of a quarter, which floats hold exactly, so a saved position can
// be compared with == after the round trip.
glm::vec3 PositionOf(int i) { return {0.5f * float(i), 0.25f, -1.25f * float(i)}; }
int RoleOf(int i) { return i % 4; }  // every fourth one is a car

TEST_F(Walkers, UpTo30CustomersComeBackWithRolePlaceAndAFullBudget) {
    Start().level = 2;
    StartStreet();
    // 35 walkers are five more than the 30 slots. Of the first 30, the eight at 0, 4, ... 28 are
    // cars, which leaves 22 customers to come back.
    for (int i = 0; i < 35; ++i) {
        if (RoleOf(i) == 0) Car(PositionOf(i));
        else ASSERT_NE(plan->GeneratePerson(RoleOf(i), PositionOf(i), false), nullptr);
    }
    // Entry 1 is a customer of role 1. Its nearly spent budget must not survive the restart, which
    // the check of consumerSurplus below proves.
    plan->peoplesController[1]->consumerSurplus = 3;  // spent most of its budget
    data->SavePlaying();

    for (int i = 0; i < 30; ++i) {
        SCOPED_TRACE(i);
        std::string slot = "rolePlaying" + std::to_string(i);
        // A car still uses up its slot, written as 0, so the slot number stays equal to the
        // position in the list and cars count towards the 30.
        EXPECT_EQ(PlayerPrefs::GetInt(slot, -1), RoleOf(i) == 0 ? 0 : 1);
        if (RoleOf(i) == 0) continue;
        EXPECT_EQ(PlayerPrefs::GetInt("rolePlayingId" + std::to_string(i)), RoleOf(i));
        EXPECT_EQ(data->GetVector3(slot), PositionOf(i));
    }
    EXPECT_FALSE(PlayerPrefs::HasKey("rolePlaying30"));

    Restart();
    StartStreet();
    data->GetPlaying();
    std::vector<int> want;
    for (int i = 0; i < 30; ++i)
        if (RoleOf(i) != 0) want.push_back(i);
    // The restored list is denser than the saved one: the first entry comes from slot 1, the
    // fourth from slot 5, because slots of cars are skipped.
    ASSERT_EQ(plan->peoplesController.size(), want.size());
    for (std::size_t k = 0; k < want.size(); ++k) {
        SCOPED_TRACE(want[k]);
        PeopleController* p = plan->peoplesController[k].Get();
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->id, RoleOf(want[k]));
        EXPECT_EQ(p->node()->position(), PositionOf(want[k]));
        EXPECT_EQ(p->node()->parent(), plan->peopleNode.Get());
        EXPECT_FALSE(p->isCarPeople);
        EXPECT_TRUE(p->needRay);
        EXPECT_EQ(p->toTrans.Get(), plan->endTransform.Get());
        // The power is compared with what the restarted state gives for the role, so it is worked
        // out again on loading.
        EXPECT_EQ(p->consumerPower, data->GetRoleBasePower(p->id));
        EXPECT_EQ(p->consumerSurplus, p->consumerPower);
    }
    EXPECT_TRUE(plan->thiefController.empty());
}

TEST_F(Walkers, ASaveClearsTheSlotsOfTheLastOne) {
    Start();
    StartStreet();
    for (int i = 0; i < 5; ++i) plan->GeneratePerson(1 + i % 3, PositionOf(i), false);
    data->SavePlaying();
    // Dropping to two walkers leaves slots 2 to 4 set by the first save. The second save has to
    // write 0 there, or five walkers would return instead of two.
    plan->peoplesController.resize(2);
    data->SavePlaying();
    EXPECT_EQ(PlayerPrefs::GetInt("rolePlaying2"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("rolePlaying4"), 0);

    Restart();
    StartStreet();
    data->GetPlaying();
    EXPECT_EQ(plan->peoplesController.size(), 2u);
}

TEST_F(Walkers, ThievesAreNotSaved) {
    Start();
    StartStreet();
    // Role 0 makes a thief, which goes into thiefController and not into the list that is saved.
    PeopleController* thief = plan->GeneratePerson(0, PositionOf(1), false);
    ASSERT_NE(thief, nullptr);
    EXPECT_TRUE(thief->isThief);
    EXPECT_EQ(plan->thiefController.size(), 1u);
    EXPECT_TRUE(plan->peoplesController.empty());
    data->SavePlaying();
    // The default of -1 shows that slot 0 was really written as empty and not just left out.
    EXPECT_EQ(PlayerPrefs::GetInt("rolePlaying0", -1), 0);
}

TEST_F(Walkers, ASlotNotWrittenByTheSaveIsLeftOutWithAWarning) {
    // A missing id reads as 0, the thief's role, and 99 has no template, so slots 0 and 1 give one
    // warning each. Slot 2 is valid and still loads after them; having no stored position, it
    // lands at the origin.
    PlayerPrefs::SetInt("rolePlaying0", 1);  // no role id: it would read as the thief
    PlayerPrefs::SetInt("rolePlaying1", 1);
    PlayerPrefs::SetInt("rolePlayingId1", 99);
    PlayerPrefs::SetInt("rolePlaying2", 1);
    PlayerPrefs::SetInt("rolePlayingId2", 3);
    Restart();
    StartStreet();
    LogCapture log;
    data->GetPlaying();
    EXPECT_EQ(log.Count(LogLevel::Warning, {"saved walker"}), 2);
    ASSERT_EQ(plan->peoplesController.size(), 1u);
    EXPECT_EQ(plan->peoplesController[0]->id, 3);
    EXPECT_EQ(plan->peoplesController[0]->node()->position(), glm::vec3(0.0f));
    EXPECT_TRUE(plan->thiefController.empty());
}

TEST_F(Walkers, ARoleWithoutATemplateCreatesNothing) {
    Start();
    StartStreet();
    LogCapture log;
    // The four templates cover roles 0 to 3, so 4 is the first one past the end and -1 lies before
    // the start.
    EXPECT_EQ(plan->GeneratePerson(4, PositionOf(0), false), nullptr);
    EXPECT_EQ(plan->GeneratePerson(-1, PositionOf(0), false), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Warning, {"GeneratePerson"}), 2);
    EXPECT_TRUE(plan->peoplesController.empty());
}

}  // namespace
}  // namespace wm::test
