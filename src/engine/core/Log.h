// Logging: one facility for the whole game, with levels, to stderr and an optional log file.
#pragma once

#include <cstdint>
#include <fmt/format.h>
#include <functional>
#include <string>
#include <string_view>

namespace wm {

enum class LogLevel : std::uint8_t { Debug, Info, Warning, Error };

class Log {
public:
    // Messages below this level are dropped. Default: Info.
    static void SetLevel(LogLevel level);
    static LogLevel GetLevel();
    // Appends every message to this file too (created if missing). Empty path closes it. Past
    // 1 MB the file moves to "<path>.1" (older ones up to "<path>.3") and a new one is started.
    static void SetFile(const std::string& path);
    // Tests hook the output; the sink sees every message that passes the level. Null restores.
    using Sink = std::function<void(LogLevel, std::string_view)>;
    static void SetSink(Sink sink);
    // Keeps stderr quiet (headless runs whose stdout is the result).
    static void SetQuiet(bool quiet);

    static void Write(LogLevel level, std::string_view message);

    template <class... Args>
    static void Debug(fmt::format_string<Args...> f, Args&&... a) {
        Emit(LogLevel::Debug, f, std::forward<Args>(a)...);
    }
    template <class... Args>
    static void Info(fmt::format_string<Args...> f, Args&&... a) {
        Emit(LogLevel::Info, f, std::forward<Args>(a)...);
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> f, Args&&... a) {
        Emit(LogLevel::Warning, f, std::forward<Args>(a)...);
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> f, Args&&... a) {
        Emit(LogLevel::Error, f, std::forward<Args>(a)...);
    }

private:
    template <class... Args>
    static void Emit(LogLevel l, fmt::format_string<Args...> f, Args&&... a) {
        if (l < GetLevel()) return;
        Write(l, fmt::format(f, std::forward<Args>(a)...));
    }
};

}  // namespace wm
