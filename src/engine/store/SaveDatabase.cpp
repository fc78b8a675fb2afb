// The save file: open with recovery from corruption, load, and one transaction per commit.
#include "engine/store/SaveDatabase.h"

#include <chrono>
#include <ctime>
#include <filesystem>
#include <limits>
#include <system_error>
#include <thread>

#include <sqlite3.h>

#include "engine/core/Log.h"
#include "engine/store/WalCheckpointer.h"

namespace wm {
namespace {

namespace fs = std::filesystem;

bool IsCorruption(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

std::string Stamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

SavedValue Decode(sqlite3_stmt* row) {
    if (sqlite3_column_type(row, 1) != SQLITE_INTEGER) return {};
    int valueType = sqlite3_column_type(row, 2);
    switch (sqlite3_column_int64(row, 1)) {
        case int(SavedType::Int): {
            if (valueType != SQLITE_INTEGER) return {};
            sqlite3_int64 v = sqlite3_column_int64(row, 2);
            if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max()) return {};
            return std::int32_t(v);
        }
        case int(SavedType::Float):
            if (valueType != SQLITE_FLOAT && valueType != SQLITE_INTEGER) return {};
            return float(sqlite3_column_double(row, 2));
        case int(SavedType::Text): {
            if (valueType != SQLITE_TEXT) return {};
            auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 2));
            return std::string(text, std::size_t(sqlite3_column_bytes(row, 2)));
        }
        default:
            return {};
    }
}

}  // namespace

void SaveDatabase::StatementDeleter::operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }

SaveDatabase::SaveDatabase() = default;

SaveDatabase::~SaveDatabase() { Close(); }

bool SaveDatabase::Open(const std::string& path) {
    Close();
    path_ = path;
    std::error_code ec;
    fs::path folder = fs::path(path).parent_path();
    if (!folder.empty() && !fs::create_directories(folder, ec) && ec) {
        Log::Error("SavedState: cannot create the folder '{}' ({}); progress of this run stays in memory",
                   folder.string(), ec.message());
        return false;
    }
    Outcome outcome = OpenFile();
    if (outcome == Outcome::Corrupt) {
        Log::Error("SavedState: '{}' is corrupt or not a save file ({}); moving it aside and starting fresh", path_,
                   lastError_);
        Close();
        outcome = MoveAside() ? OpenFile() : Outcome::Failed;
    }
    if (outcome != Outcome::Ok) {
        Log::Error("SavedState: cannot use '{}' ({}); progress of this run stays in memory", path_, lastError_);
        Close();
        return false;
    }
    StartCheckpointer();
    return true;
}

int SaveDatabase::OnBusy(void* self, int attempt) {
    // A lock held by another program for a moment should not fail a commit; longer ones do, and the
    // commit is retried next frame. Our own checkpointer emptying the journal holds it for a few
    // fsyncs: the commit waits for it rather than leave a finished frame unsaved.
    auto* database = static_cast<SaveDatabase*>(self);
    const bool ours = database->checkpointer_ && database->checkpointer_->emptying();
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
    // Read-only, so a file that turns out not to be ours is moved aside exactly as it was found.
    Statement check = Prepare("PRAGMA quick_check");
    int rc = check ? sqlite3_step(check.get()) : sqlite3_errcode(db_);
    if (rc != SQLITE_ROW) {
        Fail("integrity check");
        return IsCorruption(rc) ? Outcome::Corrupt : Outcome::Failed;
    }
    std::string_view verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
    if (verdict != "ok") {
        lastError_ = std::string(verdict);
        return Outcome::Corrupt;
    }
    Statement table = Prepare("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'prefs'");
    if (!table) return Outcome::Failed;
    if (sqlite3_step(table.get()) != SQLITE_ROW) return Outcome::Ok;  // a new file
    // A table of that name with other columns: some other program's file.
    return Prepare("SELECT key, type, value FROM prefs") ? Outcome::Ok : Outcome::Corrupt;
}

SaveDatabase::Outcome SaveDatabase::Configure() {
    Statement mode = Prepare("PRAGMA journal_mode=WAL");
    if (!mode || sqlite3_step(mode.get()) != SQLITE_ROW) {
        Fail("journal mode");
        return Outcome::Failed;
    }
    std::string_view got = reinterpret_cast<const char*>(sqlite3_column_text(mode.get(), 0));
    if (got != "wal") Log::Warning("SavedState: '{}' runs in journal mode '{}', not WAL", path_, got);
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
    if (!Exec("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) "
              "WITHOUT ROWID"))
        return IsCorruption(sqlite3_errcode(db_)) ? Outcome::Corrupt : Outcome::Failed;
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

bool SaveDatabase::Step(sqlite3_stmt* statement) {
    int rc = sqlite3_step(statement);
    bool ok = rc == SQLITE_DONE || rc == SQLITE_ROW;
    if (!ok) Fail(sqlite3_sql(statement));
    sqlite3_reset(statement);
    return ok;
}

void SaveDatabase::Fail(std::string_view what) {
    lastError_.assign(what);
    lastError_ += ": ";
    lastError_ += db_ ? sqlite3_errmsg(db_) : "no database";
}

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
    bool ok = !clearFirst || Step(eraseAll_.get());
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
    if (checkpointer_) checkpointer_->KeepUnderCap();
    return true;
}

void SaveDatabase::CheckpointSoon() {
    if (checkpointer_) checkpointer_->RequestNow();
}

bool SaveDatabase::FoldInJournal() { return checkpointer_ && checkpointer_->FoldInAndWait(); }

std::string SaveDatabase::CorruptName(const std::string& path, std::string_view stamp) {
    std::string base = path + ".corrupt-" + std::string(stamp);
    std::string name = base;
    std::error_code ec;
    for (int n = 2; fs::exists(name, ec); ++n) name = base + "-" + std::to_string(n);
    return name;
}

bool SaveDatabase::MoveAside() {
    std::string target = CorruptName(path_, Stamp());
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
