// The save file's journal during play: folded into the file within moments, so a copy of the file
// alone holds the last frames, and never longer than its cap however fast frames commit.
#include <chrono>
#include <filesystem>
#include <thread>

#include <gtest/gtest.h>

#include "SqlProbe.h"
#include "StoreFixture.h"
#include "engine/store/SaveDatabase.h"
#include "engine/store/WalCheckpointer.h"

namespace wm::test {
namespace {

using SaveJournalTest = StoreFixture;
namespace fs = std::filesystem;

std::int64_t JournalBytes(const std::string& path) {
    std::error_code ec;
    auto size = fs::file_size(path + "-wal", ec);
    return ec ? 0 : std::int64_t(size);
}

// What a backup of the save file alone (no journal beside it) holds under `key`.
std::string CopyAloneHolds(const std::string& path, const TempFolder& elsewhere, const std::string& key) {
    const std::string copy = elsewhere.File("copy.db");
    fs::remove(copy);
    fs::remove(copy + "-wal");
    fs::remove(copy + "-shm");
    fs::copy_file(path, copy);
    return SqlProbe(copy).Stored(key);
}

TEST_F(SaveJournalTest, AFinishedFrameReachesTheFileItselfWithinMoments) {
    Open();
    for (int frame = 1; frame <= 200; ++frame) {
        store->SetInt("levelKey", frame);
        store->SetString("OfflineTime", "frame " + std::to_string(frame));
        engine.StepFixed();
    }
    // No more frames: the background checkpoint alone must bring the file up to date. The bound is
    // far above the one-second interval so a loaded machine cannot fail it.
    TempFolder elsewhere;
    const auto start = std::chrono::steady_clock::now();
    std::string held;
    while ((held = CopyAloneHolds(path, elsewhere, "levelKey")) != "200" &&
           std::chrono::steady_clock::now() - start < std::chrono::seconds(30))
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(held, "200") << "the file alone still lacks the last frame";
    EXPECT_EQ(CopyAloneHolds(path, elsewhere, "OfflineTime"), "frame 200");
    RecordProperty("seconds_to_file",
                   std::to_string(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count()));
}

// A headless run plays many seconds a second: its checkpoints follow the seconds of play, not only
// the clock, or the file alone would lack minutes of play. The clock's interval here is an hour, so
// only the play can bring the file up to date.
TEST_F(SaveJournalTest, EachSecondOfPlayReachesTheFileHoweverFastTheGameRuns) {
    SqlProbe game(path);
    ASSERT_TRUE(
        game.Exec("PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0;"
                  "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)"));
    WalCheckpointer checkpointer(path, {.intervalSeconds = 3600, .playSeconds = 1.0});
    ASSERT_TRUE(checkpointer.running());
    TempFolder elsewhere;
    for (int second = 1; second <= 3; ++second) {
        // Two frames of half a second each, committed one by one as the game does.
        for (int half = 0; half < 2; ++half) {
            ASSERT_TRUE(game.Exec("INSERT OR REPLACE INTO prefs VALUES ('levelKey', 0, " +
                                  std::to_string(second * 10 + half) + ")"));
            checkpointer.NoteCommit(JournalBytes(path));
            checkpointer.NotePlayed(0.5);
        }
        // The bound only keeps a broken build from hanging; a working one takes milliseconds.
        const std::string want = std::to_string(second * 10 + 1);
        const auto start = std::chrono::steady_clock::now();
        std::string held;
        while ((held = CopyAloneHolds(path, elsewhere, "levelKey")) != want &&
               std::chrono::steady_clock::now() - start < std::chrono::seconds(30))
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        EXPECT_EQ(held, want) << "second " << second << " of play is not in the file alone";
    }
    EXPECT_EQ(checkpointer.stats().failures, 0);
}

TEST_F(SaveJournalTest, TheJournalStaysUnderItsCapHoweverFastFramesCommit) {
    Open();
    // Every frame rewrites a page's worth of text: unfolded, 6000 frames make a 24 MB journal.
    std::int64_t largest = 0;
    for (int frame = 1; frame <= 6000; ++frame) {
        store->SetString("buffEarning", std::string(3000, char('a' + frame % 26)) + std::to_string(frame));
        store->SetInt("levelKey", frame);
        engine.StepFixed();
        largest = std::max(largest, JournalBytes(path));
    }
    EXPECT_EQ(store->failedCommitCount(), 0);
    EXPECT_LE(largest, SaveDatabase::kJournalCapBytes) << "largest journal " << largest << " bytes";
    RecordProperty("largest_journal_bytes", std::to_string(largest));
    // Kill-like ending: the file and whatever journal is left give the last frame.
    EXPECT_EQ(SqlProbe(path).Stored("levelKey"), "6000");
}

TEST_F(SaveJournalTest, FoldingInLeavesTheFileWholeAndTheJournalEmpty) {
    Open();
    for (int frame = 1; frame <= 50; ++frame) {
        store->SetInt("Gold", frame);
        engine.StepFixed();
    }
    ASSERT_TRUE(store->FoldInJournal());
    EXPECT_EQ(JournalBytes(path), 0);
    TempFolder elsewhere;
    EXPECT_EQ(CopyAloneHolds(path, elsewhere, "Gold"), "50");
    store->SetInt("Gold", 51);
    engine.StepFixed();
    Open();
    EXPECT_EQ(store->GetInt("Gold"), 51) << "commits after a fold-in go on as before";
}

}  // namespace
}  // namespace wm::test
