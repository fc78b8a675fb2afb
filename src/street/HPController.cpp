// HPController: icon switching of a walker's budget bar.
#include "street/HPController.h"

#include "engine/core/Node.h"
#include "engine/ui/Image.h"

namespace wm {

// Switches the icons of a walker's budget bar by comparing each index with the requested one, so a
// value outside the list hides them all, and finds the background through the fill image's parent.
void HPController::Icon(int icon) {
    for (int i = 0; i < int(icons.size()); ++i)
        if (Image* ima = icons[i].Get()) ima->node()->SetActive(i == icon);
}

Node* HPController::Background() const {
    Image* fill = hp.Get();
    return fill ? fill->node()->parent() : nullptr;
}

void HPController::OnCloned(const CloneMap& map) {
    map.Remap(hp);
    for (auto& ima : icons) map.Remap(ima);
    map.Remap(slider);
}

}  // namespace wm
