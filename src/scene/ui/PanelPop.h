// PanelPop: the open and close pops of a pop-up. Each time its screen is shown the panel springs
// in with TweenClass's board pop from a smaller size and the dim back fades in; a close through
// the kit's close action leaves a picture of the panel that shrinks and fades away while the
// screen itself is already closed (the screen manager closes at once, and taps pass the picture).
// Runs on unscaled time, so it looks the same at double game speed.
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

    // Seconds of the close picture's shrink and fade; usually 0.14.
    float closeSeconds = 0.14f;

    // Leaves the shrinking picture of `screen`'s panel, if it has a PanelPop and is shown.
    static void PlayClose(Node* screen);

    void OnEnable() override;
    void OnDisable() override;
    void OnCloned(const CloneMap& map) override;

private:
    Tween pop_;
    Tween fade_;
    float dimAlpha_ = -1.0f;  // the dim's own alpha, read at the first show
};

}  // namespace wm
