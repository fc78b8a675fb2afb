// Background checkpoints of the save file's write-ahead journal.
#include "engine/store/WalCheckpointer.h"

#include <chrono>
#include <system_error>
#include <utility>

#include <sqlite3.h>

#include "engine/core/Log.h"

namespace wm {
namespace {

// Powers of ten: a checkpoint that keeps failing reports at failures 1, 10, 100...
bool WorthReporting(int attempt) {
    while (attempt % 10 == 0) attempt /= 10;
    return attempt == 1;
}

}  // namespace

WalCheckpointer::WalCheckpointer(std::string path, Settings settings)
    : path_(std::move(path)), settings_(settings), holdAt_(settings.holdBytes) {
    if (!(settings_.intervalSeconds > 0.0)) settings_.intervalSeconds = 1.0;
    if (!(settings_.playSeconds > 0.0)) settings_.playSeconds = 1.0;
#ifdef __EMSCRIPTEN__
    // The browser build has one thread, and its save is in memory until the page flushes it: SQLite
    // checkpoints on commit, which costs no disk wait there.
    return;
#endif
    if (!OpenConnection()) return;
    try {
        thread_ = std::thread([this] { Run(); });
    } catch (const std::system_error& e) {
        Log::Warning("SavedState: no checkpoint thread ({}); SQLite checkpoints on commit instead", e.what());
    }
}

WalCheckpointer::~WalCheckpointer() {
    if (thread_.joinable()) {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }
    sqlite3_close(db_);
}

bool WalCheckpointer::OpenConnection() {
    if (sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
        Log::Warning("SavedState: checkpoint connection to '{}' failed: {}", path_, sqlite3_errmsg(db_));
        return false;
    }
    // Waits for the game's commit to end before emptying the journal; commits take microseconds.
    sqlite3_busy_timeout(db_, 250);
    // A connection learns that the file is in WAL mode only by reading it; until then a checkpoint
    // does nothing and still returns OK.
    sqlite3_stmt* read = nullptr;
    bool ok = sqlite3_prepare_v2(db_, "SELECT count(*) FROM sqlite_master", -1, &read, nullptr) == SQLITE_OK &&
              sqlite3_step(read) == SQLITE_ROW;
    sqlite3_finalize(read);
    if (!ok) Log::Warning("SavedState: checkpoint connection cannot read '{}': {}", path_, sqlite3_errmsg(db_));
    return ok;
}

void WalCheckpointer::NoteCommit(std::int64_t journalBytes) {
    commits_.fetch_add(1, std::memory_order_relaxed);
    journalBytes_.store(journalBytes, std::memory_order_relaxed);
    if (journalBytes < settings_.truncateBytes || truncateAsked_.exchange(true)) return;
    { std::lock_guard lock(mutex_); }  // the thread is either waiting or will see the flag
    wake_.notify_one();
}

void WalCheckpointer::NotePlayed(double seconds) {
    if (!(seconds > 0.0)) return;
    played_ += seconds;
    if (played_ < settings_.playSeconds) return;
    played_ = 0.0;
    if (playDue_.exchange(true, std::memory_order_relaxed)) return;  // the last one is not served yet
    { std::lock_guard lock(mutex_); }
    wake_.notify_one();
}

void WalCheckpointer::KeepUnderCap() {
    const std::int64_t journal = journalBytes_.load(std::memory_order_relaxed);
    if (journal < holdAt_) return;
    // When it cannot be emptied (another program reading the file), the game waits again only after
    // as much more journal, not at every commit; the failure is logged by the thread.
    holdAt_ = FoldInAndWait() ? settings_.holdBytes : journal + settings_.holdBytes;
}

void WalCheckpointer::RequestNow() {
    {
        std::lock_guard lock(mutex_);
        now_ = true;
    }
    wake_.notify_one();
}

bool WalCheckpointer::FoldInAndWait() {
    if (!running()) return false;
    std::unique_lock lock(mutex_);
    const std::int64_t ticket = ++foldAsked_;
    wake_.notify_one();
    done_.wait(lock, [&] { return foldServed_ >= ticket || stop_; });
    return foldServed_ >= ticket && foldResult_;
}

WalCheckpointer::Stats WalCheckpointer::stats() const {
    std::lock_guard lock(mutex_);
    return stats_;
}

void WalCheckpointer::Run() {
    const auto interval = std::chrono::duration<double>(settings_.intervalSeconds);
    std::unique_lock lock(mutex_);
    while (!stop_) {
        wake_.wait_for(lock, interval, [this] {
            return stop_ || now_ || foldAsked_ > foldServed_ || truncateAsked_.load(std::memory_order_relaxed) ||
                   playDue_.load(std::memory_order_relaxed);
        });
        if (stop_) break;
        playDue_.store(false, std::memory_order_relaxed);
        const bool forced = std::exchange(now_, false);
        const std::int64_t fold = foldAsked_;
        const bool folding = fold > foldServed_;
        const bool full =
            truncateAsked_.exchange(false) || journalBytes_.load(std::memory_order_relaxed) >= settings_.truncateBytes;
        const std::int64_t pending = commits_.exchange(0, std::memory_order_relaxed);
        if (pending == 0 && !forced && !folding && !full) continue;
        lock.unlock();
        const bool whole = Checkpoint(folding || full ? Mode::Truncate : Mode::Passive);
        lock.lock();
        // Frames left in the journal are folded in next round.
        if (!whole) commits_.fetch_add(pending > 0 ? pending : 1, std::memory_order_relaxed);
        if (folding) {
            foldServed_ = fold;
            foldResult_ = whole;
            done_.notify_all();
        }
    }
    foldServed_ = foldAsked_;
    foldResult_ = false;
    done_.notify_all();
}

bool WalCheckpointer::Checkpoint(Mode mode) {
    int logFrames = -1, folded = -1;
    int rc = SQLITE_OK;
    if (mode == Mode::Truncate) {
        // A passive pass copies the bulk without the write lock; the game waits only for the rest.
        sqlite3_wal_checkpoint_v2(db_, "main", SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        emptying_.store(true, std::memory_order_release);
        rc = sqlite3_wal_checkpoint_v2(db_, "main", SQLITE_CHECKPOINT_TRUNCATE, &logFrames, &folded);
        emptying_.store(false, std::memory_order_release);
    } else {
        rc = sqlite3_wal_checkpoint_v2(db_, "main", SQLITE_CHECKPOINT_PASSIVE, &logFrames, &folded);
    }
    std::lock_guard lock(mutex_);
    ++stats_.rounds;
    if (rc != SQLITE_OK || logFrames < 0) {
        ++stats_.failures;
        ReportFailure(mode == Mode::Truncate ? "emptying the journal" : "checkpoint", rc);
        return false;
    }
    if (failStreak_ > 0) {
        Log::Info("SavedState: checkpoints of '{}' run again after {} failures", path_, failStreak_);
        failStreak_ = 0;
    }
    // A passive checkpoint leaves what the game committed while it ran to the next one.
    const bool whole = folded == logFrames;
    if (!whole) return false;
    ++stats_.complete;
    if (mode == Mode::Truncate) {
        ++stats_.truncations;
        journalBytes_.store(0, std::memory_order_relaxed);
    }
    return true;
}

void WalCheckpointer::ReportFailure(const char* what, int rc) {
    ++failStreak_;
    if (!WorthReporting(failStreak_)) return;
    const char* why = rc == SQLITE_OK ? "the file is not in WAL mode" : sqlite3_errstr(rc);
    Log::Warning("SavedState: {} of '{}' failed ({}); retrying (failure {})", what, path_, why, failStreak_);
}

}  // namespace wm
