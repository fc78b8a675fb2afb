// TweenClass: the small shared presentation tweens: pops, count-ups, flying coins, bar fills,
// blinks and wobbles. Every operation starts its tween at once and returns it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include <glm/vec3.hpp>

#include "engine/tween/Tween.h"

namespace wm {

class Graphic;
class Image;
class Node;
class Text;

class TweenClass {
public:
    using Action = std::function<void()>;

    // Pop of a button or icon: after `delay` s, scale 1.2 (0.2 s), 0.8 (0.1 s), 1.1 (0.1 s), 1.0 (0.05 s).
    static Tween TweenBedRoom(Node* target, float delay);
    // Counts `text` from startNum to toNum in `time` s, linear, showing the current integer in
    // plain decimal followed by `suplus`. startAction runs as counting starts, endAction when it
    // ends (each if given). `delay` is accepted for callers' symmetry but not applied.
    static Tween TextNum(Text* text, std::int64_t startNum, std::int64_t toNum, float time, float delay,
                         Action startAction, Action endAction, const std::string& suplus);
    // One flying icon: made under `parent` at world `startPos` with scale `scale` showing sprite
    // `iconSpr` at native size; it bursts to a random offset within 50 units (0.15 s), then flies
    // to world `endPos` (0.3 s) and is destroyed.
    static void CreateGoldIcon(const glm::vec3& startPos, const glm::vec3& endPos, Node* parent,
                               const std::string& iconSpr, float scale);
    // Fills a filled image to `endValue` in `time` s, then runs `action` (if given). An image of
    // another kind is left alone and the returned handle is empty.
    static Tween ImageFillAmount(Image* image, float endValue, float time, Action action);
    // Pop of a board: after `delay` s, scale 0.8 (0.1 s), 1.2 (0.12 s), 0.9 (0.1 s), 1.0 (0.08 s).
    static Tween TweenBoard(Node* trans, float delay);
    // Scale to `scale` and back to 1, `time` s each, linear.
    static Tween TweenBack(Node* target, float scale, float time);
    // Colour to grey (color, color, color, 1) and back to opaque white, `time` s each, linear.
    static Tween TweenColorBack(Graphic* target, float color, float time);
    // Colour to white with alpha `alpha` in `time` s, linear.
    static Tween TweenAlpha(Graphic* target, float time, float alpha);
    // Wobble about the view axis: 15, -10, 8, -6, 0 degrees, linear, the shortest way.
    static Tween TweenYazi(Node* target);
};

}  // namespace wm
