// Saved state: typed values by key, defaults, frame commits, deletes, pause and quit, wrong types.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "LogCapture.h"
#include "SqlProbe.h"
#include "StoreFixture.h"
#include "engine/store/PlayerPrefs.h"

namespace wm::test {
namespace {

using SavedStateTest = StoreFixture;

// Covers the store in normal use: a value can be read back as soon as it is set, waits as a
// pending change, and goes to the file with the frame's other changes when engine.StepFixed() ends
// the frame. Tests look at both sides, using the store's getters for what is in memory, and
// SqlProbe or a second Open() for what reached the file. Later tests cover mismatched types, the
// PlayerPrefs calls that forward to the current store, and the choice of the default path.
struct ValueCase {
    std::string key;
    SavedValue value;
};

// The variant holds one type at a time and get_if gives null for the others, so a single setter
// runs per case.
void Put(SavedState& s, const ValueCase& c) {
    if (auto* i = std::get_if<std::int32_t>(&c.value)) s.SetInt(c.key, *i);
    if (auto* f = std::get_if<float>(&c.value)) s.SetFloat(c.key, *f);
    if (auto* t = std::get_if<std::string>(&c.value)) s.SetString(c.key, *t);
}

void ExpectHolds(SavedState& s, const ValueCase& c) {
    SCOPED_TRACE(c.key);
    ASSERT_TRUE(s.HasKey(c.key));
    if (auto* i = std::get_if<std::int32_t>(&c.value)) {
        // The fallbacks -7 and "default" do not occur in Values(), so a getter that wrongly falls
        // back cannot pass.
        EXPECT_EQ(s.GetInt(c.key, -7), *i);
    } else if (auto* f = std::get_if<float>(&c.value)) {
        EXPECT_EQ(s.GetFloat(c.key, -7.0f), *f);
    } else if (auto* t = std::get_if<std::string>(&c.value)) {
        EXPECT_EQ(s.GetString(c.key, "default"), *t);
    }
}

const std::vector<ValueCase>& Values() {
    // Built once, on the first call. The cases sit at the edges: both ends of the 32-bit range,
    // infinity, digits too large for an int kept as text, non-Latin text, an empty string, and a
    // string with a zero byte, whose length 3 is given so that it does not end at "a".
    static const std::vector<ValueCase> cases = {
        {"levelKey", std::int32_t(42)},
        {"maxBuildingSend", std::int32_t(-1)},
        {"lowest", std::numeric_limits<std::int32_t>::min()},
        {"highest", std::numeric_limits<std::int32_t>::max()},
        {"day_timeCount", 12.625f},
        {"tiny", 1.0e-30f},
        {"endless", std::numeric_limits<float>::infinity()},
        {"Gold", std::string("9223372036854775807")},
        {"OfflineTime", std::string("2024-03-01 20:15:00")},
        {"Language", std::string("Tiếng Việt ไทย 中文")},
        {"empty", std::string()},
        {"withNul", std::string("a\0b", 3)},
    };
    return cases;
}

TEST_F(SavedStateTest, ValuesOfEveryTypeSurviveAReopen) {
    Open();
    for (auto& c : Values()) Put(*store, c);
    for (auto& c : Values()) ExpectHolds(*store, c);  // served from memory at once
    engine.StepFixed();
    // Reopening forces the values to come from the file. The comparison is exact, so floats must
    // survive storage without rounding.
    Open();
    for (auto& c : Values()) ExpectHolds(*store, c);
}

TEST_F(SavedStateTest, MissingKeysReadAsTheDefault) {
    Open();
    EXPECT_FALSE(store->HasKey("openHP"));
    EXPECT_EQ(store->GetInt("openHP", 1), 1);
    EXPECT_EQ(store->GetInt("openHP"), 0);
    EXPECT_EQ(store->GetFloat("doubleTimeCountSave", 2.5f), 2.5f);
    EXPECT_EQ(store->GetString("Gold", "0"), "0");
    EXPECT_EQ(store->GetString("Language"), "");
}

TEST_F(SavedStateTest, AFramesWritesReachTheFileTogetherAtItsEnd) {
    Open();
    SqlProbe probe(path);
    for (int i = 0; i < 10; ++i) store->SetInt("Achieve" + std::to_string(i), i + 1);
    EXPECT_EQ(store->pendingCount(), 10);
    EXPECT_EQ(probe.Stored("Achieve3"), "<none>");
    engine.StepFixed();
    EXPECT_EQ(store->commitCount(), 1);
    EXPECT_EQ(store->pendingCount(), 0);
    // Key i was given i + 1, so Achieve3 holds 4.
    EXPECT_EQ(probe.Stored("Achieve3"), "4");
    EXPECT_EQ(probe.Text("SELECT count(*) FROM prefs"), "10");
    // Quiet frames and unchanged rewrites cost no commit.
    store->SetInt("Achieve3", 4);
    engine.StepFixed();
    engine.StepFixed();
    EXPECT_EQ(store->commitCount(), 1);
    store->SetInt("Achieve3", 5);
    store->SetInt("Achieve3", 6);
    engine.StepFixed();
    // Two writes to one key in the same frame cost one commit, and the last value, 6, is the one
    // stored.
    EXPECT_EQ(store->commitCount(), 2);
    EXPECT_EQ(probe.Stored("Achieve3"), "6");
}

TEST_F(SavedStateTest, WritingAnotherTypeReplacesTheType) {
    Open();
    store->SetInt("buffTime", 3);
    engine.StepFixed();
    store->SetString("buffTime", "2024-01-01 00:00:00");
    engine.StepFixed();
    Open();
    EXPECT_EQ(store->GetString("buffTime"), "2024-01-01 00:00:00");
    // The type column must change along with the value; 2 marks text, as in the hand-written rows
    // further down.
    EXPECT_EQ(SqlProbe(path).Text("SELECT type FROM prefs WHERE key = 'buffTime'"), "2");
}

TEST_F(SavedStateTest, PauseQuitAndCloseCommitWithoutAFrame) {
    struct Case {
        const char* name;
        void (*trigger)(SavedStateTest&);
    };
    const Case cases[] = {
        {"pause", [](SavedStateTest& t) { t.engine.Pause(true); }},
        {"quit", [](SavedStateTest& t) { t.engine.Quit(); }},
        {"close", [](SavedStateTest& t) { t.store.reset(); }},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        Open();
        // Each round stores its own case name, so a value left over from the round before cannot
        // pass.
        store->SetString("OfflineTime", c.name);
        c.trigger(*this);
        EXPECT_EQ(SqlProbe(path).Stored("OfflineTime"), c.name);
    }
}

TEST_F(SavedStateTest, DeletesApplyAtOnceAndPersist) {
    Open();
    store->SetInt("a", 1);
    store->SetInt("b", 2);
    store->SetFloat("c", 3.0f);
    engine.StepFixed();
    store->DeleteKey("b");
    // Deleting a key that was never set must not disturb the others.
    store->DeleteKey("never");
    EXPECT_FALSE(store->HasKey("b"));
    // The delete already shows in reads, before any commit.
    EXPECT_EQ(store->GetInt("b", 9), 9);
    engine.StepFixed();
    Open();
    EXPECT_TRUE(store->HasKey("a"));
    EXPECT_FALSE(store->HasKey("b"));
    EXPECT_EQ(store->GetFloat("c"), 3.0f);
    // A key deleted and written again in one frame keeps the new value.
    store->DeleteKey("a");
    store->SetInt("a", 5);
    engine.StepFixed();
    Open();
    EXPECT_EQ(store->GetInt("a"), 5);
}

TEST_F(SavedStateTest, DeleteAllKeepsOnlyLaterWritesOfTheFrame) {
    Open();
    store->SetInt("a", 1);
    store->SetInt("b", 2);
    engine.StepFixed();
    store->SetInt("c", 3);
    // This drops the committed a and b and also the pending c. The write of d comes after it and
    // survives, so order within the frame counts.
    store->DeleteAll();
    store->SetInt("d", 4);
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_FALSE(store->HasKey("c"));
    engine.StepFixed();
    Open();
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_FALSE(store->HasKey("b"));
    EXPECT_FALSE(store->HasKey("c"));
    EXPECT_EQ(store->GetInt("d"), 4);
    // Counting rows in the file shows that the deleted keys are really gone, not just hidden by
    // the store.
    EXPECT_EQ(SqlProbe(path).Text("SELECT count(*) FROM prefs"), "1");
}

// Rows as another build or a damaged file may have left them.
struct StoredRow {
    const char* key;
    // Pasted into the INSERT as it stands, so text needs its own quotes: "'x'" puts text into the
    // type column.
    const char* type;
    const char* value;  // SQL literal
    std::int32_t asInt;
    float asFloat;
    const char* asText;
};

TEST_F(SavedStateTest, WrongOrUnreadableValuesReadAsTheDefaultWithOneWarningPerKey) {
    // A result of -1, -1.0f or "dflt" means the getter fell back to its default. For example,
    // 5000000000 is above the 32-bit maximum of 2147483647, so bigInt is refused, while a whole
    // number 3 stored under the float type still reads as 3.0f.
    const StoredRow rows[] = {
        // key, type column, value column (SQL), then what GetInt, GetFloat and GetString give
        {"text", "2", "'abc'", -1, -1.0f, "abc"},
        {"intAsText", "0", "'12'", -1, -1.0f, "dflt"},
        {"bigInt", "0", "5000000000", -1, -1.0f, "dflt"},
        {"unknownType", "7", "1", -1, -1.0f, "dflt"},
        {"typeAsText", "'x'", "1", -1, -1.0f, "dflt"},
        {"floatFromInt", "1", "3", -1, 3.0f, "dflt"},
        {"good", "0", "8", 8, -1.0f, "dflt"},
    };
    {
        // The inner block closes the probe before Open(), so the store finds a finished table.
        SqlProbe probe(path);
        // The value column has no declared type, so SQLite keeps '12' as text. An INTEGER column
        // would turn it into a number and spoil the intAsText case.
        probe.Exec("CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID");
        for (auto& r : rows)
            probe.Exec(std::string("INSERT INTO prefs VALUES ('") + r.key + "', " + r.type + ", " + r.value + ")");
    }
    LogCapture log;
    Open();
    for (auto& r : rows) {
        SCOPED_TRACE(r.key);
        // An unreadable value still counts as present; it is the getters that fall back.
        EXPECT_TRUE(store->HasKey(r.key));
        for (int read = 0; read < 3; ++read) {
            EXPECT_EQ(store->GetInt(r.key, -1), r.asInt);
            EXPECT_EQ(store->GetFloat(r.key, -1.0f), r.asFloat);
            EXPECT_EQ(store->GetString(r.key, "dflt"), r.asText);
        }
        // Every key was read the wrong way at least six times: still one warning.
        std::string quoted = std::string("'") + r.key + "'";
        // The quotes tie the match to the key. The bare word "text" could also match warnings
        // about other keys, since messages name the types involved.
        EXPECT_EQ(log.Count(LogLevel::Warning, {quoted}), 1) << log.Dump();
    }
    // A fresh write heals the key.
    store->SetInt("intAsText", 12);
    EXPECT_EQ(store->GetInt("intAsText"), 12);
}

TEST_F(SavedStateTest, ReadingAKeyAsAnotherTypeWarnsOnce) {
    Open();
    LogCapture log;
    store->SetString("Gold", "100");
    // The text "100" is not parsed as a number, so all five reads give the default 7.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(store->GetInt("Gold", 7), 7);
    EXPECT_EQ(store->GetString("Gold"), "100");
    EXPECT_EQ(log.Count(LogLevel::Warning, {"'Gold'", "text", "int"}), 1) << log.Dump();
}

TEST_F(SavedStateTest, NotANumberIsRefused) {
    Open();
    LogCapture log;
    store->SetFloat("speed", 1.5f);
    store->SetFloat("speed", std::nanf(""));
    // The refused write leaves the earlier value in place.
    EXPECT_EQ(store->GetFloat("speed"), 1.5f);
    EXPECT_EQ(log.Count(LogLevel::Error, {"'speed'", "NaN"}), 1);
}

TEST_F(SavedStateTest, PlayerPrefsReachesTheStoreOfThisRun) {
    Open();
    EXPECT_EQ(SavedState::Current(), store.get());
    PlayerPrefs::SetInt("firstLevel", 1);
    PlayerPrefs::SetFloat("rolePlaying3_x", -2.5f);
    PlayerPrefs::SetString("GetGiftKey_", "2024-05-05 10:00:00");
    EXPECT_EQ(store->GetInt("firstLevel"), 1);
    EXPECT_EQ(PlayerPrefs::GetFloat("rolePlaying3_x"), -2.5f);
    EXPECT_TRUE(PlayerPrefs::HasKey("GetGiftKey_"));
    // Save commits at once, without waiting for the frame to end.
    PlayerPrefs::Save();
    EXPECT_EQ(SqlProbe(path).Stored("GetGiftKey_"), "2024-05-05 10:00:00");
    PlayerPrefs::DeleteKey("firstLevel");
    EXPECT_FALSE(store->HasKey("firstLevel"));
    store.reset();
    EXPECT_EQ(SavedState::Current(), nullptr);
    LogCapture log;
    // With no store open, a read gives the caller's default and a write is not kept, so the key is
    // still absent after SetInt.
    EXPECT_EQ(PlayerPrefs::GetInt("firstLevel", 3), 3);
    PlayerPrefs::SetInt("firstLevel", 4);
    EXPECT_FALSE(PlayerPrefs::HasKey("firstLevel"));
}

// An absolute XDG_DATA_HOME is used as the base folder. When it is unset, empty or relative, the
// path falls back to .local/share under HOME.
TEST(SavedStatePathTest, DefaultFollowsTheDataFolderRules) {
    struct Case {
        const char* xdg;  // null: unset
        const char* home;
        const char* expected;
    };
    const Case cases[] = {
        {"/data/xdg", "/home/p", "/data/xdg/wendlemark/save.db"},
        {nullptr, "/home/p", "/home/p/.local/share/wendlemark/save.db"},
        {"", "/home/p", "/home/p/.local/share/wendlemark/save.db"},
        {"relative/dir", "/home/p", "/home/p/.local/share/wendlemark/save.db"},
    };
    // Copied into a string before the loop, because setenv may invalidate the pointer that getenv
    // returned.
    std::string oldXdg = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
    // Kept separately because the saved string is empty both for an unset variable and for an
    // empty one.
    bool hadXdg = std::getenv("XDG_DATA_HOME") != nullptr;
    std::string oldHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    for (auto& c : cases) {
        // A null value cannot be passed to setenv, so that case removes the variable instead.
        if (c.xdg)
            setenv("XDG_DATA_HOME", c.xdg, 1);
        else
            unsetenv("XDG_DATA_HOME");
        setenv("HOME", c.home, 1);
        EXPECT_EQ(SavedState::DefaultPath(), c.expected);
        EXPECT_EQ(SavedState::ResolvePath(""), c.expected);
    }
    // A path that is given is used unchanged.
    EXPECT_EQ(SavedState::ResolvePath("/tmp/other.db"), "/tmp/other.db");
    // The environment is shared by the whole process, so later tests would otherwise see the last
    // case's values.
    if (hadXdg)
        setenv("XDG_DATA_HOME", oldXdg.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
    setenv("HOME", oldHome.c_str(), 1);
}

TEST_F(SavedStateTest, MissingFoldersAreCreated) {
    // The path must change before Open(), which then has three levels of folders to create.
    path = folder.File("a/b/c/save.db");
    Open();
    EXPECT_TRUE(store->isPersistent());
    store->SetInt("x", 1);
    engine.StepFixed();
    EXPECT_TRUE(std::filesystem::exists(path));
}

}  // namespace
}  // namespace wm::test
