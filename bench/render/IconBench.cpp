// Cost of the UI pictures: painting every atlas page of IconArt (what a windowed run does once
// before its first frame), registering their sprites (what every run does), and a few single
// shapes of the vector painter at icon size.
#include <benchmark/benchmark.h>

#include "engine/render/Bitmap.h"
#include "engine/render/VectorPainter.h"
#include "engine/resources/Resources.h"
#include "scene/art/IconArt.h"

namespace wm {
namespace {

void BM_PaintEveryIconPage(benchmark::State& state) {
    for (auto _ : state)
        for (int page = 0; page < IconArt::pageCount(); ++page) benchmark::DoNotOptimize(IconArt::PaintPage(page));
    state.counters["pictures"] = double(IconArt::Pictures().size());
    state.counters["pages"] = IconArt::pageCount();
}
BENCHMARK(BM_PaintEveryIconPage)->Unit(benchmark::kMillisecond);

// What a windowed start-up does: every page at once on `threads` workers.
void BM_PaintEveryIconPageThreaded(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(IconArt::PaintAllPages(int(state.range(0))));
}
BENCHMARK(BM_PaintEveryIconPageThreaded)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RegisterIconSprites(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Resources::Clear();
        state.ResumeTiming();
        IconArt::RegisterSprites();
    }
    Resources::Clear();
}
BENCHMARK(BM_RegisterIconSprites)->Unit(benchmark::kMicrosecond);

void BM_FillCircle96(benchmark::State& state) {
    Bitmap bitmap(96, 96);
    for (auto _ : state) {
        VectorPainter(bitmap).Circle({48, 48}, 44, glm::vec4(1, 0.8f, 0.2f, 0.5f));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FillCircle96)->Unit(benchmark::kMicrosecond);

void BM_StrokeCircle96(benchmark::State& state) {
    Bitmap bitmap(96, 96);
    const Path ring = Path().Circle({48, 48}, 40);
    for (auto _ : state) {
        VectorPainter(bitmap).Stroke(ring, 5.0f, glm::vec4(0.2f, 0.1f, 0.3f, 1));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_StrokeCircle96)->Unit(benchmark::kMicrosecond);

void BM_Shadow96(benchmark::State& state) {
    Bitmap bitmap(96, 96);
    const Path box = Path().RoundRect({16, 16}, {80, 80}, 12);
    for (auto _ : state) {
        VectorPainter(bitmap).Shadow(box, {0, 4}, 8.0f, glm::vec4(0, 0, 0, 0.4f));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Shadow96)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace wm

BENCHMARK_MAIN();
