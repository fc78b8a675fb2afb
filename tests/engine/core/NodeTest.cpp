// Node tree: transforms, reparenting, lookup by name and path, component queries.
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/core/Engine.h"

namespace wm {
namespace {

// Builds small node trees in a live scene and checks positions, links and lookups after each
// change. Vectors are compared through a helper with a tolerance of 1e-4 per axis, since rotations
// and inverses leave rounding errors. Local setters are followed by world-space reads, so the
// tests also show that a change higher up reaches the nodes below it.
void ExpectNear(const glm::vec3& a, const glm::vec3& b) {
    EXPECT_TRUE(glm::all(glm::epsilonEqual(a, b, 1e-4f))) << a.x << "," << a.y << "," << a.z << " vs " << b.x
                                                           << "," << b.y << "," << b.z;
}

// The scene reference is initialised from the engine, so the engine has to be declared first.
struct NodeTest : ::testing::Test {
    Engine engine;
    Scene& scene = engine.SetActiveScene(std::make_unique<Scene>("Main"));
};

TEST_F(NodeTest, WorldTransformComposesParentTranslationRotationScale) {
    Node* p = scene.CreateNode("p");
    p->SetLocalPosition({10, 0, 0});
    p->SetLocalEulerAngles({0, 90, 0});
    p->SetLocalScale({2, 2, 2});
    Node* c = p->AddChild("c");
    // Scale applies first, then rotation, then translation: (0,0,1) doubles to (0,0,2), turns to
    // (2,0,0) and shifts by 10 to (12,0,0).
    c->SetLocalPosition({0, 0, 1});
    // +Z of the parent points along +X of the world after a 90 degree turn about Y.
    ExpectNear(c->position(), {12, 0, 0});
    ExpectNear(c->forward(), {1, 0, 0});
    ExpectNear(c->lossyScale(), {2, 2, 2});
    // Back to local space: minus the parent's position this is (0,4,0), the turn about Y leaves it
    // alone, and halving for the scale gives (0,2,0).
    c->SetPosition({10, 4, 0});
    ExpectNear(c->localPosition(), {0, 2, 0});
    ExpectNear(p->InverseTransformPoint(p->TransformPoint({1, 2, 3})), {1, 2, 3});
}

TEST_F(NodeTest, InverseTransformMatchesTheFullInverseAndFollowsEveryMove) {
    struct Pose {
        glm::vec3 position, degrees, scale;
    };
    // A plain parent, a turned and unevenly scaled one, and a mirrored one, each under a turned root.
    const Pose poses[] = {{{3, 0, -2}, {0, 0, 0}, {1, 1, 1}},
                          {{-4, 1, 7}, {20, 135, -10}, {2, 0.5f, 3}},
                          {{0.5f, -2, 1}, {0, -90, 45}, {-1, 2, 1}}};
    const glm::vec3 points[] = {{0, 0, 0}, {1, 2, 3}, {-7.5f, 0.25f, 12}};
    Node* root = scene.CreateNode("root");
    root->SetLocalEulerAngles({0, 30, 0});
    root->SetLocalPosition({1, 0, 1});
    for (const Pose& pose : poses) {
        Node* n = root->AddChild("n");
        n->SetLocalPosition(pose.position);
        n->SetLocalEulerAngles(pose.degrees);
        n->SetLocalScale(pose.scale);
        // Three rounds for two moves, so the last round checks the state after the second move.
        for (int move = 0; move < 3; ++move) {
            // Asked once before each move, so a kept inverse that missed the move would show.
            const glm::mat4 full = glm::inverse(n->localToWorld());
            for (const glm::vec3& p : points) {
                ExpectNear(n->InverseTransformPoint(p), glm::vec3(full * glm::vec4(p, 1.0f)));
                ExpectNear(n->InverseTransformPoint(n->TransformPoint(p)), p);
            }
            // Changes the node's own local position, which must refresh its inverse.
            if (move == 0) n->SetLocalPosition(pose.position + glm::vec3(2, -1, 0.5f));
            // Changes only the parent. For the first pose it turns from 30 to -60 degrees about Y,
            // so the node's inverse must change although its own local values did not.
            if (move == 1) root->SetLocalEulerAngles({0, -60, 10});
        }
    }
}

TEST_F(NodeTest, MovingAParentMovesItsChildrenAndBumpsTheirVersion) {
    Node* p = scene.CreateNode("p");
    Node* c = p->AddChild("c");
    c->SetLocalPosition({1, 0, 0});
    ExpectNear(c->position(), {1, 0, 0});
    // Taken after the position was read, so the later difference comes from the parent's move. The
    // test asks only that the version differs, not by how much.
    auto v = c->transformVersion();
    p->SetLocalPosition({0, 5, 0});
    EXPECT_NE(c->transformVersion(), v);
    ExpectNear(c->position(), {1, 5, 0});
}

TEST_F(NodeTest, ReparentKeepsOrResetsWorldPosition) {
    struct Case {
        bool stays;
        glm::vec3 expectWorld;
    };
    // Keeping the world position leaves the child at (1,1,1). Otherwise its local (1,1,1) is kept
    // and added to the new parent's (5,0,0), giving (6,1,1).
    for (Case k : {Case{true, {1, 1, 1}}, Case{false, {6, 1, 1}}}) {
        Node* a = scene.CreateNode("a");
        Node* b = scene.CreateNode("b");
        b->SetLocalPosition({5, 0, 0});
        Node* c = a->AddChild("c");
        c->SetLocalPosition({1, 1, 1});
        c->SetParent(b, k.stays);
        ExpectNear(c->position(), k.expectWorld);
        EXPECT_EQ(c->parent(), b);
        EXPECT_EQ(a->childCount(), 0);
        // Clears both trees before the next case; the child goes with its new parent, and the step
        // carries out the queued destroys.
        engine.Destroy(a);
        engine.Destroy(b);
        engine.StepFixed();
    }
}

TEST_F(NodeTest, ReparentUnderOwnDescendantIsRefused) {
    Node* a = scene.CreateNode("a");
    Node* b = a->AddChild("b");
    // Accepting this would make a loop of parents. The call returns null and both links stay as
    // they were.
    EXPECT_EQ(a->SetParent(b), nullptr);
    EXPECT_EQ(b->parent(), a);
    // Nodes made by the scene hang under its root, not under a null parent.
    EXPECT_EQ(a->parent(), &scene.root());
}

TEST_F(NodeTest, FindByNameAndPath) {
    Node* ui = scene.CreateNode("UIRoot");
    Node* shop = ui->AddChild("uiShop2");
    Node* close = shop->AddChild("btnClose");
    // Scene paths begin below the root, while Find on a node is relative to that node. Path gives
    // the scene form, without the root's name.
    EXPECT_EQ(scene.Find("UIRoot/uiShop2/btnClose"), close);
    EXPECT_EQ(ui->Find("uiShop2/btnClose"), close);
    EXPECT_EQ(ui->FindChild("uiShop2"), shop);
    EXPECT_EQ(scene.Find("UIRoot/nope/btnClose"), nullptr);
    EXPECT_EQ(close->Path(), "UIRoot/uiShop2/btnClose");
}

TEST_F(NodeTest, ComponentQueriesRespectActiveState) {
    struct Marker : Component {
        WM_COMPONENT(Marker)
    };
    Node* root = scene.CreateNode("root");
    Node* hidden = root->AddChild("hidden");
    hidden->AddComponent<Marker>();
    hidden->SetActive(false);
    // Inactive nodes are skipped unless the flag is passed, so the hidden marker is found only by
    // the second call.
    EXPECT_EQ(root->GetComponentInChildren<Marker>(), nullptr);
    EXPECT_NE(root->GetComponentInChildren<Marker>(true), nullptr);
    Node* shown = root->AddChild("shown");
    auto* m = shown->AddComponent<Marker>();
    EXPECT_EQ(root->GetComponentInChildren<Marker>(), m);
    std::vector<Marker*> all;
    root->GetComponentsInChildren(all, true);
    EXPECT_EQ(all.size(), 2u);
    // The new node has no marker itself, so the search goes up and finds its parent's.
    EXPECT_EQ(shown->AddChild("deep")->GetComponentInParent<Marker>(), m);
}

TEST_F(NodeTest, SiblingOrder) {
    Node* p = scene.CreateNode("p");
    Node* a = p->AddChild("a");
    Node* b = p->AddChild("b");
    Node* c = p->AddChild("c");
    // The order goes from a, b, c to c, a, b, and after the next line to c, b, a.
    c->SetAsFirstSibling();
    a->SetAsLastSibling();
    EXPECT_EQ(p->GetChild(0), c);
    EXPECT_EQ(p->GetChild(1), b);
    EXPECT_EQ(p->GetChild(2), a);
    // An index past the last child returns null.
    EXPECT_EQ(p->GetChild(3), nullptr);
}

}  // namespace
}  // namespace wm
