// CoreLoopOpener: opens a core-loop screen the way the street does, through its Init with a plot
// of the loaded save that fits it (a built plot for the upgrade and sell screens, an owned empty
// one for the build list, the plot on offer for the land screens), or sample levels.
#pragma once

#include <string>

namespace wm {

class UIRoot;

// True when `name` is a core-loop screen with an entry of its own, which was then opened (or
// logged as impossible with this save).
bool OpenCoreLoopScreen(UIRoot& root, const std::string& name);

}  // namespace wm
