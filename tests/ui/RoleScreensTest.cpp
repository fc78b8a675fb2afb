// The role screens as the main scene builds them: the shop's three-pass list
// and buying, the refused purchase, kind-2 conditions, the customer tiers under
// a city multiplier, the book's discovery by ownership, the role card and the
// new-role card after a purchase or a level-up.
#include <gtest/gtest.h>

#include "CoreLoopFixture.h"
#include "activities/RoleCell.h"
#include "activities/RoleIdleItem.h"
#include "activities/RoleItem.h"
#include "activities/UIReward.h"
#include "activities/UIRole.h"
#include "activities/UIRoleMgr.h"
#include "activities/UIRoleSingle.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "player/MoneySource.h"
#include "scene/RoleScreens.h"
#include "ui/UIMain.h"
#include "ui/UINotEnough.h"

namespace wm::test {
namespace {

// Exercises the role shop, the role book and the cards that present a role, built onto the
// fixture's root by the same builder the game scene uses. The constructor replaces the role and
// customer tables with small ones whose conditions and prices are easy to follow. Tests then set
// level, money or owned roles, open a screen and read its rows and cells. Shop and book share the
// player data: a purchase changes the owned roles, which decide the order of the shop's list and
// which entries the book reveals.
struct RoleScreensTest : CoreLoopFixture {
    RoleScreensTest() {
        RoleScreens::Build(*root);
        // The underscore is the slot a value is put into: "Likes _!" becomes "Likes #3!" for a
        // role whose favourite shop is kind 3.
        Text(82, "Unlock: ");
        Text(84, "Power ");
        Text(148, "Likes _!");
        Text(221, "Per wave: _");
        Text(231, "Next: +_");
        Text(38, "Reach level _");
        Text(37, "Hold _ smiles");
        Text(33, "Have _ shops at level _");
        for (int i = 0; i < 6; ++i) Text(12 + i, "role" + std::to_string(i));
        // Clearing first makes the row numbers start at 0, so the order of the calls below fixes
        // each role's id.
        tables.person.Clear();
        // id: locking, parameter, desc
        Person(7, "1", 38);      // 0: level 1, owned from the start
        Person(2, "1_1", 33);    // 1: owned from the start
        Person(6, "200", 37);    // 2: hold 200 smiles, costs 200
        Person(7, "3", 38);      // 3: level 3, costs 3
        // In "2_3" the first number is the count of shops and also the price, the second the level
        // they must have.
        Person(2, "2_3", 33);    // 4: two shops at level 3, costs 2
        // Written with a decimal part on purpose: the shop has to show it as 500.
        Person(6, "500.0", 37);  // 5: hold 500 smiles, costs 500
        tables.guestnum.Clear();
        // Ten tiers with prices 333, 666 and so on up to 3330. Since 333 is odd, a multiplier of
        // 1.5 leaves a fraction, which brings the rounding into play.
        for (int i = 0; i < 10; ++i) {
            auto* tier = tables.guestnum.add_items();
            tier->set_guestnumproperty(i + 1);
            tier->set_guestnumgold(333 * (i + 1));
        }
    }
    // Adds the row before reading the size, so the id is the index of the new row. Name, power and
    // favourite shop all follow from it, and the name texts 12 to 17 have to exist for ids 0 to 5.
    void Person(int locking, const std::string& parameter, int desc) {
        auto* p = tables.person.add_items();
        const int id = tables.person.items_size() - 1;
        p->set_name(12 + id);
        p->set_locking(locking);
        p->set_parameter(parameter);
        p->set_desc(desc);
        p->set_consumerpower(100 * (id + 1));
        p->set_store(id % kKinds);
    }
    UIRole* shop() const { return root->uiRole.Get(); }
    UIRoleMgr* book() const { return root->uiRoleMgr.Get(); }
    // Returns the rows in the order they are displayed, which is what Order checks.
    std::vector<RoleItem*> Rows() const {
        std::vector<RoleItem*> rows;
        for (const auto& child : shop()->grid->children()) rows.push_back(child->GetComponent<RoleItem>());
        return rows;
    }
    std::vector<int> Order() const {
        std::vector<int> ids;
        for (RoleItem* row : Rows()) ids.push_back(row->id);
        return ids;
    }
    // Returns null when the role is not listed. Look the row up again after the shop is reopened
    // instead of keeping an old pointer.
    RoleItem* RowOf(int id) const {
        for (RoleItem* row : Rows())
            if (row->id == id) return row;
        return nullptr;
    }
    // The cell that shows and sells customer tiers; it is dereferenced unchecked, so the book has
    // to be built already.
    RoleCell& Cell() const { return *book()->roleCells[UIRoleMgr::kTierCell]; }
};

TEST_F(RoleScreensTest, TheListShowsBuyableThenLockedThenOwnedRoles) {
    data->level = 3;  // shown level 4: role 3's condition holds
    SetMoney(Smile, 250);
    root->Open(root->uiRole);
    // 250 smiles meet role 2's 200 and level 4 meets role 3's 3, so both lead the list. Role 4
    // lacks its shops and role 5 its 500 smiles. Roles 0 and 1 are owned and come last.
    EXPECT_EQ(Order(), (std::vector<int>{2, 3, 4, 5, 0, 1}));
    EXPECT_EQ(TextOf("uiRole/textCoin"), "250");
    RoleItem* buyable = RowOf(3);
    EXPECT_TRUE(buyable->buttonBuy->node()->activeSelf());
    EXPECT_FALSE(buyable->condition->activeSelf());
    EXPECT_EQ(buyable->textParameter->text(), "3");
    EXPECT_EQ(buyable->textRoleType->text(), "role3");
    EXPECT_EQ(buyable->textBuilding->text(), "Likes #3!") << "the favourite shop is HOUSE[store].Name";
    RoleItem* locked = RowOf(4);
    EXPECT_FALSE(locked->buttonBuy->node()->activeSelf());
    EXPECT_TRUE(locked->condition->activeSelf());
    EXPECT_EQ(locked->textParameter->text(), "2") << "a kind-2 N_L costs N";
    EXPECT_EQ(locked->textUnlock->text(), "Unlock: Have 2 shops at level 3");
    EXPECT_EQ(RowOf(5)->textParameter->text(), "500");
    RoleItem* owned = RowOf(1);
    EXPECT_TRUE(owned->haveNot->activeSelf());
    // Role 1 has a power of 200 in the table, but an owned row shows 0.
    EXPECT_EQ(owned->textRolePower->text(), "0");
    EXPECT_EQ(owned->power, 0);
    // Role 0 hides its favourite-shop line, while role 1, owned as well, keeps it.
    EXPECT_FALSE(RowOf(0)->textBuilding->node()->activeSelf());
    EXPECT_TRUE(owned->textBuilding->node()->activeSelf());
}

// A long shop name ("Любимый магазин: Цветочный магазин") wraps within the space between the shop's
// icon and the right-hand column instead of running on under the price button.
TEST_F(RoleScreensTest, TheFavouriteShopWrapsBetweenItsIconAndThePriceButton) {
    data->level = 3;
    SetMoney(Smile, 250);
    root->Open(root->uiRole);
    RoleItem* row = RowOf(3);
    // Checks every part before the geometry below follows the pointers, so a missing one ends the
    // test instead of crashing it.
    ASSERT_TRUE(row && row->textBuilding && row->littleDouble && row->buttonBuy && row->condition);
    EXPECT_EQ(row->textBuilding->horizontalOverflow, wm::Text::HorizontalWrapMode::Wrap);
    EXPECT_TRUE(row->textBuilding->resizeTextForBestFit);
    const auto text = RectTransform::Of(row->textBuilding->node())->GetWorldCorners();
    const auto icon = RectTransform::Of(row->littleDouble->node())->GetWorldCorners();
    const auto button = RectTransform::Of(row->buttonBuy->node())->GetWorldCorners();
    const auto lock = RectTransform::Of(row->condition.Get())->GetWorldCorners();
    // Corner 0 is the lower left and corner 2 the upper right, so this compares the text's left
    // edge with the icon's right edge.
    EXPECT_GE(text[0].x, icon[2].x) << "right of the shop's icon";
    EXPECT_LE(text[2].x, button[0].x) << "left of the price button";
    EXPECT_LE(text[2].x, lock[0].x) << "left of the unlock condition";
    EXPECT_GE(text[2].y - text[0].y, 2.0f * float(row->textBuilding->resizeTextMinSize)) << "room for two lines";
}

TEST_F(RoleScreensTest, ABoughtRoleIsPresentedAndListedAmongTheOwnedWithPowerZero) {
    SetMoney(Smile, 260);
    root->Open(root->uiRole);
    ASSERT_EQ(Order().front(), 2);
    TapNode(RowOf(2)->buttonBuy->node());
    // Role 2 costs 200, so 260 leaves 60.
    EXPECT_EQ(Money(Smile), 60);
    EXPECT_FALSE(IsOpen(shop()));
    EXPECT_TRUE(IsOpen(root->uiReward.Get())) << "the new-role card opens after the purchase";
    EXPECT_EQ(TextOf("uiReward/textUnlock"), "role2");
    EXPECT_EQ(phone.LastEvent(), "character_unlock 2");
    EXPECT_EQ(PlayerPrefs::GetInt("Role2", 0), 1);
    Tap("uiReward/buttonSure");
    EXPECT_TRUE(root->openList.empty());

    root->Open(root->uiRole);
    // The new role has moved from the front to the owned group at the end. Role 3 is locked here,
    // because the player is still at the first level.
    EXPECT_EQ(Order(), (std::vector<int>{3, 4, 5, 0, 1, 2}));
    EXPECT_EQ(RowOf(2)->textRolePower->text(), "0");
    // The earlier purchase must not linger: closing the shop a second time would otherwise present
    // role 2 again.
    root->Close(root->uiRole.Get());
    Frames(1);
    EXPECT_FALSE(IsOpen(root->uiReward.Get())) << "closing without a purchase opens nothing";
}

TEST_F(RoleScreensTest, APurchaseTheSmilesNoLongerCoverIsRefusedWithTheShortagePopUp) {
    SetMoney(Smile, 200);
    root->Open(root->uiRole);
    RoleItem* row = RowOf(2);
    ASSERT_TRUE(row->buttonBuy->node()->activeSelf());
    // Spent elsewhere while the row still shows its button (no saved change
    // refilled it).
    data->MoneyNotSave(Smile, -50, MoneySource::Developer);
    // The row was drawn with 200 smiles and still offers the button, so the purchase itself has to
    // compare 150 with the price of 200. A refusal keeps the money, the owned roles and the open
    // shop.
    TapNode(row->buttonBuy->node());
    EXPECT_EQ(Money(Smile), 150);
    EXPECT_EQ(data->roles, (std::vector<std::int32_t>{0, 1}));
    EXPECT_TRUE(IsOpen(shop()));
    EXPECT_TRUE(IsOpen(root->uiNotEnough.Get()));
    EXPECT_EQ(root->uiNotEnough->type, 1);
}

TEST_F(RoleScreensTest, TiersShowTheirShareAndStopAtMax) {
    struct Case {
        int roleType;
        const char* percent;
        const char* gold;
        const char* next;
    };
    // Tier 8 costs 333 x 9 = 2997, shown as 3.0K, and its share is 9 of 10 tiers. Tier 9 is the
    // last, so there is neither a price nor a next gain to show.
    for (const Case& c : {Case{0, "10.00%", "333", "Next: +1"}, Case{8, "90.00%", "3.0K", "Next: +9"},
                          Case{9, "100.00%", "Max", "-----/-----"}}) {
        data->roleType = c.roleType;
        // Plenty of gold leaves the tier as the one thing that can disable the button.
        SetGold(1000000);
        root->Open(root->uiRoleMgr);
        // The book opens on its other tab, so the tier page is selected before its cell is read.
        book()->Role();
        EXPECT_EQ(Cell().progressText->text(), c.percent) << c.roleType;
        EXPECT_EQ(Cell().gold->text(), c.gold) << c.roleType;
        EXPECT_EQ(Cell().des1->text(), c.next) << c.roleType;
        EXPECT_EQ(Cell().outText->text(), "LV:" + std::to_string(c.roleType + 1));
        EXPECT_EQ(Cell().levelUp->interactable(), c.roleType < 9) << c.roleType;
        EXPECT_FALSE(Cell().des2->node()->activeSelf());
        root->Close(root->uiRoleMgr.Get());
    }
}

TEST_F(RoleScreensTest, TheTierPriceShownIsTheOneChargedUnderTheCityMultiplier) {
    data->ChangeScene(1);  // LevelMultiply 1.5: 333 x 1.5 = 499.5, shown and charged 499
    // One gold less than the cut price. Label, button and red dot have to agree that it is too
    // little.
    SetGold(498);
    root->Open(root->uiRoleMgr);
    Tap("uiRoleMgr/leftIma");
    EXPECT_EQ(Cell().gold->text(), "499");
    EXPECT_FALSE(Cell().levelUp->interactable()) << "498 gold does not pay 499";
    EXPECT_FALSE(book()->redPointShow());
    SetGold(499);
    // Redraws the tier page, so the button reflects the gold just set.
    book()->UpdateLeft();
    ASSERT_TRUE(Cell().levelUp->interactable());
    EXPECT_EQ(data->GetPeopleNum(), 1);
    TapNode(Cell().levelUp->node());
    // Exactly 499 was taken. Charging the price rounded up to 500 would have made this purchase
    // impossible.
    EXPECT_EQ(Money(Gold), 0);
    EXPECT_EQ(data->roleType, 1);
    EXPECT_EQ(PlayerPrefs::GetInt("roleType", 0), 1);
    EXPECT_EQ(data->GetPeopleNum(), 2) << "a wave brings one more customer";
    EXPECT_EQ(phone.LastEvent(), "role_type 1");
    EXPECT_EQ(Cell().des0->text(), "Per wave: 2");
    EXPECT_EQ(Cell().gold->text(), "999");  // 666 x 1.5
    EXPECT_FALSE(Cell().levelUp->interactable());
    // A press that gold no longer covers (the button drawn before a spend)
    // charges nothing.
    SetGold(2000);
    book()->UpdateLeft();
    data->MoneyNotSave(Gold, -1500, MoneySource::Developer);
    // Calls the handler directly, as a late press would. 500 gold is left against a price of 999,
    // so gold and tier both stay as they were.
    book()->RoleLevelUp(UIRoleMgr::kTierCell);
    EXPECT_EQ(Money(Gold), 500);
    EXPECT_EQ(data->roleType, 1);
}

TEST_F(RoleScreensTest, TheBookDiscoversOwnedRolesAndOpensCardsOnlyForThem) {
    // Owning role 5 without 2, 3 and 4 leaves a gap, which shows whether the book goes by
    // ownership or merely by the number of roles owned.
    data->SaveRole(5);  // owned {0, 1, 5}
    root->Open(root->uiRoleMgr);
    EXPECT_TRUE(Find("uiRoleMgr/right")->activeSelf()) << "the book tab is selected on opening";
    EXPECT_FALSE(Find("uiRoleMgr/left")->activeSelf());
    std::vector<RoleIdleItem*> entries;
    for (const auto& child : book()->roleNode->children()) entries.push_back(child->GetComponent<RoleIdleItem>());
    // Role 0 has no entry, so the entry at index i belongs to role i + 1.
    ASSERT_EQ(entries.size(), 5u);  // roles 1 to 5
    EXPECT_EQ(entries[0]->roleName->text(), "role1");
    EXPECT_EQ(entries[1]->roleName->text(), "???");
    EXPECT_TRUE(entries[1]->question->activeSelf());
    EXPECT_FALSE(entries[1]->rolePower->node()->activeSelf());
    EXPECT_EQ(entries[4]->roleId, 5);
    EXPECT_EQ(entries[4]->roleName->text(), "role5") << "owned out of order, still discovered";
    EXPECT_EQ(entries[4]->roleIcon->color, glm::vec4(1.0f));

    // Role 2 is not owned, and sending the click straight to the book shows that the handler
    // itself turns it down.
    book()->Click(entries[1]->node());
    EXPECT_FALSE(IsOpen(root->uiRoleSingle.Get()));
    TapNode(entries[0]->node());
    ASSERT_TRUE(IsOpen(root->uiRoleSingle.Get()));
    EXPECT_EQ(TextOf("uiRoleSingle/node/roleName"), "role1");
    EXPECT_EQ(TextOf("uiRoleSingle/node/hourseDes"), "Likes #1!");
    EXPECT_EQ(root->uiRoleSingle->roleHourse->sprite, "UI/Hourse/1/1");
    root->uiRoleSingle->CloseCard();
    // The card stays open while it shrinks, so the check waits 0.4 s, a little longer than the
    // animation.
    Seconds(0.4f);
    EXPECT_FALSE(IsOpen(root->uiRoleSingle.Get())) << "closes after its 0.3 s shrink";
}

TEST_F(RoleScreensTest, ARoleGrantedAtALevelUpIsAnnounced) {
    // Each 100 experience raises the level by one. The first step grants a role the player already
    // has, so the card has to name the one from the second step.
    data->GetExp(100);  // level 1 grants role 1 (owned); level 2 grants role 2
    data->GetExp(100);
    ASSERT_EQ(data->level, 2);
    EXPECT_TRUE(IsOpen(root->uiReward.Get()));
    EXPECT_EQ(TextOf("uiReward/textUnlock"), "role2");
}

}  // namespace
}  // namespace wm::test
