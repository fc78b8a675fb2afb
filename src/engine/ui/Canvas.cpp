// Canvas: screen fitting, the live-canvas registry, screen and canvas points.
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"

namespace wm {

namespace {

// The static is built on the first call, so it exists whenever the first canvas enables, and its
// order is the enabling order.
std::vector<Ref<Canvas>>& Registry() {
    static std::vector<Ref<Canvas>> canvases;
    return canvases;
}

glm::vec2 ScreenSize() {
    if (!Engine::Exists()) return {720.0f, 1280.0f};
    const Engine& e = Engine::Get();
    return {float(e.screenWidth), float(e.screenHeight)};
}

}  // namespace

float Canvas::ScaleFor(glm::vec2 screen, glm::vec2 reference, float match) {
    // Zero or negative sizes have no usable logarithm; returning 1 also keeps the division by
    // scale in Refresh finite.
    if (reference.x <= 0 || reference.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1.0f;
    float logWidth = std::log2(screen.x / reference.x);
    float logHeight = std::log2(screen.y / reference.y);
    // Blending exponents averages ratios evenly: a 1440 x 1280 screen against 720 x 1280 gives
    // logs 1 and 0, so match 0.5 yields 2^0.5, about 1.41.
    return std::exp2(logWidth + (logHeight - logWidth) * std::clamp(match, 0.0f, 1.0f));
}

float Canvas::scaleFactor() const {
    // A nested canvas takes its root's reference size and match; its own are not used.
    Canvas* root = rootCanvas();
    return ScaleFor(ScreenSize(), root->referenceResolution, root->matchWidthOrHeight);
}

Canvas* Canvas::RootCanvasOf(const Node* node) {
    Canvas* found = nullptr;
    // The walk goes on past the first hit, so each higher canvas replaces the one before and the
    // topmost is left.
    for (const Node* n = node; n; n = n->parent())
        if (auto* c = n->GetComponent<Canvas>()) found = c;
    return found;
}

bool Canvas::isRootCanvas() const {
    for (const Node* n = node() ? node()->parent() : nullptr; n; n = n->parent())
        if (n->GetComponent<Canvas>()) return false;
    return true;
}

int Canvas::effectiveSortingOrder() const {
    if (overrideSorting || isRootCanvas()) return sortingOrder;
    return rootCanvas()->sortingOrder;
}

void Canvas::Refresh() {
    if (!node() || !isRootCanvas()) return;
    glm::vec2 screen = ScreenSize();
    float scale = ScaleFor(screen, referenceResolution, matchWidthOrHeight);
    RectTransform* rt = rectTransform();
    rt->SetPivot(glm::vec2(0.5f));
    // On a 1080 x 1920 screen with the default settings, scale is 1.5, so this passes the point
    // (540, 960) and the size 720 x 1280.
    rt->SetLayout(glm::vec2(0.5f), glm::vec2(0.5f), screen * 0.5f, screen / scale);
    // Refresh runs every frame, so the scale is written only when it differs.
    if (node()->localScale() != glm::vec3(scale)) node()->SetLocalScale(glm::vec3(scale));
}

void Canvas::RefreshAll() {
    for (auto& c : Registry())
        if (Canvas* canvas = c.Get()) canvas->Refresh();
}

const std::vector<Ref<Canvas>>& Canvas::liveCanvases() { return Registry(); }

void Canvas::OnEnable() {
    Refresh();
    Registry().emplace_back(this);
}

void Canvas::OnDisable() {
    // This also drops entries whose canvas is gone, and keeps the remaining ones in enabling
    // order.
    std::erase_if(Registry(), [this](const Ref<Canvas>& c) { return !c || c.Get() == this; });
}

glm::vec2 Canvas::ScreenToCanvasPoint(glm::vec2 screenPoint) const {
    return glm::vec2(node()->InverseTransformPoint(glm::vec3(screenPoint, 0.0f)));
}

glm::vec2 Canvas::CanvasToScreenPoint(glm::vec2 canvasPoint) const {
    return glm::vec2(node()->TransformPoint(glm::vec3(canvasPoint, 0.0f)));
}

}  // namespace wm
