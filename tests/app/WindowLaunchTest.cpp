// The first frames in the window, from the launch picture to the street: each one saved by the
// script, none black, every launch frame with the game's name on it, and the street at the end.
#include "app/WindowPlay.h"
#include "scene/LaunchScene.h"

namespace wm {
namespace {

using namespace test;

constexpr int kFrames = 80;  // the fade takes 60; the street comes up within a few more

// Shares of a picture: the launch cream, the name's brown, and near-black.
struct LaunchShares {
    double cream = 0.0, name = 0.0, black = 0.0;
};

LaunchShares Shares(const Bitmap& shot) {
    const glm::vec3 cream(LaunchScene::kPictureColor[0] * 255.0f, LaunchScene::kPictureColor[1] * 255.0f,
                          LaunchScene::kPictureColor[2] * 255.0f);
    const glm::vec3 brown(LaunchScene::kNameColor[0] * 255.0f, LaunchScene::kNameColor[1] * 255.0f,
                          LaunchScene::kNameColor[2] * 255.0f);
    long long creamN = 0, nameN = 0, blackN = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const glm::u8vec4 p = shot.At(x, y);
            const glm::vec3 rgb(p.r, p.g, p.b);
            if (glm::all(glm::lessThan(glm::abs(rgb - cream), glm::vec3(6.0f)))) ++creamN;
            if (glm::all(glm::lessThan(glm::abs(rgb - brown), glm::vec3(24.0f)))) ++nameN;
            if (rgb.r + rgb.g + rgb.b < 60.0f) ++blackN;
        }
    const double all = double(shot.width()) * double(shot.height());
    return {double(creamN) / all, double(nameN) / all, double(blackN) / all};
}

class WindowLaunchTest : public WindowPlay, public ::testing::WithParamInterface<const char*> {};

TEST_P(WindowLaunchTest, TheLaunchShowsTheNameAndGoesToTheStreetWithoutABlackFrame) {
    std::string frames;
    for (int i = 0; i < kFrames; ++i) frames += fmt::format("wait 0.0167\nscreenshot launch/{:02}.png\n", i);
    AppOptions options = SkippingTheGuide();
    options.lang = GetParam();
    WindowedResult run = Play("window_launch.txt", options, {{"frames", frames}});
    ASSERT_EQ(run.exitCode, 0) << run.failure << "\n" << printed_;

    int launchFrames = 0, streetFrames = 0;
    bool streetSeen = false;
    for (int i = 0; i < kFrames; ++i) {
        const std::string name = fmt::format("launch/{:02}.png", i);
        auto shot = Shot(name);
        ASSERT_NE(shot, nullptr) << name;
        const LaunchShares s = Shares(*shot);
        EXPECT_LT(s.black, 0.5) << name << " is black";
        if (s.cream > 0.5) {
            ++launchFrames;
            EXPECT_FALSE(streetSeen) << name << ": the launch picture again after the street";
            // The name's letters: a band across the middle in the roofs' brown.
            EXPECT_GT(s.name, 0.004) << name << ": the launch picture without the game's name";
        } else {
            streetSeen = true;
            ++streetFrames;
            EXPECT_GT(Measure(*shot).grass, 0.05) << name << ": neither the launch picture nor the street";
        }
    }
    EXPECT_GE(launchFrames, 30) << "the launch picture shows for about its fade's second";
    EXPECT_GE(streetFrames, 5) << "the street came up";
}

INSTANTIATE_TEST_SUITE_P(Languages, WindowLaunchTest, ::testing::Values("en", "russian", "japan"),
                         [](const auto& info) { return std::string(info.param); });

// The name in the player's language where it is translated, else as it is.
TEST(LaunchName, IsTheGamesNameInTheLanguageChosen) {
    StreamingAssets::SetFolder(WM_ASSETS_DIR);
    const std::pair<const char*, const char*> cases[] = {
        {"en", "Wendlemark"}, {"russian", "Вендлмарк"}, {"japan", "ウェンドルマーク"}, {"german", "Wendlemark"}};
    for (const auto& [lang, name] : cases) {
        ASSERT_TRUE(LanguageMgr::SetOverride(lang));
        EXPECT_EQ(LaunchScene::GameName(), name) << lang;
    }
    LanguageMgr::ClearOverride();
}

}  // namespace
}  // namespace wm
