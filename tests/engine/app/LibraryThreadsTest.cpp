// LibraryThreads: the threads a call starts and leaves unjoined are noted, and the wait for them
// returns once every one has ended (and only then), or gives up at its limit.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/app/LibraryThreads.h"

namespace wm {
namespace {

// Stands for a library that starts workers and, told to stop, lets them end on their own: each
// lingers a while after the release before it is gone, as a thread running its exit does.
class DetachedWorkers {
public:
    void Start(int count) {
        for (int i = 0; i < count; ++i)
            std::thread([this] {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [this] { return released_; });
                lock.unlock();
                std::this_thread::sleep_for(std::chrono::milliseconds(30));
                ended_.fetch_add(1);
            }).detach();
    }
    void Release() {
        {
            std::lock_guard lock(mutex_);
            released_ = true;
        }
        wake_.notify_all();
    }
    int ended() const { return ended_.load(); }

private:
    std::mutex mutex_;
    std::condition_variable wake_;
    bool released_ = false;
    std::atomic<int> ended_{0};
};

TEST(LibraryThreadsTest, TheThreadsACallStartedAreNotedAndWaitedForUntilTheyHaveEnded) {
    // Kept alive past the test: the detached workers use it until they are gone.
    static DetachedWorkers workers;
    LibraryThreads threads;
    threads.Before();
    workers.Start(4);
    threads.Started();
    ASSERT_EQ(threads.started().size(), 4u);
    EXPECT_EQ(threads.StillAlive(), threads.started());

    EXPECT_FALSE(threads.WaitUntilGone(std::chrono::milliseconds(20))) << "still waiting for their release";
    EXPECT_EQ(threads.StillAlive().size(), 4u);

    workers.Release();
    ASSERT_TRUE(threads.WaitUntilGone(std::chrono::seconds(10)));
    EXPECT_EQ(workers.ended(), 4) << "each had finished its last step";
    const auto alive = LibraryThreads::Alive();
    for (const auto& t : threads.started())
        EXPECT_EQ(std::count(alive.begin(), alive.end(), t), 0) << "thread " << t.id << " is gone";
}

TEST(LibraryThreadsTest, ThreadsThatWereAlreadyRunningOrEndedInTheCallAreNotWaitedFor) {
    std::mutex mutex;
    std::condition_variable wake;
    bool release = false;
    std::thread before([&] {
        std::unique_lock lock(mutex);
        wake.wait(lock, [&] { return release; });
    });
    LibraryThreads threads;
    threads.Before();
    std::thread([] {}).join();  // started and ended within the call
    threads.Started();
    EXPECT_TRUE(threads.started().empty());
    EXPECT_TRUE(threads.WaitUntilGone(std::chrono::milliseconds(1))) << "the thread from before is not the call's";
    {
        std::lock_guard lock(mutex);
        release = true;
    }
    wake.notify_all();
    before.join();
}

}  // namespace
}  // namespace wm
