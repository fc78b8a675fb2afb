// PlayerPrefs: forwards to the saved state of this run.
#include "engine/store/PlayerPrefs.h"

#include "engine/core/Log.h"
#include "engine/store/SavedState.h"

namespace wm {
namespace {

// Routes each preference call to whatever saved state is current at that moment, with Store as the
// single gate. The pointer is fetched anew per call and not kept, so opening or closing a store
// takes effect on the next call. The flag that limits the error to one report is shared by all
// operations and never reset, so the log names only the first call that found no store.
SavedState* Store(std::string_view operation, std::string_view key) {
    SavedState* store = SavedState::Current();
    static bool reported = false;
    if (!store && !reported) {
        reported = true;
        Log::Error("PlayerPrefs::{}('{}'): no saved state is open; expected one for this run", operation, key);
    }
    return store;
}

}  // namespace

std::int32_t PlayerPrefs::GetInt(std::string_view key, std::int32_t defaultValue) {
    auto* store = Store("GetInt", key);
    return store ? store->GetInt(key, defaultValue) : defaultValue;
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    auto* store = Store("GetFloat", key);
    return store ? store->GetFloat(key, defaultValue) : defaultValue;
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    auto* store = Store("GetString", key);
    // The default is copied into an owned string, so the result does not depend on the caller's
    // view staying alive.
    return store ? store->GetString(key, defaultValue) : std::string(defaultValue);
}

void PlayerPrefs::SetInt(std::string_view key, std::int32_t value) {
    if (auto* store = Store("SetInt", key)) store->SetInt(key, value);
}

void PlayerPrefs::SetFloat(std::string_view key, float value) {
    if (auto* store = Store("SetFloat", key)) store->SetFloat(key, value);
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    if (auto* store = Store("SetString", key)) store->SetString(key, value);
}

bool PlayerPrefs::HasKey(std::string_view key) {
    auto* store = Store("HasKey", key);
    // Without a store every key counts as absent, which agrees with the getters giving their
    // defaults.
    return store && store->HasKey(key);
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    if (auto* store = Store("DeleteKey", key)) store->DeleteKey(key);
}

void PlayerPrefs::DeleteAll() {
    // There is no single key here; the empty one only fills the place in the log message.
    if (auto* store = Store("DeleteAll", "")) store->DeleteAll();
}

void PlayerPrefs::Save() {
    // Changes go through the same store as the setters, so with none open there is nothing to
    // commit.
    if (auto* store = Store("Save", "")) store->Commit();
}

}  // namespace wm
