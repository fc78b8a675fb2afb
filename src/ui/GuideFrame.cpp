// GuideFrame: screen rectangles of a tutorial step's parts.
#include "ui/GuideFrame.h"

#include <algorithm>
#include <array>
#include <limits>

#include <glm/glm.hpp>

#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/BoxCollider.h"
#include "engine/world/Camera.h"

namespace wm {

namespace {
// Half the side of the square taken round a world point with no collider, in canvas units.
constexpr float kPointHalf = 40.0f;
}  // namespace

// Turns UI nodes and world objects into screen rectangles, then compares and combines them.
// TargetRect uses NodeRect for UI and projects through the main camera for the world; a missing or
// inactive UI node, or a missing camera, gives a default rectangle. Union and OverlapArea treat
// empty rectangles as absent.
Rect GuideFrame::NodeRect(Node* node) {
    if (!node || !node->activeInHierarchy()) return {};
    return RectTransform::Of(node)->screenRect();
}

Rect GuideFrame::TargetRect(Node* target, bool isUi, float reachUp, float canvasScale) {
    if (!target) return {};
    if (isUi) return NodeRect(target);
    Camera* camera = Camera::main();
    if (!camera) return {};
    const BoxCollider* box = target->GetComponentInChildren<BoxCollider>();
    if (!box) {
        const glm::vec3 p = camera->WorldToScreenPoint(target->position());
        // At a canvasScale of 1.5 the half side is 60 pixels, so the square is 120 wide.
        const float h = kPointHalf * canvasScale;
        return Rect::MinMax({p.x - h, p.y - h}, {p.x + h, p.y + h + reachUp * canvasScale});
    }
    const glm::mat4 toWorld = box->node()->localToWorld();
    // Starting from the opposite extremes lets the first corner set both bounds.
    glm::vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    for (int i = 0; i < 8; ++i) {
        // The three bits of i pick the sides: i = 5 is +x, -y, +z.
        const glm::vec3 corner =
            box->center() + box->size() * glm::vec3(i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f);
        // All eight corners are projected, since rotation and perspective can make any of them the
        // outermost on screen.
        const glm::vec3 s = camera->WorldToScreenPoint(glm::vec3(toWorld * glm::vec4(corner, 1.0f)));
        lo = glm::min(lo, glm::vec2(s));
        hi = glm::max(hi, glm::vec2(s));
    }
    // Only the top edge is raised, and a negative reachUp cannot lower it.
    hi.y += std::max(0.0f, reachUp) * canvasScale;
    return Rect::MinMax(lo, hi);
}

Rect GuideFrame::Union(const Rect& a, const Rect& b) {
    // Without these tests an empty rectangle's corners would stretch the result.
    if (Empty(a)) return b;
    if (Empty(b)) return a;
    return Rect::MinMax(glm::min(a.min(), b.min()), glm::max(a.max(), b.max()));
}

float GuideFrame::OverlapArea(const Rect& a, const Rect& b) {
    if (Empty(a) || Empty(b)) return 0.0f;
    const glm::vec2 lo = glm::max(a.min(), b.min()), hi = glm::min(a.max(), b.max());
    // Each side is clamped on its own; otherwise gaps of -10 and -5 would multiply to an area of
    // 50.
    return std::max(0.0f, hi.x - lo.x) * std::max(0.0f, hi.y - lo.y);
}

// Touching edges and slivers do not count: 10 by 0.05 is only 0.5.
bool GuideFrame::Overlap(const Rect& a, const Rect& b) { return OverlapArea(a, b) > 1.0f; }

// Slack widens `outer` on each side: with outer.x at 100 and a slack of 2, an inner.x of 98 passes
// and 97 fails.
bool GuideFrame::Inside(const Rect& inner, const Rect& outer, float slack) {
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack &&
           inner.x + inner.width <= outer.x + outer.width + slack &&
           inner.y + inner.height <= outer.y + outer.height + slack;
}

// Each side moves by `by`, so a width of 100 grown by 10 becomes 120.
Rect GuideFrame::Grow(const Rect& r, float by) {
    return Rect::MinMax(r.min() - glm::vec2(by), r.max() + glm::vec2(by));
}

}  // namespace wm
