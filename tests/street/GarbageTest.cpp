// Garbage: one item at a time every 20 seconds once gold is open, at the street's fixed spots, and
// picking it up sinks it and pays twice the income per second.
#include <functional>
#include <set>
#include <string>

#include "WalkerFixture.h"

namespace wm::test {
namespace {

struct Garbage : WalkerFixture {
    // Gives null when nothing lies on the street, so tests can assert on it before using the item.
    Node* Lying() const { return plan->garbage.lying.empty() ? nullptr : plan->garbage.lying[0].Get(); }
    BoxCollider* Box(Node* o) const { return o->GetChild(0)->GetComponent<BoxCollider>(); }
    // The spots form three straight rows at height 0.1: along z = -3, along x = -3 and along z =
    // 4. The fixed coordinates are compared exactly and the running one by its range.
    static bool AtASpot(const glm::vec3& p) {
        if (p.y != 0.1f) return false;
        return (p.z == -3.0f && p.x >= -2.0f && p.x <= 3.0f) || (p.x == -3.0f && p.z >= -2.0f && p.z <= 3.0f) ||
               (p.z == 4.0f && p.x >= -10.0f && p.x <= -5.0f);
    }
};

TEST_F(Garbage, OneItemComesAfterTwentySecondsAtOneOfTheSpotsAndNoSecondWhileItLies) {
    Seconds(19.9f);
    EXPECT_TRUE(plan->garbage.lying.empty());
    Seconds(0.2f);
    ASSERT_EQ(plan->garbage.lying.size(), 1u);
    Node* item = Lying();
    EXPECT_TRUE(AtASpot(item->position())) << item->position().x << ", " << item->position().z;
    EXPECT_TRUE(item->activeInHierarchy());
    // Runs to 65.1 s, past the ticks at 40 and 60 s, and neither may add an item or replace the
    // one lying there.
    Seconds(45.0f);
    EXPECT_EQ(plan->garbage.lying.size(), 1u);
    EXPECT_EQ(Lying(), item);
}

TEST_F(Garbage, EverySpotAndTemplateTurnsUpOverManyItems) {
    std::set<std::string> templatesSeen;
    // Forty draws make a miss very unlikely: with three equally likely templates, the chance that
    // one stays unseen is below one in a million.
    for (int i = 0; i < 40; ++i) {
        plan->GenerateGarbage();
        Node* item = Lying();
        ASSERT_NE(item, nullptr);
        EXPECT_TRUE(AtASpot(item->position()));
        templatesSeen.insert(item->name());
        // The list is emptied by hand because Lying reads its first entry, which would otherwise
        // still be the old item on the next round.
        plan->garbage.lying.clear();
        scene->Destroy(item);
        Frames(1);
    }
    EXPECT_EQ(templatesSeen.size(), 3u);
}

TEST_F(Garbage, NothingLiesWhileGoldIsLocked) {
    tables.levelopen.mutable_items(0)->set_goldopen(5);
    // Long enough for two ticks, at 20 and 40 s.
    Seconds(41.0f);
    EXPECT_TRUE(plan->garbage.lying.empty());
}

TEST_F(Garbage, PickingUpSinksTheItemAndPaysTwiceTheIncomePerSecond) {
    WalkerLinks::ShowGetSecond(150);
    plan->GenerateGarbage();
    // Held as a handle, not a plain pointer, so that the test can see the item destroyed after it
    // has sunk.
    Ref<Node> item = Lying();
    ASSERT_TRUE(item);
    plan->RemoveGarbage(item.Get());
    EXPECT_FALSE(Box(item.Get())->enabled()) << "cannot be tapped twice";
    IncomeItem* label = IncomeMgr::Instance->incomes[1].Get();
    EXPECT_TRUE(label->node()->activeSelf());
    EXPECT_EQ(label->incomeNumber->text(), "+300");
    WalkerLinks::ShowGetSecond(1000);  // the reward was taken at the tap
    Seconds(0.5f);
    // The label appears at the tap, but the gold comes only when the item has sunk, between 0.5
    // and 0.7 s later.
    EXPECT_EQ(Gold(), 0);
    EXPECT_LT(item->localPosition().y, 0.1f);
    Seconds(0.2f);
    EXPECT_EQ(Gold(), 300);
    EXPECT_FALSE(item);
    EXPECT_TRUE(plan->garbage.lying.empty());
}

TEST_F(Garbage, GarbageGoneBeforeItSankIsNotPaid) {
    WalkerLinks::ShowGetSecond(150);
    plan->GenerateGarbage();
    Node* item = Lying();
    plan->RemoveGarbage(item);
    plan->garbage.lying.clear();
    scene->Destroy(item);
    // Well past the time sinking takes, so a payment still pending would have shown up.
    Seconds(1.0f);
    EXPECT_EQ(Gold(), 0);
}

// The ticks keep their 20 second beat whatever happens to the items. The pickup at 20.1 s is
// followed by an item at 40 s, not 20 seconds after the pickup.
TEST_F(Garbage, TheNextItemComesAtTheFirstTickAfterThePickup) {
    Seconds(20.1f);
    plan->RemoveGarbage(Lying());
    Seconds(1.0f);
    EXPECT_TRUE(plan->garbage.lying.empty());
    Seconds(18.0f);
    EXPECT_TRUE(plan->garbage.lying.empty()) << "nothing before the tick at 40 s";
    // Now at 40.3 s, just after the second tick.
    Seconds(1.2f);
    EXPECT_EQ(plan->garbage.lying.size(), 1u);
}

TEST_F(Garbage, TheFirstItemLiesInViewAndItsTutorialStepPicksItUp) {
    PlayerPrefs::SetInt("garbageGuide", 0);
    WalkerLinks::ShowGetSecond(10);
    int step = -1;
    std::function<void()> complete;
    // The hook stores the step's end action instead of opening a view, so the test decides when
    // the step is completed.
    WalkerLinks::openGuide = [&](int guideIndex, Node*, glm::vec2, std::function<void()> endAction) {
        step = guideIndex;
        complete = std::move(endAction);
    };
    plan->GenerateGarbage();
    ASSERT_NE(Lying(), nullptr);
    EXPECT_EQ(Lying()->position(), glm::vec3(-1.0f, 0.1f, -3.0f));
    EXPECT_EQ(step, 9);
    EXPECT_EQ(PlayerPrefs::GetInt("garbageGuide"), 1);
    ASSERT_TRUE(complete);
    // Completing the step does the pickup itself: no RemoveGarbage call is made here, yet 2 x 10 =
    // 20 gold arrives after the sinking.
    complete();
    Seconds(0.7f);
    EXPECT_EQ(Gold(), 20);
    EXPECT_TRUE(plan->garbage.lying.empty());
}

}  // namespace
}  // namespace wm::test
