// Resources: every asset by path ("Building/3/2", "UI/Icon/question", "Sound/coin").
//
// Asset providers register assets at start-up: node templates for models and prefabs (an owned,
// detached Node tree to Instantiate), Sprites, AudioClips, TextAssets, or any other type. Game code
// loads them with their type:
//
//   auto prefab = Resources::Load<Node>("Building/" + std::to_string(id) + "/" + std::to_string(model));
//   if (prefab) scene.Instantiate(*prefab);
//
// An unknown path, or an asset of another type, is an error in the log and a miss: Load returns
// null, the miss counter rises and the miss listener hears of it, so tests can fail on any miss.
// Registered assets are immutable and shared. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/Node.h"

namespace wm {

class Resources {
public:
    // Paths are names joined by '/', with no leading, trailing or doubled '/'. Registering a path
    // again replaces its asset (with a warning). A bad path or a null asset is logged and ignored.
    template <class T>
    static void Register(std::string path, std::shared_ptr<T> asset) {
        using U = std::remove_const_t<T>;
        if constexpr (std::is_same_v<U, Node>)
            if (!IsDetachedTemplate(path, asset.get())) return;
        Add(std::move(path), typeid(U), std::static_pointer_cast<const void>(std::shared_ptr<const U>(asset)));
    }
    // A model or prefab: the registry owns the detached tree.
    static void Register(std::string path, std::unique_ptr<Node> templ) {
        Register(std::move(path), std::shared_ptr<const Node>(std::move(templ)));
    }

    // The asset at `path` if it has type T; otherwise null and a miss.
    template <class T>
    static std::shared_ptr<const T> Load(std::string_view path) {
        return std::static_pointer_cast<const T>(Find(path, typeid(std::remove_const_t<T>)));
    }
    // Whether anything is registered at `path`; asking is never a miss.
    static bool Exists(std::string_view path);
    // Every registered path that starts with `prefix`, sorted ("UI/Icon/" lists that folder).
    static std::vector<std::string> Paths(std::string_view prefix = {});
    static int count();
    static bool Unregister(std::string_view path);
    static void Clear();

    // Misses since start (or the last ResetMisses). The listener gets the path and the log line.
    using MissListener = std::function<void(std::string_view path, std::string_view message)>;
    static void SetMissListener(MissListener listener);
    static std::int64_t missCount();
    static void ResetMisses();

private:
    static bool IsDetachedTemplate(std::string_view path, const Node* templ);
    static void Add(std::string path, std::type_index type, std::shared_ptr<const void> asset);
    static std::shared_ptr<const void> Find(std::string_view path, std::type_index type);
    static void Miss(std::string_view path, const std::string& message);
};

}  // namespace wm
