// Navigation meshes: building from strips, polygons and obstacles; nearest points; paths.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <thread>

#include "NavFixture.h"
#include "engine/nav/NavMeshGeometry.h"

namespace wm::test {
namespace {

bool NearPoint(const NavMeshPath& path, const glm::vec2& xz, float within) {
    for (const auto& c : path.corners)
        if (glm::distance(glm::vec2(c.x, c.z), xz) <= within) return true;
    return false;
}

TEST(NavMeshTest, LStripPathTurnsAtTheInnerCorner) {
    NavMesh mesh;
    ASSERT_TRUE(mesh.Build(LStrip()));
    EXPECT_GT(mesh.polygonCount(), 0);
    NavMeshPath path;
    ASSERT_TRUE(mesh.CalculatePath({0.5f, 0, 0}, {10, 0, 9.5f}, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::Complete);
    ASSERT_GE(path.corners.size(), 3u);
    EXPECT_LT(glm::distance(path.corners.front(), glm::vec3(0.5f, 0, 0)), 0.05f);
    EXPECT_LT(glm::distance(path.corners.back(), glm::vec3(10, 0, 9.5f)), 0.05f);
    // The shortest way rounds the inner corner (9, 1) about one agent radius (0.2) off it.
    EXPECT_TRUE(NearPoint(path, {9, 1}, 0.35f));
    EXPECT_FALSE(NearPoint(path, {9, 1}, 0.15f));
    EXPECT_NEAR(path.Length(), 2.0f * std::hypot(8.5f, 1.0f), 0.5f);
}

// A mesh baked on another thread and loaded into two meshes walks as one built in place, and the
// baked data outlives the meshes it was loaded into.
TEST(NavMeshTest, ABakedMeshLoadsIntoManyMeshesAsABuiltOneWalks) {
    std::optional<NavMeshData> baked;
    std::thread([&baked] { baked = NavMesh::Bake(LStrip()); }).join();
    ASSERT_TRUE(baked);
    NavMesh built;
    ASSERT_TRUE(built.Build(LStrip()));
    NavMeshPath expected;
    ASSERT_TRUE(built.CalculatePath({0.5f, 0, 0}, {10, 0, 9.5f}, expected));
    for (int i = 0; i < 2; ++i) {
        auto loaded = std::make_unique<NavMesh>();
        ASSERT_TRUE(loaded->Load(*baked));
        EXPECT_EQ(loaded->polygonCount(), built.polygonCount());
        NavMeshPath path;
        ASSERT_TRUE(loaded->CalculatePath({0.5f, 0, 0}, {10, 0, 9.5f}, path));
        ASSERT_EQ(path.corners.size(), expected.corners.size());
        for (std::size_t c = 0; c < path.corners.size(); ++c) EXPECT_EQ(path.corners[c], expected.corners[c]);
    }
    // Nothing walkable bakes nothing, with a line saying so.
    EXPECT_FALSE(NavMesh::Bake(NavMeshGeometry{}));
}

TEST(NavMeshTest, SamplePositionFindsTheNearestWalkablePoint) {
    NavMesh mesh;
    ASSERT_TRUE(mesh.Build(LStrip()));
    struct Case {
        glm::vec3 query;
        float reach;
        bool found;
        glm::vec3 expected;
    } cases[] = {
        {{5, 0, 0}, 0.5f, true, {5, 0, 0}},       {{5, 1, 0.3f}, 1.5f, true, {5, 0, 0.3f}},  // dropped onto the ground
        {{5, 0, 1.5f}, 1.0f, true, {5, 0, 0.8f}},  // the edge, one radius in from the kerb
        {{5, 0, 1.5f}, 0.5f, false, {}},          {{2, 0, 6}, 2.0f, false, {}},  // inside the L, far from both arms
    };
    for (const auto& c : cases) {
        auto hit = mesh.SamplePosition(c.query, c.reach);
        ASSERT_EQ(hit.has_value(), c.found) << c.query.x << "," << c.query.z;
        if (!hit) continue;
        EXPECT_NEAR(hit->x, c.expected.x, 0.06f);
        EXPECT_NEAR(hit->y, c.expected.y, 0.06f);
        EXPECT_NEAR(hit->z, c.expected.z, 0.06f);
    }
}

TEST(NavMeshTest, PolygonsAndObstaclesShapeThePath) {
    // A U: two arms joined at the bottom; the way between the arm tips goes round the bottom.
    NavMeshGeometry g;
    ASSERT_TRUE(g.AddPolygon({{0, 0}, {6, 0}, {6, 8}, {4, 8}, {4, 2}, {2, 2}, {2, 8}, {0, 8}}));
    // A box across the upper half of the bottom: the way round it runs along the outer kerb.
    g.AddObstacle({3, 0, 1.4f}, {1, 2, 1.2f});
    NavMesh mesh;
    ASSERT_TRUE(mesh.Build(g));
    NavMeshPath path;
    ASSERT_TRUE(mesh.CalculatePath({1, 0, 7}, {5, 0, 7}, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::Complete);
    // Down an arm, under the box, up the other: 14.5 (12.9 without the box).
    EXPECT_GT(path.Length(), 14.0f);
    EXPECT_FALSE(mesh.SamplePosition({3, 0, 1.4f}, 0.2f));
    for (std::size_t i = 1; i < path.corners.size(); ++i) {
        // No leg may cross the obstacle's box.
        glm::vec3 a = path.corners[i - 1], b = path.corners[i];
        for (float t = 0; t <= 1.0f; t += 0.02f) {
            glm::vec3 p = glm::mix(a, b, t);
            EXPECT_FALSE(p.x > 2.5f && p.x < 3.5f && p.z > 0.8f && p.z < 2.0f)
                << "leg " << i << " crosses the obstacle";
        }
    }
}

TEST(NavMeshTest, UnreachableTargetsGivePartialPaths) {
    NavMeshGeometry g;
    g.AddBox({0, -0.5f, 0}, {4, 1, 4});
    g.AddBox({10, -0.5f, 0}, {4, 1, 4}, 30.0f);
    NavMesh mesh;
    ASSERT_TRUE(mesh.Build(g));
    NavMeshPath path;
    ASSERT_TRUE(mesh.CalculatePath({0, 0, 0}, {10, 0, 0}, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::Partial);
    EXPECT_LT(path.corners.back().x, 2.0f);  // ends at the near island's edge
    EXPECT_FALSE(mesh.CalculatePath({0, 0, 0}, {30, 0, 0}, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::Invalid);
}

TEST(NavMeshTest, PointAlongLineWalksTheLengthAndStepsToTheLeft) {
    // An L: 10 along -z, then 10 along +x (20 in all), with a doubled corner point.
    const std::vector<glm::vec2> line = {{0, 0}, {0, -10}, {0, -10}, {10, -10}};
    struct Case {
        float t, side;
        glm::vec3 want;
    };
    const Case cases[] =
        {
            {0.0f, 0.0f, {0, 0, 0}},    {0.25f, 0.0f, {0, 0, -5}},  {0.5f, 0.0f, {0, 0, -10}},
            {0.75f, 0.0f, {5, 0, -10}}, {1.0f, 0.0f, {10, 0, -10}}, {1.5f, 0.0f, {10, 0, -10}},
            {0.25f, 1.0f, {1, 0, -5}},  // heading -z, the left is +x
            {0.75f, 1.0f, {5, 0, -9}},  // heading +x, the left is +z
        };
    for (const Case& c : cases) {
        const glm::vec3 p = PointAlongLine(line, c.t, c.side);
        EXPECT_NEAR(glm::distance(p, c.want), 0.0f, 1e-4f)
            << "t " << c.t << " side " << c.side << ": " << p.x << "," << p.z;
    }
    EXPECT_EQ(PointAlongLine({}, 0.5f), glm::vec3(0.0f));
    EXPECT_EQ(PointAlongLine({{3, 4}}, 0.5f), glm::vec3(3, 0, 4));
}

TEST(NavMeshTest, BadInputIsRefusedAndKeepsTheOldMesh) {
    NavMesh mesh;
    LogCatcher log;
    NavMeshBuildSettings bad;
    bad.cellSize = 0;
    NavMeshGeometry narrow;
    narrow.AddStrip({{0, 0}, {5, 0}}, 0.3f);  // narrower than two agent radii
    struct Case {
        const char* name;
        NavMeshGeometry geometry;
        NavMeshBuildSettings settings;
    } cases[] = {
        {"empty", NavMeshGeometry(), NavMeshBuildSettings()},
        {"zero cell size", LStrip(), bad},
        {"too narrow", narrow, NavMeshBuildSettings()},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.lines.clear();
        EXPECT_FALSE(mesh.Build(c.geometry, c.settings));
        EXPECT_FALSE(log.lines.empty());
        EXPECT_FALSE(mesh.IsBuilt());
    }
    ASSERT_TRUE(mesh.Build(LStrip()));
    auto version = mesh.version();
    EXPECT_FALSE(mesh.Build(NavMeshGeometry()));
    EXPECT_TRUE(mesh.IsBuilt());
    EXPECT_EQ(mesh.version(), version);

    NavMeshGeometry g;
    EXPECT_FALSE(g.AddPolygon({{0, 0}, {2, 2}, {2, 0}, {0, 2}}));  // a bow tie crosses itself
    EXPECT_FALSE(g.AddStrip({{0, 0}}, 1.0f));
    EXPECT_FALSE(g.AddTriangles({{0, 0, 0}}, {0, 0, 1}));
    EXPECT_TRUE(g.empty());
}

}  // namespace
}  // namespace wm::test
