// Test helper: collects log lines while alive so tests can count warnings and errors.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace wm::test {

class LogCapture {
public:
    LogCapture() {
        Log::SetQuiet(true);
        Log::SetSink([this](LogLevel level, std::string_view text) { lines.push_back({level, std::string(text)}); });
    }
    ~LogCapture() {
        Log::SetSink(nullptr);
        Log::SetQuiet(false);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Lines of `level` containing every one of `parts`.
    int Count(LogLevel level, std::initializer_list<std::string_view> parts = {}) const {
        int n = 0;
        for (auto& line : lines) {
            if (line.level != level) continue;
            bool all = true;
            for (auto part : parts) all = all && line.text.find(part) != std::string::npos;
            n += all ? 1 : 0;
        }
        return n;
    }
    std::string Dump() const {
        std::string all;
        for (auto& line : lines) all += line.text + "\n";
        return all;
    }

    struct Line {
        LogLevel level;
        std::string text;
    };
    std::vector<Line> lines;
};

}  // namespace wm::test
