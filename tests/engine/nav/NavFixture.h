// Shared fixture of the navigation tests: an engine with a scene, an L-shaped street strip
// (x from 0 to 10 along z = 0, then z from 0 to 10 along x = 10, two units wide) and its crowd.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "fixtures/LogCatcher.h"
#include "engine/nav/NavCrowd.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"

namespace wm::test {

inline NavMeshGeometry LStrip() {
    NavMeshGeometry g;
    g.AddStrip({{0, 0}, {10, 0}, {10, 10}}, 2.0f);
    return g;
}

class NavTest : public ::testing::Test {
protected:
    NavTest() : scene(engine.SetActiveScene(std::make_unique<Scene>("Street"))) {
        EXPECT_TRUE(mesh.Build(LStrip()));
        crowd = std::make_unique<NavCrowd>(engine, mesh);
    }

    NavMeshAgent* Walker(const glm::vec3& at, float speed = 2.0f, const std::string& name = "walker") {
        Node* n = scene.CreateNode(name);
        n->SetPosition(at);
        auto* agent = n->AddComponent<NavMeshAgent>();
        agent->SetSpeed(speed);
        return agent;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.StepFixed();
    }
    template <class Done> int FramesUntil(Done&& done, int limit) {
        int frames = 0;
        while (!done() && frames < limit) {
            engine.StepFixed();
            ++frames;
        }
        return frames;
    }
    static float FlatDistance(const glm::vec3& a, const glm::vec3& b) { return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z)); }

    Engine engine;
    Scene& scene;
    NavMesh mesh;
    std::unique_ptr<NavCrowd> crowd;  // declared last: goes first, before the mesh and the engine
};

}  // namespace wm::test
