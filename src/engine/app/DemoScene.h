// DemoScene: a small sunlit street corner (ground, a red block, a house with a gable roof, a
// tree, a gold sparkle) under a HUD strip with an icon, a radial timer and three text lines in
// English, Chinese and Thai. It shows the window, renderer and text working before the game's
// own scenes do, and is what the window tests photograph.
#pragma once

#include <glm/glm.hpp>

namespace wm {

class Engine;
class Scene;

class DemoScene {
public:
    // Registers the demo meshes, the coin picture and its sprite in Resources (idempotent).
    static void RegisterAssets();
    // Registers the assets, builds the scene and makes it the active one.
    static Scene& Build(Engine& engine);

    // What the tests look for.
    static constexpr glm::vec3 kRedBlockFront{-1.6f, 0.5f, -0.55f};   // world, centre of its camera-facing face
    static constexpr glm::vec4 kRedBlockColor{0.90f, 0.18f, 0.14f, 1.0f};
    static constexpr glm::vec2 kCoinCenter{70.0f, 1210.0f};           // canvas = screen pixels at 720 x 1280
    static constexpr glm::vec2 kGreyCoinCenter{170.0f, 1210.0f};
    static constexpr glm::vec4 kBarColor{0.10f, 0.12f, 0.20f, 0.85f};
    // Text lines: bottom-left corner and size, screen pixels at 720 x 1280.
    static constexpr glm::vec2 kLineSize{440.0f, 40.0f};
    static constexpr glm::vec2 kEnglishLine{250.0f, 1230.0f};
    static constexpr glm::vec2 kChineseLine{250.0f, 1190.0f};
    static constexpr glm::vec2 kThaiLine{250.0f, 1150.0f};
    static constexpr const char* kEnglishText = "Hello <color=#FFD23F>Wendlemark</color> street!";
    static constexpr const char* kChineseText = "你好，欢迎来到小镇";
    static constexpr const char* kThaiText = "สวัสดีครับ ยินดีต้อนรับ";
};

}  // namespace wm
