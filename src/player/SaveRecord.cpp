// SaveRecord: matching keys to their records, and the checked reads and writes.
#include "player/SaveRecord.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

#include "config/ProtobufMsg.h"
#include "core/PrintableText.h"
#include "engine/core/LocalClock.h"
#include "engine/core/Log.h"
#include "engine/store/PlayerPrefs.h"
#include "player/SaveCatalogue.h"

namespace wm {
namespace {

// Checks every read and write of a saved value against the record that declares its key. A getter
// finds the record by pattern, reads PlayerPrefs, and holds the value to the range from Min and
// Max, where Max is also cut to the last row of a loaded table. A value that had to change is
// logged and written back, so the next read finds it in order. Ints and floats go through Held,
// while amounts are stored as decimal text and compared as 64-bit integers. Nothing is cached, so
// a range can narrow once ProtobufMsg is loaded.
int Rows(RowBound bound) {
    const ProtobufMsg* t = ProtobufMsg::Instance;
    if (!t) return -1;
    switch (bound) {
        case RowBound::House:
            return t->house.items_size();
        case RowBound::Level:
            return t->level.items_size();
        case RowBound::Person:
            return t->person.items_size();
        case RowBound::GuestNum:
            return t->guestnum.items_size();
        case RowBound::NewCity:
            return t->newcity.items_size();
        case RowBound::DailyBonus:
            return t->dailybonus.items_size();
        case RowBound::DailyTasks:
            return t->dailytasks.items_size();
        case RowBound::None:
            break;
    }
    return -1;
}

// Prints whole numbers without a fraction, so a range reads as 0..7 and not 0.000000..7.000000,
// while 0.5 still prints as 0.500000.
std::string Shown(double value) {
    if (value == std::trunc(value) && std::fabs(value) < 1e19) return std::to_string(std::int64_t(value));
    return std::to_string(value);
}

// The sane value of `value` under `record`, and whether it had to change.
double Held(const SaveRecord& record, double value, bool& changed) {
    const double min = SaveRecords::Min(record), max = SaveRecords::Max(record);
    // Written as a negated "inside" test so that NaN, for which both comparisons are false, counts
    // as changed.
    changed = !(value >= min && value <= max);
    if (!changed) return value;
    // NaN has no nearest end, so it takes the default even under Clamp. The default is returned
    // without a range check: one declared outside its own range would be warned about and
    // rewritten on each load.
    if (record.action == OutOfRange::Default || std::isnan(value)) return record.defaultValue;
    return std::clamp(value, min, max);
}

void Warn(std::string_view key, std::string_view stored, const SaveRecord& record, std::string_view result) {
    // The range shown comes from Min and Max, so it is the one in force now, with the table's row
    // count applied, and may be narrower than the record declares.
    Log::Warning("saved \"{}\" holds {}, outside {}..{}; it reads as {}", key, PrintableText(stored),
                 Shown(SaveRecords::Min(record)), Shown(SaveRecords::Max(record)), result);
}

// Texts longer than this are no value the game writes.
constexpr std::size_t kLongestText = 4096;

// A stored text as it goes into a warning: escaped, and cut when long.
std::string Clipped(std::string_view text) {
    // The cut comes before the escaping, so 64 counts stored bytes and an escape sequence is never
    // split; the printed text can be longer than 64.
    return PrintableText(text.substr(0, 64)) + (text.size() > 64 ? "..." : "");
}

// A decimal integer that fits in 64 bits, nothing around it.
bool ReadDecimal(std::string_view text, std::int64_t& out) {
    // One leading minus is skipped. A text that ends right there, "" or "-", has no digits and is
    // refused on the next line.
    const std::size_t start = !text.empty() && text[0] == '-' ? 1 : 0;
    if (text.size() == start || text.size() > kLongestText) return false;
    // Refuses what a looser parser might let through, such as "+5", " 5", "5.0" or "12abc".
    for (std::size_t i = start; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9') return false;
    // Digits alone do not prove that the number fits: "9223372036854775808" passes the loop, but
    // from_chars reports it out of range and the read fails.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// An Amount record's range in 64 bits; a max at or past 2^63 is the largest amount.
std::pair<std::int64_t, std::int64_t> AmountRange(const SaveRecord& record) {
    // INT64_MAX has no exact double and rounds up to 2^63, which cannot be cast back to int64.
    // Maxima from 9.2e18 up therefore become INT64_MAX without a cast.
    const double max = SaveRecords::Max(record);
    return {std::int64_t(SaveRecords::Min(record)), max >= 9.2e18 ? INT64_MAX : std::int64_t(max)};
}

}  // namespace

bool SaveRecord::Matches(std::string_view key) const {
    // A key shorter than the prefix gives a shorter substr and fails here, which keeps the substr
    // on the next line within bounds.
    if (key.substr(0, prefix.size()) != prefix) return false;
    std::string_view rest = key.substr(prefix.size());
    if (firstIndex < 0) return rest == suffix;
    // At most four digits are taken, so n stays at or below 9999. With "groundKey3buildingId",
    // rest is "3buildingId", one digit is counted and "buildingId" must equal the suffix.
    std::size_t digits = 0;
    while (digits < rest.size() && digits < 4 && rest[digits] >= '0' && rest[digits] <= '9') ++digits;
    // A leading zero is refused so that each number has one spelling: "0" and "10" match, "03"
    // does not.
    if (digits == 0 || rest.substr(digits) != suffix || (digits > 1 && rest[0] == '0')) return false;
    int n = 0;
    std::from_chars(rest.data(), rest.data() + digits, n);
    return n >= firstIndex && n <= lastIndex;
}

// The reverse of Matches. n is ignored by a record without numbers and is not checked against
// firstIndex..lastIndex, so leaving out n on a numbered record gives a key with "-1" in it, which
// Matches refuses.
std::string SaveRecord::Key(int n) const {
    std::string key(prefix);
    if (firstIndex >= 0) key += std::to_string(n);
    key += suffix;
    return key;
}

std::span<const SaveRecord> SaveRecords::All() { return SaveCatalogue(); }

// Searches the catalogue in order and returns the first match, so if two patterns accept the same
// key, the earlier record decides.
const SaveRecord* SaveRecords::Find(std::string_view key) {
    for (const SaveRecord& record : All())
        if (record.Matches(key)) return &record;
    Log::Error("SaveRecords: no record declares the key \"{}\"", PrintableText(key));
    return nullptr;
}

double SaveRecords::Min(const SaveRecord& record) { return record.min; }

double SaveRecords::Max(const SaveRecord& record) {
    const int rows = Rows(record.rows);
    // An unloaded or empty table (-1 or 0 rows) sets no bound. With max 100 and 8 rows the result
    // is 7; before the tables load it is 100.
    return rows > 0 ? std::min(record.max, double(rows - 1)) : record.max;
}

std::int32_t SaveRecords::GetInt(std::string_view key) {
    const SaveRecord* record = Find(key);
    if (!record) return PlayerPrefs::GetInt(key, 0);
    const auto fallback = std::int32_t(record->defaultValue);
    // An int equal to the default and a value of another type both read as the default here.
    // Reading again with a different default tells them apart: with default 5, a stored 5 gives 5
    // twice, while a foreign value gives 5 and then 6. HasKey keeps a missing key from being
    // written.
    const std::int32_t stored = PlayerPrefs::GetInt(key, fallback);
    // A value of another type reads as the default either way (the store says so once): put the
    // default in its place so the store holds an int again.
    if (PlayerPrefs::HasKey(key) && stored == fallback && PlayerPrefs::GetInt(key, fallback + 1) != stored) {
        PlayerPrefs::SetInt(key, fallback);
        return fallback;
    }
    bool changed = false;
    // A double holds each 32-bit integer exactly, so the trip through Held loses nothing.
    const auto held = std::int32_t(Held(*record, double(stored), changed));
    if (changed) {
        Warn(key, std::to_string(stored), *record, std::to_string(held));
        PlayerPrefs::SetInt(key, held);
    }
    return held;
}

void SaveRecords::SetInt(std::string_view key, std::int32_t value) {
    const SaveRecord* record = Find(key);
    bool changed = false;
    // Held follows the record's action on writes too: with range 0..7 and default 2, writing 9
    // saves 7 under Clamp and 2 under Default. A key without a record is written as given, after
    // Find has logged the error.
    const auto held = record ? std::int32_t(Held(*record, double(value), changed)) : value;
    if (changed) Log::Warning("\"{}\" = {} is outside its range; {} is saved", key, value, held);
    PlayerPrefs::SetInt(key, held);
}

float SaveRecords::GetFloat(std::string_view key) {
    const SaveRecord* record = Find(key);
    if (!record) return PlayerPrefs::GetFloat(key, 0.0f);
    const auto fallback = float(record->defaultValue);
    const float stored = PlayerPrefs::GetFloat(key, fallback);
    // The same double read as in GetInt. A stored NaN is not equal to the default, so it passes
    // this test and is replaced by Held below.
    if (PlayerPrefs::HasKey(key) && stored == fallback && PlayerPrefs::GetFloat(key, fallback + 1.0f) != stored) {
        PlayerPrefs::SetFloat(key, fallback);
        return fallback;
    }
    bool changed = false;
    const auto held = float(Held(*record, double(stored), changed));
    if (changed) {
        Warn(key, std::to_string(stored), *record, std::to_string(held));
        PlayerPrefs::SetFloat(key, held);
    }
    return held;
}

void SaveRecords::SetFloat(std::string_view key, float value) {
    const SaveRecord* record = Find(key);
    bool changed = false;
    const auto held = record ? float(Held(*record, double(value), changed)) : value;
    if (changed) Log::Warning("\"{}\" = {} is outside its range; {} is saved", key, value, held);
    PlayerPrefs::SetFloat(key, held);
}

std::int64_t SaveRecords::GetAmount(std::string_view key) {
    const SaveRecord* record = Find(key);
    const auto fallback = std::int64_t(record ? record->defaultValue : 0);
    // A missing key yields the default's own text, which then parses like a stored one; if it lies
    // in range, it is returned and nothing is written.
    const std::string text = PlayerPrefs::GetString(key, std::to_string(fallback));
    if (!record) return fallback;
    std::int64_t value = 0;
    // Unreadable text takes the default whatever the record's action is, since there is no number
    // to clamp.
    if (!ReadDecimal(text, value)) {
        Log::Warning("saved \"{}\" holds \"{}\", not a whole number; it reads as {}", key, Clipped(text), fallback);
        PlayerPrefs::SetString(key, std::to_string(fallback));
        return fallback;
    }
    // Compared as integers, because past 2^53 a double can no longer tell neighbouring amounts
    // apart.
    const auto [lo, hi] = AmountRange(*record);
    if (value >= lo && value <= hi) return value;
    const std::int64_t held = record->action == OutOfRange::Default ? fallback : std::clamp(value, lo, hi);
    Warn(key, Clipped(text), *record, std::to_string(held));
    PlayerPrefs::SetString(key, std::to_string(held));
    return held;
}

void SaveRecords::SetAmount(std::string_view key, std::int64_t value) {
    const SaveRecord* record = Find(key);
    std::int64_t held = value;
    if (record) {
        const auto [lo, hi] = AmountRange(*record);
        // Clamps whatever the record's action is, so an amount past the maximum is saved as the
        // maximum and not as the default.
        held = std::clamp(value, lo, hi);
    }
    if (held != value) Log::Warning("\"{}\" = {} is outside its range; {} is saved", key, value, held);
    PlayerPrefs::SetString(key, std::to_string(held));
}

std::string SaveRecords::GetText(std::string_view key) {
    const SaveRecord* record = Find(key);
    // Goes through GetAmount, so the text returned has had the same range check and repair as the
    // number.
    if (record && record->type == RecordType::Amount) return std::to_string(GetAmount(key));
    const std::string fallback(record ? record->defaultText : std::string_view());
    std::string text = PlayerPrefs::GetString(key, fallback);
    if (!record) return text;
    // An empty date-time means never and is valid, so it must not reach LocalClock::Parse, which
    // would decide on it otherwise.
    const bool readable = record->type != RecordType::DateTime || text.empty() || LocalClock::Parse(text);
    if (readable && text.size() <= kLongestText) return text;
    Log::Warning("saved \"{}\" holds \"{}\", {}; it reads as \"{}\"", key, Clipped(text),
                 readable ? "too long a text" : "not a date and time from year 1970 to 9999", fallback);
    PlayerPrefs::SetString(key, fallback);
    return fallback;
}

void SaveRecords::SetText(std::string_view key, std::string_view value) {
    const SaveRecord* record = Find(key);
    std::int64_t amount = 0;
    // Decimal text for an Amount record takes SetAmount's path and is clamped: "-5" with a minimum
    // of 0 is stored as "0".
    if (record && record->type == RecordType::Amount && ReadDecimal(value, amount)) return SetAmount(key, amount);
    PlayerPrefs::SetString(key, value);
}

}  // namespace wm
