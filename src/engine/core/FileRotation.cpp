// Rotation of the log and analytics files.
#include "engine/core/FileRotation.h"

#include <filesystem>
#include <system_error>

namespace wm {

namespace fs = std::filesystem;

// With keep at 3, .3 is removed, .2 becomes .3, .1 becomes .2, then the live file becomes .1.
// Working from the oldest down keeps a rename from overwriting a file not yet moved.
bool FileRotation::Rotate(const std::string& path) const {
    std::error_code ec;
    const int kept = keep > 0 ? keep : 1;
    fs::remove(path + "." + std::to_string(kept), ec);
    for (int n = kept - 1; n >= 1; --n) {
        const std::string older = path + "." + std::to_string(n);
        if (fs::exists(older, ec)) fs::rename(older, path + "." + std::to_string(n + 1), ec);
    }
    fs::rename(path, path + ".1", ec);
    // Each call resets ec, so only the last rename counts.
    return !ec;
}

std::int64_t FileRotation::SizeOf(const std::string& path) {
    std::error_code ec;
    auto size = fs::file_size(path, ec);
    return ec ? 0 : std::int64_t(size);
}

}  // namespace wm
