// The frame of the grown street as a player sees it: the main scene on the compiled tables with
// 30 built shops, 300 customers and the HUD, in a 720 x 1280 window on Mesa's software GL under a
// private Xvfb. Each frame is split into its update (game logic), draw (GL calls the renderer
// makes), finish (waiting for the rasteriser; only in the diagnostic runs that ask for it) and
// swap (showing a frame; as in the game, the last one, once the rasteriser has finished it,
// except in the diagnostic runs); the whole frame's median, 99th percentile and maximum are the
// figures that count.
// Also: start to the first frame on screen, and the peak resident memory of the process.
//
// Run under `taskset -c A,B` with LP_NUM_THREADS=2 for the two-core figure (Xvfb inherits it).
// WM_BENCH_SHOT=FILE saves the last frame of each run as a PNG; WM_BENCH_SERIES=FILE writes each
// timed frame's update, draw, finish, swap and whole time (ms) as lines of CSV, to find spikes.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "BuiltStreet.h"
#include "app/AppServices.h"
#include "app/GameLaunch.h"
#include "app/WindowedGame.h"
#include "engine/app/VirtualDisplay.h"
#include "engine/app/Window.h"
#include "engine/input/Input.h"
#include "engine/render/PictureStudio.h"
#include "engine/render/Renderer.h"
#include "scene/art/IconArt.h"
#include "activities/DayNightMgr.h"
#include "street/PlanMgr.h"

namespace wm {
namespace {

using Clock = std::chrono::steady_clock;
// What a run draws and times (its argument): every pass but the named one, or all of them.
constexpr int kAll = 0, kNoWorld = 1, kNoShadows = 2, kNoParticles = 4, kNoUi = 8;
// Waits for the rasteriser before the swap, to tell its time from the swap's.
constexpr int kFinish = 16;
// A bare clear and swap at the window's size, without updating the game: the floor of any frame
// on this GL, which the whole frame is measured against in the same run.
constexpr int kBare = 32;
// The same street at night: lamps, lit windows, their pools of light and the fireflies.
constexpr int kNight = 64;
constexpr int kWalkers = 300;
constexpr int kFrames = 600;

VirtualDisplay& Display() {
    static VirtualDisplay display;
    return display;
}

double Ms(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// CPU time of every thread of this process (the game's and the rasteriser's), in ms: on a loaded
// machine it moves far less than wall time, so it tells which change saved work.
double ProcessCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

double PeakRssMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

struct Series {
    std::vector<double> ms;
    double At(double p) {
        if (ms.empty()) return 0.0;
        std::sort(ms.begin(), ms.end());
        return ms[std::min(ms.size() - 1, std::size_t(p * double(ms.size())))];
    }
};

// The bare frame's median of this run, once its mode has run (it runs first).
double& BareMedianMs() {
    static double median = 0.0;
    return median;
}

void Report(benchmark::State& state, const char* name, Series& s, bool tail) {
    state.counters[std::string(name) + "_med"] = s.At(0.5);
    if (!tail) return;
    state.counters[std::string(name) + "_p99"] = s.At(0.99);
    state.counters[std::string(name) + "_max"] = s.ms.empty() ? 0.0 : s.ms.back();
}

void BM_GrownStreetFrame(benchmark::State& state) {
    if (!Display().ok()) {
        state.SkipWithError(Display().error().c_str());
        return;
    }
    const int mode = int(state.range(0));
    std::string error;
    Window::Settings settings;
    settings.vsync = false;  // the frame's own cost; pacing is the runner's business
    auto window = Window::Open(settings, error);
    if (!window) {
        state.SkipWithError(error.c_str());
        return;
    }
    BuiltStreet street("wm-street-frame-bench");
    auto renderer = Renderer::Create(street.engine, error);
    if (!renderer) {
        state.SkipWithError(error.c_str());
        return;
    }
    // The UI pictures, painted as the game paints them once its renderer is up, and the model
    // pictures, rendered when first shown, as in the game's window.
    IconArt::PaintPages();
    PictureStudio pictures(street.engine, *renderer);
    // Every kind of shop, at a middle reform level.
    if (!street.Start({.kinds = 12, .reformLevel = 5})) {
        state.SkipWithError("the main scene did not start");
        return;
    }
    const bool bare = mode & kBare;
    RenderPasses& passes = renderer->passes();
    passes.world = !(mode & kNoWorld) && !bare;
    passes.shadows = !(mode & kNoShadows) && !bare;
    passes.particles = !(mode & kNoParticles) && !bare;
    passes.ui = !(mode & kNoUi) && !bare;
    // The renderer is driven by hand so that its part of the frame can be timed on its own. As in
    // the game, a frame is shown as the next one begins to draw (its update overlaps the
    // rasteriser's work), except in the runs that wait for the rasteriser to time it: there each
    // frame is finished and shown before the next.
    Engine& engine = street.engine;
    engine.RemoveSystem(renderer.get());
    const bool overlapped = !(mode & kFinish) && !bare;
    if (overlapped) renderer->SetPresenter([&window] { window->Swap(); });
    auto frame = [&](Series* update, Series* draw, Series* finish, Series* swap, Series* total) {
        auto start = Clock::now();
        window->PumpEvents(engine, Input::Get());
        if (!bare) engine.StepFixed();
        auto updated = Clock::now();
        Clock::time_point drawn, finished, shown;
        if (overlapped) {
            // Showing the last frame waits for the rasteriser to finish it.
            renderer->PresentPending();
            shown = Clock::now();
            renderer->Render(engine);
            drawn = finished = Clock::now();
        } else {
            renderer->Render(engine);
            drawn = Clock::now();
            renderer->Finish();
            finished = Clock::now();
            window->Swap();
            shown = Clock::now();
        }
        if (!total) return;
        update->ms.push_back(Ms(start, updated));
        if (overlapped) {
            swap->ms.push_back(Ms(updated, shown));
            draw->ms.push_back(Ms(shown, drawn));
            finish->ms.push_back(0.0);
        } else {
            draw->ms.push_back(Ms(updated, drawn));
            finish->ms.push_back(Ms(drawn, finished));
            swap->ms.push_back(Ms(finished, shown));
        }
        total->ms.push_back(Ms(start, overlapped ? drawn : shown));
    };
    street.Fill(kWalkers);
    // Night falls as the game's clock brings it: the day's end, then its two-second tint.
    if (mode & kNight) DayNightMgr::timeCount = DayNightMgr::Instance ? DayNightMgr::Instance->dayTime + 1.0f : 0.0f;
    for (int i = 0; i < 180; ++i) frame(nullptr, nullptr, nullptr, nullptr, nullptr);  // settle into shopping
    Series update, draw, finish, swap, total;
    long long frames = 0;
    update.ms.reserve(kFrames), draw.ms.reserve(kFrames), finish.ms.reserve(kFrames);
    swap.ms.reserve(kFrames), total.ms.reserve(kFrames);
    const double cpuStart = ProcessCpuMs();
    for (auto _ : state) {
        frame(&update, &draw, &finish, &swap, &total);
        // Customers that left at the end are replaced, so the crowd keeps its size.
        if (++frames % 30 == 0) {
            state.PauseTiming();
            street.Fill(kWalkers);
            state.ResumeTiming();
        }
    }
    // Filling the crowd is a small share of it.
    state.counters["cpu_per_frame"] = (ProcessCpuMs() - cpuStart) / double(frames);
    if (const char* series = std::getenv("WM_BENCH_SERIES")) {
        std::ofstream out(series);
        out << "update,draw,finish,swap,frame\n";
        for (std::size_t i = 0; i < total.ms.size(); ++i)
            out << update.ms[i] << ',' << draw.ms[i] << ',' << finish.ms[i] << ',' << swap.ms[i] << ',' << total.ms[i]
                << '\n';
    }
    Report(state, "frame", total, true);
    if (bare) BareMedianMs() = total.At(0.5);
    // The whole frame against the bare one of this same run.
    if (mode == kAll && BareMedianMs() > 0.0) state.counters["x_bare"] = total.At(0.5) / BareMedianMs();
    Report(state, "update", update, true);
    Report(state, "draw", draw, true);
    if (mode & kFinish) Report(state, "finish", finish, true);
    Report(state, "swap", swap, true);
    const RenderStats& stats = renderer->stats();
    state.counters["walkers"] = double(PlanMgr::Instance->peoplesController.size());
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["ui_calls"] = stats.uiDrawCalls;
    state.counters["ui_vertices"] = stats.uiVertices;
    state.counters["instances"] = stats.meshInstances;
    state.counters["triangles"] = stats.meshTriangles;
    state.counters["peak_rss_mb"] = PeakRssMb();
    if (const char* shot = std::getenv("WM_BENCH_SHOT")) {
        renderer->Render(engine);
        renderer->ReadFrame().SavePng(shot);
    }
    engine.AddSystem(renderer.get());
}
// The bare clear and swap first, then the whole frame (with its multiple of the bare one), the
// same with the rasteriser's share split off, then without each pass, and with neither world nor
// UI (update, clear and swap); last the whole frame at night.
BENCHMARK(BM_GrownStreetFrame)
    ->ArgName("mode")
    ->Arg(kBare | kFinish)
    ->Arg(kAll)
    ->Arg(kAll | kFinish)
    ->Arg(kNoWorld | kFinish)
    ->Arg(kNoShadows | kFinish)
    ->Arg(kNoParticles | kFinish)
    ->Arg(kNoUi | kFinish)
    ->Arg(kNoWorld | kNoUi | kFinish)
    ->Arg(kAll | kNight)
    ->Iterations(kFrames)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The game as the binary starts it, on a new save in `folder`: services and launch, then `play`
// runs it (its window, with whatever probe it adds); the folder is removed afterwards.
template <typename Play>
void PlayFreshGame(const std::filesystem::path& folder, Play&& play) {
    std::filesystem::remove_all(folder);
    {
        Engine engine;
        AppOptions options;
        options.assetsDir = WM_ASSETS_DIR;
        options.savePath = (folder / "save.db").string();
        options.clockText = "2026-01-01 09:00:00";
        AppServices services(engine, options);
        LaunchGame(engine, options);
        play(engine, options);
    }
    std::filesystem::remove_all(folder);
}

// Notes when the first frame is on screen and ends the game there. The renderer shows a frame as
// the next one begins to draw, and this runs after the renderer: the figure includes the second
// frame's drawing.
class FirstFrameProbe : public EngineSystem {
public:
    explicit FirstFrameProbe(Engine& engine) : engine_(engine) { engine.AddSystem(this); }
    ~FirstFrameProbe() override { engine_.RemoveSystem(this); }
    void Render(Engine& engine) override {
        if (++frames_ < 2) return;
        shown = Clock::now();
        engine.Quit();
    }
    Clock::time_point shown{};

private:
    Engine& engine_;
    int frames_ = 0;
};

// The game as it starts, through the same steps as the binary: services, launch, the window
// with its renderer, fonts and painted pictures, the launch scene's first frame.
void BM_GameStartToFirstFrame(benchmark::State& state) {
    if (!Display().ok()) {
        state.SkipWithError(Display().error().c_str());
        return;
    }
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "wm-first-frame-bench";
    Series first;
    for (auto _ : state) {
        auto start = Clock::now();
        Clock::time_point shown;
        PlayFreshGame(folder, [&](Engine& engine, const AppOptions& options) {
            FirstFrameProbe probe(engine);
            WindowedGame(engine).Run(options);
            shown = probe.shown;
        });
        first.ms.push_back(Ms(start, shown));
    }
    Report(state, "first_frame", first, false);
    state.counters["first_frame_max"] = first.At(1.0);
}
BENCHMARK(BM_GameStartToFirstFrame)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

// The first seconds of the game's window as a player sees them: the time between frames, from the
// first frame on for a few seconds (the launch scene's fade, the main scene coming up, the first
// pictures). A frame runs from its start to the next one's: update, draw, the wait for the
// rasteriser, the pacing. Timed at the end of each draw instead, a frame drawn after still ones
// (which draw nothing, as the still street with its dialog does once a second in between its
// clock text changing) counted its own draw twice and looked 4 ms late. WM_BENCH_SERIES=FILE
// writes each gap (ms after the first frame, gap ms).
class FrameGapProbe : public EngineSystem {
public:
    FrameGapProbe(Engine& engine, double seconds) : engine_(engine), seconds_(seconds) { engine.AddSystem(this); }
    ~FrameGapProbe() override { engine_.RemoveSystem(this); }
    void BeforeUpdate(Engine&) override {
        const auto now = Clock::now();
        if (shown_) gaps.push_back({Ms(first_, now), Ms(last_, now)});
        last_ = now;
    }
    void Render(Engine& engine) override {
        const auto now = Clock::now();
        if (!shown_) shown_ = true, first_ = now;
        if (Ms(first_, now) >= seconds_ * 1000.0) engine.Quit();
    }
    struct Gap {
        double at, ms;
    };
    std::vector<Gap> gaps;

private:
    Engine& engine_;
    double seconds_;
    bool shown_ = false;
    Clock::time_point first_{}, last_{};
};

void BM_FirstSecondsOfTheWindow(benchmark::State& state) {
    if (!Display().ok()) {
        state.SkipWithError(Display().error().c_str());
        return;
    }
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "wm-first-seconds-bench";
    Series worst, over20;
    double worstAt = 0.0, worstMs = 0.0;
    std::ofstream series;
    if (const char* file = std::getenv("WM_BENCH_SERIES")) series.open(file);
    for (auto _ : state) {
        std::vector<FrameGapProbe::Gap> gaps;
        PlayFreshGame(folder, [&](Engine& engine, const AppOptions& options) {
            FrameGapProbe probe(engine, 4.0);
            WindowedGame(engine).Run(options);
            gaps = std::move(probe.gaps);
        });
        double most = 0.0;
        int over = 0;
        for (const auto& gap : gaps) {
            if (series) series << gap.at << ',' << gap.ms << '\n';
            over += gap.ms > 20.0 ? 1 : 0;
            if (gap.ms > most) most = gap.ms;
            if (gap.ms > worstMs) worstMs = gap.ms, worstAt = gap.at;
        }
        worst.ms.push_back(most);
        over20.ms.push_back(double(over));
    }
    Report(state, "worst_gap", worst, false);
    state.counters["worst_gap_max"] = worst.At(1.0);
    state.counters["worst_at_ms"] = worstAt;
    state.counters["gaps_over_20ms_med"] = over20.At(0.5);
}
BENCHMARK(BM_FirstSecondsOfTheWindow)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace wm

BENCHMARK_MAIN();
