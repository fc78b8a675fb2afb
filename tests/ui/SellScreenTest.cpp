// Selling a building: half of what went into it, three times that after a video, nothing when
// the video fails, and the preview model.
#include <gtest/gtest.h>

#include "CoreLoopFixture.h"
#include "ui/UISell.h"

namespace wm::test {
namespace {

// Sells a plot's building through the sell screen and checks the offer, the payout and whether the
// plot and the screen are cleared. Init works out the prices from the plot, a tap picks the plain
// sale or the video, and VideoEnds then supplies the video's result, so it has to follow that tap.
// A failed video leaves the building, the balance and the open screen as they were.
struct SellScreenTest : CoreLoopFixture {
    UISell* sell() const { return root->uiSell.Get(); }
};

struct SellCase {
    bool watch;
    bool videoSucceeds;
    std::int64_t paid;
    bool cleared;
};

class SellWaysTest : public SellScreenTest, public ::testing::WithParamInterface<SellCase> {};

// Kind 0 costs 1000 to build and 200, 400, 800 for its first three reform levels.
TEST_P(SellWaysTest, AReformLevelThreeBuildingSellsForHalfOrThreeTimesThat) {
    const SellCase& c = GetParam();
    GroundItem* plot = Plot(2, 0);
    // 1000 + 200 + 400 + 800 = 2400 went in, so the plain offer is 1200 and the video offer 3600.
    plot->buildingLevel = 3;
    sell()->Init(plot);
    EXPECT_EQ(sell()->sellGold, 1200);
    EXPECT_EQ(TextOf("uiSell/textDescript"), "Sell for 1.2K gold?");
    EXPECT_EQ(TextOf("uiSell/btnWatch/textDouble"), "3.6K");
    EXPECT_EQ(TextOf("uiSell/textName"), "#0");
    EXPECT_EQ(Get<Image>("uiSell/hourseIma")->sprite, "UI/Hourse/0/1");
    Tap(c.watch ? "uiSell/btnWatch" : "uiSell/btnSell");
    if (c.watch) VideoEnds(c.videoSucceeds);
    EXPECT_EQ(Money(MoneyType::Gold), c.paid);
    EXPECT_EQ(plot->buildingId == -1, c.cleared);
    EXPECT_EQ(IsOpen(sell()), !c.cleared);
}

INSTANTIATE_TEST_SUITE_P(Ways, SellWaysTest,
                         ::testing::Values(SellCase{false, true, 1200, true}, SellCase{true, true, 3600, true},
                                           SellCase{true, false, 0, false}));

TEST_F(SellScreenTest, ThePreviewPlacesOneModelInTheUILayer) {
    GroundItem* plot = Plot(2, 1);
    sell()->Init(plot);
    Frames(1);
    sell()->Open();
    // Nodes are destroyed at the end of a frame, so one has to pass before the children are
    // counted.
    Frames(1);
    ASSERT_EQ(sell()->modelParent->children().size(), 1u) << "the previous preview is removed";
    EXPECT_EQ(sell()->modelParent->children()[0]->layer(), 5);
}

TEST(SellPreviewModel, TenReformLevelsPerModelWithTheTopBandAtNine) {
    // Whole-number (level + 1) / 10 explains most rows: 19 gives 2. For 99 and 108 it would give
    // 10, but the model stays at 9; 109 gives 11.
    const std::pair<int, int> cases[] = {{0, 0}, {8, 0}, {9, 1}, {19, 2}, {98, 9}, {99, 9}, {108, 9}, {109, 11}};
    for (auto [level, model] : cases) EXPECT_EQ(UISell::PreviewModel(level), model) << level;
}

}  // namespace
}  // namespace wm::test
