// StoreScreens: the store screens under the screen manager: the diamond, gold and smile-coin stores (each
// with tabs to the other two), the free-diamond video offer, the time package and the first-purchase pack;
// each an inactive node named after its UIRoot field.
#pragma once

namespace wm {

class UIRoot;

class StoreScreens {
public:
    // Adds the screens under `root`'s node and sets root's fields to them.
    static void Build(UIRoot& root);
};

}  // namespace wm
