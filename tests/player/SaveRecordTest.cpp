// The saved-key records: every declared key taken through extreme stored values reads back within
// its range (or as its default), with one warning, and the store then holds the sane value.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PlayerFixture.h"
#include "engine/core/LocalClock.h"
#include "engine/store/LogCapture.h"
#include "player/SaveRecord.h"

namespace wm::test {
namespace {

struct SaveRecordTest : PlayerFixture {};

// How an extreme value is put into the store, whatever the key's declared type.
struct Extreme {
    const char* name;
    void (*write)(const std::string& key);
};

const std::string kHuge(100000, '9');

const Extreme kExtremes[] = {
    {"int min", [](const std::string& k) { PlayerPrefs::SetInt(k, std::numeric_limits<std::int32_t>::min()); }},
    {"int max", [](const std::string& k) { PlayerPrefs::SetInt(k, std::numeric_limits<std::int32_t>::max()); }},
    {"minus one", [](const std::string& k) { PlayerPrefs::SetInt(k, -1); }},
    // The store itself refuses NaN and infinite floats; NaN comes as text below.
    {"float huge", [](const std::string& k) { PlayerPrefs::SetFloat(k, 3e38f); }},
    {"float huge negative", [](const std::string& k) { PlayerPrefs::SetFloat(k, -3e38f); }},
    {"text nan", [](const std::string& k) { PlayerPrefs::SetString(k, "nan"); }},
    {"text negative", [](const std::string& k) { PlayerPrefs::SetString(k, "-9223372036854775808"); }},
    {"text past 64 bits", [](const std::string& k) { PlayerPrefs::SetString(k, "99999999999999999999999"); }},
    {"text huge", [](const std::string& k) { PlayerPrefs::SetString(k, kHuge); }},
    {"text control bytes", [](const std::string& k) { PlayerPrefs::SetString(k, "\x1b[2J\x07"); }},
};

// The numbers each record is tried with: its first, last and one middle key.
std::vector<int> Samples(const SaveRecord& r) {
    if (r.firstIndex < 0) return {-1};
    return {r.firstIndex, (r.firstIndex + r.lastIndex) / 2, r.lastIndex};
}

// Reads the key through its record and checks the value is sane; returns it as text.
std::string ReadSane(const SaveRecord& r, const std::string& key) {
    switch (r.type) {
        case RecordType::Int: {
            const std::int32_t v = SaveRecords::GetInt(key);
            EXPECT_TRUE(v >= SaveRecords::Min(r) && v <= SaveRecords::Max(r)) << key << " = " << v;
            return std::to_string(v);
        }
        case RecordType::Float: {
            const float v = SaveRecords::GetFloat(key);
            EXPECT_TRUE(std::isfinite(v) && v >= SaveRecords::Min(r) && v <= SaveRecords::Max(r)) << key << " = " << v;
            return std::to_string(v);
        }
        case RecordType::Amount: {
            const std::int64_t v = SaveRecords::GetAmount(key);
            EXPECT_GE(v, 0) << key;
            return std::to_string(v);
        }
        case RecordType::DateTime: {
            const std::string v = SaveRecords::GetText(key);
            EXPECT_TRUE(v.empty() || LocalClock::Parse(v)) << key << " = " << v;
            return v;
        }
        case RecordType::Text: {
            const std::string v = SaveRecords::GetText(key);
            EXPECT_LE(v.size(), 4096u) << key;
            return v;
        }
    }
    return {};
}

TEST_F(SaveRecordTest, EveryKeyReadsBackSaneFromEveryExtremeWithAtMostOneWarning) {
    Start();
    for (const SaveRecord& r : SaveRecords::All()) {
        for (int n : Samples(r)) {
            const std::string key = r.Key(n);
            for (const Extreme& e : kExtremes) {
                SCOPED_TRACE(key + " <- " + e.name);
                PlayerPrefs::DeleteAll();
                e.write(key);
                LogCapture log;
                const std::string first = ReadSane(r, key);
                EXPECT_LE(log.Count(LogLevel::Warning), 1) << log.Dump();
                // The sane value is what the store holds now: reading again says nothing.
                LogCapture again;
                EXPECT_EQ(ReadSane(r, key), first);
                EXPECT_EQ(again.Count(LogLevel::Warning), 0) << again.Dump();
                EXPECT_EQ(log.Count(LogLevel::Error), 0) << log.Dump();
            }
        }
    }
}

TEST_F(SaveRecordTest, EachKeyIsDeclaredOnceAndMissingKeysReadTheirDefault) {
    Start();
    PlayerPrefs::DeleteAll();
    for (const SaveRecord& r : SaveRecords::All()) {
        for (int n : Samples(r)) {
            const std::string key = r.Key(n);
            int declared = 0;
            for (const SaveRecord& other : SaveRecords::All()) declared += other.Matches(key) ? 1 : 0;
            EXPECT_EQ(declared, 1) << key;
            LogCapture log;
            const std::string value = ReadSane(r, key);
            if (r.type == RecordType::DateTime || r.type == RecordType::Text) {
                EXPECT_EQ(value, r.defaultText) << key;
            } else if (r.type != RecordType::Float) {
                EXPECT_EQ(value, std::to_string(std::int64_t(r.defaultValue))) << key;
            }
            EXPECT_EQ(log.Count(LogLevel::Warning), 0) << key << log.Dump();
        }
    }
    for (const char* stray : {"groundKey30buildingId", "Role30", "groundKey01pro0", "Gold ", "nothing"}) {
        EXPECT_EQ(SaveRecords::Find(stray), nullptr) << stray;
    }
}

TEST_F(SaveRecordTest, OutOfRangeValuesAreClampedOrDefaultedAsDeclared) {
    Start();
    struct Case {
        const char* key;
        std::int32_t stored;
        std::int32_t read;
    };
    const Case cases[] = {
        {"groundKey3buildingId", 1000000, -1},  // a building the tables lack is no building
        {"groundKey3buildingLevel", 12, 9},
        {"groundKey3pro1", 15, 10},
        {"groundKey3pro2", -4, 0},
        {"LoginDays", 2147483647, 1000000000},
        {"levelKey", -5, 0},
        {"Shop_last", -3, 0},
        {"openHP", 7, 1},
        {"Role4", -1, 0},
    };
    for (const Case& c : cases) {
        PlayerPrefs::SetInt(c.key, c.stored);
        LogCapture log;
        EXPECT_EQ(SaveRecords::GetInt(c.key), c.read) << c.key;
        EXPECT_EQ(PlayerPrefs::GetInt(c.key, 12345), c.read) << c.key << " is written back";
        EXPECT_EQ(log.Count(LogLevel::Warning, {c.key}), 1) << log.Dump();
    }
    // Building ids end at the tables' last row.
    for (int i = 0; i < 3; ++i) tables.house.add_items();
    PlayerPrefs::SetInt("Shop_last", 2147483647);
    EXPECT_EQ(SaveRecords::GetInt("Shop_last"), 2);
    PlayerPrefs::SetInt("groundKey0buildingId", 3);
    EXPECT_EQ(SaveRecords::GetInt("groundKey0buildingId"), -1);
    PlayerPrefs::SetString("Gold", "-50");
    EXPECT_EQ(SaveRecords::GetAmount("Gold"), 0);
    PlayerPrefs::SetString("Gold", "99999999999999999999999");  // not a 64-bit number at all
    EXPECT_EQ(SaveRecords::GetAmount("Gold"), 0);
    PlayerPrefs::SetString("Gold", "9223372036854775807");
    EXPECT_EQ(SaveRecords::GetAmount("Gold"), std::numeric_limits<std::int64_t>::max());
    PlayerPrefs::SetString("OfflineTime", "10000-01-01 00:00:00");
    EXPECT_EQ(SaveRecords::GetText("OfflineTime"), "");
}

}  // namespace
}  // namespace wm::test
