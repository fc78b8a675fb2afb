// WalCheckpointer: folds the save file's write-ahead journal back into the file on a background
// thread, so the fsyncs of a checkpoint never stall a frame.
#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace wm {

class WalCheckpointer {
public:
    // Starts the thread with its own connection to `path`. Seconds between checkpoints; normal 1.
    explicit WalCheckpointer(std::string path, double intervalSeconds = 1.0);
    // Stops and joins the thread; a checkpoint in progress finishes first.
    ~WalCheckpointer();
    WalCheckpointer(const WalCheckpointer&) = delete;
    WalCheckpointer& operator=(const WalCheckpointer&) = delete;

    // False when the thread could not start; the owner then lets SQLite checkpoint by itself.
    bool running() const { return thread_.joinable(); }
    // Called after each commit; only counts, so it costs the frame an atomic add.
    void NoteCommit() { commits_.fetch_add(1, std::memory_order_relaxed); }
    // Checkpoint now rather than at the next interval.
    void RequestNow();

private:
    void Run();

    std::string path_;
    double interval_;
    std::atomic<long> commits_{0};
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stop_ = false;
    bool now_ = false;
    std::thread thread_;
};

}  // namespace wm
