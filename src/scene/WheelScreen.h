// WheelScreen: the lucky wheel's screen (uiTableView), built from the UI kit.
#pragma once

namespace wm {

class UIRoot;

class WheelScreen {
public:
    // Adds the screen (inactive) under `root`'s node and sets root.uiTableView.
    static void Build(UIRoot& root);
};

}  // namespace wm
