// Income labels (following and fixed, the pool of 50 used in turn) and the income per second.
#include <vector>

#include "WalkerFixture.h"

namespace wm::test {
namespace {

using IncomeLabels = WalkerFixture;

TEST_F(IncomeLabels, ThePoolHoldsFiftyHiddenLabelsUsedInTurnFromTheSecond) {
    auto& pool = IncomeMgr::Instance->incomes;
    ASSERT_EQ(pool.size(), 50u);
    for (auto& l : pool) {
        EXPECT_FALSE(l->node()->activeSelf());
        EXPECT_EQ(l->node()->parent(), plan->levelNote.Get());
    }
    Node* shop = scene->CreateNode("shop");
    std::vector<IncomeItem*> used;
    // Label i uses entry (i + 1) mod 50, so i = 48 takes the last entry, 49 wraps round to the
    // first and 50 comes back to entry 1.
    for (int i = 0; i < 51; ++i) used.push_back(IncomeMgr::Instance->GetIncome(shop, i, false, true));
    EXPECT_EQ(used[0], pool[1].Get());
    EXPECT_EQ(used[48], pool[49].Get());
    EXPECT_EQ(used[49], pool[0].Get());
    EXPECT_EQ(used[50], pool[1].Get()) << "a label still rising is restarted";
    // The text is that of the newest call, i = 50, which replaced the "+0" written by the first.
    EXPECT_EQ(pool[1]->incomeNumber->text(), "+50");
}

TEST_F(IncomeLabels, AFollowingLabelRisesAUnitAFrameAndHidesAfter51Frames) {
    Node* shop = scene->CreateNode("shop");
    shop->SetPosition({-10.0f, 0.0f, 1.0f});
    plan->GenerateIncome(shop, 1234, false, true);
    IncomeItem* label = IncomeMgr::Instance->incomes[1].Get();
    EXPECT_EQ(label->incomeNumber->text(), "+1.2K");
    EXPECT_EQ(label->node()->localScale(), glm::vec3(1.0f));
    // The starting point is projected the same way as a label over an object: the object's
    // position plus the label's own offset, turned into canvas units.
    const glm::vec2 above = Camera::main()->WorldToCanvasPoint(shop->position() + label->tinkerUp, 1.0f);
    EXPECT_NEAR(label->node()->localPosition().x, above.x, 1e-3f);
    EXPECT_NEAR(label->node()->localPosition().y, above.y, 1e-3f);
    Frames(10);
    // Ten frames lift it by nine units, because the first frame still shows it at its starting
    // height.
    EXPECT_NEAR(label->node()->localPosition().y, above.y + 9.0f, 1e-3f);
    // This makes 50 frames, the last in which the label is visible. The next one hides it.
    Frames(40);
    EXPECT_TRUE(label->node()->activeSelf());
    Frames(1);
    EXPECT_FALSE(label->node()->activeSelf());
}

TEST_F(IncomeLabels, AFollowingLabelStaysOverAMovingWalker) {
    Node* walker = scene->CreateNode("walker");
    plan->GenerateIncome(walker, 5, false, true);
    IncomeItem* label = IncomeMgr::Instance->incomes[1].Get();
    Frames(5);
    walker->SetPosition({-6.0f, 0.0f, 0.0f});
    Frames(1);
    // Projected again from the new position, as the label must follow the walker and not the place
    // where it was created.
    const glm::vec2 above = Camera::main()->WorldToCanvasPoint(walker->position() + label->tinkerUp, 1.0f);
    EXPECT_NEAR(label->node()->localPosition().x, above.x, 1e-3f);
    // Six frames have run, which gives five units of rise. The move does not restart it.
    EXPECT_NEAR(label->node()->localPosition().y, above.y + 5.0f, 1e-3f);
}

TEST_F(IncomeLabels, ALabelWhoseObjectIsGoneStopsWhereItWas) {
    Node* walker = scene->CreateNode("walker");
    plan->GenerateIncome(walker, 5, false, true);
    IncomeItem* label = IncomeMgr::Instance->incomes[1].Get();
    Frames(3);
    scene->Destroy(walker);
    // One frame lets the destruction take effect before the resting place is noted.
    Frames(1);
    const glm::vec3 at = label->node()->localPosition();
    // More than the 51 frames of a normal label. It neither moves nor hides, so its countdown
    // stops together with its rise.
    Frames(60);
    EXPECT_EQ(label->node()->localPosition(), at);
    EXPECT_TRUE(label->node()->activeSelf());
}

TEST_F(IncomeLabels, AFixedLabelRisesTwentyUnitsOverASecondThenHides) {
    // This form takes a place instead of an object, so the label has nothing to follow or to lose.
    plan->GenerateIncome(glm::vec3(-2.0f, 0.1f, -3.0f), 300, true);
    IncomeItem* label = IncomeMgr::Instance->incomes[1].Get();
    EXPECT_EQ(label->node()->localScale(), glm::vec3(1.2f)) << "doubled";
    EXPECT_EQ(label->incomeNumber->color, IncomeItem::kDoubleColor) << "doubled reads as more, not as a loss";
    const float y0 = label->node()->localPosition().y;
    Seconds(0.5f);
    EXPECT_GT(label->node()->localPosition().y, y0);
    // Now at 0.99 s, just before the end of the rise. The step after it goes to 1.04 s.
    Seconds(0.49f);
    EXPECT_TRUE(label->node()->activeSelf());
    Seconds(0.05f);
    EXPECT_NEAR(label->node()->localPosition().y, y0 + 20.0f, 1e-3f);
    EXPECT_FALSE(label->node()->activeSelf());
}

// One row: the shop's levels and the income expected from them. pro1 raises the earning and pro2
// shortens the service, while pro0, the capacity level, must leave the result alone.
struct PerSecondCase {
    const char* name;
    int buildingId;  // -1: nothing built
    int buildingLevel;
    int pro0, pro1, pro2;
    std::int64_t perSecond;
};

class IncomePerSecond : public WalkerFixture, public ::testing::WithParamInterface<PerSecondCase> {};

// House 0: capacity 3 + level, earning 100 x 2^pro1, service 2 - 0.5 x pro2 seconds.
TEST_P(IncomePerSecond, SumsCapacityTimesEarningTimesSevenTenthsOverTheServiceTime) {
    const PerSecondCase& c = GetParam();
    auto* h = tables.house.mutable_items(0);
    // The earning doubles with each level of pro1, so level 3 gives 100 x 8 = 800.
    h->set_shoppower(2.0f);
    h->set_timestart(2);
    h->set_waittime(0.5f);
    std::vector<std::int64_t> shown;
    // Collects each value sent to the display, so the test can tell that one update sends exactly
    // one.
    WalkerLinks::showGetSecond = [&](std::int64_t v) { shown.push_back(v); };
    GroundItem* g = Plot(0.0f, +1, c.buildingId, 1);
    g->buildingLevel = c.buildingLevel;
    g->pro0 = c.pro0;
    g->pro1 = c.pro1;
    g->pro2 = c.pro2;
    // An empty plot that must add nothing to the sum.
    Plot(4.0f, -1, -1, -1);
    EXPECT_EQ(plan->UpdateGetSecond(), c.perSecond);
    EXPECT_EQ(shown, std::vector<std::int64_t>{c.perSecond}) << "the HUD shows it";
    EXPECT_EQ(WalkerLinks::GetSecondNum(), c.perSecond);
}

// In the last row the service time is 2 - 4 x 0.5 = 0, and the shop has to be left out because its
// income cannot be divided by that. The capacity row keeps 3 places and not 13, hence the same 105
// as the base shop.
INSTANTIATE_TEST_SUITE_P(
    Shops, IncomePerSecond,
    ::testing::Values(PerSecondCase{"nothingBuilt", -1, 0, 0, 0, 0, 0},
                      PerSecondCase{"baseShop", 0, 0, 0, 0, 0, 105},             // 3 x 100 x 0.7 / 2
                      PerSecondCase{"capacityLevelsDoNotCount", 0, 0, 10, 0, 0, 105},
                      PerSecondCase{"reformLevelCounts", 0, 2, 0, 0, 0, 175},    // 5 x 100 x 0.7 / 2
                      PerSecondCase{"consumption", 0, 0, 0, 3, 0, 840},           // 3 x 800 x 0.7 / 2
                      PerSecondCase{"speed", 0, 0, 0, 0, 2, 210},                 // 3 x 100 x 0.7 / 1
                      PerSecondCase{"noServiceTimeAddsNothing", 0, 0, 0, 0, 4, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The house table is left as the fixture sets it, with a service time of 1 second, so a shop makes
// 210 here and not the 105 of the table above. Side and building type make no difference.
TEST_F(IncomeLabels, ShopsAddUpOverTheStreet) {
    Plot(0.0f, +1, 0, 1);
    Plot(4.0f, +1, 1, 2);
    Plot(8.0f, -1, 0, 3);
    // Each: 3 x 100 x 0.7 / 1.
    EXPECT_EQ(plan->UpdateGetSecond(), 3 * 210);
}

}  // namespace
}  // namespace wm::test
