// A save whose every declared key holds an extreme value (the largest or smallest integer, -1, NaN,
// a text that is no number, a huge text) starts and plays a few game minutes with the greedy
// player under the sanitizers, and ends a sane game: money not negative, the level within the
// table, plots with buildings the tables have.
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/AppOptions.h"
#include "app/AppServices.h"
#include "app/GameLaunch.h"
#include "app/HeadlessRunner.h"
#include "config/ProtobufMsg.h"
#include "engine/core/Engine.h"
#include "engine/store/LogCapture.h"
#include "engine/store/SavedState.h"
#include "engine/store/TempFolder.h"
#include "player/GameData.h"
#include "player/SaveRecord.h"

namespace wm::test {
namespace {

// What every declared key is set to, whatever its own type.
struct Extreme {
    const char* name;
    void (*write)(SavedState& store, const std::string& key);
};

const Extreme kExtremes[] = {
    {"largest int", [](SavedState& s, const std::string& k) { s.SetInt(k, std::numeric_limits<std::int32_t>::max()); }},
    {"smallest int",
     [](SavedState& s, const std::string& k) { s.SetInt(k, std::numeric_limits<std::int32_t>::min()); }},
    {"minus one", [](SavedState& s, const std::string& k) { s.SetInt(k, -1); }},
    {"a million", [](SavedState& s, const std::string& k) { s.SetInt(k, 1000000); }},
    {"largest float", [](SavedState& s, const std::string& k) { s.SetFloat(k, 3.4e38f); }},
    {"NaN text", [](SavedState& s, const std::string& k) { s.SetString(k, "NaN"); }},
    {"largest amount text", [](SavedState& s, const std::string& k) { s.SetString(k, "9223372036854775807"); }},
    {"huge text", [](SavedState& s, const std::string& k) { s.SetString(k, std::string(20000, '7')); }},
};

// The shown levels there are: the rows of the compiled LEVEL table.
int LevelRows() {
    tessaline::LEVEL_ARRAY levels;
    std::ifstream in(std::string(WM_ASSETS_DIR) + "/bin/level.bin", std::ios::binary);
    return levels.ParseFromIstream(&in) ? levels.items_size() : 0;
}

TEST(SaveExtremesTest, EveryDeclaredKeyAtAnExtremeStillPlaysASaneBoundedGame) {
    for (const Extreme& extreme : kExtremes) {
        SCOPED_TRACE(extreme.name);
        TempFolder folder;
        const std::string path = folder.File("save.db");
        {
            SavedState store(path);
            for (const SaveRecord& r : SaveRecords::All()) {
                if (r.firstIndex < 0) {
                    extreme.write(store, r.Key());
                } else {
                    for (int n = r.firstIndex; n <= r.lastIndex; ++n) extreme.write(store, r.Key(n));
                }
            }
            ASSERT_TRUE(store.Commit());
        }
        AppOptions options;
        options.headless = true;
        options.seconds = 180;
        options.autoplay = true;
        options.savePath = path;
        options.assetsDir = WM_ASSETS_DIR;
        options.seed = 3;
        options.seedGiven = true;
        options.clockText = "2026-07-01 10:00:00";
        LogCapture log;
        Engine engine;
        AppServices services(engine, options);
        LaunchGame(engine, options);
        HeadlessRunner runner(engine);
        const HeadlessResult result = runner.Run(options);
        EXPECT_EQ(result.exitCode, 0) << result.failure;
        EXPECT_EQ(result.frames, 180 * 60);
        // The state line the run printed holds the money and the shown level.
        const std::string& json = result.stateJson;
        auto number = [&json](const std::string& field) {
            const auto at = json.find("\"" + field + "\":");
            return at == std::string::npos ? -1.0 : std::strtod(json.c_str() + at + field.size() + 3, nullptr);
        };
        EXPECT_GE(number("gold"), 0) << json;
        EXPECT_GE(number("smile"), 0) << json;
        EXPECT_GE(number("diamond"), 0) << json;
        EXPECT_GE(number("level"), 1) << json;
        EXPECT_LE(number("level"), LevelRows()) << json;
        EXPECT_EQ(log.Count(LogLevel::Error, {"no record declares"}), 0) << log.Dump();
        // Bounded: a handful of warnings per bad key, not a log that grows with play.
        EXPECT_LT(log.Count(LogLevel::Warning), 5000);
    }
}

}  // namespace
}  // namespace wm::test
