// Shared fixture of the world tests: a live engine with one scene, and a log catcher.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "fixtures/LogCatcher.h"

namespace wm::test {

class WorldTest : public ::testing::Test {
protected:
    WorldTest() : scene(engine.SetActiveScene(std::make_unique<Scene>("World"))) {}

    Node* Make(const std::string& name, const glm::vec3& position = glm::vec3(0.0f), Node* parent = nullptr) {
        Node* n = parent ? parent->AddChild(name) : scene.CreateNode(name);
        n->SetLocalPosition(position);
        return n;
    }
    void Destroy(Node* node) { engine.Destroy(node); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.StepFixed();
    }
    // Steps fixed frames until `done` holds or `limit` frames passed; returns the frames stepped.
    template <class Done> int FramesUntil(Done&& done, int limit) {
        int frames = 0;
        while (!done() && frames < limit) {
            engine.StepFixed();
            ++frames;
        }
        return frames;
    }

    Engine engine;
    Scene& scene;
};

}  // namespace wm::test
