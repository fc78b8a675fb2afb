// A crowd of walkers going up and down a long street: the cost of one frame of the crowd.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>


#include "engine/core/Engine.h"
#include "engine/nav/NavCrowd.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshGeometry.h"

namespace {

using namespace wm;

void BM_CrowdFrame(benchmark::State& state) {
    const int walkers = int(state.range(0));
    const auto avoidance = static_cast<NavMeshAgent::ObstacleAvoidance>(state.range(1));
    Engine engine;
    Scene& scene = engine.SetActiveScene(std::make_unique<Scene>("Street"));
    NavMesh mesh;
    NavMeshGeometry street;
    // A winding street 4 units wide, about 70 units long.
    const std::vector<glm::vec2> line = {{0, 0}, {0, -20}, {-8, -28}, {-8, -50}, {0, -58}, {0, -70}};
    street.AddStrip(line, 4.0f);
    if (!mesh.Build(street)) {
        state.SkipWithError("nav mesh did not build");
        return;
    }
    auto crowd = std::make_unique<NavCrowd>(engine, mesh, 1024);
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < walkers; ++i) {
        Node* n = scene.CreateNode("walker");
        // Spread along the whole street, as a busy afternoon has them.
        n->SetPosition(PointAlongLine(line, float(i) / float(walkers), float(i % 5) * 0.6f - 1.2f));
        auto* agent = n->AddComponent<NavMeshAgent>();
        agent->SetSpeed(1.5f + float(i % 3) * 0.3f);
        agent->SetObstacleAvoidance(avoidance);
        agents.push_back(agent);
    }
    engine.StepFixed();
    for (int i = 0; i < walkers; ++i) agents[i]->SetDestination(i % 2 ? glm::vec3(0, 0, -69) : glm::vec3(0, 0, -1));
    int frame = 0;
    for (auto _ : state) {
        engine.StepFixed();
        // Walkers that arrive turn round, so the street stays busy for the whole run.
        if (++frame % 60 == 0) {
            for (auto* a : agents)
                if (a->remainingDistance() < 1.0f)
                    a->SetDestination(a->node()->position().z < -35 ? glm::vec3(0, 0, -1) : glm::vec3(0, 0, -69));
        }
    }
    state.counters["agents"] = double(crowd->agentCount());
    crowd.reset();
}
// Second argument: the avoidance quality (0 none: separation only, 1 low, the agents' default).
BENCHMARK(BM_CrowdFrame)
    ->ArgNames({"walkers", "avoidance"})
    ->ArgsProduct({{50, 300}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
