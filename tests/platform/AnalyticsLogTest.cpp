// The analytics file written off the game thread: every event arrives, in order, whole; a log
// that goes away writes what it still holds; a file that cannot be written is said once; the
// file rotates at a megabyte, keeping three older ones.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/store/TempFolder.h"
#include "fixtures/LogCatcher.h"
#include "platform/AnalyticsLog.h"

namespace wm::test {
namespace {

std::vector<std::string> Lines(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::string Label(int i) { return "shop \"" + std::to_string(i) + "\""; }

TEST(AnalyticsLogTest, EveryEventArrivesInOrderOncePendingLinesAreFlushed) {
    TempFolder folder;
    AnalyticsLog log;
    log.path = folder.File("deep/er/analytics.jsonl");
    for (int i = 0; i < 500; ++i) log.Append("2026-01-01 10:00:00", "Build", Label(i));
    log.Flush();
    auto lines = Lines(log.path);
    ASSERT_EQ(lines.size(), 500u);
    for (int i = 0; i < 500; i += 97)
        EXPECT_NE(lines[std::size_t(i)].find("shop \\\"" + std::to_string(i) + "\\\""), std::string::npos)
            << lines[std::size_t(i)];
    // A second flush with nothing queued returns at once; a new event follows the old ones.
    log.Flush();
    log.Append("2026-01-01 10:00:01", "Sell", "last");
    log.Flush();
    lines = Lines(log.path);
    ASSERT_EQ(lines.size(), 501u);
    EXPECT_NE(lines.back().find("\"action\":\"Sell\""), std::string::npos);
}

TEST(AnalyticsLogTest, ALogThatGoesAwayWritesWhatItStillHolds) {
    TempFolder folder;
    const std::string path = folder.File("analytics.jsonl");
    {
        AnalyticsLog log;
        log.path = path;
        for (int i = 0; i < 200; ++i) log.Append("t", "Tap", Label(i));
    }
    EXPECT_EQ(Lines(path).size(), 200u);
}

TEST(AnalyticsLogTest, AFileThatCannotBeWrittenIsSaidOnceAndTheGameGoesOn) {
    TempFolder folder;
    std::ofstream(folder.File("taken")) << "a file, not a folder";
    LogCatcher logs;
    AnalyticsLog log;
    log.path = folder.File("taken/analytics.jsonl");
    for (int i = 0; i < 20; ++i) log.Append("t", "Tap", Label(i));
    log.Flush();
    int said = 0;
    for (const std::string& line : logs.lines) said += line.find("cannot write") != std::string::npos ? 1 : 0;
    EXPECT_EQ(said, 1);
    // Pointed at a writable file, it writes again.
    log.path = folder.File("analytics.jsonl");
    log.Append("t", "Tap", "after");
    log.Flush();
    EXPECT_EQ(Lines(log.path).size(), 1u);
}

TEST(AnalyticsLogTest, TheFileRotatesAtAMegabyteOnTheWriterKeepingThreeOlderOnes) {
    TempFolder folder;
    AnalyticsLog log;
    log.path = folder.File("analytics.jsonl");
    // About 5 MB of events: the oldest rotated files are dropped.
    const std::string filler(150, 'y');
    const int events = 30000;
    for (int i = 0; i < events; ++i) log.Append("2026-01-01 10:00:00", "Build", filler + std::to_string(i));
    log.Flush();
    std::size_t kept = 0;
    for (const std::string& file : {log.path, log.path + ".1", log.path + ".2", log.path + ".3"}) {
        ASSERT_TRUE(std::filesystem::exists(file)) << file;
        EXPECT_LE(FileRotation::SizeOf(file), log.rotation.limitBytes + 300) << file;
        for (const std::string& line : Lines(file))
            EXPECT_TRUE(line.starts_with("{") && line.ends_with("}")) << "a line cut across files: " << line;
        kept += Lines(file).size();
    }
    EXPECT_FALSE(std::filesystem::exists(log.path + ".4"));
    EXPECT_LT(kept, std::size_t(events));
    EXPECT_NE(Lines(log.path).back().find(filler + std::to_string(events - 1)), std::string::npos);
}

}  // namespace
}  // namespace wm::test
