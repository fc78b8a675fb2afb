// PopupScreens: the main scene's small pop-ups, settings and rating request, plus the back-key
// hint; each an inactive node named after the screen manager's field.
#pragma once

namespace wm {

class UIRoot;

class PopupScreens {
public:
    static void Build(UIRoot& root);
};

}  // namespace wm
