// LibraryThreads: the threads that library calls start and never join, and a wait until they are
// gone.
//
// Mesa's software rasteriser (llvmpipe) starts a thread per core with each GL context. Destroying
// the context only waits until each thread has left its work loop; it never joins them, so they may
// still be running their exit (thread-local destructors, the sanitizers' thread teardown) after the
// window is gone. Under load that lasts into the process's own exit, where static destructors and
// the leak checker's stop-the-world meet half-exited threads, and a passing test dies at exit now
// and then. The window records the threads its set-up started and, once the window, its context
// and SDL's video are closed, waits here until every one of them has ended.
#pragma once

#include <chrono>
#include <compare>
#include <vector>

namespace wm {

class LibraryThreads {
public:
    // A thread of this process: its Linux task id and its start time (clock ticks after boot),
    // which tells it from a later thread given the same id.
    struct Thread {
        int id = 0;
        unsigned long long started = 0;
        auto operator<=>(const Thread&) const = default;
    };
    // The process's threads now, sorted.
    static std::vector<Thread> Alive();

    // Call before the library calls; Started() then notes the threads alive now that were not
    // before, which those calls started (the caller starts no threads of its own in between).
    void Before();
    void Started();
    const std::vector<Thread>& started() const { return started_; }

    // The noted threads still alive.
    std::vector<Thread> StillAlive() const;
    // Waits until none of the noted threads is alive, checking every millisecond for at most
    // `limit`; false (after one warning line) when some are still alive then. Usually returns
    // within a millisecond: the threads were told to end and only have their exit left.
    bool WaitUntilGone(std::chrono::milliseconds limit);

private:
    std::vector<Thread> before_, started_;
};

}  // namespace wm
