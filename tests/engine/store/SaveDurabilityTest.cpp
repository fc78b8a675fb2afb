// Saved state against kill -9: a child commits frame after frame and is killed at a random moment;
// every frame it reported finished must be in the file, whole, and the file must be sound.
#include <csignal>
#include <random>
#include <thread>

#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "SqlProbe.h"
#include "TempFolder.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/SavedState.h"

namespace wm::test {
namespace {

constexpr int kIntKeys = 5;
const char* const kKeys[kIntKeys] = {"levelKey", "expKey", "haveGround", "buildinguuid", "LoginDays"};

std::string Label(int frame) { return "frame " + std::to_string(frame); }

// Runs in the child until killed: frame i writes i everywhere, ends, then reports i.
[[noreturn]] void Writer(const std::string& path, int reportFd) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    Log::SetQuiet(true);
    Engine engine;
    SavedState store(path);
    store.Attach(engine);
    for (std::int32_t frame = 1; frame < 50'000'000; ++frame) {
        for (const char* key : kKeys) PlayerPrefs::SetInt(key, frame);
        PlayerPrefs::SetFloat("half", float(frame) * 0.5f);
        PlayerPrefs::SetString("label", Label(frame));
        engine.StepFixed();
        if (write(reportFd, &frame, sizeof frame) != sizeof frame) _exit(3);
    }
    _exit(2);  // never reached in practice: the parent kills long before
}

// Reads reports until the pipe closes; returns the last one.
std::int32_t DrainReports(int fd, std::int32_t last) {
    std::int32_t frame = 0;
    while (read(fd, &frame, sizeof frame) == sizeof frame) last = frame;
    return last;
}

TEST(SaveDurabilityTest, AKilledWriterLosesNoFinishedFrame) {
    std::mt19937 random(20240501);
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        TempFolder folder;
        std::string path = folder.File("save.db");
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            Writer(path, fds[1]);
        }
        close(fds[1]);
        std::int32_t first = 0;
        ASSERT_EQ(read(fds[0], &first, sizeof first), ssize_t(sizeof first)) << "the writer never finished a frame";
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution(0, 60000)(random)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer ended by itself";
        std::int32_t last = DrainReports(fds[0], first);
        close(fds[0]);

        EXPECT_EQ(SqlProbe(path).Text("PRAGMA integrity_check"), "ok");
        Engine engine;
        SavedState store(path);
        // One transaction per frame: every key holds the same frame, the last reported or the one
        // after it (committed, killed before reporting).
        std::int32_t saved = store.GetInt(kKeys[0], -1);
        EXPECT_TRUE(saved == last || saved == last + 1) << "saved " << saved << ", last reported " << last;
        for (const char* key : kKeys) EXPECT_EQ(store.GetInt(key, -1), saved) << key;
        EXPECT_EQ(store.GetFloat("half", -1.0f), float(saved) * 0.5f);
        EXPECT_EQ(store.GetString("label"), Label(saved));
        RecordProperty("frames_round_" + std::to_string(round), last);
    }
}

}  // namespace
}  // namespace wm::test
