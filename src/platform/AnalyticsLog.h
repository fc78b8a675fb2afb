// AnalyticsLog: the desktop's analytics sink: one JSON object a line (time, action, label) in
// "analytics.jsonl" of the data folder, beside the save file.
#pragma once

#include <string>

namespace wm {

class AnalyticsLog {
public:
    static constexpr const char* kFileName = "analytics.jsonl";

    // The file of this run: beside the open save file, else in the per-user data folder.
    static std::string DefaultPath();

    // Appends {"time":..,"action":..,"label":..}; texts are escaped, so any label keeps the file
    // valid. A file that cannot be written is logged once and the event is dropped.
    void Append(const std::string& time, const std::string& action, const std::string& label);

    // Empty: DefaultPath() at the first event.
    std::string path;

private:
    bool warned_ = false;
};

}  // namespace wm
