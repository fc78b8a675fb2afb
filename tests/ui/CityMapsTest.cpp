// The cities in the real main scene on the shipped tables: one map, picture, dot and HUD icon per
// NEWCITY row, each city's street in a look of its own, the saved city's map and icon at start,
// and a purchase switching the street's map, lawn and icon at once.
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "config/ProtobufMsg.h"
#include "engine/world/Camera.h"
#include "player/MoneySource.h"
#include "player/MoneyType.h"
#include "scene/GroundTint.h"
#include "scene/art/CityLook.h"
#include "scene/art/IconArt.h"
#include "ui/HudFixture.h"
#include "ui/UIScenes.h"

namespace wm::test {
namespace {

class CityMapsTest : public HudFixture {
protected:
    UIScenes& cities() const { return *root()->uiScenes; }
    int ActiveMap() const {
        int active = -1, count = 0;
        for (std::size_t i = 0; i < cities().maps.size(); ++i)
            if (cities().maps[i]->activeSelf()) active = int(i), ++count;
        return count == 1 ? active : -2;
    }
    glm::vec3 Lawn() const { return Camera::main()->node()->GetComponent<GroundTint>()->Lawn(); }
};

TEST_F(CityMapsTest, EveryCityHasAMapAPictureADotAndAHudIcon) {
    StartAtLevel(0);
    const std::size_t rows = std::size_t(ProtobufMsg::Instance->newcity.items_size());
    ASSERT_GE(rows, 2u);
    EXPECT_EQ(rows, std::size_t(IconArt::kCities));
    EXPECT_EQ(rows, std::size_t(art::CityLook::kLooks)) << "a city without a look of its own";
    EXPECT_EQ(cities().maps.size(), rows);
    EXPECT_EQ(cities().scenes.size(), rows);
    EXPECT_EQ(cities().points.size(), rows);
    EXPECT_EQ(hud().scenes.size(), rows);
    // Each city's street differs from every other in its lawn, its road and what grows by it.
    std::set<std::tuple<float, float, float>> lawns, asphalt, sidewalks;
    std::set<int> plants;
    for (std::size_t c = 0; c < rows; ++c) {
        const art::CityLook& look = art::CityLook::Of(int(c));
        lawns.insert({look.lawn.r, look.lawn.g, look.lawn.b});
        asphalt.insert({look.asphalt.r, look.asphalt.g, look.asphalt.b});
        sidewalks.insert({look.sidewalk.r, look.sidewalk.g, look.sidewalk.b});
        int shapes = 0;
        for (const art::Plant& p : look.plants) shapes = shapes * 8 + int(p.shape) + (p.snow ? 1 : 0) * 64;
        plants.insert(int(look.plants[0].leaves.r * 255) * 100000 + shapes);
    }
    EXPECT_EQ(lawns.size(), rows);
    EXPECT_EQ(asphalt.size(), rows);
    EXPECT_EQ(sidewalks.size(), rows);
    EXPECT_EQ(plants.size(), rows);
}

TEST_F(CityMapsTest, TheSavedCitysMapLawnAndIconShowAtStartAndAPurchaseSwitchesThemAtOnce) {
    PlayerPrefs::SetInt("CurScenes", 2);
    StartAtLevel(0);
    EXPECT_EQ(ActiveMap(), 2);
    EXPECT_EQ(hud().sceneIcon->sprite, "UI/Icon/city2");
    EXPECT_EQ(Lawn(), art::CityLook::Of(2).lawn);

    const std::int64_t need = UIScenes::NeedGold(3);
    data()->SaveMoney(Gold, need - data()->GetMoney(Gold), MoneySource::Developer);
    root()->Open(root()->uiScenes);
    Frames(2);
    cities().BtnRight();
    Seconds(0.7);
    ASSERT_EQ(cities().curChooese, 3);
    TapPath("UIRoot/uiScenes/box/btnBuy");
    EXPECT_EQ(data()->curScene, 3);
    EXPECT_EQ(data()->GetMoney(Gold), 0);
    EXPECT_EQ(ActiveMap(), 3);
    EXPECT_EQ(hud().sceneIcon->sprite, "UI/Icon/city3");
    EXPECT_EQ(Lawn(), art::CityLook::Of(3).lawn);
}

}  // namespace
}  // namespace wm::test
