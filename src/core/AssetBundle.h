// AssetBundle: a resource pack file of named node templates, read from disk in one go.
//
// File layout (little-endian): "WMPK", u32 version 1, u32 template count, then per template its
// name and its node tree. A node is its name, u8 active flag, position (3 f32), rotation (x, y,
// z, w f32), scale (3 f32), u32 child count and the children. Texts are a u32 byte count and
// UTF-8 bytes. The trees carry shape and placement; the code that instantiates a template adds
// the behaviour it needs.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Node.h"

namespace wm {

class AssetBundle {
public:
    // Reads and checks the whole pack (a relative path is taken under the streaming-assets
    // folder). A missing, unreadable or damaged file is logged with its path and the reason, and
    // gives null.
    static std::shared_ptr<AssetBundle> LoadFromFile(const std::string& path);
    // The same from bytes already in memory; `path` names them in messages.
    static std::shared_ptr<AssetBundle> LoadFromMemory(std::span<const std::uint8_t> bytes, const std::string& path);
    // Packs detached node trees under their names (tools and tests write pack files with it).
    static std::vector<std::uint8_t> Pack(const std::vector<std::pair<std::string, const Node*>>& templates);

    // The template named `name`; null with an error when the pack has none or was unloaded.
    std::shared_ptr<const Node> LoadAsset(std::string_view name) const;
    // Lets go of the pack's templates; those already handed out stay alive with their holders.
    void Unload();
    bool unloaded() const { return unloaded_; }
    const std::string& path() const { return path_; }
    std::vector<std::string> GetAllAssetNames() const;

private:
    std::string path_;
    std::unordered_map<std::string, std::shared_ptr<const Node>> templates_;
    bool unloaded_ = false;
};

}  // namespace wm
