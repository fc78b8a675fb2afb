// LoadingHelp: the blocking whole-file read behind the tables, their folder, a cache of resource
// packs read from the persistent-data folder, and a recursive folder copy.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/AssetBundle.h"
#include "engine/core/Component.h"

namespace wm {

class LoadingHelp : public Component {
    WM_COMPONENT(LoadingHelp)
public:
    // Packs read so far, by name; they live as long as this object.
    std::unordered_map<std::string, std::shared_ptr<AssetBundle>> bundles;

    // The folder of the table files: the streaming-assets folder followed by "/bin/". Formed on
    // first use and again only when the streaming-assets folder is set to another one.
    static const std::string& binFile();

    // The whole file at `file` + `name` (joined as they are: `file` ends with its "/"), read at
    // once on the calling thread. Nothing when it is missing or unreadable; then `error`, when
    // given, says why ("No such file or directory"). Logs nothing: the caller knows what the
    // file is for.
    static std::optional<std::vector<std::uint8_t>> LoadBytes(std::string_view file, std::string_view name,
                                                              std::string* error = nullptr);

    // The template `littleName` of the pack `bundleName`, read from GetPersistentPath() +
    // bundleName (joined as they are, so a name is passed as "/ui.pack") the first time only.
    // Null, with an error in the log, when the pack or the template cannot be had; a pack that
    // could not be read is tried again on the next call.
    std::shared_ptr<const Node> LoadBundleInPersistent(const std::string& bundleName, const std::string& littleName);
    // Unloads a cached pack; templates already taken from it stay alive. The entry stays, and a
    // later LoadBundleInPersistent reads the pack again.
    void BundleUnload(const std::string& bundleName);

    // Copies the folder tree `srcPath` into `destPath` (created when missing), overwriting files
    // of the same name. False, with the reason in the log, when any part of it failed.
    static bool CopyDirectory(const std::string& srcPath, const std::string& destPath);

    // The streaming-assets folder.
    static std::string GetStreammingAssetsFile();
};

}  // namespace wm
