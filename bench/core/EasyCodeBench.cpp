// The short form of amounts, which every screen computes for every amount on every refresh.
#include <array>
#include <cstdint>

#include <benchmark/benchmark.h>

#include "core/EasyCode.h"

namespace {

// One amount of each range, so the branches are as mixed as on a busy HUD.
constexpr std::array<std::int64_t, 8> kAmounts = {
    512, -40, 4321, 987654, 12345678, 987654321012, 5000000000000, 9000000000000000000};

void BM_GetLongString(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(wm::EasyCode::GetLongString(kAmounts[i]));
        i = (i + 1) % kAmounts.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GetLongString);

void BM_GetInts(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(wm::EasyCode::GetInts("1_2_3_5_8_13_21_34_55_89", '_'));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GetInts);

}  // namespace

BENCHMARK_MAIN();
