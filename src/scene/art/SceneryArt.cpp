// SceneryArt: ground, road, lamps, trees and litter.
#include "scene/art/SceneryArt.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/MeshBuilder.h"
#include "scene/art/ArtShapes.h"

namespace wm::art {

namespace {

constexpr float kCurb = 0.3f;  // sidewalk width at each edge of the road

// One straight piece in its own frame: x along the segment from 0 to `length`, z across it.
// Pieces run `halfWidth` past each end so the bends close, each a hair higher than the last so
// their overlaps do not flicker. Of the flat layers only the tops show; the curbs also show the
// edges they stand up by, and their ends where the street begins (`ends` holds Skip::kMinusX)
// or stops (Skip::kPlusX): at the bends the crossing piece hides them.
void RoadPiece(MeshBuilder& b, const CityLook& look, float length, float halfWidth, float lift, unsigned ends,
               bool dashes) {
    const float from = -halfWidth, to = length + halfWidth, mid = (from + to) / 2, full = to - from;
    const unsigned hiddenEnds = (Skip::kPlusX | Skip::kMinusX) & ~ends;
    b.SetColor(look.asphalt).Box({mid, 0.01f + lift, 0}, {full, 0.02f, 2 * (halfWidth - kCurb)}, Skip::kAllButTop);
    for (float side : {-1.0f, 1.0f}) {
        const float z = side * (halfWidth - kCurb / 2);
        b.SetColor(look.curb).Box({mid, 0.025f + lift, z}, {full, 0.05f, kCurb}, hiddenEnds | Skip::kBottom);
        b.SetColor(look.sidewalk)
            .Box({mid, 0.05f + lift, z + side * 0.02f}, {full, 0.005f, kCurb - 0.06f}, Skip::kAllButTop);
    }
    if (!dashes) return;
    // Dashes keep clear of the bends, where the crossing road's sidewalk would cut them.
    for (float x = halfWidth + 0.2f; x + 0.35f < length - halfWidth; x += 0.7f)
        b.SetColor(look.marking).Box({x + 0.175f, 0.022f + lift, 0}, {0.35f, 0.005f, 0.08f}, Skip::kAllButTop);
}

}  // namespace

Mesh SceneryArt::Ground(glm::vec2 min, glm::vec2 max, const CityLook& look) {
    MeshBuilder b;
    const glm::vec2 size = max - min;
    // Only patches of two more shades: the lawn under them is the camera's clear colour. Their
    // edges are a small fraction of a pixel tall, so only their tops are drawn.
    for (int i = 0; i < 40; ++i) {
        const float u = std::fmod(float(i) * 0.6180339f, 1.0f), v = std::fmod(float(i) * 0.7548776f + 0.3f, 1.0f);
        b.SetColor(i % 2 ? look.patchA : look.patchB)
            .Box({min.x + u * size.x, 0.002f, min.y + v * size.y},
                 {1.6f + float(i % 3), 0.004f, 1.2f + float(i % 4) * 0.5f}, Skip::kAllButTop);
    }
    return b.Take();
}

Mesh SceneryArt::Road(std::span<const glm::vec2> line, float halfWidth, const CityLook& look) {
    MeshBuilder b;
    for (std::size_t i = 1; i < line.size(); ++i) {
        const glm::vec2 a = line[i - 1], d = line[i] - a;
        const float length = glm::length(d);
        if (length <= 0.0f) continue;
        const float yaw = std::atan2(-d.y, d.x);  // turns the piece's +x onto the segment
        b.SetTransform(glm::rotate(glm::translate(glm::mat4(1.0f), {a.x, 0.0f, a.y}), yaw, glm::vec3(0, 1, 0)));
        const unsigned ends =
            (i == 1 ? Skip::kMinusX : Skip::kNone) | (i + 1 == line.size() ? Skip::kPlusX : Skip::kNone);
        RoadPiece(b, look, length, halfWidth, 0.001f * float(i), ends, true);
    }
    b.ResetTransform();
    return b.Take();
}

Mesh SceneryArt::Lamp(const CityLook& look) {
    MeshBuilder b;
    b.SetColor(look.lampPole).Cylinder({0, 0, 0}, 0.06f, 0.08f, 6);
    // A pole a few pixels wide reads the same with four sides; the light and its hood cover the
    // tops below them.
    b.SetColor(look.lampPole).Cylinder({0, 0.08f, 0}, 0.03f, 1.2f, 4, Skip::kTop);
    b.SetColor(look.lampLight).SetGlow(1.0f).Cylinder({0, 1.28f, 0}, 0.09f, 0.16f, 6, Skip::kTop);
    b.SetGlow(0.0f);
    b.SetColor(look.lampPole).Cone({0, 1.44f, 0}, 0.12f, 0.1f, 6);
    return b.Take();
}

namespace {

// Stacked cones over a trunk, the lowest over the trunk's top; with snow, each tier wears a cap.
void Fir(MeshBuilder& b, const Plant& plant) {
    b.SetColor(Rgb(0x8a5a3b)).Cylinder({0, 0, 0}, 0.07f, 0.3f, 6, Skip::kTop);
    for (int i = 0; i < 3; ++i) {
        const float y = 0.25f + 0.32f * float(i), r = 0.45f - 0.1f * float(i);
        b.SetColor(Shade(plant.leaves, 0.12f * float(i))).Cone({0, y, 0}, r, 0.55f, 8);
        if (plant.snow) b.SetColor(plant.accent).Cone({0, y + 0.26f, 0}, r * 0.62f, 0.31f, 8);
    }
}

// A round bush with a few flowers in it, its dome sitting flush on its top.
void FlowerBush(MeshBuilder& b, const Plant& plant) {
    b.SetColor(plant.leaves).Cylinder({0, 0, 0}, 0.35f, 0.3f, 8, Skip::kTop);
    b.SetColor(Shade(plant.leaves, 0.2f)).Cone({0, 0.3f, 0}, 0.35f, 0.2f, 8);
    for (int i = 0; i < 3; ++i) {
        const float a = 2.1f * float(i);
        b.SetColor(plant.accent).Box({0.3f * std::cos(a), 0.28f, 0.3f * std::sin(a)}, glm::vec3(0.07f));
    }
}

// A leaning trunk of stacked rings and a crown of fronds drooping from its top, coconuts under them.
void Palm(MeshBuilder& b, const Plant& plant) {
    glm::vec3 at(0.0f);
    for (int i = 0; i < 6; ++i) {
        b.SetColor(Shade(Rgb(0xa47148), i % 2 ? 0.12f : 0.0f))
            .Cylinder(at, 0.08f - 0.005f * float(i), 0.24f, 6, Skip::kTop);
        at += glm::vec3(0.035f, 0.24f, 0.0f);
    }
    for (int i = 0; i < 6; ++i) {
        const float a = glm::radians(60.0f * float(i) + 15.0f);
        const glm::vec3 d(std::cos(a), 0.0f, std::sin(a));
        b.SetColor(Shade(plant.leaves, i % 2 ? 0.15f : 0.0f))
            .Box(at + d * 0.28f + glm::vec3(0, -0.05f, 0), {0.5f, 0.05f, 0.5f});
    }
    b.SetColor(Shade(plant.leaves, -0.1f)).Cone(at + glm::vec3(0, -0.02f, 0), 0.16f, 0.14f, 6);
    for (float x : {-0.07f, 0.07f}) b.SetColor(plant.accent).Box(at + glm::vec3(x, -0.12f, 0.05f), glm::vec3(0.09f));
}

// Three balls of snow, a hat and a carrot nose.
void Snowman(MeshBuilder& b, const Plant& plant) {
    const glm::vec4 white = plant.leaves;
    b.SetColor(white).Cylinder({0, 0, 0}, 0.3f, 0.22f, 10, Skip::kTop);
    b.SetColor(white).Cone({0, 0.22f, 0}, 0.3f, 0.14f, 10);
    b.SetColor(Shade(white, -0.05f)).Cylinder({0, 0.32f, 0}, 0.22f, 0.2f, 10, Skip::kTop);
    b.SetColor(white).Cone({0, 0.52f, 0}, 0.22f, 0.1f, 10);
    b.SetColor(white).Cylinder({0, 0.6f, 0}, 0.15f, 0.2f, 8, Skip::kTop);
    b.SetColor(white).Cone({0, 0.8f, 0}, 0.15f, 0.06f, 8);
    b.SetColor(Rgb(0x22223b)).Cylinder({0, 0.84f, 0}, 0.17f, 0.03f, 8);
    b.SetColor(Rgb(0x22223b)).Cylinder({0, 0.87f, 0}, 0.11f, 0.16f, 8);
    b.SetColor(Rgb(0xe63946)).Box({0, 0.56f, 0}, {0.32f, 0.05f, 0.32f});
    b.SetColor(plant.accent).Box({-0.17f, 0.7f, 0}, {0.12f, 0.04f, 0.04f});
    for (float z : {-0.05f, 0.05f}) b.SetColor(Rgb(0x22223b)).Box({-0.13f, 0.75f, z}, glm::vec3(0.03f));
}

// A saguaro: a ribbed column with two raised arms and a flower on top.
void Cactus(MeshBuilder& b, const Plant& plant) {
    b.SetColor(plant.leaves).Cylinder({0, 0, 0}, 0.12f, 0.95f, 8, Skip::kTop);
    b.SetColor(Shade(plant.leaves, 0.1f)).Cone({0, 0.95f, 0}, 0.12f, 0.08f, 8);
    for (float side : {-1.0f, 1.0f}) {
        const float y = side < 0 ? 0.35f : 0.5f;
        b.SetColor(plant.leaves).Box({0, y, side * 0.17f}, {0.12f, 0.1f, 0.2f});
        b.SetColor(plant.leaves).Cylinder({0, y, side * 0.26f}, 0.06f, 0.3f, 6, Skip::kTop);
        b.SetColor(Shade(plant.leaves, 0.1f)).Cone({0, y + 0.3f, side * 0.26f}, 0.06f, 0.05f, 6);
    }
    b.SetColor(plant.accent).Box({0, 1.04f, 0}, glm::vec3(0.08f));
    b.SetColor(Rgb(0xd9b36c)).Cylinder({0, 0, 0}, 0.2f, 0.04f, 8);
}

}  // namespace

Mesh SceneryArt::Tree(const Plant& plant) {
    MeshBuilder b;
    switch (plant.shape) {
        case Plant::Shape::Round:
            art::Tree(b, {0, 0, 0}, 1.1f, plant.leaves);
            break;
        case Plant::Shape::Fir:
            Fir(b, plant);
            break;
        case Plant::Shape::Bush:
            FlowerBush(b, plant);
            break;
        case Plant::Shape::Palm:
            Palm(b, plant);
            break;
        case Plant::Shape::Snowman:
            Snowman(b, plant);
            break;
        case Plant::Shape::Cactus:
            Cactus(b, plant);
            break;
    }
    return b.Take();
}

Mesh SceneryArt::Garbage(int kind) {
    MeshBuilder b;
    switch (((kind % kGarbageKinds) + kGarbageKinds) % kGarbageKinds) {
        case 0:
            // A tied bin bag.
            b.SetColor(Rgb(0x2b2d42)).Cylinder({0, 0, 0}, 0.2f, 0.2f, 7);
            b.SetColor(Rgb(0x3d405b)).Cone({0, 0.2f, 0}, 0.2f, 0.18f, 7);
            b.SetColor(Rgb(0xffd166)).Box({0, 0.38f, 0}, {0.06f, 0.04f, 0.06f});
            break;
        case 1:
            // A dented can on its side and a spilt drop.
            b.SetTransform(glm::rotate(glm::translate(glm::mat4(1.0f), {-0.14f, 0.09f, 0}), glm::radians(-90.0f),
                                       glm::vec3(0, 0, 1)));
            b.SetColor(Rgb(0xe63946)).Cylinder({0, 0, 0}, 0.09f, 0.28f, 8);
            b.ResetTransform();
            b.SetColor(Rgb(0xc9b458)).Box({0.05f, 0.005f, 0.12f}, {0.24f, 0.01f, 0.18f});
            break;
        default:
            // A squashed box and a crumpled paper.
            b.SetColor(Rgb(0xc8a165)).Box({0, 0.06f, 0}, {0.34f, 0.12f, 0.26f});
            b.SetColor(Rgb(0xf8f9fa)).Pyramid({0.18f, 0, 0.16f}, {0.14f, 0.1f, 0.14f});
            break;
    }
    return b.Take();
}

namespace {

// The platform, the back wall with its gold star and the frame's posts, common to both looks.
void StageFrame(MeshBuilder& b) {
    b.SetColor(Rgb(0x5a189a)).Box({0, 0.12f, 0}, {1.8f, 0.24f, 1.4f});
    b.SetColor(Rgb(0xffc83d)).Box({0, 0.25f, 0.69f}, {1.8f, 0.03f, 0.04f});
    b.SetColor(Rgb(0x240046)).Box({0, 0.9f, -0.62f}, {1.7f, 1.3f, 0.1f});
    b.SetColor(Rgb(0xffc83d)).Cone({0, 1.2f, -0.56f}, 0.2f, 0.22f, 5);
    for (float x : {-0.84f, 0.84f}) b.SetColor(Rgb(0x3c096c)).Box({x, 0.95f, -0.1f}, {0.12f, 1.4f, 0.12f});
    b.SetColor(Rgb(0x3c096c)).Box({0, 1.68f, -0.1f}, {1.8f, 0.14f, 0.14f});
}

}  // namespace

Mesh SceneryArt::StageOpen() {
    MeshBuilder b;
    StageFrame(b);
    // The curtains gathered at the sides.
    for (float x : {-0.7f, 0.7f}) b.SetColor(Rgb(0xe63946)).Box({x, 0.95f, -0.02f}, {0.18f, 1.3f, 0.16f});
    // Spotlights on poles at the front corners, their beams falling on the middle.
    for (float x : {-1.0f, 1.0f}) {
        b.SetColor(Rgb(0x2f3e46)).Cylinder({x, 0, 0.62f}, 0.03f, 1.5f, 4, Skip::kTop);
        b.SetColor(Rgb(0xfff1b5)).Cylinder({x, 1.5f, 0.62f}, 0.09f, 0.14f, 6);
    }
    b.SetColor(glm::vec4(1.0f, 0.95f, 0.6f, 1.0f)).Cylinder({0, 0.245f, 0.05f}, 0.45f, 0.01f, 12);
    // Bunting along the top.
    const glm::vec4 flags[] = {Rgb(0xf2484b), Rgb(0xffc83d), Rgb(0x4fb3ff), Rgb(0x5fd35a)};
    for (int i = 0; i < 8; ++i)
        b.SetColor(flags[i % 4]).Box({-0.77f + 0.22f * float(i), 1.56f, 0.0f}, {0.12f, 0.12f, 0.03f});
    return b.Take();
}

Mesh SceneryArt::StageClosed() {
    MeshBuilder b;
    StageFrame(b);
    b.SetColor(Rgb(0xc1121f)).Box({0, 0.95f, -0.02f}, {1.56f, 1.3f, 0.1f});
    for (int i = 0; i < 5; ++i)
        b.SetColor(Rgb(0x9d0208)).Box({-0.6f + 0.3f * float(i), 0.95f, 0.04f}, {0.04f, 1.3f, 0.02f});
    return b.Take();
}

}  // namespace wm::art
