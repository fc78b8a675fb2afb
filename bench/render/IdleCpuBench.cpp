// What the windowed game costs while nobody touches it: the share of one core its process (all
// threads, the rasteriser's too) and the private X server use over a minute of real-time frames,
// paced as the game paces them, in five cases: a fresh save with the welcome dialog up, the grown
// street (30 shops, 300 walkers, the HUD), the same with the battery saver on, minimised, and the
// fresh save's street without the dialog (the first-run guide already seen).
//
// The guide-seen case runs right after the welcome dialog's and the minimised case last: the cases
// share one process, and after the minimised one a fresh street came up without its walker and
// drew nothing, which made the street without the dialog look free.
//
// Run under `taskset -c A,B` with LP_NUM_THREADS=2 for the two-core figure (Xvfb inherits it).
// WM_IDLE_SECONDS=N measures N seconds instead of 60.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "BuiltStreet.h"
#include "app/AppServices.h"
#include "app/GameLaunch.h"
#include "app/WindowedGame.h"
#include "engine/app/VirtualDisplay.h"
#include "engine/app/WindowRunner.h"
#include "engine/core/Engine.h"
#include "player/GameData.h"
#include "scene/art/IconArt.h"

namespace wm {
namespace {

using Clock = std::chrono::steady_clock;
constexpr int kFresh = 0, kGrown = 1, kSaver = 2, kMinimised = 3, kFreshSeen = 4;
// Start-up (painting, the first pictures, the street's first bursts) is left out.
constexpr double kWarmUpSeconds = 5.0;
constexpr int kWalkers = 300;

VirtualDisplay& Display() {
    static VirtualDisplay display;
    return display;
}

double Seconds(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

double MeasuredSeconds() {
    const char* text = std::getenv("WM_IDLE_SECONDS");
    const double s = text ? std::atof(text) : 0.0;
    return s > 0.0 ? s : 60.0;
}

double ProcessCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// CPU seconds of this process's children (the X server), from /proc.
double ChildrenCpuSeconds() {
    double total = 0.0;
    const std::string self = std::to_string(getpid());
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        std::ifstream in(entry.path() / "stat");
        std::string line;
        if (!in || !std::getline(in, line)) continue;
        // After the command's closing parenthesis: state, ppid, ... utime (14th), stime (15th).
        std::istringstream rest(line.substr(line.rfind(')') + 2));
        std::string field[13];
        for (auto& f : field) rest >> f;
        if (field[1] != self) continue;
        total += (std::atof(field[11].c_str()) + std::atof(field[12].c_str())) / double(sysconf(_SC_CLK_TCK));
    }
    return total;
}

// Reads the CPU clocks when the warm-up ends and when the measured time is up, then closes the
// window as a player would; on a thread of its own, so it measures whatever the loop does (a
// minimised window may step nothing). Counts the frames the game steps.
class IdleProbe : public EngineSystem {
public:
    explicit IdleProbe(Engine& engine) : engine_(engine) {
        engine.AddSystem(this);
        timer_ = std::thread([this] { Measure(); });
    }
    ~IdleProbe() override {
        if (timer_.joinable()) timer_.join();
        engine_.RemoveSystem(this);
    }
    void Render(Engine&) override { ++steps_; }
    void Report(benchmark::State& state) {
        if (timer_.joinable()) timer_.join();
        state.counters["cpu_pct"] = 100.0 * cpu_ / wall_;
        state.counters["xvfb_pct"] = 100.0 * xvfb_ / wall_;
        state.counters["steps_per_s"] = double(steps_) / wall_;
    }

private:
    void Measure() {
        std::this_thread::sleep_for(std::chrono::duration<double>(kWarmUpSeconds));
        const auto from = Clock::now();
        const double cpu = ProcessCpuSeconds(), xvfb = ChildrenCpuSeconds();
        const long long steps = steps_;
        std::this_thread::sleep_for(std::chrono::duration<double>(MeasuredSeconds()));
        wall_ = Seconds(from, Clock::now());
        cpu_ = ProcessCpuSeconds() - cpu;
        xvfb_ = ChildrenCpuSeconds() - xvfb;
        steps_ -= steps;
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
    }

    Engine& engine_;
    std::thread timer_;
    std::atomic<long long> steps_{0};
    double wall_ = 1.0, cpu_ = 0.0, xvfb_ = 0.0;
};

// A fresh save: the game as it starts for a new player, its welcome dialog up and untouched; or,
// to tell what the dialog costs, the same street with the first-run guide already seen.
void RunFresh(benchmark::State& state, bool guideSeen) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "wm-idle-cpu-bench";
    std::filesystem::remove_all(folder);
    Engine engine;
    AppOptions options;
    options.assetsDir = WM_ASSETS_DIR;
    options.savePath = (folder / "save.db").string();
    options.skipTutorial = guideSeen;
    AppServices services(engine, options);
    LaunchGame(engine, options);
    WindowedGame game(engine);
    {
        IdleProbe probe(engine);
        game.Run(options);
        probe.Report(state);
    }
    std::filesystem::remove_all(folder);
}

// The grown street in the game's own window loop, paced at the game's rate.
void RunGrown(benchmark::State& state, int kind) {
    BuiltStreet street("wm-idle-cpu-bench");
    IdleProbe probe(street.engine);
    WindowRunner runner(street.engine);
    WindowRunSettings settings;
    long long frames = 0;
    settings.beforeFrame = [&] {
        // Customers that left at the end are replaced, so the crowd keeps its size.
        if (++frames % 30 == 0) street.Fill(kWalkers);
        return NextFrame::Paced;
    };
    bool started = false;
    runner.Run(settings, [&](Renderer&) {
        IconArt::PaintPages();
        started = street.Start({.kinds = 12, .reformLevel = 5});
        if (!started) return;
        street.Fill(kWalkers);
        if (kind == kSaver) GameData::Instance->SaveBatterySaver(1);
        if (kind == kMinimised) {
            SDL_Event e{};
            e.type = SDL_WINDOWEVENT;
            e.window.event = SDL_WINDOWEVENT_MINIMIZED;
            SDL_PushEvent(&e);
        }
    });
    if (!started) state.SkipWithError("the main scene did not start");
    probe.Report(state);
}

void BM_IdleCpu(benchmark::State& state) {
    if (!Display().ok()) {
        state.SkipWithError(Display().error().c_str());
        return;
    }
    const int kind = int(state.range(0));
    for (auto _ : state) {
        if (kind == kFresh || kind == kFreshSeen)
            RunFresh(state, kind == kFreshSeen);
        else
            RunGrown(state, kind);
    }
}
BENCHMARK(BM_IdleCpu)
    ->ArgName("case")
    ->Arg(kFresh)
    ->Arg(kFreshSeen)
    ->Arg(kGrown)
    ->Arg(kSaver)
    ->Arg(kMinimised)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

}  // namespace
}  // namespace wm

BENCHMARK_MAIN();
