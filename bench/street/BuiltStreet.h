// BuiltStreet: the main scene on the compiled tables with every plot built and a crowd of
// customers held at a chosen size, for the benchmarks that measure a grown street.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/core/Engine.h"

namespace wm {

class AudioSystem;
class SavedState;

struct BuiltStreet {
    // Shop kinds cycle over the first `kinds` HOUSE rows, all at reform level `reformLevel` and
    // their three upgrades at level 5.
    struct Shops {
        int kinds = 4;
        int reformLevel = 4;
    };

    explicit BuiltStreet(const char* folderName);
    ~BuiltStreet();
    BuiltStreet(const BuiltStreet&) = delete;
    BuiltStreet& operator=(const BuiltStreet&) = delete;

    // Starts the game (launch scene, then "UI") with the first-run guide seen and builds all 30
    // plots. False when the main scene did not come up with its 30 plots.
    bool Start(Shops shops);
    bool Start() { return Start(Shops{}); }
    // Tops the crowd up to `walkers`, spread along the street, with budgets that last.
    void Fill(int walkers);

    std::filesystem::path folder;
    Engine engine;
    std::unique_ptr<SavedState> store;
    // The game always runs with one; here it plays into a silent device.
    std::unique_ptr<AudioSystem> audio;
};

}  // namespace wm
