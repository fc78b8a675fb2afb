// ViewAnimator: pops the entries of a list in one after another each time the list is shown.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Node.h"

namespace wm {

class ViewAnimator : public Component {
    WM_COMPONENT(ViewAnimator)
public:
    // Nodes to pop in, in order.
    std::vector<Ref<Node>> ani;
    // When not empty: entry k is the start delay of the node after node k (seconds), instead of
    // adding `interval` each time.
    std::vector<float> intervalArray;
    // Seconds between the starts of two nodes; usually 0.05.
    float interval = 0.05f;
    // Seconds each node takes to grow from 0 to 1.
    float scaleTime = 0.2f;
    // Start delay of the next node while the pops are laid out.
    float tick = 0.0f;

    // New nodes and timing, used the next time the object becomes active.
    void Insert(std::vector<Ref<Node>> _ani, float _interval, float _scaleTime);

    void OnEnable() override;
    void OnCloned(const CloneMap& map) override;
};

}  // namespace wm
