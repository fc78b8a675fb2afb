// Test fixture: an engine with a live scene, a saved state in a temp folder and a captured log.
#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/store/LogCapture.h"
#include "engine/store/SavedState.h"
#include "engine/store/TempFolder.h"

namespace wm::test {

class CoreFixture : public ::testing::Test {
protected:
    CoreFixture() { save->Attach(engine); }
    ~CoreFixture() override { save->Detach(); }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.StepFixed();
    }
    // Sets the local clock; the text is "YYYY-MM-DD HH:MM:SS".
    void ClockAt(const std::string& local) { ASSERT_TRUE(engine.clock.SetText(local)) << local; }

    LogCapture log;
    TempFolder folder;
    Engine engine;
    std::unique_ptr<SavedState> save = std::make_unique<SavedState>(folder.File("save.db"));
    Scene& scene = engine.SetActiveScene(std::make_unique<Scene>("Test"));
};

}  // namespace wm::test
