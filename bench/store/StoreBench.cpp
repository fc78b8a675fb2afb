// Saved-state benchmarks: the cost of one frame's commit with few and with many changed keys, and
// of folding the journal back into the file (what the background checkpointer pays each second).
//
// The file lives in $WM_BENCH_DIR (default: the system temp folder); put it on the disk to measure.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/store/SavedState.h"

namespace {

std::filesystem::path BenchFolder() {
    const char* dir = std::getenv("WM_BENCH_DIR");
    auto base = dir && dir[0] ? std::filesystem::path(dir) : std::filesystem::temp_directory_path();
    return base / ("wm-bench-store-" + std::to_string(getpid()));
}

// A fresh folder for one benchmark's save file, removed at its end: declare it before the store
// so that the store closes first.
struct BenchSave {
    BenchSave() : folder(BenchFolder()) {
        wm::Log::SetQuiet(true);
        std::filesystem::remove_all(folder);
    }
    ~BenchSave() { std::filesystem::remove_all(folder); }
    BenchSave(const BenchSave&) = delete;
    BenchSave& operator=(const BenchSave&) = delete;
    std::string path() const { return (folder / "save.db").string(); }

    std::filesystem::path folder;
};

std::vector<std::string> Keys(int count) {
    std::vector<std::string> keys;
    for (int i = 0; i < count; ++i) keys.push_back("groundKey" + std::to_string(i) + "buildingLevel");
    return keys;
}

// One frame: `range(0)` keys change, then the frame ends and commits them in one transaction.
void BM_FrameCommit(benchmark::State& state) {
    BenchSave save;
    wm::Engine engine;
    wm::SavedState store(save.path());
    store.Attach(engine);
    auto keys = Keys(int(state.range(0)));
    std::int32_t frame = 0;
    for (auto _ : state) {
        ++frame;
        for (auto& key : keys) store.SetInt(key, frame);
        engine.StepFixed();
    }
    if (store.failedCommitCount() > 0) state.SkipWithError("commits failed");
    state.counters["keys/s"] =
        benchmark::Counter(double(state.iterations()) * double(keys.size()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FrameCommit)->Arg(1)->Arg(1000)->Unit(benchmark::kMicrosecond);

// `range(0)` frames of one changed key each, then the whole journal folded into the file and
// emptied. The time is the frames' commits plus the checkpoint with its fsyncs, on the thread that
// would otherwise run it in the background; a second of play at one commit a frame is Arg(60).
void BM_CommitsThenFoldIn(benchmark::State& state) {
    BenchSave save;
    wm::Engine engine;
    wm::SavedState store(save.path());
    store.Attach(engine);
    std::int32_t frame = 0;
    for (auto _ : state) {
        for (int i = 0; i < state.range(0); ++i) {
            store.SetInt("Gold", ++frame);
            engine.StepFixed();
        }
        if (!store.FoldInJournal()) state.SkipWithError("fold-in failed");
    }
    state.counters["frames/s"] =
        benchmark::Counter(double(state.iterations()) * double(state.range(0)), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CommitsThenFoldIn)->Arg(1)->Arg(60)->Unit(benchmark::kMicrosecond);

// The same writes without their commit, to see what the transaction itself costs.
void BM_FrameWritesOnly(benchmark::State& state) {
    BenchSave save;
    wm::SavedState store(save.path());
    auto keys = Keys(int(state.range(0)));
    std::int32_t frame = 0;
    for (auto _ : state) {
        ++frame;
        for (auto& key : keys) store.SetInt(key, frame);
    }
    benchmark::DoNotOptimize(store.GetInt(keys[0]));
}
BENCHMARK(BM_FrameWritesOnly)->Arg(1)->Arg(1000)->Unit(benchmark::kMicrosecond);

// A read served from memory: what the game pays for PlayerPrefs.GetInt.
void BM_GetInt(benchmark::State& state) {
    BenchSave save;
    wm::SavedState store(save.path());
    auto keys = Keys(500);
    for (auto& key : keys) store.SetInt(key, 3);
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(store.GetInt(keys[i++ % keys.size()]));
}
BENCHMARK(BM_GetInt);

}  // namespace

BENCHMARK_MAIN();
