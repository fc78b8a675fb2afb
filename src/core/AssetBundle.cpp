// Reading and writing resource pack files.
#include "core/AssetBundle.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <optional>

#include "engine/core/Log.h"
#include "engine/resources/StreamingAssets.h"

namespace wm {
namespace {

constexpr char kMagic[4] = {'W', 'M', 'P', 'K'};
constexpr std::uint32_t kVersion = 1;
// Deeper trees than this are taken as damage, not content.
constexpr int kMaxDepth = 64;

static_assert(std::endian::native == std::endian::little, "pack files are read in place as little-endian");

// A cursor over borrowed bytes, so the buffer must outlive the reader. Both ways of moving `at_`
// first compare the wanted size with `left()`, which keeps `at_` at or before the end and stops
// the subtraction in `left()` from wrapping. A failed read returns false and isn't rewound, so
// callers give up at the first false.
class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    bool Raw(void* out, std::size_t n) {
        if (left() < n) return false;
        std::memcpy(out, bytes_.data() + at_, n);
        at_ += n;
        return true;
    }
    bool U8(std::uint8_t& out) { return Raw(&out, 1); }
    bool U32(std::uint32_t& out) { return Raw(&out, 4); }
    bool F32(float& out) { return Raw(&out, 4); }
    bool Text(std::string& out) {
        std::uint32_t size = 0;
        // The size is tested against the bytes that remain before anything is allocated, so a
        // damaged size field of several billion fails here instead of asking for that much memory.
        if (!U32(size) || size > left()) return false;
        out.assign(reinterpret_cast<const char*>(bytes_.data() + at_), size);
        at_ += size;
        return true;
    }
    std::size_t left() const { return bytes_.size() - at_; }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
};

class ByteWriter {
public:
    void U8(std::uint8_t v) { Raw(&v, 1); }
    void U32(std::uint32_t v) { Raw(&v, 4); }
    void F32(float v) { Raw(&v, 4); }
    void Text(std::string_view text) {
        U32(std::uint32_t(text.size()));
        Raw(text.data(), text.size());
    }
    void Raw(const void* data, std::size_t n) {
        // An empty text may come with a null data pointer, which memcpy must not be given even for
        // zero bytes.
        if (n == 0) return;
        const std::size_t at = bytes.size();
        bytes.resize(at + n);
        std::memcpy(bytes.data() + at, data, n);
    }
    std::vector<std::uint8_t> bytes;
};

// Writes a node before its children, depth first. The field order has to match `ReadNode` exactly,
// because the format has no tags to resynchronise on; a change here needs the same change there
// and a new `kVersion`.
void WriteNode(ByteWriter& out, const Node& node) {
    out.Text(node.name());
    out.U8(node.activeSelf() ? 1 : 0);
    for (int i = 0; i < 3; ++i) out.F32(node.localPosition()[i]);
    // The components are named one by one so the file order stays x, y, z, w however glm stores or
    // constructs a quaternion.
    const glm::quat& r = node.localRotation();
    for (float v : {r.x, r.y, r.z, r.w}) out.F32(v);
    for (int i = 0; i < 3; ++i) out.F32(node.localScale()[i]);
    out.U32(std::uint32_t(node.childCount()));
    for (const auto& child : node.children()) WriteNode(out, *child);
}

// Rebuilds one node and, by recursion, its subtree. Any failure returns null, and the half-built
// branch is freed as the unique pointers unwind. The root comes in at depth 0, so depths 0 to 63
// are accepted and a tree may be 64 levels deep at most.
std::unique_ptr<Node> ReadNode(ByteReader& in, int depth) {
    std::string name;
    std::uint8_t active = 0;
    glm::vec3 position, scale;
    glm::quat rotation;
    std::uint32_t children = 0;
    // Once `ok` turns false the later reads are skipped. The depth test comes first, so a node
    // that is too deep consumes nothing, and a flag byte other than 0 or 1 counts as damage.
    bool ok = depth < kMaxDepth && in.Text(name) && in.U8(active) && active <= 1;
    for (int i = 0; ok && i < 3; ++i) ok = in.F32(position[i]);
    for (float* v : {&rotation.x, &rotation.y, &rotation.z, &rotation.w}) ok = ok && in.F32(*v);
    for (int i = 0; ok && i < 3; ++i) ok = in.F32(scale[i]);
    // Each child needs at least its name's size field; a bigger count is damage.
    ok = ok && in.U32(children) && children <= in.left() / 4;
    // The vectors and the quaternion may still be unset at this point after a failed read, so
    // nothing below may use them before this check.
    if (!ok) return nullptr;
    auto node = std::make_unique<Node>(std::move(name));
    node->SetActive(active == 1);
    node->SetLocalPosition(position);
    node->SetLocalRotation(rotation);
    node->SetLocalScale(scale);
    for (std::uint32_t i = 0; i < children; ++i) {
        auto child = ReadNode(in, depth + 1);
        if (!child) return nullptr;
        node->AddChild(std::move(child));
    }
    return node;
}

}  // namespace

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::string& path) {
    auto bytes = StreamingAssets::ReadAllBytes(path);
    if (!bytes) return nullptr;  // the read has logged why
    return LoadFromMemory(*bytes, path);
}

// Names and trees are copied out of `bytes`, so the caller may free the buffer once this returns.
// Loading is all or nothing: one bad template discards the whole bundle.
std::shared_ptr<AssetBundle> AssetBundle::LoadFromMemory(std::span<const std::uint8_t> bytes, const std::string& path) {
    ByteReader in(bytes);
    char magic[4] = {};
    std::uint32_t version = 0, count = 0;
    bool ok = in.Raw(magic, 4);
    if (!ok || std::memcmp(magic, kMagic, 4) != 0) {
        Log::Error("AssetBundle: '{}' is not a resource pack (no WMPK header)", path);
        return nullptr;
    }
    // If the data ends right after the magic, `version` is still 0 and the message reports version
    // 0.
    if (!in.U32(version) || version != kVersion) {
        Log::Error("AssetBundle: '{}' has pack version {}; this game reads version {}", path, version, kVersion);
        return nullptr;
    }
    auto bundle = std::make_shared<AssetBundle>();
    bundle->path_ = path;
    ok = in.U32(count);
    for (std::uint32_t i = 0; ok && i < count; ++i) {
        std::string name;
        ok = in.Text(name);
        std::unique_ptr<Node> tree = ok ? ReadNode(in, 0) : nullptr;
        ok = tree != nullptr;
        // A repeated name replaces the earlier tree, so the map can end up smaller than `count`
        // without an error.
        if (ok) bundle->templates_[std::move(name)] = std::shared_ptr<const Node>(std::move(tree));
    }
    // Bytes after the last template also mean damage, since the count and the contents then
    // disagree. If the third of five trees is broken, the message says 2 of 5, provided the names
    // differ.
    if (!ok || in.left() != 0) {
        Log::Error("AssetBundle: '{}' is damaged ({} of {} templates readable{})", path, bundle->templates_.size(),
                   count, ok ? ", bytes left over" : "");
        return nullptr;
    }
    return bundle;
}

std::vector<std::uint8_t> AssetBundle::Pack(const std::vector<std::pair<std::string, const Node*>>& templates) {
    ByteWriter out;
    out.Raw(kMagic, 4);
    out.U32(kVersion);
    // Null trees are skipped below, so they must not be counted here either. A header saying 3
    // before two records would make the loader run out of bytes and refuse the pack.
    const auto count = std::count_if(templates.begin(), templates.end(), [](const auto& t) { return t.second; });
    out.U32(std::uint32_t(count));
    for (const auto& [name, tree] : templates) {
        if (!tree) {
            Log::Error("AssetBundle::Pack: template '{}' is null; leaving it out", name);
            continue;
        }
        out.Text(name);
        WriteNode(out, *tree);
    }
    // `bytes` is a member of a local, which a plain return would copy; the explicit move hands the
    // buffer over.
    return std::move(out.bytes);
}

// Shares ownership of the stored tree instead of cloning it, and keeps it const because every
// caller gets the same one. The unloaded flag is tested first so the log tells a released pack
// from a wrong name.
std::shared_ptr<const Node> AssetBundle::LoadAsset(std::string_view name) const {
    if (unloaded_) {
        Log::Error("AssetBundle: '{}' was unloaded; cannot load '{}' from it", path_, name);
        return nullptr;
    }
    auto it = templates_.find(std::string(name));
    if (it == templates_.end()) {
        Log::Error("AssetBundle: '{}' holds no template '{}'", path_, name);
        return nullptr;
    }
    return it->second;
}

void AssetBundle::Unload() {
    templates_.clear();
    unloaded_ = true;
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    std::vector<std::string> names;
    for (const auto& [name, tree] : templates_) names.push_back(name);
    // The map's iteration order is unspecified; sorting makes the list repeatable. After `Unload`
    // it is empty.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace wm
