// The save file: open with recovery from corruption, load, and one transaction per commit.
#include "engine/store/SaveDatabase.h"

#include <cerrno>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <limits>
#include <system_error>
#include <thread>
#include <unordered_set>
#include <utility>
#include <vector>

#include <sqlite3.h>

#include "engine/core/Log.h"
#include "engine/store/WalCheckpointer.h"

namespace wm {
namespace {

namespace fs = std::filesystem;

// Stores typed key-value rows in one SQLite table and survives a damaged file by renaming it and
// starting a new one. Open runs OpenFile, which inspects the file, configures journaling and
// prepares the statements; each stage returns an Outcome, and only Corrupt leads to MoveAside and
// a second try. Load and Write then work on that one connection, with Write reusing the prepared
// statements. Failures leave their reason in lastError_, which the callers log or keep. A
// WalCheckpointer, created once the file is usable, is told of each commit.
bool IsCorruption(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

bool IsReadOnly(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_READONLY || primary == SQLITE_PERM;
}

std::string Stamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The format gives 15 characters and a terminator, well within the buffer.
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// Reads columns 1 (type) and 2 (value) of the row. An unknown type number or a value whose storage
// class does not fit gives a default SavedValue, so one odd row does not stop the load.
SavedValue Decode(sqlite3_stmt* row) {
    if (sqlite3_column_type(row, 1) != SQLITE_INTEGER) return {};
    int valueType = sqlite3_column_type(row, 2);
    switch (sqlite3_column_int64(row, 1)) {
        case int(SavedType::Int): {
            if (valueType != SQLITE_INTEGER) return {};
            sqlite3_int64 v = sqlite3_column_int64(row, 2);
            // SQLite integers are 64-bit: 2147483648 would wrap in the cast, so it is treated as
            // unreadable.
            if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max()) return {};
            return std::int32_t(v);
        }
        case int(SavedType::Float):
            // A whole number may be stored as an integer, so both numeric classes are accepted.
            if (valueType != SQLITE_FLOAT && valueType != SQLITE_INTEGER) return {};
            return float(sqlite3_column_double(row, 2));
        case int(SavedType::Text): {
            if (valueType != SQLITE_TEXT) return {};
            auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 2));
            // The byte count is asked for after the text, once any conversion is done; passing it
            // explicitly keeps embedded zero bytes.
            return std::string(text, std::size_t(sqlite3_column_bytes(row, 2)));
        }
        default:
            return {};
    }
}

}  // namespace

void SaveDatabase::StatementDeleter::operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }

SaveDatabase::SaveDatabase() = default;

SaveDatabase::~SaveDatabase() {
    Close();
    lock_.Release();
}

bool SaveDatabase::Refuse(Problem problem, std::string text) {
    problem_ = problem;
    problemText_ = std::move(text);
    Log::Error("SavedState: {}; progress of this run stays in memory", problemText_);
    Close();
    lock_.Release();
    return false;
}

bool SaveDatabase::Open(const std::string& path) {
    Close();
    path_ = path;
    problem_ = Problem::None;
    problemText_.clear();
    std::error_code ec;
    fs::path folder = fs::path(path).parent_path();
    if (!folder.empty() && !fs::create_directories(folder, ec) && ec) {
        Problem why = ec == std::errc::permission_denied || ec == std::errc::read_only_file_system ? Problem::Unwritable
                                                                                                   : Problem::Failed;
        return Refuse(why, "cannot create the save folder '" + folder.string() + "' (" + ec.message() + ")");
    }
    // One game per save: a second one stops here, before it reads or writes anything.
    switch (lock_.Acquire(path_)) {
        case SaveLock::Outcome::Held:
            break;
        case SaveLock::Outcome::Taken:
            return Refuse(Problem::InUse, "another game is playing the save '" + path_ + "'");
        case SaveLock::Outcome::Failed:
            return Refuse(lock_.errorNumber() == EACCES || lock_.errorNumber() == EROFS || lock_.errorNumber() == EPERM
                              ? Problem::Unwritable
                              : Problem::Failed,
                          "progress cannot be saved: " + lock_.error());
    }
    Outcome outcome = Outcome::Corrupt;
    if (StartsLikeADatabase())
        outcome = OpenFile();
    else
        lastError_ = "too short or no database header";
    if (outcome == Outcome::Corrupt) {
        Log::Error("SavedState: '{}' is corrupt or not a save file ({}); moving it aside and starting fresh", path_,
                   lastError_);
        Close();
        std::string movedTo;
        outcome = MoveAside(movedTo) ? OpenFile() : Outcome::Failed;
        if (outcome == Outcome::Ok) Salvage(movedTo);
    }
    if (outcome == Outcome::NotOurs)
        return Refuse(Problem::NotOurs, "'" + path_ +
                                            "' is not a Wendlemark save (it holds another program's data) and was "
                                            "left untouched; give another file with --save");
    if (outcome == Outcome::Ok && sqlite3_db_readonly(db_, "main") == 1) {
        lastError_ = "the file is read-only";
        outcome = Outcome::Failed;
        problem_ = Problem::Unwritable;
    }
    if (outcome != Outcome::Ok) {
        if (problem_ == Problem::None)
            problem_ = IsReadOnly(sqlite3_errcode(db_)) ? Problem::Unwritable : Problem::Failed;
        std::string text = problem_ == Problem::Unwritable
                               ? "progress cannot be saved: '" + path_ + "' (" + lastError_ + ")"
                               : "cannot use '" + path_ + "' (" + lastError_ + ")";
        return Refuse(problem_, std::move(text));
    }
    StartCheckpointer();
    return true;
}

bool SaveDatabase::StartsLikeADatabase() const {
    std::error_code ec;
    auto size = fs::file_size(path_, ec);
    if (ec || size == 0) return true;  // missing or empty: a new save
    // Every SQLite file starts with this header and holds at least one 512-byte page; a shorter
    // or other file would otherwise be taken for an empty database and overwritten.
    char header[16] = {};
    std::ifstream in(path_, std::ios::binary);
    in.read(header, sizeof header);
    return size >= 512 && in.gcount() == sizeof header &&
           std::string_view(header, 16) == std::string_view("SQLite format 3\0", 16);
}

void SaveDatabase::Salvage(const std::string& damaged) {
    sqlite3* old = nullptr;
    // Without a journal moved along with it, the old file is read as it lies, making no files beside it.
    std::error_code ec;
    std::string uri = "file:";
    for (char c : damaged) uri += c == '%' ? "%25" : c == '?' ? "%3f" : c == '#' ? "%23" : std::string(1, c);
    if (!fs::exists(damaged + "-wal", ec)) uri += "?immutable=1";
    if (sqlite3_open_v2(uri.c_str(), &old, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_URI, nullptr) !=
        SQLITE_OK) {
        sqlite3_close(old);
        return;
    }
    // Rows up to a damaged page read forward, rows past it read backward; each stops at the damage.
    std::vector<std::pair<std::string, SavedValue>> rows;
    std::unordered_set<std::string> seen;
    for (const char* sql :
         {"SELECT key, type, value FROM prefs ORDER BY key", "SELECT key, type, value FROM prefs ORDER BY key DESC"}) {
        sqlite3_stmt* select = nullptr;
        if (sqlite3_prepare_v2(old, sql, -1, &select, nullptr) == SQLITE_OK)
            while (sqlite3_step(select) == SQLITE_ROW) {
                auto* key = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
                if (!key) continue;
                std::string name(key, std::size_t(sqlite3_column_bytes(select, 0)));
                if (!seen.insert(name).second) break;  // met the rows read the other way
                SavedValue value = Decode(select);
                if (value.index() != 0) rows.emplace_back(std::move(name), std::move(value));
            }
        sqlite3_finalize(select);
    }
    sqlite3_close(old);
    fs::remove(damaged + "-shm", ec);
    if (rows.empty()) return;
    std::vector<SaveChange> changes;
    for (auto& [key, value] : rows) changes.push_back({key, &value});
    if (Write(false, changes))
        Log::Warning("SavedState: {} keys that could still be read were copied from '{}'", rows.size(), damaged);
}

int SaveDatabase::OnBusy(void* self, int attempt) {
    // A lock held by another program for a moment should not fail a commit; longer ones do, and the
    // commit is retried next frame. Our own checkpointer emptying the journal holds it for a few
    // fsyncs: the commit waits for it rather than leave a finished frame unsaved.
    // Once a wait has seen the checkpointer emptying, it stays a wait for ours: the emptying can end
    // between a try that found the lock taken and this call, and the next try then finds it free,
    // so cutting the wait off at the short limit would fail a commit that was about to go through.
    auto* database = static_cast<SaveDatabase*>(self);
    if (attempt == 0) database->waitingForOwnCheckpoint_ = false;
    if (database->checkpointer_ && database->checkpointer_->emptying()) database->waitingForOwnCheckpoint_ = true;
    const bool ours = database->waitingForOwnCheckpoint_;
    constexpr int kOtherMs = 5, kOursMs = 2000;
    if (attempt >= (ours ? kOursMs : kOtherMs)) return 0;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return 1;
}

void SaveDatabase::StartCheckpointer() {
    checkpointer_ = std::make_unique<WalCheckpointer>(path_, WalCheckpointer::Settings{});
    if (!checkpointer_->running()) {
        checkpointer_.reset();
        return;
    }
    // With the background thread running, commits never checkpoint (and fsync) by themselves; the
    // hook (which replaces SQLite's own automatic checkpoints) tells the thread how long it is.
    Exec("PRAGMA wal_autocheckpoint=0");
    sqlite3_wal_hook(
        db_,
        [](void* self, sqlite3*, const char*, int frames) {
            auto* database = static_cast<SaveDatabase*>(self);
            // A journal frame is a page and its 24-byte header, after the file's 32-byte header.
            database->checkpointer_->NoteCommit(32 + std::int64_t(frames) * (database->pageSize_ + 24));
            return SQLITE_OK;
        },
        this);
}

void SaveDatabase::Close() {
    if (checkpointer_ && checkpointer_->stats().rounds > 0) {
        WalCheckpointer::Stats done = checkpointer_->stats();
        Log::Info("SavedState: '{}' closed; {} checkpoints, {} folded in the whole journal, {} emptied it, {} failed",
                  path_, done.rounds, done.complete, done.truncations, done.failures);
    }
    checkpointer_.reset();  // its connection goes first, so ours is the last and folds the journal in
    begin_.reset();
    commit_.reset();
    rollback_.reset();
    upsert_.reset();
    erase_.reset();
    eraseAll_.reset();
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

SaveDatabase::Outcome SaveDatabase::OpenFile() {
    int rc =
        sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        Fail("open");
        return IsCorruption(rc) ? Outcome::Corrupt : Outcome::Failed;
    }
    sqlite3_busy_handler(db_, &SaveDatabase::OnBusy, this);
    Outcome outcome = Inspect();
    if (outcome == Outcome::Ok) outcome = Configure();
    return outcome == Outcome::Ok ? PrepareStatements() : outcome;
}

SaveDatabase::Outcome SaveDatabase::Inspect() {
    // Read-only until the file is known to be ours: another program's database is left as it was.
    Statement id = Prepare("PRAGMA application_id");
    int rc = id ? sqlite3_step(id.get()) : sqlite3_errcode(db_);
    if (rc != SQLITE_ROW) {
        Fail("application id");
        return IsCorruption(rc) ? Outcome::Corrupt : Outcome::Failed;
    }
    const int application = sqlite3_column_int(id.get(), 0);
    id.reset();
    if (application != 0 && application != kApplicationId) {
        lastError_ = "application id " + std::to_string(application);
        return Outcome::NotOurs;
    }
    marked_ = application == kApplicationId;
    Statement check = Prepare("PRAGMA quick_check");
    rc = check ? sqlite3_step(check.get()) : sqlite3_errcode(db_);
    if (rc != SQLITE_ROW) {
        Fail("integrity check");
        return IsCorruption(rc) ? Outcome::Corrupt : Outcome::Failed;
    }
    std::string_view verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
    if (verdict != "ok") {
        lastError_ = std::string(verdict);
        return Outcome::Corrupt;
    }
    check.reset();
    if (marked_) return Outcome::Ok;
    // Unmarked: a new file, or a save of ours from before the mark (the one table, our columns).
    Statement tables = Prepare("SELECT name FROM sqlite_master WHERE type IN ('table', 'view', 'trigger')");
    if (!tables) return Outcome::Failed;
    int count = 0;
    bool prefs = false;
    while (sqlite3_step(tables.get()) == SQLITE_ROW) {
        ++count;
        prefs =
            prefs || std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(tables.get(), 0))) == "prefs";
    }
    tables.reset();
    if (count == 0) return Outcome::Ok;
    if (count == 1 && prefs && Prepare("SELECT key, type, value FROM prefs")) return Outcome::Ok;
    lastError_ = "tables of another program";
    return Outcome::NotOurs;
}

SaveDatabase::Outcome SaveDatabase::Configure() {
#ifdef __EMSCRIPTEN__
    // In the browser the file lives in memory and the page copies it whole into its persistent
    // storage between frames, never inside a transaction: the undo journal can stay in memory too,
    // and each copy is the one file.
    constexpr std::string_view kJournalMode = "memory", kJournalName = "MEMORY";
#else
    constexpr std::string_view kJournalMode = "wal", kJournalName = "WAL";
#endif
    Statement mode = Prepare(("PRAGMA journal_mode=" + std::string(kJournalMode)).c_str());
    if (!mode || sqlite3_step(mode.get()) != SQLITE_ROW) {
        Fail("journal mode");
        return Outcome::Failed;
    }
    std::string_view got = reinterpret_cast<const char*>(sqlite3_column_text(mode.get(), 0));
    if (got != kJournalMode)
        Log::Warning("SavedState: '{}' runs in journal mode '{}', not {}", path_, got, kJournalName);
    mode.reset();
    Statement size = Prepare("PRAGMA page_size");
    if (size && sqlite3_step(size.get()) == SQLITE_ROW) pageSize_ = sqlite3_column_int(size.get(), 0);
    size.reset();
    // When the journal starts again from the beginning, the file is cut back to this size.
    if (!Exec(("PRAGMA journal_size_limit=" + std::to_string(kJournalCapBytes)).c_str())) return Outcome::Failed;
    // In WAL mode a commit is complete once appended to the journal file: the OS holds it even if
    // the process is killed the next instant, and NORMAL only skips the fsync that guards against
    // power loss (which would lose the last commits, never corrupt the file).
    return Exec("PRAGMA synchronous=NORMAL") ? Outcome::Ok : Outcome::Failed;
}

SaveDatabase::Outcome SaveDatabase::PrepareStatements() {
    // The table has to exist before the statements below, as preparing them resolves its name and
    // columns. The value column has no declared type, so numbers and text keep the storage class
    // they were bound with, which Decode checks.
    if (!Exec("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) "
              "WITHOUT ROWID"))
        return IsCorruption(sqlite3_errcode(db_)) ? Outcome::Corrupt : Outcome::Failed;
    // IMMEDIATE takes the write lock at the start, so a busy file fails the commit before any row
    // is changed.
    begin_ = Prepare("BEGIN IMMEDIATE");
    commit_ = Prepare("COMMIT");
    rollback_ = Prepare("ROLLBACK");
    upsert_ = Prepare("INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)");
    erase_ = Prepare("DELETE FROM prefs WHERE key = ?1");
    eraseAll_ = Prepare("DELETE FROM prefs");
    bool ready = begin_ && commit_ && rollback_ && upsert_ && erase_ && eraseAll_;
    return ready ? Outcome::Ok : Outcome::Failed;
}

SaveDatabase::Statement SaveDatabase::Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    // The persistent flag tells SQLite that the statement will be kept for long and reused.
    if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK) {
        Fail(sql);
        sqlite3_finalize(statement);
        return nullptr;
    }
    return Statement(statement);
}

bool SaveDatabase::Exec(const char* sql) {
    if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    Fail(sql);
    return false;
}

// Runs a statement that needs no result rows and resets it, so it can be bound and run again. The
// error is recorded before the reset. Bindings survive a reset.
bool SaveDatabase::Step(sqlite3_stmt* statement) {
    int rc = sqlite3_step(statement);
    bool ok = rc == SQLITE_DONE || rc == SQLITE_ROW;
    if (!ok) Fail(sqlite3_sql(statement));
    sqlite3_reset(statement);
    return ok;
}

// Has to run right after the failing call, because the next SQLite call on the connection can
// replace the message.
void SaveDatabase::Fail(std::string_view what) {
    lastError_.assign(what);
    lastError_ += ": ";
    lastError_ += db_ ? sqlite3_errmsg(db_) : "no database";
}

// Rows are handed over as they are read, so on a false return the callback may already have
// received some of them.
bool SaveDatabase::Load(const RowFn& row) {
    if (!db_) return false;
    Statement select = Prepare("SELECT key, type, value FROM prefs");
    if (!select) return false;
    int rc;
    while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
        auto* key = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 0));
        if (key) row(std::string(key, std::size_t(sqlite3_column_bytes(select.get(), 0))), Decode(select.get()));
    }
    if (rc == SQLITE_DONE) return true;
    Fail("load");
    Log::Error("SavedState: reading '{}' stopped early ({})", path_, lastError_);
    return false;
}

// Fills parameters 2 and 3 of the upsert; Write has bound the key as parameter 1. The type number
// stored here is what Decode later switches on.
bool SaveDatabase::BindValue(const SavedValue& value) {
    sqlite3_stmt* s = upsert_.get();
    if (auto* i = std::get_if<std::int32_t>(&value)) {
        sqlite3_bind_int(s, 2, int(SavedType::Int));
        return sqlite3_bind_int(s, 3, *i) == SQLITE_OK;
    }
    if (auto* f = std::get_if<float>(&value)) {
        sqlite3_bind_int(s, 2, int(SavedType::Float));
        return sqlite3_bind_double(s, 3, double(*f)) == SQLITE_OK;
    }
    if (auto* t = std::get_if<std::string>(&value)) {
        sqlite3_bind_int(s, 2, int(SavedType::Text));
        // Static: the text outlives the statement's step.
        return sqlite3_bind_text(s, 3, t->data(), int(t->size()), SQLITE_STATIC) == SQLITE_OK;
    }
    return false;
}

bool SaveDatabase::Write(bool clearFirst, std::span<const SaveChange> changes) {
    if (!db_) {
        lastError_ = "no save file";
        return false;
    }
    if (!Step(begin_.get())) return false;
    // The first write marks the file as ours, old saves from before the mark included.
    bool ok = marked_ || Exec(("PRAGMA application_id=" + std::to_string(kApplicationId)).c_str());
    ok = ok && (!clearFirst || Step(eraseAll_.get()));
    for (const SaveChange& change : changes) {
        if (!ok) break;
        sqlite3_stmt* s = change.value ? upsert_.get() : erase_.get();
        sqlite3_bind_text(s, 1, change.key.data(), int(change.key.size()), SQLITE_STATIC);
        if (change.value && !BindValue(*change.value)) continue;  // unreadable values are never written
        ok = Step(s);
    }
    if (ok) ok = Step(commit_.get());
    if (!ok) {
        std::string reason = lastError_;
        if (!sqlite3_get_autocommit(db_)) Step(rollback_.get());
        lastError_ = std::move(reason);
        return false;
    }
    marked_ = true;
    if (checkpointer_) checkpointer_->KeepUnderCap();
    return true;
}

void SaveDatabase::CheckpointSoon() {
    if (checkpointer_) checkpointer_->RequestNow();
}

void SaveDatabase::NotePlayed(double seconds) {
    if (checkpointer_) checkpointer_->NotePlayed(seconds);
}

bool SaveDatabase::FoldInJournal() { return checkpointer_ && checkpointer_->FoldInAndWait(); }

std::string SaveDatabase::CorruptName(const std::string& path, std::string_view stamp) {
    std::string base = path + ".corrupt-" + std::string(stamp);
    std::string name = base;
    std::error_code ec;
    // Keeps earlier copies: if the stamped name is taken, the same name with "-2" is tried, then
    // "-3". An error while checking counts as not existing and ends the search.
    for (int n = 2; fs::exists(name, ec); ++n) name = base + "-" + std::to_string(n);
    return name;
}

bool SaveDatabase::MoveAside(std::string& target) {
    target = CorruptName(path_, Stamp());
    std::error_code ec;
    fs::rename(path_, target, ec);
    if (ec) {
        lastError_ = "cannot move it aside: " + ec.message();
        return false;
    }
    // A journal left beside a fresh file would be replayed into it: it goes with the old file.
    if (fs::exists(path_ + "-wal", ec)) fs::rename(path_ + "-wal", target + "-wal", ec);
    fs::remove(path_ + "-shm", ec);
    Log::Error("SavedState: the old file is kept as '{}'", target);
    return true;
}

}  // namespace wm
