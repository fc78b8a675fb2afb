// The log file stays to its size: past a megabyte it moves aside, three older files are kept
// and the oldest dropped, and no line is lost or cut across the files kept.
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/FileRotation.h"
#include "engine/core/Log.h"
#include "engine/store/TempFolder.h"

namespace wm::test {
namespace {

int CountLines(const std::string& path) {
    std::ifstream in(path);
    int n = 0;
    for (std::string line; std::getline(in, line);) n += line.find(" [info] line ") != std::string::npos;
    return n;
}

TEST(LogFileTest, TheFileRotatesAtAMegabyteKeepingThreeOlderOnes) {
    TempFolder folder;
    const std::string path = folder.File("wendlemark.log");
    Log::SetQuiet(true);
    Log::SetFile(path);
    // About 5.5 MB of lines: five rotations, of which the oldest two files are dropped.
    const std::string filler(500, 'x');
    const int lines = 11000;
    for (int i = 0; i < lines; ++i) Log::Info("line {} {}", i, filler);
    Log::SetFile("");
    Log::SetQuiet(false);

    const FileRotation rotation;
    int kept = 0;
    for (const std::string& file : {path, path + ".1", path + ".2", path + ".3"}) {
        ASSERT_TRUE(std::filesystem::exists(file)) << file;
        EXPECT_LE(FileRotation::SizeOf(file), rotation.limitBytes + 600) << file;
        kept += CountLines(file);
    }
    EXPECT_FALSE(std::filesystem::exists(path + ".4"));
    // The four files hold the newest lines, each whole: three full files and the current one.
    EXPECT_GT(kept, 3 * int(rotation.limitBytes / 540));
    EXPECT_LT(kept, lines);
    std::ifstream newest(path);
    std::string last;
    for (std::string line; std::getline(newest, line);) last = line;
    EXPECT_NE(last.find("line " + std::to_string(lines - 1) + " "), std::string::npos) << last;
}

TEST(LogFileTest, ALogReopenedAfterARestartCountsWhatTheFileAlreadyHolds) {
    TempFolder folder;
    const std::string path = folder.File("wendlemark.log");
    std::ofstream(path) << std::string((1 << 20) - 10, 'o') << '\n';
    Log::SetQuiet(true);
    Log::SetFile(path);
    Log::Info("the first line of this run");
    Log::Info("the second");
    Log::SetFile("");
    Log::SetQuiet(false);
    EXPECT_TRUE(std::filesystem::exists(path + ".1")) << "the old run's full file moves aside";
    EXPECT_LT(FileRotation::SizeOf(path), 200);
}

}  // namespace
}  // namespace wm::test
