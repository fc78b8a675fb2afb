// LibraryThreads: listing the process's threads and waiting for unjoined ones to end.
#include "engine/app/LibraryThreads.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <sstream>
#include <string>
#include <system_error>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

#include "engine/core/Log.h"

namespace wm {

namespace {

// Field 22 of /proc/self/task/<id>/stat, after the command name in parentheses (which may hold
// spaces); 0 when the thread has just ended. Read with plain calls: a thread that ends while its
// file is read makes the read fail (ESRCH), which a file stream would throw as an exception.
unsigned long long StartTime(int id) {
    const std::string path = "/proc/self/task/" + std::to_string(id) + "/stat";
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return 0;
    char buffer[1024];
    const ssize_t length = ::read(file, buffer, sizeof buffer);
    ::close(file);
    if (length <= 0) return 0;
    const std::string stat(buffer, std::size_t(length));
    const auto close = stat.rfind(')');
    if (close == std::string::npos) return 0;
    std::istringstream fields(stat.substr(close + 1));
    std::string field;
    for (int i = 3; i <= 22 && fields >> field; ++i) {
        if (i == 22) return std::strtoull(field.c_str(), nullptr, 10);
    }
    return 0;
}

}  // namespace

std::vector<LibraryThreads::Thread> LibraryThreads::Alive() {
    std::vector<Thread> threads;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/task", ec)) {
        const std::string name = entry.path().filename().string();
        char* end = nullptr;
        const long id = std::strtol(name.c_str(), &end, 10);
        if (end == name.c_str() || *end != '\0') continue;
        if (const unsigned long long started = StartTime(int(id))) threads.push_back({int(id), started});
    }
    std::sort(threads.begin(), threads.end());
    return threads;
}

void LibraryThreads::Before() {
    before_ = Alive();
    started_.clear();
}

void LibraryThreads::Started() {
    const std::vector<Thread> now = Alive();
    std::vector<Thread> added;
    std::set_difference(now.begin(), now.end(), before_.begin(), before_.end(), std::back_inserter(added));
    // Threads started by an earlier call and noted then stay noted.
    std::vector<Thread> all;
    std::set_union(started_.begin(), started_.end(), added.begin(), added.end(), std::back_inserter(all));
    started_ = std::move(all);
}

std::vector<LibraryThreads::Thread> LibraryThreads::StillAlive() const {
    const std::vector<Thread> now = Alive();
    std::vector<Thread> left;
    std::set_intersection(started_.begin(), started_.end(), now.begin(), now.end(), std::back_inserter(left));
    return left;
}

bool LibraryThreads::WaitUntilGone(std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        const std::vector<Thread> left = StillAlive();
        if (left.empty()) return true;
        if (std::chrono::steady_clock::now() >= deadline) {
            Log::Warning("window: {} threads of the graphics driver still running {} ms after it was closed",
                         left.size(), limit.count());
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

}  // namespace wm
