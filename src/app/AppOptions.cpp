// Parses the command line with CLI11 into AppOptions; bad input is one line and exit code 2.
#include "app/AppOptions.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "core/PrintableText.h"
#include "engine/core/LocalClock.h"
#include "locale/LanguageMgr.h"
#include "platform/AppEdition.h"

namespace wm {
namespace {

// A year of game time: a run from the latest clock it may start at (the end of year 9998) stays
// within the years a saved date can hold, and its frame count far inside 64 bits.
constexpr double kLongestRun = 365.0 * 86400.0;
constexpr double kLongestVideo = 3600.0;  // seconds
constexpr int kLastClockYear = 9998;

// A finite number from `min` to `max`; NaN, infinities and out-of-range values are refused.
CLI::Validator Finite(double min, double max) {
    // A CLI11 validator accepts by returning an empty string and refuses by returning the message.
    // The bounds are captured by value because the lambda runs during the parse, after this
    // function has returned.
    return CLI::Validator(
        [min, max](std::string& text) -> std::string {
            double value = 0.0;
            // Both ends are allowed, so 0 passes.
            if (CLI::detail::lexical_cast(text, value) && std::isfinite(value) && value >= min && value <= max)
                return {};
            return fmt::format("wants a number from {} to {}, got \"{}\"", min, max, PrintableText(text));
        },
        fmt::format("NUMBER in {} .. {}", min, max));
}

// A whole number from 0 to 2^64 - 1, written in decimal digits only.
CLI::Validator Seed() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            std::uint64_t value = 0;
            const char* end = text.data() + text.size();
            auto [at, ec] = std::from_chars(text.data(), end, value);
            // All three tests count: from_chars stops at the first character it cannot use, so
            // "12x" yields 12 but leaves `at` short of the end. "-1" fails because an unsigned
            // value takes no sign, and 18446744073709551616 fails as out of range.
            if (!text.empty() && ec == std::errc() && at == end) return {};
            return "wants a whole number from 0 to 18446744073709551615, got \"" + PrintableText(text) + "\"";
        },
        "UINT64");
}

// Leaves result.options empty, which is how the caller learns that the program should exit.
void Refuse(ParseResult& result, const std::string& why) {
    result.exitCode = 2;
    result.message = "wendlemark: " + why;
}

}  // namespace

// Two stages: CLI11 checks each option on its own during the parse, then the clock and language
// are checked by hand. Every failure goes through Refuse, and options are filled in only at the
// very end.
ParseResult ParseAppOptions(const std::vector<std::string>& args) {
    AppOptions o;
    CLI::App cli{"Wendlemark: an idle street-tycoon game", "wendlemark"};
    cli.add_flag("--headless", o.headless, "Run without a window, as fast as the machine allows");
    cli.add_option("--seconds", o.seconds, "Game seconds to run, at a fixed 60 Hz step")->check(Finite(0, kLongestRun));
    cli.add_option("--save", o.savePath, "Saved-state file");
    cli.add_option("--assets", o.assetsDir, "Streaming-assets folder (holds bin/ with the tables)");
    // The option's handle is kept so that its count can be read after the parse.
    auto* seed = cli.add_option("--seed", o.seed, "Seed of the random source")->check(Seed());
    cli.add_option("--clock", o.clockText, "Local clock at start, \"YYYY-MM-DD HH:MM:SS\"");
    cli.add_option("--lang", o.lang, "Language, overriding the system's");
    // The check runs only on a value that was given, so leaving the option out keeps appId empty
    // without an error.
    cli.add_option("--app-id", o.appId, "Edition identifier")
        ->check(CLI::IsMember({std::string(AppEdition::kFirstEdition), std::string(AppEdition::kSecondEdition)}));
    cli.add_option("--screenshot", o.screenshotPath, "Save the frame at --at game seconds as this PNG, then exit");
    cli.add_option("--at", o.screenshotAt, "Game seconds of the --screenshot frame")->check(Finite(0, kLongestRun));
    cli.add_flag("--autoplay", o.autoplay,
                 "A greedy player buys land, builds and upgrades (headless or in the window)");
    cli.add_flag("--skip-tutorial", o.skipTutorial, "Mark the first-run guide as seen before the street starts");
    cli.add_option("--script", o.scriptPath,
                   "Play the actions of FILE, one a line, at fixed 1/60 s steps (headless or in the window)");
    cli.add_option("--ads", o.ads, "Adverts of the desktop host: ready or none")
        ->check(CLI::IsMember({"ready", "none"}));
    cli.add_option("--store", o.store, "What a purchase on the desktop host does: ok, fail or cancel")
        ->check(CLI::IsMember({"ok", "fail", "cancel"}));
    cli.add_option("--phone", o.phone,
                   "Whose evening reminder the desktop's notifications play: android (20:00) or ios (19:00, daily)")
        ->check(CLI::IsMember({"android", "ios"}));
    cli.add_option("--video-seconds", o.videoSeconds, "Length of a rewarded video on the desktop host")
        ->check(Finite(0, kLongestVideo));
    cli.add_option("--report", o.reportDir, "Headless: write the run's progress.csv and progress.svg to DIR");

    // CLI11's vector overload takes its arguments from the back, so they must be handed over in
    // reverse: "--seed", "7" goes in as "7", "--seed".
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    ParseResult result;
    try {
        cli.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        // CallForHelp derives from ParseError, so its handler has to come first; behind the other
        // one, --help would end as an error with code 2. Here the exit code stays 0 and options
        // stay empty.
        result.message = cli.help();
        return result;
    } catch (const CLI::ParseError& e) {
        // CLI11's message can quote what the user typed, so it passes through PrintableText before
        // it is shown.
        Refuse(result, PrintableText(e.what()));
        return result;
    }
    // Tells an explicit --seed 0 from no seed at all, which the value alone cannot do since both
    // leave 0.
    o.seedGiven = seed->count() > 0;
    // An empty text means the option was not used, so only a given one is checked. The year limit
    // keeps the longest run, one year, from going past 9999.
    if (!o.clockText.empty() && !LocalClock::ParseExact(o.clockText, LocalClock::kFirstYear, kLastClockYear)) {
        Refuse(result, fmt::format("--clock wants \"YYYY-MM-DD HH:MM:SS\", a real date from year {} to {}, got \"{}\"",
                                   LocalClock::kFirstYear, kLastClockYear, PrintableText(o.clockText)));
        return result;
    }
    // A negative result means the name matches no language. An empty one is let through and leaves
    // the system's language in force.
    if (!o.lang.empty() && LanguageMgr::FromNameNoCase(o.lang) < 0) {
        Refuse(result, "--lang " + PrintableText(o.lang) +
                           ": not a language; expected one of cn, cnt, en, korean, japan, vietnam, thailand, spanish, "
                           "portuguese, german or russian");
        return result;
    }
    // Set only after every check has passed, so a result that holds options can be used without
    // checking them again.
    result.options = o;
    return result;
}

}  // namespace wm
