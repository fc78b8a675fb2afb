// Canvas: the root of a screen-overlay UI tree, scaled from its reference size to the screen like
// Unity's Canvas with a CanvasScaler in "scale with screen size" mode.
//
// A root canvas (no Canvas above it) sets its own rect to screen size / scaleFactor canvas units
// and its node's transform so that world space is screen pixels, origin bottom-left. It follows
// Engine::screenWidth/screenHeight every frame. Root canvases sit at the top level of a scene.
// Draw order: canvases by sortingOrder (ties: the one enabled first), inside a canvas tree order.
// A nested canvas with overrideSorting draws its subtree at its own sortingOrder (pop-up lists).
#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Object.h"
#include "engine/ui/UIBehaviour.h"

namespace wm {

class Canvas : public UIBehaviour {
    WM_COMPONENT(Canvas)
public:
    Canvas() : UIBehaviour(kCanvas) {}

    // Canvas units of the design; the game is laid out for 720 x 1280.
    glm::vec2 referenceResolution{720.0f, 1280.0f};
    // 0 scales with the screen width, 1 with its height, between blends them logarithmically.
    float matchWidthOrHeight = 0.0f;
    int sortingOrder = 0;
    // Nested canvases only: draw and hit-test the subtree at this canvas's own sortingOrder.
    bool overrideSorting = false;

    // Screen pixels per canvas unit; 1.5 on a 1080-wide screen matching width.
    float scaleFactor() const;
    bool isRootCanvas() const;
    Canvas* rootCanvas() const { return RootCanvasOf(node()); }
    // The topmost canvas above or on `node`, or null.
    static Canvas* RootCanvasOf(const Node* node);
    // The sorting order this canvas draws at: its own when root or overriding, else its root's.
    int effectiveSortingOrder() const;

    // Fits a root canvas to the screen now (nested canvases: nothing to do). Cheap when unchanged.
    void Refresh();
    static void RefreshAll();
    // Every live, enabled canvas (root and nested), in the order they were enabled.
    static const std::vector<Ref<Canvas>>& liveCanvases();

    // Screen pixels to canvas units (origin at the canvas centre) and back.
    glm::vec2 ScreenToCanvasPoint(glm::vec2 screenPoint) const;
    glm::vec2 CanvasToScreenPoint(glm::vec2 canvasPoint) const;

    static float ScaleFor(glm::vec2 screenSize, glm::vec2 reference, float match);

    void Awake() override { Refresh(); }
    void OnEnable() override;
    void OnDisable() override;
    void Update(float) override { Refresh(); }
};

}  // namespace wm
