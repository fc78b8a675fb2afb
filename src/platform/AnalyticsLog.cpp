// AnalyticsLog: queueing events and appending them to analytics.jsonl on the writer thread.
#include "platform/AnalyticsLog.h"

#include <filesystem>
#include <fstream>
#include <vector>

#include "core/EasyCode.h"
#include "engine/core/FileRotation.h"
#include "engine/core/Log.h"
#include "engine/store/SavedState.h"

namespace wm {

// Turns events into JSON lines on the calling thread and appends them to a file on one writer
// thread, which the first event starts. The two sides share a queue under mutex_; the writer swaps
// the whole queue out and does its disk work unlocked, so queueing an event does not wait for a
// write. The running counts queued_ and done_ let Flush wait for a point in the queue. On
// destruction stop_ ends the writer only once the queue is empty, so the join also drains it.
AnalyticsLog::~AnalyticsLog() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_one();
    if (writer_.joinable()) writer_.join();
}

std::string AnalyticsLog::DefaultPath() {
    const SavedState* save = SavedState::Current();
    const std::filesystem::path savePath = save ? save->path() : SavedState::DefaultPath();
    return (savePath.parent_path() / kFileName).string();
}

void AnalyticsLog::Append(const std::string& time, const std::string& action, const std::string& label) {
    if (path.empty()) path = DefaultPath();
    std::string text = EasyCode::StringToJson(std::vector<JsonValue>{"time", time, "action", action, "label", label});
    {
        std::lock_guard lock(mutex_);
        queue_.push_back({path, std::move(text)});
        ++queued_;
        if (!writer_.joinable()) writer_ = std::thread([this] { Write(); });
    }
    wake_.notify_one();
}

void AnalyticsLog::Flush() {
    std::unique_lock lock(mutex_);
    // Fixed on entry, so lines queued during the wait do not prolong it: with queued_ at 7 and
    // done_ at 4, it returns once done_ reaches 7.
    const std::size_t target = queued_;
    written_.wait(lock, [&] { return done_ >= target; });
}

void AnalyticsLog::Write() {
    std::ofstream out;
    std::string openPath;
    std::int64_t openBytes = 0;
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stop_ || !queue_.empty(); });
        if (queue_.empty()) return;  // stopping, and everything is written
        std::deque<Line> batch;
        batch.swap(queue_);
        lock.unlock();
        for (const Line& line : batch) {
            // Each line keeps the path it was queued with, so one batch can span files. A failed
            // open leaves the stream closed, and the next line tries again.
            if (line.path != openPath || !out.is_open()) {
                out.close();
                out.clear();
                const std::filesystem::path file(line.path);
                std::error_code ec;
                if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
                out.open(file, std::ios::app | std::ios::binary);
                openPath = line.path;
                openBytes = FileRotation::SizeOf(openPath);
            }
            // Rotated here, on the writer: the game thread never waits for the renames.
            if (rotation.Due(openBytes)) {
                out.close();
                out.clear();
                rotation.Rotate(openPath);
                out.open(openPath, std::ios::app | std::ios::binary);
                openBytes = 0;
            }
            if (out) out << line.text << '\n';
            openBytes += std::int64_t(line.text.size()) + 1;
            if (!out && !warned_) {
                warned_ = true;
                Log::Warning("Analytics: cannot write {}; events are dropped", line.path);
            }
        }
        // A killed process keeps what was written before it: each batch goes to the system.
        out.flush();
        lock.lock();
        // Dropped lines count too; otherwise Flush would wait forever once a file could not be
        // opened.
        done_ += batch.size();
        written_.notify_all();
    }
}

}  // namespace wm
