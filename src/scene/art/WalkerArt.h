// WalkerArt: the people of the street, about a unit tall and facing +z as their agents walk.
// Each PERSON row gets its own clothes and build from a small set of bodies (slim, broad, tall,
// child-sized) and hats; row 0 is the thief: dark clothes, a mask and a sack of loot.
#pragma once

#include "engine/render/Mesh.h"

namespace wm::art {

class WalkerArt {
public:
    // The walker's figure for PERSON row `role`; for the thief only its sack, the figure being
    // the "body" child that animates.
    static Mesh Build(int role);
    static Mesh ThiefBody();
};

}  // namespace wm::art
