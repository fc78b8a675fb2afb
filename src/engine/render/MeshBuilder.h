// MeshBuilder: assembles low-poly meshes from boxes, roofs, cylinders and cones, each face flat
// shaded and painted in the current colour, for the street's procedurally made models.
//
//   MeshBuilder b;
//   b.SetColor({0.9f, 0.4f, 0.3f, 1.0f}).Box({0, 0.5f, 0}, {1, 1, 1});
//   b.SetColor(roof).Roof({0, 1.0f, 0}, {1.2f, 0.5f, 1.2f});
//   Resources::Register("Building/0/0", b.Share());
//
// Sizes and positions are world units in the mesh's own space, y up; shapes stand on their base
// point unless said otherwise. A transform set with SetTransform applies to every later shape.
#pragma once

#include <memory>
#include <span>

#include <glm/glm.hpp>

#include "engine/render/Mesh.h"

namespace wm {

// Faces a shape may leave out where nothing ever sees them (resting on the ground, inside
// another part, too thin to cover a pixel): each one saved is a triangle pair the rasteriser
// neither sets up nor bins. A box's faces are named by the axis they face; a cylinder's and a
// cone's caps are its top and bottom.
struct Skip {
    static constexpr unsigned kNone = 0;
    static constexpr unsigned kPlusX = 1u << 0, kMinusX = 1u << 1, kTop = 1u << 2, kBottom = 1u << 3;
    static constexpr unsigned kPlusZ = 1u << 4, kMinusZ = 1u << 5;
    static constexpr unsigned kSides = kPlusX | kMinusX | kPlusZ | kMinusZ;
    static constexpr unsigned kAll = kSides | kTop | kBottom;
    static constexpr unsigned kAllButTop = kAll & ~kTop;
};

class MeshBuilder {
public:
    MeshBuilder& SetColor(const glm::vec4& color);
    // Night shine of the faces built from now on (0..1, see MeshVertex::glow); SetColor keeps it.
    MeshBuilder& SetGlow(float glow);
    MeshBuilder& SetTransform(const glm::mat4& transform);
    MeshBuilder& ResetTransform() { return SetTransform(glm::mat4(1.0f)); }

    // Box centred on `center`, `size` across on each axis, without the faces in `skip`.
    MeshBuilder& Box(const glm::vec3& center, const glm::vec3& size, unsigned skip = Skip::kNone);
    // Gable roof: a triangular prism whose ridge runs along x, standing on `base` (the centre of
    // its bottom face); size x and z span the bottom, y is the ridge height.
    MeshBuilder& Roof(const glm::vec3& base, const glm::vec3& size);
    // Hip roof: a pyramid over a size.x by size.z rectangle, apex size.y above `base`.
    MeshBuilder& Pyramid(const glm::vec3& base, const glm::vec3& size);
    // Upright cylinder on `base`; `segments` sides (3..64; 8 reads as round at street scale);
    // Skip::kTop and Skip::kBottom leave out its caps.
    MeshBuilder& Cylinder(const glm::vec3& base, float radius, float height, int segments = 8,
                          unsigned skip = Skip::kNone);
    // Upright cone on `base`, apex `height` above it; Skip::kBottom leaves out its base.
    MeshBuilder& Cone(const glm::vec3& base, float radius, float height, int segments = 8, unsigned skip = Skip::kNone);
    // A flat convex polygon, corners counter-clockwise seen from the side it faces.
    MeshBuilder& Polygon(std::span<const glm::vec3> corners);
    // Copies another mesh in, through the current transform; its own colours are kept.
    MeshBuilder& Append(const Mesh& mesh);

    const Mesh& mesh() const { return mesh_; }
    // Hands the mesh over and starts afresh.
    Mesh Take();
    std::shared_ptr<Mesh> Share();

private:
    glm::vec3 Place(const glm::vec3& p) const { return glm::vec3(transform_ * glm::vec4(p, 1.0f)); }
    static int ClampSegments(int segments);

    Mesh mesh_;
    glm::vec4 color_{1.0f};
    float glow_ = 0.0f;
    glm::mat4 transform_{1.0f};
};

}  // namespace wm
