// BuildingStyles: the look of each HOUSE kind, as the rows read: noodle bar, bakery, florist, cafe,
// bookshop, toy shop, barber, ice-cream parlour, burger bar, boutique, cinema and hotel.
#pragma once

#include <glm/glm.hpp>

#include "engine/render/MeshBuilder.h"

namespace wm::art {

enum class RoofKind { Gable, Flat, Hip, Dome, Tower };

struct BuildingStyle {
    glm::vec4 wall, trim, roof, awningA, awningB, sign;
    RoofKind roofKind;
    float width;   // across the street face (z), model 0
    float depth;   // away from the camera (x)
    float floor;   // height of a storey
    // The kind's own emblem on the roof or sign, drawn around `top` (the sign's centre).
    void (*emblem)(MeshBuilder& b, const glm::vec3& top, float size);
};

const BuildingStyle& StyleFor(int kind);

}  // namespace wm::art
