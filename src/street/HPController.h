// HPController: a walker's budget bar and its icons (spent, robbed, catch button).
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Node.h"

namespace wm {

class Image;

class HPController : public Component {
    WM_COMPONENT(HPController)
public:
    Ref<Image> hp;                    // filled image: the budget; its parent is the background
    std::vector<Ref<Image>> icons;    // [0] spent, [1] robbed, [2] catch button
    Ref<Node> slider;                 // hidden when the bar is set up

    HPController() = default;
    HPController(const HPController&) = default;
    void OnCloned(const CloneMap& map) override;

    // Shows icon `icon` and hides the others; -1 hides all.
    void Icon(int icon);
    // The bar's background (the parent of `hp`), or null.
    Node* Background() const;
};

}  // namespace wm
