// Command line: accepted flags, help, and one-line errors with exit code 2.
#include <gtest/gtest.h>

#include "app/AppOptions.h"

namespace wm {
namespace {

TEST(AppOptionsTest, ReadsEveryFlag) {
    auto r = ParseAppOptions({"--headless", "--seconds", "3600", "--save", "/tmp/s.db", "--assets", "a", "--seed",
                              "7", "--clock", "2026-01-02 03:04:05", "--lang", "Thai", "--app-id", "com.x.y"});
    ASSERT_TRUE(r.options) << r.message;
    EXPECT_TRUE(r.options->headless);
    EXPECT_EQ(r.options->seconds, 3600);
    EXPECT_EQ(r.options->savePath, "/tmp/s.db");
    EXPECT_EQ(r.options->assetsDir, "a");
    EXPECT_EQ(r.options->seed, 7u);
    // Kept apart from the value, since a seed alone cannot show whether it was given or is the
    // default.
    EXPECT_TRUE(r.options->seedGiven);
    EXPECT_EQ(r.options->clockText, "2026-01-02 03:04:05");
    EXPECT_EQ(r.options->lang, "Thai");
    EXPECT_EQ(r.options->appId, "com.x.y");
}

TEST(AppOptionsTest, TheDesktopHostFlagsDefaultToReadyAdvertsAndAWorkingStore) {
    auto plain = ParseAppOptions({});
    ASSERT_TRUE(plain.options);
    EXPECT_EQ(plain.options->ads, "ready");
    EXPECT_EQ(plain.options->store, "ok");
    // 5 and 2.5 are exact in binary, so comparing these floats with plain equality holds.
    EXPECT_EQ(plain.options->videoSeconds, 5.0f);
    auto r = ParseAppOptions({"--ads", "none", "--store", "cancel", "--video-seconds", "2.5"});
    ASSERT_TRUE(r.options) << r.message;
    EXPECT_EQ(r.options->ads, "none");
    EXPECT_EQ(r.options->store, "cancel");
    EXPECT_EQ(r.options->videoSeconds, 2.5f);
    // The first list spells out its type because the loop deduces the element type from it; the
    // bare braces after it have no type of their own. Each pair is a known flag with a value
    // outside what it takes.
    for (auto bad : {std::vector<std::string>{"--ads", "maybe"}, {"--store", "free"}, {"--video-seconds", "-1"}}) {
        SCOPED_TRACE(bad[0]);
        auto refused = ParseAppOptions(bad);
        EXPECT_FALSE(refused.options);
        EXPECT_EQ(refused.exitCode, 2);
    }
}

TEST(AppOptionsTest, HelpExitsCleanly) {
    auto r = ParseAppOptions({"--help"});
    // Help leaves the options empty just as an error does, so only the exit code 0 tells the two
    // apart.
    EXPECT_FALSE(r.options);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_NE(r.message.find("--headless"), std::string::npos);
}

TEST(AppOptionsTest, BadArgumentsAreOneLineAndExitCode2) {
    // An unknown flag, values that are no number, a negative time and a word without a flag.
    // 2026-02-30 has the right shape but February 2026 ends on the 28th, so checking the format
    // alone would let it through.
    const std::vector<std::vector<std::string>> cases = {
        {"--bogus"}, {"--seconds", "ten"}, {"--seconds", "-5"}, {"--seed", "x"},
        {"--clock", "yesterday"}, {"--clock", "2026-02-30 10:00:00"}, {"stray"},
    };
    for (const auto& args : cases) {
        auto r = ParseAppOptions(args);
        EXPECT_FALSE(r.options) << args[0];
        EXPECT_EQ(r.exitCode, 2) << args[0];
        EXPECT_EQ(r.message.find('\n'), std::string::npos) << r.message;
        // A search backwards from position 0 can match only at the very start, which makes this a
        // prefix test.
        EXPECT_EQ(r.message.rfind("wendlemark: ", 0), 0u) << r.message;
    }
}

}  // namespace
}  // namespace wm
