// Start-up cost of the configuration: reading and parsing all seventeen table files (target:
// well under 20 ms).
#include <benchmark/benchmark.h>

#include "config/ProtobufMsg.h"
#include "engine/core/Engine.h"
#include "engine/resources/StreamingAssets.h"

namespace {

// The holder's whole load, files read from disk (warm in the page cache after the first run).
void BM_LoadAllTables(benchmark::State& state) {
    wm::StreamingAssets::SetFolder(WM_ASSETS_DIR);
    wm::ProtobufMsg msg;
    for (auto _ : state) {
        if (!msg.LoadProtobuf()) {
            state.SkipWithError("the tables did not load; build wm_tables first");
            break;
        }
        benchmark::DoNotOptimize(msg.language.items_size());
    }
    state.counters["language_rows"] = double(msg.language.items_size());
}
BENCHMARK(BM_LoadAllTables)->Unit(benchmark::kMillisecond);

// The same as the main scene runs it: a fresh holder created in a live scene.
void BM_CreateTableHolder(benchmark::State& state) {
    wm::StreamingAssets::SetFolder(WM_ASSETS_DIR);
    wm::Engine engine;
    wm::Scene& scene = engine.SetActiveScene(std::make_unique<wm::Scene>("UI"));
    for (auto _ : state) {
        wm::Node* node = scene.CreateNode("ProtobufMsg");
        benchmark::DoNotOptimize(node->AddComponent<wm::ProtobufMsg>());
        state.PauseTiming();
        scene.Destroy(node);
        scene.FlushDestroys();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CreateTableHolder)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
