// Test fixture for the street: the real main scene on the compiled tables, a fresh save file, the
// first-run guide marked seen, and helpers that press, drag and release through the engine input.
#pragma once

#include <memory>

#include <gtest/gtest.h>

#include "core/StartupFailure.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/resources/StreamingAssets.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/SavedState.h"
#include "engine/store/TempFolder.h"
#include "engine/world/Camera.h"
#include "player/GameData.h"
#include "scene/GameScenes.h"
#include "scene/MainScene.h"
#include "street/CameraController.h"
#include "street/GroundItem.h"
#include "street/PeopleController.h"
#include "street/PlanMgr.h"
#include "ui/UIRoot.h"

namespace wm::test {

class StreetFixture : public ::testing::Test {
protected:
    TempFolder folder;
    Engine engine;
    std::unique_ptr<SavedState> store;

    StreetFixture() {
        StartupFailure::Clear();
        StreamingAssets::SetFolder(WM_ASSETS_DIR);
        store = std::make_unique<SavedState>(folder.File("save.db"));
        store->Attach(engine);
        engine.random.Seed(7);
        ResetStatics();
    }
    ~StreetFixture() override {
        engine.Quit();
        ResetStatics();
    }

    static void ResetStatics() {
        PlanMgr::personSwitch = true;
        PlanMgr::generateStart = false;
        PlanMgr::generateThiefStart = true;
        PlanMgr::isMorePeople = false;
        PlanMgr::allDouble = false;
        PlanMgr::isSuperDancing = false;
        PeopleController::servedCount = 0;
    }

    // Starts the game and steps until the main scene's street has started.
    void StartStreet(bool skipGuide = true) {
        if (skipGuide) PlayerPrefs::SetInt("GameGuide", 1);
        RegisterGameScenes(engine);
        StartGame(engine);
        for (int i = 0; i < 600 && !(plan() && plan()->grounds.size() > 0); ++i) engine.StepFixed();
        ASSERT_TRUE(plan()) << StartupFailure::line();
        ASSERT_EQ(plan()->grounds.size(), 30u);
        Frames(2);
    }

    PlanMgr* plan() const { return PlanMgr::Instance; }
    GameData* data() const { return GameData::Instance; }
    UIRoot* root() const { return UIRoot::Instance; }
    CameraController* camera() const { return CameraController::Instance; }
    GroundItem& Plot(int i) const { return *plan()->grounds[i]; }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.StepFixed();
    }
    void Seconds(double s) { Frames(int(s * engine.time.fixedRate + 0.5)); }

    // Screen pixels of a world point through the street camera.
    static glm::vec2 Screen(const glm::vec3& world) { return glm::vec2(Camera::main()->WorldToScreenPoint(world)); }
    glm::vec2 PlotPoint(int i) const { return Screen(Plot(i).node()->position() + glm::vec3(0.0f, 0.3f, 0.0f)); }

    // Press at `from`, move to `to` over `steps` frames, release there.
    void Gesture(glm::vec2 from, glm::vec2 to, int steps = 4) {
        Input::Get().PointerDown(from);
        Frames(1);
        for (int i = 1; i <= steps; ++i) {
            Input::Get().PointerMove(from + (to - from) * (float(i) / float(steps)));
            Frames(1);
        }
        Input::Get().PointerUp(to);
        Frames(2);
    }

    // Opens plot i for sale or ownership the way land purchases do, and refreshes the street.
    void OpenPlots(int count) {
        for (int i = 0; i < count; ++i) {
            GroundItem& g = Plot(i);
            if (g.groundState == GroundClosed) g.SetState(GroundForSale);
        }
        plan()->UpdateEndPos();
        camera()->UpdateLimit();
    }

    // Gives plot i a building of `buildingId` at `reform` as a purchase would.
    void Build(int i, int buildingId, int reform = 0) {
        GroundItem& g = Plot(i);
        g.SetState(GroundOwned);
        g.buildingId = buildingId;
        g.buildingLevel = reform;
        plan()->GenerateBuilding(g, false);
    }
};

}  // namespace wm::test
