// The material pulse: climbing to endNum, the turning frames that write nothing, and falling back.
#include <gtest/gtest.h>

#include "UIWorld.h"
#include "engine/ui/Image.h"
#include "engine/world/Material.h"
#include "ui/CircleMatTween.h"

namespace wm::test {
namespace {

using CircleMatTweenTest = UIWorldTest;

TEST_F(CircleMatTweenTest, SwingsTheThirdComponentBetweenStartAndEnd) {
    Node* ring = canvas->node()->AddChild("ring");
    auto* image = ring->AddComponent<Image>();
    image->material = std::make_shared<Material>("ring");
    // Four different components, so a write that touched more than the third would show.
    image->material->SetVector("_Origin", {0.5f, 0.25f, 0.0f, 0.125f});
    ring->AddComponent<CircleMatTween>();

    // 0.1 s frames: 5 units each. Reaching 90, then 70, writes nothing and turns.
    const float expected[] = {75, 80, 85, 85, 85, 80, 75, 75, 75, 80, 85, 85};
    for (float z : expected) {
        engine.Step(0.1f);
        glm::vec4 v = image->material->GetVector("_Origin");
        // The count starts at 70 and gains 5 a frame. Frame 4 reaches 90, so 85 stays on the
        // material; frame 5 counts back to 85 and writes it again, which is why 85 stands three
        // times in a row.
        EXPECT_FLOAT_EQ(v.z, z);
        EXPECT_EQ(v.x, 0.5f);
        EXPECT_EQ(v.y, 0.25f);
        EXPECT_EQ(v.w, 0.125f);
    }
}

TEST_F(CircleMatTweenTest, TheWrittenValueStaysWithinTheRangeAtAnyFrameRate) {
    for (float dt : {1.0f / 60.0f, 1.0f / 30.0f, 0.07f}) {
        SCOPED_TRACE(dt);
        // A new world for each frame rate, so that the pulse starts from its first value again.
        UIWorld world;
        auto* image = world.canvas->node()->AddChild("ring")->AddComponent<Image>();
        image->material = std::make_shared<Material>("ring");
        auto* pulse = image->node()->AddComponent<CircleMatTween>();
        // Both start beyond any real value, so the first frame replaces them.
        float low = 1e9f, high = -1e9f;
        for (int i = 0; i < 300; ++i) {
            world.engine.Step(dt);
            float z = image->material->GetVector("_Origin").z;
            low = std::min(low, z);
            high = std::max(high, z);
        }
        // Strictly greater, since the frame that reaches an end turns without writing it.
        EXPECT_GT(low, pulse->startNum);
        EXPECT_LT(high, pulse->endNum);
        EXPECT_GT(high - low, 10.0f) << "it swings";
    }
}

TEST_F(CircleMatTweenTest, WithoutAMaterialItWarnsAndIdles) {
    LogCapture log;
    auto* image = canvas->node()->AddChild("ring")->AddComponent<Image>();
    auto* pulse = image->node()->AddComponent<CircleMatTween>();
    Frames(10);
    // Ten frames give a single line: the warning is not repeated each frame.
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(pulse->count, pulse->startNum);
    EXPECT_EQ(image->material, nullptr);
}

}  // namespace
}  // namespace wm::test
