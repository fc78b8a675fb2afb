// Local date-time conversions and the injectable clock.
#include "engine/core/LocalClock.h"

#include <chrono>
#include <cstdio>

namespace wm {

LocalClock::LocalClock() = default;

// Manual time is the base from Set plus the steps added since; the wall clock ignores both.
double LocalClock::NowSeconds() const {
    if (mode_ == Mode::Manual) return manual_ + elapsed_;
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

// Clears the added steps as well, so the clock reads exactly the given seconds afterwards.
void LocalClock::Set(double seconds) {
    mode_ = Mode::Manual;
    manual_ = seconds;
    elapsed_ = 0.0;
}

// Text that does not parse leaves both the mode and the time as they were.
bool LocalClock::SetText(std::string_view localText) {
    auto t = Parse(localText);
    if (!t) return false;
    Set(double(*t));
    return true;
}

// Does nothing while the wall clock is followed, so calling it then cannot shift the time.
void LocalClock::Advance(double seconds) {
    if (mode_ == Mode::Manual) elapsed_ += seconds;
}

void LocalClock::FollowWallClock() { mode_ = Mode::WallClock; }

DateTime LocalClock::ToLocal(std::time_t t) {
    std::tm tm{};
    localtime_r(&t, &tm);
    // std::tm counts years from 1900 and months and days of the year from 0, while DateTime starts
    // the latter two at 1.
    return DateTime{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour,
                    tm.tm_min,         tm.tm_sec,     tm.tm_wday, tm.tm_yday + 1};
}

std::string LocalClock::Format(std::time_t t) {
    DateTime d = ToLocal(t);
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", d.year, d.month, d.day, d.hour, d.minute,
                  d.second);
    return buf;
}

namespace {

// The local time of a checked date and time; nothing for one mktime would move (31 February).
std::optional<std::time_t> Make(int y, int mo, int d, int h, int mi, int se) {
    if (y < LocalClock::kFirstYear || y > LocalClock::kLastYear || mo < 1 || mo > 12 || d < 1 || d > 31 || h < 0 ||
        h > 23 || mi < 0 || mi > 59 || se < 0 || se > 60)
        return std::nullopt;
    std::tm tm{};
    tm.tm_year = y - 1900;
    tm.tm_mon = mo - 1;
    tm.tm_mday = d;
    tm.tm_hour = h;
    tm.tm_min = mi;
    tm.tm_sec = se;
    // Lets mktime work out from the zone's rules whether summer time applies.
    tm.tm_isdst = -1;
    std::time_t t = std::mktime(&tm);
    if (t == std::time_t(-1)) return std::nullopt;
    // mktime carries overflow instead of failing: 2023-02-31 comes back as 3 March, so the changed
    // day and month give it away.
    if (tm.tm_mday != d || tm.tm_mon != mo - 1) return std::nullopt;
    return t;
}

}  // namespace

std::optional<std::time_t> LocalClock::Parse(std::string_view text) {
    std::string s(text);
    int y, mo, d, h = 0, mi = 0, se = 0, used = 0;
    char sep1, sep2, mid;
    // %n is not counted in n. A date alone gives n = 5 and used = 10, and reads as midnight; a
    // full time gives n = 9 and overwrites used with 19. A time cut short, such as "2024-05-01
    // 12", gives 7 and is refused.
    int n = std::sscanf(s.c_str(), "%4d%c%2d%c%2d%n%c%2d:%2d:%2d%n", &y, &sep1, &mo, &sep2, &d, &used, &mid, &h, &mi,
                        &se, &used);
    bool dateOk = n >= 5 && sep1 == sep2 && (sep1 == '-' || sep1 == '/');
    bool timeOk = n == 5 || (n == 9 && (mid == ' ' || mid == 'T'));
    // Trailing text leaves used short of the full length.
    if (!dateOk || !timeOk || std::size_t(used) != s.size()) return std::nullopt;
    return Make(y, mo, d, h, mi, se);
}

std::optional<std::time_t> LocalClock::ParseExact(std::string_view text, int firstYear, int lastYear) {
    static constexpr std::string_view kShape = "dddd-dd-dd dd:dd:dd";
    if (text.size() != kShape.size()) return std::nullopt;
    // Checking the shape first lets number() read fixed columns without testing for digits or
    // length.
    for (std::size_t i = 0; i < kShape.size(); ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        if (kShape[i] == 'd' ? !digit : text[i] != kShape[i]) return std::nullopt;
    }
    auto number = [&](std::size_t at, std::size_t width) {
        int value = 0;
        for (std::size_t i = at; i < at + width; ++i) value = value * 10 + (text[i] - '0');
        return value;
    };
    const int year = number(0, 4);
    const int second = number(17, 2);
    // Make lets second 60 through, and mktime would carry it into the next minute, so it is
    // refused here.
    if (year < firstYear || year > lastYear || second > 59) return std::nullopt;
    return Make(year, number(5, 2), number(8, 2), number(11, 2), number(14, 2), second);
}

int LocalClock::LocalDate(std::time_t t) {
    const DateTime d = ToLocal(t);
    // 9 March 2024 becomes 20240309, so a later date is always the larger number.
    return d.year * 10000 + d.month * 100 + d.day;
}

}  // namespace wm
