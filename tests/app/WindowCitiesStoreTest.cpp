// The store and the cities in the window, played by scripts/window_cities_store.txt through the
// window's own events, on the second edition at level 10: diamonds bought through the desktop's
// store sheet, a gold pack and a smile pack paid with them, free diamonds for a video, the time
// package through the sheet, then the city screen paged through and a move to the next city,
// whose street is drawn in a look of its own. In English and in Russian; the screenshots stay in
// window_play/<test>/ of the build folder.
#include "app/WindowPlay.h"
#include "platform/AppEdition.h"
#include "scene/art/CityLook.h"
#include "ui/UIScenes.h"

namespace wm {
namespace {

using namespace test;

constexpr int kDiamondRow = 5;  // the diamond pack the script buys (IAP row)
constexpr int kGoldPack = 20000000, kGoldPackPrice = 1000;
constexpr int kSmilePack = 100, kSmilePackPrice = 10;
constexpr int kShops = 2;

// Share of the picture drawn in the lawn's hue, lit by the morning sun (a little under full daylight).
double LawnShare(const Bitmap& shot, glm::vec3 lawn) {
    const glm::vec3 hue = Chroma(lawn);
    const float bright = 255.0f * (lawn.r + lawn.g + lawn.b);
    long long n = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const glm::u8vec4 p = shot.At(x, y);
            const glm::vec3 rgb(p.r, p.g, p.b);
            const float b = rgb.r + rgb.g + rgb.b;
            if (glm::all(glm::lessThan(glm::abs(Chroma(rgb) - hue), glm::vec3(0.02f))) && b > 0.55f * bright &&
                b < 1.05f * bright)
                ++n;
        }
    return double(n) / (double(shot.width()) * double(shot.height()));
}

class WindowCitiesStoreTest : public WindowPlay, public ::testing::WithParamInterface<const char*> {
protected:
    ~WindowCitiesStoreTest() override { AppEdition::SetIdentifier(AppEdition::kFirstEdition); }
};

TEST_P(WindowCitiesStoreTest, StorePacksAVideoTheTimePackageAndAMoveToTheNextCity) {
    AppOptions options = SkippingTheGuide();
    options.appId = AppEdition::kSecondEdition;
    options.lang = GetParam();
    options.videoSeconds = 1.0f;
    WindowedResult run = Play("window_cities_store.txt", options, {{"shots", ""}, {"video", "1.5"}},
                              [] { PresetPlayedStreet(10, kShops, 1, {}); });
    ASSERT_EQ(run.exitCode, 0) << run.failure << "\n" << printed_;
    const auto lines = StateLines(printed_);
    ASSERT_EQ(lines.size(), 10u) << printed_;
    const auto diamonds = [&](int i) { return Number(lines[std::size_t(i)], "diamond"); };
    const auto smiles = [&](int i) { return Number(lines[std::size_t(i)], "smile"); };
    for (const auto& line : lines) EXPECT_EQ(Number(line, "level"), 10) << "no level-up diamonds in between";

    // Diamonds through the store sheet: the pack's reward exactly.
    EXPECT_EQ(diamonds(1) - diamonds(0), tables_.iap.items(kDiamondRow).reward());
    // A gold pack for diamonds.
    EXPECT_EQ(diamonds(2) - diamonds(1), -kGoldPackPrice);
    ExpectPaidOnce(lines[1], lines[2], kGoldPack, "gold pack");
    // A smile pack for diamonds (customers leaving the street add a few smiles of their own).
    EXPECT_EQ(diamonds(3) - diamonds(2), -kSmilePackPrice);
    EXPECT_GE(smiles(3) - smiles(2), kSmilePack);
    EXPECT_LE(smiles(3) - smiles(2), kSmilePack + 50);
    // Free diamonds for a video: 5 a plot owned and 5, at least 20.
    EXPECT_EQ(diamonds(4) - diamonds(3), std::max(5 * kShops + 5, 20));
    // The time package through the sheet: 350 diamonds, and it is bought for good.
    EXPECT_EQ(diamonds(5) - diamonds(4), 350);
    EXPECT_EQ(SaveRecords::GetInt("TimePackage"), 2);
    EXPECT_EQ(GameData::Instance->buyTimePackage, 1.0f);

    // The cities: the screen, then a purchase of the next city after paging on and back.
    EXPECT_EQ(Field(lines[6], "open_screens"), "[\"uiScenes\"]");
    ExpectPaidOnce(lines[7], lines[8], -UIScenes::NeedGold(1), "the next city");
    EXPECT_EQ(Field(lines[9], "open_screens"), "[]");
    EXPECT_EQ(GameData::Instance->curScene, 1);
    EXPECT_EQ(SaveRecords::GetInt("CurScenes"), 1);
    EXPECT_EQ(UIRoot::Instance->uiMain->sceneIcon->sprite, "UI/Icon/city1");

    // The street before and after the move: each drawn in its own city's lawn, not the other's.
    auto before = Shot("street-city0.png"), after = Shot("street-city1.png");
    ASSERT_TRUE(before && after);
    const glm::vec3 lawn0 = art::CityLook::Of(0).lawn, lawn1 = art::CityLook::Of(1).lawn;
    EXPECT_GT(LawnShare(*before, lawn0), 0.15);
    EXPECT_LT(LawnShare(*before, lawn1), 0.02);
    EXPECT_GT(LawnShare(*after, lawn1), 0.15);
    EXPECT_LT(LawnShare(*after, lawn0), 0.02);
    for (const char* name :
         {"store-diamonds.png", "store-sheet.png", "store-gold.png", "store-smile.png", "watch-diamonds.png",
          "time-package.png", "cities.png", "cities-next.png", "cities-bought.png"})
        EXPECT_NE(Shot(name), nullptr) << name;
}

INSTANTIATE_TEST_SUITE_P(Languages, WindowCitiesStoreTest, ::testing::Values("en", "russian"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace wm
