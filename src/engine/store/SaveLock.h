// SaveLock: one game per save file: an exclusive lock on "<save>.lock", held while the file is
// open and released by the system when the process ends, however it ends (kill -9 included).
#pragma once

#include <string>

namespace wm {

class SaveLock {
public:
    enum class Outcome { Held, Taken, Failed };

    SaveLock() = default;
    ~SaveLock() { Release(); }
    SaveLock(const SaveLock&) = delete;
    SaveLock& operator=(const SaveLock&) = delete;

    // Takes the lock of the save at `savePath` without waiting. Taken: another process holds it;
    // Failed: the lock file cannot be made (error() says why).
    Outcome Acquire(const std::string& savePath);
    void Release();
    bool held() const { return fd_ >= 0; }
    const std::string& error() const { return error_; }
    // The errno of the last failure.
    int errorNumber() const { return errno_; }

private:
    int fd_ = -1;
    std::string error_;
    int errno_ = 0;
};

}  // namespace wm
