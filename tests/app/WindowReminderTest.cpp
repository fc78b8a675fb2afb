// The evening reminder end to end, from the game in its window: a private session bus with a
// stand-in for the desktop's notification service that records what it gets, a window manager
// on the test's X server (minimising is its job), and scripts/window_reminder.txt, which
// minimises the window through the window system ("window minimise", SDL_MinimizeWindow), lets the
// game's clock pass eight in the evening and brings the window back. The game's clock is set by
// hand, so each run delivers the reminder in the same frame.
#include "app/WindowPlay.h"
#include "fixtures/SessionBus.h"
#include "fixtures/WindowManager.h"
#include "locale/TextIds.h"
#include "platform/NotificationAndroid.h"

namespace wm {
namespace {

using namespace test;

class WindowReminderTest : public WindowPlay {
protected:
    static void SetUpTestSuite() {
        WindowSuite::SetUpTestSuite();
        if (display_ && display_->ok()) {
            setenv("DISPLAY", display_->display().c_str(), 1);
            manager_ = std::make_unique<WindowManager>();
        }
    }
    static void TearDownTestSuite() {
        manager_.reset();
        WindowSuite::TearDownTestSuite();
    }
    void SetUp() override {
        WindowPlay::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(manager_ && manager_->up()) << "openbox did not start (scripts/setup installs it)";
        ASSERT_TRUE(bus_.up()) << "dbus-daemon did not start";
        ASSERT_TRUE(listener_.up()) << "the stand-in notification service did not take its name";
    }

    // Plays the script from `clock`, `away` seconds minimised and `after` back in the game.
    WindowedResult PlayEvening(const char* lang, const std::string& clock, const std::string& away,
                               const std::string& after) {
        AppOptions options = SkippingTheGuide();
        options.lang = lang;
        options.clockText = clock;
        WindowedResult run = Play("window_reminder.txt", options, {{"clock", clock}, {"away", away}, {"after", after}},
                                  [] { PresetPlayedStreet(5, 2, 1, {}); });
        return run;
    }
    static inline std::unique_ptr<WindowManager> manager_;
    PrivateBus bus_;
    SessionBusAddress address_{bus_.address};
    NotificationListener listener_{bus_.address};
};

class WindowReminderLanguages : public WindowReminderTest, public ::testing::WithParamInterface<const char*> {};

std::string ReminderText(const ProtobufMsg& tables, const std::string& lang) {
    const auto& row = tables.language.items(kTextYourShopsHaveEarned);
    return lang == "russian" ? row.string_russian() : row.string_en();
}

TEST_P(WindowReminderLanguages, AMinimisedWindowGetsTheReminderAtEightAndTakesItDownOnReturn) {
    const std::string lang = GetParam();
    // Minimised at 19:59:51 for 12 s of game time: the clock passes eight while the window is down.
    WindowedResult run = PlayEvening(GetParam(), "2026-03-02 19:59:50", "12", "1");
    ASSERT_EQ(run.exitCode, 0) << run.failure << "\n" << printed_;
    const auto lines = StateLines(printed_);
    ASSERT_EQ(lines.size(), 5u) << printed_;
    // In the game: nothing scheduled, nothing shown.
    EXPECT_EQ(Field(lines[0], "reminders_pending"), "[]") << lines[0];
    EXPECT_EQ(Number(lines[0], "reminders_shown"), 0);
    // Minimised: the reminder, id 1, waits for eight.
    EXPECT_EQ(Field(lines[1], "reminders_pending"), "[1]") << lines[1];
    EXPECT_EQ(Number(lines[1], "reminders_shown"), 0);
    EXPECT_LT(Field(lines[1], "clock"), "\"2026-03-02 20:00:00\"");
    // Past eight, still minimised: shown once, nothing left waiting.
    EXPECT_GE(Field(lines[2], "clock"), "\"2026-03-02 20:00:00\"");
    EXPECT_EQ(Field(lines[2], "reminders_pending"), "[]") << lines[2];
    EXPECT_EQ(Number(lines[2], "reminders_shown"), 1);
    // Back in the game and after: nothing new.
    for (int i : {3, 4}) {
        EXPECT_EQ(Field(lines[std::size_t(i)], "reminders_pending"), "[]") << lines[std::size_t(i)];
        EXPECT_EQ(Number(lines[std::size_t(i)], "reminders_shown"), 1);
    }

    // The service got the reminder with the game's title and text 275 in the game's language,
    // then, on return, was asked to take that very notification down.
    const auto calls = listener_.WaitFor(2);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].method, "Notify");
    EXPECT_EQ(calls[0].app, "Wendlemark");
    EXPECT_EQ(calls[0].summary, NotificationAndroid::kTitle);
    const std::string text = ReminderText(tables_, lang);
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(calls[0].body, text);
    if (lang == "russian") {
        EXPECT_TRUE(HasCodePointIn(calls[0].body, 0x0400, 0x04FF)) << calls[0].body;
    }
    EXPECT_EQ(calls[1].method, "CloseNotification");
    EXPECT_EQ(calls[1].id, calls[0].id);
}

INSTANTIATE_TEST_SUITE_P(Languages, WindowReminderLanguages, ::testing::Values("en", "russian"),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(WindowReminderTest, AReminderWithdrawnOnReturnNeverComesWhileThePlayerIsInTheGame) {
    // Minimised at 19:59:56 and back at 19:59:57, then 8 s in the game past eight.
    WindowedResult run = PlayEvening("en", "2026-03-02 19:59:55", "0.5", "8");
    ASSERT_EQ(run.exitCode, 0) << run.failure << "\n" << printed_;
    const auto lines = StateLines(printed_);
    ASSERT_EQ(lines.size(), 5u) << printed_;
    EXPECT_EQ(Field(lines[1], "reminders_pending"), "[1]") << lines[1];
    // Withdrawn by its id on return, before it was due.
    EXPECT_LT(Field(lines[3], "clock"), "\"2026-03-02 20:00:00\"");
    EXPECT_EQ(Field(lines[3], "reminders_pending"), "[]") << lines[3];
    EXPECT_GE(Field(lines[4], "clock"), "\"2026-03-02 20:00:00\"");
    EXPECT_EQ(Number(lines[4], "reminders_shown"), 0);
    // The bus saw nothing at all: no Notify, and nothing to take down.
    EXPECT_TRUE(listener_.Calls().empty());
}

}  // namespace
}  // namespace wm
