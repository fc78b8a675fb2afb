// Drawing 300 walkers on Mesa's software GL in a 720 x 1280 window under a private Xvfb: as one
// mesh each (the figure merged, as before walkers had limbs) against the posed parts (hips, body,
// two legs, two arms). Each frame is timed from the engine step to the finished GPU work and the
// swap; median and 99th percentile are counters. Run under `taskset -c 0,1` for two cores.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "engine/app/VirtualDisplay.h"
#include "engine/app/Window.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/input/Input.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "engine/world/Camera.h"
#include "engine/world/Light.h"
#include "engine/world/MeshRenderer.h"
#include "scene/WalkerRig.h"
#include "scene/art/StreetArt.h"

namespace wm {
namespace {

using Clock = std::chrono::steady_clock;
constexpr int kRoles = 8, kWalkers = 300;

// Strolls round a small circle, as an agent would carry it.
class Stroll : public Component {
    WM_COMPONENT(Stroll)
public:
    glm::vec3 center{0.0f};
    float phase = 0.0f;
    void Update(float dt) override {
        phase += dt * 1.2f;
        node()->SetLocalPosition(center + glm::vec3(std::cos(phase), 0.0f, std::sin(phase)) * 0.8f);
        node()->SetLocalRotation(glm::quat(glm::vec3(0.0f, -phase, 0.0f)));
    }
};

// A role's parts merged into one mesh where they stand at rest.
std::string MergedFigure(int role) {
    const std::string path = "Bench/Figure/" + std::to_string(role);
    if (Resources::Exists(path)) return path;
    auto rig = std::make_unique<Node>("rig");
    WalkerRig parts = WalkerRig::Build(rig.get(), "figure", role);
    MeshBuilder b;
    std::vector<MeshRenderer*> renderers;
    parts.root->GetComponentsInChildren(renderers, true);
    for (const MeshRenderer* r : renderers)
        if (auto mesh = Resources::Load<Mesh>(r->mesh)) b.SetTransform(r->node()->localToWorld()).Append(*mesh);
    Resources::Register(path, b.Share());
    return path;
}

void BuildCrowd(Scene& scene, bool posed) {
    Node* eye = scene.CreateNode("Camera");
    eye->SetLocalPosition({0, 24, -10});
    eye->LookAt({0, 0, 12});
    eye->AddComponent<Camera>()->fieldOfView = 45.0f;
    scene.CreateNode("Sun")->AddComponent<Light>();
    scene.Find("Sun")->LookAt({0.4f, -1.0f, 0.5f});
    for (int i = 0; i < kWalkers; ++i) {
        const int role = 1 + i % kRoles;
        Node* n = nullptr;
        if (posed) {
            WalkerRig rig = WalkerRig::Build(&scene.root(), "people", role);
            n = rig.root;
            rig.AddPose();
        } else {
            n = scene.CreateNode("people");
            n->AddComponent<MeshRenderer>(MergedFigure(role));
        }
        auto* stroll = n->AddComponent<Stroll>();
        stroll->center = {(float(i % 20) - 9.5f) * 1.2f, 0.0f, float(i / 20) * 1.6f};
        stroll->phase = float(i);
    }
}

void BM_WalkerFrame(benchmark::State& state) {
    static VirtualDisplay display;
    if (!display.ok()) {
        state.SkipWithError(display.error().c_str());
        return;
    }
    Engine engine;
    std::string error;
    auto window = Window::Open({}, error);
    auto renderer = window ? Renderer::Create(engine, error) : nullptr;
    if (!renderer) {
        state.SkipWithError(error.c_str());
        return;
    }
    StreetArt::RegisterMeshes(0, kRoles + 1, 0);
    Scene& scene = engine.SetActiveScene(std::make_unique<Scene>("Bench"));
    BuildCrowd(scene, state.range(0) == 1);
    auto frame = [&] {
        window->PumpEvents(engine, Input::Get());
        engine.StepFixed();
        renderer->Finish();
        window->Swap();
    };
    for (int i = 0; i < 30; ++i) frame();
    std::vector<double> ms;
    for (auto _ : state) {
        auto start = Clock::now();
        frame();
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["p99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
    state.counters["draw_calls"] = renderer->stats().drawCalls;
    state.counters["instances"] = renderer->stats().meshInstances;
}
// 0: one merged mesh a walker; 1: the posed parts.
BENCHMARK(BM_WalkerFrame)->Arg(0)->Arg(1)->Iterations(300)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace wm

BENCHMARK_MAIN();
