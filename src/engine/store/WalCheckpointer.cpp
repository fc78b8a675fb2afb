// Background checkpoints of the save file's write-ahead journal.
#include "engine/store/WalCheckpointer.h"

#include <chrono>
#include <system_error>
#include <utility>

#include <sqlite3.h>

#include "engine/core/Log.h"

namespace wm {

// Zero, negative and NaN intervals all fail the comparison and become one second.
WalCheckpointer::WalCheckpointer(std::string path, double intervalSeconds)
    : path_(std::move(path)), interval_(intervalSeconds > 0.0 ? intervalSeconds : 1.0) {
    try {
        thread_ = std::thread([this] { Run(); });
    } catch (const std::system_error& e) {
        Log::Warning("SavedState: no checkpoint thread ({}); SQLite checkpoints on commit instead", e.what());
    }
}

WalCheckpointer::~WalCheckpointer() {
    if (!thread_.joinable()) return;
    {
        // Changing the flag under the mutex prevents a lost wakeup: otherwise the worker could
        // test it, miss the notification and sleep a whole interval.
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void WalCheckpointer::RequestNow() {
    {
        std::lock_guard lock(mutex_);
        now_ = true;
    }
    wake_.notify_one();
}

void WalCheckpointer::Run() {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path_.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
        Log::Warning("SavedState: checkpoint connection to '{}' failed: {}", path_, sqlite3_errmsg(db));
        // SQLite usually hands back a handle even when opening fails, so it is closed here, after
        // its error text has been read.
        sqlite3_close(db);
        return;
    }
    auto wait = std::chrono::duration<double>(interval_);
    std::unique_lock lock(mutex_);
    while (!stop_) {
        wake_.wait_for(lock, wait, [this] { return stop_ || now_; });
        if (stop_) break;
        bool forced = std::exchange(now_, false);
        // Takes the whole count at once; commits noted during the checkpoint belong to the next
        // round.
        long pending = commits_.exchange(0, std::memory_order_relaxed);
        if (pending == 0 && !forced) continue;
        // Released during the disk work so RequestNow is not held up by it.
        lock.unlock();
        // Passive: never waits for the game's connection, which keeps committing meanwhile.
        int rc = sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        if (rc != SQLITE_OK) {
            // Adding keeps commits that arrived meanwhile: 3 taken plus 2 new gives 5.
            commits_.fetch_add(pending, std::memory_order_relaxed);  // try again next round
            Log::Debug("SavedState: checkpoint of '{}' deferred: {}", path_, sqlite3_errmsg(db));
        }
        lock.lock();
    }
    lock.unlock();
    sqlite3_close(db);
}

}  // namespace wm
