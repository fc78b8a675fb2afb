// CanvasGroup: switches and the interaction check up the parent chain.
#include "engine/ui/CanvasGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"

namespace wm {

namespace {
std::uint64_t version = 1;
}

// One counter serves all groups, and setters bump it even when the value stays the same.
void CanvasGroup::Touch() { ++version; }
std::uint64_t CanvasGroup::changeVersion() { return version; }

void CanvasGroup::SetAlpha(float value) {
    // NaN needs its own test, since clamp's comparisons are all false for it and would let it
    // through.
    alpha_ = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
    Touch();
}

void CanvasGroup::SetInteractable(bool value) {
    interactable_ = value;
    Touch();
}

void CanvasGroup::SetBlocksRaycasts(bool value) {
    blocksRaycasts_ = value;
    Touch();
}

void CanvasGroup::SetIgnoreParentGroups(bool value) {
    ignoreParentGroups_ = value;
    Touch();
}

bool CanvasGroup::AllowsInteraction(const Node* node) {
    for (const Node* n = node; n; n = n->parent()) {
        for (const auto& c : n->components()) {
            auto* g = dynamic_cast<const CanvasGroup*>(c.get());
            if (!g || !g->IsActiveAndEnabled()) continue;
            if (!g->interactable_) return false;
            // Checked after interactable_, so a group that ignores its parents can still block its
            // own subtree; a disabled group is skipped above and cannot end the walk.
            if (g->ignoreParentGroups_) return true;
        }
    }
    return true;
}

}  // namespace wm
