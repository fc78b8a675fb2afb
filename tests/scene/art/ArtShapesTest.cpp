// The shared shape kit's mesh passes: faces left out of what the street never shows.
#include <set>

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/MeshBuilder.h"
#include "scene/art/ArtShapes.h"

namespace wm::art {
namespace {

int FacesDown(const Mesh& m) {
    int down = 0;
    for (std::size_t t = 0; t < m.indices.size(); t += 3) down += m.vertices[m.indices[t]].normal.y < -0.999f;
    return down;
}

TEST(ArtShapesTest, DropUndersidesLeavesOutOnlyFacesPointingStraightDown) {
    MeshBuilder b;
    b.SetColor(Rgb(0x336699)).Box({0, 0.5f, 0}, {1, 1, 1});  // its bottom goes
    // A box tipped forward: its underside slants, so a camera above may still catch it.
    b.SetTransform(glm::rotate(glm::translate(glm::mat4(1.0f), {2, 1, 0}), glm::radians(30.0f), glm::vec3(1, 0, 0)));
    b.Box({0, 0, 0}, {0.5f, 0.5f, 0.5f});
    // A cone turned over: its base now faces up and stays, its sides slant down and stay.
    b.SetTransform(glm::rotate(glm::translate(glm::mat4(1.0f), {-2, 1, 0}), glm::radians(180.0f), glm::vec3(1, 0, 0)));
    b.Cone({0, 0, 0}, 0.5f, 1.0f, 6);
    Mesh mesh = b.Take();
    Footprint(mesh, 1.0f, 0.5f);
    const int before = mesh.triangleCount();
    const glm::vec3 low = mesh.boundsMin(), high = mesh.boundsMax();
    ASSERT_EQ(FacesDown(mesh), 2);

    DropUndersides(mesh);
    EXPECT_EQ(mesh.triangleCount(), before - 2);
    EXPECT_EQ(FacesDown(mesh), 0);
    EXPECT_EQ(mesh.boundsMin(), low) << "the sides still reach the ground";
    EXPECT_EQ(mesh.boundsMax(), high);
    const std::set<std::uint32_t> used(mesh.indices.begin(), mesh.indices.end());
    EXPECT_EQ(used.size(), mesh.vertices.size()) << "every vertex left belongs to a face";
    EXPECT_EQ(mesh.vertices.front().color, Rgb(0x336699));
}

TEST(ArtShapesTest, DropUndersidesOfAMeshWithNoneChangesNothing) {
    MeshBuilder b;
    Mesh mesh = b.Box({0, 0.5f, 0}, {1, 1, 1}, Skip::kBottom).Take();
    const Mesh before = mesh;
    DropUndersides(mesh);
    EXPECT_EQ(mesh.indices, before.indices);
    ASSERT_EQ(mesh.vertices.size(), before.vertices.size());
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) EXPECT_EQ(mesh.vertices[i].position, before.vertices[i].position);
}

}  // namespace
}  // namespace wm::art
