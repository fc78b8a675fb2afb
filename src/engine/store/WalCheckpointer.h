// WalCheckpointer: folds the save file's write-ahead journal back into the file on a background
// thread, so the fsyncs of a checkpoint never stall a frame, and keeps the journal under a cap.
//
// Every interval with new commits it runs a passive checkpoint, which never waits for the game's
// connection: the file then holds every frame committed up to that moment, and once the journal is
// wholly folded in, the game's next commit starts it again from the beginning. When the game
// commits faster than that (headless runs) the journal grows; past `truncateBytes` the checkpointer
// waits for a gap between two commits, folds in everything and empties the journal file; should it
// fall behind even so, the game's commit waits for it before the journal reaches `holdBytes`.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

struct sqlite3;

namespace wm {

class WalCheckpointer {
public:
    struct Settings {
        // Seconds on the clock between passive checkpoints while commits come in; normal 1.
        double intervalSeconds = 1.0;
        // Seconds of play after which a checkpoint runs sooner than that (a headless run plays
        // many seconds a second); normal 1.
        double playSeconds = 1.0;
        // Journal size (bytes) at which the journal is emptied instead; normal 1 MB, a quarter of
        // the 4 MB cap the game's connection truncates the file to.
        std::int64_t truncateBytes = 1 << 20;
        // Journal size past which the game's commit waits until the journal is emptied, should the
        // thread fall that far behind (a starved machine): the journal never passes the cap.
        std::int64_t holdBytes = 3 << 20;
    };
    // What the checkpoints did so far; read from any thread.
    struct Stats {
        std::int64_t rounds = 0;       // checkpoints run
        std::int64_t complete = 0;     // of them, folded in the whole journal
        std::int64_t truncations = 0;  // of them, emptied the journal file
        std::int64_t failures = 0;     // returned an error (busy, I/O)
    };

    // Starts the thread with its own connection to `path`.
    WalCheckpointer(std::string path, Settings settings);
    // Stops and joins the thread; a checkpoint in progress finishes first.
    ~WalCheckpointer();
    WalCheckpointer(const WalCheckpointer&) = delete;
    WalCheckpointer& operator=(const WalCheckpointer&) = delete;

    // False when the thread could not start; the owner then lets SQLite checkpoint by itself.
    bool running() const { return thread_.joinable(); }
    // Called on the game thread after each commit with the journal's length in bytes; costs an
    // atomic store, and a wake-up once the journal passes `truncateBytes`.
    void NoteCommit(std::int64_t journalBytes);
    // Called on the game thread after each frame with the seconds of play it covered: once an
    // interval of play has passed since the last wake-up, the thread checkpoints then rather than
    // at its next interval on the clock, so the file alone lacks at most about a second of play
    // however fast the game runs. Costs an addition, and a wake-up per interval of play.
    void NotePlayed(double seconds);
    // Called on the game thread after each commit: returns at once unless the journal has passed
    // `holdBytes`; then waits for it to be emptied.
    void KeepUnderCap();
    // Checkpoint now rather than at the next interval (app pause).
    void RequestNow();
    // Folds in the whole journal now and waits for the result: true when the file holds every
    // commit made before the call. Blocks on the disk: for tools and tests, never for a frame.
    bool FoldInAndWait();
    Stats stats() const;
    // True while the thread empties the journal and so holds the file's write lock: the game's
    // commit then waits for it (milliseconds) instead of failing.
    bool emptying() const { return emptying_.load(std::memory_order_acquire); }

private:
    enum class Mode { Passive, Truncate };
    void Run();
    bool OpenConnection();
    bool Checkpoint(Mode mode);
    void ReportFailure(const char* what, int rc);

    std::string path_;
    Settings settings_;
    sqlite3* db_ = nullptr;  // the thread's own
    std::atomic<std::int64_t> commits_{0};
    std::atomic<std::int64_t> journalBytes_{0};
    std::atomic<bool> truncateAsked_{false};
    std::atomic<bool> playDue_{false};
    std::atomic<bool> emptying_{false};
    mutable std::mutex mutex_;
    std::condition_variable wake_, done_;
    bool stop_ = false;
    bool now_ = false;
    // Fold-in requests asked for and served, for FoldInAndWait.
    std::int64_t foldAsked_ = 0, foldServed_ = 0;
    bool foldResult_ = false;
    Stats stats_;
    int failStreak_ = 0;
    std::int64_t holdAt_ = 0;  // game thread only
    double played_ = 0.0;      // game thread only: seconds of play since the last wake-up
    std::thread thread_;
};

}  // namespace wm
