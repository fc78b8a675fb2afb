// AnalyticsLog in the browser build: each event is one JSON line on the browser's console, at
// once. The page has no file of its own to append to, and nothing leaves the machine.
#include "platform/AnalyticsLog.h"

#include <emscripten/console.h>

#include <vector>

#include "core/EasyCode.h"

namespace wm {

AnalyticsLog::~AnalyticsLog() = default;

std::string AnalyticsLog::DefaultPath() { return "console"; }

void AnalyticsLog::Append(const std::string& time, const std::string& action, const std::string& label) {
    const std::string text =
        EasyCode::StringToJson(std::vector<JsonValue>{"time", time, "action", action, "label", label});
    emscripten_console_log(text.c_str());
    std::lock_guard lock(mutex_);
    ++queued_;
    ++done_;
}

void AnalyticsLog::Flush() {}

void AnalyticsLog::Write() {}

}  // namespace wm
