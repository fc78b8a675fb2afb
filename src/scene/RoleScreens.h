// RoleScreens: the role shop, the role book with its customer tiers, the role
// card and the new-role card, built from the UI kit under the screen manager's
// node.
#pragma once

namespace wm {

class UIRoot;

class RoleScreens {
public:
    // Adds the four screens (inactive) under `root`'s node and sets root's fields
    // to them.
    static void Build(UIRoot& root);
};

}  // namespace wm
