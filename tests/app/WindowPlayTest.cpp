// The game in its window on a private Xvfb server, played by the scripts in scripts/ through the
// window's own events: the fresh street and the HUD's money, a click on a plot, text in three
// scripts without missing glyphs, the first-run guide on to the first level-up and the next plot,
// and the settings, language, sound and a rewarded video. Screenshots of every step stay in
// window_play/<test>/ of the build folder.
#include "app/WindowPlay.h"

namespace wm {
namespace {

using namespace test;

// The text id of the caption before the HUD's income multiplier.
constexpr int kEarningCaption = 243;

class WindowPlayTest : public WindowPlay {};

TEST_F(WindowPlayTest, AFreshStreetIsDrawnAndTheHudShowsTheStartingMoney) {
    WindowedResult run = Play("window_fresh_street.txt", SkippingTheGuide());
    ASSERT_EQ(run.exitCode, 0) << run.failure;

    auto shot = Shot("fresh_street.png");
    ASSERT_NE(shot, nullptr);
    ASSERT_EQ(shot->width(), 720);
    ASSERT_EQ(shot->height(), 1280);
    const FrameStats stats = Measure(*shot);
    EXPECT_GT(stats.colours, 500u) << "a street of lit shapes, not a flat frame";
    EXPECT_GT(stats.grass, 0.15) << "the grass between the plots";
    EXPECT_GT(stats.asphalt, 0.02) << "the road";

    // The first run grants the first shop's price and first reform and the first plot's price.
    const auto& house = tables_.house.items(0);
    const std::int64_t start = house.needgold() + house.reformgold() + tables_.site.items(0).number();
    ASSERT_NE(GameData::Instance, nullptr);
    EXPECT_EQ(GameData::Instance->GetMoney(Gold), start);
    UIMain* hud = UIRoot::Instance ? UIRoot::Instance->uiMain.Get() : nullptr;
    ASSERT_NE(hud, nullptr);
    ASSERT_FALSE(hud->textCoins.empty());
    Text* gold = hud->textCoins[0].Get();
    ASSERT_NE(gold, nullptr);
    EXPECT_TRUE(gold->node()->activeInHierarchy());
    EXPECT_EQ(gold->text(), EasyCode::GetLongString(start));
    const auto lines = StateLines(printed_);
    ASSERT_EQ(lines.size(), 1u) << printed_;
    EXPECT_EQ(Number(lines[0], "gold"), start);
    EXPECT_EQ(Number(lines[0], "frames"), 180) << "fixed steps: 3 s are 180 frames";
}

TEST_F(WindowPlayTest, AClickOnPlotZeroOpensItsLandScreen) {
    WindowedResult run = Play("window_tap_land.txt", SkippingTheGuide());
    ASSERT_EQ(run.exitCode, 0) << run.failure;
    EXPECT_EQ(OpenScreens(), std::vector<std::string>{"uiLandLock"});
    ASSERT_TRUE(UIRoot::Instance && UIRoot::Instance->uiLandLock);
    EXPECT_EQ(UIRoot::Instance->uiLandLock->clickLand, 0);
    EXPECT_TRUE(UIRoot::Instance->uiLandLock->node()->activeInHierarchy());
    auto shot = Shot("land_screen.png");
    ASSERT_NE(shot, nullptr);
    // The screen's dim back lies over the street: little of the grass shows at its own brightness.
    EXPECT_LT(Measure(*shot).grass, 0.05);
}

struct LanguageCase {
    const char* lang;  // --lang
    LanguageMgr::LanguageType type;
    char32_t first, last;  // a range the settings' texts must use
};

void PrintTo(const LanguageCase& c, std::ostream* out) { *out << c.lang; }

class WindowTextTest : public WindowPlayTest, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(WindowTextTest, TheHudAndTheSettingsDrawEveryCharacter) {
    const LanguageCase& c = GetParam();
    test::LogCapture log;
    AppOptions options = SkippingTheGuide();
    options.lang = c.lang;
    WindowedResult run = Play("window_settings_text.txt", options);
    ASSERT_EQ(run.exitCode, 0) << run.failure;
    ASSERT_NE(LanguageMgr::Instance, nullptr);
    EXPECT_EQ(LanguageMgr::Instance->type, c.type);
    EXPECT_EQ(OpenScreens(), std::vector<std::string>{"uiSetting"});
    UISetting* settings = UIRoot::Instance->uiSetting.Get();
    ASSERT_TRUE(settings && settings->language && settings->level);
    EXPECT_TRUE(settings->language->IsExpanded()) << "the list of the eleven language names is open";
    EXPECT_TRUE(HasCodePointIn(settings->level->text(), c.first, c.last)) << settings->level->text();

    ASSERT_NE(game_->renderer(), nullptr);
    EXPECT_EQ(game_->renderer()->stats().missingGlyphs, 0) << "boxes drawn in the last frame";
    EXPECT_EQ(log.Count(LogLevel::Warning, {"no font has"}), 0) << log.Dump();
    EXPECT_NE(Shot("settings.png"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Languages, WindowTextTest,
                         ::testing::Values(LanguageCase{"en", LanguageMgr::en, U'A', U'z'},
                                           LanguageCase{"cn", LanguageMgr::cn, 0x4E00, 0x9FFF},
                                           LanguageCase{"thailand", LanguageMgr::thailand, 0x0E00, 0x0E7F}),
                         [](const auto& info) { return std::string(info.param.lang); });

TEST_F(WindowPlayTest, TheGuideLeadsToTheFirstShopThenTheFirstLevelUpAndTheNextPlot) {
    const std::int64_t nextPlot = tables_.site.items(1).number();
    WindowedResult run = Play("window_core_loop.txt", AppOptions(), {{"next_plot_price", std::to_string(nextPlot)}});
    ASSERT_EQ(run.exitCode, 0) << run.failure;

    const auto lines = StateLines(printed_);
    ASSERT_EQ(lines.size(), 3u) << printed_;
    const std::string &levelUp = lines[0], &taken = lines[1], &end = lines[2];
    // The level-up screen, the diamonds taken with its single button, the shown level + 1.
    EXPECT_EQ(Field(levelUp, "open_screens"), "[\"uiLevelUp\"]");
    const long long from = Number(levelUp, "level") - 1;  // 0-based levels before and after the screen's
    ASSERT_GE(from, 1);
    std::int64_t award = 0;
    for (long long level = 0; level < from; ++level) award += tables_.level.items(int(level)).award();
    EXPECT_EQ(Number(taken, "diamond") - Number(levelUp, "diamond"), award) << levelUp << "\n" << taken;

    PlanMgr* plan = PlanMgr::Instance;
    ASSERT_NE(plan, nullptr);
    ASSERT_GE(plan->grounds.size(), 3u);
    const GroundItem& first = *plan->grounds[0];
    EXPECT_EQ(first.groundState, 2);
    EXPECT_EQ(first.buildingId, 0);
    EXPECT_EQ(first.buildingLevel, 1) << "the guide's last step raised the reform level once";
    EXPECT_EQ(plan->grounds[1]->groundState, 2) << "the next plot was bought";
    EXPECT_EQ(plan->grounds[2]->groundState, 1) << "and the one after it is offered";
    EXPECT_EQ(Number(end, "plots_open"), 3);
    EXPECT_EQ(Field(end, "open_screens"), "[]");
    EXPECT_EQ(Number(end, "guide"), -1);
    for (const char* name :
         {"01_guide_start.png", "02_land_screen.png", "04_build_screen.png", "06_upgrade_screen.png", "08_level_up.png",
          "09_diamonds.png", "10_next_land_screen.png", "11_next_plot_bought.png"})
        EXPECT_NE(Shot(name), nullptr) << name;
}

TEST_F(WindowPlayTest, SettingsSwitchLanguageAndSoundThenAVideoPaysOnce) {
    AppOptions options = SkippingTheGuide();
    options.videoSeconds = 1.0f;
    WindowedResult run = Play("window_settings_advert.txt", options);
    ASSERT_EQ(run.exitCode, 0) << run.failure;
    const auto lines = StateLines(printed_);
    ASSERT_EQ(lines.size(), 6u) << printed_;
    const std::string &settings = lines[0], &chinese = lines[1], &soundOff = lines[2], &soundOn = lines[3];
    const std::string &beforeVideo = lines[4], &afterVideo = lines[5];

    EXPECT_EQ(Field(settings, "open_screens"), "[\"uiSetting\"]");
    EXPECT_EQ(Field(settings, "language"), "\"en\"");
    EXPECT_EQ(Field(chinese, "language"), "\"cn\"");
    EXPECT_EQ(Field(chinese, "sound"), "true");
    EXPECT_EQ(Field(soundOff, "sound"), "false");
    EXPECT_EQ(Field(soundOn, "sound"), "true");
    EXPECT_EQ(Field(soundOn, "music"), "true") << "the music switch was left alone";
    ASSERT_NE(SoundMgr::Instance, nullptr);
    EXPECT_TRUE(SoundMgr::Instance->switchAudio);

    // The HUD's multiplier label now starts with the Chinese text of its caption.
    ASSERT_NE(LanguageMgr::Instance, nullptr);
    EXPECT_EQ(LanguageMgr::Instance->type, LanguageMgr::cn);
    UIMain* hud = UIRoot::Instance->uiMain.Get();
    ASSERT_TRUE(hud && hud->earningText);
    const std::string caption = LanguageMgr::Instance->GetById(kEarningCaption);
    EXPECT_TRUE(HasCodePointIn(caption, 0x4E00, 0x9FFF)) << caption;
    EXPECT_EQ(hud->earningText->text().rfind(caption, 0), 0u) << hud->earningText->text();

    // The video played to its end once: the shop went for three times its sale value, once.
    EXPECT_EQ(Field(beforeVideo, "open_screens"), "[\"uiSell\"]");
    const std::int64_t sale = UIRoot::Instance->uiSell->sellGold;
    ASSERT_GT(sale, 0);
    ASSERT_EQ(Number(afterVideo, "served"), Number(beforeVideo, "served"))
        << "no customer paid during the video, so the gold tells the reward alone";
    EXPECT_EQ(Number(afterVideo, "gold") - Number(beforeVideo, "gold"), 3 * sale);
    EXPECT_EQ(Number(afterVideo, "buildings"), 0);
    EXPECT_EQ(GameData::Instance->watchTimes, 1);
    auto* host = dynamic_cast<DesktopHost*>(HostActivity::Current());
    ASSERT_NE(host, nullptr);
    host->analytics.Flush();
    const fs::path analytics = out_ / AnalyticsLog::kFileName;
    EXPECT_EQ(CountLines(analytics, {"\"RewardWatchSuccess\""}), 1);
    EXPECT_EQ(CountLines(analytics, {"\"RewardWatchSuccess\"", "\"true\""}), 1);
    // Half way through, the host's advert covered the game; after it, the street shows again.
    auto advert = Shot("07_advert.png"), sold = Shot("08_sold.png");
    ASSERT_TRUE(advert && sold);
    EXPECT_LT(MeanBrightness(*advert), 60.0) << "the advert's dark full-screen panel";
    EXPECT_GT(Measure(*sold).grass, 0.15) << "the street in daylight again";
    EXPECT_EQ(host->showing(), DesktopHost::Kind::None);
    for (const char* name : {"01_settings.png", "03_chinese.png", "04_sound_off.png", "06_sell_screen.png"})
        EXPECT_NE(Shot(name), nullptr) << name;
}

}  // namespace
}  // namespace wm
