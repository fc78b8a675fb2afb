// StarScreens: the superstar offer (uiSuper) and the car-people offer (uiCarPeople), built from
// the UI kit.
#pragma once

namespace wm {

class UIRoot;

class StarScreens {
public:
    // Adds both screens (inactive) under `root`'s node and sets root's fields to them.
    static void Build(UIRoot& root);
};

}  // namespace wm
