// SideScreenLinks: what the side activities do on the notices of the screens below them and of
// the street, and their answers to the HUD's questions (SideScreenHooks).
#pragma once

namespace wm {

class UIRoot;

class SideScreenLinks {
public:
    // Connects the side screens of `root` for as long as it lives; the scene assembly calls it
    // once the screen manager is created, before any screen is built.
    static void Connect(UIRoot& root);
};

}  // namespace wm
