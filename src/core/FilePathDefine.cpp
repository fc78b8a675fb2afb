// Paths and URLs of the streaming-assets and persistent-data folders.
#include "core/FilePathDefine.h"

#include <filesystem>

#include "engine/resources/StreamingAssets.h"
#include "engine/store/SavedState.h"

namespace wm {

// Works out both folders afresh on each call, from the current streaming-assets setting and the
// current save, so a change of either shows at once.
std::string FilePathDefine::GetStreamingPath() { return StreamingAssets::folder(); }

std::string FilePathDefine::GetPersistentPath() {
    const SavedState* save = SavedState::Current();
    const std::string file = save && !save->path().empty() ? save->path() : SavedState::DefaultPath();
    // Made absolute first, since a bare name like "game.sav" has an empty parent path.
    return std::filesystem::absolute(file).parent_path().string();
}

std::string FilePathDefine::GetStreamingUrl() { return GetStreamingPath(); }

std::string FilePathDefine::GetPersistentUrl() { return "file://" + GetPersistentPath(); }

}  // namespace wm
