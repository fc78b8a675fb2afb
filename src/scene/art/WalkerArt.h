// WalkerArt: the people of the street, about a unit tall and facing +z as their agents walk.
// Each PERSON row gets its own clothes and build from a small set of bodies (slim, broad, tall,
// child-sized) and hats; row 0 is the thief: dark clothes, a mask and a sack of loot.
//
// A figure comes in parts so it can walk: the hips (which also carry the figure's footprint, so
// its contact shadow lies on the ground), the body from the hips up, and one leg and one arm
// mesh shared by both sides. Legs hang from the hip joints, arms from the shoulders.
#pragma once

#include <glm/glm.hpp>

#include "engine/render/Mesh.h"

namespace wm::art {

struct WalkerJoints {
    glm::vec3 hip;       // right hip, in the figure's space; the left one mirrors it in x
    glm::vec3 shoulder;  // right shoulder, in the body's space (which starts at the hips)
};

class WalkerArt {
public:
    // Hips for PERSON row `role`, with a skirt where the outfit has one.
    static Mesh Build(int role);
    // Torso, head and hat from the hips up (the thief's also its mask and sack).
    static Mesh Body(int role);
    static Mesh Leg(int role);
    static Mesh Arm(int role);
    static WalkerJoints Joints(int role);
};

}  // namespace wm::art
