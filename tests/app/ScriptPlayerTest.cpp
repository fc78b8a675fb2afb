// Scripted play a frame at a time: what each line feeds into which frame, the waits for a node and
// for gold, screenshots with and without a window, paths with spaces and wildcards, and lines
// that cannot be done.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/ScriptPlayer.h"
#include "engine/core/Engine.h"
#include "engine/input/InputFeed.h"
#include "engine/store/LogCapture.h"
#include "engine/store/TempFolder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace wm::test {
namespace {

// Writes down what the script fed, tagged with the frame it was fed before.
struct RecordingFeed : InputFeed {
    std::vector<std::string> events;
    // Play sets this after each step and does not reset it, so the first events of a second Play
    // in one test carry the last count of the first.
    int frame = 0;
    void Add(const std::string& what, glm::vec2 at) {
        // Coordinates are cut to whole pixels, which keeps the expected strings free of float
        // rounding.
        events.push_back(std::to_string(frame) + " " + what + " " + std::to_string(int(at.x)) + "," + std::to_string(int(at.y)));
    }
    void PointerDown(glm::vec2 p, int) override { Add("down", p); }
    void PointerMove(glm::vec2 p, int) override { Add("move", p); }
    void PointerUp(glm::vec2 p, int) override { Add("up", p); }
    void KeyDown(KeyCode) override { events.push_back(std::to_string(frame) + " key down"); }
    void KeyUp(KeyCode) override { events.push_back(std::to_string(frame) + " key up"); }
};

class ScriptPlayerTest : public ::testing::Test {
protected:
    ScriptPlayerTest() {
        Canvas* canvas = scene.CreateNode("Canvas")->AddComponent<Canvas>();
        // The spaces, the colon and the non-ASCII letters are deliberate: a node path has to reach
        // to the end of its script line.
        button = canvas->node()->AddChild("Item 3: Tiếng Việt");
        // Canvas point (100, -200) is screen point (460, 440) on the 720 x 1280 screen.
        RectTransform::Of(button)->SetLayout(glm::vec2(0.5f), glm::vec2(0.5f), {100.0f, -200.0f}, {80.0f, 40.0f});
    }

    // Loads `text` as the script and plays it; returns the frames it asked for.
    int Play(const std::string& text, ScriptPlayer::Capture capture = {}, int maxFrames = 10000) {
        const std::string path = folder.File("script.txt");
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // Load reads it.
        std::ofstream(path) << text;
        // The player outlives the call so that tests can read its status and error. An empty
        // capture stands for a run without a window.
        player = std::make_unique<ScriptPlayer>(engine, feed, [this] { ++states; }, std::move(capture));
        std::string error;
        EXPECT_TRUE(player->Load(path, error)) << error;
        int frames = 0;
        // BeforeFrame feeds the input before the engine steps, so an event is tagged with the
        // number of the frame about to run. maxFrames stops a script that would never end.
        while (frames < maxFrames && player->BeforeFrame() == ScriptPlayer::Status::Playing) {
            // This runs after the script has looked at the scene for this frame, so a change made
            // here is first seen by the script one frame later.
            if (onFrame) onFrame(frames);
            engine.StepFixed();
            feed.frame = ++frames;
        }
        return frames;
    }

    TempFolder folder;
    // Engine and feed are declared before the player, so they are destroyed after it. The scene
    // reference below also needs the engine to exist first.
    Engine engine;
    Scene& scene = engine.SetActiveScene(std::make_unique<Scene>("UI"));
    Node* button = nullptr;
    RecordingFeed feed;
    std::unique_ptr<ScriptPlayer> player;
    std::function<void(int)> onFrame;
    // Counts over the whole test, not per Play, since Play does not reset it.
    int states = 0;
};

TEST_F(ScriptPlayerTest, EachLineFeedsItsFramesInOrder) {
    const int frames = Play(
        "# taps, keys and drags\n"
        "\n"
        "tap node Canvas/Item 3: Tiếng Việt\n"
        "wait 0.05\n"
        "key back\n"
        "drag 10 20 40 50 0.05\n"
        "state\n");
    EXPECT_EQ(player->status(), ScriptPlayer::Status::Finished) << player->error();
    // Tap, wait and key take 3 frames each; 0.05 s is 3 frames at 60 a second. The drag takes 6:
    // down, three moves of 10 pixels, up and a quiet one. The comment, the blank line and "state"
    // take none.
    EXPECT_EQ(frames, 3 + 3 + 3 + 6);
    const std::vector<std::string> expected = {
        "0 down 460,440", "0 up 460,440",  // a tap: both at once, two quiet frames after
        "6 key down",     "7 key up",      // after three frames of waiting
        "9 down 10,20",   "10 move 20,30", "11 move 30,40", "12 move 40,50", "13 up 40,50",
    };
    EXPECT_EQ(feed.events, expected);
    EXPECT_EQ(states, 1);
}

TEST_F(ScriptPlayerTest, QuitEndsThePlayAtItsLine) {
    Play("wait 0.05\nquit\ntap node Canvas/Item 3:*\n");
    EXPECT_EQ(player->status(), ScriptPlayer::Status::Quit);
    // The tap after "quit" must feed nothing, and the status is Quit rather than Finished.
    EXPECT_TRUE(feed.events.empty());
}

TEST_F(ScriptPlayerTest, AWildcardNameMatchesByItsStartAndTriesEveryMatch) {
    // "Item 1*" names the box with no child "Label" first, then the one that has it.
    Node* canvas = scene.Find("Canvas");
    // This match has no "Label", so a search that stopped at the first match would fail the second
    // tap.
    canvas->AddChild("Item 1: first");
    Node* second = canvas->AddChild("Item 1: second");
    RectTransform::Of(second)->SetLayout(glm::vec2(0.5f), glm::vec2(0.5f), {-100.0f, 100.0f}, {80.0f, 40.0f});
    Node* label = second->AddChild("Label");
    // Anchors from 0 to 1 with no extra size stretch the label over its box, so both share a
    // centre. Canvas point (-100, 100) is screen point (360 - 100, 640 + 100), which is the
    // expected 260,740.
    RectTransform::Of(label)->SetLayout(glm::vec2(0.0f), glm::vec2(1.0f), glm::vec2(0.0f), glm::vec2(0.0f));
    Play("tap node Canvas/Item 3:*\ntap node */Item 1*/Label\n");
    EXPECT_EQ(player->status(), ScriptPlayer::Status::Finished) << player->error();
    const std::vector<std::string> expected = {"0 down 460,440", "0 up 460,440", "3 down 260,740", "3 up 260,740"};
    EXPECT_EQ(feed.events, expected);
}

TEST_F(ScriptPlayerTest, WaitingForANodeEndsWhenItShows) {
    button->SetActive(false);
    onFrame = [this](int frame) {
        // Shown during frame 10, after the script's look at it, the node is found before frame 11.
        // That makes 11 waited frames, and the tap goes into frame 11 itself.
        if (frame == 10) button->SetActive(true);
    };
    const int frames = Play("wait node Canvas/Item 3:* 5\ntap node Canvas/Item 3:*\n");
    EXPECT_EQ(player->status(), ScriptPlayer::Status::Finished) << player->error();
    EXPECT_EQ(frames, 11 + 3) << "waited frames 0 to 10, then the tap";
    // A fatal check, because the next line indexes the first event.
    ASSERT_FALSE(feed.events.empty());
    EXPECT_EQ(feed.events[0], "11 down 460,440");
}

TEST_F(ScriptPlayerTest, AWaitThatRunsOutCannotBeDone) {
    button->SetActive(false);
    const int frames = Play("wait 0\nwait node Canvas/Item 3:* 0.5\nstate\n");
    EXPECT_EQ(player->status(), ScriptPlayer::Status::Failed);
    EXPECT_EQ(frames, 30);
    EXPECT_EQ(player->error(), "line 2: wait node Canvas/Item 3:* 0.5: node \"Canvas/Item 3:*\" did not come in time");
    EXPECT_EQ(states, 0) << "nothing after the failed line runs";
    // No player state at all: the gold never comes.
    Play("wait gold 10 0.1\n");
    EXPECT_EQ(player->status(), ScriptPlayer::Status::Failed);
    EXPECT_NE(player->error().find("10 gold did not come in time"), std::string::npos) << player->error();
}

TEST_F(ScriptPlayerTest, ScreenshotsGoToTheCaptureOrAreSkippedWithALogLine) {
    std::vector<std::string> asked;
    // The name with a space shows that the file name is the rest of the line. The "shots" folder
    // does not exist yet, and the capture below writes nothing, so only the player can have made
    // it.
    const std::string first = folder.File("shots/a b.png"), second = folder.File("c.png");
    Play("screenshot " + first + "\nwait 0.05\nscreenshot " + second + "\n", [&](const std::string& path, std::string&) {
        asked.push_back(path);
        return true;
    });
    EXPECT_EQ(player->status(), ScriptPlayer::Status::Finished) << player->error();
    EXPECT_EQ(asked, (std::vector<std::string>{first, second}));
    EXPECT_TRUE(std::filesystem::is_directory(folder.path() / "shots")) << "the folder is made for the picture";

    // A capture that returns false fails the line, and the reason it wrote becomes the end of the
    // error message.
    Play("screenshot x.png\n", [](const std::string&, std::string& why) {
        why = "cannot write the screenshot \"x.png\"";
        return false;
    });
    EXPECT_EQ(player->status(), ScriptPlayer::Status::Failed);
    EXPECT_EQ(player->error(), "line 1: screenshot x.png: cannot write the screenshot \"x.png\"");

    LogCapture log;
    // Without a capture the line is skipped with an Info log line and is no failure, so one script
    // can serve runs with and without a window.
    Play("screenshot y.png\nstate\n");
    EXPECT_EQ(player->status(), ScriptPlayer::Status::Finished) << player->error();
    EXPECT_EQ(log.Count(LogLevel::Info, {"screenshot \"y.png\" skipped", "line 1"}), 1) << log.Dump();
    EXPECT_EQ(states, 1) << "the script went on";
}

TEST_F(ScriptPlayerTest, LinesThatCannotBeDoneNameTheirLineAndWhy) {
    struct Case {
        const char* line;
        const char* why;
    };
    // The nan, inf and 1e999 rows need a check for finite numbers: NaN compares false with
    // everything, so a plain "less than 0" test would let it through, and an infinite wait would
    // never end.
    const Case cases[] = {
        {"jump", "unknown action \"jump\""},
        {"wait -1", "wants a number of seconds, 0 or more"},
        {"wait soon", "wants a number of seconds, 0 or more"},
        {"wait node Canvas/Item 3:*", "wants node PATH and a number of seconds, 0 or more"},
        {"wait gold lots 5", "wants gold N SECONDS"},
        {"tap node Canvas/Nothing", "no active node \"Canvas/Nothing\" on the screen"},
        {"tap plot 0", "no plot 0 on the screen"},
        {"tap guide", "no tutorial step is showing"},
        {"tap", "tap wants plot, node, world or guide"},
        {"key home", "only \"key back\" is known"},
        {"drag 1 2 3", "wants X1 Y1 X2 Y2 SECONDS"},
        {"drag 1 2 3 4 1e9", "a drag lasts at most 60 seconds"},
        {"screenshot", "wants a file name"},
        {"wait nan", "wants a number of seconds, 0 or more"},
        {"wait inf", "wants a number of seconds, 0 or more"},
        {"wait 1e999", "wants a number of seconds, 0 or more"},
        {"drag 1 2 3 4 nan", "wants X1 Y1 X2 Y2 SECONDS"},
    };
    for (const Case& c : cases) {
        Play(std::string("wait 0\n") + c.line + "\n");
        EXPECT_EQ(player->status(), ScriptPlayer::Status::Failed) << c.line;
        EXPECT_EQ(player->error(), std::string("line 2: ") + c.line + ": " + c.why);
    }
}

TEST_F(ScriptPlayerTest, AByteOrderMarkAndWindowsLineEndsAreNotPartOfTheLines) {
    // A byte order mark left in place would make the first action an unknown word, and a carriage
    // return left at the end would become part of "state" or of the number.
    Play("\xEF\xBB\xBFstate\r\nwait 0.05\r\nstate\r\n");
    EXPECT_EQ(player->status(), ScriptPlayer::Status::Finished) << player->error();
    EXPECT_EQ(states, 2);
}

TEST_F(ScriptPlayerTest, AFolderIsNoScript) {
    // Built directly, because Play expects Load to succeed. On some systems a folder can be opened
    // like a file and fails only when read, hence a message of its own.
    ScriptPlayer script(engine, feed, [] {});
    std::string error;
    EXPECT_FALSE(script.Load(folder.path().string(), error));
    EXPECT_EQ(error, "script \"" + folder.path().string() + "\" is a folder, not a file");
    EXPECT_FALSE(script.Load(folder.File("none.txt"), error));
    EXPECT_NE(error.find("cannot read script"), std::string::npos) << error;
}

TEST_F(ScriptPlayerTest, ControlBytesOfABadLineAreEscapedInItsMessage) {
    // Printed raw, the first bytes are a terminal's clear-screen sequence and \x07 rings its bell.
    // The bytes ff fe are not valid UTF-8 and are escaped too. The action name ends at the space,
    // so they appear only in the quoted line.
    Play("\x1b[2Jjump\x07 \xff\xfe\n");
    EXPECT_EQ(player->status(), ScriptPlayer::Status::Failed);
    EXPECT_EQ(player->error(),
              "line 1: \\x1b[2Jjump\\x07 \\xff\\xfe: unknown action \"\\x1b[2Jjump\\x07\"");
    // The three bytes e1 ba bf form one letter and pass unchanged, while the tab is escaped and
    // does not end the path.
    Play("tap node Canvas/Ti\xe1\xba\xbfng\tx\n");
    EXPECT_EQ(player->error(), "line 1: tap node Canvas/Ti\xe1\xba\xbfng\\x09x: no active node "
                               "\"Canvas/Ti\xe1\xba\xbfng\\x09x\" on the screen")
        << "UTF-8 text stays as it is";
}

TEST_F(ScriptPlayerTest, AWaitIsCutToTheRunsLength) {
    LogCapture log;
    player.reset();
    const std::string path = folder.File("long.txt");
    std::ofstream(path) << "wait 1e12\nstate\n";
    for (const double run : {0.0, 2.0}) {
        ScriptPlayer script(engine, feed, [this] { ++states; });
        // The 0.0 run leaves the limit unset, to test the player's own.
        if (run > 0.0) script.SetLongestWait(run);
        std::string error;
        ASSERT_TRUE(script.Load(path, error)) << error;
        // The engine is not stepped here: a wait is counted in calls of BeforeFrame, and a game
        // day is 5,184,000 of them. The loop's cap lies above that, so it only stops a wait that
        // was not cut.
        long long frames = 0;
        while (frames < 10'000'000 && script.BeforeFrame() == ScriptPlayer::Status::Playing) ++frames;
        EXPECT_EQ(script.status(), ScriptPlayer::Status::Finished);
        // Without a length of its own the run waits at most a game day.
        EXPECT_EQ(frames, run > 0.0 ? 120 : 86400 * 60) << run;
    }
    // A cut wait still finishes, so "state" runs once in each of the two runs.
    EXPECT_EQ(states, 2);
    EXPECT_EQ(log.Count(LogLevel::Warning, {"line 1", "cut to 2 s"}), 1) << log.Dump();
}

}  // namespace
}  // namespace wm::test
