// EasyCode: the clock operations behind the daily reset, offline income and the midnight countdown.
#include <cstdlib>
#include <ctime>

#include <fmt/format.h>

#include "core/EasyCode.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/store/PlayerPrefs.h"

namespace wm {
namespace {

constexpr const char* kOfflineTimeKey = "OfflineTime";
constexpr const char* kLastLoginKey = "GameLastTimeLogin";
constexpr std::int64_t kDay = 86400;

// A saved local date-time; missing and empty give nothing, an unreadable text also warns, so a
// damaged save reads as "never recorded" instead of stopping the caller.
std::optional<std::time_t> ReadSavedTime(const char* key) {
    const std::string text = PlayerPrefs::GetString(key, "");
    if (text.empty()) return std::nullopt;
    auto when = LocalClock::Parse(text);
    if (!when) Log::Warning("EasyCode: saved \"{}\" holds \"{}\", not a date-time; taking it as missing", key, text);
    return when;
}

// As a C# TimeSpan prints: "[-][d.]hh:mm:ss".
std::string SpanText(std::int64_t seconds) {
    const char* sign = seconds < 0 ? "-" : "";
    const std::int64_t s = std::llabs(seconds);
    const std::int64_t days = s / kDay;
    const std::int64_t rest = s % kDay;
    if (days > 0) return fmt::format("{}{}.{:02}:{:02}:{:02}", sign, days, rest / 3600, rest % 3600 / 60, rest % 60);
    return fmt::format("{}{:02}:{:02}:{:02}", sign, rest / 3600, rest % 3600 / 60, rest % 60);
}

}  // namespace

void EasyCode::OfflineTime() { PlayerPrefs::SetString(kOfflineTimeKey, Engine::Get().clock.NowText()); }

std::string EasyCode::OnlineTimeString() {
    auto left = ReadSavedTime(kOfflineTimeKey);
    if (!left) return "";
    return SpanText(std::int64_t(Engine::Get().clock.Now()) - std::int64_t(*left));
}

std::int32_t EasyCode::LocalTimeByTomorrow() {
    const DateTime now = Engine::Get().clock.NowLocal();
    return std::int32_t(kDay) - now.hour * 3600 - now.minute * 60 - now.second;
}

std::string EasyCode::LocalTimeByTomorrowData() {
    const std::int32_t s = LocalTimeByTomorrow();
    return fmt::format("{:02}:{:02}:{:02}", s / 3600, s % 3600 / 60, s % 60);
}

bool EasyCode::LoginSpacing() {
    const std::time_t now = Engine::Get().clock.Now();
    // Only a calendar date past the recorded one is a new day: a clock moved back, even across
    // midnight, opens no day again and leaves the record at the later date.
    if (auto last = ReadSavedTime(kLastLoginKey)) {
        if (LocalClock::LocalDate(now) <= LocalClock::LocalDate(*last)) return false;
    }
    PlayerPrefs::SetString(kLastLoginKey, LocalClock::Format(now));
    return true;
}

std::int64_t EasyCode::GetMilliseconds(const DateTime& time) {
    std::tm tm{};
    tm.tm_year = time.year - 1900;
    tm.tm_mon = time.month - 1;
    tm.tm_mday = time.day;
    tm.tm_hour = time.hour;
    tm.tm_min = time.minute;
    tm.tm_sec = time.second;
    tm.tm_isdst = -1;  // the offset in force at that moment, summer time included
    return std::int64_t(std::mktime(&tm)) * 1000;
}

}  // namespace wm
