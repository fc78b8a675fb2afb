// The view frustum's sphere test against a known perspective camera.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Frustum.h"

namespace wm {
namespace {

TEST(FrustumTest, SpheresInsideTouchingAndOutside) {
    // Looking down -z from the origin, 90 degrees wide and high, depth 1..100.
    Frustum f(glm::perspective(glm::radians(90.0f), 1.0f, 1.0f, 100.0f));
    struct Case {
        glm::vec3 center;
        float radius;
        bool seen;
    } cases[] = {
        {{0, 0, -10}, 0.5f, true},     // straight ahead
        {{0, 0, 10}, 0.5f, false},     // behind
        {{0, 0, -150}, 1.0f, false},   // beyond the far plane
        {{0, 0, -0.5f}, 0.2f, false},  // before the near plane
        {{12, 0, -10}, 0.5f, false},   // right of the 45-degree edge (x = 10 there)
        {{12, 0, -10}, 2.0f, true},    // ... but big enough to reach into view
        {{0, -11, -10}, 0.5f, false},  // below
    };
    for (const Case& c : cases) EXPECT_EQ(f.Intersects(c.center, c.radius), c.seen) << c.center.x << "," << c.center.y << "," << c.center.z;
}

}  // namespace
}  // namespace wm
