// How far behind the game a copy of save.db alone is, the journal beside it left out, as a backup
// program or a phone's cloud copy would take it while the game plays.
//
// A headless greedy run (seed 1, a fixed clock) notes after every frame's commit what the frame
// left in the save: gold held, gold gained in all, level and experience. Every WM_COPY_EVERY game
// seconds (default 600) it copies save.db alone, byte for byte, while the checkpoint thread works
// on it, opens the copy in a folder of its own (no -wal, no -shm), checks it and reads those keys
// back. The copy restores the last frame whose state it holds; what it lacks is the play since the
// next change: `lag_s` in seconds of play (game time) and `lag_wall_s` in seconds on the clock.
// The run lasts WM_COPY_SECONDS game seconds (default 86400, 24 game hours).
//
// The save lives in $WM_BENCH_DIR (default: the system temp folder); put it on the disk to measure.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include "app/AppOptions.h"
#include "app/AppServices.h"
#include "app/GameLaunch.h"
#include "app/PlayDriver.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/store/SavedState.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double EnvNumber(const char* name, double fallback) {
    const char* text = std::getenv(name);
    if (!text || !text[0]) return fallback;
    char* end = nullptr;
    const double value = std::strtod(text, &end);
    return end && *end == '\0' && value > 0 ? value : fallback;
}

fs::path BenchFolder() {
    const char* dir = std::getenv("WM_BENCH_DIR");
    auto base = dir && dir[0] ? fs::path(dir) : fs::temp_directory_path();
    return base / ("wm-bench-save-copy-" + std::to_string(getpid()));
}

// The keys that tell one moment of play from another: gold gained in all only grows.
const char* const kKeys[] = {"Gold", "GoldReally", "levelKey", "expKey"};
constexpr int kKeyCount = int(std::size(kKeys));

struct Moment {
    std::string values[kKeyCount];
    bool operator==(const Moment& other) const {
        return std::equal(std::begin(values), std::end(values), std::begin(other.values));
    }
};

// A state the save held from `frame` on, committed at `wall`.
struct Change {
    long long frame = 0;
    Clock::time_point wall;
    Moment moment;
};

// The store's values as text, the way the file's value column reads as text.
Moment Read(wm::SavedState& store) {
    Moment m;
    for (int i = 0; i < kKeyCount; ++i) {
        if (!store.HasKey(kKeys[i])) continue;
        const std::string key = kKeys[i];
        m.values[i] = key.starts_with("Gold") ? store.GetString(key) : std::to_string(store.GetInt(key));
    }
    return m;
}

// After the store's commit, as the frame's last step: notes what the save now holds.
class Recorder : public wm::EngineSystem {
public:
    explicit Recorder(wm::SavedState& store) : store_(store) {}
    void EndOfFrame(wm::Engine&) override {
        ++frame_;
        if (store_.pendingCount() > 0) return;  // the commit failed: the file holds the last state
        Moment now = Read(store_);
        if (history_.empty() || !(history_.back().moment == now))
            history_.push_back({frame_, Clock::now(), std::move(now)});
    }
    long long frame() const { return frame_; }
    const std::vector<Change>& history() const { return history_; }

private:
    wm::SavedState& store_;
    long long frame_ = 0;
    std::vector<Change> history_;
};

// Copies the file as cp would, in 64 KiB reads, while the game and its checkpoints go on.
bool CopyAlone(const fs::path& from, const fs::path& to) {
    std::ifstream in(from, std::ios::binary);
    std::ofstream out(to, std::ios::binary | std::ios::trunc);
    std::vector<char> buffer(1 << 16);
    while (in) {
        in.read(buffer.data(), std::streamsize(buffer.size()));
        out.write(buffer.data(), in.gcount());
    }
    return bool(out) && in.eof();
}

// The copy's state, or false with `why` set when it does not open as an intact database.
bool ReadCopy(const fs::path& path, Moment& moment, std::string& why) {
    sqlite3* db = nullptr;
    bool ok = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK;
    sqlite3_stmt* s = nullptr;
    if (ok && sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &s, nullptr) == SQLITE_OK &&
        sqlite3_step(s) == SQLITE_ROW) {
        why = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        ok = why == "ok";
    } else {
        ok = false;
    }
    if (!ok && why.empty()) why = sqlite3_errmsg(db);
    sqlite3_finalize(s);
    s = nullptr;
    if (ok && sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?", -1, &s, nullptr) != SQLITE_OK) {
        why = sqlite3_errmsg(db);
        ok = false;
    }
    for (int i = 0; ok && i < kKeyCount; ++i) {
        sqlite3_reset(s);
        sqlite3_bind_text(s, 1, kKeys[i], -1, SQLITE_STATIC);
        const int rc = sqlite3_step(s);
        if (rc == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
            moment.values[i] = text ? text : "";
        } else {
            ok = rc == SQLITE_DONE;
            if (!ok) why = sqlite3_errmsg(db);
        }
    }
    sqlite3_finalize(s);
    sqlite3_close(db);
    return ok;
}

double Median(std::vector<double> v) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2.0;
}

void BM_CopyOfSaveAlone(benchmark::State& state) {
    wm::Log::SetQuiet(true);
    const double seconds = EnvNumber("WM_COPY_SECONDS", 86400);
    const double every = EnvNumber("WM_COPY_EVERY", 600);
    const fs::path folder = BenchFolder();
    fs::remove_all(folder);
    fs::create_directories(folder / "copy");
    std::vector<double> lags, wallLags;
    int broken = 0, unmatched = 0;
    std::uintmax_t journalPeak = 0;
    double wallSeconds = 0.0;
    for (auto _ : state) {
        wm::AppOptions options;
        options.headless = true;
        options.autoplay = true;
        options.skipTutorial = true;
        options.seconds = every;
        options.savePath = (folder / "save.db").string();
        options.assetsDir = WM_ASSETS_DIR;
        options.seed = 1;
        options.seedGiven = true;
        options.clockText = "2026-01-01 09:00:00";
        wm::Engine engine;
        wm::AppServices services(engine, options);
        Recorder recorder(services.save());
        engine.AddSystem(&recorder);
        wm::LaunchGame(engine, options);
        // The headless loop's own steps: the greedy player's move, then a fixed 1/60 s frame.
        wm::PlayDriver driver(engine, options);
        std::string failure;
        if (!driver.Load(failure)) state.SkipWithError(failure.c_str());
        const long long stretch = std::llround(every * engine.time.fixedRate);
        const long long frames = std::llround(seconds * engine.time.fixedRate);
        const auto start = Clock::now();
        while (recorder.frame() + stretch <= frames && !engine.quitRequested()) {
            for (long long n = 0; n < stretch; ++n) {
                driver.BeforeFrame();
                engine.StepFixed();
            }
            const auto copiedAt = Clock::now();
            const fs::path copy = folder / "copy" / "save.db";
            std::error_code ec;
            journalPeak = std::max(journalPeak, fs::file_size(folder / "save.db-wal", ec));
            Moment held;
            std::string why = "the copy could not be written";
            if (!CopyAlone(folder / "save.db", copy) || !ReadCopy(copy, held, why)) {
                std::fprintf(stderr, "first broken copy, at %.0f s: %s\n", recorder.frame() / 60.0, why.c_str());
                continue;
            }
            fs::remove(copy, ec);
            const auto& history = recorder.history();
            auto match =
                std::find_if(history.rbegin(), history.rend(), [&](const Change& c) { return c.moment == held; });
            if (match == history.rend()) {
                ++unmatched;
                continue;
            }
            // The first change the copy does not hold, if any: the play lost since it.
            if (match == history.rbegin()) {
                lags.push_back(0.0);
                wallLags.push_back(0.0);
                continue;
            }
            const Change& missing = *std::prev(match);
            lags.push_back(double(recorder.frame() - missing.frame + 1) / engine.time.fixedRate);
            wallLags.push_back(std::chrono::duration<double>(copiedAt - missing.wall).count());
        }
        wallSeconds = std::chrono::duration<double>(Clock::now() - start).count();
        engine.Quit();
        engine.RemoveSystem(&recorder);
    }
    fs::remove_all(folder);
    state.counters["copies"] = double(lags.size());
    state.counters["broken"] = broken;
    state.counters["unmatched"] = unmatched;
    state.counters["lag_s_max"] = lags.empty() ? -1 : *std::max_element(lags.begin(), lags.end());
    state.counters["lag_s_median"] = Median(lags);
    state.counters["lag_wall_s_max"] = wallLags.empty() ? -1 : *std::max_element(wallLags.begin(), wallLags.end());
    state.counters["lag_wall_s_median"] = Median(wallLags);
    state.counters["journal_peak_MB"] = double(journalPeak) / 1e6;
    state.counters["game_x_realtime"] = wallSeconds > 0 ? seconds / wallSeconds : 0;
}
BENCHMARK(BM_CopyOfSaveAlone)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
