// Saved state: the in-memory map, typed reads and writes, and the per-frame commit.
#include "engine/store/SavedState.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/core/Log.h"

namespace wm {
namespace {

// Open stores in order of construction; the newest is the current one.
std::vector<SavedState*>& Live() {
    // The list is built on the first call, so it exists before a store's constructor adds itself.
    static std::vector<SavedState*> live;
    return live;
}

// Powers of ten: a store that keeps failing reports at attempts 1, 10, 100... instead of every frame.
bool WorthReporting(int attempt) {
    while (attempt % 10 == 0) attempt /= 10;
    // Attempt 100 is divided to 10 and then to 1 and is reported; 20 ends at 2 and is not. The
    // count must start at 1, because 0 would never leave the loop.
    return attempt == 1;
}

}  // namespace

SavedState::SavedState(const std::string& path) {
    // Listed before the file is opened, so a store whose file is refused still becomes the current
    // one and serves values from memory.
    Live().push_back(this);
    if (!database_.Open(path)) return;
    // Rows go into the map without passing through Write(), so loading queues nothing for the next
    // commit. If reading stops early, the rows already delivered stay.
    database_.Load(
        [this](std::string key, SavedValue value) { values_.emplace(std::move(key), Entry{std::move(value)}); });
    Log::Info("SavedState: {} keys from '{}'", values_.size(), path);
}

SavedState::~SavedState() {
    Commit();
    Detach();
    // Removed by value, not from the back, so stores may be destroyed in another order than they
    // were made.
    std::erase(Live(), this);
}

void SavedState::EndOfFrame(Engine& engine) {
    Commit();
    database_.NotePlayed(double(engine.time.unscaledDeltaTime));
}

SavedState* SavedState::Current() { return Live().empty() ? nullptr : Live().back(); }

std::string SavedState::DefaultPath() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // The XDG rules ignore a relative folder.
    if (xdg && xdg[0] == '/') return std::string(xdg) + "/wendlemark/save.db";
    const char* home = std::getenv("HOME");
    if (home && home[0]) return std::string(home) + "/.local/share/wendlemark/save.db";
    Log::Warning("SavedState: neither XDG_DATA_HOME nor HOME is set; saving under the working folder");
    return "wendlemark/save.db";
}

std::string SavedState::ResolvePath(std::string_view saveOption) {
    return saveOption.empty() ? DefaultPath() : std::string(saveOption);
}

void SavedState::Attach(Engine& engine) {
    Detach();
    engine_ = &engine;
    engine.AddSystem(this);
}

void SavedState::Detach() {
    if (engine_) engine_->RemoveSystem(this);
    engine_ = nullptr;
}

// Gives null for a missing or deleted key and for one of another type. Nothing is converted: an
// int 3 read as float gives the default. The pointer leads into the map, so the getters copy from
// it at once.
template <class T>
const T* SavedState::Read(std::string_view key, const char* kind) {
    auto it = values_.find(key);
    if (it == values_.end() || it->second.deleted) return nullptr;
    Entry& entry = it->second;
    if (auto* value = std::get_if<T>(&entry.value)) return value;
    if (!entry.warned) {
        entry.warned = true;
        Log::Warning("SavedState: '{}' holds {}, not {}; reading the default", key, SavedValueKind(entry.value), kind);
    }
    return nullptr;
}

std::int32_t SavedState::GetInt(std::string_view key, std::int32_t defaultValue) {
    const auto* value = Read<std::int32_t>(key, "int");
    return value ? *value : defaultValue;
}

float SavedState::GetFloat(std::string_view key, float defaultValue) {
    const auto* value = Read<float>(key, "float");
    return value ? *value : defaultValue;
}

std::string SavedState::GetString(std::string_view key, std::string_view defaultValue) {
    const auto* value = Read<std::string>(key, "text");
    return value ? *value : std::string(defaultValue);
}

// Makes or revives the entry and queues it before the caller assigns the value; that works because
// Commit() reads the value later, through the queued pointer.
SavedState::Entry& SavedState::Write(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) it = values_.emplace(std::string(key), Entry{}).first;
    it->second.deleted = false;
    MarkDirty(*it);
    return it->second;
}

// The flag keeps an item in dirty_ once, so three sets of a key in one frame become one row with
// the last value. The queue holds pointers into the map: an item must not be erased while it is
// still queued.
void SavedState::MarkDirty(Map::value_type& item) {
    if (item.second.dirty) return;
    item.second.dirty = true;
    dirty_.push_back(&item);
}

void SavedState::SetInt(std::string_view key, std::int32_t value) {
    auto it = values_.find(key);
    // Rewriting an unchanged value (the periodic money save) costs no commit.
    if (it != values_.end() && !it->second.deleted)
        if (auto* same = std::get_if<std::int32_t>(&it->second.value); same && *same == value) return;
    Write(key).value = value;
}

void SavedState::SetFloat(std::string_view key, float value) {
    // SQLite stores NaN as NULL, which Decode() would reject as a float on the next load.
    if (std::isnan(value)) {
        Log::Error("SavedState: SetFloat('{}') got NaN; expected a number, the old value stays", key);
        return;
    }
    auto it = values_.find(key);
    // Compares bits, so a change from 0.0 to -0.0 is still saved although the two are equal as
    // numbers.
    if (it != values_.end() && !it->second.deleted)
        if (auto* same = std::get_if<float>(&it->second.value); same && std::memcmp(same, &value, sizeof value) == 0)
            return;
    Write(key).value = value;
}

void SavedState::SetString(std::string_view key, std::string_view value) {
    auto it = values_.find(key);
    if (it != values_.end() && !it->second.deleted)
        if (auto* same = std::get_if<std::string>(&it->second.value); same && *same == value) return;
    Entry& entry = Write(key);
    if (auto* text = std::get_if<std::string>(&entry.value))
        text->assign(value);  // keeps the text's buffer
    else
        entry.value.emplace<std::string>(value);
}

bool SavedState::HasKey(std::string_view key) const {
    auto it = values_.find(key);
    return it != values_.end() && !it->second.deleted;
}

// The entry stays in the map, marked deleted, until a commit has removed its row. Setting the key
// again before then revives the same entry, and the commit writes the new value instead.
void SavedState::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end() || it->second.deleted) return;
    it->second.deleted = true;
    it->second.warned = false;
    it->second.value = std::monostate{};
    MarkDirty(*it);
}

void SavedState::DeleteAll() {
    values_.clear();
    // These pointers led into the map just emptied. Values set after this are queued anew and
    // written after the rows are cleared, in the same transaction.
    dirty_.clear();
    clearPending_ = true;
}

bool SavedState::Commit() {
    if (dirty_.empty() && !clearPending_) return true;
    if (!database_.isOpen()) {
        Settle();  // nowhere to write; the error was logged at open
        return false;
    }
    changes_.clear();
    // The changes only point at keys and values in the map, so the map must stay unaltered until
    // the write returns.
    for (auto* item : dirty_) changes_.push_back({item->first, item->second.deleted ? nullptr : &item->second.value});
    // On failure the queue and the pending clear are kept, so the next commit sends them again
    // together with newer changes.
    if (!database_.Write(clearPending_, changes_)) {
        ReportFailure();
        return false;
    }
    Settle();
    ++commits_;
    if (failStreak_ > 0) {
        Log::Info("SavedState: committed to '{}' again after {} failed attempts", path(), failStreak_);
        failStreak_ = 0;
    }
    return true;
}

// Erasing a deleted entry leaves its pointer in dirty_ dangling, so the queue is emptied before
// anything else can use it.
void SavedState::Settle() {
    for (auto* item : dirty_) {
        if (item->second.deleted)
            values_.erase(values_.find(item->first));
        else
            item->second.dirty = false;
    }
    dirty_.clear();
    clearPending_ = false;
}

void SavedState::ReportFailure() {
    ++failures_;
    // Raised before the test below, which needs at least 1; a successful commit sets it back to 0,
    // so a new run of failures is reported from its first attempt.
    ++failStreak_;
    if (!WorthReporting(failStreak_)) return;
    Log::Error(
        "SavedState: commit of {} changes to '{}' failed ({}); kept in memory, retrying next frame "
        "(attempt {})",
        pendingCount(), path(), database_.lastError(), failStreak_);
}

void SavedState::OnPause(Engine&, bool paused) {
    if (!paused) return;
    // The app may be killed in the background without another frame.
    Commit();
    // Asked for after the commit, so the changes just written to the journal can be folded in too.
    database_.CheckpointSoon();
}

}  // namespace wm
