// The frame cost of the whole street: the main scene on the compiled tables with 30 built shops
// and a steady crowd of customers walking, shopping and paying. Reported per frame and per walker.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include <glm/geometric.hpp>

#include "engine/core/Engine.h"
#include "engine/resources/StreamingAssets.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/SavedState.h"
#include "player/GameData.h"
#include "scene/GameScenes.h"
#include "scene/StreetLayout.h"
#include "scene/StreetNavigation.h"
#include "street/GroundItem.h"
#include "street/PeopleController.h"
#include "street/PlanMgr.h"

namespace {

using namespace wm;

// The point at fraction t of the walking line's length.
glm::vec3 AlongStreet(float t, float side) {
    const auto& line = StreetLayout::WalkLine();
    float total = 0.0f;
    for (std::size_t i = 1; i < line.size(); ++i) total += glm::distance(line[i - 1], line[i]);
    float want = t * total;
    for (std::size_t i = 1; i < line.size(); ++i) {
        const float len = glm::distance(line[i - 1], line[i]);
        if (want <= len || i + 1 == line.size()) {
            const glm::vec2 dir = (line[i] - line[i - 1]) / len;
            const glm::vec2 p = line[i - 1] + dir * std::min(want, len) + glm::vec2(-dir.y, dir.x) * side;
            return {p.x, 0.0f, p.y};
        }
        want -= len;
    }
    return {line.back().x, 0.0f, line.back().y};
}

struct Street {
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "wm-street-bench";
    Engine engine;
    std::unique_ptr<SavedState> store;

    bool Start() {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        StreamingAssets::SetFolder(WM_ASSETS_DIR);
        store = std::make_unique<SavedState>((folder / "save.db").string());
        store->Attach(engine);
        PlayerPrefs::SetInt("GameGuide", 1);
        StreetNavigation::capacity = 1100;  // room for the biggest crowd measured
        RegisterGameScenes(engine);
        StartGame(engine);
        for (int i = 0; i < 600 && !(PlanMgr::Instance && !PlanMgr::Instance->grounds.empty()); ++i) engine.StepFixed();
        PlanMgr* plan = PlanMgr::Instance;
        if (!plan || plan->grounds.size() != 30) return false;
        // Thirty shops of the first kinds, all levels at their middle.
        for (auto& g : plan->grounds) {
            g->SetState(2);
            g->buildingId = g->groundIndex % 4;
            g->buildingLevel = 4;
            g->pro0 = g->pro1 = g->pro2 = 5;
            plan->GenerateBuilding(*g, false);
        }
        plan->UpdateEndPos();
        // The crowd is held at its size by the benchmark, not by bursts or thieves.
        PlanMgr::personSwitch = false;
        PlanMgr::generateThiefStart = false;
        return true;
    }

    // Tops the crowd up to `walkers`, spread along the street, with budgets that last.
    void Fill(int walkers) {
        PlanMgr* plan = PlanMgr::Instance;
        for (int i = int(plan->peoplesController.size()); i < walkers; ++i) {
            const float t = float((i * 7919) % walkers) / float(walkers);
            if (auto* p = plan->GeneratePerson(1 + i % 3, AlongStreet(t * 0.95f, float(i % 3) * 0.5f - 0.5f), false))
                p->consumerSurplus = p->consumerPower = 1000000;
        }
    }
    ~Street() {
        engine.Quit();
        store.reset();
        std::filesystem::remove_all(folder);
    }
};

void BM_StreetFrame(benchmark::State& state) {
    const int walkers = int(state.range(0));
    Street street;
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
