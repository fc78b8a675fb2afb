// The city screen as the scene builds it, pressed by taps: the arrows and dots while paging, the
// buy button only on later cities and grey when short of gold, a purchase that skips a city, the
// map shown on the street, and the bought city's multiplier on upgrade prices.
#include <gtest/gtest.h>

#include "CoreLoopFixture.h"
#include "core/EasyCode.h"
#include "engine/store/PlayerPrefs.h"
#include "scene/CityScreen.h"
#include "ui/UIScenes.h"
#include "ui/UIShop2.h"

namespace wm::test {
namespace {

constexpr std::int64_t kNeed[] = {0, 5000, 50000, 500000};

struct CityScreenTest : CoreLoopFixture {
    std::vector<Node*> maps;

    CityScreenTest() {
        tables.newcity.mutable_items(1)->set_needgold(std::int32_t(kNeed[1]));
        for (int c = 2; c < 4; ++c) {
            auto* row = tables.newcity.add_items();
            row->set_needgold(std::int32_t(kNeed[c]));
            row->set_levelmultiply(c == 2 ? 2.2f : 3.0f);
        }
        Text(295, "Prices x_");
        CityScreen::Build(*root);
        for (int c = 0; c < 4; ++c) {
            maps.push_back(scene->CreateNode("map" + std::to_string(c)));
            s()->maps.emplace_back(maps.back());
        }
        Frames(1);
    }
    UIScenes* s() const { return root->uiScenes.Get(); }
    void OpenAt(int city) {
        data->curScene = city;
        root->Open(root->uiScenes);
        Frames(2);
    }
    // A tap on an arrow, and the half second the carousel slides in.
    void Page(const char* arrow) {
        Tap(std::string("uiScenes/box/") + arrow);
        Frames(40);
    }
    bool Shown(const char* name) const { return Find(std::string("uiScenes/box/") + name)->activeSelf(); }
    bool Grey(const char* name) const { return Get<Image>(std::string("uiScenes/box/") + name)->grey; }
    int ActiveMap() const {
        int active = -1, count = 0;
        for (std::size_t i = 0; i < maps.size(); ++i)
            if (maps[i]->activeSelf()) active = int(i), ++count;
        return count == 1 ? active : -2;
    }
};

TEST_F(CityScreenTest, PagingShowsTheBuyButtonOnlyOnLaterCitiesAndTheMarkerOnTheCurrentOne) {
    SetGold(kNeed[3]);
    OpenAt(1);
    EXPECT_EQ(s()->curChooese, 1);
    EXPECT_EQ(TextOf("uiScenes/box/auto/content/city2/prices"), "Prices x2.2");
    Page("btnLeft");
    struct Expected {
        int city;
        bool buy, current, leftGrey, rightGrey;
    };
    const Expected pages[] = {{0, false, false, true, false},
                              {1, false, true, false, false},
                              {2, true, false, false, false},
                              {3, true, false, false, true}};
    for (const Expected& p : pages) {
        SCOPED_TRACE(p.city);
        if (p.city > 0) Page("btnRight");
        EXPECT_EQ(s()->curChooese, p.city);
        EXPECT_EQ(Shown("btnBuy"), p.buy);
        EXPECT_EQ(Shown("obj"), p.current);
        EXPECT_EQ(Shown("curScene"), p.current);
        EXPECT_EQ(Grey("btnLeft"), p.leftGrey);
        EXPECT_EQ(Grey("btnRight"), p.rightGrey);
        EXPECT_EQ(Get<Image>("uiScenes/box/scene")->sprite, "UI/Scenes/city" + std::to_string(p.city));
        for (int d = 0; d < 4; ++d)
            EXPECT_EQ(s()->points[std::size_t(d)]->sprite, d == p.city ? s()->yellow : s()->yellowGray) << d;
        if (p.buy) {
            EXPECT_EQ(TextOf("uiScenes/box/btnBuy/priceChip/num"), EasyCode::GetLongString(kNeed[p.city]));
        }
    }
    // At the last city the right arrow does nothing.
    Tap("uiScenes/box/btnRight");
    EXPECT_EQ(s()->curChooese, 3);
}

TEST_F(CityScreenTest, ShortOfGoldTheBuyButtonIsGreyAndPressingItBuysNothing) {
    SetGold(kNeed[1] - 1);
    OpenAt(0);
    Page("btnRight");
    ASSERT_TRUE(Shown("btnBuy"));
    EXPECT_TRUE(Grey("btnBuy"));
    Tap("uiScenes/box/btnBuy");
    EXPECT_EQ(data->curScene, 0);
    EXPECT_EQ(Money(Gold), kNeed[1] - 1);
}

struct Purchase {
    int city;
    std::int64_t upgradePrice;  // 101 at 1.0
};

class CityPurchaseTest : public CityScreenTest, public ::testing::WithParamInterface<Purchase> {};

TEST_P(CityPurchaseTest, BuyingALaterCityMakesItCurrentShowsItsMapAndPricesUpgradesByItsMultiplier) {
    const int city = GetParam().city;
    SetGold(kNeed[city] + 7);
    OpenAt(0);
    for (int i = 0; i < city; ++i) Page("btnRight");
    Tap("uiScenes/box/btnBuy");
    EXPECT_EQ(Money(Gold), 7);
    EXPECT_EQ(data->curScene, city);
    EXPECT_EQ(PlayerPrefs::GetInt("CurScenes"), city);
    EXPECT_EQ(ActiveMap(), city);
    EXPECT_FALSE(Shown("btnBuy"));
    EXPECT_TRUE(Shown("obj"));
    // No way back: every earlier city, the one skipped too, has no buy button.
    for (int back = city - 1; back >= 0; --back) {
        Page("btnLeft");
        EXPECT_EQ(s()->curChooese, back);
        EXPECT_FALSE(Shown("btnBuy")) << back;
        EXPECT_FALSE(Shown("obj")) << back;
    }
    s()->BtnBuy();  // the button is hidden; its operation buys nothing either
    EXPECT_EQ(data->curScene, city);
    EXPECT_EQ(Money(Gold), 7);

    root->Close(root->uiScenes);
    GroundItem* plot = Plot(2, 0);
    SetGold(1000000);
    root->uiShop2->Init(plot->groundIndex);
    EXPECT_EQ(TextOf("uiShop2/items0_capcity/levelUp/need"), std::to_string(GetParam().upgradePrice));
}

// City 2 skips city 1; 101 x 2.2 is 222.2, charged 222.
INSTANTIATE_TEST_SUITE_P(Cities, CityPurchaseTest, ::testing::Values(Purchase{1, 151}, Purchase{2, 222}));

TEST_F(CityScreenTest, LoadSceneShowsOnlyTheSavedCitysMap) {
    data->curScene = 3;
    s()->LoadScene();
    EXPECT_EQ(ActiveMap(), 3);
    data->curScene = 0;
    s()->LoadScene();
    EXPECT_EQ(ActiveMap(), 0);
}

}  // namespace
}  // namespace wm::test
