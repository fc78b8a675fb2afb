// The game in its window on a private Xvfb server, played by the scripts in scripts/ through the
// window's own events: the fresh street and the HUD's money, a click on a plot, text in three
// scripts without missing glyphs, the first-run guide on to the first level-up and the next plot,
// and the settings, language, sound and a rewarded video. Screenshots of every step stay in
// window_play/<test>/ of the build folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>

#include "app/AppOptions.h"
#include "app/AppServices.h"
#include "app/GameLaunch.h"
#include "app/WindowedGame.h"
#include "audio/SoundMgr.h"
#include "config/ProtobufMsg.h"
#include "core/EasyCode.h"
#include "core/StartupFailure.h"
#include "engine/core/Engine.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Renderer.h"
#include "engine/resources/StreamingAssets.h"
#include "engine/store/LogCapture.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "locale/LanguageMgr.h"
#include "platform/AnalyticsLog.h"
#include "platform/DesktopHost.h"
#include "player/GameData.h"
#include "scene/GroundTint.h"
#include "street/GroundItem.h"
#include "street/PlanMgr.h"
#include "ui/UILandLocked.h"
#include "ui/UIMain.h"
#include "ui/UIRoot.h"
#include "ui/UISell.h"
#include "activities/UISetting.h"
#include "fixtures/WindowSuite.h"

namespace wm {
namespace {

namespace fs = std::filesystem;

// Daytime, so the street is drawn in full light.
constexpr const char* kClock = "2026-03-02 10:00:00";
// The text id of the caption before the HUD's income multiplier.
constexpr int kEarningCaption = 243;

// --- reading what a run printed and left behind

// The "state" lines the script printed, in order.
std::vector<std::string> StateLines(const std::string& out) {
    std::vector<std::string> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);)
        if (line.rfind("{\"seconds\":", 0) == 0) lines.push_back(line);
    return lines;
}

// The raw value of a top-level key of a state line (a number, true/false, or a quoted text).
std::string Field(const std::string& json, const std::string& key) {
    const std::string mark = "\"" + key + "\":";
    const auto at = json.find(mark);
    if (at == std::string::npos) return {};
    const auto begin = at + mark.size();
    const auto end = json[begin] == '"' ? json.find('"', begin + 1) + 1 : json.find_first_of(",}", begin);
    return json.substr(begin, end - begin);
}

long long Number(const std::string& json, const std::string& key) { return std::stoll(Field(json, key)); }

int CountLines(const fs::path& file, std::initializer_list<std::string> parts) {
    std::ifstream in(file);
    int n = 0;
    for (std::string line; std::getline(in, line);) {
        bool all = true;
        for (const auto& part : parts) all = all && line.find(part) != std::string::npos;
        n += all ? 1 : 0;
    }
    return n;
}

// Code points of a UTF-8 text.
std::vector<char32_t> CodePoints(const std::string& text) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        const int extra = c < 0x80 ? 0 : c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : 1;
        char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
        for (int k = 1; k <= extra && i + std::size_t(k) < text.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(text[i + std::size_t(k)]) & 0x3F);
        out.push_back(cp);
        i += std::size_t(extra) + 1;
    }
    return out;
}

bool HasCodePointIn(const std::string& text, char32_t first, char32_t last) {
    for (char32_t cp : CodePoints(text))
        if (cp >= first && cp <= last) return true;
    return false;
}

// --- pixels

bool Near(float a, float b, float tolerance) { return std::abs(a - b) <= tolerance; }

// The colour's share of each channel: the same for a surface in light and in shade.
glm::vec3 Chroma(glm::vec3 rgb) {
    const float sum = rgb.r + rgb.g + rgb.b;
    return sum > 0.0f ? rgb / sum : glm::vec3(1.0f / 3.0f);
}

struct FrameStats {
    std::size_t colours = 0;  // distinct RGB values
    double grass = 0.0;       // share of pixels of daylit grass: its hue at about its brightness
    double asphalt = 0.0;     // share of mid-grey pixels, as roads are
};

FrameStats Measure(const Bitmap& shot) {
    FrameStats stats;
    std::set<std::uint32_t> colours;
    const glm::vec3 grass = Chroma(GroundTint::kGrass);
    const float grassBrightness = 255.0f * (GroundTint::kGrass.r + GroundTint::kGrass.g + GroundTint::kGrass.b);
    long long grassPixels = 0, greyPixels = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const glm::u8vec4 p = shot.At(x, y);
            colours.insert(std::uint32_t(p.r) << 16 | std::uint32_t(p.g) << 8 | p.b);
            const glm::vec3 rgb(p.r, p.g, p.b);
            const glm::vec3 chroma = Chroma(rgb);
            const float brightness = rgb.r + rgb.g + rgb.b;
            if (glm::all(glm::lessThan(glm::abs(chroma - grass), glm::vec3(0.02f))) && brightness > 0.75f * grassBrightness)
                ++grassPixels;
            const float mean = (rgb.r + rgb.g + rgb.b) / 3.0f;
            if (Near(rgb.r, mean, 14.0f) && Near(rgb.g, mean, 14.0f) && Near(rgb.b, mean, 14.0f) && mean > 60.0f &&
                mean < 170.0f)
                ++greyPixels;
        }
    const double all = double(shot.width()) * double(shot.height());
    stats.colours = colours.size();
    stats.grass = double(grassPixels) / all;
    stats.asphalt = double(greyPixels) / all;
    return stats;
}

double MeanBrightness(const Bitmap& shot) {
    double sum = 0.0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const glm::u8vec4 p = shot.At(x, y);
            sum += (p.r + p.g + p.b) / 3.0;
        }
    return sum / (double(shot.width()) * double(shot.height()));
}

class WindowPlayTest : public test::WindowSuite {
protected:

    void SetUp() override {
        WindowSuite::SetUp();
        if (HasFatalFailure()) return;
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "." + info->name();
        for (char& c : name)
            if (c == '/') c = '_';
        out_ = fs::path(WM_OUTPUT_DIR) / name;
        fs::remove_all(out_);
        fs::create_directories(out_);
        cwd_ = fs::current_path();
        StartupFailure::Clear();
        // The test's own copy of the tables, for the values the scripts and checks need.
        StreamingAssets::SetFolder(WM_ASSETS_DIR);
        ASSERT_TRUE(tables_.LoadProtobuf()) << StartupFailure::line();
    }

    void TearDown() override {
        game_.reset();
        services_.reset();
        engine_.reset();
        LanguageMgr::ClearOverride();
        fs::current_path(cwd_);
    }

    // Plays scripts/<script> in the window on a fresh save in the test's folder (where relative
    // screenshot names land too), each "{key}" of the script replaced by its value. The game stays
    // for inspection until the test ends; what the script printed is in printed_.
    WindowedResult Play(const std::string& script, AppOptions options,
                        const std::map<std::string, std::string>& values = {}) {
        std::ifstream in(fs::path(WM_SCRIPTS_DIR) / script);
        std::stringstream text;
        text << in.rdbuf();
        std::string body = text.str();
        EXPECT_FALSE(body.empty()) << script;
        for (const auto& [key, value] : values)
            for (auto at = body.find("{" + key + "}"); at != std::string::npos; at = body.find("{" + key + "}"))
                body.replace(at, key.size() + 2, value);
        std::ofstream(out_ / script) << body;

        options.assetsDir = WM_ASSETS_DIR;
        options.scriptPath = (out_ / script).string();
        options.savePath = (out_ / "save.db").string();
        options.seed = 1;
        options.seedGiven = true;
        options.clockText = kClock;
        if (!options.lang.empty()) {
            EXPECT_TRUE(LanguageMgr::SetOverride(options.lang));
        }
        fs::current_path(out_);
        engine_ = std::make_unique<Engine>();
        services_ = std::make_unique<AppServices>(*engine_, options);
        LaunchGame(*engine_, options);
        game_ = std::make_unique<WindowedGame>(*engine_);
        ::testing::internal::CaptureStdout();
        WindowedResult result = game_->Run(options);
        printed_ = ::testing::internal::GetCapturedStdout();
        return result;
    }

    std::shared_ptr<Bitmap> Shot(const std::string& name) const { return Bitmap::LoadPng((out_ / name).string()); }

    static std::vector<std::string> OpenScreens() {
        std::vector<std::string> names;
        if (UIRoot* root = UIRoot::Instance)
            for (const auto& screen : root->openList)
                if (screen) names.push_back(screen->node()->name());
        return names;
    }

    fs::path out_, cwd_;
    ProtobufMsg tables_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<AppServices> services_;
    std::unique_ptr<WindowedGame> game_;
    std::string printed_;
};

AppOptions SkippingTheGuide() {
    AppOptions options;
    options.skipTutorial = true;
    return options;
}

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
    const char* lang;        // --lang
    LanguageMgr::LanguageType type;
    char32_t first, last;    // a range the settings' texts must use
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
    for (const char* name : {"01_guide_start.png", "02_land_screen.png", "04_build_screen.png", "06_upgrade_screen.png",
                             "08_level_up.png", "09_diamonds.png", "10_next_land_screen.png", "11_next_plot_bought.png"})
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
