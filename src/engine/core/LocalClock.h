// The device's local date-time, injectable: it follows the wall clock in the window, advances with
// game time in headless runs, and tests set it freely (also backwards).
#pragma once

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

namespace wm {

struct DateTime {
    int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    int dayOfWeek = 4;   // 0 Sunday .. 6 Saturday
    int dayOfYear = 1;   // 1..366
};

class LocalClock {
public:
    enum class Mode { WallClock, Manual };

    LocalClock();

    // Seconds since the Unix epoch, with the fraction.
    double NowSeconds() const;
    std::time_t Now() const { return std::time_t(NowSeconds()); }
    DateTime NowLocal() const { return ToLocal(Now()); }
    // "YYYY-MM-DD HH:MM:SS" in local time.
    std::string NowText() const { return Format(Now()); }

    Mode mode() const { return mode_; }
    // Manual mode: the clock stands at `seconds` and moves only by Advance or Set.
    void Set(double seconds);
    bool SetText(std::string_view localText);
    void Advance(double seconds);
    void FollowWallClock();

    static DateTime ToLocal(std::time_t t);
    static std::string Format(std::time_t t);
    // The years a saved date may hold: Format writes four digits, so a later one would not read back.
    static constexpr int kFirstYear = 1970;
    static constexpr int kLastYear = 9999;

    // Reads "YYYY-MM-DD HH:MM:SS" (also "YYYY/MM/DD" and a 'T' between) as local time; a year
    // outside kFirstYear..kLastYear, or anything after the time, does not read.
    static std::optional<std::time_t> Parse(std::string_view text);
    // Exactly "YYYY-MM-DD HH:MM:SS", a real date and time whose year is within `firstYear` and
    // `lastYear`; nothing before or after it. What a person may give as the clock's start.
    static std::optional<std::time_t> ParseExact(std::string_view text, int firstYear = kFirstYear,
                                                 int lastYear = kLastYear);
    // The calendar date of `t` in local time as one comparable number, YYYYMMDD.
    static int LocalDate(std::time_t t);

private:
    Mode mode_ = Mode::WallClock;
    double manual_ = 0.0;
    // Frame steps add up here, apart from the epoch base, so hours of 1/60 s steps stay exact.
    double elapsed_ = 0.0;
};

}  // namespace wm
