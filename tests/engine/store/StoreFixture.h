// Test fixture: an engine and a saved state on a file in a fresh folder, reopened at will.
#pragma once

#include <memory>

#include <gtest/gtest.h>

#include "TempFolder.h"
#include "engine/core/Engine.h"
#include "engine/store/SavedState.h"

namespace wm::test {

struct StoreFixture : ::testing::Test {
    TempFolder folder;
    std::string path = folder.File("save.db");
    Engine engine;
    std::unique_ptr<SavedState> store;

    SavedState& Open() {
        store.reset();  // the old one commits and closes first
        store = std::make_unique<SavedState>(path);
        store->Attach(engine);
        return *store;
    }
};

}  // namespace wm::test
