// ViewAnimator: the staggered pop-in.
#include "ui/ViewAnimator.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"

namespace wm {

// Lays out a whole staggered pop-in at the moment the object is enabled: nodes are shrunk to zero
// and given scale tweens that differ in their start delay. Insert just stores nodes and timing, so
// it has to run before the activation that should use them.
void ViewAnimator::Insert(std::vector<Ref<Node>> _ani, float _interval, float _scaleTime) {
    ani = std::move(_ani);
    interval = _interval;
    scaleTime = _scaleTime;
}

void ViewAnimator::OnEnable() {
    tick = 0.0f;
    TweenManager& tweens = TweenManager::Get();
    for (std::size_t k = 0; k < ani.size(); ++k) {
        if (Node* n = ani[k].Get()) {
            n->SetLocalScale(glm::vec3(0.0f));
            tweens.Scale(n, 1.0f, scaleTime).SetDelay(tick).SetEase(Ease::Linear);
        }
        // Advances outside the null check, so an empty entry still uses up its time slot. An
        // interval of 0.05 gives starts at 0, 0.05 and 0.1; an intervalArray of {0.3, 0.4} gives
        // 0, 0.3 and 0.4.
        if (intervalArray.empty()) {
            tick += interval;
        } else if (k < intervalArray.size()) {
            tick = intervalArray[k];
        } else {
            // A short delay list would read past its end; the rest follow at the plain interval.
            if (k == intervalArray.size())
                Log::Warning("ViewAnimator '{}': {} delays for {} nodes", node()->name(), intervalArray.size(),
                             ani.size());
            tick += interval;
        }
    }
}

void ViewAnimator::OnCloned(const CloneMap& map) {
    for (auto& n : ani) map.Remap(n);
}

}  // namespace wm
