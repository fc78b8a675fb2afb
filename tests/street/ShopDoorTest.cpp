// Every shop of the real street is reachable: customers walk into each plot's middle, come out
// again past those queuing to go in, and the street keeps earning while it is busy.
#include <algorithm>
#include <vector>

#include "street/StreetFixture.h"

namespace wm::test {
namespace {

class ShopDoorTest : public StreetFixture {};

TEST_F(ShopDoorTest, EveryShopOfTheFirstStretchKeepsServingOnABusyStreet) {
    StartStreet();
    constexpr int kShops = 6;
    OpenPlots(kShops + 1);
    for (int i = 0; i < kShops; ++i) {
        Build(i, 0);
        Plot(i).pro0 = 10;  // full capacity: seven customers make for each door at once
    }
    const int rate = engine.time.fixedRate;
    const int frames = 5 * 60 * rate;
    const int late = 3 * 60 * rate;
    // Longest stretch, per shop, with customers on their way in and none inside.
    std::vector<int> waiting(kShops, 0), longestWait(kShops, 0), entered(kShops, 0), enteredLate(kShops, 0);
    long long servedAtLate = 0;
    for (int f = 0; f < frames; ++f) {
        // Two more customers every two seconds keep every door busy, the left-hand shops too.
        if (f % (2 * rate) == 0) {
            for (int k = 0; k < 2; ++k) ASSERT_TRUE(plan()->GeneratePerson(1 + (f / rate + k) % 2, k));
        }
        engine.StepFixed();
        if (f == late) servedAtLate = PeopleController::servedCount;
        for (int i = 0; i < kShops; ++i) {
            const GroundItem& g = Plot(i);
            waiting[i] = g.guest > 0 && g.guestReally == 0 ? waiting[i] + 1 : 0;
            longestWait[i] = std::max(longestWait[i], waiting[i]);
            if (g.guestReally > 0) {
                ++entered[i];
                if (f >= late) ++enteredLate[i];
            }
        }
    }
    for (int i = 0; i < kShops; ++i) {
        EXPECT_GT(entered[i], 0) << "no customer ever got into the shop on plot " << i;
        EXPECT_GT(enteredLate[i], 0) << "the shop on plot " << i << " stopped serving";
        // The walk from the band to the middle of a plot takes a couple of seconds.
        EXPECT_LT(longestWait[i], 20 * rate) << "customers of plot " << i << " waited " << longestWait[i] / rate
                                             << " s at its door";
    }
    EXPECT_GT(PeopleController::servedCount, servedAtLate) << "the street stopped paying";
}

}  // namespace
}  // namespace wm::test
