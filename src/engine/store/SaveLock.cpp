// The save file's lock: flock on a file beside it.
#include "engine/store/SaveLock.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace wm {

SaveLock::Outcome SaveLock::Acquire(const std::string& savePath) {
    Release();
    const std::string path = savePath + ".lock";
    int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        errno_ = errno;
        error_ = "cannot make '" + path + "' (" + std::strerror(errno) + ")";
        return Outcome::Failed;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int why = errno;
        errno_ = why;
        close(fd);
        if (why == EWOULDBLOCK) {
            error_ = "another game is playing this save";
            return Outcome::Taken;
        }
        error_ = "cannot lock '" + path + "' (" + std::strerror(why) + ")";
        return Outcome::Failed;
    }
    fd_ = fd;
    error_.clear();
    return Outcome::Held;
}

void SaveLock::Release() {
    if (fd_ < 0) return;
    close(fd_);  // closing drops the lock; the file stays for the next start
    fd_ = -1;
}

}  // namespace wm
