// The procedural shapes: triangle counts, outward normals that match the winding, colours,
// bounds, and transformed appends.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/MeshBuilder.h"

namespace wm {
namespace {

// Runs MeshBuilder from tables: a row's callback adds one shape to a fresh builder, Take hands
// over the finished Mesh, and the test reads its vertices and indices directly. One table holds
// closed convex solids, whose faces can be judged against an inner point; the other holds shapes
// with faces left out. The remaining tests chain builder calls themselves to check extents,
// transforms and segment limits.
struct ShapeCase {
    const char* name;
    std::function<void(MeshBuilder&)> build;
    int triangles;
};

// A cap of n segments takes n - 2 triangles and a cylinder's side 2n, so 8 segments give 16 + 6 +
// 6 = 28; a cone of 6 gives 6 + 4 = 10.
const ShapeCase kShapes[] = {
    {"box", [](MeshBuilder& b) { b.Box({1, 2, 3}, {2, 1, 4}); }, 12},
    {"roof", [](MeshBuilder& b) { b.Roof({0, 1, 0}, {2, 0.8f, 1.5f}); }, 8},
    {"pyramid", [](MeshBuilder& b) { b.Pyramid({0, 0, 0}, {1, 1, 1}); }, 6},
    {"cylinder", [](MeshBuilder& b) { b.Cylinder({0, 0, 0}, 0.5f, 2.0f, 8); }, 28},
    {"cone", [](MeshBuilder& b) { b.Cone({0, 0, 0}, 0.5f, 1.0f, 6); }, 10},
};

// Mean of the stored vertices, so a repeated corner counts once per copy. For a convex solid it
// still lies inside, which is all the caller needs. The mesh must not be empty.
glm::vec3 Centroid(const Mesh& m) {
    glm::vec3 sum(0.0f);
    for (const MeshVertex& v : m.vertices) sum += v.position;
    return sum / float(m.vertices.size());
}

TEST(MeshBuilderTest, ClosedShapesHaveOutwardNormalsMatchingTheirWinding) {
    for (const ShapeCase& c : kShapes) {
        SCOPED_TRACE(c.name);
        MeshBuilder b;
        b.SetColor({0.2f, 0.4f, 0.6f, 1.0f});
        c.build(b);
        Mesh m = b.Take();
        ASSERT_EQ(m.triangleCount(), c.triangles);
        glm::vec3 center = Centroid(m);
        for (std::size_t t = 0; t < m.indices.size(); t += 3) {
            const MeshVertex& a = m.vertices[m.indices[t]];
            const MeshVertex& v1 = m.vertices[m.indices[t + 1]];
            const MeshVertex& v2 = m.vertices[m.indices[t + 2]];
            glm::vec3 wound = glm::normalize(glm::cross(v1.position - a.position, v2.position - a.position));
            EXPECT_NEAR(glm::length(a.normal), 1.0f, 1e-4f);
            // 0.999 allows about 2.6 degrees, so normals must be flat per face: one smoothed
            // across the 8-sided cylinder would be 22.5 degrees off.
            EXPECT_GT(glm::dot(wound, a.normal), 0.999f) << "triangle " << t / 3;
            glm::vec3 mid = (a.position + v1.position + v2.position) / 3.0f;
            // Holds only for convex shapes; a concave one could have a correct face that points
            // towards the centre.
            EXPECT_GT(glm::dot(a.normal, mid - center), 0.0f) << "triangle " << t / 3 << " faces inwards";
            EXPECT_EQ(a.color, glm::vec4(0.2f, 0.4f, 0.6f, 1.0f));
        }
    }
}

struct SkipCase {
    const char* name;
    std::function<void(MeshBuilder&)> build;
    int triangles;
    std::vector<glm::vec3> leftOut;  // normals no face may have
};

const SkipCase kSkips[] = {
    {"box without its bottom", [](MeshBuilder& b) { b.Box({0, 0, 0}, {1, 1, 1}, Skip::kBottom); }, 10, {{0, -1, 0}}},
    {"box's top alone", [](MeshBuilder& b) { b.Box({0, 0, 0}, {1, 1, 1}, Skip::kAllButTop); }, 2,
     {{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}, {0, -1, 0}}},
    {"box open at both ends", [](MeshBuilder& b) { b.Box({0, 0, 0}, {1, 1, 1}, Skip::kTop | Skip::kBottom); }, 8,
     {{0, 1, 0}, {0, -1, 0}}},
    {"box without +x and -z", [](MeshBuilder& b) { b.Box({0, 0, 0}, {1, 1, 1}, Skip::kPlusX | Skip::kMinusZ); }, 8,
     {{1, 0, 0}, {0, 0, -1}}},
    {"cylinder without caps", [](MeshBuilder& b) { b.Cylinder({0, 0, 0}, 1, 1, 6, Skip::kTop | Skip::kBottom); }, 12,
     {{0, 1, 0}, {0, -1, 0}}},
    {"cylinder without its top", [](MeshBuilder& b) { b.Cylinder({0, 0, 0}, 1, 1, 6, Skip::kTop); }, 16, {{0, 1, 0}}},
    {"cone without its base", [](MeshBuilder& b) { b.Cone({0, 0, 0}, 1, 1, 6, Skip::kBottom); }, 6, {{0, -1, 0}}},
};

TEST(MeshBuilderTest, SkippedFacesAreLeftOutAndTheRestKept) {
    for (const SkipCase& c : kSkips) {
        SCOPED_TRACE(c.name);
        MeshBuilder b;
        c.build(b);
        Mesh m = b.Take();
        EXPECT_EQ(m.triangleCount(), c.triangles);
        // An empty mesh would pass this loop, so the triangle count above is what proves the other
        // faces were kept.
        for (const MeshVertex& v : m.vertices)
            for (const glm::vec3& out : c.leftOut) EXPECT_LT(glm::dot(v.normal, out), 0.999f);
    }
}

TEST(MeshBuilderTest, BoxBoundsAreItsExtent) {
    MeshBuilder b;
    // Box takes a centre and full sizes: x spans 1 - 2/2 = 0 to 1 + 2/2 = 2.
    Mesh m = b.Box({1, 2, 3}, {2, 1, 4}).Take();
    EXPECT_EQ(m.boundsMin(), glm::vec3(0, 1.5f, 1));
    EXPECT_EQ(m.boundsMax(), glm::vec3(2, 2.5f, 5));
    EXPECT_TRUE(b.mesh().vertices.empty()) << "Take starts afresh";
}

TEST(MeshBuilderTest, AppendMovesPositionsAndTurnsNormals) {
    MeshBuilder part;
    Mesh box = part.Box({0, 0, 0}, {1, 1, 1}).Take();
    // The rotation applies first, then the move. Swapped, the offset would swing round to z = -5
    // and the largest x would stay 0.5.
    glm::mat4 turn = glm::translate(glm::mat4(1.0f), {5, 0, 0}) * glm::rotate(glm::mat4(1.0f), glm::radians(90.0f), {0, 1, 0});
    MeshBuilder whole;
    Mesh m = whole.Box({0, 0, 0}, {1, 1, 1}).SetTransform(turn).Append(box).Take();
    ASSERT_EQ(m.triangleCount(), 24);
    EXPECT_NEAR(m.boundsMax().x, 5.5f, 1e-5f);
    // The copied +x face now faces -z.
    const MeshVertex& firstCopied = m.vertices[24];
    // A box has four vertices for each of its six faces, so index 24 is the first vertex of the
    // appended copy.
    EXPECT_NEAR(firstCopied.normal.z, -1.0f, 1e-5f);
}

TEST(MeshBuilderTest, SegmentsOutOfRangeAreClamped) {
    MeshBuilder b;
    EXPECT_EQ(b.Cylinder({0, 0, 0}, 1, 1, 2).Take().triangleCount(), 1 + 1 + 6);  // 3 sides
    EXPECT_EQ(b.Cone({0, 0, 0}, 1, 1, 500).Take().triangleCount(), 62 + 64);      // 64 sides
}

}  // namespace
}  // namespace wm
