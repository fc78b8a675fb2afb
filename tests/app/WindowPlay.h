// The game in its window on a private Xvfb server, played by a script of scripts/ through the
// window's own events: the fixture that plays one, and the readers of what a run printed and left
// behind (its state lines, its screenshots).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>

#include "activities/UISetting.h"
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
#include "fixtures/WindowSuite.h"
#include "locale/LanguageMgr.h"
#include "platform/AnalyticsLog.h"
#include "platform/DesktopHost.h"
#include "player/GameData.h"
#include "player/SaveRecord.h"
#include "scene/GroundTint.h"
#include "street/GroundItem.h"
#include "street/PlanMgr.h"
#include "ui/UILandLocked.h"
#include "ui/UIMain.h"
#include "ui/UIRoot.h"
#include "ui/UISell.h"

namespace wm::test {

namespace fs = std::filesystem;

// Daytime, so the street is drawn in full light.
inline constexpr const char* kClock = "2026-03-02 10:00:00";

// --- reading what a run printed and left behind

// The "state" lines the script printed, in order.
inline std::vector<std::string> StateLines(const std::string& out) {
    std::vector<std::string> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);)
        if (line.rfind("{\"seconds\":", 0) == 0) lines.push_back(line);
    return lines;
}

// The raw value of a top-level key of a state line (a number, true/false, a quoted text, or a list
// of those).
inline std::string Field(const std::string& json, const std::string& key) {
    const std::string mark = "\"" + key + "\":";
    const auto at = json.find(mark);
    if (at == std::string::npos) return {};
    const auto begin = at + mark.size();
    const auto end = json[begin] == '"'   ? json.find('"', begin + 1) + 1
                     : json[begin] == '[' ? json.find(']', begin) + 1
                                          : json.find_first_of(",}", begin);
    return json.substr(begin, end - begin);
}

inline long long Number(const std::string& json, const std::string& key) { return std::stoll(Field(json, key)); }

inline int CountLines(const fs::path& file, std::initializer_list<std::string> parts) {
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
inline std::vector<char32_t> CodePoints(const std::string& text) {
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

inline bool HasCodePointIn(const std::string& text, char32_t first, char32_t last) {
    for (char32_t cp : CodePoints(text))
        if (cp >= first && cp <= last) return true;
    return false;
}

// Gold gained between two state lines beyond `reward`: at least 0 (the reward was paid) and at
// most what the street earned meanwhile (it was paid once).
inline void ExpectPaidOnce(const std::string& before, const std::string& after, std::int64_t reward, const char* what) {
    const long long gained = Number(after, "gold") - Number(before, "gold");
    const double seconds = std::stod(Field(after, "seconds")) - std::stod(Field(before, "seconds"));
    const double earned = double(std::max(Number(before, "income_per_second"), Number(after, "income_per_second"))) *
                          (seconds + 1.0) * 3.0;
    EXPECT_GE(gained, reward) << what << "\n" << before << "\n" << after;
    EXPECT_LE(double(gained - reward), earned) << what << " paid once\n" << before << "\n" << after;
}

// --- pixels

inline bool Near(float a, float b, float tolerance) { return std::abs(a - b) <= tolerance; }

// The colour's share of each channel: the same for a surface in light and in shade.
inline glm::vec3 Chroma(glm::vec3 rgb) {
    const float sum = rgb.r + rgb.g + rgb.b;
    return sum > 0.0f ? rgb / sum : glm::vec3(1.0f / 3.0f);
}

struct FrameStats {
    std::size_t colours = 0;  // distinct RGB values
    double grass = 0.0;       // share of pixels of daylit grass: its hue at about its brightness
    double asphalt = 0.0;     // share of mid-grey pixels, as roads are
};

inline FrameStats Measure(const Bitmap& shot) {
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
            if (glm::all(glm::lessThan(glm::abs(chroma - grass), glm::vec3(0.02f))) &&
                brightness > 0.75f * grassBrightness)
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

inline double MeanBrightness(const Bitmap& shot) {
    double sum = 0.0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const glm::u8vec4 p = shot.At(x, y);
            sum += (p.r + p.g + p.b) / 3.0;
        }
    return sum / (double(shot.width()) * double(shot.height()));
}

class WindowPlay : public WindowSuite {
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
    // screenshot names land too), each "{key}" of the script replaced by its value. `preset`, when
    // given, writes the saved state the game starts from (the save is open, nothing loaded yet).
    // The game stays for inspection until the test ends; what the script printed is in printed_.
    WindowedResult Play(const std::string& script, AppOptions options,
                        const std::map<std::string, std::string>& values = {},
                        const std::function<void()>& preset = {}) {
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
        if (options.clockText.empty()) options.clockText = kClock;
        if (!options.lang.empty()) {
            EXPECT_TRUE(LanguageMgr::SetOverride(options.lang));
        }
        fs::current_path(out_);
        engine_ = std::make_unique<Engine>();
        services_ = std::make_unique<AppServices>(*engine_, options);
        if (preset) preset();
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

// --- saved states to start from

// A numbered saved key: "groundKey" 3 "buildingId" is "groundKey3buildingId".
inline std::string SavedKey(std::string_view prefix, int n, std::string_view suffix = {}) {
    return std::string(prefix) + std::to_string(n) + std::string(suffix);
}

// The tutorial steps a played street has seen; PresetPlayedStreet marks all but those it is told
// to leave for the test.
inline constexpr const char* kGuideSteps[] = {"GameGuide",  "firstLevel",      "pickCoin",        "garbageGuide",
                                              "saleGuide",  "morePeopleGuide", "superGuide",      "firstTask",
                                              "thiefGuide", "luckyGuide",      "TimePackageFirst"};

// A street a player has played for a while: shown level `shownLevel`, the first `shops` plots
// owned with shop kinds 0, 1, ... reformed `reform` times, the next plot on offer, and every
// tutorial step seen except those in `unseen`. Written into the open save before the game loads.
inline void PresetPlayedStreet(int shownLevel, int shops, int reform, std::initializer_list<std::string> unseen) {
    SaveRecords::SetInt("FirstGame", 1);
    for (const char* step : kGuideSteps)
        if (std::find(unseen.begin(), unseen.end(), step) == unseen.end()) SaveRecords::SetInt(step, 1);
    SaveRecords::SetInt("levelKey", shownLevel - 1);
    for (int i = 0; i < shops; ++i) {
        SaveRecords::SetInt(SavedKey("groundKey", i, "groundState"), 2);
        SaveRecords::SetInt(SavedKey("groundKey", i, "buildingId"), i);
        SaveRecords::SetInt(SavedKey("groundKey", i, "uuid"), i);
        SaveRecords::SetInt(SavedKey("groundKey", i, "buildingLevel"), reform);
        SaveRecords::SetInt(SavedKey("BuildingsBuild", i), 1);
    }
    SaveRecords::SetInt(SavedKey("groundKey", shops, "groundState"), 1);
    SaveRecords::SetInt("haveGround", shops);
    SaveRecords::SetInt("buildinguuid", shops);
}

inline AppOptions SkippingTheGuide() {
    AppOptions options;
    options.skipTutorial = true;
    return options;
}

}  // namespace wm::test
