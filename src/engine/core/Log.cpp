// Logging facility: level filter, stderr, optional log file, test sink.
#include "engine/core/Log.h"

#include <cstdio>
#include <ctime>
#include <mutex>

#include "engine/core/FileRotation.h"

namespace wm {
namespace {

// The mutex is held wherever the file, path, byte count or sink is used.
struct LogState {
    std::mutex mutex;
    LogLevel level = LogLevel::Info;
    std::FILE* file = nullptr;
    std::string path;
    std::int64_t bytes = 0;  // in the file so far
    FileRotation rotation;
    Log::Sink sink;
    bool quiet = false;
};

// Built on first use, so logging also works while other static objects are still being
// constructed.
LogState& State() {
    static LogState state;
    return state;
}

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

}  // namespace

void Log::SetLevel(LogLevel level) { State().level = level; }
LogLevel Log::GetLevel() { return State().level; }

void Log::SetFile(const std::string& path) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (s.file) std::fclose(s.file);
    s.path = path;
    // The file is opened for appending, so the count starts from what it already holds.
    s.bytes = path.empty() ? 0 : FileRotation::SizeOf(path);
    // If opening fails the pointer is null, and Write skips the file.
    s.file = path.empty() ? nullptr : std::fopen(path.c_str(), "a");
}

void Log::SetSink(Sink sink) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.sink = std::move(sink);
}

void Log::SetQuiet(bool quiet) { State().quiet = quiet; }

// The sink runs under the lock, which is not recursive, so it must not log or change the log's
// file or sink itself. It gets the message even when stderr is quiet.
void Log::Write(LogLevel level, std::string_view message) {
    auto& s = State();
    if (level < s.level) return;
    std::lock_guard lock(s.mutex);
    if (s.sink) s.sink(level, message);
    // A string_view need not end in a null, hence the explicit length.
    if (!s.quiet) std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), int(message.size()), message.data());
    if (s.file) {
        std::time_t now = std::time(nullptr);
        char stamp[32];
        std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", std::localtime(&now));
        int written =
            std::fprintf(s.file, "%s [%s] %.*s\n", stamp, LevelName(level), int(message.size()), message.data());
        std::fflush(s.file);
        // fprintf returns a negative number on failure, which must not lower the count.
        s.bytes += written > 0 ? written : 0;
        // Where the line was written: a rename and a new file once a megabyte, no thread of its own.
        if (s.rotation.Due(s.bytes) && s.rotation.Rotate(s.path)) {
            // The open stream still points at the renamed file, so it has to be closed and the
            // path reopened. When Rotate fails, the stream and count stay, and the next line tries
            // again.
            std::fclose(s.file);
            s.file = std::fopen(s.path.c_str(), "a");
            s.bytes = 0;
        }
    }
}

}  // namespace wm
