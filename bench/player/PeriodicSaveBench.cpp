// Player state benchmarks: the once-a-second save of the three currencies, with and without the
// end-of-frame commit that makes it durable, against a frame that saves nothing.
//
// The save file lives in $WM_BENCH_DIR (default: the system temp folder).
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/store/SavedState.h"
#include "player/GameData.h"
#include "player/MoneySource.h"

namespace {

std::filesystem::path BenchFolder() {
    const char* dir = std::getenv("WM_BENCH_DIR");
    auto base = dir && dir[0] ? std::filesystem::path(dir) : std::filesystem::temp_directory_path();
    return base / ("wm-bench-player-" + std::to_string(getpid()));
}

// An engine, a save file and a main scene holding GameData, started and running.
struct Run {
    std::filesystem::path folder = BenchFolder();
    wm::Engine engine;
    std::unique_ptr<wm::SavedState> store;
    wm::GameData* data = nullptr;

    Run() {
        wm::Log::SetQuiet(true);
        std::filesystem::remove_all(folder);
        store = std::make_unique<wm::SavedState>((folder / "save.db").string());
        store->Attach(engine);
        auto& scene = engine.SetActiveScene(std::make_unique<wm::Scene>("UI"));
        data = scene.CreateNode("GameData")->AddComponent<wm::GameData>();
        engine.StepFixed();
    }
    ~Run() {
        engine.SetActiveScene(std::make_unique<wm::Scene>("empty"));
        store.reset();
        std::filesystem::remove_all(folder);
    }
};

// One frame whose update runs the periodic save; the frame's end commits the six money texts.
void BM_PeriodicSaveFrame(benchmark::State& state) {
    Run run;
    for (auto _ : state) {
        run.data->MoneyNotSave(wm::Gold, 37, wm::MoneySource::Developer);
        run.data->saveTime = 0.0f;
        run.engine.StepFixed();
    }
    if (run.store->failedCommitCount() > 0) state.SkipWithError("commits failed");
}
BENCHMARK(BM_PeriodicSaveFrame)->Unit(benchmark::kMicrosecond);

// The save itself: three SaveMoney calls with their refreshes, without the commit.
void BM_PeriodicSaveOnly(benchmark::State& state) {
    Run run;
    for (auto _ : state) {
        run.data->MoneyNotSave(wm::Gold, 37, wm::MoneySource::Developer);
        run.data->saveTime = 0.0f;
        run.data->Update(1.0f / 60.0f);
    }
    run.store->Commit();
}
BENCHMARK(BM_PeriodicSaveOnly)->Unit(benchmark::kMicrosecond);

// A frame of the same scene in which nothing is saved, to set the two above against.
void BM_FrameWithoutSave(benchmark::State& state) {
    Run run;
    for (auto _ : state) {
        run.data->MoneyNotSave(wm::Gold, 37, wm::MoneySource::Developer);
        run.data->saveTime = 100.0f;
        run.engine.StepFixed();
    }
}
BENCHMARK(BM_FrameWithoutSave)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
