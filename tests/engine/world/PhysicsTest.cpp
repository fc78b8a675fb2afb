// Ray casts: nearest hit, layer masks, turned and scaled boxes, liveness, syncing, the broadphase.
#include <algorithm>
#include <cmath>
#include <limits>

#include "WorldFixture.h"
#include "engine/world/BoxCollider.h"
#include "engine/world/Physics.h"

namespace wm::test {
namespace {

// Casts rays at box colliders in a live scene and checks which box is hit, how far away and with
// which normal. Tests place boxes through the helper, then step a frame or call SyncTransforms so
// that queries see the poses, and mostly compare hits by node name. A moved node waits for that
// sync, while switching a node or collider on or off shows at once and destruction waits for the
// end of the frame. One test sets the broadphase against a plain check of every box.
class PhysicsTest : public WorldTest {
protected:
    BoxCollider* Box(const std::string& name, const glm::vec3& position, const glm::vec3& size = glm::vec3(1.0f),
                     int layer = 0) {
        Node* n = Make(name, position);
        n->SetLayer(layer);
        return n->AddComponent<BoxCollider>(glm::vec3(0.0f), size);
    }
    static std::string HitName(const std::optional<RaycastHit>& hit) {
        // "none" covers both a miss and a hit whose node can no longer be reached, so a stale hit
        // does not crash the comparison.
        return hit && hit->transform() ? hit->transform()->name() : "none";
    }
};

// The boxes are added out of order, so neither the nearest hit nor the sorted list can come from
// insertion order. The box at z = 3 reaches only down to 2.5 and must stay out of both results.
TEST_F(PhysicsTest, NearestHitWinsAndRaycastAllSortsByDistance) {
    Box("far", {8, 0, 0});
    Box("near", {2, 0, 0});
    Box("middle", {5, 0, 0});
    Box("aside", {5, 0, 3});
    Frames(1);
    auto hit = Physics::Raycast({0, 0, 0}, {1, 0, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(HitName(hit), "near");
    // The unit box at x = 2 has its near face at 2 - 0.5 = 1.5.
    EXPECT_FLOAT_EQ(hit->distance, 1.5f);
    EXPECT_FLOAT_EQ(hit->point.x, 1.5f);
    EXPECT_EQ(hit->normal, glm::vec3(-1, 0, 0));
    // Not normalised on the way in, and bounded by maxDistance.
    EXPECT_EQ(HitName(Physics::Raycast({0, 0, 0}, {3, 0, 0}, 1.4f)), "none");
    // From x = 10 going back, the face at 8.5 is met first, so the box named "far" is now the
    // nearest.
    EXPECT_EQ(HitName(Physics::Raycast({10, 0, 0}, {-3, 0, 0})), "far");

    std::vector<RaycastHit> hits;
    ASSERT_EQ(Physics::RaycastAll(Ray({0, 0, 0}, {1, 0, 0}), hits), 3);
    EXPECT_EQ(hits[0].transform()->name(), "near");
    EXPECT_EQ(hits[1].transform()->name(), "middle");
    EXPECT_EQ(hits[2].transform()->name(), "far");
    EXPECT_FLOAT_EQ(hits[2].distance, 7.5f);
}

TEST_F(PhysicsTest, LayerMaskSelectsLayers) {
    Box("ground", {2, 0, 0}, glm::vec3(1), 0);
    Box("plot", {4, 0, 0}, glm::vec3(1), 8);
    Box("walker", {6, 0, 0}, glm::vec3(1), 9);
    // This box stands in front of all the others, so any mask that wrongly lets its layer through
    // changes the answer.
    Box("hidden", {1, 0, 0}, glm::vec3(0.5f), LayerMask::kIgnoreRaycast);
    Frames(1);
    struct Case {
        std::uint32_t mask;
        const char* expected;
    } cases[] = {
        {Physics::kDefaultRaycastLayers, "ground"},
        {Physics::kAllLayers, "hidden"},
        {LayerMask::Bit(8), "plot"},
        {LayerMask::Bit(9), "walker"},
        {LayerMask::Bit(8) | LayerMask::Bit(9), "plot"},
        {LayerMask::Bit(3), "none"},
        {0u, "none"},
    };
    // The mask filters before the nearest hit is chosen: with bits 8 and 9 the ground at x = 2 is
    // skipped and the plot at 4 beats the walker at 6.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mask);
        EXPECT_EQ(HitName(Physics::Raycast({0, 0, 0}, {1, 0, 0}, Physics::kInfinity, c.mask)), c.expected);
    }
    ASSERT_TRUE(LayerMask::SetLayerName(8, "Ground"));
    // Names are turned into layer numbers and their bits joined: 8 and 5 give 256 + 32 = 288.
    EXPECT_EQ(LayerMask::GetMask({"Ground", "UI"}), LayerMask::Bit(8) | LayerMask::Bit(5));
    EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
}

// The box centre is always at x = 5, so a hit lies at 5 minus the box's reach towards the ray.
// Stretched by 3 it reaches 1.5 and is hit at 3.5; turned by 90 degrees that reach lies along z,
// so a ray at z = 1.2 now hits, at 4.5. As a diamond it reaches sqrt(0.5), about 0.707, at z = 0
// and 0.3 less at z = 0.3.
TEST_F(PhysicsTest, TurnedAndScaledBoxesAreHitWhereTheyReach) {
    struct Case {
        const char* name;
        float yawDegrees;
        glm::vec3 scale;
        float rayZ;          // the ray runs along +x at this z
        float distance;      // expected, or -1 for a miss
        glm::vec3 normal;    // checked when not zero
    } cases[] = {
        {"plain", 0, {1, 1, 1}, 0.0f, 4.5f, {-1, 0, 0}},
        {"plain, passing beside", 0, {1, 1, 1}, 0.6f, -1, {}},
        {"stretched along x", 0, {3, 1, 1}, 0.0f, 3.5f, {-1, 0, 0}},
        {"stretched, passing beside", 0, {3, 1, 1}, 1.2f, -1, {}},
        {"stretched and turned across", 90, {3, 1, 1}, 1.2f, 4.5f, {-1, 0, 0}},
        {"turned to a diamond", 45, {1, 1, 1}, 0.0f, 5.0f - std::sqrt(0.5f), {}},
        {"diamond, face hit", 45, {1, 1, 1}, 0.3f, 5.0f - std::sqrt(0.5f) + 0.3f, {-std::sqrt(0.5f), 0, std::sqrt(0.5f)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BoxCollider* box = Box("box", {5, 0, 0});
        box->node()->SetLocalEulerAngles({0, c.yawDegrees, 0});
        box->node()->SetLocalScale(c.scale);
        // Turn and scale were set after the box was made; syncing lets the query see them without
        // a frame in between.
        Physics::SyncTransforms();
        auto hit = Physics::Raycast({0, 0, c.rayZ}, {1, 0, 0});
        if (c.distance < 0) {
            EXPECT_FALSE(hit);
        } else {
            ASSERT_TRUE(hit);
            EXPECT_NEAR(hit->distance, c.distance, 1e-4f);
            // The diamond's corner case leaves the normal at zero, since two faces meet there and
            // either could be reported.
            if (c.normal != glm::vec3(0)) {
                EXPECT_NEAR(hit->normal.x, c.normal.x, 1e-4f);
                EXPECT_NEAR(hit->normal.z, c.normal.z, 1e-4f);
            }
        }
        Destroy(box->node());
        // A destroyed collider is still hit until its frame ends, so without this step the old box
        // would get in the way of the next case.
        Frames(1);
    }
}

TEST_F(PhysicsTest, BoxFollowsItsParentsTransformAndItsOwnCentre) {
    Node* parent = Make("parent", {10, 0, 0});
    parent->SetLocalScale(glm::vec3(2.0f));
    Node* child = Make("child", {0, 0, 1}, parent);  // world (10, 0, 2)
    auto* box = child->AddComponent<BoxCollider>(glm::vec3(0, 0, 0), glm::vec3(1));
    Frames(1);
    auto hit = Physics::Raycast({0, 0, 2}, {1, 0, 0});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 9.0f, 1e-4f);  // half size 0.5 doubled
    box->SetCenter({-1, 0, 0});               // local units, doubled too
    // The centre moves by -1 x 2 to x = 8 and the half size is 1, so the face is at 7. No frame or
    // sync is needed after a change to the collider's own shape.
    EXPECT_NEAR(Physics::Raycast({0, 0, 2}, {1, 0, 0})->distance, 7.0f, 1e-4f);
    box->SetSize({1, 1, 0.2f});
    // Depth 0.2 doubled spans z 1.8 to 2.2, so z = 2.5 misses; the old size reached from 1 to 3.
    EXPECT_FALSE(Physics::Raycast({0, 0, 2.5f}, {1, 0, 0}));
}

// No frame is stepped between the switches, so each one has to reach the queries immediately. Both
// the node's active flag and the collider's own enabled flag must be on for a hit.
TEST_F(PhysicsTest, OnlyCollidersOnLiveNodesCount) {
    BoxCollider* box = Box("box", {3, 0, 0});
    Frames(1);
    auto probe = [] { return Physics::Raycast({0, 0, 0}, {1, 0, 0}).has_value(); };
    ASSERT_TRUE(probe());
    box->node()->SetActive(false);
    EXPECT_FALSE(probe());
    box->node()->SetActive(true);
    EXPECT_TRUE(probe());
    box->SetEnabled(false);
    EXPECT_FALSE(probe());
    box->SetEnabled(true);
    EXPECT_TRUE(probe());

    // A detached template's collider never counts.
    Node templ("template");
    templ.AddComponent<BoxCollider>();
    EXPECT_EQ(Physics::colliderCount(), 1);
}

TEST_F(PhysicsTest, DestroyedCollidersStopCountingAtTheEndOfTheFrame) {
    BoxCollider* box = Box("box", {3, 0, 0});
    Box("behind", {6, 0, 0});
    Frames(1);
    auto before = Physics::Raycast({0, 0, 0}, {1, 0, 0});
    ASSERT_EQ(HitName(before), "box");
    // Only the component is destroyed here; its node stays in the scene.
    engine.Destroy(box);
    EXPECT_EQ(HitName(Physics::Raycast({0, 0, 0}, {1, 0, 0})), "box");  // still there this frame
    Frames(1);
    EXPECT_EQ(HitName(Physics::Raycast({0, 0, 0}, {1, 0, 0})), "behind");
    EXPECT_FALSE(before->collider);  // the old hit's handle knows it is gone
    // This time the whole node goes, found through the hit itself, and its collider has to go with
    // it.
    Destroy(Physics::Raycast({0, 0, 0}, {1, 0, 0})->transform());
    Frames(1);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {1, 0, 0}));
    EXPECT_EQ(Physics::colliderCount(), 0);
}

// A box that contains the ray's origin is ignored, so something can cast from its own centre
// without hitting itself. The first ray leaves the walker and meets the shop's face at 1.5; the
// second finds nothing else behind it.
TEST_F(PhysicsTest, RaysStartingInsideABoxPassThroughIt) {
    Box("walker", {0, 0, 0}, {0.4f, 1, 0.4f});
    Box("shop", {2, 0, 0}, {1, 2, 1});
    Frames(1);
    EXPECT_EQ(HitName(Physics::Raycast({0, 0, 0}, {1, 0, 0}, 2.5f)), "shop");
    EXPECT_EQ(HitName(Physics::Raycast({0, 0, 0}, {-1, 0, 0}, 2.5f)), "none");
}

TEST_F(PhysicsTest, MovesAreSeenFromTheNextFrameOrAtOnceWhenSynced) {
    BoxCollider* box = Box("box", {3, 0, 0});
    Frames(1);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}));
    box->node()->SetLocalPosition({3, 0, 5});
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}));  // as it stood at the frame's first query
    Physics::SyncTransforms();
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {1, 0, 0}));
    // The old place being empty is not enough: the box must also be found where it went.
    EXPECT_TRUE(Physics::Raycast({0, 0, 5}, {1, 0, 0}));
    box->node()->SetLocalPosition({3, 0, 0});
    Frames(1);
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}));

    Physics::SetAutoSyncTransforms(true);
    box->node()->SetLocalPosition({3, 0, -5});
    // With automatic syncing on, the query sees the move with neither a frame nor an explicit
    // sync.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {1, 0, 0}));
    // The switch is set by a static call, not on this test's engine, so it is turned off again
    // here.
    Physics::SetAutoSyncTransforms(false);
}

// Reference answer for axis-aligned boxes, by testing every box.
float BruteForce(const std::vector<Bounds>& boxes, const Ray& ray, float maxDistance) {
    // Infinity stands for a miss, which the caller tests with isfinite. Distances match those of
    // Physics only if the ray's direction has unit length.
    float best = std::numeric_limits<float>::infinity();
    for (const auto& b : boxes) {
        // The ray is cut down axis by axis to the stretch [tNear, tFar] that lies inside the box;
        // once it is empty the box is missed.
        float tNear = 0.0f, tFar = maxDistance;
        bool hit = true;
        for (int a = 0; a < 3 && hit; ++a) {
            // A ray parallel to this pair of faces never crosses them, so it passes only if it
            // starts between them. Dividing by zero here could give NaN.
            if (ray.direction[a] == 0.0f) {
                hit = ray.origin[a] >= b.min[a] && ray.origin[a] <= b.max[a];
                continue;
            }
            float t0 = (b.min[a] - ray.origin[a]) / ray.direction[a];
            float t1 = (b.max[a] - ray.origin[a]) / ray.direction[a];
            // Taking the smaller of t0 and t1 as the entry makes negative directions work too. For
            // a box from 1.5 to 2.5 and a ray from 0 along +x, entry is 1.5 and exit 2.5.
            tNear = std::max(tNear, std::min(t0, t1));
            tFar = std::min(tFar, std::max(t0, t1));
            hit = tNear <= tFar;
        }
        // Boxes around the origin are left out because Raycast passes through them as well.
        if (hit && !b.Contains(ray.origin)) best = std::min(best, tNear);
    }
    return best;
}

TEST_F(PhysicsTest, BroadphaseAgreesWithTestingEveryBox) {
    // The fixed seed keeps the sample the same, so the ray index in a failure message can be
    // followed up.
    Random dice(42);
    std::vector<Bounds> boxes;
    for (int i = 0; i < 300; ++i) {
        glm::vec3 c(dice.Range(-30.0f, 30.0f), dice.Range(-1.0f, 3.0f), dice.Range(-30.0f, 30.0f));
        // A few large plates exercise the colliders too big for the grid.
        glm::vec3 size = i % 50 == 0 ? glm::vec3(25, 0.2f, 25)
                                     : glm::vec3(dice.Range(0.2f, 3.0f), dice.Range(0.2f, 2.0f), dice.Range(0.2f, 3.0f));
        Box("b" + std::to_string(i), c, size);
        // The bounds must describe the same box as the collider, which holds because no node is
        // turned or scaled.
        boxes.push_back(Bounds::FromCenterExtents(c, size * 0.5f));
    }
    Frames(1);
    int hits = 0;
    for (int i = 0; i < 500; ++i) {
        glm::vec3 o(dice.Range(-40.0f, 40.0f), dice.Range(-2.0f, 5.0f), dice.Range(-40.0f, 40.0f));
        glm::vec3 d(dice.Range(-1.0f, 1.0f), dice.Range(-0.3f, 0.3f), dice.Range(-1.0f, 1.0f));
        if (glm::length(d) < 1e-3f) continue;
        // Odd rays are short and even ones unbounded, so both the distance limit and long walks
        // through the grid are compared.
        float reach = i % 2 ? 2.5f : Physics::kInfinity;
        Ray ray(o, d);
        float expected = BruteForce(boxes, ray, reach);
        auto hit = Physics::Raycast(ray, reach);
        // Agreement on hit or miss is asserted first, since a distance is there to compare only
        // for a hit.
        ASSERT_EQ(hit.has_value(), std::isfinite(expected)) << "ray " << i;
        if (hit) {
            EXPECT_NEAR(hit->distance, expected, 1e-3f) << "ray " << i;
            ++hits;
        }
    }
    EXPECT_GT(hits, 50);  // the sample must exercise hits, not only misses
}

TEST_F(PhysicsTest, BadRaysAreLoggedAndHitNothing) {
    Box("box", {0, 0, 0});
    Frames(1);
    // The catcher starts after the setup frame, so it counts the lines of the three bad queries: a
    // zero direction, a negative distance and a NaN origin.
    LogCatcher log;
    EXPECT_FALSE(Physics::Raycast({-5, 0, 0}, {0, 0, 0}));
    EXPECT_FALSE(Physics::Raycast({-5, 0, 0}, {1, 0, 0}, -1.0f));
    EXPECT_FALSE(Physics::Raycast({std::nanf(""), 0, 0}, {1, 0, 0}));
    EXPECT_EQ(log.lines.size(), 3u);
    EXPECT_TRUE(Physics::Raycast({-5, 0, 0}, {1, 0, 0}));
}

}  // namespace
}  // namespace wm::test
