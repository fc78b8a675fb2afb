// The evening reminder: its delay from the local clock, when it is scheduled and withdrawn (the
// app paused, the window out of sight and back), and the desktop plug-in really reaching a
// session bus: a private dbus-daemon with a listener standing in for the desktop's notification
// service, which records the Notify and CloseNotification calls it gets.
#include <condition_variable>

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <systemd/sd-bus.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "config/ProtobufMsg.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/store/TempFolder.h"
#include "fixtures/LanguageRows.h"
#include "fixtures/LogCatcher.h"
#include "fixtures/SessionBus.h"
#include "locale/LanguageMgr.h"
#include "locale/TextIds.h"
#include "platform/AppEdition.h"
#include "platform/DesktopNotifications.h"
#include "platform/NotificationAndroid.h"
#include "platform/NotificationIOS.h"

namespace wm::test {
namespace {

TEST(ReminderDelay, RunsToEightInTheEveningAndNotPastIt) {
    struct Case {
        int h, m, s;
        std::int64_t ms;
    };
    // At 8:15:00 there are 11 hours 45 minutes to 20:00, which is 42300 seconds or 42300000 ms.
    // From 20:00:00 on the result is -1, meaning no reminder today, and it does not roll over to
    // the next evening.
    const Case cases[] = {{19, 59, 30, 30000}, {8, 15, 0, 42300000}, {0, 0, 0, 72000000}, {19, 59, 59, 1000},
                          {20, 0, 0, -1},      {20, 0, 1, -1},       {23, 59, 59, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(NotificationAndroid::ReminderDelayMs(c.h, c.m, c.s), c.ms) << c.h << ":" << c.m << ":" << c.s;
}

// A plug-in that notes what it is asked.
struct RecordingPlugin : NotificationPlugin {
    // The phone the plug-in claims to be. The wrapper for the other phone leaves it alone, so a
    // fixture picks the reminder under test by changing this.
    Phone plays = Phone::Android;
    Phone phone() const override { return plays; }
    std::vector<NotificationSpec> set;
    std::vector<int> cancelled;
    int clears = 0;
    void SetNotification(const NotificationSpec& spec) override { set.push_back(spec); }
    // Repeating and single notifications share one list in the order they were asked for; repeatMs
    // in the spec tells them apart.
    void SetRepeatingNotification(const NotificationSpec& spec) override { set.push_back(spec); }
    void CancelPendingNotification(int id) override { cancelled.push_back(id); }
    void ClearShowingNotifications() override { ++clears; }
};

// A scene with the language table and the reminder, ready to be paused. Time comes from the text
// given to the engine's clock, so no test here waits for a real evening.
struct ReminderTest : ::testing::Test {
    Engine engine;
    ProtobufMsg tables;
    RecordingPlugin plugin;
    NotificationAndroid* reminder = nullptr;

    ReminderTest() {
        ProtobufMsg::Instance = &tables;
        // The rows have to exist before one can be overwritten through mutable_items, which does
        // not add any. The replaced row gives the reminder a text the tests can recognise.
        AddLanguageRows(tables.language, 300);
        tables.language.mutable_items(kTextYourShopsHaveEarned)->set_string_en("Come and collect!");
        AppEdition::SetIdentifier(AppEdition::kSecondEdition);
        // Installed before the component is created, because the reminder already cancels through
        // the current plug-in when it starts.
        NotificationPlugin::SetCurrent(&plugin);
        Scene& scene = engine.SetActiveScene(std::make_unique<Scene>("UI"));
        scene.CreateNode("LanguageMgr")->AddComponent<LanguageMgr>()->ChangeLanguage(LanguageMgr::en);
        reminder = scene.CreateNode("NotificationAndroid")->AddComponent<NotificationAndroid>();
        // After this step the start-up cancel is in plugin.cancelled. Tests that count cancels of
        // their own clear the list first.
        engine.StepFixed();
    }
    // The scene is replaced while the plug-in and the tables are still installed, and then the
    // global pointers to these members are cleared before the members are destroyed. The
    // identifier is global too and would otherwise carry over into later tests.
    ~ReminderTest() override {
        engine.SetActiveScene(std::make_unique<Scene>("empty"));
        NotificationPlugin::SetCurrent(nullptr);
        ProtobufMsg::Instance = nullptr;
        AppEdition::SetIdentifier({});
    }
};

TEST_F(ReminderTest, StartWithdrawsTheReminderOfTheLastRunByItsOwnId) {
    // Comparing the whole vector also checks that there was exactly one cancel; starting must not
    // schedule anything.
    EXPECT_EQ(plugin.cancelled, std::vector<int>{NotificationAndroid::kReminderId});
    EXPECT_TRUE(plugin.set.empty());
}

TEST_F(ReminderTest, PausingInTheMorningSchedulesItAndComingBackWithdrawsIt) {
    plugin.cancelled.clear();
    engine.clock.SetText("2026-12-23 08:15:00");
    engine.Pause(true);
    ASSERT_EQ(plugin.set.size(), 1u);
    const NotificationSpec& s = plugin.set[0];
    // The plain number pins the id. A pending reminder is withdrawn by id in the next run, so a
    // changed constant would no longer match one scheduled before the change.
    EXPECT_EQ(s.id, 1);
    EXPECT_EQ(s.delayMs, 42300000);
    EXPECT_EQ(s.title, "Wendlemark");
    EXPECT_EQ(s.message, "Come and collect!");
    EXPECT_EQ(s.ticker, s.message);
    // Three components packed into one number with the first one highest: 255, 68 and 68 give
    // 16729156.
    EXPECT_EQ(s.color, 255 * 65536 + 68 * 256 + 68);
    EXPECT_EQ(s.smallIcon, "notify_icon_small");
    EXPECT_EQ(s.channel, "default");
    EXPECT_EQ(s.bundle, AppEdition::kSecondEdition);
    EXPECT_TRUE(s.actions.empty());
    EXPECT_EQ(s.sound, 1);
    engine.Pause(false);
    EXPECT_EQ(plugin.cancelled, std::vector<int>{1}) << "withdrawn, so it cannot come while the player plays";
    // Coming back does two things: it cancels what is still pending and clears what is already on
    // display.
    EXPECT_EQ(plugin.clears, 1);
}

TEST_F(ReminderTest, NothingIsScheduledFromEightInTheEvening) {
    // The first time is the exact boundary, where the delay is already -1. Each pause is followed
    // by a return, so the second time counts as a new departure.
    for (const char* at : {"2026-12-23 20:00:00", "2026-12-23 23:30:00"}) {
        engine.clock.SetText(at);
        engine.Pause(true);
        engine.Pause(false);
    }
    EXPECT_TRUE(plugin.set.empty());
}

TEST_F(ReminderTest, AMinimisedWindowCountsAsAwayUntilItIsBack) {
    // Thirty seconds before eight, so the reminder expected below has a delay of 30000 ms.
    engine.clock.SetText("2026-12-23 19:59:30");
    plugin.cancelled.clear();
    // Minimising takes the focus first (a pause), then the window goes out of sight and the
    // game goes on unseen (no longer paused): one reminder, not withdrawn.
    engine.Pause(true);
    // The window has to be out of sight before the pause ends. In the other order the end of the
    // pause would look like the player's return and withdraw the reminder.
    engine.SetUnseen(true);
    engine.Pause(false);
    // Gives the reminder a step in which to react, so a wrong withdrawal or a second reminder
    // would be recorded by the checks that follow.
    engine.StepFixed();
    ASSERT_EQ(plugin.set.size(), 1u);
    EXPECT_EQ(plugin.set[0].delayMs, 30000);
    EXPECT_TRUE(plugin.cancelled.empty());
    engine.SetUnseen(false);
    // The return is checked after a step has run with the window visible again. The set count
    // stays at one, so coming back schedules nothing new.
    engine.StepFixed();
    EXPECT_EQ(plugin.cancelled, std::vector<int>{1});
    EXPECT_EQ(plugin.set.size(), 1u);
}

TEST_F(ReminderTest, WithoutAPlugInTheOperationsDoNothingAndSendsStillReturnTheId) {
    NotificationPlugin::SetCurrent(nullptr);
    // The caller gets its own id back whether or not there is a plug-in, so the return value is no
    // proof that anything was scheduled.
    EXPECT_EQ(NotificationAndroid::SendNotification(7, 1000, "t", "m", {255, 68, 68}), 7);
    NotificationAndroid::CancelNotification(7);
    NotificationAndroid::ClearNotifications();
    engine.clock.SetText("2026-12-23 10:00:00");
    engine.Pause(true);
    // The recording plug-in still exists but is no longer installed, so its list shows that the
    // pause did not reach it by an older pointer.
    EXPECT_TRUE(plugin.set.empty());
}

// --- the other phone's reminder

TEST(IosReminderDelay, RunsToTheNextSevenInTheEvening) {
    struct Case {
        int h, m, s;
        std::int64_t ms;
    };
    // This delay has no "too late" result: at 19:00:00 exactly it is a full day, 86400000 ms, and
    // at 23:00 it is the 20 hours to the next evening. At 8:15 it is 10 hours 45 minutes, or
    // 38700000 ms.
    const Case cases[] = {{18, 59, 30, 30000}, {8, 15, 0, 38700000}, {19, 0, 0, 86400000}, {23, 0, 0, 72000000}};
    for (const Case& c : cases)
        EXPECT_EQ(NotificationIOS::DelayMs(c.h, c.m, c.s, NotificationIOS::alertHour, 0), c.ms)
            << c.h << ":" << c.m << ":" << c.s;
}

// Both wrappers stand in the scene, as in the game; the plug-in plays one phone's reminder.
struct PhoneReminderTest : ReminderTest {
    NotificationIOS* ios = nullptr;
    // The base fixture has already started the Android wrapper with the plug-in playing Android.
    // The phone is switched after that, and before the iOS wrapper is created, so that wrapper
    // starts with the right phone.
    explicit PhoneReminderTest(NotificationPlugin::Phone phone) {
        plugin.plays = phone;
        // Each text carries its row id, so a message shows which row it was drawn from.
        for (int id = NotificationIOS::kFirstText; id <= NotificationIOS::kLastText; ++id)
            tables.language.mutable_items(id)->set_string_en("text " + std::to_string(id));
        // Drops the Android wrapper's start-up cancel. What is in the list after the next step
        // comes from the start of the iOS wrapper.
        plugin.cancelled.clear();
        ios = engine.activeScene()->CreateNode("NotificationIOS")->AddComponent<NotificationIOS>();
        engine.StepFixed();
    }
};

struct IosReminderTest : PhoneReminderTest {
    IosReminderTest() : PhoneReminderTest(NotificationPlugin::Phone::Ios) {}
};

TEST_F(IosReminderTest, LeavingSetsADailyReminderAtSevenWithOneOfFourTextsAndComingBackWithdrawsIt) {
    EXPECT_EQ(plugin.cancelled, std::vector<int>{NotificationIOS::kReminderId}) << "the last run's, at start";
    plugin.cancelled.clear();
    std::set<std::string> texts;
    // From 8:15 the wait is 10 hours 45 minutes, and from 21:00 it is 22 hours to the next
    // evening, 79200000 ms. Twelve rounds at each time give the 24 reminders, the first twelve
    // with the morning delay.
    for (const char* at : {"2026-12-23 08:15:00", "2026-12-23 21:00:00"}) {
        for (int i = 0; i < 12; ++i) {
            engine.clock.SetText(at);
            engine.Pause(true);
            engine.Pause(false);
        }
    }
    ASSERT_EQ(plugin.set.size(), 24u) << "one each time the player leaves, evenings too";
    for (std::size_t i = 0; i < plugin.set.size(); ++i) {
        const NotificationSpec& s = plugin.set[i];
        EXPECT_EQ(s.id, NotificationIOS::kReminderId);
        EXPECT_EQ(s.title, "Wendlemark");
        EXPECT_EQ(s.repeatMs, NotificationIOS::kDayMs);
        EXPECT_EQ(s.delayMs, i < 12 ? 38700000 : 79200000) << i;
        texts.insert(s.message);
    }
    // Comparing as strings works as a range check here because the expected texts have the same
    // length and differ in the last digit.
    for (const std::string& t : texts) EXPECT_TRUE(t >= "text 275" && t <= "text 278") << t;
    // The draw is random, so the test does not insist on seeing all four texts. Two different ones
    // in 24 draws are enough to rule out a fixed text.
    EXPECT_GE(texts.size(), 2u) << "the text is drawn each time";
    EXPECT_EQ(plugin.cancelled.size(), 24u);
    EXPECT_EQ(plugin.clears, 24);
}

TEST_F(IosReminderTest, ADateGoneByIsSetOnlyWhenItRepeatsDaily) {
    engine.clock.SetText("2026-12-23 10:00:00");
    DateTime at;
    // Half an hour before the clock's 10:00, so this date has gone by.
    at.year = 2026, at.month = 12, at.day = 23, at.hour = 9, at.minute = 30;
    NotificationIOS::NotificationMessage("gone", at, false);
    EXPECT_TRUE(plugin.set.empty());
    NotificationIOS::NotificationMessage("daily", at, true);
    ASSERT_EQ(plugin.set.size(), 1u);
    // The daily one moves on to the next 9:30, which is 24 hours less 30 minutes: 84600000 ms. The
    // single one for the 24th below names that same moment, so it gets the same delay but no
    // repeat.
    EXPECT_EQ(plugin.set[0].delayMs, 23LL * 3600 * 1000 + 30 * 60 * 1000);
    at.day = 24;
    NotificationIOS::NotificationMessage("tomorrow", at, false);
    ASSERT_EQ(plugin.set.size(), 2u);
    EXPECT_EQ(plugin.set[1].delayMs, 23LL * 3600 * 1000 + 30 * 60 * 1000);
    EXPECT_EQ(plugin.set[1].repeatMs, 0);
}

struct AndroidPluginTest : PhoneReminderTest {
    AndroidPluginTest() : PhoneReminderTest(NotificationPlugin::Phone::Android) {}
};

TEST_F(AndroidPluginTest, OnlyThePhoneThePlugInPlaysSetsItsReminder) {
    EXPECT_TRUE(plugin.cancelled.empty()) << "the other phone's wrapper leaves the plug-in alone";
    engine.clock.SetText("2026-12-23 08:15:00");
    engine.Pause(true);
    // Both wrappers are in the scene when the engine pauses, so a second entry here would mean
    // that the iOS one had scheduled as well.
    ASSERT_EQ(plugin.set.size(), 1u);
    EXPECT_EQ(plugin.set[0].delayMs, 42300000) << "the 20:00 reminder, once";
    EXPECT_EQ(plugin.set[0].repeatMs, 0);
    // The idle wrapper does not even note that the player left, so it has no return to act on.
    EXPECT_FALSE(ios->away());
}

// --- the session bus

struct SessionBusTest : ::testing::Test {
    // Declared first, so the private bus has its address before the constructor body hands it on
    // through the environment.
    PrivateBus daemon;
    std::string savedAddress;
    bool hadAddress = false;

    // The old address is copied into a string because setenv may invalidate the pointer from
    // getenv. The flag keeps an address that was set but empty apart from one that was not set,
    // and the destructor restores either case.
    SessionBusTest() {
        if (const char* a = std::getenv("DBUS_SESSION_BUS_ADDRESS")) {
            hadAddress = true;
            savedAddress = a;
        }
        setenv("DBUS_SESSION_BUS_ADDRESS", daemon.address.c_str(), 1);
    }
    ~SessionBusTest() override {
        if (hadAddress)
            setenv("DBUS_SESSION_BUS_ADDRESS", savedAddress.c_str(), 1);
        else
            unsetenv("DBUS_SESSION_BUS_ADDRESS");
    }
};

TEST_F(SessionBusTest, TheReminderReachesTheDesktopsNotificationServiceAndIsClearedOnReturn) {
    ASSERT_TRUE(daemon.up()) << "dbus-daemon did not start";
    // The listener must be on the bus before the plug-in opens, since Open returns null when no
    // notification service is there.
    NotificationListener listener(daemon.address);
    ASSERT_TRUE(listener.up());
    std::unique_ptr<DesktopNotifications> desktop = DesktopNotifications::Open("Wendlemark");
    ASSERT_NE(desktop, nullptr);
    NotificationPlugin::SetCurrent(desktop.get());
    Engine engine;
    ProtobufMsg tables;
    ProtobufMsg::Instance = &tables;
    AddLanguageRows(tables.language, 300);
    tables.language.mutable_items(kTextYourShopsHaveEarned)->set_string_en("Your shops earned a lot!");
    Scene& scene = engine.SetActiveScene(std::make_unique<Scene>("UI"));
    scene.CreateNode("LanguageMgr")->AddComponent<LanguageMgr>()->ChangeLanguage(LanguageMgr::en);
    scene.CreateNode("NotificationAndroid")->AddComponent<NotificationAndroid>();
    engine.StepFixed();
    // One second before eight: the reminder is due a second after the pause.
    engine.clock.SetText("2026-12-23 19:59:59");
    // This test runs in real time: the clock text gives a delay of 1000 ms, and the plug-in then
    // sends the Notify about a second later.
    engine.Pause(true);
    const auto calls = listener.WaitFor(1);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].method, "Notify");
    EXPECT_EQ(calls[0].app, "Wendlemark");
    EXPECT_EQ(calls[0].summary, "Wendlemark");
    EXPECT_EQ(calls[0].body, "Your shops earned a lot!");
    // The listener hears the call before the plug-in has read the server's answer: wait for the plug-in
    // to count it as on display, or the return below would find nothing to take down.
    for (int i = 0; i < 1000 && desktop->shownCount() < 1; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(desktop->shownCount(), 1);
    engine.Pause(false);  // back in the game: what is on display goes
    const auto after = listener.WaitFor(2);
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(after[1].method, "CloseNotification");
    // The close must name the id recorded for the Notify, so that the notification taken down is
    // the one that was shown.
    EXPECT_EQ(after[1].id, calls[0].id);
    // The scene is emptied while the tables and the plug-in are still alive, and then the global
    // pointers to these locals are cleared. Locals are destroyed in reverse order, so the tables
    // would otherwise go before the engine that holds the scene.
    engine.SetActiveScene(std::make_unique<Scene>("empty"));
    NotificationPlugin::SetCurrent(nullptr);
    ProtobufMsg::Instance = nullptr;
}

TEST_F(SessionBusTest, AReminderWithdrawnBeforeItIsDueNeverReachesTheBus) {
    ASSERT_TRUE(daemon.up());
    NotificationListener listener(daemon.address);
    ASSERT_TRUE(listener.up());
    std::unique_ptr<DesktopNotifications> desktop = DesktopNotifications::Open("Wendlemark");
    ASSERT_NE(desktop, nullptr);
    NotificationSpec later;
    later.id = 1;
    // An hour ahead, so it cannot come due by itself while the test runs.
    later.delayMs = 60 * 60 * 1000;
    later.title = "Wendlemark";
    desktop->SetNotification(later);
    EXPECT_EQ(desktop->pendingCount(), 1);
    desktop->CancelPendingNotification(1);
    EXPECT_EQ(desktop->pendingCount(), 0);
    // A second one now shows, and is the only call the service gets.
    NotificationSpec now = later;
    // A new id and no delay: this one is sent at once and is not touched by the cancel above.
    now.id = 2;
    now.delayMs = 0;
    now.message = "now";
    desktop->SetNotification(now);
    const auto calls = listener.WaitFor(1);
    ASSERT_EQ(calls.size(), 1u);
    // The withdrawn one had no message, so the body tells which of the two reached the service.
    EXPECT_EQ(calls[0].body, "now");
}

TEST_F(SessionBusTest, ANotificationCancelledWhileTheServerShowsItIsClosedOnceItIsUp) {
    ASSERT_TRUE(daemon.up());
    NotificationListener listener(daemon.address);
    ASSERT_TRUE(listener.up());
    // While held, the listener records a Notify but keeps back its answer, which stops the plug-in
    // halfway through showing.
    listener.Hold(true);
    std::unique_ptr<DesktopNotifications> desktop = DesktopNotifications::Open("Wendlemark");
    ASSERT_NE(desktop, nullptr);
    NotificationSpec now;
    now.id = 1;
    now.title = "Wendlemark";
    now.message = "due";
    desktop->SetNotification(now);
    // The server has the Notify and holds its answer: the plug-in is in the middle of showing it,
    // with nothing pending any more. The player comes back at this instant.
    const auto calls = listener.WaitFor(1);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(desktop->pendingCount(), 0);
    // The cancel has to come before the release. The other way round the show could finish first,
    // and the moment under test would be missed.
    desktop->CancelPendingNotification(1);
    listener.Release();
    const auto after = listener.WaitFor(2);
    ASSERT_EQ(after.size(), 2u) << "the notification stayed on display";
    EXPECT_EQ(after[1].method, "CloseNotification");
    EXPECT_EQ(after[1].id, calls[0].id);
    // A cancel of another id leaves the one being shown up. The worker shows in turn, closing a
    // cancelled one right after its show, so the third Notify comes after anything it would close.
    listener.Hold(false);
    now.id = 2;
    desktop->SetNotification(now);
    // WaitFor counts all calls since the listener started: the first Notify, its close, and now
    // the second Notify.
    ASSERT_EQ(listener.WaitFor(3).size(), 3u);
    desktop->CancelPendingNotification(1);
    now.id = 3;
    // The third notification marks the end of the wait. Had the second one been closed, that close
    // would stand at index 3 in place of this Notify.
    desktop->SetNotification(now);
    const auto last = listener.WaitFor(4);
    ASSERT_EQ(last.size(), 4u);
    EXPECT_EQ(last[2].method, "Notify");
    EXPECT_EQ(last[3].method, "Notify") << "the second notification was closed";
}

TEST_F(SessionBusTest, ABusWithoutANotificationServiceIsToldInOneLine) {
    ASSERT_TRUE(daemon.up());
    LogCatcher log;
    // The bus is up but no listener was started on it, so connecting works and it is the missing
    // service that makes Open give up.
    EXPECT_EQ(DesktopNotifications::Open("Wendlemark"), nullptr);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_TRUE(log.Contains("notifications:"));
}

TEST(NoSessionBus, IsToldInOneLineAndNothingIsInstalled) {
    TempFolder folder;
    const char* old = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    // Copied before setenv, which may invalidate the pointer. Afterwards old is only compared with
    // null, to decide between restoring and unsetting.
    const std::string kept = old ? old : "";
    // A socket path in a fresh temporary folder, where nothing listens, so the connection itself
    // fails.
    setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + folder.File("nobody-here")).c_str(), 1);
    LogCatcher log;
    EXPECT_EQ(DesktopNotifications::Open("Wendlemark"), nullptr);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_TRUE(log.Contains("notifications:"));
    if (old)
        setenv("DBUS_SESSION_BUS_ADDRESS", kept.c_str(), 1);
    else
        unsetenv("DBUS_SESSION_BUS_ADDRESS");
}

}  // namespace
}  // namespace wm::test
