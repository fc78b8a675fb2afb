// Test fixture: an engine, a saved state on a file, small tables built in code, and GameData
// started in a fresh main scene, restartable on the same save file.
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "config/ProtobufMsg.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/SavedState.h"
#include "engine/store/TempFolder.h"
#include "player/GameData.h"

namespace wm::test {

struct PlayerFixture : ::testing::Test {
    ProtobufMsg tables;
    TempFolder folder;
    std::string path = folder.File("save.db");
    Engine engine;
    std::unique_ptr<SavedState> store;
    Scene* scene = nullptr;
    GameData* data = nullptr;
    // Runs on every new GameData: the fixtures with a street connect its listeners here.
    std::function<void(GameData&)> onStart;

    PlayerFixture() {
        ProtobufMsg::Instance = &tables;
        engine.clock.SetText("2026-12-23 10:00:00");
        OpenStore();
    }
    ~PlayerFixture() override {
        engine.SetActiveScene(std::make_unique<Scene>("empty"));
        ProtobufMsg::Instance = nullptr;
    }

    void OpenStore() {
        store.reset();  // the old one commits and closes first
        store = std::make_unique<SavedState>(path);
        store->Attach(engine);
    }

    // A fresh main scene whose GameData loads the store in its creation step.
    GameData& Start() {
        scene = &engine.SetActiveScene(std::make_unique<Scene>("UI"));
        data = scene->CreateNode("GameData")->AddComponent<GameData>();
        if (onStart) onStart(*data);
        return *data;
    }
    // Quits the run (everything pending is committed), reopens the file and starts again.
    GameData& Restart() {
        engine.SetActiveScene(std::make_unique<Scene>("empty"));
        data = nullptr;
        OpenStore();
        return Start();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.StepFixed();
    }

    // --- tables
    void Levels(std::initializer_list<int> exps) {
        tables.level.Clear();
        for (int e : exps) tables.level.add_items()->set_exp(e);
    }
    void GuestTiers(std::initializer_list<int> extra) {
        tables.guestnum.Clear();
        for (int e : extra) tables.guestnum.add_items()->set_guestnumproperty(e);
    }
    tessaline::LEVELOPEN& Open0() {
        if (tables.levelopen.items_size() == 0) tables.levelopen.add_items();
        return *tables.levelopen.mutable_items(0);
    }
    void Roles(std::initializer_list<long long> powers) {
        tables.person.Clear();
        for (long long p : powers) tables.person.add_items()->set_consumerpower(p);
    }
};

}  // namespace wm::test
