// FilePathDefine: where the game's read-only files and its writable files live, as paths and URLs.
#pragma once

#include <string>

namespace wm {

class FilePathDefine {
public:
    // The streaming-assets folder (set from --assets), "/work/build/assets".
    static std::string GetStreamingPath();
    // The writable folder that survives restarts: the folder of this run's save file (--save),
    // else the per-user one, "$XDG_DATA_HOME/wendlemark". No trailing "/".
    static std::string GetPersistentPath();
    // The streaming-assets folder as it is; readers take plain paths, so no scheme is added.
    static std::string GetStreamingUrl();
    // "file://" + GetPersistentPath().
    static std::string GetPersistentUrl();
};

}  // namespace wm
