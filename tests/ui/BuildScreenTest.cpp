// The build screen through taps: the list, the "Shop_last" reach, street limits, the free
// building of the first-purchase pack, and the building count events.
#include <gtest/gtest.h>

#include "CoreLoopFixture.h"
#include "ui/BuildItem.h"
#include "ui/UIBuild.h"

namespace wm::test {
namespace {

// Opens the build screen on hand-placed plots and taps its cells, then checks the plot, the gold,
// the tip, the saved keys and the events sent. The prices and limits come from the fixture's
// tables, where each kind costs 1000 and may stand three times. A test sets its saved keys, table
// changes and gold before Open, and the cells are found again by kind after each step.
struct BuildScreenTest : CoreLoopFixture {
    UIBuild* build() const { return root->uiBuild.Get(); }
    // Relies on the grid holding one cell per kind, in kind order.
    Node* Cell(int kind) const { return build()->grid->children()[std::size_t(kind)].get(); }
    BuildItem* Item(int kind) const { return Cell(kind)->GetComponent<BuildItem>(); }
    void Open(GroundItem* plot) { build()->Init(plot); }
};

TEST_F(BuildScreenTest, EveryKindGetsACellWithNamePriceAndScore) {
    GroundItem* plot = Plot(2);
    SetGold(5000);
    Open(plot);
    ASSERT_EQ(build()->grid->children().size(), std::size_t(kKinds));
    EXPECT_EQ(Item(3)->textBuildingName->text(), "#3");
    EXPECT_EQ(Item(3)->textProgress->text(), "1.0K");
    EXPECT_EQ(Item(3)->score->text(), "7");
    EXPECT_EQ(Item(3)->buildingId, 3);
    EXPECT_EQ(Item(0)->imageBuilding->sprite, "UI/Hourse/0/0");
    EXPECT_EQ(Item(1)->imageBuilding->sprite, "UI/Hourse/1/0");
    // Grey pictures are numbered one higher than their kind, so kind 2 shows picture 3.
    EXPECT_EQ(Item(2)->imageBuilding->sprite, "UI/HourseGray/3") << "beyond Shop_last + 1";
    EXPECT_FALSE(Item(0)->imagefull->activeSelf());
    build()->UIInit();
    EXPECT_EQ(build()->grid->children().size(), std::size_t(kKinds)) << "cells are made once";
}

TEST_F(BuildScreenTest, ShopLastReachesOneKindAheadAndLaterKindsStayGreyAndSayWhichKindOpensThem) {
    // The fixture's filler "#296" has no "_" to take the kind's name, so the tip needs a real
    // text.
    Text(296, "Build the _ first");
    PlayerPrefs::SetInt("Shop_last", 2);
    GroundItem* plot = Plot(2);
    SetGold(5000);
    Open(plot);
    EXPECT_EQ(Item(3)->imageBuilding->sprite, "UI/Hourse/3/0");
    EXPECT_EQ(Item(4)->imageBuilding->sprite, "UI/HourseGray/5");
    // 5000 gold covers the price, so only the reach can refuse this tap: Shop_last 2 ends it at
    // kind 3.
    TapNode(Cell(4));
    EXPECT_EQ(plot->buildingId, -1);
    EXPECT_TRUE(IsOpen(build()));
    EXPECT_EQ(TipShown(), "Build the #3 first") << "affordable but grey: the kind before it opens it";
    TapNode(Cell(3));
    EXPECT_EQ(plot->buildingId, 3);
    EXPECT_FALSE(IsOpen(build()));
    EXPECT_EQ(Money(MoneyType::Gold), 4000);
    EXPECT_EQ(PlayerPrefs::GetInt("Shop_last", 0), 3);
    EXPECT_EQ(PlayerPrefs::GetInt("maxBuildingSend", -1), 3);
    EXPECT_EQ(phone.Events(), (Lines{"PlayerBuilding 3", "PlayerMaxBuilding 3"}));
}

TEST_F(BuildScreenTest, NotEnoughGoldIsToldAndBuildsNothing) {
    GroundItem* plot = Plot(2);
    SetGold(999);
    Open(plot);
    EXPECT_EQ(Item(0)->imageBuilding->sprite, "UI/HourseGray/1");
    TapNode(Cell(0));
    EXPECT_EQ(plot->buildingId, -1);
    EXPECT_EQ(TipShown(), "Not enough gold");
    EXPECT_EQ(Money(MoneyType::Gold), 999);
}

TEST_F(BuildScreenTest, AKindAtItsStreetLimitShowsTheMarkerAndIsRefused) {
    // The number before "_" is the street limit; kind 0 keeps its "3_1" and fills up with the
    // three buildings below.
    tables.house.mutable_items(1)->set_buildvalue("0_1");
    GroundItem* plot = Plot(2);
    for (int i = 0; i < 3; ++i) Plot(2, 0);
    SetGold(5000);
    Open(plot);
    EXPECT_TRUE(Item(0)->imagefull->activeSelf()) << "three of kind 0 stand";
    EXPECT_TRUE(Item(1)->imagefull->activeSelf()) << "a limit of 0 is always full";
    EXPECT_TRUE(Item(1)->imagefullBG->activeSelf());
    TapNode(Cell(1));
    EXPECT_EQ(TipShown(), "The street has enough of these");
    EXPECT_EQ(plot->buildingId, -1);
    EXPECT_EQ(Money(MoneyType::Gold), 5000);
}

TEST_F(BuildScreenTest, TheFirstPurchasePackBuildsKindFourFreeOnce) {
    // Puts kind 4 within reach by itself, so the pack changes only its price.
    PlayerPrefs::SetInt("Shop_last", 3);
    PlayerPrefs::SetInt("firstCost", 1);
    GroundItem* first = Plot(2);
    GroundItem* second = Plot(2);
    SetGold(1500);
    Open(first);
    EXPECT_TRUE(Item(4)->free->activeSelf());
    EXPECT_FALSE(Item(3)->free->activeSelf());
    TapNode(Cell(4));
    EXPECT_EQ(first->buildingId, 4);
    EXPECT_EQ(Money(MoneyType::Gold), 1500);
    EXPECT_EQ(PlayerPrefs::GetInt("firstCost", 0), 2);
    Open(second);
    EXPECT_FALSE(Item(4)->free->activeSelf());
    // The pack is used up, so this one costs the full 1000 and leaves 500 of 1500.
    TapNode(Cell(4));
    EXPECT_EQ(second->buildingId, 4);
    EXPECT_EQ(Money(MoneyType::Gold), 500);
}

TEST_F(BuildScreenTest, TheFifthBuildingSendsFiveShopsOnce) {
    // With the usual limit of 3 the fifth and sixth building of kind 0 would be refused.
    tables.house.mutable_items(0)->set_buildvalue("10");
    for (int i = 0; i < 4; ++i) Plot(2, 0);
    GroundItem* fifth = Plot(2);
    GroundItem* sixth = Plot(2);
    SetGold(5000);
    Open(fifth);
    TapNode(Cell(0));
    EXPECT_EQ(phone.LastEvent(), "5shops 1");
    const std::size_t before = phone.Events().size();
    Open(sixth);
    TapNode(Cell(0));
    EXPECT_EQ(sixth->buildingId, 0);
    // Events() returns a new vector on each call, so both iterators below must come from this one
    // copy.
    const Lines events = phone.Events();
    EXPECT_EQ(Lines(events.begin() + std::ptrdiff_t(before), events.end()), (Lines{"PlayerBuilding 0"}))
        << "kind 0 was reported as the highest already";
}

TEST_F(BuildScreenTest, TheListFollowsTheGoldWhileOpen) {
    GroundItem* plot = Plot(2);
    SetGold(10);
    Open(plot);
    EXPECT_EQ(Item(0)->imageBuilding->sprite, "UI/HourseGray/1");
    // No frame runs before the check, so the list must repaint during the money change itself;
    // exactly the price is enough.
    SetGold(1000);
    EXPECT_EQ(Item(0)->imageBuilding->sprite, "UI/Hourse/0/0");
}

}  // namespace
}  // namespace wm::test
