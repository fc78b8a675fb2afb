// FileRotation: keeps a growing text file (the log, analytics) to a size: past the limit the
// file becomes "<file>.1", the older ones move up to "<file>.<keep>" and the oldest is dropped.
#pragma once

#include <cstdint>
#include <string>

namespace wm {

struct FileRotation {
    // Bytes a file may reach before it is rotated; normal 1 MB.
    std::int64_t limitBytes = 1 << 20;
    // Older files kept beside it; normal 3.
    int keep = 3;

    // Whether a file holding `bytes` should be rotated before the next line is appended.
    bool Due(std::int64_t bytes) const { return limitBytes > 0 && bytes >= limitBytes; }
    // Moves `path` to "<path>.1" (and the older ones up); the caller then starts a new file.
    // False when the move failed; the caller then goes on appending.
    bool Rotate(const std::string& path) const;
    // The size of the file at `path`, 0 when it does not exist.
    static std::int64_t SizeOf(const std::string& path);
};

}  // namespace wm
