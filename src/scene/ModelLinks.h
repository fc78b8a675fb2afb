// ModelLinks: where the player state's change notices reach the street, the
// screens and the host.
#pragma once

namespace wm {

class GameData;

class ModelLinks {
public:
    // Connects every listener of `data`'s notices, in the order the game
    // refreshes, and tells it how to read the street's plots and customers.
    // Listeners find the street manager, the screen manager and the host bridge
    // when a notice fires, so they may be created before or after.
    static void Connect(GameData& data);
};

}  // namespace wm
