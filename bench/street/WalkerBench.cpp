// A street frame with 30 built shops and a crowd of customers searching, queuing and paying:
// walkers, ray casts, labels and the navigation crowd, as the frame loop runs them.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "config/ProtobufMsg.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavCrowd.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/SavedState.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/world/BoxCollider.h"
#include "engine/world/Camera.h"
#include "engine/world/MeshRenderer.h"
#include "player/GameData.h"
#include "street/EffectController.h"
#include "street/EffectMgr.h"
#include "street/FPS.h"
#include "street/GroundItem.h"
#include "street/HPController.h"
#include "street/IncomeItem.h"
#include "street/IncomeMgr.h"
#include "street/PeopleController.h"
#include "street/PlanMgr.h"

namespace {

using namespace wm;

// Customers walk from x = 0 towards negative x; the 30 plots end at x = -58, short of the end
// point at -64.
constexpr float kStreetLength = 64.0f;

// A street put together by hand from a few table rows and bare nodes, without the game's launch.
// It sets process-wide state (the tables' instance, the person switch, the quiet log), so only one
// may live at a time.
struct Street {
    ProtobufMsg tables;
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "wendlemark-bench-walkers";
    Engine engine;
    std::unique_ptr<SavedState> store;
    NavMesh mesh;
    std::vector<std::unique_ptr<Node>> templates;
    PlanMgr* plan = nullptr;
    std::unique_ptr<NavCrowd> crowd;

    Street() {
        Log::SetQuiet(true);
        // Points at a member, so the tables must outlive every component that reads them; the
        // destructor clears it after the scene is replaced.
        ProtobufMsg::Instance = &tables;
        PlanMgr::personSwitch = false;
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        store = std::make_unique<SavedState>((folder / "save.db").string());
        store->Attach(engine);
        auto* open = tables.levelopen.add_items();
        open->set_peoplemulti(1.0f);
        open->set_saleopen(99);
        open->set_thiefopen(99);
        for (int i = 0; i < 3; ++i) tables.level.add_items()->set_exp(1000000);
        tables.guestnum.add_items();
        // Two person rows, matched by two walker templates further down; keep both counts equal
        // when adding a role.
        for (int r = 0; r < 2; ++r) {
            auto* p = tables.person.add_items();
            p->set_consumerpower(1000000);
            p->set_speed(1.5f);
            p->set_store(99);
        }
        // The only house row: every plot below has buildingId 0 and so shares these figures.
        auto* h = tables.house.add_items();
        h->set_earningstart(10);
        h->set_shoppower(1.0f);
        h->set_capacitystart(4);
        h->set_timestart(2);
        NavMeshGeometry geometry;
        // The strip runs from x = 2 to x = -66, two units beyond the first plot and the end point,
        // so neither lies on its edge.
        geometry.AddStrip({{2.0f, 0.0f}, {-kStreetLength - 2.0f, 0.0f}}, 5.0f);
        mesh.Build(geometry);
        crowd = std::make_unique<NavCrowd>(engine, mesh, 1024);
        Scene& scene = engine.SetActiveScene(std::make_unique<Scene>("UI"));
        scene.CreateNode("GameData")->AddComponent<GameData>();
        Node* camera = scene.CreateNode("camera");
        camera->tag = Camera::kMainCameraTag;
        // x = -32 is the middle of the 64-unit street.
        camera->SetPosition({-32.0f, 30.0f, -20.0f});
        camera->LookAt({-32.0f, 0.0f, 0.0f});
        camera->AddComponent<Camera>();
        plan = scene.CreateNode("PlanMgr")->AddComponent<PlanMgr>();
        Node* end = scene.CreateNode("end");
        end->SetPosition({-kStreetLength, 0.0f, 0.0f});
        plan->endTransform = end;
        // All four entries are the same node, so customers leave at one point whichever entry is
        // picked.
        plan->endPosList = {end, end, end, end};
        plan->peopleNode = scene.CreateNode("peopleNode");
        plan->hpNode = scene.CreateNode("hpNode");
        plan->levelNote = scene.CreateNode("levelNote");
        for (int r = 0; r < 2; ++r) {
            Node* t = Template("walker");
            t->AddComponent<MeshRenderer>("Walker/1");
            t->AddComponent<NavMeshAgent>();
            t->AddComponent<PeopleController>();
            plan->peoples.emplace_back(t);
        }
        Node* bar = Template("hpItem");
        auto* hp = bar->AddComponent<HPController>();
        hp->hp = bar->AddChild("back")->AddChild("fill")->AddComponent<Image>();
        for (int i = 0; i < 3; ++i) hp->icons.emplace_back(bar->AddChild("icon")->AddComponent<Image>());
        plan->hpItem = bar;
        Node* gold = Template("effectGold");
        gold->AddComponent<EffectController>()->poolNumber = 12;
        plan->effectGold = gold;
        scene.CreateNode("EffectMgr")->AddComponent<EffectMgr>()->node = scene.CreateNode("pool");
        plan->fps = scene.CreateNode("FPS")->AddComponent<FPS>();
        Node* label = Template("income");
        label->AddComponent<IncomeItem>()->incomeNumber = label->AddComponent<Text>();
        scene.CreateNode("IncomeMgr")->AddComponent<IncomeMgr>()->income = label;
        // 30 shops, two units apart, facing each other across the walking line.
        for (int i = 0; i < 30; ++i) {
            // Even plots stand at z = -1 and odd ones at z = 1. The collider's offset takes the
            // same sign, which moves the box away from the walking line: plot 3 is at x = -6, z =
            // 1, with its box centred at z = 1.9.
            const float side = i % 2 ? 1.0f : -1.0f;
            Node* n = scene.CreateNode("plot");
            n->SetPosition({-2.0f * float(i), 0.0f, side});
            n->AddComponent<BoxCollider>(glm::vec3(0.0f, 0.9f, 0.9f * side), glm::vec3(1.6f, 1.8f, 1.2f));
            auto* g = n->AddComponent<GroundItem>();
            g->groundState = GroundOwned;
            g->buildingId = 0;
            g->uuid = i;
            plan->grounds.emplace_back(g);
        }
        // Runs one frame on the finished street while it is still empty, before the caller adds
        // customers.
        engine.StepFixed();
    }
    ~Street() {
        // Teardown order matters: the street's nodes are replaced while the crowd, tables and
        // store still exist, and the store closes before its folder is removed.
        engine.SetActiveScene(std::make_unique<Scene>("empty"));
        crowd.reset();
        ProtobufMsg::Instance = nullptr;
        PlanMgr::personSwitch = true;
        Log::SetQuiet(false);
        store.reset();
        std::filesystem::remove_all(folder);
    }
    // Templates are owned here and not added to the scene. The returned pointer stays valid as the
    // vector grows, because only the unique_ptrs move.
    Node* Template(const std::string& name) {
        templates.push_back(std::make_unique<Node>(name));
        return templates.back().get();
    }
    // Keeps `walkers` customers on the street, spread along it.
    void Fill(int walkers, int& next) {
        // Relies on each GeneratePerson call adding to the list. `next` belongs to the caller and
        // carries on between fills: x goes 0, -7, -14 and so on to -56, then -3, visiting 60
        // different spots before repeating.
        while (int(plan->peoplesController.size()) < walkers)
            plan->GeneratePerson(1, glm::vec3(-float(next++ * 7 % 60), 0.0f, 0.0f), false);
    }
};

void BM_StreetFrame(benchmark::State& state) {
    Street street;
    const int walkers = int(state.range(0));
    int next = 0;
    street.Fill(walkers, next);
    // Nobody is replaced during these steps; the first refill comes after the first timed frame.
    for (int i = 0; i < 120; ++i) street.engine.StepFixed();  // settle into shopping
    for (auto _ : state) {
        street.engine.StepFixed();
        // Refilling after every step, off the clock, starts each later frame with a full crowd and
        // leaves the cost of spawning out of the figure.
        state.PauseTiming();
        street.Fill(walkers, next);
        state.ResumeTiming();
    }
    // A snapshot after the last frame: it shows that part of the crowd was being served and not
    // just walking.
    int inside = 0;
    for (auto& p : street.plan->peoplesController) inside += p->isEating ? 1 : 0;
    state.counters["walkers"] = double(street.plan->peoplesController.size());
    state.counters["inShops"] = double(inside);
    // The balance at the end, settling steps included, so it depends on how many iterations ran
    // and is no rate.
    state.counters["gold"] = double(GameData::Instance->GetMoney(Gold));
}
// The iteration count is left to the library, which may call the function several times per size;
// each call builds and tears down its own Street.
BENCHMARK(BM_StreetFrame)->Arg(100)->Arg(300)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
