// Command line of the wendlemark binary.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace wm {

struct AppOptions {
    bool headless = false;
    double seconds = 0.0;          // game seconds to run headless; 0 = until quit
    std::string savePath;          // saved-state file; empty = the per-user data folder
    std::string assetsDir;         // streaming-assets folder; empty = the one built beside the binary
    std::uint64_t seed = 0;        // 0 = from the wall clock
    bool seedGiven = false;
    std::string clockText;         // "YYYY-MM-DD HH:MM:SS": the local clock's start
    std::string lang;              // overrides the system language
    std::string appId;             // edition identifier
    std::string screenshotPath;    // windowed: save the frame at screenshotAt as this PNG, then exit
    double screenshotAt = 0.0;     // game seconds
    bool autoplay = false;         // a greedy player buys land, builds and upgrades
    bool skipTutorial = false;     // "GameGuide" = 1 before the street starts
    std::string scriptPath;        // scripted play, one action a line
    // The desktop host's answers (demos and tests of the advert and store flows).
    std::string ads = "ready";     // "ready": adverts load; "none": no advert is ever ready
    std::string store = "ok";      // what the store sheet's buy does: "ok", "fail" or "cancel"
    std::string phone = "android";  // whose reminder the desktop's notifications play: "android" or "ios"
    float videoSeconds = 5.0f;     // length of a rewarded video, seconds
    std::string reportDir;         // headless: write progress.csv and progress.svg here
};

struct ParseResult {
    std::optional<AppOptions> options;  // empty when the program should exit
    int exitCode = 0;                   // 0 after --help, 2 on bad arguments
    std::string message;                // help text or the one-line error
};

ParseResult ParseAppOptions(const std::vector<std::string>& args);

}  // namespace wm
