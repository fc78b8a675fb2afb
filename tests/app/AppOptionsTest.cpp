// Command line: accepted flags, help, and one-line errors with exit code 2.
#include <gtest/gtest.h>

#include "app/AppOptions.h"

namespace wm {
namespace {

// Passes argument lists, without a program name, straight to ParseAppOptions and checks the
// result's three parts. options is filled only when the arguments are accepted; otherwise exitCode
// tells help, 0, from a refusal, 2, and message carries the text. The refused and accepted tables
// face each other across the limits, as 31536001 and 31536000 seconds do, so moving a limit means
// editing both.
TEST(AppOptionsTest, ReadsEveryFlag) {
    auto r = ParseAppOptions({"--headless", "--seconds", "3600", "--save", "/tmp/s.db", "--assets", "a", "--seed",
                              "7", "--clock", "2026-01-02 03:04:05", "--lang", "Thailand", "--app-id",
                              "com.wendlemark.street.plus"});
    // Asserted, since the lines below dereference options; on failure the parser's own message
    // says why.
    ASSERT_TRUE(r.options) << r.message;
    EXPECT_TRUE(r.options->headless);
    EXPECT_EQ(r.options->seconds, 3600);
    EXPECT_EQ(r.options->savePath, "/tmp/s.db");
    EXPECT_EQ(r.options->assetsDir, "a");
    EXPECT_EQ(r.options->seed, 7u);
    // A flag of its own, because the number alone can't show whether a seed was passed.
    EXPECT_TRUE(r.options->seedGiven);
    EXPECT_EQ(r.options->clockText, "2026-01-02 03:04:05");
    EXPECT_EQ(r.options->lang, "Thailand");
    EXPECT_EQ(r.options->appId, "com.wendlemark.street.plus");
}

TEST(AppOptionsTest, ReadsTheScreenshotFlags) {
    auto r = ParseAppOptions({"--screenshot", "/tmp/shot.png", "--at", "2.5"});
    ASSERT_TRUE(r.options) << r.message;
    EXPECT_FALSE(r.options->headless);
    EXPECT_EQ(r.options->screenshotPath, "/tmp/shot.png");
    EXPECT_EQ(r.options->screenshotAt, 2.5);
    EXPECT_EQ(ParseAppOptions({"--at", "-1"}).exitCode, 2);
}

TEST(AppOptionsTest, TheDesktopHostFlagsDefaultToReadyAdvertsAndAWorkingStore) {
    auto plain = ParseAppOptions({});
    ASSERT_TRUE(plain.options);
    EXPECT_EQ(plain.options->ads, "ready");
    EXPECT_EQ(plain.options->store, "ok");
    EXPECT_EQ(plain.options->videoSeconds, 5.0f);
    auto r = ParseAppOptions({"--ads", "none", "--store", "cancel", "--video-seconds", "2.5"});
    ASSERT_TRUE(r.options) << r.message;
    EXPECT_EQ(r.options->ads, "none");
    EXPECT_EQ(r.options->store, "cancel");
    EXPECT_EQ(r.options->videoSeconds, 2.5f);
    // The first row names its type because a bare inner brace list deduces nothing; the other rows
    // then convert to it.
    for (auto bad : {std::vector<std::string>{"--ads", "maybe"}, {"--store", "free"}, {"--video-seconds", "-1"}}) {
        SCOPED_TRACE(bad[0]);
        auto refused = ParseAppOptions(bad);
        EXPECT_FALSE(refused.options);
        EXPECT_EQ(refused.exitCode, 2);
    }
}

TEST(AppOptionsTest, HelpExitsCleanly) {
    auto r = ParseAppOptions({"--help"});
    EXPECT_FALSE(r.options);
    // Help leaves options empty just as an error does, so the 0 is what sets it apart.
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_NE(r.message.find("--headless"), std::string::npos);
}

TEST(AppOptionsTest, BadArgumentsAreOneLineAndExitCode2) {
    // A date must exist as well as fit the pattern, so 30 February is refused. A language must be
    // the whole name: Thai fails where Thailand passes. The seed 18446744073709551616 is 2 to the
    // power 64, one more than 64 bits hold.
    const std::vector<std::vector<std::string>> cases = {
        {"--bogus"}, {"--seconds", "ten"}, {"--seconds", "-5"}, {"--seed", "x"},
        {"--clock", "yesterday"}, {"--clock", "2026-02-30 10:00:00"}, {"stray"},
        // Numbers must be finite and in range: a NaN or a huge run length gave 0 frames and exit 0.
        {"--seconds", "nan"}, {"--seconds", "inf"}, {"--seconds", "1.54e17"}, {"--seconds", "31536001"},
        {"--at", "nan"}, {"--at", "-0.5"}, {"--video-seconds", "nan"}, {"--video-seconds", "inf"},
        {"--video-seconds", "3601"}, {"--seed", "-1"}, {"--seed", "18446744073709551616"},
        // Only the two editions.
        {"--app-id", "bogus"}, {"--app-id", ""}, {"--app-id", "com.wendlemark.street "},
        {"--lang", "bogus"}, {"--lang", "Thai"},
        // The clock takes exactly "YYYY-MM-DD HH:MM:SS", years 1970 to 9998, nothing after it.
        {"--clock", "2026-01-02 03:04:05 junk"}, {"--clock", "2026-01-02 03:04:05\n"}, {"--clock", "2026/01/02 03:04:05"},
        {"--clock", "2026-01-02T03:04:05"}, {"--clock", "2026-01-02"}, {"--clock", "9999-12-31 23:59:58"},
        {"--clock", "1969-12-31 23:59:59"}, {"--clock", "\x1b[2J"},
    };
    for (const auto& args : cases) {
        auto r = ParseAppOptions(args);
        EXPECT_FALSE(r.options) << args[0] << " " << (args.size() > 1 ? args[1] : "");
        EXPECT_EQ(r.exitCode, 2) << args[0];
        // One clock row ends in a line break, which must not reach the message raw.
        EXPECT_EQ(r.message.find('\n'), std::string::npos) << r.message;
        // Searching backwards from position 0 can match only at the very start, so this tests the
        // prefix.
        EXPECT_EQ(r.message.rfind("wendlemark: ", 0), 0u) << r.message;
        EXPECT_EQ(r.message.find('\x1b'), std::string::npos) << "control bytes are escaped";
    }
}

TEST(AppOptionsTest, TheEdgesOfEachRangeAreTaken) {
    const std::vector<std::vector<std::string>> cases = {
        {"--seconds", "0"},          {"--seconds", "31536000"},          {"--at", "0"},
        {"--video-seconds", "0"},    {"--video-seconds", "3600"},        {"--seed", "18446744073709551615"},
        {"--app-id", "com.wendlemark.street"}, {"--clock", "9998-12-31 23:59:59"}, {"--clock", "1970-01-02 00:00:00"},
        {"--lang", "RUSSIAN"},
    };
    for (const auto& args : cases) {
        auto r = ParseAppOptions(args);
        // args[1] is read unchecked, so each row here needs both a flag and a value.
        EXPECT_TRUE(r.options) << args[0] << " " << args[1] << ": " << r.message;
    }
}

}  // namespace
}  // namespace wm
