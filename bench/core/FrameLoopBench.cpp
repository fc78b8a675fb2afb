// Frame loop overhead: one frame over a scene of many live components.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"

namespace {

class Ticker : public wm::Component {
    WM_COMPONENT(Ticker)
public:
    float acc = 0.0f;
    void Update(float dt) override { acc += dt; }
    void LateUpdate(float dt) override { acc -= dt * 0.5f; }
};

// Components spread over nodes ten to a parent, like shops and walkers with their parts.
void BM_FrameWithComponents(benchmark::State& state) {
    wm::Engine engine;
    wm::Scene& scene = engine.SetActiveScene(std::make_unique<wm::Scene>("Bench"));
    const int count = int(state.range(0));
    wm::Node* group = nullptr;
    for (int i = 0; i < count; ++i) {
        if (i % 10 == 0) group = scene.CreateNode("group");
        group->AddChild("n")->AddComponent<Ticker>();
    }
    engine.StepFixed();
    for (auto _ : state) engine.StepFixed();
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameWithComponents)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

class Idle : public wm::Component {
    WM_COMPONENT(Idle)
};

// Components without per-frame work (images, colliders, texts) drop out of the passes.
void BM_FrameWithIdleComponents(benchmark::State& state) {
    wm::Engine engine;
    wm::Scene& scene = engine.SetActiveScene(std::make_unique<wm::Scene>("Bench"));
    for (int i = 0; i < int(state.range(0)); ++i) scene.CreateNode("n")->AddComponent<Idle>();
    engine.StepFixed();
    engine.StepFixed();
    for (auto _ : state) engine.StepFixed();
}
BENCHMARK(BM_FrameWithIdleComponents)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_InstantiateAndDestroy(benchmark::State& state) {
    wm::Engine engine;
    wm::Scene& scene = engine.SetActiveScene(std::make_unique<wm::Scene>("Bench"));
    wm::Node templ("Walker");
    templ.AddComponent<Ticker>();
    templ.AddChild("body")->AddComponent<Ticker>();
    templ.AddChild("bar");
    for (auto _ : state) {
        wm::Node* n = scene.Instantiate(templ);
        engine.Destroy(n);
        engine.StepFixed();
    }
}
BENCHMARK(BM_InstantiateAndDestroy)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
