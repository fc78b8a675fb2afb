// SavedState: the player's saved settings and progress by key (ints, floats, texts), read from
// memory and written to the save file once a frame.
//
// Reads are served from a map loaded when the file opens. Writes change the map at once and mark
// the key; at the end of every frame all keys written during it are committed together in one
// transaction, so once a frame has ended what it wrote survives a crash. Pause, quit and
// destruction commit too. Main thread only.
//
// The game reaches the store opened for this run through PlayerPrefs (static functions) or
// SavedState::Current().
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/store/SaveDatabase.h"
#include "engine/store/SavedValue.h"

namespace wm {

class SavedState : public EngineSystem {
public:
    SystemSlot slot() const override { return SystemSlot::SavedState; }
    // Opens (or creates) the save file at `path`, folders included. A file that cannot be used is
    // logged and the store runs from memory only; a corrupt one is moved aside first.
    explicit SavedState(const std::string& path);
    // Commits what is pending and closes the file. Destroy before the engine it is attached to.
    ~SavedState() override;
    SavedState(const SavedState&) = delete;
    SavedState& operator=(const SavedState&) = delete;

    // The store of this run: the last one constructed and not yet destroyed, or null.
    static SavedState* Current();
    // "$XDG_DATA_HOME/wendlemark/save.db", else "$HOME/.local/share/wendlemark/save.db".
    static std::string DefaultPath();
    // The path given with --save, or DefaultPath() when that option is empty.
    static std::string ResolvePath(std::string_view saveOption);

    // Commits at the end of every frame of `engine`, and when it pauses or quits.
    void Attach(Engine& engine);
    void Detach();

    // A key holding another type, or a value the file could not read, gives the default and one
    // warning per key.
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0);
    float GetFloat(std::string_view key, float defaultValue = 0.0f);
    std::string GetString(std::string_view key, std::string_view defaultValue = {});
    // A write replaces the key's value and type. A NaN float is refused with an error.
    void SetInt(std::string_view key, std::int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes every pending change in one transaction now. False when it failed: the changes stay
    // pending (and readable) and the next commit tries again.
    bool Commit();

    // Folds the save file's journal into the file and waits for it; the file alone then holds every
    // commit. For tools and tests: a running game leaves it to the background checkpoints.
    bool FoldInJournal() { return database_.FoldInJournal(); }

    bool isPersistent() const { return database_.isOpen(); }
    // Why the file is not used (none when it is), and a line saying so that names it.
    SaveDatabase::Problem problem() const { return database_.problem(); }
    const std::string& problemText() const { return database_.problemText(); }
    const std::string& path() const { return database_.path(); }
    // Keys written or deleted since the last successful commit.
    int pendingCount() const { return int(dirty_.size()) + (clearPending_ ? 1 : 0); }
    std::int64_t commitCount() const { return commits_; }
    std::int64_t failedCommitCount() const { return failures_; }
    // Commits that failed in a row since the last one that worked; 0 while saving works.
    int failingCommits() const { return failStreak_; }

    // Frame hooks.
    // A frame's commit; the frame's seconds of play pace the journal's checkpoints.
    void EndOfFrame(Engine& engine) override;
    void OnPause(Engine&, bool paused) override;
    void OnQuit(Engine&) override { Commit(); }

private:
    struct Entry {
        SavedValue value;
        bool deleted = false;  // kept until the delete is committed
        bool dirty = false;
        bool warned = false;
    };
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    using Map = std::unordered_map<std::string, Entry, KeyHash, std::equal_to<>>;

    template <class T>
    const T* Read(std::string_view key, const char* kind);
    Entry& Write(std::string_view key);
    void MarkDirty(Map::value_type& item);
    void Settle();
    void ReportFailure();

    SaveDatabase database_;
    Map values_;
    // Map nodes never move, so pending keys are kept as pointers to them.
    std::vector<Map::value_type*> dirty_;
    std::vector<SaveChange> changes_;
    bool clearPending_ = false;
    Engine* engine_ = nullptr;
    std::int64_t commits_ = 0;
    std::int64_t failures_ = 0;
    int failStreak_ = 0;
};

}  // namespace wm
