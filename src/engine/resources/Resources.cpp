// The resource registry: typed slots by path, misses and their listener.
#include "engine/resources/Resources.h"

#include <cstdlib>
#include <cxxabi.h>
#include <map>

#include "engine/core/Log.h"

namespace wm {
namespace {

// Keeps assets in one process-wide sorted map from path to a type-erased pointer plus the type it
// was registered under, and gives them back only to callers who ask for that same type.
// Registration passes the checks in Add before it touches the map. Lookups go through Find, which
// sends both kinds of failure to Miss for counting, logging and the listener. No lock guards this
// state.
struct Entry {
    std::type_index type;
    std::shared_ptr<const void> asset;
};

struct Registry {
    // The transparent comparator lets find and lower_bound take a string_view without building a
    // std::string for each lookup.
    std::map<std::string, Entry, std::less<>> entries;
    Resources::MissListener listener;
    std::int64_t misses = 0;
};

Registry& State() {
    // Built on first use, so a provider that registers during static initialisation still finds a
    // constructed map.
    static Registry registry;
    return registry;
}

// "wm::AudioClip" -> "AudioClip": type names as the game's code spells them.
std::string TypeName(std::type_index type) {
    int status = 0;
    // The demangler allocates with malloc, hence the free below; on failure it gives null and the
    // mangled name is used instead.
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    if (name.starts_with("wm::")) name.erase(0, 4);
    return name;
}

bool IsGoodPath(std::string_view path) {
    return !path.empty() && path.front() != '/' && path.back() != '/' && path.find("//") == std::string_view::npos &&
           path.find('\\') == std::string_view::npos;
}

}  // namespace

bool Resources::IsDetachedTemplate(std::string_view path, const Node* templ) {
    // Null passes here so that Add can report it as a null asset.
    if (!templ || (!templ->parent() && !templ->scene())) return true;
    Log::Error("Resources: template '{}' for '{}' is in a scene; expected a detached node tree", templ->name(), path);
    return false;
}

void Resources::Add(std::string path, std::type_index type, std::shared_ptr<const void> asset) {
    if (!IsGoodPath(path)) {
        Log::Error("Resources: bad path '{}'; expected names joined by '/', like 'UI/Icon/question'", path);
        return;
    }
    if (!asset) {
        Log::Error("Resources: null {} registered at '{}'; expected an asset", TypeName(type), path);
        return;
    }
    auto& entries = State().entries;
    auto it = entries.find(path);
    if (it != entries.end()) {
        // Logged before the assignment, while the entry still holds the old type. Callers that
        // loaded the old asset keep it alive through their own pointer.
        Log::Warning("Resources: '{}' registered twice; the {} replaces the {}", path, TypeName(type),
                     TypeName(it->second.type));
        it->second = Entry{type, std::move(asset)};
        return;
    }
    entries.emplace(std::move(path), Entry{type, std::move(asset)});
}

std::shared_ptr<const void> Resources::Find(std::string_view path, std::type_index type) {
    auto& entries = State().entries;
    auto it = entries.find(path);
    if (it == entries.end()) {
        Miss(path, fmt::format("Resources: no asset at '{}'", path));
        return nullptr;
    }
    // The match is exact: an asset registered under a derived type is not found under its base.
    // Load's cast back from void relies on this.
    if (it->second.type != type) {
        Miss(path, fmt::format("Resources: '{}' holds an asset of type {}; expected {}", path,
                               TypeName(it->second.type), TypeName(type)));
        return nullptr;
    }
    return it->second.asset;
}

void Resources::Miss(std::string_view path, const std::string& message) {
    auto& state = State();
    // Counted before the listener runs, so a listener that reads missCount sees this miss
    // included.
    ++state.misses;
    Log::Error("{}", message);
    if (state.listener) state.listener(path, message);
}

bool Resources::Exists(std::string_view path) {
    auto& entries = State().entries;
    return entries.find(path) != entries.end();
}

std::vector<std::string> Resources::Paths(std::string_view prefix) {
    std::vector<std::string> paths;
    auto& entries = State().entries;
    // Sorted keys put all paths with one prefix side by side, so the walk starts at the first and
    // stops at the first mismatch. An empty prefix lists everything.
    for (auto it = entries.lower_bound(prefix); it != entries.end() && it->first.starts_with(prefix); ++it)
        paths.push_back(it->first);
    return paths;
}

int Resources::count() { return int(State().entries.size()); }

bool Resources::Unregister(std::string_view path) {
    auto& entries = State().entries;
    auto it = entries.find(path);
    if (it == entries.end()) return false;
    entries.erase(it);
    return true;
}

// Drops the assets only; the miss count and the listener stay.
void Resources::Clear() { State().entries.clear(); }

void Resources::SetMissListener(MissListener listener) { State().listener = std::move(listener); }

std::int64_t Resources::missCount() { return State().misses; }

void Resources::ResetMisses() { State().misses = 0; }

}  // namespace wm
