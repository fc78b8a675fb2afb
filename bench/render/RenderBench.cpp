// Drawing cost on Mesa's software GL (llvmpipe) in a 720 x 1280 window under a private Xvfb:
// 3000 instanced lit boxes in four materials, 300 small moving meshes, and a UI of 200 images
// and 50 text lines (5 of them changing every frame, as money counters do). Each frame is timed
// from the engine step to the finished GPU work and the swap; median and 99th percentile are
// reported as counters. Run under `taskset -c 0,1` for the two-core figure (Xvfb inherits it).
// Also: wall time from opening the window to the first drawn frame of the demo scene.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/app/DemoScene.h"
#include "engine/app/VirtualDisplay.h"
#include "engine/app/Window.h"
#include "engine/app/WindowRunner.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/input/Input.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/Camera.h"
#include "engine/world/Light.h"
#include "engine/world/MeshRenderer.h"

namespace wm {
namespace {

using Clock = std::chrono::steady_clock;
// What a benchmark frame holds (its argument).
constexpr int kWorld = 1, kShadows = 2, kUi = 4;

// Opened on first use and kept until the process exits, so both benchmarks share one display. Each
// checks ok() before it opens a window.
VirtualDisplay& Display() {
    static VirtualDisplay display;
    return display;
}

// A walker stand-in: circles around its start point.
class Mover : public Component {
    WM_COMPONENT(Mover)
public:
    glm::vec3 center{0.0f};
    float phase = 0.0f;
    void Update(float dt) override {
        // 1.5 radians per second of game time, so one turn takes about 4.2 seconds.
        phase += dt * 1.5f;
        node()->SetLocalPosition(center + glm::vec3(std::cos(phase), 0.0f, std::sin(phase)) * 0.6f);
    }
};

// Rewrites its text every frame, like a money counter.
class Counter : public Component {
    WM_COMPONENT(Counter)
public:
    Text* text = nullptr;
    long long value = 0;
    void Update(float) override {
        // A new value each frame means a new string each frame, so the line can never be reused
        // from the frame before. The rate wraps below 997: after 27 updates the value is 999 and
        // the rate reads 2.
        value += 37;
        text->SetText(fmt::format("Gold <color=#FFD23F>{}</color> +{}/s", value, value % 997));
    }
};

void RegisterMeshes() {
    // The benchmark function runs once per argument while the registry outlives each run. The box
    // stands for both meshes, as they are registered together.
    if (Resources::Exists("Bench/Box")) return;
    MeshBuilder b;
    Resources::Register("Bench/Box", b.Box({0, 0.5f, 0}, {0.5f, 1.0f, 0.5f}).Share());
    b.SetColor({0.95f, 0.8f, 0.6f, 1}).Cylinder({0, 0, 0}, 0.12f, 0.5f, 6);
    b.SetColor({0.9f, 0.3f, 0.3f, 1}).Cone({0, 0.5f, 0}, 0.15f, 0.25f, 6);
    Resources::Register("Bench/Walker", b.Share());
}

// With the pivot and both anchors at zero, the position is the offset of the node's bottom left
// corner from its parent's.
void Place(Node* node, glm::vec2 bottomLeft, glm::vec2 size) {
    RectTransform* rt = RectTransform::Of(node);
    rt->SetPivot({0, 0});
    rt->SetLayout({0, 0}, {0, 0}, bottomLeft, size);
}

void BuildStreet(Scene& scene, bool shadows) {
    Node* eye = scene.CreateNode("Camera");
    eye->SetLocalPosition({0, 55, -8});
    eye->LookAt({0, 0, 22});
    eye->AddComponent<Camera>()->fieldOfView = 45.0f;
    scene.CreateNode("Sun")->AddComponent<Light>()->shadows = shadows;
    scene.Find("Sun")->LookAt({0.4f, -1.0f, 0.5f});
    const glm::vec4 colors[] = {{0.9f, 0.3f, 0.25f, 1}, {0.3f, 0.5f, 0.9f, 1}, {0.95f, 0.8f, 0.3f, 1}, {0.4f, 0.8f, 0.45f, 1}};
    const char* names[] = {"brick", "glass", "paint", "hedge"};
    for (int i = 0; i < 3000; ++i) {
        // 40 columns by 75 rows. Subtracting 19.5 centres the columns on x = 0, from -12.675 to
        // 12.675, and the rows run from z = 0 to 48.1.
        int col = i % 40, row = i / 40;
        Node* n = scene.CreateNode("Box");
        n->SetLocalPosition({(float(col) - 19.5f) * 0.65f, 0.0f, float(row) * 0.65f});
        // Five heights from 0.6 to 1.4: box 1 gives 7 % 5 = 2, hence 1.0.
        n->SetLocalScale({1.0f, 0.6f + 0.8f * float((i * 7) % 5) / 4.0f, 1.0f});
        // Boxes created one after another never share a material, so creation order alone does not
        // group them for instancing.
        n->AddComponent<MeshRenderer>("Bench/Box", Material(names[i % 4], colors[i % 4]));
    }
    for (int i = 0; i < 300; ++i) {
        Node* n = scene.CreateNode("Walker");
        auto* m = n->AddComponent<Mover>();
        m->center = {(float(i % 20) - 9.5f) * 1.3f, 1.2f, float(i / 20) * 3.2f};
        // A different starting angle for each walker keeps them from moving in step.
        m->phase = float(i);
        n->AddComponent<MeshRenderer>("Bench/Walker", Material("walker"));
    }
}

void BuildHud(Scene& scene) {
    DemoScene::RegisterAssets();  // the coin sprite
    Node* canvas = scene.CreateNode("Canvas");
    canvas->AddComponent<Canvas>();
    for (int i = 0; i < 200; ++i) {
        Node* n = canvas->AddChild("Icon");
        // 16 icons to a row: the last column ends at x = 710, and the thirteenth row, half full,
        // ends at y = 578.
        Place(n, {10.0f + float(i % 16) * 44.0f, 10.0f + float(i / 16) * 44.0f}, {40, 40});
        Image* image = n->AddComponent<Image>("UI/Demo/coin");
        image->grey = i % 5 == 0;
        if (i % 7 == 0) {
            image->type = Image::Type::Filled;
            image->SetFillAmount(0.65f);
        }
    }
    for (int i = 0; i < 50; ++i) {
        Node* n = canvas->AddChild("Line");
        // Two columns of 25 lines, going down from y = 1250 to 578, where the icons' top row ends.
        Place(n, {10.0f + float(i % 2) * 355.0f, 1250.0f - float(i / 2) * 28.0f}, {350, 28});
        Text* t = n->AddComponent<Text>(fmt::format("Shop {} · 店铺 {} · ร้าน {}: <color=#7CFC00>{}K</color>", i, i, i, i * 13));
        t->fontSize = 18;
        t->color = glm::vec4(1.0f);
        // The counter holds a plain pointer to the text on its own node and replaces the shop line
        // at its first update.
        if (i < 5) n->AddComponent<Counter>()->text = t;
    }
}

struct FrameTimes {
    std::vector<double> ms;
    // Sorts the samples in place, so frame order is lost after the first call. Needs at least one
    // sample. With 600 of them, 0.5 picks index 300 and 0.99 picks index 594; the clamp keeps 1.0
    // on the last one.
    double Percentile(double p) {
        std::sort(ms.begin(), ms.end());
        return ms[std::min(ms.size() - 1, std::size_t(p * double(ms.size())))];
    }
};

void BM_StreetFrame(benchmark::State& state) {
    if (!Display().ok()) {
        state.SkipWithError(Display().error().c_str());
        return;
    }
    // Engine, window and renderer are declared in this order so that they are destroyed in
    // reverse: the renderer goes while the window and the engine still exist.
    Engine engine;
    std::string error;
    auto window = Window::Open({}, error);
    if (!window) {
        state.SkipWithError(error.c_str());
        return;
    }
    auto renderer = Renderer::Create(engine, error);
    if (!renderer) {
        state.SkipWithError(error.c_str());
        return;
    }
    RegisterMeshes();
    Scene& scene = engine.SetActiveScene(std::make_unique<Scene>("Bench"));
    const int parts = int(state.range(0));
    // The shadow bit counts only together with the world bit, since the light is made in
    // BuildStreet. Argument 0 leaves the scene empty, which gives the floor cost of a frame.
    if (parts & kWorld) BuildStreet(scene, parts & kShadows);
    if (parts & kUi) BuildHud(scene);
    auto frame = [&] {
        window->PumpEvents(engine, Input::Get());
        // The renderer is one of the engine's systems, so this step both updates the scene and
        // issues its drawing.
        engine.StepFixed();
        // Waiting here charges the rasteriser's work to the frame that caused it, instead of
        // letting it spill into a later one.
        renderer->Finish();
        window->Swap();
    };
    for (int i = 0; i < 30; ++i) frame();  // warm: glyphs, layouts, buffers
    FrameTimes times;
    for (auto _ : state) {
        auto start = Clock::now();
        frame();
        times.ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    const RenderStats& stats = renderer->stats();
    state.counters["median_ms"] = times.Percentile(0.5);
    state.counters["p99_ms"] = times.Percentile(0.99);
    // The largest time, because the Percentile calls above have already sorted the list; it must
    // stay after them.
    state.counters["max_ms"] = times.ms.back();
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["instances"] = stats.meshInstances;
    state.counters["missing_glyphs"] = stats.missingGlyphs;
    // Taken after the timed loop, so it costs the figures nothing. Each argument's run writes to
    // the same path, and the last one's picture remains.
    if (const char* shot = std::getenv("WM_BENCH_SHOT")) renderer->ReadFrame().SavePng(shot);
}
// The whole street, then its parts alone, to see where a frame goes.
BENCHMARK(BM_StreetFrame)
    ->Arg(kWorld | kShadows | kUi)
    ->Arg(kWorld | kUi)
    ->Arg(kWorld | kShadows)
    ->Arg(kWorld)
    ->Arg(kUi)
    ->Arg(0)
    ->Iterations(600)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_StartToFirstFrame(benchmark::State& state) {
    if (!Display().ok()) {
        state.SkipWithError(Display().error().c_str());
        return;
    }
    std::vector<double> seconds;
    // Each round builds its own engine, scene and runner. The benchmark's own time covers all of
    // that and the teardown, while the counters use only the runner's time to the first frame.
    for (auto _ : state) {
        Engine engine;
        DemoScene::Build(engine);
        WindowRunSettings settings;
        settings.screenshotPath = "/dev/null";
        WindowRunner runner(engine);
        WindowRunResult run = runner.Run(settings);
        seconds.push_back(run.secondsToFirstFrame);
    }
    std::sort(seconds.begin(), seconds.end());
    // With five rounds this is index 2, the middle one.
    state.counters["first_frame_ms_median"] = seconds[seconds.size() / 2] * 1000.0;
    state.counters["first_frame_ms_max"] = seconds.back() * 1000.0;
}
BENCHMARK(BM_StartToFirstFrame)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace wm

BENCHMARK_MAIN();
