// WheelSpin: a vehicle's wheels turn by the distance it rolls along its heading, back when it
// backs, and not at all while it stands or slides sideways.
#include <memory>

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "street/WheelSpin.h"

namespace wm::test {
namespace {

struct Drive {
    glm::vec3 step;  // moved each frame, in the vehicle's own frame (+z ahead)
    int frames;
    float turned;    // radians the wheels turn in all
};

class WheelSpinTest : public ::testing::TestWithParam<Drive> {
protected:
    WheelSpinTest() {
        Scene& scene = engine.SetActiveScene(std::make_unique<Scene>("street"));
        car = scene.CreateNode("moneyCar");
        car->SetLocalEulerAngles({0.0f, 90.0f, 0.0f});  // heading along world x
        spin = car->AddComponent<WheelSpin>();
        spin->radius = 0.2f;
        wheel = car->AddChild("wheel0");
        spin->wheels.emplace_back(wheel);
        engine.StepFixed();
    }
    Engine engine;
    Node* car = nullptr;
    Node* wheel = nullptr;
    WheelSpin* spin = nullptr;
};

TEST_P(WheelSpinTest, WheelsTurnByTheDistanceRolled) {
    const Drive& d = GetParam();
    for (int i = 0; i < d.frames; ++i) {
        car->SetPosition(car->position() + car->rotation() * d.step);
        engine.StepFixed();
    }
    EXPECT_NEAR(spin->angle(), d.turned, 1e-3f);
    const glm::quat expected = glm::angleAxis(d.turned, glm::vec3(1, 0, 0));
    EXPECT_NEAR(std::abs(glm::dot(wheel->localRotation(), expected)), 1.0f, 1e-4f);
}

// 0.2 units of radius: 0.02 units a frame for 10 frames is one radian.
INSTANTIATE_TEST_SUITE_P(Drives, WheelSpinTest,
                         ::testing::Values(Drive{{0.0f, 0.0f, 0.02f}, 10, 1.0f}, Drive{{0.0f, 0.0f, -0.02f}, 10, -1.0f},
                                           Drive{{0.0f, 0.0f, 0.0f}, 30, 0.0f}, Drive{{0.05f, 0.0f, 0.0f}, 10, 0.0f}));

}  // namespace
}  // namespace wm::test
