// SaveDatabase: the SQLite file behind the saved state: opening (moving corrupt files aside),
// loading every row, and writing a frame's changes in one transaction.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/store/SaveLock.h"
#include "engine/store/SavedValue.h"

struct sqlite3;
struct sqlite3_stmt;

namespace wm {

class WalCheckpointer;

// One change of a commit; a null value deletes the key.
struct SaveChange {
    std::string_view key;
    const SavedValue* value = nullptr;
};

class SaveDatabase {
public:
    SaveDatabase();
    ~SaveDatabase();
    SaveDatabase(const SaveDatabase&) = delete;
    SaveDatabase& operator=(const SaveDatabase&) = delete;

    // Why a file could not be used; the run then keeps its state in memory.
    enum class Problem {
        None,
        NotOurs,     // another program's database: left exactly as it was
        InUse,       // another game holds this save's lock
        Unwritable,  // a read-only file or folder
        Failed,      // anything else (logged)
    };

    // Takes the save's lock, then opens or creates the file (and its folders). A damaged file is
    // renamed to "<path>.corrupt-<YYYYMMDD-HHMMSS>", a fresh one is started and the rows that can
    // still be read are copied into it. A database of another program is never touched. Returns
    // false (after logging why) when no file can be used; problem() and problemText() say why.
    bool Open(const std::string& path);
    Problem problem() const { return problem_; }
    // One line for the player, naming the file; empty when the file is in use.
    const std::string& problemText() const { return problemText_; }

    // SQLite's application_id of our save files ("WMSV"); files of ours from before it carry 0.
    static constexpr int kApplicationId = 0x574D5356;
    void Close();
    bool isOpen() const { return db_ != nullptr; }
    const std::string& path() const { return path_; }

    // Calls `row` for every stored key. Main thread, at open.
    using RowFn = std::function<void(std::string key, SavedValue value)>;
    bool Load(const RowFn& row);

    // Writes all changes in one transaction, after deleting every row when `clearFirst`.
    // On failure nothing is written and lastError() says why; the caller retries later.
    bool Write(bool clearFirst, std::span<const SaveChange> changes);
    const std::string& lastError() const { return lastError_; }

    // Asks the background checkpointer to fold the journal into the file soon (app pause).
    void CheckpointSoon();
    // After each frame: the seconds of play it covered, which set the checkpoints' pace together
    // with the clock.
    void NotePlayed(double seconds);
    // Folds the whole journal into the file and empties it, waiting for the disk: true when the
    // file alone holds every commit. For tools and tests, never in a frame.
    bool FoldInJournal();

    // The journal file is kept under this size (bytes) during play.
    static constexpr std::int64_t kJournalCapBytes = 4 << 20;

    // Where a corrupt file is moved: "<path>.corrupt-<stamp>", with "-2", "-3"... if taken.
    static std::string CorruptName(const std::string& path, std::string_view stamp);

private:
    struct StatementDeleter {
        void operator()(sqlite3_stmt* s) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;
    enum class Outcome { Ok, Corrupt, NotOurs, Failed };

    Outcome OpenFile();
    Outcome Inspect();
    Outcome Configure();
    Outcome PrepareStatements();
    Statement Prepare(const char* sql);
    bool Exec(const char* sql);
    bool Step(sqlite3_stmt* statement);
    bool BindValue(const SavedValue& value);
    bool MoveAside(std::string& movedTo);
    bool StartsLikeADatabase() const;
    void Salvage(const std::string& damaged);
    bool Refuse(Problem problem, std::string text);
    void StartCheckpointer();
    static int OnBusy(void* self, int attempt);
    void Fail(std::string_view what);

    std::string path_;
    sqlite3* db_ = nullptr;
    Statement begin_, commit_, rollback_, upsert_, erase_, eraseAll_;
    std::unique_ptr<WalCheckpointer> checkpointer_;
    bool waitingForOwnCheckpoint_ = false;  // this busy wait has seen our checkpointer emptying
    int pageSize_ = 4096;
    bool marked_ = false;  // the file carries our application_id
    SaveLock lock_;
    Problem problem_ = Problem::None;
    std::string problemText_;
    std::string lastError_;
};

}  // namespace wm
