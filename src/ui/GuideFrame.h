// GuideFrame: where a tutorial step's target, highlight, spotlight hole and guide bubble lie on
// the screen, in screen pixels (origin bottom-left), so the overlay can be laid out around the
// target and a test can check that nothing covers it.
#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/ui/Rect.h"

namespace wm {

class Node;

class GuideFrame {
public:
    Rect view;    // the screen
    Rect target;  // what the step points at
    Rect ring;    // the highlight's frame
    Rect hole;    // the undimmed gap the spotlight leaves
    Rect bubble;  // the guide's face and speech bubble
    Rect title;   // the title ribbon of the screen under the step (empty when none)

    // The screen bounds of `target`: a UI node's rect, or the projection of a world object's
    // collider box (a small square around its point when it has none). `reachUp` canvas units
    // extend a world box upward over what floats above the object (a sale offer's badge).
    static Rect TargetRect(Node* target, bool isUi, float reachUp, float canvasScale);
    // Screen bounds of a UI node's rect, empty for a missing or hidden node.
    static Rect NodeRect(Node* node);
    static Rect Union(const Rect& a, const Rect& b);
    static bool Overlap(const Rect& a, const Rect& b);
    static float OverlapArea(const Rect& a, const Rect& b);
    static bool Inside(const Rect& inner, const Rect& outer, float slack = 0.5f);
    static Rect Grow(const Rect& r, float by);
    static bool Empty(const Rect& r) { return r.width <= 0.0f || r.height <= 0.0f; }
};

}  // namespace wm
