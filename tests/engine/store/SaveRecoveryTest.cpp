// Saved state under bad conditions: corrupt files, a locked file, an unusable path.
#include <fstream>

#include <gtest/gtest.h>

#include "LogCapture.h"
#include "SqlProbe.h"
#include "StoreFixture.h"

namespace wm::test {
namespace {

using SaveRecoveryTest = StoreFixture;

// Makes the save file or its surroundings unusable, opens the store through the fixture, and
// checks that the game can go on: values stay readable, the log says what happened, and nothing is
// thrown away silently. LogCapture counts messages by level and by the words they contain, so it
// must exist before the step that logs. The bad-file cases share one test body and differ just in
// the function that writes the file.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Gives full paths in whatever order the folder lists them, so callers check the count before
// using the first.
std::vector<std::string> CorruptCopies(const TempFolder& folder) {
    std::vector<std::string> found;
    for (auto& entry : std::filesystem::directory_iterator(folder.path()))
        if (entry.path().filename().string().starts_with("save.db.corrupt-")) found.push_back(entry.path().string());
    return found;
}

// The function gets the fixture itself, because a case may need to open a real store and fill it
// before spoiling the file.
struct BadFile {
    const char* name;
    void (*make)(SaveRecoveryTest&);
};

const BadFile kBadFiles[] = {
    {"text instead of a database",
     [](SaveRecoveryTest& t) {
         std::string junk;
         for (int i = 0; i < 200; ++i) junk += "this is not a save file ";
         WriteFile(t.path, junk);
     }},
    {"damaged pages",
     [](SaveRecoveryTest& t) {
         t.Open();
         for (int i = 0; i < 3000; ++i) t.store->SetString("key" + std::to_string(i), std::string(40, 'v'));
         t.engine.StepFixed();
         t.store.reset();
         std::string bytes = ReadFile(t.path);
         ASSERT_GT(bytes.size(), 40000u);
         // Starting at 4096 keeps the SQLite header at the front whole, so the file still looks
         // like a database. From there every seventh byte is overwritten, which reaches each later
         // page.
         for (std::size_t i = 4096; i < bytes.size(); i += 7) bytes[i] = char(0xA5);
         WriteFile(t.path, bytes);
     }},
    {"one byte", [](SaveRecoveryTest& t) { WriteFile(t.path, "x"); }},
};

TEST_F(SaveRecoveryTest, ABadFileIsMovedAsideAndAFreshOneStarted) {
    for (auto& bad : kBadFiles) {
        SCOPED_TRACE(bad.name);
        std::filesystem::remove_all(folder.path());
        std::filesystem::create_directories(folder.path());
        bad.make(*this);
        // Taken after the case has written its file and before the store opens it, to compare with
        // the moved copy.
        std::string original = ReadFile(path);
        LogCapture log;
        Open();
        EXPECT_TRUE(store->isPersistent());
        EXPECT_FALSE(store->HasKey("key1"));
        EXPECT_EQ(log.Count(LogLevel::Error, {path, "corrupt or not a save file", "moving it aside"}), 1) << log.Dump();
        auto copies = CorruptCopies(folder);
        ASSERT_EQ(copies.size(), 1u) << copies[0] << " " << copies.back();
        EXPECT_TRUE(ReadFile(copies[0]) == original) << "the moved file differs from the bad one";
        EXPECT_EQ(log.Count(LogLevel::Error, {copies[0]}), 1) << log.Dump();
        store->SetInt("levelKey", 3);
        engine.StepFixed();
        // Reopening shows that the fresh file took the commit, and integrity_check that SQLite
        // finds its structure sound.
        Open();
        EXPECT_EQ(store->GetInt("levelKey"), 3);
        EXPECT_EQ(SqlProbe(path).Text("PRAGMA integrity_check"), "ok");
        store.reset();
    }
}

TEST_F(SaveRecoveryTest, ACommitBlockedByALockIsRetriedAndLosesNothing) {
    Open();
    store->SetInt("Gold", 1);
    engine.StepFixed();
    SqlProbe other(path);
    // BEGIN IMMEDIATE takes SQLite's write lock at once without changing a row, so the store can
    // still be read but its commits fail.
    other.Exec("BEGIN IMMEDIATE");
    LogCapture log;
    store->SetInt("Gold", 2);
    store->SetString("OfflineTime", "later");
    for (int frame = 0; frame < 12; ++frame) engine.StepFixed();
    EXPECT_EQ(store->failedCommitCount(), 12);
    // Two keys wait, not 24 writes: a failed commit keeps its pending values, and further attempts
    // do not add to them.
    EXPECT_EQ(store->pendingCount(), 2);
    EXPECT_EQ(store->GetInt("Gold"), 2);
    // Reported at the 1st and 10th attempt, not every frame.
    EXPECT_EQ(log.Count(LogLevel::Error, {"commit", "failed"}), 2) << log.Dump();
    other.Exec("ROLLBACK");
    // With the lock gone, a single frame is enough to write both values; nothing has to be set
    // again.
    engine.StepFixed();
    EXPECT_EQ(store->pendingCount(), 0);
    EXPECT_EQ(log.Count(LogLevel::Info, {"again after 12 failed attempts"}), 1) << log.Dump();
    Open();
    EXPECT_EQ(store->GetInt("Gold"), 2);
    EXPECT_EQ(store->GetString("OfflineTime"), "later");
}

TEST_F(SaveRecoveryTest, AnUnusablePathKeepsTheRunInMemory) {
    std::filesystem::create_directories(path);  // a folder where the file should be
    LogCapture log;
    Open();
    EXPECT_FALSE(store->isPersistent());
    EXPECT_EQ(log.Count(LogLevel::Error, {path, "in memory"}), 1) << log.Dump();
    store->SetInt("levelKey", 4);
    engine.StepFixed();
    EXPECT_EQ(store->GetInt("levelKey"), 4);
    EXPECT_TRUE(std::filesystem::is_directory(path));
    // A folder at the save's path is not treated as a corrupt file, so it is neither moved nor
    // replaced.
    EXPECT_TRUE(CorruptCopies(folder).empty());
}

}  // namespace
}  // namespace wm::test
