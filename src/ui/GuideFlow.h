// GuideFlow: the tutorial steps that several owners start (the street, the HUD, screens): opening
// a step on the pointer overlay, the superstar step pair, and the first land after a new building.
#pragma once

#include <functional>

#include <glm/vec2.hpp>

namespace wm {

class Node;
class UIGuideView;

class GuideFlow {
public:
    // Offsets in canvas units above the target.
    static constexpr glm::vec2 kNoOffset{0.0f, 0.0f};
    static constexpr glm::vec2 kAbove{0.0f, 30.0f};
    // The superstar pair's second step, shown on the offer's double button (SideScreenLinks).
    static constexpr int kSuperDoubleStep = 12;

    static UIGuideView* View();
    // A step is on screen.
    static bool Showing();
    // Step `step` over `target` (null: the whole screen dims); false when there is no overlay, so
    // the caller does not wait for a tap nobody can give.
    static bool Open(int step, Node* target, bool isUi, glm::vec2 offset, std::function<void()> tap);
    // Step 11 on the HUD's bonus icon; its tap opens the superstar screen and shows step 12 on its
    // double button (SideScreenHooks::guideSuperDouble), whose tap takes the doubled reward. The
    // caller has set "superGuide".
    static bool SuperStar();
    // Step 7: the first time the new-building notice closes ("nextGround" 0), points at the first
    // plot on offer; the tap opens the land screen for it.
    static bool NextGround();
};

}  // namespace wm
