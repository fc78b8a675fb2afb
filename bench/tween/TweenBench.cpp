// Cost of one frame of running tweens and delayed calls, per frame and per item.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/tween/TweenManager.h"

namespace wm {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

void PerItem(benchmark::State& state, int items) {
    if (items == 0) return;
    state.counters["per_item"] =
        benchmark::Counter(double(items), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Node moves that never end, as walkers' bobbing or pulsing icons would.
void BM_NodeTweens(benchmark::State& state) {
    const int count = int(state.range(0));
    TweenManager tweens;
    std::vector<std::unique_ptr<Node>> nodes;
    for (int i = 0; i < count; ++i) {
        nodes.push_back(std::make_unique<Node>("walker"));
        tweens.LocalMove(nodes.back().get(), {1, 0, 2}, 0.5f + 0.001f * float(i)).SetLoops(-1, LoopType::Yoyo);
    }
    for (auto _ : state) tweens.Advance(kFrame, kFrame);
    PerItem(state, count);
}
BENCHMARK(BM_NodeTweens)->Arg(1000);

// Floats through a setter with an update callback, as fades and counters are.
void BM_ValueTweens(benchmark::State& state) {
    const int count = int(state.range(0));
    TweenManager tweens;
    std::vector<float> values(std::size_t(count), 0.0f);
    int updates = 0;
    for (int i = 0; i < count; ++i)
        tweens.To(&values[std::size_t(i)], 1.0f, 0.5f + 0.001f * float(i))
            .SetLoops(-1, LoopType::Restart)
            .OnUpdate([&updates] { ++updates; });
    for (auto _ : state) tweens.Advance(kFrame, kFrame);
    benchmark::DoNotOptimize(updates);
    PerItem(state, count);
}
BENCHMARK(BM_ValueTweens)->Arg(1000);

// Pop-like sequences of four scale steps, looping.
void BM_Sequences(benchmark::State& state) {
    const int count = int(state.range(0));
    TweenManager tweens;
    std::vector<std::unique_ptr<Node>> nodes;
    for (int i = 0; i < count; ++i) {
        nodes.push_back(std::make_unique<Node>("icon"));
        Node* n = nodes.back().get();
        Sequence s = tweens.CreateSequence();
        s.Append(tweens.Scale(n, 1.2f, 0.2f))
            .Append(tweens.Scale(n, 0.8f, 0.1f))
            .Append(tweens.Scale(n, 1.1f, 0.1f))
            .Append(tweens.Scale(n, 1.0f, 0.05f));
        s.SetLoops(-1);
    }
    for (auto _ : state) tweens.Advance(kFrame, kFrame);
    PerItem(state, count);
}
BENCHMARK(BM_Sequences)->Arg(250);

// Waiting delayed calls (they count down; none fires in the measured frames).
void BM_DelayedCalls(benchmark::State& state) {
    const int count = int(state.range(0));
    TweenManager tweens;
    std::vector<std::unique_ptr<Node>> owners;
    int calls = 0;
    for (int i = 0; i < count; ++i) {
        owners.push_back(std::make_unique<Node>("owner"));
        tweens.Invoke(owners.back().get(), 1e9f, [&calls] { ++calls; });
    }
    for (auto _ : state) tweens.Advance(kFrame, kFrame);
    benchmark::DoNotOptimize(calls);
    PerItem(state, count);
}
BENCHMARK(BM_DelayedCalls)->Arg(1000);

// A whole engine frame with the tweens on nodes of the live scene.
void BM_EngineFrame(benchmark::State& state) {
    const int count = int(state.range(0));
    Engine engine;
    Scene& scene = engine.SetActiveScene(std::make_unique<Scene>("Bench"));
    TweenManager& tweens = TweenManager::Get();
    for (int i = 0; i < count; ++i)
        tweens.LocalMove(scene.CreateNode("walker"), {1, 0, 2}, 0.5f + 0.001f * float(i)).SetLoops(-1, LoopType::Yoyo);
    for (auto _ : state) engine.StepFixed();
    PerItem(state, count);
}
BENCHMARK(BM_EngineFrame)->Arg(0)->Arg(1000);

// Starting a tween and killing it: what a new tween costs.
void BM_StartAndKill(benchmark::State& state) {
    TweenManager tweens;
    Node node("box");
    for (auto _ : state) {
        Tween t = tweens.LocalMove(&node, {1, 0, 0}, 0.5f).SetEase(Ease::OutBack).OnComplete([] {});
        t.Kill();
        tweens.Advance(kFrame, kFrame);
    }
}
BENCHMARK(BM_StartAndKill);

}  // namespace
}  // namespace wm

BENCHMARK_MAIN();
