// AnalyticsLog: appending events to analytics.jsonl.
#include "platform/AnalyticsLog.h"

#include <filesystem>
#include <fstream>

#include "core/EasyCode.h"
#include "engine/core/Log.h"
#include "engine/store/SavedState.h"

namespace wm {

std::string AnalyticsLog::DefaultPath() {
    const SavedState* save = SavedState::Current();
    const std::filesystem::path savePath = save ? save->path() : SavedState::DefaultPath();
    return (savePath.parent_path() / kFileName).string();
}

void AnalyticsLog::Append(const std::string& time, const std::string& action, const std::string& label) {
    if (path.empty()) path = DefaultPath();
    const std::string line = EasyCode::StringToJson(std::vector<JsonValue>{"time", time, "action", action, "label", label});
    std::error_code ec;
    const std::filesystem::path file(path);
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::app | std::ios::binary);
    if (out) out << line << '\n';
    if (!out && !warned_) {
        warned_ = true;
        Log::Warning("Analytics: cannot write {}; events are dropped", path);
    }
}

}  // namespace wm
