// Parses the command line with CLI11 into AppOptions; bad input is one line and exit code 2.
#include "app/AppOptions.h"

#include <CLI/CLI.hpp>

#include "engine/core/LocalClock.h"

namespace wm {

// Binds the switches to the fields of one AppOptions, lets CLI11 parse and check them, then checks
// the clock text itself. The options are handed over only when everything passed; otherwise they
// stay empty and the message holds the help text or the error. Nothing is printed here, so showing
// the message and exiting are left to the caller.
ParseResult ParseAppOptions(const std::vector<std::string>& args) {
    AppOptions o;
    CLI::App cli{"Wendlemark: an idle street-tycoon game", "wendlemark"};
    cli.add_flag("--headless", o.headless, "Run without a window, as fast as the machine allows");
    // A negative number fails the check and ends as a parse error with exit code 2.
    cli.add_option("--seconds", o.seconds, "Game seconds to run, at a fixed 60 Hz step")->check(CLI::NonNegativeNumber);
    cli.add_option("--save", o.savePath, "Saved-state file");
    cli.add_option("--assets", o.assetsDir, "Streaming-assets folder (holds bin/ with the tables)");
    // The option is kept so that its count can later tell an explicit --seed 0 from no seed at
    // all.
    auto* seed = cli.add_option("--seed", o.seed, "Seed of the random source");
    cli.add_option("--clock", o.clockText, "Local clock at start, \"YYYY-MM-DD HH:MM:SS\"");
    cli.add_option("--lang", o.lang, "Language, overriding the system's");
    cli.add_option("--app-id", o.appId, "Edition identifier");
    cli.add_option("--screenshot", o.screenshotPath, "Save the frame at --at game seconds as this PNG, then exit");
    cli.add_option("--at", o.screenshotAt, "Game seconds of the --screenshot frame")->check(CLI::NonNegativeNumber);
    cli.add_flag("--autoplay", o.autoplay, "A greedy player buys land, builds and upgrades (headless or in the window)");
    cli.add_flag("--skip-tutorial", o.skipTutorial, "Mark the first-run guide as seen before the street starts");
    cli.add_option("--script", o.scriptPath, "Play the actions of FILE, one a line, at fixed 1/60 s steps (headless or in the window)");
    cli.add_option("--ads", o.ads, "Adverts of the desktop host: ready or none")
        ->check(CLI::IsMember({"ready", "none"}));
    cli.add_option("--store", o.store, "What a purchase on the desktop host does: ok, fail or cancel")
        ->check(CLI::IsMember({"ok", "fail", "cancel"}));
    cli.add_option("--video-seconds", o.videoSeconds, "Length of a rewarded video on the desktop host")
        ->check(CLI::NonNegativeNumber);
    cli.add_option("--report", o.reportDir, "Headless: write the run's progress.csv and progress.svg to DIR");

    // CLI11's vector overload expects the last argument first: "--seed", "7" goes in as "7",
    // "--seed".
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    ParseResult result;
    try {
        cli.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        // CallForHelp derives from ParseError, so it has to be caught first; the exit code keeps
        // its default of 0.
        result.message = cli.help();
        return result;
    } catch (const CLI::ParseError& e) {
        result.exitCode = 2;
        result.message = std::string("wendlemark: ") + e.what();
        return result;
    }
    o.seedGiven = seed->count() > 0;
    // An empty text means no start time was asked for and skips the check.
    if (!o.clockText.empty() && !LocalClock::Parse(o.clockText)) {
        result.exitCode = 2;
        result.message = "wendlemark: --clock wants \"YYYY-MM-DD HH:MM:SS\", got \"" + o.clockText + "\"";
        return result;
    }
    result.options = o;
    return result;
}

}  // namespace wm
