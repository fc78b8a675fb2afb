// PanelPop: the open pop of a pop-up: each time its screen is shown the panel springs in with
// TweenClass's board pop from a smaller size, and the dim back fades in. Runs on unscaled time,
// so it looks the same at double game speed.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

namespace wm {

class Image;
class Node;

class PanelPop : public Component {
    WM_COMPONENT(PanelPop)
public:
    // The panel that pops; the screen's dim back, faded in when given.
    Ref<Node> panel;
    Ref<Image> dim;
    // Scale the panel starts from; usually 0.7.
    float fromScale = 0.7f;
    // Seconds of the dim's fade; usually 0.15.
    float fadeSeconds = 0.15f;

    PanelPop() = default;
    PanelPop(const PanelPop& other);

    void OnEnable() override;
    void OnDisable() override;
    void OnCloned(const CloneMap& map) override;

private:
    Tween pop_;
    Tween fade_;
    float dimAlpha_ = -1.0f;  // the dim's own alpha, read at the first show
};

}  // namespace wm
