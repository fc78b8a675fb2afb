// The streaming-assets folder and whole-file reads.
#include "engine/resources/StreamingAssets.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Log.h"

namespace wm {
namespace {

// Resolves file names against one process-wide folder setting and reads whole files through POSIX
// calls. ReadAllBytes gets its path from PathOf, sizes the buffer from the open descriptor and
// lets ReadAll fill it. A changed folder affects only later calls.
std::string& Folder() {
    static std::string folder = "assets";
    return folder;
}

bool ReadAll(int fd, std::vector<std::uint8_t>& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        // One read may deliver fewer bytes than asked for, so the loop continues from where the
        // last one ended.
        ssize_t n = read(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        // Zero means the file ended before the size measured by fstat; a partial buffer is never
        // reported as success.
        if (n <= 0) return false;
        done += std::size_t(n);
    }
    return true;
}

}  // namespace

// Trailing slashes go so that PathOf can add its own: "data//" becomes "data", while a lone "/" is
// kept.
void StreamingAssets::SetFolder(std::string folder) {
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    if (folder.empty()) {
        Log::Error("StreamingAssets: empty folder; expected the path given with --assets, keeping '{}'", Folder());
        return;
    }
    Folder() = std::move(folder);
}

const std::string& StreamingAssets::folder() { return Folder(); }

std::string StreamingAssets::PathOf(std::string_view relative) {
    if (relative.starts_with('/')) return std::string(relative);
    return Folder() + "/" + std::string(relative);
}

std::optional<std::vector<std::uint8_t>> StreamingAssets::ReadAllBytes(std::string_view relativeOrAbsolute) {
    std::string path = PathOf(relativeOrAbsolute);
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        Log::Error("StreamingAssets: cannot read '{}': {}", path, std::strerror(errno));
        return std::nullopt;
    }
    struct stat info {};
    std::optional<std::vector<std::uint8_t>> result;
    // Opening a directory read-only succeeds on POSIX, so the type is checked on the descriptor.
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        Log::Error("StreamingAssets: cannot read '{}': not a regular file", path);
    } else {
        // An empty file gives an empty vector, which callers can tell from nullopt.
        std::vector<std::uint8_t> bytes(std::size_t(info.st_size));
        // End of file does not set errno, so a stale value must not pass for the reason.
        errno = 0;
        if (ReadAll(fd, bytes))
            result = std::move(bytes);
        else
            Log::Error("StreamingAssets: reading '{}' failed: {}", path, errno ? std::strerror(errno) : "file shrank");
    }
    close(fd);
    return result;
}

}  // namespace wm
