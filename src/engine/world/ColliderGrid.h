// ColliderGrid: the ray casts' broadphase, a uniform grid over the ground plane (x, z) that
// lists the colliders whose bounds overlap each cell. Rays walk only the cells they cross.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/world/Bounds.h"

namespace wm {

class ColliderGrid {
public:
    // Cell edge in world units; 2 suits plots about two units apart and 2.5-unit look-around rays.
    explicit ColliderGrid(float cellSize = 2.0f) : cellSize_(cellSize) {}

    float cellSize() const { return cellSize_; }
    // Items covering more cells than this are not gridded; the caller tests them on every ray.
    static constexpr int kMaxCellsPerItem = 64;

    // Lists item `id` in the cells its bounds cover, or moves it there. Returns false (and lists
    // it nowhere) when the bounds are empty or too large for the grid.
    bool Place(int id, const Bounds& bounds);
    void Remove(int id);
    // Forgets every item and sets a new cell size; items must be placed again.
    void Reset(float cellSize);

    // Calls visit(ids, tEnter) for each non-empty cell the ray crosses between tMin and tMax
    // (finite), nearest first; tEnter is where the ray enters the cell. visit returns false to stop.
    template <class Visit>
    void Traverse(const glm::vec3& origin, const glm::vec3& direction, float tMin, float tMax, Visit&& visit) const;

private:
    struct Range {
        int x0 = 0, z0 = 0, x1 = -1, z1 = -1;  // empty while x1 < x0
        bool operator==(const Range&) const = default;
    };
    static std::uint64_t Key(int x, int z) { return (std::uint64_t(std::uint32_t(x)) << 32) | std::uint32_t(z); }
    int Cell(float v) const {
        float c = std::floor(v / cellSize_);
        // Keeps far-off or broken coordinates inside int range (NaN lands low).
        if (!(c > -1e9f)) c = -1e9f;
        if (!(c < 1e9f)) c = 1e9f;
        return int(c);
    }
    void Unlist(int id, const Range& range);

    float cellSize_;
    std::vector<Range> ranges_;  // by item id
    std::unordered_map<std::uint64_t, std::vector<int>> cells_;
};

template <class Visit>
void ColliderGrid::Traverse(const glm::vec3& origin, const glm::vec3& direction, float tMin, float tMax,
                            Visit&& visit) const {
    constexpr float inf = std::numeric_limits<float>::infinity();
    if (cells_.empty() || !(tMax >= tMin)) return;
    glm::vec3 start = origin + direction * tMin;
    int x = Cell(start.x), z = Cell(start.z);
    int stepX = direction.x > 0.0f ? 1 : (direction.x < 0.0f ? -1 : 0);
    int stepZ = direction.z > 0.0f ? 1 : (direction.z < 0.0f ? -1 : 0);
    auto firstCrossing = [&](int cell, int step, float p, float d) {
        return step == 0 ? inf : tMin + (float(cell + (step > 0 ? 1 : 0)) * cellSize_ - p) / d;
    };
    float nextX = firstCrossing(x, stepX, start.x, direction.x);
    float nextZ = firstCrossing(z, stepZ, start.z, direction.z);
    float deltaX = stepX == 0 ? inf : cellSize_ / std::abs(direction.x);
    float deltaZ = stepZ == 0 ? inf : cellSize_ / std::abs(direction.z);
    float enter = tMin;
    // The bound only guards against a broken input; a real ray ends at tMax long before.
    for (int guard = 0; guard < 1 << 20; ++guard) {
        if (auto it = cells_.find(Key(x, z)); it != cells_.end() && !it->second.empty())
            if (!visit(it->second, enter)) return;
        if (nextX < nextZ) {
            if (nextX > tMax) return;
            enter = nextX;
            x += stepX;
            nextX += deltaX;
        } else {
            if (nextZ > tMax) return;
            enter = nextZ;
            z += stepZ;
            nextZ += deltaZ;
        }
    }
}

}  // namespace wm
