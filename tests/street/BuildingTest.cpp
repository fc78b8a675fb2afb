// Plots and buildings: the first run, the saved street restored at start, models by reform level,
// the reform animation that sinks, swaps and raises a building, and the reform markers.
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/world/Animator.h"
#include "engine/world/MeshRenderer.h"
#include "player/MoneySource.h"
#include "street/BuildingUIController.h"
#include "street/StreetFixture.h"

namespace wm::test {
namespace {

// Tests read the drawn mesh's path through this helper, since the path carries both the building
// id and the model that the reform level chose.
class BuildingTest : public StreetFixture {
protected:
    // The model's template sits at "Building/<id>/<model>", the mesh it draws under it.
    std::string Mesh(int plot) const { return Plot(plot).buildingObj->GetComponent<MeshRenderer>()->mesh; }
};

TEST_F(BuildingTest, TheFirstRunGrantsTheFirstPlotsPricesOnce) {
    StartStreet();
    // HOUSE row 0: ReformGold 40 + NeedGold 50; SITE row 0: Number 100.
    EXPECT_EQ(data()->GetMoney(Gold), 190);
    EXPECT_EQ(data()->GetMoney(Diamond), 10);
    EXPECT_EQ(Plot(0).groundState, 1);
    // The entries of other are signs indexed by ground state: plot 0 is in state 1 and shows sign
    // 1, while plot 1 still shows sign 0.
    EXPECT_TRUE(Plot(0).other[1]->activeSelf());
    EXPECT_FALSE(Plot(1).other[1]->activeSelf());
    EXPECT_TRUE(Plot(1).other[0]->activeSelf());
    EXPECT_EQ(PlayerPrefs::GetInt("FirstGame", 0), 1);
}

TEST_F(BuildingTest, TheSavedStreetComesBackWithItsModels) {
    // With this flag set the first-run grant is skipped, which is why the gold is 0 further down.
    // The other keys are the plot's number followed by the field's name.
    PlayerPrefs::SetInt("FirstGame", 1);
    PlayerPrefs::SetInt("groundKey3groundState", 2);
    PlayerPrefs::SetInt("groundKey3buildingId", 0);
    PlayerPrefs::SetInt("groundKey3uuid", 7);
    PlayerPrefs::SetInt("groundKey3buildingLevel", 4);
    // Plot 4 gets a state but no building. State 2 shows sign 2 only while the plot stands empty,
    // so plot 4 shows it and plot 3, in the same state, does not.
    PlayerPrefs::SetInt("groundKey4groundState", 2);
    StartStreet();
    EXPECT_EQ(data()->GetMoney(Gold), 0);
    ASSERT_TRUE(Plot(3).buildingObj);
    // Level 4 picks the fifth entry of the Reform list, 3, and the model is one less, 2.
    EXPECT_EQ(Mesh(3), "Building/0/2/mesh");
    EXPECT_EQ(Plot(3).uuid, 7);
    EXPECT_TRUE(Plot(4).other[2]->activeSelf());
    EXPECT_FALSE(Plot(3).other[2]->activeSelf());
    // Decorations: one per reform level.
    EXPECT_TRUE(Plot(3).littleObj->GetChild(3)->activeSelf());
    EXPECT_FALSE(Plot(3).littleObj->GetChild(4)->activeSelf());
    EXPECT_EQ(plan()->GetBuildingTypeAllNum(), 1);
}

TEST_F(BuildingTest, TheModelFollowsTheReformLevel) {
    StartStreet();
    // HOUSE row 0 Reform "1_1_2_2_3_3_4_4_5_5": model = entry - 1.
    const struct {
        int reform;
        const char* mesh;
    } cases[] = {{0, "Building/0/0/mesh"},
                 {1, "Building/0/0/mesh"},
                 {2, "Building/0/1/mesh"},
                 {5, "Building/0/2/mesh"},
                 {9, "Building/0/4/mesh"}};
    for (int i = 0; i < int(std::size(cases)); ++i) {
        // Each case gets a plot of its own, from 1 to 5, so no model is left over from an earlier
        // case. The label counts from 1, hence reform + 1.
        Build(i + 1, 0, cases[i].reform);
        EXPECT_EQ(Mesh(i + 1), cases[i].mesh) << "reform " << cases[i].reform;
        EXPECT_EQ(Plot(i + 1).ui->level->text(), std::to_string(cases[i].reform + 1));
    }
}

TEST_F(BuildingTest, SeatsStandApartSoTakenAndFreeCanBeCounted) {
    StartStreet();
    Build(1, 0);
    GroundItem& shop = Plot(1);
    BuildingUIController& ui = *shop.ui;
    // Seat marks exist up front for the highest capacity; a capacity level only decides how many
    // of them are active.
    ASSERT_EQ(int(ui.peoplesBg.size()), data()->GetMaxCap(0));
    for (int capacityLevel : {0, 4, 10}) {
        shop.pro0 = capacityLevel;
        shop.guestReally = 2;
        plan()->UpdateGuest(shop);
        const int cap = int(data()->GetHouseCapacity(0, capacityLevel));
        std::vector<glm::vec3> shown;
        int taken = 0;
        for (std::size_t i = 0; i < ui.peoplesBg.size(); ++i) {
            if (!ui.peoplesBg[i]->activeSelf()) continue;
            shown.push_back(ui.peoplesBg[i]->localPosition());
            taken += ui.peoples[i]->activeSelf() ? 1 : 0;
        }
        ASSERT_EQ(int(shown.size()), cap) << "capacity level " << capacityLevel;
        // Two guests are inside, but no more seats can be taken than the shop has, hence the
        // smaller of the two.
        EXPECT_EQ(taken, std::min(2, cap));
        // A seat's mark is 12 units across: no two may touch, and the block is centred.
        float sumX = 0.0f;
        for (std::size_t a = 0; a < shown.size(); ++a) {
            sumX += shown[a].x;
            for (std::size_t b = a + 1; b < shown.size(); ++b)
                EXPECT_GE(glm::length(shown[a] - shown[b]), 12.0f) << "seats " << a << " and " << b;
        }
        // The mean x may be off by up to one seat step, which leaves room for a row that is not
        // full.
        EXPECT_NEAR(sumX / float(shown.size()), 0.0f, BuildingUIController::kSeatStep);
    }
}

TEST_F(BuildingTest, AShopWearsTheOfferBadgeOnlyWhileAnOfferWaits) {
    StartStreet();
    Build(1, 0);
    BuildingUIController& ui = *Plot(1).ui;
    Frames(1);
    EXPECT_FALSE(ui.click->node()->activeSelf());
    EXPECT_FALSE(ui.levelUp->node()->activeSelf());
    // The badge follows this object's active state, and a frame passes before each check so it can
    // catch up.
    ui.saleObj->SetActive(true);  // an offer placed
    Frames(1);
    EXPECT_TRUE(ui.click->node()->activeInHierarchy());
    ui.saleObj->SetActive(false);  // taken or expired
    Frames(1);
    EXPECT_FALSE(ui.click->node()->activeSelf());
}

TEST_F(BuildingTest, TheReformAnimationSinksSwapsAndRaisesTheBuilding) {
    StartStreet();
    Build(1, 0, 1);
    ASSERT_EQ(Mesh(1), "Building/0/0/mesh");
    Ref<Node> building = Plot(1).buildingObj;
    // Level 2 maps to entry 2 and so to model 1, but the mesh is not swapped by setting the level;
    // state 2 starts the animation that does it on the way.
    Plot(1).buildingLevel = 2;
    Plot(1).SetAnimatorState(2);
    Animator* anim = Plot(1).GetAnim();
    ASSERT_TRUE(anim && anim->enabled());
    Seconds(0.3);
    EXPECT_EQ(Mesh(1), "Building/0/0/mesh") << "swapped before it was down";
    Seconds(1.5);
    EXPECT_EQ(Mesh(1), "Building/0/1/mesh");
    EXPECT_EQ(Plot(1).buildingObj.Get(), building.Get()) << "the object stays, its mesh changes";
    // By 1.8 s the animation has run out: the state is back at 0 and the animator has switched
    // itself off.
    EXPECT_EQ(anim->GetInteger("state"), 0);
    EXPECT_FALSE(anim->enabled());
}

TEST_F(BuildingTest, MarkersCountTheReformStepsTheGoldPaysFor) {
    StartStreet();
    Build(1, 0, 0);
    // Prices of HOUSE row 0: 40, 88, 193 (40 x 2.2^k, truncated).
    const auto& prices = plan()->reformGoldStatic[0];
    ASSERT_EQ((std::array{prices[0], prices[1], prices[2]}), (std::array<std::int64_t, 3>{40, 88, 193}));
    const struct {
        std::int64_t gold;
        int level, steps;
    } cases[] = {{39, 0, 0}, {40, 0, 1}, {127, 0, 1}, {128, 0, 2}, {1000000, 0, 3}, {1000000, 9, 0}, {1000000, 8, 1}};
    // Steps are paid for as a running sum: 40 + 88 = 128, so 127 gold buys one step and 128 buys
    // two. A million would cover many more, but the count stops at 3. Level 9 is the last of the
    // ten entries, so nothing is left to buy there, and level 8 has one step.
    for (const auto& c : cases) {
        // SaveMoney adds to the balance, so the difference is passed to land on exactly the case's
        // gold.
        data()->SaveMoney(Gold, c.gold - data()->GetMoney(Gold), MoneySource::Developer);
        Plot(1).buildingLevel = c.level;
        EXPECT_EQ(plan()->GetCanLevelNum(Plot(1)), c.steps) << c.gold << " gold at level " << c.level;
    }
}

TEST_F(BuildingTest, SellingEmptiesThePlotAndFreesIt) {
    StartStreet();
    Build(1, 0, 2);
    // Both guest counts are made nonzero first, so the zero sum below shows that selling clears
    // them.
    Plot(1).guest = Plot(1).guestReally = 2;
    plan()->CleanBuilding(Plot(1));
    Frames(1);
    EXPECT_FALSE(Plot(1).buildingObj);
    EXPECT_FALSE(Plot(1).ui);
    EXPECT_EQ(Plot(1).buildingId, -1);
    EXPECT_EQ(Plot(1).uuid, -1);
    EXPECT_EQ(Plot(1).guest + Plot(1).guestReally, 0);
    // The plot goes back to the sign of an owned, empty plot, with -1 as the mark for no building
    // and no uuid.
    EXPECT_TRUE(Plot(1).other[2]->activeSelf());
    EXPECT_EQ(plan()->GetBuildingTypeNum(0), 0);
}

}  // namespace
}  // namespace wm::test
