// SaveRecord: the declaration of every key of the saved state (pattern, type, default, valid range
// and what a load does with a value outside it), and the reads and writes derived from it.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace wm {

// How a key's value is stored.
enum class RecordType {
    Int,       // 32-bit integer
    Float,     // 32-bit float
    Amount,    // text: a signed 64-bit decimal (money and counters of money)
    DateTime,  // text: a local date-time as LocalClock::Format writes it, or "" for never
    Text,      // any text
};

// What a load does with a stored value outside the valid range (or not of the declared form).
enum class OutOfRange {
    Clamp,    // hold it at the nearest end of the range
    Default,  // take the default
};

// A table whose row count bounds a key from above (ids are rows 0 .. count - 1).
enum class RowBound { None, House, Level, Person, GuestNum, NewCity, DailyBonus, DailyTasks };

struct SaveRecord {
    std::string_view prefix;  // the key, or the part before its number ("groundKey")
    int firstIndex = -1;      // the numbers the key takes, firstIndex..lastIndex; -1: no number
    int lastIndex = -1;
    std::string_view suffix;  // the part after the number ("buildingId")
    RecordType type = RecordType::Int;
    double defaultValue = 0;       // Int, Float and Amount
    std::string_view defaultText;  // DateTime and Text
    double min = 0;                // the valid range of Int, Float and Amount
    double max = 0;
    RowBound rows = RowBound::None;  // when set, the range also ends at that table's last row
    OutOfRange action = OutOfRange::Clamp;
    std::string_view meaning;

    // True when `key` is one of the keys this record declares.
    bool Matches(std::string_view key) const;
    // The key for number `n` ("groundKey" 3 "buildingId" -> "groundKey3buildingId").
    std::string Key(int n = -1) const;
};

// Every saved key of the game, declared once; reads and writes go through here. A value that a
// load finds outside its range (or not of its form: "nan", "abc", a number past 64 bits) is
// clamped or defaulted as its record says, with one warning, and the sane value is written back
// so the store agrees with the game. Writes are held to the range as well.
class SaveRecords {
public:
    static std::span<const SaveRecord> All();
    // The record of `key`, or nullptr (with an error in the log) when no record declares it.
    static const SaveRecord* Find(std::string_view key);

    static std::int32_t GetInt(std::string_view key);
    static void SetInt(std::string_view key, std::int32_t value);
    static float GetFloat(std::string_view key);
    static void SetFloat(std::string_view key, float value);
    static std::int64_t GetAmount(std::string_view key);
    static void SetAmount(std::string_view key, std::int64_t value);
    // DateTime and Text records (an Amount record reads and writes its decimal text).
    static std::string GetText(std::string_view key);
    static void SetText(std::string_view key, std::string_view value);

    // The valid range of `record` now: its own, ended at its table's last row when the tables
    // are loaded.
    static double Min(const SaveRecord& record);
    static double Max(const SaveRecord& record);
};

}  // namespace wm
