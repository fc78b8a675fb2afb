// The street end follows the number of opened plots and redirects walkers heading to an old end.
#include "street/StreetFixture.h"

namespace wm::test {
namespace {

class StreetEndTest : public StreetFixture {};

TEST_F(StreetEndTest, TheEndFollowsTheOpenedPlots) {
    StartStreet();
    const struct {
        int opened, end;
    } cases[] = {{1, 0}, {7, 0}, {8, 1}, {14, 1}, {15, 2}, {19, 2}, {20, 3}, {30, 3}};
    for (const auto& c : cases) {
        OpenPlots(c.opened);
        ASSERT_EQ(plan()->OpenedGroundCount(), c.opened);
        EXPECT_EQ(plan()->endTransform.Get(), plan()->endPosList[c.end].Get()) << c.opened << " plots";
    }
}

TEST_F(StreetEndTest, OpeningTheEighthPlotRedirectsWalkersButNotThoseBoundForTheLastEnd) {
    StartStreet();
    OpenPlots(7);
    PeopleController* walker = plan()->GeneratePerson(1, 0);
    PeopleController* farWalker = plan()->GeneratePerson(1, 1);
    ASSERT_TRUE(walker && farWalker);
    ASSERT_EQ(walker->toTrans.Get(), plan()->endPosList[0].Get());
    farWalker->toTrans = plan()->endPosList[3];
    OpenPlots(8);
    EXPECT_EQ(walker->toTrans.Get(), plan()->endPosList[1].Get());
    EXPECT_EQ(walker->endTransform.Get(), plan()->endPosList[1].Get());
    EXPECT_EQ(farWalker->toTrans.Get(), plan()->endPosList[3].Get());
    // The walker really heads for the new end: it walks on past where the old one was.
    Ref<PeopleController> still(walker);
    // It passes the old end after about 15 s and reaches the new one after about 18 s.
    Seconds(17);
    ASSERT_TRUE(still) << "left at the old end";
    EXPECT_LT(still->node()->position().x, plan()->endPosList[0]->position().x);
}

TEST_F(StreetEndTest, ABurstPlacesCustomersAlternatelyAtTheTwoStarts) {
    StartStreet();
    plan()->generateNum = 5;
    const std::size_t before = plan()->peoplesController.size();
    PlanMgr::generateStart = true;
    plan()->generateInterval = 10.0f;  // no timed burst now
    plan()->Generate(0.0f);
    ASSERT_EQ(plan()->peoplesController.size(), before + 5);
    for (int i = 0; i < 5; ++i) {
        const glm::vec3 start = (i % 2 ? plan()->startTransform2 : plan()->startTransform)->position();
        const glm::vec3 at = plan()->peoplesController[before + i]->node()->position();
        EXPECT_LT(glm::distance(glm::vec2(at.x, at.z), glm::vec2(start.x, start.z)), 0.2f) << "customer " << i;
    }
}

}  // namespace
}  // namespace wm::test
