// What the renderer will read: mesh renderers and materials, combined meshes, the main light.
#include <algorithm>

#include "WorldFixture.h"
#include "engine/world/Light.h"
#include "engine/world/MeshCombiner.h"
#include "engine/world/MeshRenderer.h"

namespace wm::test {
namespace {

using RenderHandlesTest = WorldTest;

// Compares pointers only and never follows them. The list it searches holds the renderers visible
// right now, so false can mean switched off as well as gone.
bool Listed(const MeshRenderer* r) {
    const auto& all = MeshRenderer::all();
    return std::find(all.begin(), all.end(), r) != all.end();
}

// Checks that material properties are stored by name, with a second set replacing the first, and
// that the renderer list follows the enabled and active flags without a frame being stepped.
TEST_F(RenderHandlesTest, RenderersListOnlyWhileVisible) {
    auto* r = Make("walker")->AddComponent<MeshRenderer>("People/3", Material("walker"));
    r->material().SetTexture("_AnimMap", "People/3/walk");
    r->material().SetFloat("_FrameOffset", 0.25f);
    r->material().SetTexture("_AnimMap", "People/3/idle");  // replaces
    EXPECT_EQ(r->material().GetTexture("_AnimMap"), "People/3/idle");
    EXPECT_FLOAT_EQ(r->material().GetFloat("_FrameOffset"), 0.25f);
    // A name that was never set returns the caller's fallback.
    EXPECT_FLOAT_EQ(r->material().GetFloat("_Missing", -1.0f), -1.0f);
    r->material().SetVector("_Origin", {1, 2, 3, 4});
    r->material().SetVector("_Origin", {1, 2, 70, 4});
    EXPECT_EQ(r->material().GetVector("_Origin"), glm::vec4(1, 2, 70, 4));
    EXPECT_EQ(r->material().GetVector("_None", glm::vec4(-1)), glm::vec4(-1));
    EXPECT_TRUE(r->material().HasProperty("_Origin"));
    // Two writes to the same name leave one entry, not two.
    EXPECT_EQ(r->material().vectors().size(), 1u);
    EXPECT_EQ(r->material().textures().size(), 1u);
    EXPECT_TRUE(r->visible());
    EXPECT_TRUE(Listed(r));
    r->SetEnabled(false);  // the walker went into a shop
    EXPECT_FALSE(r->visible());
    EXPECT_FALSE(Listed(r));
    r->SetEnabled(true);
    r->node()->SetActive(false);
    EXPECT_FALSE(Listed(r));
    r->node()->SetActive(true);
    EXPECT_TRUE(Listed(r));
    Destroy(r->node());
    // Switching off took effect at once, but destruction needs the frame to end.
    Frames(1);
    EXPECT_TRUE(MeshRenderer::all().empty());
}

class MeshCombinerTest : public WorldTest {
protected:
    MeshCombinerTest() {
        // The combiner's node is moved and turned so that a part pose taken in world space would
        // differ from one relative to it.
        scenery = Make("scenery", {10, 0, 0});
        scenery->SetLocalEulerAngles({0, 90, 0});
        Node* tree = Make("tree", {1, 0, 0}, scenery);
        tree->AddComponent<MeshRenderer>("Scenery/tree", Material("leaf", {0, 1, 0, 1}));
        Node* lamp = Make("lamp", {0, 0, 2}, scenery);
        lamp->AddComponent<MeshRenderer>("Scenery/lamp", Material("metal"));
        Node* bush = Make("bush", {0, 1, 0}, lamp);  // nested deeper
        bush->AddComponent<MeshRenderer>("Scenery/bush");
        auto* off = Make("broken", {}, scenery)->AddComponent<MeshRenderer>("Scenery/broken");
        // A part that is already switched off must be neither combined nor shown again by
        // Uncombine, so the tests count three parts out of four renderers.
        off->SetEnabled(false);
        // The combiner does its work in the first frame, so the tests step one before looking at
        // parts.
        combiner = scenery->AddComponent<MeshCombiner>();
    }
    Node* scenery;
    MeshCombiner* combiner;
};

TEST_F(MeshCombinerTest, CombiningHidesThePartsAndShowsOneRenderer) {
    Frames(1);  // combines when it starts
    ASSERT_TRUE(combiner->combined());
    ASSERT_EQ(combiner->parts().size(), 3u);
    auto* own = scenery->GetComponent<MeshRenderer>();
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->mesh, MeshCombiner::kCombinedMesh);
    EXPECT_TRUE(own->visible());
    // The parts have left the list and the combined renderer, which sits on the scenery node
    // itself, is the only one in it.
    EXPECT_EQ(MeshRenderer::all(), std::vector<MeshRenderer*>{own});
    // There is one material for each part in part order, including the bush, which was given none.
    EXPECT_EQ(own->materials.size(), 3u);
    EXPECT_EQ(own->materials[0].name, "leaf");
    const CombinedPart& bush = combiner->parts()[2];
    EXPECT_EQ(bush.mesh, "Scenery/bush");
    // Poses are relative to the combiner, whatever its own place and turn.
    glm::vec3 at(bush.toCombiner[3]);
    // The lamp's (0, 0, 2) and the bush's (0, 1, 0) add up to (0, 1, 2); neither the scenery's x =
    // 10 nor its quarter turn appears.
    EXPECT_NEAR(at.x, 0.0f, 1e-5f);
    EXPECT_NEAR(at.y, 1.0f, 1e-5f);
    EXPECT_NEAR(at.z, 2.0f, 1e-5f);

    combiner->Uncombine();
    EXPECT_FALSE(own->visible());
    EXPECT_EQ(MeshRenderer::all().size(), 3u);
    // Combining again finds the same three parts, so the two calls can be alternated.
    EXPECT_EQ(combiner->Combine(), 3);
}

// The tree is copied after combining, when each part already refers to a source renderer. Those
// references must lead into the copy, or uncombining it would switch the original's parts.
TEST_F(MeshCombinerTest, CopiesPointAtTheirOwnParts) {
    Frames(1);
    auto copy = CloneTree(*scenery);
    auto* copied = copy->GetComponent<MeshCombiner>();
    ASSERT_EQ(copied->parts().size(), 3u);
    for (const auto& part : copied->parts()) {
        ASSERT_TRUE(part.source);
        EXPECT_TRUE(part.source->node()->IsChildOf(copy.get()));
    }
    Node* live = scene.Instantiate(*scenery);
    copied = live->GetComponent<MeshCombiner>();
    copied->Uncombine();
    // The first copy is not in a scene, so it adds nothing to the list.
    EXPECT_EQ(MeshRenderer::all().size(), 4u);  // the copy's three parts and the original's combined mesh
}

// With two lights alive the one added first is the main light, and the next takes over as soon as
// it is disabled.
TEST_F(RenderHandlesTest, MainLightIsTheFirstLiveOneAndShinesAlongItsNode) {
    EXPECT_EQ(Light::main(), nullptr);
    Node* sunNode = Make("sun");
    sunNode->SetLocalEulerAngles({90, 0, 0});  // straight down
    auto* sun = sunNode->AddComponent<Light>();
    auto* moon = Make("moon")->AddComponent<Light>();
    EXPECT_EQ(Light::main(), sun);
    glm::vec3 d = sun->direction();
    EXPECT_NEAR(d.y, -1.0f, 1e-5f);
    sun->color = {1.0f, 0.5f, 0.25f};
    sun->intensity = 0.5f;
    // Each channel is multiplied by the intensity: 0.5 x 0.5 = 0.25. The values are exact in
    // binary, so plain equality works.
    EXPECT_EQ(sun->finalColor(), glm::vec3(0.5f, 0.25f, 0.125f));
    sun->SetEnabled(false);
    EXPECT_EQ(Light::main(), moon);
}

}  // namespace
}  // namespace wm::test
