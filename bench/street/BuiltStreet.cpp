// BuiltStreet: starting the game, building every plot and keeping the crowd at its size.
#include "BuiltStreet.h"

#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/nav/NavMeshGeometry.h"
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


BuiltStreet::BuiltStreet(const char* folderName)
    : folder(std::filesystem::temp_directory_path() / folderName),
      audio(std::make_unique<AudioSystem>(engine, std::make_unique<NullAudioDevice>())) {}

// The members would be destroyed only after this body, so the store is closed by hand before its
// folder is deleted. The store and audio both go while the engine they were given still exists.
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
    // Gives the launch up to 600 steps and stops at the first one after which the plots exist; the
    // check below turns a timeout into false.
    for (int i = 0; i < 600 && !(PlanMgr::Instance && !PlanMgr::Instance->grounds.empty()); ++i) engine.StepFixed();
    PlanMgr* plan = PlanMgr::Instance;
    if (!plan || plan->grounds.size() != 30) return false;
    for (auto& g : plan->grounds) {
        g->SetState(GroundOwned);
        // Kinds repeat along the street: with 12 kinds, plots 1 and 13 both get house 1. `kinds`
        // must not be zero.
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
    // Counts up from the present crowd, so it adds but never removes. A turn that yields no person
    // is still used up, which keeps the loop finite.
    for (int i = int(plan->peoplesController.size()); i < walkers; ++i) {
        // Scatters newcomers instead of lining them up: for 300 walkers, i = 1, 2, 3 give 119, 238
        // and 57 three-hundredths.
        const float t = float((i * 7919) % walkers) / float(walkers);
        const glm::vec3 at = PointAlongLine(StreetLayout::WalkLine(), t * 0.95f, float(i % 3) * 0.5f - 0.5f);
        if (auto* p = plan->GeneratePerson(1 + i % 3, at, false))
            p->consumerSurplus = p->consumerPower = 1000000;
    }
}

}  // namespace wm
