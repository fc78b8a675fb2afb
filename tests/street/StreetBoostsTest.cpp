// The more-people boost, the superstar show, superstar rewards and the idle hint, through the
// frame loop.
#include <gtest/gtest.h>

#include "street/StreetEventsFixture.h"

namespace wm::test {
namespace {

// Checks timed street states by stepping the engine and comparing how long each lasts with its
// expected length. The constructor gives the street two hidden stars and two shown crowd nodes,
// which the show is expected to swap. The running states are static flags on PlanMgr, so they
// outlive a test's street and must be cleared by a restart or by the test itself.
class StreetBoostsTest : public StreetEventsFixture {
protected:
    StreetBoostsTest() {
        for (int i = 0; i < 2; ++i) {
            street->super.emplace_back(scene.CreateNode("Star" + std::to_string(i)));
            street->super.back()->SetActive(false);
            street->showHidden.emplace_back(scene.CreateNode("Crowd" + std::to_string(i)));
        }
    }
    // Needs both halves of the swap, so a half-done one counts as not visible. Empty lists would
    // pass, which is why the constructor fills them.
    bool ShowVisible() const {
        for (const auto& s : street->super)
            if (!s->activeSelf()) return false;
        for (const auto& y : street->showHidden)
            if (y->activeSelf()) return false;
        return true;
    }
};

TEST_F(StreetBoostsTest, MorePeopleRunsFiveMinutesAndIsNotExtended) {
    street->MorePeople();
    EXPECT_TRUE(PlanMgr::isMorePeople);
    Seconds(200.0f);
    street->MorePeople();
    EXPECT_NEAR(street->morePeopleElapsed(), 200.0f, 0.05f);
    // The second call came at 200 s. Had it restarted the boost, this wait would hit its 200 s
    // limit and return 201.
    const float rest = SecondsUntil([] { return !PlanMgr::isMorePeople; }, 200.0f);
    EXPECT_NEAR(200.0f + rest, 300.0f, 0.05f);
    EXPECT_FLOAT_EQ(street->morePeopleElapsed(), 0.0f);
}

TEST_F(StreetBoostsTest, MorePeopleBurstsAreOnePointThreeTimesLarger) {
    // GetPeopleNum = 1 + the guest tiers below the player's role type.
    struct Case {
        int tierGuests;
        bool boosted;
        int burst;
    };
    // Nine guests make a burst of 10, boosted 13. Six make 7 * 1.3 = 9.1, which gives 9, and none
    // make 1.3, which gives 1.
    for (Case c : {Case{9, false, 10}, Case{9, true, 13}, Case{6, true, 9}, Case{0, true, 1}}) {
        tables.guestnum.Clear();
        tables.guestnum.add_items()->set_guestnumproperty(c.tierGuests);
        player->roleType = 1;
        PlanMgr::isMorePeople = c.boosted;
        // Shorter than one frame of 1/60 s, so a single frame is enough to bring the next burst.
        street->generateInterval = 0.01f;
        Frames(1);
        EXPECT_EQ(street->generateNum, c.burst) << c.tierGuests << " boosted " << c.boosted;
    }
    PlanMgr::isMorePeople = false;
}

TEST_F(StreetBoostsTest, MorePeopleIsGoneAfterARestart) {
    street->MorePeople();
    Seconds(299.0f);
    ASSERT_TRUE(PlanMgr::isMorePeople);
    StartStreet();
    EXPECT_FALSE(PlanMgr::isMorePeople);
    EXPECT_FLOAT_EQ(street->morePeopleElapsed(), 0.0f);
}

TEST_F(StreetBoostsTest, SuperstarShowSwapsTheStreetsObjectsForOneMinute) {
    street->WatchedCallBack(3);
    EXPECT_TRUE(PlanMgr::isSuperDancing);
    EXPECT_TRUE(ShowVisible());
    const float length = SecondsUntil([] { return !PlanMgr::isSuperDancing; }, 90.0f);
    EXPECT_NEAR(length, 60.0f, 0.05f);
    for (const auto& s : street->super) EXPECT_FALSE(s->activeSelf());
    for (const auto& y : street->showHidden) EXPECT_TRUE(y->activeSelf());
    EXPECT_FLOAT_EQ(street->superDancingElapsed(), 0.0f);
}

TEST_F(StreetBoostsTest, UnknownSuperstarRewardsDoNothing) {
    // Rewards 3 and 4 start something, so the values tried lie outside that pair.
    for (int type : {0, 5, -1}) {
        street->WatchedCallBack(type);
        EXPECT_FALSE(PlanMgr::isSuperDancing) << type;
        EXPECT_FALSE(PlanMgr::allDouble) << type;
    }
}

TEST_F(StreetBoostsTest, IdleHintFiresEightSecondsAfterItIsArmed) {
    street->noOperation = false;
    street->OperateInit();
    EXPECT_TRUE(street->noOperation);
    Seconds(4.0f);
    street->OperateInit();  // already armed: the wait is not restarted
    EXPECT_NEAR(street->noOperationTime, 4.0f, 0.05f);
    // No shop is affordable, so the hint re-arms at once after firing.
    const float fired = SecondsUntil([&] { return street->noOperationTime < 1.0f; }, 10.0f);
    // The time stood at 4 s, so a value below 1 can only mean that the hint fired and the wait
    // began again.
    EXPECT_NEAR(4.0f + fired, 8.0f, 0.05f);
}

}  // namespace
}  // namespace wm::test
