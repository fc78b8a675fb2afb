// CoreLoopScreens: builds the core loop's screens under the screen manager's node: the upgrade,
// build, new-building, land, second-land, sell, level-up and offline income screens, each node
// named after its UIRoot field and its children after the screen's fields, buttons wired.
#pragma once

namespace wm {

class UIRoot;

class CoreLoopScreens {
public:
    // Adds the screens (inactive) under `root`'s node and sets root's fields to them.
    static void Build(UIRoot& root);
};

}  // namespace wm
