// NavMeshGeometry: the walkable ground a navigation mesh is built from, given by the game as
// triangles, flat boxes, polygons or strips along a line (a winding street), plus obstacles to
// cut out. x and z span the ground, y is up.
#pragma once

#include <vector>

#include <glm/glm.hpp>

namespace wm {

class NavMeshGeometry {
public:
    struct Obstacle {
        glm::vec3 min, max;
    };

    // Triangles, three indices each into `vertices`; any winding. Too steep ones block instead.
    bool AddTriangles(const std::vector<glm::vec3>& vertices, const std::vector<int>& indices);
    void AddTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c);
    // The top face of a box (at center.y + size.y / 2), turned yawDegrees about y.
    void AddBox(const glm::vec3& center, const glm::vec3& size, float yawDegrees = 0.0f);
    // A flat simple polygon at height y from its outline of (x, z) points, either winding;
    // concave outlines are fine, crossing ones are not. False (logged) for fewer than 3 points, no
    // area, or an outline that leaves no ear to clip.
    bool AddPolygon(const std::vector<glm::vec2>& outlineXZ, float y = 0.0f);
    // A band `width` wide centred on a line of (x, z) points at height y, rounded at the bends.
    bool AddStrip(const std::vector<glm::vec2>& centerLineXZ, float width, float y = 0.0f);
    // An axis-aligned box where nobody may walk; agents keep their radius away from it.
    void AddObstacle(const glm::vec3& center, const glm::vec3& size);

    bool empty() const { return triangles_.empty(); }
    void Clear();
    // Flat x, y, z per vertex, and three vertex indices per triangle, as Recast takes them.
    const std::vector<float>& vertices() const { return vertices_; }
    const std::vector<int>& triangles() const { return triangles_; }
    const std::vector<Obstacle>& obstacles() const { return obstacles_; }
    int triangleCount() const { return int(triangles_.size() / 3); }

private:
    int AddVertex(const glm::vec3& v);
    void AddDisc(const glm::vec2& centerXZ, float radius, float y);

    std::vector<float> vertices_;
    std::vector<int> triangles_;
    std::vector<Obstacle> obstacles_;
};

// The point at fraction t (0 to 1) of a line of (x, z) points' length, moved `side` units to its
// left, on the ground (y 0): a place along a street drawn with AddStrip.
glm::vec3 PointAlongLine(const std::vector<glm::vec2>& lineXZ, float t, float side = 0.0f);

}  // namespace wm
