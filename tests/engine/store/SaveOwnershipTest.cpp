// Which files the store may touch: another program's database is refused and left as it was, a
// file too short or strange to be a database is moved aside, the readable rows of a damaged save
// are copied into the fresh one, old saves without our mark load and get it, and a second game on
// the same save is turned away until the first one ends, however it ends.
#include <csignal>
#include <fstream>

#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "LogCapture.h"
#include "SqlProbe.h"
#include "StoreFixture.h"
#include "engine/store/SaveDatabase.h"

namespace wm::test {
namespace {

using SaveOwnershipTest = StoreFixture;

// Puts a file of known bytes or tables where the save belongs, opens the store on it through
// Open(), and compares what the store reports with what is on disk. SqlProbe reads and writes raw
// SQL beside the store, ReadFile takes the whole file as bytes, and MovedAside counts the files
// set aside in the folder. A value reaches the file when engine.StepFixed() commits it, so a test
// sets a value, steps a frame, and closes the store before it compares bytes.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Names ending in "-wal" are skipped, so a write-ahead log that was moved along with its database
// does not count as a second move.
int MovedAside(const TempFolder& folder) {
    int n = 0;
    for (auto& entry : std::filesystem::directory_iterator(folder.path()))
        n += entry.path().filename().string().starts_with("save.db.corrupt-") &&
             !entry.path().filename().string().ends_with("-wal");
    return n;
}

struct ForeignFile {
    const char* name;
    const char* sql;
};

// The last two entries hold the same prefs table that the old-save test below loads without
// complaint. Just the extra table, or the application_id of 1234, makes them foreign.
const ForeignFile kForeignFiles[] = {
    {"other tables", "CREATE TABLE accounts (id INTEGER, owner TEXT); INSERT INTO accounts VALUES (1, 'ann');"},
    {"our table's name with other columns", "CREATE TABLE prefs (name TEXT, amount INTEGER);"},
    {"our table beside another",
     "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) "
     "WITHOUT ROWID; CREATE TABLE notes (t TEXT);"},
    {"another program's mark",
     "PRAGMA application_id = 1234; CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, "
     "type INTEGER NOT NULL, value) WITHOUT ROWID;"},
};

TEST_F(SaveOwnershipTest, AnotherProgramsDatabaseIsRefusedAndLeftAsItWas) {
    for (const ForeignFile& foreign : kForeignFiles) {
        SCOPED_TRACE(foreign.name);
        std::filesystem::remove_all(folder.path());
        std::filesystem::create_directories(folder.path());
        // The probe is a temporary, so its connection closes at the end of this statement, before
        // the bytes are read and the store opens the file.
        SqlProbe(path).Exec(foreign.sql);
        const std::string before = ReadFile(path);
        LogCapture log;
        Open();
        EXPECT_FALSE(store->isPersistent());
        EXPECT_EQ(store->problem(), SaveDatabase::Problem::NotOurs);
        EXPECT_NE(store->problemText().find("not a Wendlemark save"), std::string::npos) << store->problemText();
        EXPECT_NE(store->problemText().find(path), std::string::npos);
        // A value and a frame are tried on the refused store, and closing it comes before the
        // comparison, so neither the frame commit nor the one at closing may touch the file.
        store->SetInt("levelKey", 3);
        engine.StepFixed();
        store.reset();
        // Compared inside EXPECT_TRUE so that a failure does not print two binary files.
        EXPECT_TRUE(ReadFile(path) == before) << "the file was changed";
        EXPECT_FALSE(std::filesystem::exists(path + "-wal"));
        EXPECT_EQ(MovedAside(folder), 0);
    }
}

TEST_F(SaveOwnershipTest, AFileTooShortOrStrangeToBeADatabaseIsMovedAsideNotOverwritten) {
    // Sizes 1, 100 and 15. The last is one byte short of SQLite's 16-byte header string, which
    // ends in a zero byte.
    for (const std::string& bytes : {std::string("x"), std::string(100, '\0'), std::string("SQLite format 3")}) {
        SCOPED_TRACE(bytes.size());
        std::filesystem::remove_all(folder.path());
        std::filesystem::create_directories(folder.path());
        std::ofstream(path, std::ios::binary) << bytes;
        Open();
        EXPECT_TRUE(store->isPersistent());
        store->SetInt("levelKey", 2);
        engine.StepFixed();
        store.reset();
        ASSERT_EQ(MovedAside(folder), 1);
        for (auto& entry : std::filesystem::directory_iterator(folder.path())) {
            if (entry.path().filename().string().starts_with("save.db.corrupt-")) {
                EXPECT_TRUE(ReadFile(entry.path().string()) == bytes);
            }
        }
    }
}

TEST_F(SaveOwnershipTest, TheReadableRowsOfADamagedSaveAreCopiedIntoTheFreshOne) {
    Open();
    // Five-digit numbers make text order equal number order, so key10000 and key12999 are the two
    // ends of the key range, far from the damage in the middle.
    for (int i = 0; i < 3000; ++i) store->SetString("key" + std::to_string(10000 + i), std::string(40, 'v'));
    engine.StepFixed();
    store.reset();
    // Damage one page in the middle: the rows before and after it can still be read.
    std::string bytes = ReadFile(path);
    // The division rounds down to a page start: a file of 40 pages gives 20 * 4096 = 81920.
    const std::size_t page = 4096, middle = (bytes.size() / page / 2) * page;
    ASSERT_GT(bytes.size(), 10 * page);
    for (std::size_t i = middle; i < middle + page; ++i) bytes[i] = char(0xA5);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    LogCapture log;
    Open();
    ASSERT_TRUE(store->isPersistent());
    EXPECT_EQ(MovedAside(folder), 1);
    EXPECT_TRUE(store->HasKey("key10000")) << "the first row";
    EXPECT_TRUE(store->HasKey("key12999")) << "the last row";
    int kept = 0;
    for (int i = 0; i < 3000; ++i) kept += store->HasKey("key" + std::to_string(10000 + i));
    // A row holds at least 48 bytes of key and value, so a 4096-byte page has room for at most 85
    // of them. The limit of 2500 leaves ample slack.
    EXPECT_GT(kept, 2500);
    EXPECT_LT(kept, 3000) << "one page was lost";
    EXPECT_EQ(log.Count(LogLevel::Warning, {"could still be read", "copied"}), 1) << log.Dump();
    Open();
    EXPECT_TRUE(store->HasKey("key10000")) << "the copied rows are in the fresh file";
}

TEST_F(SaveOwnershipTest, AnOldSaveWithoutTheMarkLoadsAndIsMarkedAtItsFirstWrite) {
    SqlProbe(path).Exec(
        "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID;"
        "INSERT INTO prefs VALUES ('levelKey', 0, 7);");
    Open();
    EXPECT_TRUE(store->isPersistent());
    EXPECT_EQ(store->GetInt("levelKey"), 7);
    // The probe reads while the store is open but before any write. SQLite gives 0 for a file
    // whose application_id was never set.
    EXPECT_EQ(SqlProbe(path).Text("PRAGMA application_id"), "0") << "reading changes nothing";
    store->SetInt("levelKey", 8);
    engine.StepFixed();
    EXPECT_EQ(SqlProbe(path).Text("PRAGMA application_id"), std::to_string(SaveDatabase::kApplicationId));
    Open();
    EXPECT_EQ(store->GetInt("levelKey"), 8);
}

TEST_F(SaveOwnershipTest, ASecondGameOnTheSameSaveIsTurnedAway) {
    Open();
    store->SetInt("Gold", 5);
    engine.StepFixed();
    Engine other;
    SavedState second(path);
    EXPECT_FALSE(second.isPersistent());
    EXPECT_EQ(second.problem(), SaveDatabase::Problem::InUse);
    EXPECT_NE(second.problemText().find("another game"), std::string::npos) << second.problemText();
    second.SetInt("Gold", 99);
    // This store was not attached to an engine, so no frame commits for it and the test calls
    // Commit() itself.
    second.Commit();
    Open();  // the first game's own reopen: it had let go
    EXPECT_EQ(store->GetInt("Gold"), 5) << "the turned-away game wrote nothing";
}

TEST_F(SaveOwnershipTest, AKilledGameLetsTheNextOneIn) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // If the test process dies early, the kernel kills the child too, so it cannot stay behind
        // holding the save.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        close(ready[0]);
        Log::SetQuiet(true);
        SavedState held(path);
        char ok = held.isPersistent() ? 1 : 0;
        // The byte tells the parent that the save is now open. Without it the parent could open
        // the file first.
        if (write(ready[1], &ok, 1) != 1) _exit(3);
        // The child must not return into the test runner, and pause() returns after a handled
        // signal, hence the loop.
        for (;;) pause();
    }
    // With the parent's write end closed, read() returns 0 if the child dies before writing,
    // instead of waiting forever.
    close(ready[1]);
    char ok = 0;
    ASSERT_EQ(read(ready[0], &ok, 1), 1);
    close(ready[0]);
    ASSERT_EQ(ok, 1);
    {
        SavedState meanwhile(path);
        EXPECT_EQ(meanwhile.problem(), SaveDatabase::Problem::InUse);
    }
    kill(child, SIGKILL);
    // kill() just sends the signal. Waiting until the child has ended makes sure the system has
    // let go of its files before the reopen.
    waitpid(child, nullptr, 0);
    Open();
    EXPECT_TRUE(store->isPersistent());
    EXPECT_EQ(store->problem(), SaveDatabase::Problem::None);
}

}  // namespace
}  // namespace wm::test
