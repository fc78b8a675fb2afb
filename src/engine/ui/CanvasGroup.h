// CanvasGroup: fades, disables or makes click-through a whole UI subtree at once.
#pragma once

#include <cstdint>

#include "engine/ui/UIBehaviour.h"

namespace wm {

class Node;

class CanvasGroup : public UIBehaviour {
    WM_COMPONENT(CanvasGroup)
public:
    CanvasGroup() : UIBehaviour(kGroup) {}

    // Multiplies the alpha of everything below; 0..1, clamped.
    float alpha() const { return alpha_; }
    void SetAlpha(float value);
    // False: buttons, sliders and drop-downs below ignore the pointer (they look disabled).
    bool interactable() const { return interactable_; }
    void SetInteractable(bool value);
    // False: nothing below is hit by UI ray casts, so touches pass through to what is behind.
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool value);
    // True: groups above this one have no effect on this subtree.
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool value);

    // Whether every live group from `node` up lets its controls be used.
    static bool AllowsInteraction(const Node* node);
    // Bumps whenever any group changes or turns on or off; controls re-check their state by it.
    static std::uint64_t changeVersion();

    void OnEnable() override { Touch(); }
    void OnDisable() override { Touch(); }

private:
    static void Touch();
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace wm
