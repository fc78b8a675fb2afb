// The frame cost of the whole street: the main scene on the compiled tables with 30 built shops
// and a steady crowd of customers walking, shopping and paying, stepped as a headless run steps
// it (nothing drawn). Reported per frame and per walker; run under `taskset -c N` for one core.
#include <benchmark/benchmark.h>

#include "BuiltStreet.h"
#include "street/PeopleController.h"
#include "street/PlanMgr.h"

namespace {

using namespace wm;

void BM_StreetFrame(benchmark::State& state) {
    const int walkers = int(state.range(0));
    BuiltStreet street("wm-street-bench");
    street.engine.drawsFrames = false;
    if (!street.Start()) {
        state.SkipWithError("the main scene did not start");
        return;
    }
    street.Fill(walkers);
    for (int i = 0; i < 120; ++i) street.engine.StepFixed();  // settle into shopping
    long long frames = 0;
    for (auto _ : state) {
        street.engine.StepFixed();
        // Customers that left at the end are replaced, so the crowd keeps its size.
        if (++frames % 30 == 0) {
            state.PauseTiming();
            street.Fill(walkers);
            state.ResumeTiming();
        }
    }
    state.counters["walkers"] = double(PlanMgr::Instance->peoplesController.size());
    state.counters["per_walker"] = benchmark::Counter(double(state.iterations()) * walkers,
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["served"] = double(PeopleController::servedCount);
}
BENCHMARK(BM_StreetFrame)->ArgName("walkers")->Arg(50)->Arg(300)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
