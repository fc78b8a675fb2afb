// The cost of posing a crowd: 300 walkers striding along the street each frame (five parts
// turned a walker), with the parts' world matrices brought up to date as the renderer reads them.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/world/MeshRenderer.h"
#include "street/WalkerPose.h"

namespace {

using namespace wm;

// Each walker is a node with body and legs below it and the arms below the body, so 300 walkers
// give 1500 parts. The lists hold plain pointers into the scene, which the engine keeps, so they
// are good only as long as the crowd is.
struct Crowd {
    Engine engine;
    std::vector<WalkerPose*> poses;
    std::vector<Node*> parts;

    explicit Crowd(int walkers) {
        Scene& scene = engine.SetActiveScene(std::make_unique<Scene>("street"));
        for (int i = 0; i < walkers; ++i) {
            Node* walker = scene.CreateNode("people");
            // Rows of 20: walker 45 starts at x = 5, z = 2.
            walker->SetPosition({float(i % 20), 0.0f, float(i / 20)});
            walker->AddComponent<MeshRenderer>("Walker/1");
            auto* pose = walker->AddComponent<WalkerPose>();
            auto part = [&](Node* parent, const char* name) {
                Node* n = parent->AddChild(name);
                n->AddComponent<MeshRenderer>("Walker/1/part")->castShadows = false;
                parts.push_back(n);
                return n;
            };
            pose->body = part(walker, "body");
            pose->legL = part(walker, "legL");
            pose->legR = part(walker, "legR");
            // The body has to exist by now, as the arms hang from it and follow its turns.
            pose->armL = part(pose->body.Get(), "armL");
            pose->armR = part(pose->body.Get(), "armR");
            poses.push_back(pose);
        }
    }
};

void BM_PoseWalkers(benchmark::State& state) {
    Crowd crowd(int(state.range(0)));
    constexpr float dt = 1.0f / 60.0f;
    for (auto _ : state) {
        for (WalkerPose* pose : crowd.poses) {
            Node* n = pose->node();
            // Moves the walker one unit per second before posing it. LateUpdate is called directly
            // and the engine is not stepped, so the rest of a frame stays out of the figure.
            n->SetPosition(n->position() + glm::vec3(0.0f, 0.0f, dt));
            pose->LateUpdate(dt);
        }
        // Reading the matrices puts their update inside the timed loop.
        for (const Node* part : crowd.parts) benchmark::DoNotOptimize(part->localToWorld());
    }
    state.counters["walkers"] = double(state.range(0));
    // An item is one walker, not one part.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PoseWalkers)->Arg(300)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
