// Test fixture: an engine with one canvas on a 720 x 1280 screen (so canvas units = pixels and
// canvas point (0,0) is screen point (360,640)), helpers to build rects and to tap and drag.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace wm::test {

struct RectSpec {
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 position{0.0f};
    glm::vec2 size{100.0f};
};

inline RectTransform* Place(Node* node, const RectSpec& s) {
    RectTransform* rt = RectTransform::Of(node);
    rt->SetPivot(s.pivot);
    rt->SetLayout(s.anchorMin, s.anchorMax, s.position, s.size);
    return rt;
}

struct UIFixture : ::testing::Test {
    Engine engine;
    Scene& scene = engine.SetActiveScene(std::make_unique<Scene>("UI"));
    Canvas* canvas = scene.CreateNode("Canvas")->AddComponent<Canvas>();
    Node* root = canvas->node();

    // A rect centred at canvas point `center` (canvas units from the canvas centre).
    Node* Box(Node* parent, const std::string& name, glm::vec2 center, glm::vec2 size) {
        Node* n = parent->AddChild(name);
        Place(n, {glm::vec2(0.5f), glm::vec2(0.5f), glm::vec2(0.5f), center, size});
        return n;
    }
    Image* ImageBox(Node* parent, const std::string& name, glm::vec2 center, glm::vec2 size) {
        return Box(parent, name, center, size)->AddComponent<Image>();
    }
    Button* ButtonBox(Node* parent, const std::string& name, glm::vec2 center, glm::vec2 size) {
        Image* image = ImageBox(parent, name, center, size);
        return image->node()->AddComponent<Button>();
    }
    static glm::vec2 Screen(glm::vec2 canvasPoint) { return canvasPoint + glm::vec2(360.0f, 640.0f); }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.StepFixed();
    }
    // Press, release, and the frames they show in.
    void Tap(glm::vec2 screenPoint) {
        Input::Get().Tap(screenPoint);
        Frames(2);
    }
    // Press at `from`, move in `steps` equal frames to `to`, release there.
    void Drag(glm::vec2 from, glm::vec2 to, int steps) {
        Input& in = Input::Get();
        in.PointerDown(from);
        Frames(1);
        for (int i = 1; i <= steps; ++i) {
            in.PointerMove(from + (to - from) * (float(i) / float(steps)));
            Frames(1);
        }
        in.PointerUp(to);
        Frames(1);
    }
};

}  // namespace wm::test
