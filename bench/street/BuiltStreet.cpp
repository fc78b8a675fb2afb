// BuiltStreet: starting the game, building every plot and keeping the crowd at its size.
#include "BuiltStreet.h"

#include <string>

#include <glm/geometric.hpp>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/resources/StreamingAssets.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/SavedState.h"
#include "scene/GameScenes.h"
#include "scene/StreetLayout.h"
#include "scene/StreetNavigation.h"
#include "street/GroundItem.h"
#include "street/PeopleController.h"
#include "street/PlanMgr.h"

namespace wm {

namespace {

// The point at fraction t of the walking line's length, `side` units to its left.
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

}  // namespace

BuiltStreet::BuiltStreet(const char* folderName)
    : folder(std::filesystem::temp_directory_path() / folderName),
      audio(std::make_unique<AudioSystem>(engine, std::make_unique<NullAudioDevice>())) {}

BuiltStreet::~BuiltStreet() {
    engine.Quit();
    store.reset();
    audio.reset();
    std::filesystem::remove_all(folder);
}

bool BuiltStreet::Start(Shops shops) {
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
    for (auto& g : plan->grounds) {
        g->SetState(2);
        g->buildingId = g->groundIndex % shops.kinds;
        g->buildingLevel = shops.reformLevel;
        g->pro0 = g->pro1 = g->pro2 = 5;
        plan->GenerateBuilding(*g, false);
    }
    plan->UpdateEndPos();
    // The crowd is held at its size by Fill, not by bursts or thieves.
    PlanMgr::personSwitch = false;
    PlanMgr::generateThiefStart = false;
    return true;
}

void BuiltStreet::Fill(int walkers) {
    PlanMgr* plan = PlanMgr::Instance;
    for (int i = int(plan->peoplesController.size()); i < walkers; ++i) {
        const float t = float((i * 7919) % walkers) / float(walkers);
        if (auto* p = plan->GeneratePerson(1 + i % 3, AlongStreet(t * 0.95f, float(i % 3) * 0.5f - 0.5f), false))
            p->consumerSurplus = p->consumerPower = 1000000;
    }
}

}  // namespace wm
