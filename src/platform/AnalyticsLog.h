// AnalyticsLog: the desktop's analytics sink: one JSON object a line (time, action, label) in
// "analytics.jsonl" of the data folder, beside the save file.
//
// The game thread only queues a line; a writer thread of the log's own appends it, so an event
// never waits on the disk in the middle of a frame.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

#include "engine/core/FileRotation.h"

namespace wm {

class AnalyticsLog {
public:
    static constexpr const char* kFileName = "analytics.jsonl";

    AnalyticsLog() = default;
    // Writes what is still queued, then stops the writer.
    ~AnalyticsLog();
    AnalyticsLog(const AnalyticsLog&) = delete;
    AnalyticsLog& operator=(const AnalyticsLog&) = delete;

    // The file of this run: beside the open save file, else in the per-user data folder.
    static std::string DefaultPath();

    // Queues {"time":..,"action":..,"label":..} for the file at `path` as it is now; texts are
    // escaped, so any label keeps the file valid. A file that cannot be written is logged once
    // and its events are dropped.
    void Append(const std::string& time, const std::string& action, const std::string& label);
    // Returns once every line queued so far is in its file (or dropped).
    void Flush();

    // Empty: DefaultPath() at the first event.
    std::string path;
    // Past 1 MB the file moves to "<path>.1" (older ones up to "<path>.3"); set before the first event.
    FileRotation rotation;

private:
    struct Line {
        std::string path, text;
    };
    void Write();

    std::mutex mutex_;
    std::condition_variable wake_, written_;
    std::deque<Line> queue_;
    std::size_t queued_ = 0, done_ = 0;  // lines ever queued, and ever written or dropped
    bool stop_ = false;
    std::thread writer_;
    // Only the writer touches these.
    bool warned_ = false;
};

}  // namespace wm
