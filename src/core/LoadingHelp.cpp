// Whole-file reads, the resource pack cache and the folder copy.
#include "core/LoadingHelp.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "core/FilePathDefine.h"
#include "engine/core/Log.h"
#include "engine/resources/StreamingAssets.h"

namespace wm {
namespace {

namespace fs = std::filesystem;

// Reads whole files, keeps packs by name and copies folder trees. The file-local helpers do the
// disk work and hand back false with a reason as text; the public methods then decide whether that
// reason is logged or passed to the caller. A pack keeps its entry in `bundles` after it is
// unloaded, so a lookup has to check the pack's state as well as its presence.
bool ReadWhole(const std::string& path, std::vector<std::uint8_t>& bytes, std::string& error) {
    std::error_code ec;
    // On Linux fopen opens a folder for reading without complaint and only the read fails, so
    // folders are turned away here.
    if (fs::is_directory(path, ec)) {
        error = "it is a folder";
        return false;
    }
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        error = std::strerror(errno);
        return false;
    }
    // Reading in pieces needs no file size beforehand: 150,000 bytes arrive as 65,536, 65,536 and
    // 18,928.
    std::uint8_t chunk[64 * 1024];
    std::size_t n = 0;
    while ((n = std::fread(chunk, 1, sizeof chunk, file)) > 0) bytes.insert(bytes.end(), chunk, chunk + n);
    const bool failed = std::ferror(file) != 0;
    // Taken before fclose, which may overwrite errno.
    if (failed) error = std::strerror(errno);
    std::fclose(file);
    return !failed;
}

// Copies one folder level; returns false on the first failure, with `why` set.
bool CopyTree(const fs::path& src, const std::string& dest, std::string& why) {
    std::error_code ec;
    if (!fs::exists(dest, ec) && !fs::create_directories(dest, ec)) {
        why = "cannot create '" + dest + "': " + ec.message();
        return false;
    }
    fs::directory_iterator it(src, ec);
    if (ec) {
        why = "cannot list '" + src.string() + "': " + ec.message();
        return false;
    }
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        // Joined with "/": the one separator every platform we ship on reads.
        const std::string target = dest + "/" + it->path().filename().string();
        if (it->is_directory(ec)) {
            // Goes depth first and stops at the first failure; what was copied by then stays in
            // place.
            if (!CopyTree(it->path(), target, why)) return false;
        } else if (!fs::copy_file(it->path(), target, fs::copy_options::overwrite_existing, ec)) {
            why = "cannot copy '" + it->path().string() + "' to '" + target + "': " + ec.message();
            return false;
        }
    }
    // A failed increment turns the iterator into the end one, so the loop stops as if it were
    // done. Only `ec` tells the two apart.
    if (ec) {
        why = "cannot list '" + src.string() + "': " + ec.message();
        return false;
    }
    return true;
}

}  // namespace

const std::string& LoadingHelp::binFile() {
    static std::string basis;
    static std::string folder;
    if (folder.empty() || basis != StreamingAssets::folder()) {
        basis = StreamingAssets::folder();
        folder = basis + "/bin/";
    }
    // Callers hold a reference to the static text, so it changes under them when the folder is
    // formed again.
    return folder;
}

std::optional<std::vector<std::uint8_t>> LoadingHelp::LoadBytes(std::string_view file, std::string_view name,
                                                                 std::string* error) {
    std::vector<std::uint8_t> bytes;
    std::string why;
    if (!ReadWhole(std::string(file) + std::string(name), bytes, why)) {
        if (error) *error = why;
        return std::nullopt;
    }
    // An empty file gives an empty vector, which is not the same as nothing.
    return bytes;
}

std::shared_ptr<const Node> LoadingHelp::LoadBundleInPersistent(const std::string& bundleName,
                                                                const std::string& littleName) {
    auto it = bundles.find(bundleName);
    if (it == bundles.end() || !it->second || it->second->unloaded()) {
        auto bundle = AssetBundle::LoadFromFile(FilePathDefine::GetPersistentPath() + bundleName);
        if (!bundle) return nullptr;
        // Replaces the entry of an unloaded pack; a plain insert would keep the old one.
        it = bundles.insert_or_assign(bundleName, std::move(bundle)).first;
    }
    return it->second->LoadAsset(littleName);
}

void LoadingHelp::BundleUnload(const std::string& bundleName) {
    auto it = bundles.find(bundleName);
    // Unknown names are passed over in silence.
    if (it != bundles.end() && it->second) it->second->Unload();
}

bool LoadingHelp::CopyDirectory(const std::string& srcPath, const std::string& destPath) {
    std::string why;
    if (CopyTree(srcPath, destPath, why)) return true;
    Log::Error("LoadingHelp::CopyDirectory '{}' -> '{}': {}", srcPath, destPath, why);
    return false;
}

std::string LoadingHelp::GetStreammingAssetsFile() { return StreamingAssets::folder(); }

}  // namespace wm
