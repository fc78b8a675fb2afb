// Instantiate: deep copies of template trees, with references remapped into the copy.
#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/core/Engine.h"

namespace wm::test {
namespace {

// Builds a template tree outside any scene, instantiates it and checks that the copy stands on its
// own. The test component holds references that its clone hook passes through the map, so those
// into the tree move to the copy and those leading out stay. Journal lines show that copying wakes
// the copy and not the template.
class Pointer : public Component {
    WM_COMPONENT(Pointer)
public:
    Ref<Node> target;        // may point inside or outside the copied tree
    Ref<Pointer> buddy;
    int value = 0;
    void OnCloned(const CloneMap& map) override {
        map.Remap(target);
        map.Remap(buddy);
    }
};

TEST(InstantiateTest, CopiesTreeComponentsAndRemapsInnerReferences) {
    Journal journal;  // outlives the engine, whose teardown still reports
    Engine engine;
    Scene& scene = engine.SetActiveScene(std::make_unique<Scene>("Main"));
    Node* outside = scene.CreateNode("outside");

    // The template is a plain local object with no scene, so adding components to it triggers no
    // lifecycle calls.
    Node templ("Plot");
    templ.SetLocalPosition({1, 2, 3});
    Node* sign = templ.AddChild("sign");
    sign->SetActive(false);
    auto* rootPtr = templ.AddComponent<Pointer>();
    auto* signPtr = sign->AddComponent<Pointer>();
    templ.AddComponent<Recorder>(&journal, "r");
    rootPtr->target = sign;
    rootPtr->buddy = signPtr;
    rootPtr->value = 7;
    // This one points out of the tree, so the clone map has no entry that would redirect it.
    signPtr->target = outside;
    EXPECT_TRUE(journal.lines.empty()) << "a template outside any scene never comes to life";

    Node* copy = scene.Instantiate(templ);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Plot");
    EXPECT_EQ(copy->localPosition(), glm::vec3(1, 2, 3));
    Node* copySign = copy->FindChild("sign");
    ASSERT_NE(copySign, nullptr);
    EXPECT_FALSE(copySign->activeSelf());
    auto* copyRoot = copy->GetComponent<Pointer>();
    auto* copySignPtr = copySign->GetComponent<Pointer>();
    EXPECT_EQ(copyRoot->value, 7);
    EXPECT_EQ(copyRoot->target.Get(), copySign);
    EXPECT_EQ(copyRoot->buddy.Get(), copySignPtr);
    EXPECT_EQ(copySignPtr->target.Get(), outside) << "references out of the tree stay as they were";
    // Just one Awake and one OnEnable, from the copy. It writes to the same journal, as the
    // recorder's journal pointer and label are carried over.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));

    // The template is untouched and each copy independent.
    Node* second = scene.Instantiate(templ, outside);
    EXPECT_EQ(second->parent(), outside);
    EXPECT_NE(second->GetComponent<Pointer>()->target.Get(), copySign);
    EXPECT_EQ(rootPtr->target.Get(), sign);
}

TEST(InstantiateTest, RefsToADestroyedCopyReadAsNull) {
    Engine engine;
    Scene& scene = engine.SetActiveScene(std::make_unique<Scene>("Main"));
    Node templ("Walker");
    templ.AddComponent<Pointer>();
    // Ref tracks the object's lifetime, so it can be tested after the node is gone, where a raw
    // pointer could not.
    Ref<Pointer> ref(scene.Instantiate(templ)->GetComponent<Pointer>());
    ASSERT_TRUE(ref);
    // Destroy only queues the node; the step below removes it and the reference turns null.
    engine.Destroy(ref->node());
    EXPECT_TRUE(ref) << "still there until the frame ends";
    engine.StepFixed();
    EXPECT_FALSE(ref);
}

}  // namespace
}  // namespace wm::test
