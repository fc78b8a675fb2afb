// Ray casts against a street's worth of shop boxes: a tap and a customer's sideways look each cost one.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/world/BoxCollider.h"
#include "engine/world/Physics.h"

namespace {

using namespace wm;

struct Street {
    Engine engine;
    Scene& scene;
    explicit Street(int colliders) : scene(engine.SetActiveScene(std::make_unique<Scene>("Street"))) {
        // Two rows of boxes two units apart along z, as shops stand on both sides of the road.
        for (int i = 0; i < colliders; ++i) {
            Node* n = scene.CreateNode("shop");
            n->SetPosition({(i % 2) ? 2.0f : -2.0f, 0.0f, -2.0f * float(i / 2)});
            n->AddComponent<BoxCollider>(glm::vec3(0, 0.9f, 0), glm::vec3(1.6f, 1.8f, 1.6f));
        }
        engine.StepFixed();  // colliders sync their world shapes in the frame
    }
};

void BM_RaycastHit(benchmark::State& state) {
    Street street(int(state.range(0)));
    int i = 0;
    for (auto _ : state) {
        // Sideways from the walking line at a varying point along the street: mostly hits.
        glm::vec3 origin(0.0f, 0.9f, -float(i++ % 100));
        auto hit = Physics::Raycast(origin, {1, 0, 0}, 2.5f);
        benchmark::DoNotOptimize(hit);
    }
}
BENCHMARK(BM_RaycastHit)->Arg(100);

void BM_RaycastMissDownTheStreet(benchmark::State& state) {
    Street street(int(state.range(0)));
    for (auto _ : state) {
        // Along the empty road the whole length: every box is a candidate and none is hit.
        auto hit = Physics::Raycast(glm::vec3(0, 0.9f, 5), {0, 0, -1}, 200.0f);
        benchmark::DoNotOptimize(hit);
    }
}
BENCHMARK(BM_RaycastMissDownTheStreet)->Arg(100);

}  // namespace

BENCHMARK_MAIN();
